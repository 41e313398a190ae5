/*
 * Moves the game camera according to its current mode. SetCameraMode does the work of entering a
 * mode, such as starting an animator shot or opening pages, and FixedUpdate then runs the chase,
 * tutorial or end-zone step; the other modes have no step and leave the camera to its animator or
 * anchor. The steps share the track target, the tuning data and the shake and spring state, so
 * Awake must load the data before any of them runs. Update keeps post-processing and scene cameras
 * in line, and LateUpdate serves the results pages' frozen background.
 */
#include "presentation/camera/cCameraManager.h"

#include "core/save/DateTimeTicks.h"
#include "core/Main.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Mathf.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Trace.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "presentation/camera/cCameraData.h"
#include "presentation/camera/cCameraRig.h"
#include "presentation/camera/cPostProcessingStack.h"
#include "presentation/quality/cQualityManager.h"
#include "presentation/replay/cReplayManager.h"
#include "progression/sponsors/cSponsorsManager.h"
#include "run/flow/cGameModeManager.h"
#include "run/runner/cPawn.h"
#include "run/runner/cPlayerManager.h"
#include "ui/cUIManager.h"
#include "ui/results/cGameOverScreen.h"
#include "ui/results/cResultScreen.h"

#include <glm/gtc/noise.hpp>

#include <array>
#include <chrono>
#include <cmath>

namespace {

using Mode = cCameraManager::eCameraMode;
using Page = cPage::ePage;
using engine::Mathf::Euler;
using engine::Mathf::LookRotation;
using engine::Mathf::ToEuler;

constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};
// The rotation follows more slowly than the position, which stands on its target.
constexpr float kRotationFollowRate = 5.0f;
// Narrowing towards the end-zone framing's view, degrees.
constexpr float kEndZoneFOV = 40.0f;
// The end-zone framing turns its yaw one way or the other, picked from this table.
constexpr std::array<int, 6> kRotationDirections = {-1, 1, -1, 1, -1, 1};

const cGameModeManager* Run() { return Main::GameModeManager.get(); }

// Without a game mode manager the answer is no.
bool RunNeedsReplayOrWon() {
  const cGameModeManager* run = Run();
  return run && (run->m_bNeedsReplay || run->m_bWon);
}

// Clamping lets callers pass step times rate freely: a long step lands on the target instead of
// swinging past it.
glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t) {
  return glm::normalize(glm::slerp(a, b, engine::Mathf::Clamp01(t)));
}

glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t) { return glm::mix(a, b, engine::Mathf::Clamp01(t)); }

float Yaw(const glm::quat& q) { return ToEuler(q).y; }

}  // namespace

engine::GameObject* cCameraManager::CurrentHolder() {
  const cCameraManager* camera = Main::CameraManager.get();
  return camera ? camera->m_CameraHolder.get() : nullptr;
}

void cCameraManager::Awake() {
  Main::Register(Main::CameraManager, this, "CameraManager");
  // Data assigned beforehand is kept. It has to be in place before the shake and speed values
  // below are read from it.
  if (!m_CameraData) m_CameraData = cCameraData::Load(kCameraDataPath);
  m_PostProcessing = GetComponent<cPostProcessingStack>();
  m_Camera = GetComponent<engine::Camera>();
  m_CameraComponent = m_Camera;
  m_Transform = &transform();
  TeleportToTitleScreenAnchor();
  // The initial values are the resting level that the shake ramps return to; the current ones
  // move.
  m_fInitialMag = m_fCurrentMag = m_CameraData->m_fDefaultShakeMagnitude;
  m_fInitialShake = m_fCurrentShake = m_CameraData->m_fDefaultShakeFrequency;
  m_fDefaultSpeed = m_fCurrentSpeed = m_CameraData->m_fCameraIntroSpeed;
}

void cCameraManager::Start() {
  if (engine::Animator* animator = m_Animator.get(); animator && m_IntroCameraController)
    animator->SetController(m_IntroCameraController);
}

// ---- modes ----

