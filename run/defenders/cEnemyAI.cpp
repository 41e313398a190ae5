/*
 * Runs a defender as a state machine in which SetState alone changes the state, calling ExitState
 * and then EnterState for the animator, physics and engagement side effects. Each Update first
 * follows m_Path as the previous frame left it, then lets the current state replan, attack or give
 * up. UpdateChase, BeginTrucking and BeginRecovery write that path, RotationStep and MovementStep
 * consume it, and leaving a chase clears it, so the order of planning and state changes matters.
 * Either the navmesh agent or the rigid body drives the defender, never both by design of
 * SetPhysicsControl. Ragdoll and clip events request states through the same SetState.
 */
#include "run/defenders/cEnemyAI.h"

#include "core/EnumNames.h"
#include "core/Main.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Mathf.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Trace.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "platform/ragdoll/MuscleCollisionBroadcaster.h"
#include "platform/ragdoll/PuppetBehaviour.h"
#include "platform/ragdoll/Ragdoll.h"
#include "run/defenders/cAIJumping.h"
#include "run/runner/cBehaviourLeaveLandingState.h"
#include "run/runner/cBehaviourLeaveTackleState.h"
#include "run/field/cEditableObstacle.h"
#include "run/flow/cGameModeManager.h"
#include "run/defenders/cHoverIconLookAtTarget.h"
#include "run/level/cLevelManager.h"
#include "run/runner/cPawn.h"
#include "run/runner/cPlayerManager.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

using State = cEnemyAI::eState;

// Indexed by the numeric value of eState, so the order and the count must follow the enum.
constexpr std::array<const char*, 12> kStateNames = {
    "NOT_SET",  "GAMEOVER", "IDLE",    "CHASESTART", "CHASING",      "DOWN",
    "TRUCKING", "RECOVER_FROM_RUNNING", "JUMPING", "LANDING", "TACKLING_LOW", "TACKLING_HIGH"};
using RunState = cGameModeManager::InGameState;

// The defenders' own animator hooks, registered before any controller is built.
const bool kDefenderHooksRegistered = [] {
  engine::StateMachineBehaviour::RegisterType<cBehaviourLeaveLandingState>("cBehaviourLeaveLandingState");
  engine::StateMachineBehaviour::RegisterType<cBehaviourLeaveTackleState>("cBehaviourLeaveTackleState");
  return true;
}();

RunState CurrentRunState() { return cGameModeManager::CurrentGameState().value_or(RunState::LevelCreation); }

// Relies on the declaration order of the run states, as the comparisons with Countdown in Update
// do.
bool BeforeGameplay() { return CurrentRunState() < RunState::Gameplay; }

// Angle in degrees between two rotations.
float RotationAngle(const glm::quat& a, const glm::quat& b) {
  // A quaternion and its negative are the same rotation, hence the absolute value; the cap at 1
  // keeps rounding from making acos return NaN. A dot of 0.7071 gives 2 * 45 = 90 degrees.
  const float d = std::min(1.0f, std::fabs(glm::dot(a, b)));
  return glm::degrees(2.0f * std::acos(d));
}

glm::vec3 Flat(const glm::vec3& v) { return {v.x, 0.0f, v.z}; }

const cEnemyAttackData& DefaultAttackData() {
  static const cEnemyAttackData data;
  return data;
}

}  // namespace

std::string cEnemyAI::StateName(eState state) { return EnumNames::NameOf(kStateNames, static_cast<int>(state)); }

// A defender without a cEditableObstacle above it is traced with feature -1.
nlohmann::json cEnemyAI::TraceIdentity() {
  engine::GameObject& placed = PlacedObject();
  const cEditableObstacle* identity = placed.GetComponent<cEditableObstacle>();
  return {{"object", placed.name()}, {"feature", identity ? identity->Index() : -1}};
}

// The fallback is a function-local static, so the returned reference stays valid and callers need
// no null check.
const cEnemyAttackData& cEnemyAI::AttackData() const { return m_AttackData ? *m_AttackData : DefaultAttackData(); }

