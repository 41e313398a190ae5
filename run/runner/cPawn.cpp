/*
 * Runs the runner as a state machine driven by input calls, physics and ragdoll events. SetState
 * is the gate for a change: it may redirect or refuse the request, then leaves the old state and
 * enters the new one. Update ages the timers, advances the current state and settles run and turn
 * percentages; FixedUpdate turns those percentages into movement of the body and adds the sideways
 * path of a juke or spin. Speed modes (sprint, truck, showboat) start from RUNNING and end with
 * it. A runner that slips or falls before play begins is replaced through ResetPlayer.
 */
#include "run/runner/cPawn.h"

#include "core/EnumNames.h"
#include "core/Main.h"
#include "gameflow/cGameManager.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/Trace.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/physics/Rigidbody.h"
#include "platform/ragdoll/PuppetBehaviour.h"
#include "platform/ragdoll/Ragdoll.h"
#include "presentation/audio/cAudioManager.h"
#include "presentation/camera/cCameraManager.h"
#include "progression/cExperienceRewards.h"
#include "run/defenders/cEnemyAI.h"
#include "run/defenders/cEnemyAttackData.h"
#include "run/flow/cGameModeManager.h"
#include "run/runner/cPlayerController.h"
#include "run/runner/cPlayerManager.h"
#include "run/runner/cPlayerPawnData.h"
#include "ui/hud/cGameplayScreen.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The enum value is the index into this table and the two below, so the names must stay in the
// order of their enums.
constexpr std::array<const char*, 13> kStateNames = {"IDLE",    "INTRO",   "RUNNINGSTART", "RUNNING",       "JUMPING",
                                                     "LANDING", "SPINNING", "JUKING",      "DUCKING",       "FALLING",
                                                     "DEAD",    "OUT_OF_BOUNDS", "WON"};
constexpr std::array<const char*, 5> kKnockedDownNames = {"Generic", "JumpObstacle", "LowBar", "Dummies", "Defender"};
constexpr std::array<const char*, 6> kDirectionNames = {"RIGHT", "LEFT", "UP", "DOWN", "FORWARD", "BACKWARD"};

cAudioManager* Audio() { return Main::AudioManager.get(); }
cGameModeManager* Run() { return Main::GameModeManager.get(); }

float SignOrPlus(float x) { return x < 0.0f ? -1.0f : 1.0f; }

}  // namespace

std::string cPawn::StateName(eState state) { return EnumNames::NameOf(kStateNames, static_cast<int>(state)); }

std::string cPawn::KnockedDownSourceName(eKnockedDownAudioSource source) {
  return EnumNames::NameOf(kKnockedDownNames, static_cast<int>(source));
}

bool cPawn::IsStateAnyFailedState(eState state) {
  return state == eState::FALLING || state == eState::DEAD || state == eState::OUT_OF_BOUNDS;
}

// The length of the clip the model plays, else the length authored with the tuning.
float cPawn::ClipLength(const cPlayerPawnData::sClip& clip) const {
  if (const auto* player = GetComponent<engine::ClipPlayer>(); player && player->clips())
    if (const engine::AnimationClip* found = player->clips()->Find(clip.m_Name)) return found->length;
  return clip.m_fLength;
}

// Handles two calls by name and ignores the argument; the result tells the caller whether the name
// was known.
bool cPawn::OnMessage(const std::string& method, const std::string&) {
  if (method == "FinishedJuke") {
    FinishedJuke();
    return true;
  }
  if (method == "DropFootball") {
    DropFootball();
    return true;
  }
  return false;
}

void cPawn::Awake() {
  cCharacterBase::Awake();
  // The tuning must be in place before the clip lengths below are read from it; one that is
  // already assigned is kept.
  if (!m_PlayerPawnData) m_PlayerPawnData = cPlayerPawnData::Load();
  if (!m_Rigidbody) m_Rigidbody = GetComponent<engine::Rigidbody>();
  if (!m_Animator) m_Animator = GetComponent<engine::Animator>();
  m_fJukeDuration = ClipLength(m_PlayerPawnData->m_JukeClip);
  m_fSpinDuration = ClipLength(m_PlayerPawnData->m_SpinClip);
  if (engine::Animator* animator = m_Animator.get()) {
    // A count of zero or less gives index 0 without drawing a random number.
    const int count = animator->GetInteger(ANIM_INTRO_FIDGET_COUNT_INT);
    animator->SetFloat(ANIM_INTRO_FIDGET_INDEX_FLOAT, static_cast<float>(count > 0 ? engine::Random::Range(0, count) : 0));
    animator->SetBool(ANIM_ISPLAYER, true);
    animator->SetTrigger(ANIM_PLAYER_START_TRIGGER);
  }
}

