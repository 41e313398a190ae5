// Reading an input script (--input): what is not a script, or a number that would wrap
// onto a real one, refuses the whole script with a reason.
#include "app/InputScript.h"

#include "support/TestTempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

TEST(InputScriptLoad, AFolderOrAMissingFileIsNoScript) {
  const std::filesystem::path dir = TestTempDir();
  std::ofstream(dir / "empty.jsonl").close();
  struct Case {
    std::filesystem::path path;
    const char* error;  // empty: read, as a script with no entries
  };
  const Case cases[] = {
      {dir, " is a folder, not a script"},
      {dir / "missing.jsonl", "cannot read "},
      {dir / "empty.jsonl", ""},
  };
  for (const Case& c : cases) {
    std::string error;
    const auto script = InputScript::Load(c.path.string(), &error);
    EXPECT_EQ(static_cast<bool>(script), std::string(c.error).empty()) << c.path;
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
    if (script) {
      EXPECT_TRUE(script->entries().empty());
    }
  }
}

TEST(InputScriptLoad, ALevelNumberPastIntIsRefusedRatherThanWrappedOntoALevel) {
  for (const char* level : {"4294967297", "-4294967295", "18446744073709551615", "0"}) {
    const std::string line =
        std::string(R"({"frame": 1, "kind": "button", "button": "LEVEL_SELECT_NODE_PLAY", "level": )") + level + "}";
    std::string error;
    EXPECT_FALSE(InputScript::Parse(line, &error)) << level;
    EXPECT_NE(error.find("level"), std::string::npos) << error;
  }
  std::string error;
  EXPECT_TRUE(InputScript::Parse(R"({"frame": 1, "kind": "button", "button": "LEVEL_SELECT_NODE_PLAY", "level": 80})",
                                 &error))
      << error;
}

}  // namespace

namespace {

// Fields of another type than their kind takes refuse the script; they used to throw out of
// the parser and end the game at start.
TEST(InputScriptLoad, AFieldOfAnotherTypeRefusesTheScriptInsteadOfThrowing) {
  for (const char* line : {R"({"frame": 1, "kind": "touch", "phase": 3, "x": 1, "y": 2})",
                           R"({"frame": 1, "kind": "touch", "phase": "began", "x": 1, "y": 2, "finger": 4294967296})",
                           R"({"frame": 1, "kind": "text", "erase": 4294967296})",
                           R"({"frame": 1, "kind": "text", "erase": -1})"}) {
    std::string error;
    EXPECT_FALSE(InputScript::Parse(line, &error)) << line;
    EXPECT_EQ(error.rfind("line 1: ", 0), 0u) << error;
  }
}

}  // namespace