void cEnemyAI::Awake() {
  cCharacterBase::Awake();
  (void)kDefenderHooksRegistered;
  m_Path = {};
  m_agent = GetComponent<engine::NavMeshAgent>();
  if (!m_Animator) m_Animator = GetComponent<engine::Animator>();
  if (engine::Animator* animator = m_Animator.get()) animator->SetBool(ANIM_ISPLAYER, false);
  if (engine::NavMeshAgent* agent = m_agent.get()) {
    // The agent's configured speed becomes the ceiling to which MovementStep accelerates.
    m_fMaxCurrentSpeed = agent->speed();
    // RotationStep turns the body itself; an agent that also turned it would fight over the
    // rotation.
    agent->SetUpdateRotation(false);
  }
  if (engine::GameObject* muscle = m_RootMuscle.get())
    m_MuscleBroadCaster = muscle->GetComponent<platform::MuscleCollisionBroadcaster>();
  if (!m_Rigidbody) m_Rigidbody = GetComponent<engine::Rigidbody>();
  // Until the builder says otherwise, it stands where it was made.
  m_vStartPos = transform().position();
  m_fTruckDelayTime = m_fBashDelayTime = m_fHitTime = 0.3f;
  // It starts IDLE, so the wake-up's request for IDLE is the current state and changes
  // nothing; a state set before wake-up (a test's, a builder's) stands.
}

void cEnemyAI::Start() {
  // The icon's material comes from the attack data, so m_AttackData has to be assigned before
  // Start runs.
  if (cHoverIconLookAtTarget* icon = m_HoverIcon.get()) icon->SetupMaterial(AttackData().m_AttackIconMaterial);
  if (engine::Animator* animator = m_Animator.get()) animator->SetTrigger(ANIM_PLAYER_START_TRIGGER);
  if (cGameModeManager* run = Main::GameModeManager.get()) run->RegisterEnemy(this);
  cCharacterBase::Start();
}

void cEnemyAI::OnDestroy() {
  if (cGameModeManager* run = Main::GameModeManager.get()) run->RemoveAIFromToDodgeList(this);
}

// Which output holds the larger root depends on the sign of a, so callers must compare them. For
// 1, -3, 2 the discriminant is 1, giving t1 = 2 and t2 = 1; for 0, 4, -8 both become 2. When it
// returns false, t1 and t2 are left untouched.
bool cEnemyAI::SolveQuadratic(float a, float b, float c, float& t1, float& t2) {
  if (a == 0.0f) {
    // Equal speeds leave a linear equation; dividing by 2a would give NaN.
    if (b == 0.0f) return false;
    t1 = t2 = -c / b;
    return true;
  }
  const float discriminant = b * b - 4.0f * a * c;
  if (discriminant < 0.0f) return false;
  const float root = std::sqrt(discriminant);
  t1 = (root - b) / (2.0f * a);
  t2 = (-b - root) / (2.0f * a);
  return true;
}

// A repeated request returns before any side effect, so triggers do not fire twice and the time in
// state keeps running. ExitState runs while m_eState still holds the old state, EnterState once it
// holds the new one.
void cEnemyAI::SetState(eState state) {
  if (state == m_eState) return;
  if (state == State::GAMEOVER && BeforeGameplay()) {
    // The editor's debug pause has no counterpart in the game; the log is what remains.
    engine::Log::Warning("Enemies trying to enter the gameover state early");
    return;
  }
  const eState previous = m_eState;
  ExitState(previous);
  m_fTimeInState = 0.0f;
  m_eState = state;
  nlohmann::json line = TraceIdentity();
  line["state"] = StateName(state);
  line["previous"] = StateName(previous);
  engine::Trace::Write("defender_state", std::move(line));
  EnterState(state, previous);
}

