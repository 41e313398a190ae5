// Any text as the stored settings file (prefs.json): reading it never fails the game, and
// what is kept is written out as a text that reads back to itself.
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetEchoToStderr(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  engine::PlayerPrefs::LoadText(text);
  const std::string written = engine::PlayerPrefs::Serialize();
  if (!engine::PlayerPrefs::LoadText(written)) std::abort();
  if (engine::PlayerPrefs::Serialize() != written) std::abort();
  return 0;
}