void cPawn::Start() {
  SetState(eState::IDLE);
  if (platform::Ragdoll* ragdoll = m_Ragdoll.get()) ragdoll->SetMode(platform::RagdollMode::Active);
  if (platform::PuppetBehaviour* behaviour = m_RagdollBehaviour.get()) {
    // The callback keeps a handle instead of a bare pointer and resolves it on each call, so a
    // knock-down reported after the pawn is gone does nothing.
    behaviour->onLoseBalance = [self = engine::Handle<cPawn>(this)] {
      if (cPawn* pawn = self.get()) pawn->OnLoseBalance();
    };
  }
  // Without upgrade data the trait members keep the values they already had.
  if (cPlayerManager* players = Main::PlayerManager.get(); players && players->m_TraitUpgradeData) {
    const cTraitsUpgradeData& traits = *players->m_TraitUpgradeData;
    m_SurgeModeTrait = traits.GetSurgeModeTraits();
    m_TruckTrait = traits.GetTruckTraits();
    m_JumpTrait = traits.GetJumpTraits();
    m_SpinTrait = traits.GetSpinTraits();
  }
  cCharacterBase::Start();
}

// ---- state machine ----

void cPawn::SetState(eState state) {
  // Refusing the current state keeps one-time effects from repeating: a second OnLoseBalance while
  // FALLING does not play the impact sound or call TriggerPlayerDied again.
  if (state == m_State) {
    engine::Log::Info("Trying to change into the same state that we are currently in: " + StateName(state));
    return;
  }
  if (m_bLogState)
    engine::Log::Info("Trying to change into state: {0}, we are currently in: {1} ", StateName(state),
                      StateName(m_State));
  // Picks up flags raised while the runner was in another state. Crossing the sideline in mid-jump
  // just sets m_bOutOfBounds; the next request for RUNNING then becomes OUT_OF_BOUNDS. If both
  // flags are set, out of bounds wins over the touchdown.
  if (state == eState::RUNNING) {
    if (m_bOutOfBounds)
      state = eState::OUT_OF_BOUNDS;
    else if (m_bEnteredWinZone)
      state = eState::WON;
  }
  // A fall up to and including the countdown does not count as a death: the runner is replaced and
  // this one keeps its old state.
  if (state == eState::FALLING || state == eState::DEAD) {
    const cGameModeManager* run = Run();
    if (run && run->GetGameState() <= cGameModeManager::InGameState::Countdown) {
      ResetPlayer();
      return;
    }
  }
  const eState previous = m_State;
  // The old state is left before the new one is entered, and m_State is stored in between because
  // EnterState can call SetState again. For a duck, m_State is DUCKING when the nested call asks
  // for RUNNING; were it still RUNNING, that call would be refused as no change.
  ExitState(previous);
  m_fTimeInState = 0.0f;
  m_State = state;
  engine::Trace::Write("runner_state", {{"state", StateName(state)}, {"previous", StateName(previous)}});
  EnterState(state);
  // Tests the local state, not m_State, so a change nested inside EnterState does not alter which
  // move is checked here.
  if (state == eState::JUMPING || state == eState::SPINNING || state == eState::JUKING) CheckForEvasionPoints();
}

void cPawn::ExitState(eState state) {
  engine::Animator* animator = m_Animator.get();
  switch (state) {
    case eState::RUNNINGSTART:
      if (platform::Ragdoll* ragdoll = m_Ragdoll.get()) ragdoll->SetMode(platform::RagdollMode::Active);
      break;
    case eState::RUNNING:
      // Jumping, dodging or ducking therefore ends a sprint, truck or showboat. Flags and animator
      // bools are cleared together so that speed and pose agree.
      m_bTrucking = m_bSprinting = m_bShowboating = false;
      if (animator) {
        animator->SetBool(ANIM_SPRINTING_BOOL, false);
        animator->SetBool(ANIM_TRUCKING_BOOL, false);
        animator->SetBool(ANIM_SHOWBOAT_BOOL, false);
      }
      break;
    // Jump refuses while this is above zero, and Update counts it down just while player input is
    // enabled.
    case eState::LANDING: m_fJumpDelay = 0.2f; break;
    case eState::SPINNING:
    case eState::JUKING:
      // The move's sideways drift stops with it.
      if (engine::Rigidbody* body = m_Rigidbody.get()) body->SetVelocity(body->velocity() - transform().right() * body->velocity());
      // Lifts the caps set on entering the dodge; without this the runner would stay slow and
      // barely steer.
      m_fCurrentMaxRunSpeedPercentage = 1.0f;
      m_fCurrentMaxTurnSpeedPercentage = 1.0f;
      break;
    default: break;
  }
}

