/*
 * Holds what runners and defenders share: animator parameter ids, replay recording and playback, a
 * landing probe and the rules for body contacts. Start sizes the replay buffer, installs
 * ApplyCollisionRules as the ragdoll's contact callback and registers with the replay manager.
 * That callback judges each contact and calls the three collision handlers, each of which is held
 * back by its own timer that Update runs down. Recording and playback go through parallel object
 * lists and one flat buffer, so an index must mean the same object in all of them.
 */
#include "run/runner/cCharacterBase.h"

#include "core/Main.h"
#include "gameflow/cGameManager.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "platform/ragdoll/PuppetBehaviour.h"
#include "platform/ragdoll/Ragdoll.h"
#include "presentation/audio/cAudioManager.h"
#include "run/runner/cCharacterAnimatorGetUp.h"
#include "run/runner/cCharacterAnimatorOutOfBoundsTrigger.h"
#include "run/runner/cCharacterAnimatorRunningTrigger.h"
#include "run/defenders/cEnemyAI.h"
#include "run/defenders/cEnemyAttackData.h"
#include "run/flow/cGameModeManager.h"
#include "run/runner/cPawn.h"

#include <glm/gtx/norm.hpp>

#include <cmath>

namespace {

int Hash(const char* name) { return engine::Animator::StringToHash(name); }

// Spherical blend of two position vectors: direction turns, length blends, both unclamped.
glm::vec3 SlerpUnclamped(const glm::vec3& a, const glm::vec3& b, float t) {
  const float la = glm::length(a), lb = glm::length(b);
  // A vector of almost no length has no direction to turn, so the blend falls back to a straight
  // line.
  if (la < 1e-6f || lb < 1e-6f) return a + (b - a) * t;
  const glm::vec3 da = a / la, db = b / lb;
  // Rounding can push the dot product just past 1, where acos would give NaN.
  const float dot = glm::clamp(glm::dot(da, db), -1.0f, 1.0f);
  const float angle = std::acos(dot);
  const float length = la + (lb - la) * t;
  // Nearly parallel directions give a cross product too short to normalise, so the directions are
  // blended linearly.
  if (angle < 1e-5f) return (da + (db - da) * t) * length;
  glm::vec3 axis = glm::cross(da, db);
  if (glm::length2(axis) < 1e-12f) {
    // Opposite directions: any axis at right angles will do.
    axis = glm::cross(da, std::fabs(da.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0));
  }
  // For a = (2,0,0), b = (0,0,4) and t = 0.5 the angle is 90 degrees and the length 3, so a's
  // direction turns 45 degrees and the result is about (2.12, 0, 2.12). A straight blend would
  // give (1, 0, 2), cutting the corner.
  return glm::angleAxis(angle * t, glm::normalize(axis)) * da * length;
}

// One tackle brings many muscle contacts; the check keeps them from starting the same sound again
// while it plays.
void PlayUnlessPlaying(cAudioManager::eSound sound) {
  cAudioManager* audio = Main::AudioManager.get();
  if (audio && !audio->IsSoundPlaying(sound)) audio->TryPlaySound(sound);
}

// Null when there is no ragdoll or when its owner is another kind of character, so callers use it
// as a type test as well.
template <class T>
T* OwnerOf(const platform::Ragdoll* ragdoll) {
  return ragdoll ? dynamic_cast<T*>(ragdoll->owner()) : nullptr;
}

// The character on the other side of a muscle's contact: the owner of the other
// ragdoll, or the character whose own body was hit (a defender's capsule meets the
// runner's muscles before its arms do), so such a hit is judged as a tackle.
template <class T>
T* PartnerOf(const platform::MuscleCollision& contact) {
  // The ragdoll's owner comes first; only without a match is the hit object searched, upwards
  // through its parents.
  if (T* owner = OwnerOf<T>(contact.partner)) return owner;
  const engine::GameObject* other = contact.collision ? contact.collision->gameObject : nullptr;
  return other ? other->GetComponentInParent<T>() : nullptr;
}

}  // namespace

