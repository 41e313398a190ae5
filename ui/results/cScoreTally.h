#pragma once
// The score counted up on a results page: the total is granted as experience when the
// page opens and the label climbs from 0 to it over the tally time, easing in and out.
// Shared by the results and the game-over page.
#include <string>

namespace engine {
class Text;
}

class cScoreTally {
public:
  // SmoothStep(a, b, p) = a + (b - a) x (3p^2 - 2p^3), p clamped to 0..1.
  static float SmoothStep(float from, float to, float p);

  // The label reads "0"; a positive total starts the tally and is granted as experience
  // (written into the player record; the page saves the game itself).
  void Begin(int score);
  // One frame of the tally (scaled time). True in the frame it ends, when the experience
  // displays are told to animate.
  bool Step(float deltaTime);
  bool IsTallying() const { return m_fTallyUpTimer > 0.0f; }
  // The number the label shows now.
  int ShownScore() const;

  engine::Text* m_ScoreDisplayText = nullptr;
  int m_nScore = 0;
  float m_fTallyUpDuration = 2.5f;
  float m_fTallyUpTimer = 0.0f;

private:
  void Show(int value);
};