void cCameraManager::StartController(const std::shared_ptr<const engine::AnimatorController>& controller) {
  // A null controller keeps the one already loaded. Enabling matters because
  // TeleportToTitleScreenAnchor switches the animator off.
  engine::Animator* animator = m_Animator.get();
  if (!animator) return;
  if (controller) animator->SetController(controller);
  animator->SetEnabled(true);
}

void cCameraManager::SetCameraMode(eCameraMode mode) {
  m_cameraMode = mode;
  engine::Trace::Write("camera_mode", {{"mode", static_cast<int>(mode)}});
  engine::Animator* animator = m_Animator.get();
  switch (mode) {
    case Mode::ReplayCamera: {
      StartController(m_ReplayCameraController);
      ResetReplayCamera();
      if (cReplayManager* replay = Main::ReplayManager.get()) {
        // Recording ends before playback starts.
        replay->StopRecording();
        replay->StartReplay();
      }
      if (cUIManager* ui = Main::UIManager.get()) {
        ui->HidePage(Page::GAMEPLAY_SCREEN);
        ui->ShowPage(Page::REPLAY_SCREEN);
        if (!ui->IsPageActive(Page::TAP_TO_SKIP_SCREEN)) ui->ShowPage(Page::TAP_TO_SKIP_SCREEN);
      }
      break;
    }
    case Mode::IntroCamera: {
      // The fade page gets its black the first time a run needs it (the menus never fade).
      cCameraRig::AttachFadeToBlack();
      StartController(m_IntroCameraController);
      const cGameModeManager* run = Run();
      // A run begun from a retry fires the player intro trigger instead of the one for the full
      // camera intro.
      if (animator)
        animator->SetTrigger(run && run->m_bStartFromRetry ? kTriggerStartPlayerIntro : kTriggerStartIntroCamera);
      // Undoes narrowing left over from sprinting, surge or the end zone, since no step changes
      // the view in this mode.
      if (engine::Camera* camera = m_Camera.get()) camera->SetFieldOfView(60.0f);
      break;
    }
    case Mode::EndZoneCamera:
      // Otherwise no celebration shot is started, and StepEndZone frames the view without one.
      if (RunNeedsReplayOrWon()) {
        StartController(m_CelebrationController);
        if (animator) animator->SetTrigger(kTriggerStartCelebrationCamera);
      }
      break;
    case Mode::GamesReplay: {
      StartController(m_GameplayReplayController);
      const cGameModeManager* run = Run();
      cPawn* runner = cPlayerManager::CurrentRunner();
      // A run that needs its replay follows the runner; any other follows the ragdoll's pelvis.
      if (run && run->m_bNeedsReplay) {
        SetTrackTarget(runner);
      } else if (cPlayerManager* players = Main::PlayerManager.get()) {
        SetTrackTarget(players->GetRagdollPelvis());
      }
      break;
    }
    // These need nothing on entry; the first three are driven by StepCamera.
    case Mode::RigidFollow:
    case Mode::FTUE:
    case Mode::InGameCamera:
    case Mode::ResultsCamera: break;
  }
}

// ---- targets and framing ----

void cCameraManager::SetTrackTarget(engine::Transform* target) { m_TrackTarget = target; }

// A null runner clears the target.
void cCameraManager::SetTrackTarget(cPawn* runner) { m_TrackTarget = runner ? &runner->transform() : nullptr; }

// In the tutorial step the camera moves to trackTarget while it turns to face postionTarget.
void cCameraManager::SetTrackTarget(engine::Transform* trackTarget, engine::Transform* postionTarget) {
  m_TrackTarget = trackTarget;
  m_TargetLookAtPostion = postionTarget;
}

void cCameraManager::SetNoTrackTarget() { m_TrackTarget = nullptr; }

