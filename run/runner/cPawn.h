#pragma once
// The ball carrier: its state machine, the movement model (run speed, sprint, truck and
// showboat, tilt steering, the sideways offset of jukes and spins), the moves, the
// endings (falling, lying dead, out of bounds, touchdown), footsteps and showboat
// scoring, the dodge judgement of defenders after a move, and Surge mode.
#include "core/cTimer.h"
#include "progression/cTraitsUpgradeData.h"
#include "run/runner/cPlayerPawnData.h"
#include "run/runner/cCharacterBase.h"
#include "run/runner/eDirection.h"

#include <glm/glm.hpp>

#include <deque>
#include <memory>
#include <string>
#include <vector>

class cEnemyAI;

class cPawn : public cCharacterBase {
public:
  enum class eState : int {
    IDLE = 0,
    INTRO = 1,
    RUNNINGSTART = 2,
    RUNNING = 3,
    JUMPING = 4,
    LANDING = 5,
    SPINNING = 6,
    JUKING = 7,
    DUCKING = 8,
    FALLING = 9,
    DEAD = 10,
    OUT_OF_BOUNDS = 11,
    WON = 12,
  };
  enum class eKnockedDownAudioSource : int { Generic = 0, JumpObstacle = 1, LowBar = 2, Dummies = 3, Defender = 4 };

  // One defender waiting to be judged after a move.
  struct sEvasionData {
    int m_nPoints = 0;
    float m_fTimer = 0.0f;  // due time on the scaled game clock
    eState m_State = eState::IDLE;
    engine::Handle<cEnemyAI> m_Enemy;
    int m_nLastEnemyState = 0;  // the defender's state when last seen, for one destroyed since
  };

  static std::string StateName(eState state);
  static std::string KnockedDownSourceName(eKnockedDownAudioSource source);
  static inline bool m_bLogState = false;

  // Seconds of sprinting per sprint-distance step, whatever the physics step is.
  static constexpr float kDashInterval = 0.04f;
  // Delays after a move before its defenders are judged.
  static constexpr float kJumpEvasionDelay = 0.5f;
  static constexpr float kDodgeEvasionDelay = 0.65f;

  std::shared_ptr<const cPlayerPawnData> m_PlayerPawnData;
  float m_fRunSpeedPercent = 0.0f;
  float m_fCurrentMaxRunSpeedPercentage = 1.0f;
  bool m_bSprinting = false;
  bool m_bShowboating = false;
  bool m_bTrucking = false;
  bool m_bSurgeModeActive = false;
  bool m_bHasSurgeModeCharge = false;
  cTimer m_fSurgeModeTimer{1.0f};
  float m_fTurnSpeedPercent = 0.0f;
  float m_fTurnCameraOffset = 0.0f;
  float m_fCurrentMaxTurnSpeedPercentage = 1.0f;
  bool m_bTurnThisTick = false;
  float m_MinimumDodgeDistance = 7.0f;
  float m_fLastDodgePercent = 0.0f;
  eDirection m_DodgeDirection = eDirection::RIGHT;
  float m_fJukeDuration = 0.0f;
  float m_fSpinDuration = 0.0f;
  float m_fDodgeTimer = 0.0f;
  float m_nFootstepRate = 1.4f;
  float m_fFootstepTimer = 0.0f;
  float m_fJumpDelay = 1.2f;
  float m_fFallAnimationSpeed = 1.0f;
  eState m_State = eState::IDLE;
  std::deque<sEvasionData> m_EvasionQueue;
  float m_fShowboatingTimer = 0.0f;
  float m_fShowBoatDelay = 0.0f;
  std::vector<engine::Handle<cEnemyAI>> m_EnemiesDodged;
  cTraitsUpgradeData::sSurgeMode m_SurgeModeTrait;
  cTraitsUpgradeData::sTruck m_TruckTrait;
  cTraitsUpgradeData::sJump m_JumpTrait;
  cTraitsUpgradeData::sSpin m_SpinTrait;
  std::string m_sDebugInfoString;
  bool m_bOutOfBounds = false;
  bool m_bEnteredWinZone = false;
  bool m_bFinsihedTouchDown = false;
  float m_fTimeInState = 0.0f;
  bool m_bFacingStateDowned = false;
  float m_fMovementSpeed = 0.0f;
  eKnockedDownAudioSource m_eKnockedDownSource = eKnockedDownAudioSource::Generic;
  engine::Handle<engine::GameObject> m_ReplayTargetBone;
  engine::Handle<engine::GameObject> m_DeadTargetRoot;
  glm::vec3 m_vLastFrameBonePos{0.0f};
  float m_fMinReplayBoneDistance = 0.05f;
  bool m_bDeadAndStationary = false;
  cTimer m_fDeadStationaryTimer{0.6f};
  bool m_bPlayerBroke = false;
  cTimer m_PlayerBrokeTimer{0.5f};
  bool m_bIsKelvar = false;
  glm::vec3 m_vSpawnPos{0.0f};

  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  // Clip events: "FinishedJuke", "DropFootball".
  bool OnMessage(const std::string& method, const std::string& argument) override;