void cEnemyAI::EnterState(eState state, eState previous) {
  engine::Animator* animator = m_Animator.get();
  switch (state) {
    case State::GAMEOVER: {
      if (animator) animator->applyRootMotion = true;
      // The state being left picks the running or the standing set of clips, so a defender in
      // motion does not snap to a standing pose.
      const bool running = previous == State::CHASESTART || previous == State::CHASING ||
                           previous == State::TRUCKING || previous == State::LANDING;
      const cGameModeManager* run = Main::GameModeManager.get();
      // The win is the runner's: defenders look disappointed then, and celebrate otherwise, also
      // when there is no run manager.
      if (run && run->GetWon()) {
        if (running) PlayRandomAnim(ANIM_DISSAPOINTED_RUN, ANIM_DISSAPOINTED_RUN_INDEX_FLOAT, ANIM_DISSAPOINTED_RUN_COUNT_INT);
        else PlayRandomAnim(ANIM_DISSAPOINTED_IDLE, ANIM_DISSAPOINTED_IDLE_INDEX_FLOAT, ANIM_DISSAPOINTED_IDLE_COUNT_INT);
      } else {
        if (running) PlayRandomAnim(ANIM_CELEBRATE_RUN, ANIM_CELEBRATE_RUN_INDEX_FLOAT, ANIM_CELEBRATE_RUN_COUNT_INT);
        else PlayRandomAnim(ANIM_CELEBRATE_IDLE, ANIM_CELEBRATE_IDLE_INDEX_FLOAT, ANIM_CELEBRATE_IDLE_COUNT_INT);
      }
      break;
    }
    case State::IDLE:
      m_fCurrentSpeed = 0.0f;
      if (animator) {
        animator->SetFloat(ANIM_RUN_SPEED_FLOAT, 0.0f);
        animator->SetFloat(ANIM_TURN_SPEED_FLOAT, 0.0f);
      }
      break;
    // The mark outlives the chase. Only an attack changes it to CannotEngage, from which IDLE can
    // later make the defender ready again.
    case State::CHASESTART: m_EngageState = EngageState::Chasing; break;
    case State::CHASING:
      if (animator) animator->SetTrigger(ANIM_RUN_START_TRIGGER);
      break;
    case State::DOWN:
      // A fall out of a tackle has its own curl-up clip; other falls pick one at random.
      if (previous != State::TACKLING_LOW && previous != State::TACKLING_HIGH)
        PlayRandomAnim(ANIM_CURL_UP_TRIGGER, ANIM_CURL_UP_INDEX_FLOAT, ANIM_CURL_UP_COUNT_INT);
      else if (animator)
        animator->SetTrigger(ANIM_CURL_UP_TACKLE_TRIGGER);
      m_fCurrentSpeed = 0.0f;
      break;
    case State::TRUCKING: m_EngageState = EngageState::CannotEngage; break;
    case State::RECOVER_FROM_RUNNING:
      if (animator) animator->SetBool(ANIM_TRUCK_SLOWDOWN_BOOL, true);
      break;
    case State::JUMPING: {
      // Must precede the impulses, since a kinematic body ignores them.
      SetPhysicsControl(true);
      if (animator) animator->SetTrigger(ANIM_JUMP_TRIGGER);
      const cAIJumping* jumping = m_JumpingComponent.get();
      const cAIJumpingData* data = jumping ? jumping->m_AIJumpingData.get() : nullptr;
      const engine::NavMeshAgent* agent = m_agent.get();
      if (data) {
        ImpulseLocal(transform().up() * data->m_fJumpUpForce);
        // Scaled by the agent's configured speed, not the current one, so a jump from standstill
        // pushes as hard. With speed 4.5 and force 600 the forward impulse is 2700.
        ImpulseLocal(transform().forward() * (agent ? agent->speed() : 0.0f) * data->m_fJumpForwardForce);
      }
      break;
    }
    case State::LANDING:
      if (animator) animator->SetTrigger(ANIM_LAND_TRIGGER);
      break;
    case State::TACKLING_LOW:
      m_EngageState = EngageState::CannotEngage;
      if (animator) {
        animator->SetFloat(ANIM_RUN_SPEED_FLOAT, static_cast<float>(engine::Random::Range(0, 2)));
        animator->SetTrigger(ANIM_TACKLE_LOW_TRIGGER);
      }
      break;
    case State::TACKLING_HIGH:
      m_EngageState = EngageState::CannotEngage;
      if (animator) animator->SetTrigger(ANIM_TACKLE_HIGH_TRIGGER);
      break;
    case State::NOT_SET: break;
  }
}