// The ids are hashed from the strings, so it is the string, not the constant's name, that has to
// match the parameter in the animator controller. The INDEX and COUNT ids fit the last two
// arguments of PlayRandomAnim.
const int cCharacterBase::ANIM_PLAYER_START_TRIGGER = Hash("PlayerStart");
const int cCharacterBase::ANIM_ENEMY_ENTER_IDLE_BOOL = Hash("EnemyIdle");
const int cCharacterBase::ANIM_TRUCKING_HIT_TRIGGER = Hash("TruckHit");
const int cCharacterBase::ANIM_TRUCKING_BOOL = Hash("trucking");
const int cCharacterBase::ANIM_SPRINTING_BOOL = Hash("sprinting");
const int cCharacterBase::ANIM_RUN_SPEED_FLOAT = Hash("run_speed");
const int cCharacterBase::ANIM_TURN_SPEED_FLOAT = Hash("turn_speed");
const int cCharacterBase::ANIM_TRUCK_SLOWDOWN_BOOL = Hash("TruckToStop");
const int cCharacterBase::ANIM_RUN_START_TRIGGER = Hash("RunStart");
const int cCharacterBase::ANIM_FLAIL_FORWARDS_TRIGGER = Hash("FlailForwards");
const int cCharacterBase::ANIM_FLAIL_BACKWARDS_TRIGGER = Hash("FlailBackwards");
const int cCharacterBase::ANIM_LAY_STATE_FACING = Hash("LayingBlend");
const int cCharacterBase::ANIM_LAY_BACKWARDS_TRIGGER = Hash("lay_backwards");
const int cCharacterBase::ANIM_CURL_UP_TACKLE_TRIGGER = Hash("curl_up_tackle");
const int cCharacterBase::ANIM_CURL_UP_TRIGGER = Hash("curl_up");
const int cCharacterBase::ANIM_CURL_UP_INDEX_FLOAT = Hash("curl_up_index");
const int cCharacterBase::ANIM_CURL_UP_COUNT_INT = Hash("curl_up_count");
const int cCharacterBase::ANIM_TACKLE_LOW_FLOAT = Hash("tackle_low_index");
const int cCharacterBase::ANIM_TACKLE_LOW_TRIGGER = Hash("tackle_low");
const int cCharacterBase::ANIM_TACKLE_HIGH_TRIGGER = Hash("tackle_high");
const int cCharacterBase::ANIM_LAND_TRIGGER = Hash("land");
const int cCharacterBase::ANIM_JUMP_TRIGGER = Hash("jump");
const int cCharacterBase::ANIM_JUKE_LEFT_TRIGGER = Hash("juke_left");
const int cCharacterBase::ANIM_JUKE_RIGHT_TRIGGER = Hash("juke_right");
const int cCharacterBase::ANIM_SPIN_LEFT_TRIGGER = Hash("spin_left");
const int cCharacterBase::ANIM_SPING_RIGHT_TRIGGER = Hash("spin_right");
const int cCharacterBase::ANIM_DUCK_TRIGGER = Hash("duck");
const int cCharacterBase::ANIM_OUT_OF_BOUNDS_TRIGGER = Hash("out_of_bounds");
const int cCharacterBase::ANIM_OUT_OF_BOUNDS_INDEX_FLOAT = Hash("out_of_bounds_index");
const int cCharacterBase::ANIM_OUT_OF_BOUNDS_COUNT_INT = Hash("out_of_bounds_count");
const int cCharacterBase::ANIM_TOUCH_DOWN_TRIGGER = Hash("touch_down");
const int cCharacterBase::ANIM_TOUCH_DOWN_INDEX_FLOAT = Hash("touch_down_index");
const int cCharacterBase::ANIM_TOUCH_DOWN_COUNT_INT = Hash("touch_down_count");
const int cCharacterBase::ANIM_TOUCH_DOWN_KELVAR_INDEX = Hash("touch_down_kelvar_index");
const int cCharacterBase::ANIM_GETUP_PRONE_TRIGGER = Hash("GetupFront");
const int cCharacterBase::ANIM_GETUP_SUPINE_TRIGGER = Hash("GetupBack");
const int cCharacterBase::ANIM_GETUP_PRONE_IDLE_TRIGGER = Hash("GetUpFrontIdle");
const int cCharacterBase::ANIM_GETUP_SUPINE_IDLE_TRIGGER = Hash("GetUpBackIdle");
const int cCharacterBase::ANIM_INTRO_FIDGET_TRIGGER = Hash("intro_fidget");
const int cCharacterBase::ANIM_INTRO_FIDGET_INDEX_FLOAT = Hash("intro_fidget_index");
const int cCharacterBase::ANIM_INTRO_FIDGET_COUNT_INT = Hash("intro_fidget_count");
const int cCharacterBase::ANIM_SHOWBOAT_BOOL = Hash("showboating");
const int cCharacterBase::ANIM_SHOWBOAT_INDEX_FLOAT = Hash("showboat_index");
const int cCharacterBase::ANIM_SHOWBOAT_COUNT_INT = Hash("showboat_count");
const int cCharacterBase::ANIM_DISSAPOINTED_RUN = Hash("EnemyDisRun");
const int cCharacterBase::ANIM_DISSAPOINTED_RUN_INDEX_FLOAT = Hash("EnemyDisRunIndex");
const int cCharacterBase::ANIM_DISSAPOINTED_RUN_COUNT_INT = Hash("EnemyDisRunCount");
const int cCharacterBase::ANIM_DISSAPOINTED_IDLE = Hash("EnemyDisIdle");
const int cCharacterBase::ANIM_DISSAPOINTED_IDLE_INDEX_FLOAT = Hash("EnemyDisIdleIndex");
const int cCharacterBase::ANIM_DISSAPOINTED_IDLE_COUNT_INT = Hash("EnemyDisIdleCount");
const int cCharacterBase::ANIM_CELEBRATE_IDLE = Hash("EnemyCelebrateIdle");
const int cCharacterBase::ANIM_CELEBRATE_IDLE_INDEX_FLOAT = Hash("EnemyCelebrateIdleIndex");
const int cCharacterBase::ANIM_CELEBRATE_IDLE_COUNT_INT = Hash("EnemyCelebrateIdleCount");
const int cCharacterBase::ANIM_CELEBRATE_RUN = Hash("EnemyCelebrateRun");
const int cCharacterBase::ANIM_CELEBRATE_RUN_INDEX_FLOAT = Hash("EnemyCelebrateRunIndex");
const int cCharacterBase::ANIM_CELEBRATE_RUN_COUNT_INT = Hash("EnemyCelebrateRunCount");
const int cCharacterBase::ANIM_SURGE_MODE_BOOL = Hash("SurgeMode");
const int cCharacterBase::ANIM_SURGE_BASH_TRIGGER = Hash("SurgeBash");
const int cCharacterBase::ANIM_ISPLAYER = Hash("IsPlayer");

