#pragma once
// The HUD's score, multiplier and remaining time. The score tallies up to a new
// value with a little grow-and-settle whenever the run reports a change; the time
// pulses once when less than five seconds are left, and a level without a time limit
// shows the no-limit icon instead.
#include "engine/Component.h"
#include "engine/Routine.h"

namespace engine {
class Animation;
class GameObject;
class Text;
class Transform;
}  // namespace engine

class cScoreDisplay : public engine::Component {
public:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void OnScoreChanged();

  engine::Text* m_ScoreValueText = nullptr;
  engine::Text* m_ScoreMultiplierText = nullptr;
  engine::Text* m_TimeValueText = nullptr;
  engine::GameObject* m_InfiniteTimeValueObject = nullptr;
  engine::Animation* m_TimeTextAnimation = nullptr;

  bool m_bPulsedTimer = false;
  float m_fTallyUpDuration = 1.0f;
  float m_fChangeScale = 2.5f;
  int m_nScoreValue = 0;
  int m_nMultiplierValue = 1;

  static constexpr float kTimePulseBelow = 5.0f;  // seconds left

private:
  engine::Routine ScaleAnimation(engine::Transform* item, float duration);
  engine::Routine TallyAnimation(engine::Text* text, int fromValue, int toValue, float duration);

  engine::RoutineHandle m_ScoreScaleRoutine;
  engine::RoutineHandle m_ScoreTallyeRoutine;
  engine::RoutineHandle m_MultiplierScaleRoutine;
  int m_nScoreChangeHandler = 0;
};