// Loads the framing that StepEndZone reads, without changing the mode. SetCameraToTackleMode
// writes the same three fields, so the later call wins.
void cCameraManager::SetCameraToEndZone() {
  m_CurrentCamArmLength = m_CameraData->m_EndZoneArmLength;
  m_CurrentCamRot = m_CameraData->m_vEndZoneRotation;
  m_CurrentCamYOffset = m_CameraData->m_EndZoneYOffset;
  if (cPlayerManager* players = Main::PlayerManager.get()) SetTrackTarget(players->GetRagdollPelvis());
}

void cCameraManager::SetCameraToTackleMode() {
  m_CurrentCamArmLength = m_CameraData->m_TackleCamArmLength;
  m_CurrentCamRot = m_CameraData->m_vTackleCamRotation;
  m_CurrentCamYOffset = m_CameraData->m_TackleCamYOffset;
  if (cPlayerManager* players = Main::PlayerManager.get()) SetTrackTarget(players->GetRagdollPelvis());
}

// True parks the holder at its fixed position, false puts it where the runner is. With no runner
// it stays put.
void cCameraManager::UpdateHolder(bool state) {
  engine::GameObject* holder = m_CameraHolder.get();
  if (!holder) return;
  if (state) {
    holder->transform().SetPosition(kParkedHolderPosition);
  } else if (cPawn* runner = cPlayerManager::CurrentRunner()) {
    holder->transform().SetPosition(runner->transform().position());
  }
}

void cCameraManager::ResetReplayCamera() {
  // Seeded from the date-time ticks of now (100 ns steps), cut to 32 bits; the engine's
  // clock, which headless runs pin, so a replayed run repeats.
  const auto now = engine::Clock::Now();
  const auto subSecond = std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch()) % std::chrono::seconds(1);
  // A tick is 100 ns, so each microsecond counts ten: a quarter of a second adds 2,500,000.
  const int64_t ticks = DateTimeTicks::FromWallClock(DateTimeTicks::WallClock(now)) + subSecond.count() * 10;
  engine::Random::InitState(static_cast<int>(static_cast<uint32_t>(ticks)));
  const int choice = engine::Random::Range(0, 2);
  if (engine::Animator* animator = m_Animator.get()) {
    animator->SetTrigger(kTriggerStartReplay);
    animator->SetInteger(kRandomAnimChoice, choice);
  }
  UpdateHolder(true);
}

void cCameraManager::RandomiseEndzoneCamera() {
  // The seed is the game time in whole seconds, so two calls within the same second pick the same
  // direction.
  engine::Random::InitState(static_cast<int>(engine::Time::time()));
  // The range keeps the index inside the six entries. The sign turns the framing's yaw in
  // StepEndZone: 20 degrees becomes -20 or 20.
  m_camRotDir = kRotationDirections[static_cast<size_t>(engine::Random::Range(0, 4))];
}

// A missing anchor leaves the camera where it is.
void cCameraManager::TeleportTo(const TransformRef& anchor) {
  if (engine::Transform* a = anchor.get()) transform().SetPositionAndRotation(a->position(), a->rotation());
}

void cCameraManager::TeleportToTitleScreenAnchor() {
  // A looping shot (the replay's) would carry the camera off the anchor again.
  if (engine::Animator* animator = m_Animator.get()) animator->SetEnabled(false);
  TeleportTo(m_TitleScreenAnchor);
  // Without a target the rigid, tutorial and end-zone steps do nothing, so the camera stays on the
  // anchor. The in-game chase would pick up the current runner again.
  SetNoTrackTarget();
}

void cCameraManager::TeleportToGameplayStartAnchor() { TeleportTo(m_GameplayStartAnchor); }

void cCameraManager::TeleportToResultCamera() {
  // The results mode has no step, so this placement holds.
  TeleportTo(m_CheerleaderAnchor);
  SetCameraMode(Mode::ResultsCamera);
}

// ---- fade and post-processing ----

void cCameraManager::StartFading(bool state) {
  if (!state) return;
  if (cSponsorsManager* sponsors = Main::SponsorManager.get()) sponsors->StartProgressBarOut(0.1f);
  cUIManager::Hide(Page::FADE_TO_BLACK_SCREEN);
}