// The static local runs the registration once however often this is called, so both the start-up
// call below and each Awake may use it.
void cCharacterBase::RegisterAnimatorHooks() {
  static const bool registered = [] {
    engine::StateMachineBehaviour::RegisterType<cCharacterAnimatorGetUp>("cCharacterAnimatorGetUp");
    engine::StateMachineBehaviour::RegisterType<cCharacterAnimatorOutOfBoundsTrigger>(
        "cCharacterAnimatorOutOfBoundsTrigger");
    engine::StateMachineBehaviour::RegisterType<cCharacterAnimatorRunningTrigger>("cCharacterAnimatorRunningTrigger");
    return true;
  }();
  (void)registered;
}

// Controllers create their hooks when they are set, possibly before any character wakes.
const bool kAnimatorHooksRegistered = (cCharacterBase::RegisterAnimatorHooks(), true);

void cCharacterBase::Awake() { RegisterAnimatorHooks(); }

// The replay buffer is set up before the character registers, so the manager never holds one whose
// lists are still empty.
void cCharacterBase::Start() {
  SetupReplay();
  if (platform::PuppetBehaviour* behaviour = m_RagdollBehaviour.get())
    behaviour->onMuscleCollision = &cCharacterBase::ApplyCollisionRules;
  if (cReplayManager* replay = Main::ReplayManager.get()) replay->Register(this, true);
}

void cCharacterBase::OnDisable() {
  if (cReplayManager* replay = Main::ReplayManager.get()) replay->Unregister(this);
}

// A timer above zero means its handler is still holding back repeats. Stopping at exactly zero
// matters because the handlers add their delay with +=: 0.01 s left and a step of 0.016 s give 0,
// where -0.006 would shorten the next window.
void cCharacterBase::Update() {
  const float dt = engine::Time::deltaTime();
  for (float* timer : {&m_fTruckDelayTimer, &m_fBashDelayTimer, &m_fHitTimer})
    if (*timer > 0.0f) *timer = std::max(0.0f, *timer - dt);
}

namespace {
// Depth first, parent before children; playback relies on this order. An inactive object drops out
// with its whole subtree.
void CollectActive(engine::Transform& t, std::vector<engine::Handle<engine::GameObject>>& out) {
  if (!t.gameObject().activeInHierarchy()) return;
  out.emplace_back(&t.gameObject());
  for (int i = 0; i < t.childCount(); ++i) CollectActive(*t.GetChild(i), out);
}
}  // namespace

