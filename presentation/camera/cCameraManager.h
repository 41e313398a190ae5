#pragma once
// The one game camera. Three modes move the camera every physics step (a rigid
// follow, the tutorial rig's soft follow and the in-game chase with its field-of-view
// changes, yaw spring and shake), the end-zone mode frames the runner against the end
// zone, and the cut-scene modes hand the camera holder to its animator. The camera
// object sits under the holder, which the cut-scene clips move.
#include "engine/Component.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstddef>
#include <memory>
#include <string>

namespace engine {
class Animator;
class AnimatorController;
class Camera;
}  // namespace engine
class cCameraData;
class cPawn;
class cPostProcessingStack;

class cCameraManager : public engine::Component {
public:
  enum class eCameraMode : int {
    RigidFollow = 0,
    FTUE = 1,
    InGameCamera = 2,
    ReplayCamera = 3,
    IntroCamera = 4,
    EndZoneCamera = 5,
    ResultsCamera = 6,
    GamesReplay = 7,
  };

  // A transform held through its object's handle: a destroyed target reads empty.
  class TransformRef {
  public:
    TransformRef() = default;
    TransformRef(std::nullptr_t) {}
    TransformRef(engine::Transform* t) : m_Object(t ? &t->gameObject() : nullptr) {}
    engine::Transform* get() const {
      engine::GameObject* o = m_Object.get();
      return o ? &o->transform() : nullptr;
    }
    engine::Transform* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const engine::Transform* t) const { return get() == t; }

  private:
    engine::Handle<engine::GameObject> m_Object;
  };

  static constexpr const char* kCameraDataPath = "camera/camera_data.json";
  static constexpr const char* kTriggerStartIntroCamera = "StartIntroCamera";
  static constexpr const char* kTriggerStartPlayerIntro = "StartPlayerIntro";
  static constexpr const char* kTriggerStartCelebrationCamera = "StartCelebrationCamera";
  static constexpr const char* kTriggerStartReplay = "StartReplay";
  static constexpr const char* kRandomAnimChoice = "RandomAnimChoice";
  static constexpr const char* kCelebrationAnimationIndex = "CelebrationAnimationIndex";
  // Where UpdateHolder(true) parks the holder for the replay cameras.
  static constexpr glm::vec3 kParkedHolderPosition{0.0f, 5.0f, -50.0f};

  // The camera holder of the registered camera manager; none when there is no manager.
  static engine::GameObject* CurrentHolder();

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  void LateUpdate() override;

  void SetCameraMode(eCameraMode mode);
  eCameraMode GetCameraMode() const { return m_cameraMode; }
  eCameraMode GetMode() const { return m_cameraMode; }

  void SetTrackTarget(engine::Transform* target);
  void SetTrackTarget(cPawn* runner);
  void SetTrackTarget(std::nullptr_t) { SetNoTrackTarget(); }
  // The tutorial pair: move towards `trackTarget`, look at `postionTarget`.
  void SetTrackTarget(engine::Transform* trackTarget, engine::Transform* postionTarget);
  void SetNoTrackTarget();
  void SetEndZone(engine::Transform* endZone) { m_EndZone = endZone; }
  void SetCameraToEndZone();
  void SetCameraToTackleMode();
  // true: holder parked for the replay cameras; false: holder on the runner.
  void UpdateHolder(bool state);
  void ResetReplayCamera();
  void EnableCameraShake(bool enable) { m_bCameraShake = enable; }
  void TeleportToTitleScreenAnchor();
  void TeleportToGameplayStartAnchor();
  void TeleportToResultCamera();
  void SetupPostProcessing(const std::string& profile);
  // The depth-of-field focal length for a screen this many pixels high.
  float FocalLengthFor(float screenHeight) const;
  void StartFading(bool state);
  float GetFadeSpeed() const;
  void SetIntroSpeed(float speed) { m_fCurrentSpeed = speed; }
  float GetIntroSpeed() const { return m_fDefaultSpeed; }
  // The results screens ask for their background: drawn late in this frame (LateUpdate),
  // once everything has moved.
  void RenderResultTextureLate() { m_bRenderResultScreenTexture = true; }
  void RandomiseEndzoneCamera();

  // An implicit damped spring; value and velocity move from their old values.
  static void Spring(float& currentValue, float& velocity, float target, float dampening, float springForce,
                     float timeStep);
  static float ClampAngle(float angle, float min, float max);
  glm::vec3 GetTargetPostionOffset() const;
  static void CriticallyDampedSpring(float& current, float& velocity, float target, float k, float step);
  // Two-dimensional Perlin noise mapped into [0, 1].
  static float PerlinNoise(float x, float y);
  glm::vec3 PerlinShake(float magnitude, float frequency) const;

  // The in-game and end-zone steps' pieces, public for the tuning tests.
  void UpdateSurgemodeCamera(float step);
  void UpdateSprintingCamera(float step);
  void ChangeFOV(bool narrow, float target, float step);
  void ChangeCameraShakeMagFreq(float& value, float max, float start, bool increase, float step) const;
  // One physics step of the current mode.
  void StepCamera(float step);

  // Editor references, set when the rig is built.
  engine::Handle<engine::GameObject> m_CameraHolder;
  std::shared_ptr<cCameraData> m_CameraData;
  engine::Handle<engine::Animator> m_Animator;
  std::shared_ptr<const engine::AnimatorController> m_CelebrationController;
  std::shared_ptr<const engine::AnimatorController> m_ReplayCameraController;
  std::shared_ptr<const engine::AnimatorController> m_IntroCameraController;
  std::shared_ptr<const engine::AnimatorController> m_GameplayReplayController;
  TransformRef m_TitleScreenAnchor;
  TransformRef m_GameplayStartAnchor;
  TransformRef m_CheerleaderAnchor;

  bool m_bForceAnimation = false;
  int m_nTriggerCelebrationAnim = 0;

  glm::vec3 m_CurrentCamRot{0.0f, 20.0f, 0.0f};
  float m_CurrentCamArmLength = 2.0f;
  float m_CurrentCamYOffset = -0.5f;
  int m_camRotDir = 1;

  TransformRef m_TrackTarget;
  TransformRef m_TargetLookAtPostion;
  TransformRef m_EndZone;  // the touchdown zone the end framing looks along

  bool m_bCameraShake = true;
  float m_fCurrentMag = 0.0f;
  float m_fCurrentShake = 0.0f;
  float m_fInitialMag = 0.0f;
  float m_fInitialShake = 0.0f;

  float m_fVelocity = 0.0f;
  float m_fLastRotation = 0.0f;  // camera yaw after the previous step, degrees 0..360

  float m_fDefaultSpeed = 2.0f;
  float m_fCurrentSpeed = 2.0f;

  engine::Handle<engine::Camera> m_Camera;
  engine::Handle<engine::Camera> m_CameraComponent;
  engine::Transform* m_Transform = nullptr;
  engine::Handle<cPostProcessingStack> m_PostProcessing;

  float m_FocalLength = 85.0f;
  float m_FocalLengthAdjuster = 2.0f;

  bool m_bRenderResultScreenTexture = false;

private:
  void ApplyPostProcessingQuality();
  void TakeOverSceneCameras();
  void StartController(const std::shared_ptr<const engine::AnimatorController>& controller);
  void TeleportTo(const TransformRef& anchor);
  void StepChase(float step, bool rigid);
  void StepFtue(float step);
  void StepEndZone(float step);

  eCameraMode m_cameraMode = eCameraMode::InGameCamera;
};