void cEnemyAI::ExitState(eState state) {
  engine::Animator* animator = m_Animator.get();
  // The guard avoids a division by zero for a defender without an agent, whose maximum speed stays
  // 0.
  const float speedFraction = m_fMaxCurrentSpeed > 0.0f ? m_fCurrentSpeed / m_fMaxCurrentSpeed : 0.0f;
  switch (state) {
    case State::IDLE:
      if (animator) animator->SetBool(ANIM_ENEMY_ENTER_IDLE_BOOL, false);
      break;
    case State::CHASESTART:
    case State::CHASING:
      if (animator) animator->SetFloat(ANIM_RUN_SPEED_FLOAT, speedFraction);
      // Also runs on the step from CHASESTART to CHASING and on entering an attack, so a path
      // meant for the next state has to be calculated after the change.
      ClearPath();
      break;
    case State::DOWN:
      if (animator) animator->SetFloat(ANIM_CURL_UP_INDEX_FLOAT, 0.0f);
      break;
    case State::TRUCKING:
      if (animator) {
        animator->SetBool(ANIM_TRUCKING_BOOL, false);
        animator->SetFloat(ANIM_RUN_SPEED_FLOAT, speedFraction);
      }
      break;
    case State::RECOVER_FROM_RUNNING:
      if (animator) animator->SetBool(ANIM_TRUCK_SLOWDOWN_BOOL, false);
      ClearPath();
      // The next chase starts again from the agent's configured speed as its maximum.
      if (const engine::NavMeshAgent* agent = m_agent.get()) m_fMaxCurrentSpeed = agent->speed();
      break;
    // JUMPING is not listed because LANDING follows it: the body stays under physics until the
    // landing is over.
    case State::LANDING:
    case State::TACKLING_LOW:
    case State::TACKLING_HIGH: SetPhysicsControl(false); break;
    default: break;
  }
}

// Agent and rigid body are switched in opposite directions, because both would otherwise write the
// same transform.
void cEnemyAI::SetPhysicsControl(bool physics) {
  if (engine::NavMeshAgent* agent = m_agent.get()) agent->SetEnabled(!physics);
  if (engine::Rigidbody* body = m_Rigidbody.get()) body->SetKinematic(!physics);
}

// The vector is in world space and is passed on unchanged; as an impulse, its effect on velocity
// is divided by the body's mass.
void cEnemyAI::ImpulseLocal(const glm::vec3& worldImpulse) {
  if (engine::Rigidbody* body = m_Rigidbody.get()) body->AddForce(worldImpulse, engine::ForceMode::Impulse);
}

// Returns 0 without a runner, which reads as being in reach, so callers check for a runner first.
// It also refreshes m_target.
float cEnemyAI::DistanceToRunner() {
  cPawn* runner = cPlayerManager::CurrentRunner();
  if (!runner) return 0.0f;
  m_target = &runner->gameObject();
  return glm::distance(transform().position(), runner->transform().position());
}

// Walks from the defender upwards and takes the nearest object with a cEditableObstacle; without
// one, the parent or, at the top, the defender itself stands in.
engine::GameObject& cEnemyAI::PlacedObject() {
  // The placed object carries the layout identity: the defender itself or its model's root.
  for (engine::Transform* t = &transform(); t; t = t->parent())
    if (t->gameObject().GetComponent<cEditableObstacle>()) return t->gameObject();
  engine::Transform* parent = transform().parent();
  return parent ? parent->gameObject() : gameObject();
}

