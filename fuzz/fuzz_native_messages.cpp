// The game-service agents' native texts: the sign-in texts and a score page. Any text
// must parse without a crash, give players with an id, and a page whose entries and
// skipped groups fit in the fields it had.
#include "social/agents/cGameCenterManager.h"
#include "social/agents/cGameCircleManager.h"
#include "social/agents/cGoogleServicesManager.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const auto fields = static_cast<size_t>(std::count(text.begin(), text.end(), ',')) + 1;
  if (auto signIn = cGoogleServicesManager::ParseSignIn(text); signIn && signIn->id.empty()) std::abort();
  for (const auto& player : {cGameCenterManager::ParsePlayer(text), cGameCircleManager::ParsePlayer(text)})
    if (player && (player->at("id").empty() || player->size() != 4)) std::abort();
  if (auto page = cGameCenterManager::ParseScorePage(text)) {
    if (fields < 4) std::abort();
    const size_t groups = page->entries.size() + static_cast<size_t>(page->skipped);
    if (groups * 5 > fields - 4 + 4) std::abort();
    for (const auto& entry : page->entries)
      if (entry.id.empty()) std::abort();
  }
  return 0;
}
