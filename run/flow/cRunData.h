#pragma once
// The run's countable events since the last hand-over to the sponsor challenges.
// Each counting event does its own immediate work (sound, points) and then hands
// the counters over, which adds them to the challenges and clears them, so the
// counters are near zero most of the time: they are not run totals.
#include <nlohmann/json.hpp>

#include <cstdint>

class cRunData {
public:
  bool m_bRunCompleted = false;
  // The challenge counters: one block of sixteen 32-bit values, cleared as a whole.
  int32_t m_nTotalScore = 0;
  int32_t m_nTotalStarCount = 0;
  int32_t m_nTotalGateSmashCount = 0;
  int32_t m_nTotalTouchdownCount = 0;
  int32_t m_nTotalAvoidTackleCount = 0;
  float m_nTotalRushedDistance = 0.0f;
  int32_t m_nTotalTruckedUnderBarCount = 0;
  int32_t m_nTotalObstaclesJumpedCount = 0;
  int32_t m_nTotalSpinDodgeTackleCount = 0;
  int32_t m_nTotalJukeDodgeTackleCount = 0;
  int32_t m_nTotalJumpDodgeTackleCount = 0;
  int32_t m_nTotalTimeGatesPassedCount = 0;
  int32_t m_nTotalKnockedOutDefenderCount = 0;
  int32_t m_nTotalActivatedSurgemodeCount = 0;
  int32_t m_nTotalMovingDummiesDodgedCount = 0;
  int32_t m_nTotalFallingDummiesDodgedCount = 0;
  float m_CheckRushDistanceFreq = 0.0f;
  bool m_bHighscore = false;
  int m_nLastHighscore = 0;

  // Sprint distance per physics step, and the distance after which it is handed over.
  static constexpr float kDashStep = 0.155f;
  static constexpr float kDashHandOverDistance = 100.0f;

  void StartNewRun();
  void AddJumpDodgeTackle();
  void AddSpinDodgeTackle();
  void AddJukeDodgeTackle();
  void IncorrectlyDodgedTackle();
  void OnAvoidedTackle();
  void AddKnockoutDefender(bool inSurgemode);
  void AddActivatedSurgemode();
  void AddGateSmash();
  void AddTruckedUnderBar();
  void AddJumpedObstacle();
  void AddMovingDummySuccess();
  void AddFallingDummySuccess();
  void AddTimeGateSuccess();
  void AddTouchdown();
  void AddStarCount(int stars);
  void AddDashDistance();
  void AddNewScore(int points);
  void RunComplete();
  void ResetTotalChallengeData();

  // The sixteen counters by name, for the trace.
  nlohmann::json CountersToJson() const;

private:
  void CorrectDodge(int scoreType, int points);
  void ObstacleSuccess(int points);
  static void HandOver(bool bResetTotal = false);
};