void cEnemyAI::Update() {
  cCharacterBase::Update();
  if (!Main::PlayerManager.get() || m_bEnemyBroke) return;
  const float dt = engine::Time::deltaTime();
  m_fTimeInState += dt;
  cPawn* runner = cPlayerManager::CurrentRunner();
  const RunState runState = CurrentRunState();

  // Jumps, landings, tackles and falls are left out, so they finish first; the defender joins once
  // it is back in IDLE.
  if (runner && runState == RunState::Gameover &&
      (m_eState == State::IDLE || m_eState == State::CHASESTART || m_eState == State::CHASING ||
       m_eState == State::RECOVER_FROM_RUNNING))
    SetState(State::GAMEOVER);

  if (runState <= RunState::Countdown) {
    // Before play starts a defender should still be at its place. More than 1 unit away from the
    // start, or a ragdoll more than 5 units from the body, counts as broken.
    bool drifted = glm::distance(transform().position(), m_vStartPos) > 1.0f;
    if (const platform::Ragdoll* ragdoll = m_Ragdoll.get(); ragdoll && ragdoll->transform().childCount() > 0)
      drifted = drifted || glm::distance(ragdoll->transform().GetChild(0)->position(), transform().position()) > 5.0f;
    if (drifted) {
      // The builder rebuilds the placed object from its feature; this copy stops acting.
      if (cLevelManager* level = Main::LevelManager.get()) level->RecreateObject(&PlacedObject());
      // Set even without a level manager; the early return at the top of Update then keeps this
      // copy from asking for a rebuild every frame.
      m_bEnemyBroke = true;
      return;
    }
  }

  if (runner && m_eState == State::GAMEOVER && (runState == RunState::Countdown || runState == RunState::Gameplay))
    SetState(State::IDLE);

  if (m_eState == State::CHASESTART || m_eState == State::CHASING || m_eState == State::TRUCKING ||
      m_eState == State::RECOVER_FROM_RUNNING) {
    // Turning comes first because it refreshes m_fRequiredRotation, which MovementStep uses to
    // decide whether to move. Either step works on the last planned path, and MovementStep may
    // change the state that the switch below reads.
    RotationStep();
    MovementStep();
  }

  engine::Animator* animator = m_Animator.get();
  if (runState <= RunState::Countdown && animator) animator->SetBool(ANIM_ENEMY_ENTER_IDLE_BOOL, true);

  const cEnemyAttackData& data = AttackData();
  switch (m_eState) {
    case State::IDLE: {
      runner = cPlayerManager::CurrentRunner();
      if (!runner || runner->GetState() == cPawn::eState::DEAD) break;
      if (animator) animator->SetBool(ANIM_ENEMY_ENTER_IDLE_BOOL, true);
      const float d = DistanceToRunner();
      // The mode is chosen only while idle, so the Active set on coming into range holds through
      // the chase and the attack.
      if (platform::Ragdoll* ragdoll = m_Ragdoll.get())
        ragdoll->SetMode(d > data.m_fChaseDistance ? platform::RagdollMode::Disabled : platform::RagdollMode::Active);
      // A chase that ended without an attack leaves the state at Chasing: no second chase.
      if (m_EngageState == EngageState::CannotEngage && d > data.m_fReEngageRange)
        m_EngageState = EngageState::CanEngage;
      else if (m_EngageState == EngageState::CanEngage && d < data.m_fChaseDistance)
        SetState(State::CHASESTART);
      break;
    }
    case State::CHASESTART:
    case State::CHASING: UpdateChase(); break;
    case State::TRUCKING:
      // The time limit also frees a defender whose intercept could not be calculated and who
      // therefore has no path to follow.
      if (m_fTimeInState > 5.0f) SetState(State::IDLE);
      break;
    case State::RECOVER_FROM_RUNNING:
      if (m_fTimeInState > 1.0f) SetState(State::IDLE);
      break;
    case State::JUMPING:
      if (UpdateJumping()) SetState(State::LANDING);
      break;
    // DOWN, LANDING and the tackles have no timer here. They wait for events: RegainBalance ends
    // DOWN, and the EvaluateState clip event requests IDLE.
    default: break;
  }
}