// Builds the object list and a buffer with one row per object and one column per replay key.
// Calling it again discards whatever was recorded.
void cCharacterBase::SetupReplay() {
  m_ReplayDataRecordMap.clear();
  engine::Transform* parent = transform().parent();
  // Slot 0 is the parent and stays in the list even when null, which keeps the character itself at
  // slot 1; recording and playback skip null slots.
  m_ReplayDataRecordMap.emplace_back(parent ? &parent->gameObject() : nullptr);
  m_ReplayDataRecordMap.emplace_back(&gameObject());
  for (int i = 0; i < transform().childCount(); ++i) {
    engine::Transform* child = transform().GetChild(i);
    // Only the first child with this name is taken. Without one, just the parent and the character
    // are recorded.
    if (child->gameObject().name() == "rootbone") {
      CollectActive(*child, m_ReplayDataRecordMap);
      break;
    }
  }
  m_BallBone.reset();
  for (const auto& bone : m_ReplayDataRecordMap)
    if (bone && bone->name() == "ball_bone") m_BallBone = bone;
  // A leaf is recorded in local space; the helper makes the ball bone record in world space.
  if (m_BallBone && m_BallBone->transform().childCount() == 0)
    engine::GameObject::Create("ball_bone_helper", &m_BallBone->transform());
  // Playback starts out driving the recorded objects themselves. OnReplayUpdate walks both lists
  // with one index, so they must keep the same length and order.
  m_ReplayDataPlaybackMap = m_ReplayDataRecordMap;
  cReplayManager* replay = Main::ReplayManager.get();
  // Without a replay manager there are no keys: the buffer is empty, and the range checks in
  // recording and playback reject each frame.
  m_nReplayKeys = replay ? replay->GetMaxReplayFrames() : 0;
  m_ReplayData.assign(m_ReplayDataRecordMap.size() * static_cast<size_t>(m_nReplayKeys), {});
}

// The ragdoll and the animator would otherwise go on posing the same bones that playback sets.
void cCharacterBase::OnReplayStart() {
  if (platform::Ragdoll* ragdoll = m_Ragdoll.get()) ragdoll->gameObject().SetActive(false);
  if (engine::Animator* animator = m_Animator.get()) animator->SetEnabled(false);
}

// Stores the current pose of each listed object under key nKey0.
void cCharacterBase::OnReplayRecordFrame(cReplayManager::sReplayData data) {
  if (data.nKey0 < 0 || data.nKey0 >= m_nReplayKeys) return;
  for (size_t i = 0; i < m_ReplayDataRecordMap.size(); ++i) {
    engine::GameObject* object = m_ReplayDataRecordMap[i].get();
    if (!object) continue;
    const engine::Transform& t = object->transform();
    // Rows are objects and columns are keys: with 300 keys, object 2 at key 5 lands at 2 * 300 + 5
    // = 605.
    auto& record = m_ReplayData[i * static_cast<size_t>(m_nReplayKeys) + static_cast<size_t>(data.nKey0)];
    record.m_Rotation = t.rotation();
    // Objects with children are stored in world space, leaves in local space. Playback repeats
    // this test on the recorded object, so gaining or losing its last child in between would make
    // it read the position in the wrong space.
    record.m_Position = t.childCount() > 0 ? t.position() : t.localPosition();
  }
}

// Poses each target between two recorded keys. Parents come before their children in the list, so
// a world pose set on a child is not moved again by its parent in the same pass.
void cCharacterBase::OnReplayUpdate(cReplayManager::sReplayData data) {
  if (data.nKey0 < 0 || data.nKey0 >= m_nReplayKeys || data.nKey1 < 0 || data.nKey1 >= m_nReplayKeys) return;
  const float t = data.fInterpolationTime;
  for (size_t i = 0; i < m_ReplayDataPlaybackMap.size(); ++i) {
    engine::GameObject* target = m_ReplayDataPlaybackMap[i].get();
    engine::GameObject* recorded = m_ReplayDataRecordMap[i].get();
    if (!target || !recorded) continue;
    const size_t row = i * static_cast<size_t>(m_nReplayKeys);
    const auto& a = m_ReplayData[row + static_cast<size_t>(data.nKey0)];
    const auto& b = m_ReplayData[row + static_cast<size_t>(data.nKey1)];
    // Rotation is held within the two keys while position is not: at t = 1.2 the rotation stays at
    // the second key and the position runs on past it.
    target->transform().SetRotation(glm::slerp(a.m_Rotation, b.m_Rotation, std::clamp(t, 0.0f, 1.0f)));
    const glm::vec3 position = SlerpUnclamped(a.m_Position, b.m_Position, t);
    // The recorded object is asked, not the target, because its child count decided the space the
    // position was stored in.
    if (recorded->transform().childCount() > 0)
      target->transform().SetPosition(position);
    else
      target->transform().SetLocalPosition(position);
  }
}