void cPawn::EnterState(eState state) {
  engine::Animator* animator = m_Animator.get();
  cCameraManager* camera = Main::CameraManager.get();
  switch (state) {
    case eState::IDLE: break;
    case eState::INTRO:
      if (animator) animator->SetTrigger(ANIM_INTRO_FIDGET_TRIGGER);
      break;
    case eState::RUNNINGSTART:
      if (animator) animator->SetTrigger(ANIM_RUN_START_TRIGGER);
      break;
    case eState::RUNNING: break;
    case eState::JUMPING:
      if (animator) animator->SetTrigger(ANIM_JUMP_TRIGGER);
      if (engine::Rigidbody* body = m_Rigidbody.get()) {
        // The upward push is the same at any run speed; the forward one below grows with it.
        // ExitState has already cleared the sprint flag by now, so a jump out of a sprint reads
        // the normal run curve.
        body->AddForce(transform().up() * m_PlayerPawnData->m_fJumpUpForce * m_JumpTrait.m_fHeightMultiplier,
                       engine::ForceMode::Impulse);
        body->AddForce(transform().forward() * GetRunSpeedCurve() * m_PlayerPawnData->m_fJumpForwardForce *
                           m_JumpTrait.m_fSpeedMultiplier,
                       engine::ForceMode::Impulse);
      }
      break;
    case eState::LANDING:
      if (animator) animator->SetTrigger(ANIM_LAND_TRIGGER);
      break;
    case eState::SPINNING:
      // UpdateRunSpeed clamps to this cap, so a runner at 0.9 drops to 0.25 on the next update and
      // holds at most that until the spin ends.
      m_fCurrentMaxRunSpeedPercentage = 0.25f;
      m_fCurrentMaxTurnSpeedPercentage = 0.1f;
      // FixedUpdate counts this down, and the share of the duration already used is the progress
      // along the sideways curve.
      m_fDodgeTimer = m_fSpinDuration;
      m_fLastDodgePercent = 0.0f;
      break;
    case eState::JUKING:
      // A juke starts from a standstill, unlike a spin, and can regain at most a tenth of the run
      // speed while it lasts.
      m_fRunSpeedPercent = 0.0f;
      m_fCurrentMaxRunSpeedPercentage = 0.1f;
      m_fCurrentMaxTurnSpeedPercentage = 0.1f;
      m_fDodgeTimer = m_fJukeDuration;
      m_fLastDodgePercent = 0.0f;
      break;
    // Ducking lasts no time: it goes straight back through SetState, where the out-of-bounds and
    // win-zone flags can still redirect it.
    case eState::DUCKING: SetState(eState::RUNNING); break;
    case eState::FALLING: {
      if (cAudioManager* audio = Audio()) {
        // The source must have been set before the fall begins, since SetKnockedDownReason does
        // not replay the sound.
        switch (m_eKnockedDownSource) {
          case eKnockedDownAudioSource::JumpObstacle: audio->TryPlaySound(cAudioManager::eSound::RUNNINGINTO_JUMP); break;
          case eKnockedDownAudioSource::LowBar: audio->TryPlaySound(cAudioManager::eSound::RUNNINGINTO_BAR); break;
          case eKnockedDownAudioSource::Dummies: audio->GetDummyImpactSound(); break;
          case eKnockedDownAudioSource::Defender: audio->GetVOKnockedoutSound(); break;
          case eKnockedDownAudioSource::Generic: audio->TryPlaySound(cAudioManager::eSound::RUNNINGINTO_GENERIC); break;
        }
      }
      cGameModeManager* run = Run();
      if (camera && run && run->GetWon()) camera->SetCameraToTackleMode();
      if (platform::Ragdoll* ragdoll = m_Ragdoll.get()) {
        ragdoll->SetAngularLimits(true);
        ragdoll->SetInternalCollisions(true);
      }
      if (animator) animator->SetTrigger(ANIM_FLAIL_FORWARDS_TRIGGER);
      if (run) run->TriggerPlayerDied();
      if (camera) camera->UpdateHolder(false);
      break;
    }
    case eState::DEAD:
      // Start point for the stillness test in UpdateState, so its first comparison is not made
      // against an old position.
      if (engine::GameObject* bone = m_DeadTargetRoot.get()) m_vLastFrameBonePos = bone->transform().position();
      m_bFacingStateDowned = m_RagdollBehaviour && m_RagdollBehaviour->IsProne();
      if (animator) {
        animator->SetTrigger(ANIM_LAY_BACKWARDS_TRIGGER);
        // 0 means lying prone; 1 covers the rest, including a runner with no ragdoll behaviour.
        animator->SetFloat(ANIM_LAY_STATE_FACING, m_bFacingStateDowned ? 0.0f : 1.0f);
      }
      break;
    case eState::OUT_OF_BOUNDS: {
      PlayRandomAnim(ANIM_OUT_OF_BOUNDS_TRIGGER, ANIM_OUT_OF_BOUNDS_INDEX_FLOAT, ANIM_OUT_OF_BOUNDS_COUNT_INT);
      // UpdateRunSpeed does not accelerate in this state, so the speed stays at zero.
      m_fRunSpeedPercent = 0.0f;
      cGameModeManager* run = Run();
      if (run) run->TriggerOutOfBounds();
      if (m_bOutOfBounds) {
        if (cAudioManager* audio = Audio()) {
          audio->TryPlaySound(cAudioManager::eSound::OUT_OF_BOUNDS);
          // The red-zone sound is started just when it is not already playing, so it does not
          // overlap itself.
          if (!audio->IsSoundPlaying(cAudioManager::eSound::REDZONE)) audio->TryPlaySound(cAudioManager::eSound::REDZONE);
          audio->GetCharacterIncorrectDodgeSound();
        }
        if (run) run->m_DeathReason = "Out of Bounds";
      }
      break;
    }
    case eState::WON: {
      if (cGameModeManager* run = Run()) run->TriggerTouchdown();
      // The camera can force one celebration (its shot is then authored for it).
      const bool forced = camera && camera->m_bForceAnimation;
      // Order of choice: the Kelvar model's own index, then the camera's forced one, then a random
      // one. With no animator the index stays 0.
      int index = 0;
      if (animator) {
        if (m_bIsKelvar) {
          index = animator->GetInteger(ANIM_TOUCH_DOWN_KELVAR_INDEX);
        } else if (forced) {
          index = camera->m_nTriggerCelebrationAnim;
        } else {
          const int count = animator->GetInteger(ANIM_TOUCH_DOWN_COUNT_INT);
          index = count > 0 ? engine::Random::Range(0, count) : 0;
        }
        animator->SetFloat(ANIM_TOUCH_DOWN_INDEX_FLOAT, static_cast<float>(index));
        animator->SetTrigger(ANIM_TOUCH_DOWN_TRIGGER);
      }
      if (camera) {
        camera->UpdateHolder(false);
        // Skipped when the end-zone camera is already active, so its mode is not set a second
        // time.
        if (camera->GetCameraMode() != cCameraManager::eCameraMode::EndZoneCamera)
          camera->SetCameraMode(cCameraManager::eCameraMode::EndZoneCamera);
        if (engine::Animator* shots = camera->m_Animator.get())
          shots->SetInteger("CelebrationAnimationIndex", forced ? camera->m_nTriggerCelebrationAnim : index);
      }
      break;
    }
  }
}