// Replans towards a point ahead of the runner on every update, then decides in order: give up when
// the distance is too great, otherwise attack when close enough and facing the path.
void cEnemyAI::UpdateChase() {
  cPawn* runner = cPlayerManager::CurrentRunner();
  if (!runner || runner->GetState() == cPawn::eState::DEAD) {
    SetState(State::IDLE);
    return;
  }
  const cEnemyAttackData& data = AttackData();
  float d = DistanceToRunner();
  // The lead grows with distance between two bounds. With near 5, far 15 and minimum 2, a distance
  // of 3 gives 5 - 3 = 2, 10 gives 7 and 30 gives 12. Near must not exceed far, or std::clamp is
  // undefined.
  const float lead = std::clamp(d, data.m_fTargetAheadNearDistance, data.m_fTargetAheadFarDistance) -
                     (data.m_fTargetAheadNearDistance - data.m_fMinimumTargetingAhead);
  const glm::vec3 aim = runner->transform().position() + runner->transform().forward() * lead;
  m_vPlayerPercievedPosition = aim;

  ClearPath();
  if (engine::NavMeshAgent* agent = m_agent.get(); agent && agent->isActiveAndEnabled())
    agent->CalculatePath(aim, m_Path);
  // Without a path neither the loss of interest nor the attack is judged in this update.
  if (m_Path.corners.empty()) return;
  // From here on d is the distance to the aim point instead of the runner, for both the give-up
  // and the attack test.
  if (data.m_AttackTarget == cEnemyAttackData::AttackTarget::PathEnd) d = glm::distance(aim, transform().position());
  if (HasNextCorner()) {
    const glm::vec3 to = Flat(m_Path.corners[1] - transform().position());
    if (glm::length(to) > 1e-4f)
      m_fRequiredRotation = RotationAngle(transform().rotation(), engine::Mathf::LookRotation(to));
  }

  if (d >= data.m_fLoseInterestDistance) {
    SetState(State::IDLE);
    return;
  }
  const bool trucker = data.m_AttackTypes == cEnemyAttackData::AttackType::Truck;
  if (trucker)
    if (engine::Animator* animator = m_Animator.get()) animator->SetBool(ANIM_TRUCKING_BOOL, d < data.m_fTruckAnimStartDistance);
  // A defender still in CHASESTART cannot attack; it first has to turn to within 30 degrees and
  // become CHASING.
  if (m_eState == State::CHASING && d < data.m_fAttackDistance && m_fRequiredRotation <= kMaxFacingAngle) {
    if (trucker) BeginTrucking();
    else BeginTackling(data.m_AttackTypes);
  }
}

void cEnemyAI::RotationStep() {
  if (!HasNextCorner()) return;
  const glm::vec3 to = Flat(m_Path.corners[1] - transform().position());
  // A corner directly above or below leaves no horizontal direction to look along.
  if (glm::length(to) < 1e-4f) return;
  const glm::quat look = engine::Mathf::LookRotation(to);
  const glm::quat rotation = transform().rotation();
  m_fRequiredRotation = RotationAngle(look, rotation);
  // Maps the angle to 0..1 for the animator: 15 degrees or less gives 0, 22.5 gives 0.5, and 30 or
  // more gives 1.
  if (engine::Animator* animator = m_Animator.get())
    animator->SetFloat(ANIM_TURN_SPEED_FLOAT, (std::clamp(m_fRequiredRotation, 15.0f, 30.0f) - 15.0f) / 15.0f);
  // Scaled by frame time, so the turn rate does not depend on the frame rate: 270 over 1/60 s is a
  // step of 4.5, doubled to 9 while trucking.
  float step = m_fTurningDampner * engine::Time::deltaTime();
  if (m_eState == State::TRUCKING) step *= 2.0f;
  transform().SetRotation(engine::Mathf::RotateTowards(rotation, look, step));
}

// Checks arrival, then facing, then moves along the leg to corner 1. The maximum speed and the
// agent's acceleration bound the motion, not the agent's own steering.
void cEnemyAI::MovementStep() {
  if (m_Path.corners.empty()) return;
  engine::NavMeshAgent* agent = m_agent.get();
  // Two corners mean a single straight leg, so corner 1 is the destination; on a longer path it is
  // only a bend.
  if (m_Path.corners.size() == 2 && agent &&
      glm::distance(transform().position(), m_Path.corners[1]) <= agent->stoppingDistance()) {
    if (m_eState == State::TRUCKING) BeginRecovery();
    else SetState(State::IDLE);
    return;
  }
  if (m_eState != State::TRUCKING) {
    // A chaser stands and turns until it faces the path; a trucker is committed and keeps running
    // whatever its angle.
    if (m_fRequiredRotation > kMaxFacingAngle) return;
    if (m_eState == State::CHASESTART) {
      SetState(State::CHASING);
      // The state change has just cleared the path; UpdateChase plans a new one later in the same
      // update.
      return;
    }
  }
  if (!HasNextCorner() || !agent) return;
  const float dt = engine::Time::deltaTime();
  if (engine::Animator* animator = m_Animator.get())
    animator->SetFloat(ANIM_RUN_SPEED_FLOAT, m_fMaxCurrentSpeed > 0.0f ? m_fCurrentSpeed / m_fMaxCurrentSpeed : 0.0f);
  // Recovery brakes at half the acceleration: with 6, a speed of 4.5 falls to 1.5 within its one
  // second, and entering IDLE sets the rest to 0.
  const float accel = m_eState == State::RECOVER_FROM_RUNNING ? -0.5f * agent->acceleration() : agent->acceleration();
  m_fCurrentSpeed = std::clamp(m_fCurrentSpeed + accel * dt, 0.0f, m_fMaxCurrentSpeed);
  const glm::vec3 to = m_Path.corners[1] - transform().position();
  if (glm::length(to) < 1e-4f) return;
  agent->Move(glm::normalize(to) * m_fCurrentSpeed * dt);
}