float cCameraManager::GetFadeSpeed() const { return m_CameraData->m_fFadeInOutTime; }

void cCameraManager::SetupPostProcessing(const std::string& profile) {
  // The stack keeps the profile it had.
  if (profile.empty()) {
    engine::Log::Error("No Post processing profile assigned to current stadium");
    return;
  }
  cPostProcessingStack* stack = m_PostProcessing.get();
  if (!stack) return;
  stack->m_Profile = profile;
  stack->m_fFocalLength = FocalLengthFor(static_cast<float>(engine::GraphicsDevice::screenHeight()));
  engine::Log::Info("[cCameraManager] (SetupPostProcessing) profile \"{0}\", focal length {1}", profile,
                    stack->m_fFocalLength);
}

float cCameraManager::FocalLengthFor(float screenHeight) const {
  // A screen 1125 high gives m_FocalLength unchanged, and with a positive adjuster taller screens
  // give less. With an adjuster of 2, a height of 2250 gives -0.5 + 1, half the focal length. The
  // adjuster must not be zero.
  return ((screenHeight - 1125.0f) / m_FocalLengthAdjuster / -1125.0f + 1.0f) * m_FocalLength;
}

// Runs every frame, so a change of quality takes hold at the next Update. Clearing the handle on
// LOW and testing it on the other levels keeps one stack from being destroyed or added repeatedly.
void cCameraManager::ApplyPostProcessingQuality() {
  const cQualityManager* quality = Main::QualityManager.get();
  if (!quality) return;
  if (quality->GetQualityLevel() == cQualityManager::eQuality::LOW) {
    if (cPostProcessingStack* stack = m_PostProcessing.get()) {
      engine::Destroy(stack);
      m_PostProcessing.reset();
    }
  } else if (!m_PostProcessing) {
    m_PostProcessing = gameObject().AddComponent<cPostProcessingStack>();
  }
}

// A stadium brings its own default camera; while the game camera is on it is the
// one the frame is drawn with, in the stadium's sky.
void cCameraManager::TakeOverSceneCameras() {
  engine::Camera* mine = m_Camera.get();
  if (!mine || !mine->isActiveAndEnabled()) return;
  const auto cameras = engine::Camera::allCameras();
  for (engine::Camera* other : cameras) {
    // Cameras that draw into a texture and those without the main tag keep running.
    if (other == mine || other->targetTexture() || other->gameObject().tag() != "MainCamera") continue;
    // The sky and clip planes are copied before the other camera is disabled. With several matches
    // the last one's settings stay.
    mine->SetClearFlags(other->clearFlags());
    mine->SetBackgroundColor(other->backgroundColor());
    mine->SetClipPlanes(other->nearClipPlane(), other->farClipPlane());
    other->SetEnabled(false);
  }
}

// ---- per frame ----

void cCameraManager::FixedUpdate() { StepCamera(engine::Time::fixedDeltaTime()); }

void cCameraManager::Update() {
  ApplyPostProcessingQuality();
  TakeOverSceneCameras();
}

void cCameraManager::LateUpdate() {
  // A one-shot request: the flag is cleared before the pages are asked, so each request is served
  // once.
  if (!m_bRenderResultScreenTexture) return;
  m_bRenderResultScreenTexture = false;
  // Each results page holds its own frozen view; the one that asked is the one up.
  if (cResultScreen* results = Main::m_ResultScreen.get(); results && results->isActiveAndEnabled())
    results->SetupRenderTextureBackground();
  if (cGameOverScreen* gameOver = Main::m_GameOverScreen.get(); gameOver && gameOver->isActiveAndEnabled())
    gameOver->SetupRenderTextureBackground();
}

void cCameraManager::StepCamera(float step) {
  switch (m_cameraMode) {
    case Mode::RigidFollow: StepChase(step, true); break;
    case Mode::FTUE: StepFtue(step); break;
    case Mode::InGameCamera: StepChase(step, false); break;
    case Mode::EndZoneCamera: StepEndZone(step); break;
    case Mode::ReplayCamera:
    case Mode::IntroCamera:
    case Mode::ResultsCamera:
    case Mode::GamesReplay: break;
  }
}

