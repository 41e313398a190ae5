/*
 * Drives the camera manager one step at a time and compares its position, rotation, field of view
 * and shake with values worked out by hand. Most tests place the runner, set the track target and
 * then the mode, and call StepCamera with a fixed step; the replay and quality tests run whole
 * engine frames instead, because the animator and the quality check are updated there. Tests write
 * the manager's fields directly to start from a known state, and they do so after choosing the
 * mode. The last group needs no scene, as it covers static angle and spring functions.
 */
#include "support/CameraFixture.h"

#include "engine/GameObject.h"
#include "presentation/camera/cPostProcessingStack.h"

#include <cmath>

namespace camera_test {
namespace {

// The chase point of the in-game camera: arm 5 behind the runner, 1 up, looking at height 1.
glm::vec3 ChasePoint(const engine::Transform& target) {
  // The runner's own height is ignored. A runner at the origin facing +Z gives (0, 2, -5).
  const glm::vec3 t = target.position();
  return glm::vec3(t.x, 1.0f, t.z) - target.forward() * 5.0f + glm::vec3(0.0f, 1.0f, 0.0f);
}

void ExpectNear(const glm::vec3& a, const glm::vec3& b, float tolerance = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

class CameraSteps : public CameraFixture, public ::testing::WithParamInterface<float> {};

// At either physics step the follow factor (step x 80) is past 1, so the camera stands
// on its target after every step; only the rotation is smoothed.
TEST_P(CameraSteps, ChaseAndEndZoneCamerasStandOnTheirTargetAfterEachStep) {
  const float step = GetParam();
  PlaceRunner({3.0f, 0.0f, 10.0f}, 30.0f);
  // Far from the target, so arriving in one step shows that the follow factor is capped at 1. The
  // factors are 1.6 and 3.2, and without the cap the camera would shoot past.
  camera->transform().SetPosition({-20.0f, 15.0f, -40.0f});
  camera->SetTrackTarget(runner);
  camera->SetCameraMode(Mode::InGameCamera);
  camera->StepCamera(step);
  ExpectNear(camera->transform().position(), ChasePoint(runner->transform()));
  EXPECT_GT(engine::Mathf::Angle(camera->transform().forward(), runner->transform().position() - camera->transform().position()), 1.0f)
      << "the rotation only starts to turn";

  auto* zone = engine::GameObject::Create("EndZone");
  zone->transform().SetRotation(engine::Mathf::Euler(0.0f, 90.0f, 0.0f));
  camera->SetEndZone(&zone->transform());
  camera->SetCameraToEndZone();
  // Comes after SetCameraToEndZone, so that the runner's own transform is the target the camera
  // frames.
  camera->SetTrackTarget(&runner->transform());
  camera->SetCameraMode(Mode::EndZoneCamera);
  camera->StepCamera(step);
  // Arm 2 back along the end zone's facing (+X), 0.5 down from the look height.
  ExpectNear(camera->transform().position(), glm::vec3(3.0f - 2.0f, 0.5f, 10.0f));
}

INSTANTIATE_TEST_SUITE_P(FixedSteps, CameraSteps, ::testing::Values(0.02f, 0.04f));

struct YawCase {
  float cameraYaw, runnerYaw;
};

class CameraYawSpring : public CameraFixture, public ::testing::WithParamInterface<YawCase> {};

// Across north the spring turns the short way: a few degrees, not most of a circle.
TEST_P(CameraYawSpring, TurnsTheShortWayWhenTheHeadingCrossesNorth) {
  const YawCase c = GetParam();
  PlaceRunner({0.0f, 0.0f, 0.0f}, c.runnerYaw);
  camera->SetTrackTarget(runner);
  camera->SetCameraMode(Mode::InGameCamera);
  // Shake would add its own turning to the yaw measured below.
  camera->EnableCameraShake(false);
  camera->transform().SetRotation(engine::Mathf::Euler(0.0f, c.cameraYaw, 0.0f));
  // The spring keeps its own last yaw, which has to match the camera's or the first step would
  // start with a jump.
  camera->m_fLastRotation = c.cameraYaw;
  for (int i = 0; i < 10; ++i) {
    const float before = CameraYaw();
    camera->StepCamera(0.02f);
    // DeltaAngle gives the signed shortest turn: from 359 to 1 it is 2 and not -358, so crossing
    // north does not look like a large turn.
    const float turned = engine::Mathf::DeltaAngle(before, CameraYaw());
    // Going the long way round would need far larger steps than this, and would also fail the next
    // check by moving away from the heading.
    EXPECT_LT(std::fabs(turned), 2.0f) << "step " << i;
    // Towards the runner's heading, never away from it.
    EXPECT_LE(std::fabs(engine::Mathf::DeltaAngle(CameraYaw(), c.runnerYaw)),
              std::fabs(engine::Mathf::DeltaAngle(before, c.runnerYaw)) + 1e-3f);
  }
}

INSTANTIATE_TEST_SUITE_P(North, CameraYawSpring,
                         ::testing::Values(YawCase{359.0f, 1.0f}, YawCase{1.0f, 359.0f}, YawCase{350.0f, 10.0f}));

struct FovCase {
  bool sprinting, surge;
  float start, expected;
};

class CameraFieldOfView : public CameraFixture, public ::testing::WithParamInterface<FovCase> {};

TEST_P(CameraFieldOfView, SprintAndSurgeModeNarrowTheViewAndItWidensBack) {
  const FovCase c = GetParam();
  PlaceRunner({0.0f, 0.0f, 0.0f}, 0.0f);
  runner->m_bSprinting = c.sprinting;
  runner->m_bSurgeModeActive = c.surge;
  camera->SetTrackTarget(runner);
  camera->SetCameraMode(Mode::InGameCamera);
  // Set after the mode, so that the step starts from exactly this value. A sprinting runner takes
  // 60 to 59.9, a resting one takes 50 to 50.4, and the view stays where it is at 60 when resting
  // and at 30 when sprinting.
  view->SetFieldOfView(c.start);
  camera->StepCamera(0.02f);
  EXPECT_NEAR(view->fieldOfView(), c.expected, 1e-4f);
}

// One step of 0.02 s at 5 degrees a second: narrowing 0.1; widening twice at double rate, 0.4.
// Surge mode turns sprinting on too, and then neither update touches the view.
INSTANTIATE_TEST_SUITE_P(Steps, CameraFieldOfView,
                         ::testing::Values(FovCase{true, false, 60.0f, 59.9f}, FovCase{false, true, 60.0f, 59.9f},
                                           FovCase{true, true, 45.0f, 45.0f}, FovCase{true, true, 60.0f, 60.0f},
                                           FovCase{false, false, 50.0f, 50.4f}, FovCase{false, false, 60.0f, 60.0f},
                                           FovCase{true, false, 30.0f, 30.0f}));

TEST_F(CameraFixture, ShakeFallsBackToItsRestValuesAtSixUnitsASecond) {
  PlaceRunner({0.0f, 0.0f, 0.0f}, 0.0f);
  camera->SetTrackTarget(runner);
  camera->SetCameraMode(Mode::InGameCamera);
  // Where sprinting left the ramps.
  camera->m_fCurrentMag = 2.0f;
  camera->m_fCurrentShake = 5.0f;
  // One step takes 0.12 off each ramp: 2 becomes 1.88 and 5 becomes 4.88.
  camera->StepCamera(0.02f);
  EXPECT_NEAR(camera->m_fCurrentMag, 2.0f - 6.0f * 0.02f, 1e-4f);
  EXPECT_NEAR(camera->m_fCurrentShake, 5.0f - 6.0f * 0.02f, 1e-4f);
  // Four seconds at 6 a second is far more than either ramp has to lose, so both must stop at
  // their rest values, 0.1 and 2, and not run below them.
  for (int i = 0; i < 200; ++i) camera->StepCamera(0.02f);
  EXPECT_FLOAT_EQ(camera->m_fCurrentMag, 0.1f);
  EXPECT_FLOAT_EQ(camera->m_fCurrentShake, 2.0f);

  runner->m_bSprinting = true;
  camera->StepCamera(0.02f);
  // The net gain is 0.06 in one step, from 0.1 to 0.16.
  EXPECT_NEAR(camera->m_fCurrentMag, 0.1f + 3.0f * 0.02f, 1e-4f) << "sprinting ramps up while the other ramp falls back";
}

TEST_F(CameraFixture, ShakeStaysWithinHalfItsMagnitudeAndOffMeansNone) {
  for (float t : {0.0f, 0.37f, 1.5f, 12.25f}) {
    const float n = cCameraManager::PerlinNoise(t, 0.0f);
    EXPECT_GE(n, 0.0f);
    EXPECT_LE(n, 1.0f);
  }
  // The noise lies between 0 and 1, so a magnitude of 2 can swing by at most 1 to either side once
  // it is centred on zero.
  const glm::vec3 k = camera->PerlinShake(2.0f, 5.0f);
  EXPECT_LE(std::fabs(k.x), 1.0f);
  EXPECT_LE(std::fabs(k.y), 1.0f);
  // The second and third axes share one noise value.
  EXPECT_EQ(k.y, k.z);

  PlaceRunner({0.0f, 0.0f, 0.0f}, 0.0f);
  camera->SetTrackTarget(runner);
  camera->SetCameraMode(Mode::InGameCamera);
  camera->EnableCameraShake(false);
  for (int i = 0; i < 100; ++i) camera->StepCamera(0.02f);
  EXPECT_NEAR(engine::Mathf::ToEuler(camera->transform().rotation()).z, 0.0f, 1e-3f) << "no roll without shake";
}

TEST_F(CameraFixture, EndZoneFramingOfALostRunWithoutReplayStartsNoCelebrationAndKeepsTheView) {
  PlaceRunner({0.0f, 0.0f, 20.0f}, 0.0f);
  run->m_bWon = false;
  run->m_bNeedsReplay = false;
  view->SetFieldOfView(60.0f);
  // Remembered so the test can tell that a lost run leaves the animator's controller alone.
  const auto before = Animator().runtimeAnimatorController();
  camera->SetCameraToEndZone();
  camera->SetTrackTarget(&runner->transform());  // the fixture's runner has no ragdoll
  camera->SetCameraMode(Mode::EndZoneCamera);
  EXPECT_EQ(Animator().runtimeAnimatorController(), before);
  for (int i = 0; i < 50; ++i) camera->StepCamera(0.02f);
  EXPECT_FLOAT_EQ(view->fieldOfView(), 60.0f);
  // The target stands at z 20 and the arm is 2 long, which gives 18; the height is the look height
  // of 1 less 0.5.
  ExpectNear(camera->transform().position(), glm::vec3(0.0f, 0.5f, 18.0f));

  run->m_bWon = true;
  // The controller is swapped when the mode is entered, so the mode has to be set again after the
  // run is marked as won.
  camera->SetCameraMode(Mode::EndZoneCamera);
  EXPECT_EQ(Animator().runtimeAnimatorController(), camera->m_CelebrationController);
  camera->StepCamera(0.02f);
  // One step narrows the view by 0.03, from 60 to 59.97.
  EXPECT_NEAR(view->fieldOfView(), 60.0f - 0.02f * 5.0f * 0.3f, 1e-4f) << "a won run narrows slowly towards 40";
}

TEST_F(CameraFixture, ReplayModeParksTheHolderAndPlaysOneOfTheTwoReplayShots) {
  camera->SetCameraMode(Mode::ReplayCamera);
  // The holder is parked as soon as the mode is set, before any frame has run.
  EXPECT_EQ(camera->m_CameraHolder->transform().position(), cCameraManager::kParkedHolderPosition);
  const int choice = Animator().GetInteger(cCameraManager::kRandomAnimChoice);
  ASSERT_TRUE(choice == 0 || choice == 1);
  // The choice is only a parameter until the animator updates, so the state can be checked after a
  // frame at the earliest.
  engine.Frame(kFrame);
  EXPECT_TRUE(Animator().IsInState(choice == 0 ? "ReplaySide" : "ReplayHigh"));
  // The replay shots follow the runner, from the shot's first update on.
  engine.Frame(kFrame);
  EXPECT_EQ(camera->m_CameraHolder->transform().position(), runner->transform().position());
}

TEST_F(CameraFixture, EndZoneTurnDirectionComesFromTheTable) {
  // Repeated, because each call may pick a different direction.
  for (int i = 0; i < 5; ++i) {
    camera->RandomiseEndzoneCamera();
    EXPECT_TRUE(camera->m_camRotDir == 1 || camera->m_camRotDir == -1);
  }
}

struct FocalCase {
  float height, focalLength;
};

class FocalLength : public CameraFixture, public ::testing::WithParamInterface<FocalCase> {};

TEST_P(FocalLength, FollowsTheScreenHeight) {
  EXPECT_FLOAT_EQ(camera->FocalLengthFor(GetParam().height), GetParam().focalLength);
}

// The three rows lie on one straight line, 42.5 less for every 1125 of height, so a height of zero
// still gives a finite 127.5.
INSTANTIATE_TEST_SUITE_P(Heights, FocalLength,
                         ::testing::Values(FocalCase{1125.0f, 85.0f}, FocalCase{2250.0f, 42.5f}, FocalCase{0.0f, 127.5f}));

TEST_F(CameraFixture, PostProcessingGoesAtLowQualityAndSetupThenLeavesItAlone) {
  ASSERT_TRUE(camera->m_PostProcessing);
  camera->SetupPostProcessing("Stadium_Day_Mid");
  EXPECT_EQ(camera->m_PostProcessing->m_Profile, "Stadium_Day_Mid");

  quality->m_CurrentQuality = cQualityManager::eQuality::LOW;
  // The change of quality takes effect in the frame update: the component is removed at low
  // quality and added again at high.
  engine.Frame(kFrame);
  EXPECT_FALSE(camera->m_PostProcessing);
  EXPECT_EQ(camera->GetComponent<cPostProcessingStack>(), nullptr);
  camera->SetupPostProcessing("Stadium_Day_Low");  // nothing to set up
  EXPECT_FALSE(camera->m_PostProcessing);

  quality->m_CurrentQuality = cQualityManager::eQuality::HIGH;
  engine.Frame(kFrame);
  ASSERT_TRUE(camera->m_PostProcessing);
  // The earlier profile is not carried over, so SetupPostProcessing has to be called again after a
  // return from low quality.
  EXPECT_TRUE(camera->m_PostProcessing->m_Profile.empty()) << "a fresh component";

  camera->SetupPostProcessing("");
  EXPECT_TRUE(Logged("No Post processing profile assigned to current stadium"));
  EXPECT_TRUE(camera->m_PostProcessing->m_Profile.empty());
}

TEST(CameraAngles, ClampAngleWrapsOnceThenClamps) {
  struct Case {
    float angle, min, max, expected;
  };
  // One turn is added or taken off before the limits apply: -400 becomes -40 and 400 becomes 40.
  // 720 becomes 360, which fits under 400, and 50 needs no turn but is cut to 30.
  for (const Case& c : {Case{-400.0f, -360.0f, 360.0f, -40.0f}, Case{400.0f, -360.0f, 360.0f, 40.0f},
                        Case{50.0f, 0.0f, 30.0f, 30.0f}, Case{-10.0f, 0.0f, 30.0f, 0.0f}, Case{720.0f, -90.0f, 400.0f, 360.0f}})
    EXPECT_FLOAT_EQ(cCameraManager::ClampAngle(c.angle, c.min, c.max), c.expected) << c.angle;
}

TEST(CameraAngles, SpringsSettleOnTheirTarget) {
  float value = 0.0f, velocity = 0.0f;
  // Value and velocity are passed by reference and carry over from call to call. 500 steps of 0.02
  // make ten seconds, ample time to settle.
  for (int i = 0; i < 500; ++i) cCameraManager::Spring(value, velocity, 10.0f, 1.0f, 10.0f, 0.02f);
  EXPECT_NEAR(value, 10.0f, 1e-3f);
  float yaw = 0.0f, spin = 0.0f;
  float peak = 0.0f;
  for (int i = 0; i < 500; ++i) {
    cCameraManager::CriticallyDampedSpring(yaw, spin, 90.0f, 10.0f * engine::Mathf::PI, 0.02f);
    // The end value alone would hide an overshoot, so the highest yaw on the way is kept; it may
    // pass 90 by less than 2.
    peak = std::max(peak, yaw);
  }
  EXPECT_NEAR(yaw, 90.0f, 1e-2f);
  EXPECT_LT(peak, 92.0f) << "critically damped: next to no overshoot";
}

}  // namespace
}  // namespace camera_test
