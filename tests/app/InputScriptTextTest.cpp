// The input script's "text" kind: typing on the open touch keyboard.
#include "app/InputScript.h"
#include "engine/input/TouchScreenKeyboard.h"

#include <gtest/gtest.h>

namespace {

// Parses a one-line script and runs its first entry at once through the handler of its kind,
// whatever frame the entry names. The result is what that handler reports.
nlohmann::json Perform(const std::string& line) {
  std::string error;
  auto script = InputScript::Parse(line, &error);
  EXPECT_TRUE(script) << error;
  // EXPECT_TRUE does not leave the function, so a script that failed to parse must return here
  // before it is dereferenced.
  if (!script) return nullptr;
  const InputScriptEntry& entry = script->entries().at(0);
  return InputScript::FindKind(entry.kind)->perform(entry.fields);
}

TEST(InputScriptText, TypesErasesAndPressesDoneOnTheOpenKeyboard) {
  auto keyboard = engine::TouchScreenKeyboard::Open("Enter");
  // "Enter" has five characters, so erasing 5 empties the field before "Kim" is typed; the next
  // entry's "!" then makes "Kim!".
  nlohmann::json traced = Perform(R"({"frame": 3, "kind": "text", "erase": 5, "text": "Kim"})");
  EXPECT_EQ(traced["text"], "Kim");
  EXPECT_EQ(traced["open"], true);
  traced = Perform(R"({"frame": 4, "kind": "text", "text": "!", "done": true})");
  EXPECT_EQ(keyboard->text(), "Kim!");
  EXPECT_EQ(keyboard->status(), engine::TouchScreenKeyboard::Status::Done);
  traced = Perform(R"({"frame": 5, "kind": "text", "text": "x"})");
  EXPECT_EQ(traced["delivered"], false) << "no keyboard open";
}

TEST(InputScriptText, ABadTextEntryFailsTheScript) {
  for (const char* line : {R"({"frame": 1, "kind": "text"})", R"({"frame": 1, "kind": "text", "text": 4})",
                           R"({"frame": 1, "kind": "text", "erase": -1})",
                           R"({"frame": 1, "kind": "text", "done": "yes"})"}) {
    std::string error;
    EXPECT_FALSE(InputScript::Parse(line, &error)) << line;
    // Searching backwards from position 0 can match only at the very start, so the message must
    // begin with the line number.
    EXPECT_EQ(error.rfind("line 1: ", 0), 0u) << error;
  }
}

}  // namespace