// ---- per frame ----

bool cPawn::IsPlayerInputEnabled() const {
  // A missing manager or controller counts as input switched off.
  const cPlayerManager* players = Main::PlayerManager.get();
  const cPlayerController* controller = players ? players->m_PlayerController.get() : nullptr;
  return controller && controller->m_bPlayerInputEnabled;
}

void cPawn::Update() {
  cCharacterBase::Update();
  // The base update still runs during a replay, but live timers, states and speeds stand still so
  // that the run resumes from where it was.
  if (cReplayManager* replay = Main::ReplayManager.get(); replay && replay->IsReplaying()) return;
  const float dt = engine::Time::deltaTime();
  if (IsPlayerInputEnabled()) {
    if (m_fJumpDelay > 0.0f) m_fJumpDelay = std::max(0.0f, m_fJumpDelay - dt);
    if (m_fShowBoatDelay > 0.0f) m_fShowBoatDelay = std::max(0.0f, m_fShowBoatDelay - dt);
  }
  UpdateSurgeMode(dt);
  // Aged before UpdateState, so a state entered there starts this frame at zero.
  m_fTimeInState += dt;
  UpdateState(dt);
  // UpdateState can end in ResetPlayer; going on would let the replaced runner change its speed
  // and judge evasions beside the new one.
  if (m_bReset) return;  // replaced: the new runner carries on
  UpdateRunSpeed(dt);
  // A steering call holds the turn for this frame; without one it decays by a share of itself. At
  // dt 0.02 the share is 0.1, so 0.5 becomes 0.45 and then 0.405.
  if (m_bTurnThisTick)
    m_bTurnThisTick = false;
  else
    m_fTurnSpeedPercent += dt * -5.0f * m_fTurnSpeedPercent;
  // Entries falling due after the run ended one way or the other are not judged.
  if (!IsCurrentlyInAnyFailState() && m_State != eState::WON) JudgeEvasions();
}