// Solves for the time at which the defender, at full speed, meets a runner who keeps a straight
// course, and plans a path through that point. The state changes first because leaving CHASING
// clears the path; an early return therefore leaves it empty and the defender in place until
// TRUCKING times out.
void cEnemyAI::BeginTrucking() {
  SetState(State::TRUCKING);
  cPawn* runner = cPlayerManager::CurrentRunner();
  engine::NavMeshAgent* agent = m_agent.get();
  if (!runner || !agent) return;
  const cEnemyAttackData& data = AttackData();
  const glm::vec3 position = transform().position();
  const glm::vec2 A(position.x, position.z);
  const glm::vec3 runnerPos = runner->transform().position();
  const glm::vec2 P(runnerPos.x, runnerPos.z);
  const glm::vec2 r = A - P;
  const float s = glm::length(r);
  // The floor makes a slow or standing runner count as moving, so the intercept still lies ahead.
  const float vP = std::max(runner->GetCurrentSpeed(), data.m_fMinimumPercievedPlayerSpeed);
  const float vA = agent->speed();
  const glm::vec3 forward = runner->transform().forward();
  glm::vec2 u(forward.x, forward.z);
  if (glm::length(u) > 1e-6f) u = glm::normalize(u);
  u *= vP;
  const glm::vec3 dodge = runner->GetFinalDodgeDistance();
  if (std::fabs(vP) < 0.01f) return;
  float t1 = 0.0f, t2 = 0.0f;
  // Comes from |u * t - r| = vA * t, squared. With vA 5, vP 3 and the defender 8 to the side, it
  // is 16t² - 64 = 0, so t is 2 or -2. At t = 2 the runner has gone 6 and the defender must cover
  // 10, which is 5 * 2.
  if (!SolveQuadratic(vA * vA - vP * vP, 2.0f * glm::dot(u, r), -s * s, t1, t2)) return;
  if (t1 < 0.0f && t2 < 0.0f) return;
  // Takes the earlier of two future meetings; if only one root is positive, the larger one is it.
  const float t = (t1 > 0.0f && t2 > 0.0f) ? std::min(t1, t2) : std::max(t1, t2);
  const glm::vec2 hit = P + u * t;
  const glm::vec3 intercept(hit.x, position.y, hit.y);
  m_vAtackPos = intercept;
  const glm::vec3 towards = intercept - position;
  const glm::vec3 ahead = glm::length(towards) > 1e-6f ? glm::normalize(towards) : transform().forward();
  // The path ends beyond the meeting point, so the defender runs through the runner instead of
  // stopping there; the runner's dodge offset shifts that end point.
  agent->CalculatePath(intercept + ahead * data.m_fTruckingOverShootDistance + dodge, m_Path);
}

// Launches the body towards the next corner. The corner has to be read before SetState, because
// leaving CHASING clears the path.
void cEnemyAI::BeginTackling(cEnemyAttackData::AttackType type) {
  if (engine::Animator* animator = m_Animator.get()) animator->applyRootMotion = false;
  const glm::vec3 position = transform().position();
  // A path without its next corner aims straight ahead, as an invalid one does.
  const glm::vec3 target = (m_Path.status != engine::NavMeshPathStatus::PathInvalid && HasNextCorner())
                               ? m_Path.corners[1]
                               : position + transform().forward() * 3.0f;
  // The target is taken at the defender's own height, so g is horizontal and the upward impulse
  // alone sets the lift.
  glm::vec3 g = glm::vec3(target.x, position.y, target.z) - position;
  g = glm::length(g) > 1e-6f ? glm::normalize(g) : transform().forward();
  const cEnemyAttackData& data = AttackData();
  // The impulses need a body that is no longer kinematic; leaving the tackle state hands control
  // back to the agent.
  SetPhysicsControl(true);
  ImpulseLocal(glm::vec3(0, 1, 0) * data.m_fTackleHeight);
  ImpulseLocal(g * data.m_fTackleDistance);
  transform().SetRotation(engine::Mathf::RotateTowards(transform().rotation(), engine::Mathf::LookRotation(g), 10.0f));
  // Zeroed before the state change, because ExitState passes the current speed on to the animator.
  m_fCurrentSpeed = 0.0f;
  SetState(type == cEnemyAttackData::AttackType::TackleLow ? State::TACKLING_LOW : State::TACKLING_HIGH);
}