// Rigid puts the camera exactly on its chase point every step. Otherwise position, pitch and yaw
// are smoothed separately, and shake is added last.
void cCameraManager::StepChase(float step, bool rigid) {
  cPawn* runner = cPlayerManager::CurrentRunner();
  // Only the in-game chase finds its own target; the rigid one waits to be given one.
  if (!rigid && !m_TrackTarget && runner) m_TrackTarget = &runner->transform();
  engine::Transform* target = m_TrackTarget.get();
  if (!target) return;
  const cCameraData& data = *m_CameraData;
  engine::Transform& self = transform();

  if (!rigid) {
    UpdateSurgemodeCamera(step);
    UpdateSprintingCamera(step);
  }
  const glm::vec3 t = target->position();
  // The height comes from the data, not the target, so a jump or a fall does not bob the camera.
  const glm::vec3 look(t.x, data.fTargetYPos, t.z);
  // The runner's turn offset scales a sideways shift, up to the tuned maximum at an offset of 1.
  const glm::vec3 side = runner ? runner->transform().right() * data.fTurnCameraOffsetMaximum * runner->m_fTurnCameraOffset
                                : glm::vec3(0.0f);
  // With the default data, a target at the origin facing +z and no side shift, look is (0, 1, 0)
  // and the camera goes to (0, 2, -5).
  const glm::vec3 chase = look - target->forward() * data.m_fArmLength + kUp * data.fYOffset + side;

  if (rigid) {
    self.SetPosition(chase);
    self.SetRotation(LookRotation(look - chase));
    return;
  }

  // At the default rate of 80 a step of 0.02 s gives 1.6, which Lerp clamps to 1, so the camera
  // reaches the chase point at once. Only lower rates or shorter steps trail behind.
  self.SetPosition(Lerp(self.position(), chase, step * data.m_fMaxSpeed));
  // Only the pitch and roll of this are used below; the yaw comes from the spring.
  const glm::quat smoothed = Slerp(self.rotation(), LookRotation(look - self.position()), step * kRotationFollowRate);

  // Unwrap so the spring never turns the long way round when the heading crosses north.
  const float targetYaw = Yaw(target->rotation());
  float unwrap = 0.0f;
  // With a last yaw of 359 and a target of 2, the camera's 359 becomes -1 and the spring turns 3
  // degrees forward instead of 357 back. From 2 towards 358 it becomes 362 and turns 4 degrees
  // back.
  if (std::fabs(m_fLastRotation - targetYaw) > 90.0f) unwrap = targetYaw <= 180.0f ? -360.0f : 360.0f;
  float yaw = Yaw(self.rotation()) + unwrap;
  // m_fVelocity carries the turning speed from one step to the next.
  CriticallyDampedSpring(yaw, m_fVelocity, targetYaw, data.m_fRotSpringForce * engine::Mathf::PI, step);

  glm::vec3 shake(0.0f);
  // Both the authored switch and the runtime one must be on. Surge takes precedence over
  // sprinting, and each uses its authored strength directly; otherwise the current ramp values
  // apply.
  if (data.m_bEnableCameraShake && m_bCameraShake) {
    if (runner && runner->IsInSurgeMode())
      shake = PerlinShake(data.m_fSurgemodeShakeMagnitude, data.m_fSurgemodeShakeFrequency);
    else if (runner && runner->IsSprinting())
      shake = PerlinShake(data.m_fSprintingShakeMagnitude, data.m_fSprintingShakeFrequency);
    else
      shake = PerlinShake(m_fCurrentMag, m_fCurrentShake);
  }
  const glm::vec3 s = ToEuler(smoothed);
  // Taking the unwrap off again returns the spring's yaw to the real heading.
  self.SetRotation(Euler(s.x + shake.x, yaw - unwrap + shake.y, s.z + shake.z));
  m_fLastRotation = Yaw(self.rotation());
}