void cPawn::UpdateState(float dt) {
  switch (m_State) {
    case eState::IDLE:
    case eState::INTRO: {
      // Before the run the runner must stay on its spawn point. Either a root shifted by more than
      // 0.15 or a ragdoll more than 5 units away from the root triggers a respawn.
      bool slid = glm::distance(transform().position(), m_vSpawnPos) > 0.15f;
      if (platform::Ragdoll* ragdoll = m_Ragdoll.get(); ragdoll && ragdoll->transform().childCount() > 0)
        slid = slid || glm::distance(ragdoll->transform().GetChild(0)->position(), transform().position()) > 5.0f;
      if (slid) ResetPlayer();
      break;
    }
    case eState::RUNNING: {
      // The timer counts distance rather than seconds, so steps quicken with speed: a rate of 3 at
      // speed 6 gives a sound about every half second.
      if (m_fFootstepTimer <= 0.0f) {
        if (cAudioManager* audio = Audio()) audio->GetCharacterRunningSound();
        m_fFootstepTimer = m_nFootstepRate;
      } else {
        m_fFootstepTimer -= dt * m_fMovementSpeed;
      }
      if (m_bShowboating) {
        m_fShowboatingTimer -= dt;
        if (m_fShowboatingTimer <= 0.0f) {
          const cExperienceRewards& rewards = cGameModeManager::Rewards();
          // Added, not assigned, so the overshoot carries over. With an interval of 1, a timer at
          // 0.01 and dt 0.03, it goes to -0.02 and restarts at 0.98, which keeps the award rate
          // independent of the frame rate.
          m_fShowboatingTimer += rewards.m_fShowboatInterval;
          if (cGameModeManager* run = Run())
            run->AddScore(cGameModeManager::eScoreType::SHOWBOAT, rewards.m_nShowboating);
        }
      }
      // Catches a puppet that is already down while the state machine still says RUNNING, and
      // brings the two back in step.
      if (m_RagdollBehaviour && m_RagdollBehaviour->state() == platform::PuppetState::Unpinned) {
        engine::Log::Error("CRITICAL: puppet has been knocked down but we are not in the knocked state");
        SetState(eState::FALLING);
      }
      break;
    }
    case eState::JUMPING:
      if (UpdateJumping()) SetState(eState::LANDING);
      break;
    case eState::FALLING:
      m_fFallAnimationSpeed = std::max(0.0f, m_fFallAnimationSpeed - dt);
      if (m_fTimeInState >= m_PlayerPawnData->m_fFallDuration) SetState(eState::DEAD);
      break;
    case eState::DEAD: {
      // Read again each frame because the body can roll over after it has landed.
      m_bFacingStateDowned = m_RagdollBehaviour && m_RagdollBehaviour->IsProne();
      if (engine::Animator* animator = m_Animator.get())
        animator->SetFloat(ANIM_LAY_STATE_FACING, m_bFacingStateDowned ? 0.0f : 1.0f);
      if (!m_bDeadAndStationary) {
        if (engine::GameObject* bone = m_DeadTargetRoot.get()) {
          const glm::vec3 position = bone->transform().position();
          // Just an unbroken stretch of small movements counts: one larger step restarts the
          // timer. Once m_bDeadAndStationary is set, the test is not run again.
          if (glm::distance(position, m_vLastFrameBonePos) < m_fMinReplayBoneDistance) {
            if (m_fDeadStationaryTimer.Update(dt)) m_bDeadAndStationary = true;
          } else {
            m_fDeadStationaryTimer.ResetTimer();
          }
          // Stored on each pass, so the distance is the movement in one frame and not the drift
          // since the body came to rest.
          m_vLastFrameBonePos = position;
        }
      }
      break;
    }
    default: break;
  }
}

void cPawn::UpdateRunSpeed(float dt) {
  // The animator is fed first, so it shows the speed as it stood before this frame's slowdown and
  // acceleration.
  if (engine::Animator* animator = m_Animator.get()) {
    animator->SetFloat(ANIM_RUN_SPEED_FLOAT, GetRunSpeedCurve());
    animator->SetFloat(ANIM_TURN_SPEED_FLOAT, m_fTurnSpeedPercent);
  }
  // The slowdown applies in each state; running states then accelerate on top of it. With a
  // slowdown of 0.5, an acceleration of 1.5 and dt 0.1, a value of 0.4 goes to 0.35 and then to
  // 0.5. The states listed below just coast towards zero.
  m_fRunSpeedPercent = std::clamp(m_fRunSpeedPercent - dt * m_PlayerPawnData->m_fRunningSlowdown, 0.0f, 1.0f);
  switch (m_State) {
    case eState::IDLE:
    case eState::INTRO:
    case eState::FALLING:
    case eState::DEAD:
    case eState::OUT_OF_BOUNDS:
    case eState::WON: break;
    default:
      m_fRunSpeedPercent = std::clamp(m_fRunSpeedPercent + dt * m_PlayerPawnData->m_fRunSpeedAcceleration, 0.0f,
                                      m_fCurrentMaxRunSpeedPercentage);
  }
}

float cPawn::DodgeCurveProgress(float p) const {
  // Anything but JUKING reads the spin curve, so callers check first that a dodge is under way.
  return m_State == eState::JUKING ? m_PlayerPawnData->m_JukeMoveCurveX.Evaluate(p)
                                   : m_PlayerPawnData->m_SpinMoveCurveX.Evaluate(p);
}

