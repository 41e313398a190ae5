#pragma once
// The frame-time record of a run in a window: how long frames took, summed up per
// stretch of one game-flow state (the play itself, a menu) and written to the trace as
// `frame_times` when the state changes and when the run ends. The frame's time is the
// time from its start to the next one's (what sets the rate the player sees); its
// work is what the frame spent before it handed the rest back to the machine; its draw
// calls are those of the frame's render.
#include <string>
#include <vector>

class FrameTimes {
public:
  // One frame of `label` (the game-flow state it ran in).
  void Add(const std::string& label, double seconds, double workSeconds, int drawCalls = 0);
  // Writes the stretch under way, if any.
  void Flush();

  struct Summary {
    int frames = 0;
    double median = 0, p99 = 0, max = 0;  // ms
    double workMedian = 0, workP99 = 0;   // ms
    int over100 = 0;                      // frames over 100 ms
    int drawCallsMedian = 0;
  };
  static Summary Summarise(std::vector<double> seconds, std::vector<double> workSeconds, std::vector<int> drawCalls = {});

private:
  std::string m_Label;
  std::vector<double> m_Seconds, m_Work;
  std::vector<int> m_DrawCalls;
};
