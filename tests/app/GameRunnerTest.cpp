#include "app/GameRunner.h"
#include "core/Main.h"

#include "engine/Clock.h"
#include "engine/Log.h"
#include "support/LogCapture.h"
#include "support/TestTempDir.h"
#include "support/TraceCapture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sys/resource.h>

namespace {


std::vector<nlohmann::json> RunHeadless(const std::string& dataDir, int frames, int seed) {
  TraceCapture trace;
  {
    GameOptions options;
    options.headless = true;
    options.frames = frames;
    options.dataDir = dataDir;
    options.seed = seed;
    options.network = false;  // a network's answers come in real time, not on the seed's frames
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
  ASSERT_GE(scenes.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(scenes.begin(), scenes.begin() + 5), expected);
  EXPECT_NE(std::find(slots.begin(), slots.end(), "SceneManager"), slots.end());
  EXPECT_NE(std::find(slots.begin(), slots.end(), "GameManager"), slots.end());
}

TEST(GameRunner, TheSameSeedGivesTheSameTrace) {
  auto strip = [](std::vector<nlohmann::json> lines) {
    // The data folder differs between the two runs; the save writer's file lines stay.
    for (auto& line : lines) line.erase("data_dir");
    return lines;
  };
  const auto a = strip(RunHeadless(TestTempDir("seed_a"), 120, 42));
  const auto b = strip(RunHeadless(TestTempDir("seed_b"), 120, 42));
  EXPECT_EQ(a, b);
}

TEST(GameOptions, RejectsBadArguments) {
  std::string error;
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
  const char* none[] = {"game", "--analytics-record", ""};
  options = GameOptions::Parse(3, none, &error);
  ASSERT_TRUE(options);
  EXPECT_EQ(options->analyticsRecord, "") << "no record";
  for (const char* path : {"../up.jsonl", "/tmp/x.jsonl", ".."}) {
    const char* outside[] = {"game", "--analytics-record", path};
    EXPECT_FALSE(GameOptions::Parse(3, outside, &error)) << path;
  }
}

TEST(GameOptions, HelpIsAskedForAndTheSeedIsAWholeNumberOfMillisecondsUnderTwelveHours) {
  std::string error;
  const char* help[] = {"game", "--help"};
  auto options = GameOptions::Parse(2, help, &error);
  ASSERT_TRUE(options) << error;
  EXPECT_TRUE(options->help);
  for (const char* option : {"--headless", "--data-dir", "--frames", "--seed", "--trace", "--input", "--frame-time",
                             "--snapshot", "--audio-capture", "--analytics-record"}) {
    EXPECT_NE(std::string(GameOptions::Usage()).find(option), std::string::npos) << option;
    EXPECT_NE(std::string(GameOptions::Help()).find(option), std::string::npos) << option;
  }
  struct Case {
    const char* seed;
    std::optional<int> parsed;
  };
  const Case seeds[] = {{"0", 0}, {"1500", 1500}, {"43199999", 43199999}, {"43200000", std::nullopt},
                        {"-1", std::nullopt}, {"1.5", std::nullopt}};
  for (const Case& c : seeds) {
    const char* argv[] = {"game", "--seed", c.seed};
    options = GameOptions::Parse(3, argv, &error);
    EXPECT_EQ(options ? options->seed : std::nullopt, c.parsed) << c.seed;
    if (!c.parsed) {
      EXPECT_NE(error.find("--seed"), std::string::npos) << c.seed;
    }
  }
}

// The seed is the clock's start in milliseconds past noon: seeds a second apart start a
// second apart, not on the same millisecond.
TEST(GameRunner, TheSeedStartsTheClockThatManyMillisecondsPastNoon) {
  for (int seed : {250, 1250, 3600000}) {
    TraceCapture trace;
    GameOptions options;
    options.headless = true;
    options.frames = 1;
    options.dataDir = TestTempDir("clock" + std::to_string(seed));
    options.seed = seed;
    GameRunner runner(options);
    ASSERT_TRUE(runner.Start());
    const auto now = engine::Clock::Now();
    const auto noon = std::chrono::floor<std::chrono::days>(now) + std::chrono::hours(12);
    EXPECT_EQ(std::chrono::duration_cast<std::chrono::milliseconds>(now - noon).count(), seed);
  }
}

TEST(GameRunner, AFolderNamedAsTheInputScriptIsAnError) {
  LogCapture log;
  GameOptions options;
  options.headless = true;
  options.frames = 2;
  options.dataDir = TestTempDir("data");
  options.inputPath = TestTempDir("script");
  GameRunner runner(options);
  EXPECT_EQ(runner.Run(), 1);
  EXPECT_TRUE(log.HasPart(engine::LogLevel::Error, "is a folder, not a script"));
}

TEST(GameRunner, ASnapshotThatCannotBeWrittenFailsTheRun) {
  LogCapture log;
  const std::filesystem::path dir = TestTempDir();
  GameOptions options;
  options.headless = true;
  options.frames = 3;
  options.dataDir = (dir / "data").string();
  options.snapshots = {{2, (dir / "no_such_folder" / "two.png").string()}, {3, (dir / "three.png").string()}};
  int code = 0;
  {
    GameRunner runner(options);
    code = runner.Run();
  }
  EXPECT_EQ(code, 1);
  EXPECT_TRUE(std::filesystem::exists(dir / "three.png")) << "the run goes on past the failed one";
  EXPECT_TRUE(log.HasPart(engine::LogLevel::Error, "1 snapshot(s) could not be written"));
}

// SIGTERM (what a script or the system sends to stop the game) ends the run between two
// frames with the saves on disk, as closing the window does.
TEST(GameRunner, SigtermEndsTheRunBetweenFramesAndTheGameSavesFirst) {
  const std::filesystem::path dir = TestTempDir();
  TraceCapture trace;
  int frames = 0;
  {
    GameOptions options;
    options.headless = true;
    options.dataDir = dir.string();
    GameRunner runner(options);
    ASSERT_TRUE(runner.Start());
    for (int i = 0; i < 30; ++i) ASSERT_TRUE(runner.Step());
    std::raise(SIGTERM);
    EXPECT_FALSE(runner.Step());
    frames = runner.framesRun();
  }
  EXPECT_EQ(frames, 30);
  EXPECT_TRUE(std::filesystem::exists(dir / "zmsvg01_player.zmg"));
  EXPECT_TRUE(std::filesystem::exists(dir / "prefs.json"));
  EXPECT_EQ(std::signal(SIGTERM, SIG_DFL), SIG_DFL) << "the handler goes with the runner";
}

// A headless run of two seconds in `dataDir` under a file-size limit of 64 bytes: 0 when it
// ran to its end and its saves failed with the game's write error. (The limit holds for the
// death test's capture of stderr too, so the log is read in the process.)
int RunUnderAFileSizeLimit(const std::string& dataDir) {
  rlimit limit{};
  limit.rlim_cur = limit.rlim_max = 64;
  ::setrlimit(RLIMIT_FSIZE, &limit);
  LogCapture log;
  GameOptions options;
  options.headless = true;
  options.frames = 120;
  options.dataDir = dataDir;
  int code = 0;
  {
    GameRunner runner(options);
    code = runner.Run();
  }
  if (code != 0) return 10 + code;
  return log.HasPart(engine::LogLevel::Error, "could not be written: cannot write") ? 0 : 3;
}

// Under a file-size limit a write fails with EFBIG instead of killing the process with
// SIGXFSZ: the game logs its write error, keeps the previous files and plays on.
TEST(GameRunnerDeathTest, AFileSizeLimitMakesSavesFailInsteadOfKillingTheGame) {
  const std::string dir = TestTempDir();
  EXPECT_EXIT(std::_Exit(RunUnderAFileSizeLimit(dir)), ::testing::ExitedWithCode(0), "");
}

}  // namespace