// True when the character is falling and the floor is close ahead. Rising or level movement
// returns at once, so the ground just left at take-off does not count as a landing.
bool cCharacterBase::UpdateJumping() const {
  const engine::Rigidbody* body = m_Rigidbody.get();
  if (!body || body->velocity().y >= 0.0f) return false;
  // With a level forward of length 1 the ray points about 35 degrees below the horizon. Its 0.7
  // length then reaches about 0.57 ahead and 0.40 down, so flat floor is found from a height of
  // about 0.40.
  const glm::vec3 direction = glm::normalize(transform().forward() + glm::vec3(0.0f, -0.7f, 0.0f));
  return engine::Physics::Raycast(transform().position(), direction, 0.7f, m_FloorLayer,
                                  engine::QueryTriggerInteraction::Collide);
}

// Picks one of several variants of an animation, with their number read from the controller
// itself. A count of zero falls back to variant 0.
void cCharacterBase::PlayRandomAnim(int AnimID, int AnimIndex, int AnimCount) {
  engine::Animator* animator = m_Animator.get();
  if (!animator) return;
  const int count = animator->GetInteger(AnimCount);
  const int index = count > 0 ? engine::Random::Range(0, count) : 0;
  // The index is set before the trigger, so the transition starts with the new variant and not the
  // last one.
  animator->SetFloat(AnimIndex, static_cast<float>(index));
  animator->SetTrigger(AnimID);
}

// Handles a hit made while trucking. The first hit starts the window, plays the hit animation and
// scores; inside the window only a knockout still counts. Two fresh defenders hit 0.05 s apart, in
// a longer window, therefore give two knockouts but one animation.
void cCharacterBase::OnTruckingCollision(bool AI_inList, bool playerTrucking, bool hitWall) {
  cRunData* run = cGameManager::CurrentRunData();
  // A fresh defender is knocked out even inside the debounce of another's hit: the
  // debounce only keeps one body's several muscle contacts from counting twice.
  const bool knockout = AI_inList && playerTrucking && !hitWall;
  if (m_fTruckDelayTimer > 0.0f) {
    if (knockout && run) run->AddKnockoutDefender(false);
    return;
  }
  // The timer is zero here, so adding the delay sets it to exactly one full window.
  m_fTruckDelayTimer += m_fTruckDelayTime;
  if (engine::Animator* animator = m_Animator.get()) animator->SetTrigger(ANIM_TRUCKING_HIT_TRIGGER);
  // The animation needs no run data, only the scoring does.
  if (!run) return;
  if (knockout) run->AddKnockoutDefender(false);
  if (hitWall) run->AddGateSmash();
}

// Here the window holds back everything, so the many contacts of one bash score a single knockout.
void cCharacterBase::OnSurgeBashCollision(bool inSurgemode) {
  if (m_fBashDelayTimer > 0.0f) return;
  m_fBashDelayTimer += m_fBashDelayTime;
  if (cRunData* run = cGameManager::CurrentRunData()) run->AddKnockoutDefender(inSurgemode);
}

// Gives at most one haptic tap per window.
void cCharacterBase::OnHitCollision(HapticTap::iOSFeedbackType type) {
  if (m_fHitTimer > 0.0f) return;
  // Contacts during a replay are not felt, and as this comes before the timer is set they do not
  // open a window either.
  if (cReplayManager* replay = Main::ReplayManager.get(); replay && replay->IsReplaying()) return;
  if (HapticTap* haptics = HapticTap::Instance()) haptics->Trigger(type);
  m_fHitTimer += m_fHitTime;
}

