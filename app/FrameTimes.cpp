/*
 * Buffers one sample per frame under the current label and turns each stretch into a single trace
 * record. Add collects until the label changes, then Flush moves the buffers into Summarise, which
 * sorts them and picks values by rank. The last stretch is written only once the owner calls
 * Flush.
 */
#include "app/FrameTimes.h"

#include "engine/Trace.h"

#include <algorithm>
#include <cmath>

namespace {

// The value below which `fraction` of the sorted values lie (nearest rank).
double Rank(const std::vector<double>& sorted, double fraction) {
  if (sorted.empty()) return 0.0;
  // Five values at 0.5 give ceil(2.5) = rank 3, so index 2; fifty at 0.99 give rank 50, the
  // largest.
  const auto rank = static_cast<size_t>(std::ceil(fraction * static_cast<double>(sorted.size())));
  return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
}

// Milliseconds to two decimals: 0.016667 s scales to 1666.7, rounds to 1667 and gives 16.67.
double Ms(double seconds) { return std::round(seconds * 1e5) / 100.0; }

}  // namespace

FrameTimes::Summary FrameTimes::Summarise(std::vector<double> seconds, std::vector<double> workSeconds,
                                          std::vector<int> drawCalls) {
  Summary s;
  s.frames = static_cast<int>(seconds.size());
  if (seconds.empty()) return s;
  std::sort(seconds.begin(), seconds.end());
  std::sort(workSeconds.begin(), workSeconds.end());
  s.median = Ms(Rank(seconds, 0.5));
  s.p99 = Ms(Rank(seconds, 0.99));
  s.max = Ms(seconds.back());
  s.workMedian = Ms(Rank(workSeconds, 0.5));
  s.workP99 = Ms(Rank(workSeconds, 0.99));
  // This relies on the sort above; a frame of exactly 0.1 is not counted.
  s.over100 = static_cast<int>(seconds.end() - std::upper_bound(seconds.begin(), seconds.end(), 0.1));
  if (!drawCalls.empty()) {
    std::sort(drawCalls.begin(), drawCalls.end());
    s.drawCallsMedian = drawCalls[(drawCalls.size() - 1) / 2];
  }
  return s;
}

void FrameTimes::Add(const std::string& label, double seconds, double workSeconds, int drawCalls) {
  if (label != m_Label) {
    // The old stretch goes out before m_Label changes, because Flush writes that label.
    Flush();
    m_Label = label;
  }
  m_Seconds.push_back(seconds);
  m_Work.push_back(workSeconds);
  m_DrawCalls.push_back(drawCalls);
}

void FrameTimes::Flush() {
  if (m_Seconds.empty()) return;
  const Summary s = Summarise(std::move(m_Seconds), std::move(m_Work), std::move(m_DrawCalls));
  // Moved-from vectors have unspecified contents, so they are cleared before the next stretch
  // fills them.
  m_Seconds.clear();
  m_Work.clear();
  m_DrawCalls.clear();
  engine::Trace::Write("frame_times", {{"state", m_Label},
                                       {"frames", s.frames},
                                       {"median_ms", s.median},
                                       {"p99_ms", s.p99},
                                       {"max_ms", s.max},
                                       {"over_100ms", s.over100},
                                       {"work_median_ms", s.workMedian},
                                       {"work_p99_ms", s.workP99},
                                       {"draw_calls", s.drawCallsMedian}});
}