void cCameraManager::StepFtue(float step) {
  engine::Transform* target = m_TrackTarget.get();
  if (!target) return;
  engine::Transform& self = transform();
  // At the default speed of 1 a step of 0.02 s closes 2 percent of the remaining distance, so the
  // move slows as it arrives.
  self.SetPosition(Lerp(self.position(), target->position(), step * m_CameraData->m_fCameraFTUESpeed));
  const engine::Transform* lookAt = m_TargetLookAtPostion.get();
  // With nothing to look at the camera still travels but keeps its rotation.
  if (!lookAt) return;
  self.SetRotation(Slerp(self.rotation(), LookRotation(lookAt->position() - self.position()), step));
}

void cCameraManager::StepEndZone(float step) {
  engine::Transform* target = m_TrackTarget.get();
  if (!target) return;
  const cCameraData& data = *m_CameraData;
  engine::Transform& self = transform();
  // Narrows only for a run that was won or needs its replay, the same test that starts the
  // celebration shot.
  if (RunNeedsReplayOrWon()) ChangeFOV(true, kEndZoneFOV, step);
  const engine::Transform* endZone = m_EndZone.get();
  // Without an end zone the framing looks along the world's z axis.
  const glm::vec3 along = endZone ? endZone->forward() : glm::vec3(0.0f, 0.0f, 1.0f);
  const glm::vec3 t = target->position();
  // The end-zone defaults, an arm of 2 and an offset of -0.5, put the camera at (3, 0.5, 48) for a
  // target at x 3, z 50 with the view along +z.
  const glm::vec3 framed = glm::vec3(t.x, data.fTargetYPos, t.z) - along * m_CurrentCamArmLength + kUp * m_CurrentCamYOffset;
  self.SetPosition(Lerp(self.position(), framed, step * data.m_fMaxSpeed));
  const glm::quat turn = Euler(m_CurrentCamRot.x, m_CurrentCamRot.y * static_cast<float>(m_camRotDir), m_CurrentCamRot.z);
  self.SetRotation(Slerp(self.rotation(), LookRotation(along) * turn, step * kRotationFollowRate));
}

// ---- field of view and shake ramps ----

void cCameraManager::UpdateSurgemodeCamera(float step) {
  const cPawn* runner = cPlayerManager::CurrentRunner();
  const bool surge = runner && runner->IsInSurgeMode();
  const bool sprinting = runner && runner->IsSprinting();
  const cCameraData& data = *m_CameraData;
  // While sprinting the view belongs to UpdateSprintingCamera, which in turn leaves it alone
  // during surge, so the two never pull it towards different bounds. With neither active both
  // calls widen it, 20 degrees per second together at the default speed.
  if (!sprinting) ChangeFOV(surge, static_cast<float>(data.m_SurgemodeFOV), step);
  ChangeCameraShakeMagFreq(m_fCurrentMag, data.m_fSurgemodeShakeMagnitude, m_fInitialMag, surge, step);
  ChangeCameraShakeMagFreq(m_fCurrentShake, data.m_fSurgemodeShakeFrequency, m_fInitialShake, surge, step);
}

void cCameraManager::UpdateSprintingCamera(float step) {
  const cPawn* runner = cPlayerManager::CurrentRunner();
  const bool surge = runner && runner->IsInSurgeMode();
  const bool sprinting = runner && runner->IsSprinting();
  const cCameraData& data = *m_CameraData;
  if (!surge) ChangeFOV(sprinting, static_cast<float>(data.m_SprintingFOV), step);
  ChangeCameraShakeMagFreq(m_fCurrentMag, data.m_fSprintingShakeMagnitude, m_fInitialMag, sprinting, step);
  ChangeCameraShakeMagFreq(m_fCurrentShake, data.m_fSprintingShakeFrequency, m_fInitialShake, sprinting, step);
}