void cPawn::FixedUpdate() {
  engine::Rigidbody* body = m_Rigidbody.get();
  if (!body) return;
  const float h = engine::Time::fixedDeltaTime();
  const cPlayerPawnData& data = *m_PlayerPawnData;
  float v = GetRunSpeedCurve() * data.m_fRunSpeedMax;
  float w = data.m_fTurnSpeedMax * m_fTurnSpeedPercent;
  // The branches are exclusive: sprint or Surge comes before trucking, and trucking before
  // showboating, so their multipliers do not stack.
  if (m_bSprinting || m_bSurgeModeActive) {
    // Counted by time sprinted, so the distance does not depend on the physics step.
    m_fDashTime += h;
    // A loop, because one physics step may cover several intervals; the remainder stays for the
    // next step. With an interval of 0.5, a stored time of 1.2 gives two awards and leaves 0.2.
    while (m_fDashTime >= kDashInterval) {
      m_fDashTime -= kDashInterval;
      if (cRunData* run = cGameManager::CurrentRunData()) run->AddDashDistance();
    }
    // Surge takes the sprint's speed multiplier but not its change to turning.
    if (!m_bSurgeModeActive) w *= data.m_fSprintingTurningSpeed;
    v *= data.m_fSprintingSpeedMultiplier;
  } else if (m_bTrucking) {
    v *= data.m_fTruckingSpeedMultiplier * m_TruckTrait.m_fSpeedMultiplier;
  } else if (m_bShowboating) {
    v *= 0.8f;
    w *= 0.3f;
  }
  // Paces the footsteps in UpdateState; the sideways dodge offset is not part of it.
  m_fMovementSpeed = v;

  glm::vec3 offset(0.0f);
  if (m_State == eState::SPINNING || m_State == eState::JUKING) {
    const bool juke = m_State == eState::JUKING;
    const float duration = juke ? m_fJukeDuration : m_fSpinDuration;
    m_fDodgeTimer = std::max(0.0f, m_fDodgeTimer - h);
    const glm::vec3 side = m_DodgeDirection == eDirection::RIGHT ? transform().right() : -transform().right();
    // A duration of zero gives progress 1, which makes the whole sideways move in a single step
    // and avoids a division by zero.
    const float t = duration > 0.0f ? 1.0f - m_fDodgeTimer / duration : 1.0f;
    const float distance = juke ? data.m_fDodgeDistance : data.m_fSpinDistance * m_SpinTrait.m_fDistanceMultiplier;
    // Moves by the difference between two curve points, so the steps add up to the full distance
    // at any step length. If the curve rises from 0.2 to 0.6 during a step and the distance is 2,
    // the runner shifts 0.8 sideways.
    offset = side * (DodgeCurveProgress(t) - DodgeCurveProgress(m_fLastDodgePercent)) * distance;
    m_fLastDodgePercent = t;
  }

  // From the transform: it follows the body after each step and also carries a placement
  // (spawn, reset) the body has not taken yet.
  const glm::quat rotation = transform().rotation();
  const glm::vec3 forward = rotation * glm::vec3(0, 0, 1);
  // The turn rate is in degrees per second: 90 at a step of 0.02 turns the body 1.8 degrees.
  body->MoveRotation(rotation * glm::angleAxis(glm::radians(h * w), glm::vec3(0, 1, 0)));
  // Uses the heading from before this step's turn; the new rotation shows in the next step.
  body->MovePosition(transform().position() + forward * h * v + offset);
}

// ---- moves ----

void cPawn::Jump() {
  if (m_State != eState::RUNNING || m_fJumpDelay > 0.0f) return;
  if (cAudioManager* audio = Audio()) audio->GetCharacterJumpSound();
  SetState(eState::JUMPING);
}

void cPawn::Juke(eDirection direction) {
  // Dodging starts from RUNNING alone, so a second swipe during a juke, a spin or a jump is
  // dropped.
  if (m_State != eState::RUNNING || m_bSurgeModeActive) return;
  engine::Animator* animator = m_Animator.get();
  if (direction == eDirection::RIGHT) {
    if (animator) animator->SetTrigger(ANIM_JUKE_RIGHT_TRIGGER);
    // Set before SetState, so the direction is already right for the evasion check there and for
    // the next physics step.
    m_DodgeDirection = eDirection::RIGHT;
    SetState(eState::JUKING);
  } else if (direction == eDirection::LEFT) {
    if (animator) animator->SetTrigger(ANIM_JUKE_LEFT_TRIGGER);
    m_DodgeDirection = eDirection::LEFT;
    SetState(eState::JUKING);
  } else {
    engine::Log::Warning("[cPawn - {0}] (Duke) Invalid duke direction '{1}'!", name(),
                         EnumNames::NameOf(kDirectionNames, static_cast<int>(direction)));
  }
  if (cAudioManager* audio = Audio()) audio->GetCharacterJukeSound();
}

void cPawn::Spin(eDirection direction) {
  if (m_State != eState::RUNNING || m_bSurgeModeActive) return;
  engine::Animator* animator = m_Animator.get();
  if (direction == eDirection::RIGHT) {
    if (animator) animator->SetTrigger(ANIM_SPING_RIGHT_TRIGGER);
    m_DodgeDirection = eDirection::RIGHT;
  } else if (direction == eDirection::LEFT) {
    if (animator) animator->SetTrigger(ANIM_SPIN_LEFT_TRIGGER);
    m_DodgeDirection = eDirection::LEFT;
  } else {
    engine::Log::Warning("[cPawn - {0}] (Spin) Invalid spin direction '{1}'!", name(),
                         EnumNames::NameOf(kDirectionNames, static_cast<int>(direction)));
  }
  if (cAudioManager* audio = Audio()) audio->GetCharacterSpinSound();
  SetState(eState::SPINNING);
}

