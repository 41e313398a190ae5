// The menu background, object following, the Surge effect's states and the baking aid.
#include "presentation/effects/cObjectFollower.h"
#include "presentation/effects/cPlayerEffects.h"
#include "presentation/effects/cPreBakeController.h"
#include "presentation/effects/cScrollyBackground.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using State = cScrollyBackground::eState;

// Gives each test its own engine and steps it at 30 frames a second unless told otherwise.
struct SceneHelpersTest : ::testing::Test {
  engine::Engine e;
  void Frames(int n, float dt = 1.0f / 30.0f) {
    for (int i = 0; i < n; ++i) e.Frame(dt);
  }
};

TEST_F(SceneHelpersTest, TheBackgroundsTwoLayersNeverShowTheSameStripAtOnce) {
  // A fixed seed makes the choice of strips the same on every run, so a failure at a given frame
  // can be repeated.
  engine::Random::InitState(7);
  cScrollyBackground* bg = nullptr;
  {
    engine::Engine::BuildScope scope;
    bg = engine::GameObject::Create("Background")->AddComponent<cScrollyBackground>();
  }
  bg->OnAwake();
  ASSERT_GT(bg->m_UMax, 0.0f);
  std::set<int> stripsShown;
  bool bothShown = false;
  // 1800 steps of a thirtieth of a second. The background is stepped directly, without running
  // engine frames, so every single step can be checked.
  for (int frame = 0; frame < 30 * 60; ++frame) {  // a minute: several cross-fades
    bg->Step(1.0f / 30.0f);
    // Holds even while one layer is fully faded out, so a layer never has to change strip after it
    // has begun to show.
    ASSERT_NE(bg->m_LayerASlot, bg->m_LayerBSlot) << "frame " << frame;
    // The pan's y and w carry the vertical offsets of layers A and B. Each strip is a quarter of
    // the texture, so slot 3 sits at 0.75.
    ASSERT_FLOAT_EQ(bg->m_LayerPan.y, bg->m_LayerASlot * 0.25f);
    ASSERT_FLOAT_EQ(bg->m_LayerPan.w, bg->m_LayerBSlot * 0.25f);
    if (bg->m_LayerAFade > 0.0f && bg->m_LayerBFade > 0.0f) bothShown = true;
    // Only strips with some fade count as shown; a slot picked for an invisible layer does not.
    if (bg->m_LayerAFade > 0.0f) stripsShown.insert(bg->m_LayerASlot);
    if (bg->m_LayerBFade > 0.0f) stripsShown.insert(bg->m_LayerBSlot);
  }
  EXPECT_TRUE(bothShown) << "the layers cross-fade";
  EXPECT_GE(stripsShown.size(), 3u) << "and move on to other strips";
  // Checks that the values reach the renderer's property block and do not stay in the component's
  // fields.
  const auto& block = bg->m_MeshRenderer->propertyBlock();
  EXPECT_TRUE(block.HasProperty("_LayerPanAXY_BXY"));
  EXPECT_FLOAT_EQ(block.GetFloat("_VignetteStrength"), 0.3f);
}

TEST_F(SceneHelpersTest, AHiddenBackgroundComesBackWithItsFirstLayerHalfIn) {
  cScrollyBackground* bg = nullptr;
  {
    engine::Engine::BuildScope scope;
    bg = engine::GameObject::Create("Background")->AddComponent<cScrollyBackground>();
  }
  bg->OnAwake();
  // About 13 seconds of scrolling move the background on from its opening state, so the values
  // checked below come from the reset.
  for (int i = 0; i < 400; ++i) bg->Step(1.0f / 30.0f);
  // The reset happens on hiding, not on showing again: everything below is read while the object
  // is still off and with no further step.
  bg->gameObject().SetActive(false);
  EXPECT_EQ(bg->m_StateA, State::FADE_IN_AND_SCROLL);
  EXPECT_EQ(bg->m_StateB, State::IDLE);
  EXPECT_FLOAT_EQ(bg->m_LayerAFade, 0.5f);
  EXPECT_FLOAT_EQ(bg->m_LayerBFade, 0.0f);
  EXPECT_EQ(bg->m_PanAX, 0.0f);
  EXPECT_NE(bg->m_LayerASlot, bg->m_LayerBSlot);
}