  void SetState(eState state);
  void SetStateNoActions(eState state) { m_State = state; }
  eState GetState() const { return m_State; }
  static bool IsStateAnyFailedState(eState state);
  bool IsCurrentlyInAnyFailState() const { return IsStateAnyFailedState(m_State); }

  void Jump();
  void Juke(eDirection direction);
  void Spin(eDirection direction);
  void Duck();
  void Sprint(bool b);
  void Truck(bool b);
  void Showboat(bool b);
  void Turn(eDirection direction);
  void TurnWithGyro(float x);

  float GetRunSpeedCurve() const;
  float GetCurrentSpeed() const;
  float GetTurnSpeedCurve() const { return m_fTurnSpeedPercent; }
  glm::vec3 GetFinalDodgeDistance() const;
  bool IsSprinting() const { return m_bSprinting; }
  bool IsTrucking() const { return m_bTrucking; }
  bool IsInSurgeMode() const { return m_bSurgeModeActive; }
  bool IsInSurgemode() const { return m_bSurgeModeActive; }
  float GetSurgeModePercentage() const { return m_fSurgeModeTimer.GetPercentage(); }
  void StartSurgeMode();
  float GetTruckStrength() const { return m_TruckTrait.m_fStrengthMultiplier; }
  bool CheckEnemyAlreadyDodged(const cEnemyAI* enemy) const;
  void AddEnemyDodged(cEnemyAI* enemy);
  void SetKnockedDownReason(eKnockedDownAudioSource source);
  bool HasKnockedDownReason() const { return m_bHasKnockedDownReason; }

  void OnLoseBalance();
  void OnLeftPlayingField();
  void OnEnterVictoryZone();
  void FinishedJuke() { m_fCurrentMaxRunSpeedPercentage = 1.0f; }
  void DropFootball();
  void PlayIntroFidget();
  void ResetPlayer();
  void SetIsKelvar(bool kelvar) { m_bIsKelvar = kelvar; }
  void SetSpawnPos(const glm::vec3& position) { m_vSpawnPos = position; }

  // Queues the defenders near the move just started, to be judged a fixed delay later.
  void CheckForEvasionPoints();

private:
  void ExitState(eState state);
  void EnterState(eState state);
  void UpdateState(float dt);
  void UpdateRunSpeed(float dt);
  void JudgeEvasions();
  void TraceJudgement(const sEvasionData& entry, const char* result) const;
  void UpdateSurgeMode(float dt);
  bool IsPlayerInputEnabled() const;
  float DodgeCurveProgress(float p) const;
  float ClipLength(const cPlayerPawnData::sClip& clip) const;

  bool m_bHasKnockedDownReason = false;
  int m_nTurnFrame = -1;  // the frame of the last steering input
  float m_fDashTime = 0.0f;  // sprint time not yet counted as sprint distance
  bool m_bReset = false;  // this runner has been replaced by a new one
};