void cPawn::Duck() {
  // Although the state is RUNNING again when this returns, the trip through DUCKING has run the
  // exit code, which ends a sprint, truck or showboat.
  if (m_State == eState::RUNNING) SetState(eState::DUCKING);
}

void cPawn::Sprint(bool b) {
  if (m_bSurgeModeActive || m_State != eState::RUNNING) return;
  // The speed modes exclude each other: the one under way must be released before another can
  // start. Switching sprint off is not held back by this test.
  if (b && !m_bSprinting && (m_bTrucking || m_bShowboating)) return;
  m_bSprinting = b;
  if (engine::Animator* animator = m_Animator.get()) animator->SetBool(ANIM_SPRINTING_BOOL, b);
}

void cPawn::Truck(bool b) {
  if (m_bSurgeModeActive || m_State != eState::RUNNING) return;
  if (b && !m_bTrucking && (m_bSprinting || m_bShowboating)) return;
  m_bTrucking = b;
  if (engine::Animator* animator = m_Animator.get()) animator->SetBool(ANIM_TRUCKING_BOOL, b);
}

void cPawn::Showboat(bool b) {
  if (m_bSurgeModeActive || m_State != eState::RUNNING) return;
  engine::Animator* animator = m_Animator.get();
  if (b && !m_bShowboating) {
    if (m_bSprinting || m_bTrucking || m_fShowBoatDelay > 0.0f) return;
    // Starts with a full interval, so points come after the first whole interval and a quick tap
    // earns none.
    m_fShowboatingTimer = cGameModeManager::Rewards().m_fShowboatInterval;
    if (animator) {
      const int count = animator->GetInteger(ANIM_SHOWBOAT_COUNT_INT);
      animator->SetFloat(ANIM_SHOWBOAT_INDEX_FLOAT, static_cast<float>(count > 0 ? engine::Random::Range(0, count) : 0));
      animator->SetBool(ANIM_SHOWBOAT_BOOL, true);
    }
  } else if (!b && m_bShowboating) {
    if (animator) animator->SetBool(ANIM_SHOWBOAT_BOOL, false);
    // A short pause before the next showboat can start; it is set on release, not when a move or a
    // fall ends the showboat.
    m_fShowBoatDelay = 0.3f;
  }
  m_bShowboating = b;
}

// ---- steering ----

void cPawn::TurnWithGyro(float x) {
  if (m_State != eState::RUNNING && m_State != eState::SPINNING && m_State != eState::JUKING) return;
  // Gyro and button steering share this frame mark, so the first call in a frame wins and a second
  // cannot add another dt of turn.
  if (m_nTurnFrame == engine::Time::frameCount()) return;
  m_nTurnFrame = engine::Time::frameCount();
  const float dt = engine::Time::deltaTime();
  m_bTurnThisTick = true;
  const float c = std::clamp(x, -1.0f, 1.0f);
  // The tilt sets both the rate and the limit. At tilt 0.4 and dt 0.02 the turn grows by 0.12 a
  // frame and stops at 0.4; a level device clamps it to 0 at once.
  m_fTurnSpeedPercent = std::clamp(m_fTurnSpeedPercent + c * dt * 15.0f, -std::fabs(c), std::fabs(c));
  // A flat device (inside the dead zone: exactly 0) leaves the camera offset at rest.
  if (x == 0.0f) return;
  // Just the sign of the tilt counts here, so the camera drifts at the same rate for a slight or a
  // full tilt.
  m_fTurnCameraOffset = std::clamp(
      m_fTurnCameraOffset + SignOrPlus(x) * m_PlayerPawnData->m_fTurnCameraOssetAcceleration * dt, -1.0f, 1.0f);
}

void cPawn::Turn(eDirection direction) {
  if (m_State != eState::RUNNING && m_State != eState::SPINNING && m_State != eState::JUKING) return;
  if (m_nTurnFrame == engine::Time::frameCount()) return;
  m_nTurnFrame = engine::Time::frameCount();
  const float dt = engine::Time::deltaTime();
  // Any direction other than RIGHT steers left.
  const float k = direction == eDirection::RIGHT ? 1.0f : -1.0f;
  // The cap is 0.1 during a juke or spin, so button steering has little effect until the dodge
  // ends.
  m_fTurnSpeedPercent = std::clamp(m_fTurnSpeedPercent + k * m_PlayerPawnData->m_fTurnSpeedAcceleration * dt,
                                   -m_fCurrentMaxTurnSpeedPercentage, m_fCurrentMaxTurnSpeedPercentage);
  m_fTurnCameraOffset =
      std::clamp(m_fTurnCameraOffset + k * m_PlayerPawnData->m_fTurnCameraOssetAcceleration * dt, -1.0f, 1.0f);
  m_bTurnThisTick = true;
}

