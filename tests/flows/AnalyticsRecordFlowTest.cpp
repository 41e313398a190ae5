// docs/examples/career.jsonl walked as a player walks it, read through the analytics
// library's record: the dialogues, progression and results of its two levels reach the
// library in order with their pairs in catalogue order. And the game executable itself,
// run beside the advert library only: the missing analytics library is logged once and
// the game plays the walk exactly as it does with it.
#include "support/AnalyticsRecord.h"
#include "support/GameHarness.h"
#include "support/TestTempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>

namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;

constexpr int kWalkFrames = 5836;

// "name: key=value ..." of the dialogue, progression and results events, in order.
std::vector<std::string> CareerEvents(const fs::path& dataDir) {
  std::vector<std::string> out;
  for (const auto& e : AnalyticsRecord::Events(dataDir)) {
    const std::string name = e["event"];
    if (name != "FTUE" && name != "Progression" && name.rfind("Results - ", 0) != 0) continue;
    EXPECT_EQ(e["call"], "_Analytics_logEvent") << "a plain event";
    std::string line = name + ":";
    for (const auto& pair : AnalyticsRecord::Pairs(e)) line += " " + pair;
    out.push_back(line);
  }
  return out;
}

TEST(AnalyticsRecordFlow, TheCareerWalkRecordsItsDialoguesProgressionAndResultsInOrder) {
  GameHarness game(GameHarness::Example("career.jsonl"));
  ASSERT_TRUE(game.started);
  game.Frames(kWalkFrames);
  const auto events = CareerEvents(game.dataDir());
  EXPECT_THAT(events,
              ElementsAre("FTUE: Stage=Welcome Welcome - Level=1", "FTUE: Stage=LevelStartFTUE LevelStartFTUE - Level=1",
                          // The results page grants the run's experience (a level up), then counts the first stars.
                          "Progression: Player Level=2", "Progression: Level=1",
                          "Results - 1: Stars Earned=3 Already Passed=No Attempts=1 Total Attempts=1 Time Taken=30-60 seconds",
                          "FTUE: Stage=LevelResult LevelResult - Level=1",
                          "FTUE: Stage=LevelStartFTUE LevelStartFTUE - Level=2",
                          "Results - 2: Fail Reason=Out of Bounds Stars Earned=0 Already Passed=No"))
      << ::testing::PrintToString(events);
}

// The game run as its own process from `folder`, where it finds the libraries beside it.
struct Walk {
  fs::path folder;
  fs::path dataDir;
  std::vector<nlohmann::json> trace;
  int exitCode = -1;
};

void Link(const fs::path& from, const fs::path& to) {
  std::error_code error;
  fs::create_hard_link(from, to, error);
  if (error) fs::copy_file(from, to, fs::copy_options::overwrite_existing);
}

Walk PlayWalk(const fs::path& folder, bool withAnalytics) {
  Walk walk{folder, folder / "data", {}, -1};
  fs::create_directories(walk.dataDir);
  const fs::path exe = GAME_EXE_PATH;
  Link(exe, folder / "game");
  Link(exe.parent_path() / "libzelappads-veltoplugin.so", folder / "libzelappads-veltoplugin.so");
  if (withAnalytics) Link(exe.parent_path() / "libzelappanalytics-veltoplugin.so", folder / "libzelappanalytics-veltoplugin.so");
  const fs::path script = fs::path(GAME_CONTENT_DIR) / ".." / "docs" / "examples" / "career.jsonl";
  const std::string command = "'" + (folder / "game").string() + "' --headless --seed 1 --frames " + std::to_string(kWalkFrames) +
                              " --input '" + script.string() + "' --data-dir '" + walk.dataDir.string() + "' --trace '" +
                              (folder / "trace.jsonl").string() + "' > '" + (folder / "out.txt").string() + "' 2>&1";
  walk.exitCode = std::system(command.c_str());
  std::ifstream in(folder / "trace.jsonl");
  for (std::string line; std::getline(in, line);) {
    // The two runs differ in their folders only.
    for (size_t at; (at = line.find(folder.string())) != std::string::npos;) line.replace(at, folder.string().size(), "FOLDER");
    walk.trace.push_back(nlohmann::json::parse(line));
  }
  return walk;
}

bool AboutTheMissingLibrary(const nlohmann::json& line) {
  return line.value("kind", "") == "log" && line.value("text", "").find("libzelappanalytics-veltoplugin.so") != std::string::npos;
}

TEST(AnalyticsRecordFlow, WithoutTheAnalyticsLibraryTheGameSaysSoOnceAndPlaysTheWalkTheSame) {
  const fs::path base = TestTempDir();
  auto withIt = std::async(std::launch::async, [&] { return PlayWalk(base / "with", true); });
  auto without = std::async(std::launch::async, [&] { return PlayWalk(base / "without", false); });
  const Walk a = withIt.get(), b = without.get();
  ASSERT_EQ(a.exitCode, 0);
  ASSERT_EQ(b.exitCode, 0);
  ASSERT_GT(a.trace.size(), 300u) << "the walk was played";

  int missing = 0;
  for (const auto& line : b.trace) missing += AboutTheMissingLibrary(line);
  EXPECT_EQ(missing, 1);
  EXPECT_FALSE(fs::exists(b.dataDir / "analytics.jsonl"));
  EXPECT_FALSE(CareerEvents(a.dataDir).empty());

  // Everything else, line for line; the save writer's own thread decides in which frame
  // its files are seen, so those lines are left out.
  auto game = [](const std::vector<nlohmann::json>& trace) {
    std::vector<std::string> out;
    for (const auto& line : trace)
      if (!AboutTheMissingLibrary(line) && line.value("kind", "") != "file_written") out.push_back(line.dump());
    return out;
  };
  const auto ga = game(a.trace), gb = game(b.trace);
  ASSERT_EQ(ga.size(), gb.size());
  for (size_t i = 0; i < ga.size(); ++i) ASSERT_EQ(ga[i], gb[i]) << "line " << i;
}

}  // namespace
