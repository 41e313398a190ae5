#pragma once
// Repeating countdown: each Update subtracts the frame time; below zero the
// duration is added back (the overshoot carries over) and an iteration is counted.
class cTimer {
public:
  cTimer() = default;
  explicit cTimer(float duration) { SetDuration(duration); }

  void SetDuration(float duration);
  void ResetTimer();
  void AddDuration(float seconds);
  // Steps by the scaled frame time; true when the timer ran out this frame.
  bool Update();
  // Steps by an explicit time (owners that count in unscaled time use this).
  bool Update(float deltaTime);
  bool HasCompletedOnce() const { return m_iIterationCount > 0; }
  int GetIterationCount() const { return m_iIterationCount; }
  float GetPercentage() const;
  float GetDuration() const { return m_fDuration; }
  float GetTimeRemaining() const { return m_fTimer; }

private:
  float m_fDuration = 1.0f;
  float m_fTimer = 0.0f;
  int m_iIterationCount = 0;
};