// ---- queries ----

float cPawn::GetRunSpeedCurve() const {
  const cPlayerPawnData& data = *m_PlayerPawnData;
  return m_bSprinting ? data.m_SprintSpeedCurve.Evaluate(m_fRunSpeedPercent)
                      : data.m_RunSpeedCurve.Evaluate(m_fRunSpeedPercent);
}

// Leaves out the sprint, truck and showboat multipliers, so it can differ from m_fMovementSpeed.
float cPawn::GetCurrentSpeed() const { return GetRunSpeedCurve() * m_PlayerPawnData->m_fRunSpeedMax; }

// The sideways distance still to come in the current dodge, zero outside one. With the curve at
// 0.6 now, 1 at its end and a distance of 2, it returns 0.8 towards the dodge side.
glm::vec3 cPawn::GetFinalDodgeDistance() const {
  if (m_State != eState::SPINNING && m_State != eState::JUKING) return glm::vec3(0.0f);
  const bool juke = m_State == eState::JUKING;
  const float duration = juke ? m_fJukeDuration : m_fSpinDuration;
  const glm::vec3 side = m_DodgeDirection == eDirection::RIGHT ? transform().right() : -transform().right();
  const float p = duration > 0.0f ? 1.0f - m_fDodgeTimer / duration : 1.0f;
  const float distance =
      juke ? m_PlayerPawnData->m_fDodgeDistance : m_PlayerPawnData->m_fSpinDistance * m_SpinTrait.m_fDistanceMultiplier;
  return side * (DodgeCurveProgress(1.0f) - DodgeCurveProgress(p)) * distance;
}

void cPawn::SetKnockedDownReason(eKnockedDownAudioSource source) {
  // The first reason stands: after hitting a low bar, a later contact with a defender changes
  // neither the sound nor the death text.
  if (m_bHasKnockedDownReason) return;
  m_bHasKnockedDownReason = true;
  m_eKnockedDownSource = source;
  if (cGameModeManager* run = Run()) run->m_DeathReason = "Obstacle - " + KnockedDownSourceName(source);
}

// ---- events ----

void cPawn::OnLoseBalance() { SetState(eState::FALLING); }

void cPawn::OnLeftPlayingField() {
  // Raised in any state; when the runner is not RUNNING, SetState acts on it at the next request
  // for RUNNING.
  m_bOutOfBounds = true;
  if (m_State == eState::RUNNING) SetState(eState::OUT_OF_BOUNDS);
}

void cPawn::OnEnterVictoryZone() {
  if (m_State == eState::RUNNING) SetState(eState::WON);
  m_bEnteredWinZone = true;
}

void cPawn::DropFootball() {
  // Acts on the current runner's ragdoll, which need not belong to the pawn that received the
  // call.
  cPawn* possessed = cPlayerManager::CurrentRunner();
  if (possessed && possessed->m_Ragdoll) possessed->m_Ragdoll->ReleaseProps();
}

void cPawn::PlayIntroFidget() {
  if (engine::Animator* animator = m_Animator.get()) animator->SetTrigger(ANIM_INTRO_FIDGET_TRIGGER);
}

void cPawn::ResetPlayer() {
  engine::Log::Error("Player reset");
  // Tells this pawn's Update to stop after UpdateState.
  m_bReset = true;
  // Leftovers are collected before the spawn, so objects created with the new runner are not among
  // them.
  for (engine::GameObject* object : engine::GameObject::FindGameObjectsWithTag("RemoveOnLevelStart"))
    engine::Destroy(object);
  cPlayerManager* players = Main::PlayerManager.get();
  if (players) players->SpawnPlayer();
  // Looked up after the spawn so that the camera follows the new runner; with no runner the camera
  // gets a null target.
  cPawn* runner = cPlayerManager::CurrentRunner();
  if (cCameraManager* camera = Main::CameraManager.get()) {
    camera->SetEnabled(true);
    camera->TeleportToGameplayStartAnchor();
    camera->SetTrackTarget(runner ? &runner->transform() : nullptr);
    camera->SetCameraMode(cCameraManager::eCameraMode::IntroCamera);
    const cGameModeManager* run = Run();
    if (engine::GameObject* holder = camera->m_CameraHolder.get()) {
      // A retry puts the holder at the runner's position; a first start, or a missing runner, puts
      // it at the origin.
      holder->transform().SetPosition(run && run->m_bStartFromRetry && runner ? runner->transform().position()
                                                                             : glm::vec3(0.0f));
      holder->transform().SetLocalEulerAngles(glm::vec3(0.0f));
    }
    camera->transform().SetPosition(glm::vec3(0.0f));
    camera->transform().SetLocalEulerAngles(glm::vec3(0.0f));
    camera->transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  }
  // Play restarts last, once the new runner and the camera are in place.
  if (cGameManager* flow = Main::GameManager.get()) flow->StartState(cGameManager::eState::PLAYING);
}
