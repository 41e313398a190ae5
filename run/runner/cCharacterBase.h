#pragma once
// What the runner and every defender share: their body, animator and active ragdoll,
// the animator parameters both controllers offer, the landing ray, three debounced
// collision reactions, the game's rules inside the ragdoll's collision hook, and the
// whole-skeleton replay.
#include "engine/Component.h"
#include "engine/physics/LayerMask.h"
#include "presentation/quality/HapticTap.h"
#include "presentation/replay/cReplayTypeCharacterTransform.h"
#include "presentation/replay/iReplayObject.h"

#include <vector>

namespace engine {
class Animator;
class Rigidbody;
}  // namespace engine
namespace platform {
class PropHolder;
class PuppetBehaviour;
class Ragdoll;
struct MuscleCollision;
}  // namespace platform

class cCharacterBase : public engine::Component, public iReplayObject {
public:
  // Animator parameter ids, hashed once for the whole program.
  static const int ANIM_PLAYER_START_TRIGGER, ANIM_ENEMY_ENTER_IDLE_BOOL, ANIM_TRUCKING_HIT_TRIGGER,
      ANIM_TRUCKING_BOOL, ANIM_SPRINTING_BOOL, ANIM_RUN_SPEED_FLOAT, ANIM_TURN_SPEED_FLOAT, ANIM_TRUCK_SLOWDOWN_BOOL,
      ANIM_RUN_START_TRIGGER, ANIM_FLAIL_FORWARDS_TRIGGER, ANIM_FLAIL_BACKWARDS_TRIGGER, ANIM_LAY_STATE_FACING,
      ANIM_LAY_BACKWARDS_TRIGGER, ANIM_CURL_UP_TACKLE_TRIGGER, ANIM_CURL_UP_TRIGGER, ANIM_CURL_UP_INDEX_FLOAT,
      ANIM_CURL_UP_COUNT_INT, ANIM_TACKLE_LOW_FLOAT, ANIM_TACKLE_LOW_TRIGGER, ANIM_TACKLE_HIGH_TRIGGER,
      ANIM_LAND_TRIGGER, ANIM_JUMP_TRIGGER, ANIM_JUKE_LEFT_TRIGGER, ANIM_JUKE_RIGHT_TRIGGER, ANIM_SPIN_LEFT_TRIGGER,
      ANIM_SPING_RIGHT_TRIGGER, ANIM_DUCK_TRIGGER, ANIM_OUT_OF_BOUNDS_TRIGGER, ANIM_OUT_OF_BOUNDS_INDEX_FLOAT,
      ANIM_OUT_OF_BOUNDS_COUNT_INT, ANIM_TOUCH_DOWN_TRIGGER, ANIM_TOUCH_DOWN_INDEX_FLOAT, ANIM_TOUCH_DOWN_COUNT_INT,
      ANIM_TOUCH_DOWN_KELVAR_INDEX, ANIM_GETUP_PRONE_TRIGGER, ANIM_GETUP_SUPINE_TRIGGER,
      ANIM_GETUP_PRONE_IDLE_TRIGGER, ANIM_GETUP_SUPINE_IDLE_TRIGGER, ANIM_INTRO_FIDGET_TRIGGER,
      ANIM_INTRO_FIDGET_INDEX_FLOAT, ANIM_INTRO_FIDGET_COUNT_INT, ANIM_SHOWBOAT_BOOL, ANIM_SHOWBOAT_INDEX_FLOAT,
      ANIM_SHOWBOAT_COUNT_INT, ANIM_DISSAPOINTED_RUN, ANIM_DISSAPOINTED_RUN_INDEX_FLOAT,
      ANIM_DISSAPOINTED_RUN_COUNT_INT, ANIM_DISSAPOINTED_IDLE, ANIM_DISSAPOINTED_IDLE_INDEX_FLOAT,
      ANIM_DISSAPOINTED_IDLE_COUNT_INT, ANIM_CELEBRATE_IDLE, ANIM_CELEBRATE_IDLE_INDEX_FLOAT,
      ANIM_CELEBRATE_IDLE_COUNT_INT, ANIM_CELEBRATE_RUN, ANIM_CELEBRATE_RUN_INDEX_FLOAT, ANIM_CELEBRATE_RUN_COUNT_INT,
      ANIM_SURGE_MODE_BOOL, ANIM_SURGE_BASH_TRIGGER, ANIM_ISPLAYER;

  engine::Handle<engine::Rigidbody> m_Rigidbody;
  engine::Handle<engine::Animator> m_Animator;
  float m_fTruckDelayTime = 0.3f;
  float m_fBashDelayTime = 0.3f;
  float m_fHitTime = 0.3f;
  float m_fTruckDelayTimer = 0.0f;
  float m_fBashDelayTimer = 0.0f;
  float m_fHitTimer = 0.0f;
  engine::Handle<platform::Ragdoll> m_Ragdoll;
  engine::Handle<platform::PuppetBehaviour> m_RagdollBehaviour;
  engine::Handle<platform::PropHolder> m_PickupPropHolder;
  engine::LayerMask m_FloorLayer;
  // Records per recorded transform and key slot: [transform * keys + key].
  std::vector<cReplayTypeCharacterTransform> m_ReplayData;
  std::vector<engine::Handle<engine::GameObject>> m_ReplayDataRecordMap;
  std::vector<engine::Handle<engine::GameObject>> m_ReplayDataPlaybackMap;
  engine::Handle<engine::GameObject> m_BallBone;

  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void Update() override;

  // iReplayObject
  void OnReplayStart() override;
  void OnReplayStop() override {}
  void OnReplayRecordFrame(cReplayManager::sReplayData data) override;
  void OnReplayUpdate(cReplayManager::sReplayData data) override;

  // Landing test of jumping characters: falling and close above the floor.
  bool UpdateJumping() const;
  void PlayRandomAnim(int AnimID, int AnimIndex, int AnimCount);

  void OnTruckingCollision(bool AI_inList, bool playerTrucking, bool hitWall);
  void OnSurgeBashCollision(bool inSurgemode);
  void OnHitCollision(HapticTap::iOSFeedbackType type);

  // The game's rules for one muscle contact, run before the ragdoll's own knock-down
  // test; false stops the contact there (nobody is knocked down by it).
  static bool ApplyCollisionRules(const platform::MuscleCollision& contact);
  // Registers the three animator-state hooks by the names controllers use.
  static void RegisterAnimatorHooks();

  int ReplayKeyCount() const { return m_nReplayKeys; }

private:
  void SetupReplay();

  int m_nReplayKeys = 0;
};
