// Any text as an input script (--input): the parser either refuses it with "line N: why"
// or gives entries of known kinds on frames of 1 or more, in frame order, each of which
// reads back the same when written out again as a script of its own.
#include "app/InputScript.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto script = InputScript::Parse(text, &error);
  if (!script) {
    if (error.rfind("line ", 0) != 0) std::abort();
    return 0;
  }
  int previous = 1;
  for (const InputScriptEntry& entry : script->entries()) {
    if (entry.frame < previous || !InputScript::FindKind(entry.kind)) std::abort();
    previous = entry.frame;
    const auto again = InputScript::Parse(entry.fields.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), &error);
    if (!again || again->entries().size() != 1 || again->entries()[0].frame != entry.frame ||
        again->entries()[0].kind != entry.kind)
      std::abort();
  }
  return 0;
}