TEST_F(SceneHelpersTest, AFloorFollowerStaysOnTheGroundAndStopsWhenItsTargetIsGone) {
  engine::GameObject* camera = nullptr;
  cObjectFollower* follower = nullptr;
  {
    engine::Engine::BuildScope scope;
    camera = engine::GameObject::Create("Camera");
    follower = engine::GameObject::Create("Shadow")->AddComponent<cObjectFollower>();
    follower->m_FollowTarget = cObjectFollower::FollowTarget::CameraFloor;
    follower->m_FollowObject = camera;
  }
  camera->transform().SetPosition({3, 12, -4});
  // The camera is pitched as well as turned, so a follower that copied the whole rotation would
  // fail the check that its pitch is 0.
  camera->transform().SetEulerAngles({30, 90, 0});
  Frames(1);
  const glm::vec3 at = follower->transform().position();
  EXPECT_NEAR(at.x, 3, 1e-4f);
  EXPECT_NEAR(at.y, 0, 1e-4f);
  EXPECT_NEAR(at.z, -4, 1e-4f);
  EXPECT_NEAR(follower->transform().eulerAngles().y, 90, 1e-3f);
  EXPECT_NEAR(follower->transform().eulerAngles().x, 0, 1e-3f) << "yaw only";
  engine::Destroy(camera);
  // These frames run with the target destroyed. The follower must not read it again and keeps its
  // last position.
  Frames(2);
  EXPECT_NEAR(follower->transform().position().x, 3, 1e-4f) << "left where it was";
}

TEST_F(SceneHelpersTest, TheSurgeEffectStaysOffWithoutARunnerInSurgeMode) {
  cPlayerEffects* effects = nullptr;
  engine::GameObject* sphere = nullptr;
  {
    engine::Engine::BuildScope scope;
    effects = engine::GameObject::Create("Effects")->AddComponent<cPlayerEffects>();
    sphere = engine::GameObject::Create("Sphere");
    sphere->SetActive(false);
    effects->m_sphereEffect = sphere;
  }
  // This fixture makes no runner, so the effect has to cope with finding none on each of these
  // frames.
  Frames(3);
  EXPECT_EQ(effects->m_State, cPlayerEffects::SurgeModeState::Off);
  EXPECT_FALSE(sphere->activeSelf());
}

TEST_F(SceneHelpersTest, TheBakingAidDeletesItsChildrenAndOnlyTracksItsState) {
  cPreBakeController* bake = nullptr;
  {
    engine::Engine::BuildScope scope;
    bake = engine::GameObject::Create("Bake")->AddComponent<cPreBakeController>();
    engine::GameObject::Create("LightProbe", &bake->transform());
    engine::GameObject::Create("Shadow", &bake->transform());
  }
  bake->SetupForBaking();
  EXPECT_EQ(bake->m_eState, cPreBakeController::State::Ready);
  bake->DeleteChildObjects();
  // The children are counted only after a frame, so the test does not depend on their being
  // removed at once.
  Frames(1);
  EXPECT_EQ(bake->transform().childCount(), 0);
  bake->ClearForGame();
  // The children are already gone here, so the call changes only the state back; nothing is
  // restored.
  EXPECT_EQ(bake->m_eState, cPreBakeController::State::NotReady);
}

}  // namespace

#include "support/RunnerFixture.h"

namespace {

// Kept apart from the tests above because it needs the runner fixture, which supplies the engine
// and a runner.
class SurgeEffect : public runner_test::RunnerFixture {};

TEST_F(SurgeEffect, FollowsTheControlledRunnersSurgeModeOnAndOff) {
  cPlayerEffects* effects = nullptr;
  engine::GameObject* sphere = nullptr;
  {
    engine::Engine::BuildScope scope;
    effects = engine::GameObject::Create("Effects")->AddComponent<cPlayerEffects>();
    sphere = engine::GameObject::Create("Sphere");
    sphere->SetActive(false);
    effects->m_sphereEffect = sphere;
  }
  engine.Frame(runner_test::kFrame);
  // Asserted after the first frame because every later step writes through this pointer.
  ASSERT_NE(runner, nullptr);
  // The flag is set directly on the runner, and one frame must be enough for the effect to follow
  // it. The same holds for switching off below.
  runner->m_bSurgeModeActive = true;
  engine.Frame(runner_test::kFrame);
  EXPECT_EQ(effects->m_State, cPlayerEffects::SurgeModeState::On);
  EXPECT_TRUE(sphere->activeSelf());
  runner->m_bSurgeModeActive = false;
  engine.Frame(runner_test::kFrame);
  EXPECT_EQ(effects->m_State, cPlayerEffects::SurgeModeState::Off);
  EXPECT_FALSE(sphere->activeSelf());
}

}  // namespace
