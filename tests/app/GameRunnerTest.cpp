/*
 * Runs the whole game headless for a set number of frames and judges it by the trace it leaves,
 * then checks the command-line parser on its own. RunHeadless is the shared step: data folder,
 * frame count and seed go in, the captured trace lines come out, and the GameRunner tests compare
 * those. The GameOptions tests start no game; they hand argument arrays straight to Parse.
 */
#include "app/GameRunner.h"
#include "core/Main.h"

#include "support/TestTempDir.h"
#include "support/TraceCapture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {


std::vector<nlohmann::json> RunHeadless(const std::string& dataDir, int frames, int seed) {
  TraceCapture trace;
  {
    // The inner block destroys the runner before the lines are returned, while the capture still
    // exists, so lines traced during its teardown can be in the result.
    GameOptions options;
    options.headless = true;
    options.frames = frames;
    options.dataDir = dataDir;
    options.seed = seed;
    GameRunner runner(options);
    EXPECT_EQ(runner.Run(), 0);
  }
  return trace.lines;
}

TEST(GameRunner, BootsIntoMainAndRegistersTheManagers) {
  const auto lines = RunHeadless(TestTempDir("boot"), 60, 7);
  std::vector<std::string> scenes, slots;
  for (const auto& line : lines) {
    if (line["kind"] == "scene") scenes.push_back(line["event"].get<std::string>() + " " + line["name"].get<std::string>());
    if (line["kind"] == "main_slot") slots.push_back(line["slot"]);
  }
  const std::vector<std::string> expected = {"loading Boot", "loaded Boot", "unloaded Boot", "loading Main",
                                             "loaded Main"};
  // An ASSERT, because the next line reads five entries from the start and would run past the end
  // of a shorter list. Scene events after the fifth are not compared.
  ASSERT_GE(scenes.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(scenes.begin(), scenes.begin() + 5), expected);
  EXPECT_NE(std::find(slots.begin(), slots.end(), "SceneManager"), slots.end());
  EXPECT_NE(std::find(slots.begin(), slots.end(), "GameManager"), slots.end());
}

TEST(GameRunner, TheSameSeedGivesTheSameTrace) {
  auto strip = [](std::vector<nlohmann::json> lines) {
    // The data folder differs between the two runs. The save writer's file lines go too:
    // two saves in one frame (a new player's initial coins and their flag, at boot) are
    // one write or two depending on whether the writer's thread took the first already.
    std::erase_if(lines, [](const nlohmann::json& line) { return line.value("kind", "") == "file_written"; });
    for (auto& line : lines) line.erase("data_dir");
    return lines;
  };
  const auto a = strip(RunHeadless(TestTempDir("seed_a"), 120, 42));
  const auto b = strip(RunHeadless(TestTempDir("seed_b"), 120, 42));
  EXPECT_EQ(a, b);
}

TEST(GameOptions, RejectsBadArguments) {
  std::string error;
  // The count given to Parse includes the program name, as argc does: three here, with "ten" as
  // the value that is not a number.
  const char* bad[] = {"game", "--frames", "ten"};
  EXPECT_FALSE(GameOptions::Parse(3, bad, &error));
  EXPECT_FALSE(error.empty());
  const char* unknown[] = {"game", "--fly"};
  EXPECT_FALSE(GameOptions::Parse(2, unknown, &error));
  const char* good[] = {"game", "--headless", "--frames", "10", "--seed", "3", "--trace", "t.jsonl"};
  auto options = GameOptions::Parse(8, good, &error);
  ASSERT_TRUE(options);
  EXPECT_TRUE(options->headless);
  EXPECT_EQ(options->frames, 10);
  EXPECT_EQ(options->seed, 3);
  EXPECT_EQ(options->tracePath, "t.jsonl");
  EXPECT_EQ(options->analyticsRecord, "analytics.jsonl") << "the record's default name";
}

TEST(GameOptions, TheAnalyticsRecordIsAFileNameInTheDataFolder) {
  std::string error;
  const char* named[] = {"game", "--analytics-record", "events.jsonl"};
  auto options = GameOptions::Parse(3, named, &error);
  ASSERT_TRUE(options);
  EXPECT_EQ(options->analyticsRecord, "events.jsonl");
  // An empty name is accepted and differs from leaving the option out, which gives the default
  // name.
  const char* none[] = {"game", "--analytics-record", ""};
  options = GameOptions::Parse(3, none, &error);
  ASSERT_TRUE(options);
  EXPECT_EQ(options->analyticsRecord, "") << "no record";
  // A step up followed by a name, an absolute path and the bare parent folder are each refused.
  for (const char* path : {"../up.jsonl", "/tmp/x.jsonl", ".."}) {
    const char* outside[] = {"game", "--analytics-record", path};
    EXPECT_FALSE(GameOptions::Parse(3, outside, &error)) << path;
  }
}

}  // namespace
