// The frame-time record: nearest-rank percentiles of the frames of one game-flow state,
// and one trace line per stretch of a state.
#include "app/FrameTimes.h"

#include "engine/Trace.h"

#include <gtest/gtest.h>


namespace {

struct SummaryCase {
  const char* what;
  std::vector<double> seconds;
  double median, p99, max;
  int over100;
};

class FrameTimeSummary : public ::testing::TestWithParam<SummaryCase> {};

TEST_P(FrameTimeSummary, IsNearestRankInMilliseconds) {
  const SummaryCase& c = GetParam();
  const FrameTimes::Summary s = FrameTimes::Summarise(c.seconds, c.seconds);
  EXPECT_EQ(s.frames, static_cast<int>(c.seconds.size()));
  EXPECT_DOUBLE_EQ(s.median, c.median);
  EXPECT_DOUBLE_EQ(s.p99, c.p99);
  EXPECT_DOUBLE_EQ(s.max, c.max);
  EXPECT_EQ(s.over100, c.over100);
  EXPECT_DOUBLE_EQ(s.workMedian, c.median);
}

std::vector<double> Steady(int frames, double seconds) { return std::vector<double>(static_cast<size_t>(frames), seconds); }
std::vector<double> WithSpikes(std::vector<double> frames, std::initializer_list<double> spikes) {
  frames.insert(frames.end(), spikes);
  return frames;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FrameTimeSummary,
    ::testing::Values(SummaryCase{"none", {}, 0, 0, 0, 0},
                      SummaryCase{"one", {0.02}, 20, 20, 20, 0},
                      SummaryCase{"steady_60", Steady(300, 1.0 / 60.0), 16.67, 16.67, 16.67, 0},
                      // 99 frames and one hitch: the hitch is the 100th of 100, above the 99th percentile.
                      SummaryCase{"one_hitch_in_a_hundred", WithSpikes(Steady(99, 0.016), {0.25}), 16, 16, 250, 1},
                      // Two in a hundred reach it; exactly 100 ms is not over.
                      SummaryCase{"two_hitches_in_a_hundred", WithSpikes(Steady(98, 0.016), {0.1, 0.12}), 16, 100, 120, 1}),
    [](const ::testing::TestParamInfo<SummaryCase>& info) { return std::string(info.param.what); });

TEST(FrameTimeRecord, WritesOneLinePerStretchOfAState) {
  std::vector<nlohmann::json> lines;
  engine::Trace::CaptureTo(&lines);
  FrameTimes record;
  for (int i = 0; i < 10; ++i) record.Add("TITLE_SCREEN", 0.016, 0.004);
  for (int i = 0; i < 20; ++i) record.Add("PLAYING", 0.02, 0.018);
  record.Add("TITLE_SCREEN", 0.016, 0.004);
  record.Flush();
  record.Flush();  // nothing left: no line
  engine::Trace::CaptureTo(nullptr);
  std::vector<std::string> states;
  for (const auto& line : lines)
    if (line.value("kind", "") == "frame_times") states.push_back(line.value("state", ""));
  EXPECT_EQ(states, (std::vector<std::string>{"TITLE_SCREEN", "PLAYING", "TITLE_SCREEN"}));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1]["frames"], 20);
  EXPECT_DOUBLE_EQ(lines[1]["median_ms"].get<double>(), 20.0);
  EXPECT_DOUBLE_EQ(lines[1]["work_p99_ms"].get<double>(), 18.0);
}

}  // namespace