// Plans a short run-out straight ahead to brake along. Planning before SetState works from
// TRUCKING, since leaving that state keeps the path; leaving a chase would clear it.
void cEnemyAI::BeginRecovery() {
  ClearPath();
  if (engine::NavMeshAgent* agent = m_agent.get(); agent && agent->isActiveAndEnabled())
    agent->CalculatePath(transform().position() + transform().forward() * 4.0f, m_Path);
  SetState(State::RECOVER_FROM_RUNNING);
}

void cEnemyAI::OnKnockedDown() {
  if (engine::Animator* animator = m_Animator.get()) animator->applyRootMotion = false;
  SetState(State::DOWN);
}

void cEnemyAI::GetupBack() {
  engine::Animator* animator = m_Animator.get();
  if (!animator) return;
  // The runner is tested first because DistanceToRunner returns 0 without one and would pick the
  // clip for a nearby runner. Only the clip is chosen here; the state stays as it is until
  // RegainBalance.
  const bool near = cPlayerManager::CurrentRunner() && DistanceToRunner() < AttackData().m_fChaseDistance;
  animator->SetTrigger(near ? ANIM_GETUP_SUPINE_TRIGGER : ANIM_GETUP_SUPINE_IDLE_TRIGGER);
}

void cEnemyAI::GetupFront() {
  engine::Animator* animator = m_Animator.get();
  if (!animator) return;
  const bool near = cPlayerManager::CurrentRunner() && DistanceToRunner() < AttackData().m_fChaseDistance;
  animator->SetTrigger(near ? ANIM_GETUP_PRONE_TRIGGER : ANIM_GETUP_PRONE_IDLE_TRIGGER);
}

void cEnemyAI::RegainBalance() {
  // Balance regained in another state must not break off what the defender is doing.
  if (m_eState == State::DOWN) SetState(State::IDLE);
}

void cEnemyAI::Attack() {
  if (engine::Animator* animator = m_Animator.get()) animator->SetTrigger(ANIM_JUMP_TRIGGER);
  if (platform::PuppetBehaviour* behaviour = m_RagdollBehaviour.get()) behaviour->SetState(platform::PuppetState::Unpinned);
  SetState(State::DOWN);
}

void cEnemyAI::Jump() { SetState(State::JUMPING); }

// Returns false for a name it does not handle, so the caller can tell; the argument is ignored.
bool cEnemyAI::OnMessage(const std::string& method, const std::string&) {
  if (method == "Attack") Attack();
  else if (method == "Jump") Jump();
  else if (method == "EvaluateState") EvaluateState();
  else return false;
  return true;
}

// Ends whatever state the clip belongs to. Leaving LANDING or a tackle this way also gives control
// back to the agent.
void cEnemyAI::EvaluateState() { SetState(State::IDLE); }

void cEnemyAI::TestDownedState() {
  if (platform::PuppetBehaviour* behaviour = m_RagdollBehaviour.get()) behaviour->SetState(platform::PuppetState::Unpinned);
  SetState(State::DOWN);
}

void cEnemyAI::KnockDownTestWithForce() {
  // The ragdoll is unpinned before the hit, so the upward force meets a body already let go.
  TestDownedState();
  if (platform::MuscleCollisionBroadcaster* broadcaster = m_MuscleBroadCaster.get())
    broadcaster->Hit(10.0f, glm::vec3(0, 1, 0) * 10000.0f, transform().position());
}