// The target bounds narrowing only; widening heads for the default view.
void cCameraManager::ChangeFOV(bool narrow, float target, float step) {
  engine::Camera* camera = m_Camera.get();
  if (!camera) return;
  const cCameraData& data = *m_CameraData;
  const bool endZone = m_cameraMode == Mode::EndZoneCamera;
  const float fov = camera->fieldOfView();
  // No clamp: one step may pass the bound, and the guard stops it there.
  if (narrow) {
    // A view already at or below the target is left as it is. At the default speed the chase
    // narrows by 5 degrees per second, so 60 to 30 takes 6 seconds; the end zone goes at 1.5.
    if (fov > target) camera->SetFieldOfView(fov - step * data.m_FOVChangeSpeed * (endZone ? 0.3f : 1.0f));
  } else if (fov < static_cast<float>(data.m_DefaultFOV)) {
    camera->SetFieldOfView(fov + step * data.m_FOVChangeSpeed * (endZone ? 0.6f : 2.0f));
  }
}

void cCameraManager::ChangeCameraShakeMagFreq(float& value, float max, float start, bool increase, float step) const {
  // At the default speed a step of 0.02 s moves the value by 0.06. It may pass its bound by less
  // than one such move, and the next call sets it exactly on the bound.
  const float delta = step * m_CameraData->m_FOVChangeSpeed * 0.6f;
  if (increase)
    value = value < max ? value + delta : max;
  else
    value = value > start ? value - delta : start;
}

// ---- maths ----

void cCameraManager::Spring(float& currentValue, float& velocity, float target, float dampening, float springForce,
                            float timeStep) {
  // Solves the spring for the end of the step, so long steps do not make it blow up; a dampening
  // of 1 is critical. From rest at 0 towards 1, with force 10 and a step of 0.1, a is 1 and d is
  // 3, giving a value of 0.25 and a velocity of 2.5.
  const float a = springForce * springForce * timeStep * timeStep;
  const float d = 2.0f * timeStep * dampening * springForce + 1.0f;
  // Both results need the old value and velocity, so they are saved before the references are
  // overwritten.
  const float value = currentValue;
  const float v = velocity;
  currentValue = (a * target + d * value + v * timeStep) / (a + d);
  velocity = (v + springForce * springForce * timeStep * (target - value)) / (a + d);
}

// Takes off or adds a single turn before clamping: -400 becomes -40, but 760 only comes down to
// 400.
float cCameraManager::ClampAngle(float angle, float min, float max) {
  if (angle < -360.0f) angle += 360.0f;
  if (angle > 360.0f) angle -= 360.0f;
  return engine::Mathf::Clamp(angle, min, max);
}

// Points backwards from the camera's own heading, by the length of the arm.
glm::vec3 cCameraManager::GetTargetPostionOffset() const { return transform().forward() * -m_CameraData->m_fArmLength; }

void cCameraManager::CriticallyDampedSpring(float& current, float& velocity, float target, float k, float step) {
  // The damping of twice the root of k is the critical one, the fastest approach without swinging.
  // The new velocity moves the value in the same step, so the step must stay short against 1 over
  // the root of k. From rest, 10 degrees off with k at 31.4 and a step of 0.02, the velocity
  // becomes 6.28 and the yaw moves 0.126.
  velocity += ((target - current) * k - 2.0f * std::sqrt(k) * velocity) * step;
  current += velocity * step;
}

float cCameraManager::PerlinNoise(float x, float y) {
  // Shifts noise centred on 0 into the range 0 to 1; the clamp catches values slightly outside.
  return engine::Mathf::Clamp01(0.5f + 0.5f * glm::perlin(glm::vec2(x, y)));
}

glm::vec3 cCameraManager::PerlinShake(float magnitude, float frequency) const {
  const float s = engine::Time::time() * frequency;
  // Taking off 0.5 centres the shake, so a magnitude of 2 stays within 1 degree either way. Yaw
  // and roll share this sample and sway together, while pitch reads the noise along the other
  // axis.
  const float across = PerlinNoise(0.0f, s) - 0.5f;
  return glm::vec3(PerlinNoise(s, 0.0f) - 0.5f, across, across) * magnitude;
}
