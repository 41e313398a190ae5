// A scripted run heard through its capture: the countdown's voice where the trace puts
// it over the crowd, and the same script giving the same samples and trace twice.
#include "support/TestTempDir.h"

#include "app/GameRunner.h"
#include "engine/Trace.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

const std::string kScript = std::string(GAME_CONTENT_DIR) + "/../docs/examples/level1.jsonl";
constexpr int kRate = 44100;

struct HeardRun {
  std::vector<nlohmann::json> trace;
  std::string capture;
};

HeardRun PlayScript(const std::string& name, const std::string& script = kScript, int frames = 900) {
  HeardRun run;
  const std::string dir = TestTempDir(name);
  run.capture = dir + "/run.wav";
  engine::Trace::CaptureTo(&run.trace);
  {
    GameOptions options;
    options.headless = true;
    options.frames = frames;  // level 1: through the tutorial and the countdown's GO at frame 831
    options.dataDir = dir + "/data";
    options.seed = 1;
    options.network = false;  // a network's answers come in real time, not on the seed's frames
    options.inputPath = script;
    options.audioCapturePath = run.capture;
    GameRunner runner(options);
    EXPECT_EQ(runner.Run(), 0);
  }
  engine::Trace::CaptureTo(nullptr);
  for (auto& line : run.trace) line.erase("data_dir");
  std::erase_if(run.trace, [](const nlohmann::json& line) { return line.value("kind", "") == "file_written"; });
  return run;
}

float Peak(const std::vector<float>& samples, float from, float seconds) {
  const auto begin = samples.begin() + static_cast<long>(from * kRate);
  const auto end = begin + static_cast<long>(seconds * kRate);
  float peak = 0.0f;
  for (auto it = begin; it != end; ++it) peak = std::max(peak, std::fabs(*it));
  return peak;
}

float Rms(const std::vector<float>& samples, float from, float seconds) {
  const auto begin = samples.begin() + static_cast<long>(from * kRate);
  const auto end = begin + static_cast<long>(seconds * kRate);
  double sum = 0.0;
  for (auto it = begin; it != end; ++it) sum += static_cast<double>(*it) * *it;
  return static_cast<float>(std::sqrt(sum / static_cast<double>(end - begin)));
}

TEST(HeardRun, TheCountdownsVoiceRisesOverTheCrowdWhereTheTraceSaysItWasAskedFor) {
  const HeardRun run = PlayScript("heard");
  auto clip = engine::AudioClip::Decode(run.capture);
  ASSERT_TRUE(clip);
  const auto& samples = *clip->data();
  ASSERT_EQ(samples.size(), static_cast<size_t>(900 * kRate / 60));
  // The crowd alone, between the stage call and the countdown's cheer.
  const float crowd = Rms(samples, 4.0f, 2.5f);
  EXPECT_GT(crowd, 0.015f) << "the crowd is heard, under the mix's headroom";
  const float crowdPeak = Peak(samples, 4.0f, 2.5f);
  int voices = 0;
  for (const auto& line : run.trace) {
    if (line.value("kind", "") != "sound") continue;
    const std::string name = line["name"];
    if (name != "THREE" && name != "TWO" && name != "ONE" && name != "GO") continue;
    ++voices;
    const float t = line["t"];
    EXPECT_LT(Peak(samples, t - 0.25f, 0.2f), crowdPeak * 1.5f) << name << " not before its time";
    EXPECT_GT(Peak(samples, t, 0.3f), crowdPeak * 2.0f) << name << " heard at " << t;
  }
  EXPECT_EQ(voices, 4);
}

TEST(HeardRun, TheSameScriptGivesTheSameCaptureAndTrace) {
  const HeardRun a = PlayScript("a");
  const HeardRun b = PlayScript("b");
  EXPECT_EQ(a.trace, b.trace);
  auto read = [](const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const std::string wavA = read(a.capture);
  EXPECT_GT(wavA.size(), 100000u);
  EXPECT_TRUE(wavA == read(b.capture));
}

// Level 4 run through its zones: every pickup's chime, the crowd's cheers, the drum and the
// announcer stacked in the mix, and not one sample at full scale.
TEST(HeardRun, ARunThroughLevelFoursZonesNeverClips) {
  const HeardRun run = PlayScript("zones", std::string(GAME_CONTENT_DIR) + "/../docs/examples/level4-zones.jsonl", 60 * 40);
  int chimes = 0;
  for (const auto& line : run.trace)
    if (line.value("kind", "") == "sound" && std::string(line["name"]).starts_with("SCORE_")) ++chimes;
  EXPECT_GE(chimes, 3) << "the run took its zones";
  auto clip = engine::AudioClip::Decode(run.capture);
  ASSERT_TRUE(clip);
  const auto& samples = *clip->data();
  ASSERT_EQ(samples.size(), static_cast<size_t>(60 * 40 * kRate / 60));
  int atFullScale = 0;
  float peak = 0.0f;
  for (float s : samples) {
    peak = std::max(peak, std::fabs(s));
    atFullScale += std::fabs(s) >= 32767.0f / 32768.0f;
  }
  EXPECT_EQ(atFullScale, 0);
  EXPECT_LE(peak, engine::AudioMixer::kLimiterCeiling + 1.0f / 32768.0f);
  EXPECT_GT(peak, 0.2f) << "and the mix is still heard";
}

}  // namespace