// Decides whether a muscle contact may knock its character down: false leaves it standing, true
// lets the hit through. It is called for the ragdoll that was touched, so runner and defender are
// each judged from their own side, and scores, sounds and the knockdown reason are recorded on the
// way.
bool cCharacterBase::ApplyCollisionRules(const platform::MuscleCollision& contact) {
  cGameModeManager* run = Main::GameModeManager.get();
  // The comparison relies on the order of the states: anything before Gameplay ignores contacts.
  if (!run || run->GetGameState() < cGameModeManager::InGameState::Gameplay) return false;

  cPawn* ownRunner = OwnerOf<cPawn>(contact.ragdoll);
  cEnemyAI* ownDefender = OwnerOf<cEnemyAI>(contact.ragdoll);
  // Own side first, then the other side, so `runner` and `defender` can each come from either
  // body. The own pointers tell whose contact is being judged.
  cPawn* runner = ownRunner ? ownRunner : PartnerOf<cPawn>(contact);
  cEnemyAI* defender = ownDefender ? ownDefender : PartnerOf<cEnemyAI>(contact);
  const bool partnerIsCharacter = PartnerOf<cCharacterBase>(contact) != nullptr;

  if (partnerIsCharacter) {
    if (ownRunner) {
      ownRunner->OnHitCollision(HapticTap::iOSFeedbackType::ImpactHeavy);
      // Comes before the defender checks, so in Surge mode the defender's state makes no
      // difference.
      if (ownRunner->IsInSurgeMode()) {
        ownRunner->OnSurgeBashCollision(true);
        return false;  // never knocked down by a character in Surge mode
      }
      if (defender) {
        const auto state = defender->GetState();
        // Trucking beats a defender in any state but these two. Against another trucker or a low
        // tackle the runner gets no protection here and goes on to the knockdown below.
        if (ownRunner->IsTrucking() && state != cEnemyAI::eState::TRUCKING &&
            state != cEnemyAI::eState::TACKLING_LOW) {
          // The dodged list is asked before the defender is added to it, so the answer is about
          // earlier contacts and not this one.
          ownRunner->OnTruckingCollision(!ownRunner->CheckEnemyAlreadyDodged(defender), true, false);
          ownRunner->AddEnemyDodged(defender);
          return false;
        }
        // A defender lying on the ground does not trip a runner.
        if (!ownRunner->IsTrucking() && state == cEnemyAI::eState::DOWN) return false;
      }
    } else if (ownDefender) {
      const bool partnerRunnerBashing = PartnerOf<cPawn>(contact) && runner &&
                                        (runner->IsTrucking() || runner->IsInSurgeMode());
      // Against a trucking or surging runner the switch is skipped, so the defender goes down
      // whatever it was doing.
      if (!partnerRunnerBashing) {
        switch (ownDefender->GetState()) {
          case cEnemyAI::eState::DOWN: return false;
          case cEnemyAI::eState::TACKLING_LOW: PlayUnlessPlaying(cAudioManager::eSound::DIVETACKLE_FULL); return false;
          case cEnemyAI::eState::TRUCKING:
            // With all three arguments false nothing is scored; the call only plays the defender's
            // hit animation and starts its timer.
            ownDefender->OnTruckingCollision(false, false, false);
            PlayUnlessPlaying(cAudioManager::eSound::TRUCKTACKE_FULL);
            return false;
          default: break;
        }
      }
    }
  }

  // Reached only by contacts that bring the runner down, so the reason is noted here. The obstacle
  // tags are tested before the defender, and the first match wins.
  if (ownRunner) {
    const engine::GameObject* other = contact.collision ? contact.collision->gameObject : nullptr;
    const std::string tag = other ? other->tag() : std::string();
    if (tag == "Jumpable") {
      ownRunner->SetKnockedDownReason(cPawn::eKnockedDownAudioSource::JumpObstacle);
    } else if (tag == "LowBar") {
      ownRunner->SetKnockedDownReason(cPawn::eKnockedDownAudioSource::LowBar);
    } else if (tag == "Dummies") {
      ownRunner->SetKnockedDownReason(cPawn::eKnockedDownAudioSource::Dummies);
    } else if (defender) {
      // A defender without attack data is reported as a Truck.
      const auto type = defender->m_AttackData ? defender->m_AttackData->m_AttackTypes
                                               : cEnemyAttackData::AttackType::Truck;
      // Recorded first, so the first reason's "Obstacle - Defender" never overwrites the
      // defender's own: the reason must not depend on how many limbs touched.
      ownRunner->SetKnockedDownReason(cPawn::eKnockedDownAudioSource::Defender);
      run->m_DeathReason = std::string("Defender - ") + cEnemyAttackData::AttackTypeName(type);
    }
  }
  return true;
}
