// A remote "SponsorChallenges" text onto the challenge list. Any text must leave a list
// whose entries all name real kinds with quantities of 1 or more: never a crash, an
// index past the end or a growth beyond one entry per entry of the text.
#include "engine/Log.h"
#include "progression/sponsors/cSponsorChallengeList.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

// Nearly every input is passed over with a warning: echoing each to stderr would cost the
// run most of its speed.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetEchoToStderr(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<cSponsorsManager::sSponsorChallenge> list(3);
  for (auto& entry : list) entry.m_Quantity = 1;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  cSponsorChallengeList::ApplyOverride(text, list);
  // Each entry of the text appends at most one challenge.
  if (list.size() > 3 + size / 2 + 1) std::abort();
  using Kind = cSponsorsManager::eChallengeTypes;
  for (const auto& entry : list)
    if (entry.m_Quantity < 1 || entry.m_ChallengeType < Kind::AVOID_TACKLES ||
        entry.m_ChallengeType > Kind::RUN_THROUGH_TIME_GATES)
      std::abort();
  return 0;
}
