#pragma once
// The in-run manager: one run of a level at a time, from its set-up to the results.
// It owns the in-run state machine, the level's time limit and the game timer, the
// end triggers with the celebration and game-over timings, the hand-over to the
// replay and to the game flow, the run's score with its per-type tracker, and the
// defenders taking part in the run.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Routine.h"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class cEnemyAI;
class cExperienceRewards;

class cGameModeManager : public engine::Component {
public:
  enum class InGameState : int {
    LevelCreation = 0,
    Intro = 1,
    FTUE = 2,
    Countdown = 3,
    Gameplay = 4,
    Replay = 5,
    Gameover = 6,
    results = 7,
  };
  enum class eScoreType : int {
    NOT_SET = 0,
    TOUCHDOWN = 1,
    JUKE = 2,
    SPIN = 3,
    TRUCK = 4,
    JUMP = 5,
    ZONE = 6,
    TIME_BONUS = 7,
    SHOWBOAT = 8,
    OBSTACLE_SUCCESS = 9,
    BONUS_OBSTACLE = 10,
    TRUCK_OBSTACLE = 11,
    JUMP_OBSTACLE = 12,
    TRUCK_IN_SURGEMODE = 13,
    COUNT = 14,
  };

  // Points and event counts per score type, for the results' breakdown.
  struct sScoreTracker {
    std::array<int, static_cast<size_t>(eScoreType::COUNT)> m_Scores{};
    std::array<int, static_cast<size_t>(eScoreType::COUNT)> m_ScoreCounters{};

    void Initialize() { Reset(); }
    void AddToCounter(eScoreType type, int points);
    int GetScore(eScoreType type) const { return m_Scores[static_cast<size_t>(type)]; }
    int GetScoreCount(eScoreType type) const { return m_ScoreCounters[static_cast<size_t>(type)]; }
    void Reset();
  };

  static std::string StateName(InGameState state);
  static std::string ScoreTypeName(eScoreType type);
  // The state of the registered run; none when there is no run manager.
  static std::optional<InGameState> CurrentGameState();
  // The score values of the registered run; the asset's defaults when there is none.
  static const cExperienceRewards& Rewards();

  // Where the run's score values are authored.
  static constexpr const char* kExpRewardsPath = "run/experience_rewards.json";

  cGameModeManager();
  ~cGameModeManager() override;

  void Awake() override;
  void Update() override;

  // Run set-up, started by the game flow when a level starts.
  engine::Routine SetupGame();
  // Retry entry point for editor-bound events.
  void RetryLevel();
  void SetState(InGameState newState);
  void StartGame();
  void EndGameToLevelSelect();
  // Stops the replay and the countdown and takes the runner away: every way out of a run.
  void EndRun();

  // Reported by the runner when it enters WON, FALLING and OUT_OF_BOUNDS.
  void TriggerTouchdown();
  void TriggerPlayerDied();
  void TriggerOutOfBounds();

  void RegisterEnemy(cEnemyAI* enemy);
  void RemoveAIFromToDodgeList(cEnemyAI* enemy);
  const std::vector<cEnemyAI*>& GetEnemyList() const { return m_EnemyList; }

  bool IsInGame() const { return m_eGameState == InGameState::Countdown || m_eGameState == InGameState::Gameplay; }
  bool CanCollectScoreZone() const {
    return m_eGameState == InGameState::Gameplay || (m_eGameState == InGameState::Gameover && m_bWon);
  }
  float GetGameTime() const { return m_fGameTimer; }
  void TriggerCheerleaders();

  InGameState GetGameState() const { return m_eGameState; }
  InGameState GetPreviousGameState() const { return m_ePreviousGameState; }
  bool GetWon() const { return m_bWon; }
  // The run's outcome as the results show it: won or why not, the score and what made
  // it up, type by type, and the seconds played.
  nlohmann::json ResultToJson() const;
  int GetPlayCount() const { return m_nPlayCount; }

  // Scoring
  void AddScore(eScoreType type, int points);
  int GetScore() const { return m_nScore; }
  int GetScoreMultiplier() const { return m_nScoreMultiplier; }
  // The results' total: every type's points, the zone points times the multiplier.
  int GetResultsScore() const;
  void IncreaseScoreMultiplier();
  void ResetScore();

  float m_fGameLostDelay = 3.0f;
  float m_fCameraCutDelay = 8.0f;
  float m_fGameWonDelay = 4.0f;
  float m_fFireworksDelay = 0.5f;
  float m_fFireworksTimer = 0.0f;
  float m_fCameraCutTimer = 0.0f;
  float m_fGameOverTimer = 0.0f;
  int m_nPlayCount = 0;  // runs started since launch, retries included
  bool m_bPlayCounted = false;  // this run's play and attempt are counted: a runner reset before play counts none again
  bool m_bWon = false;
  bool m_bNeedsReplay = false;
  InGameState m_eGameState = InGameState::LevelCreation;
  InGameState m_ePreviousGameState = InGameState::LevelCreation;
  float m_fCountdownStartDelay = 4.0f;
  float m_fCountdownTimeScale = 1.5f;
  std::shared_ptr<cExperienceRewards> m_ExpRewards;
  int m_nScore = 0;  // raw, without the multiplier
  int m_nScoreMultiplier = 1;
  sScoreTracker m_ScoreCountTracker;
  std::vector<cEnemyAI*> m_EnemyList;
  // Raised on every score, when the score is reset and when the multiplier rises.
  engine::Event<> OnScoreChange;
  int m_ObstaclePassBonusScore = 600;
  float m_fCountdownTimer = 0.0f;  // seconds left of the level's time limit
  float m_fGameTimer = 0.0f;       // seconds spent in Gameplay this run
  // Templates of the stadium's fireworks and cheerleaders: each builds one instance.
  std::function<engine::GameObject*()> m_FireworksTemplate;
  std::function<engine::GameObject*()> m_CheerleadersTemplate;
  engine::Handle<engine::GameObject> m_Fireworks;
  engine::Handle<engine::GameObject> m_Cheerleaders;
  bool HasCollectedx2Bonus = false;
  bool m_bRateMeReachedLevel10 = false;
  bool m_bRateMeReachedNewLevel = false;
  bool m_bRateMeNewPersonalBest = false;
  bool m_bRateMeUnlockedNewTrait = false;
  bool m_bRateMeFameLeveledUp = false;
  bool m_bStartFromRetry = false;
  float m_fTimeInState = 0.0f;
  std::string m_DeathReason = "Unknown";  // kept between runs for the results analytics
  bool m_bNarrativeWaiting = false;

private:
  void EnterState(InGameState state);
  void UpdateGameover(float dt);
};
