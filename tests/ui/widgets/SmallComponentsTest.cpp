/*
 * Checks small UI components one at a time, mostly by building an object inside a BuildScope,
 * letting the scope close and then reading what the component did to its object, animator or text.
 * Components that depend on time are driven by Frames, which steps the fixture's engine at 60
 * frames a second. The rules that need no scene, such as KeepsObjectOn and AreaAt, are called
 * directly.
 */
#include "ui/widgets/cBlinkUnderscoreInText.h"
#include "ui/widgets/cCareerButtonPulse.h"
#include "ui/widgets/cDisableOnDevice.h"
#include "ui/widgets/cDisableWithoutNativeSocial.h"
#include "ui/widgets/cGetVersionForCredits.h"
#include "ui/widgets/cHideOnAwake.h"
#include "ui/widgets/cPermanentCallToAction.h"
#include "ui/widgets/cToggleModeScript.h"

#include "core/Main.h"
#include "core/app/ZelApp.h"
#include "core/save/cSaveDataComponent_Player.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Text.h"

#include <gtest/gtest.h>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class SmallComponents : public ::testing::Test {
protected:
  void SetUp() override { engine::Application::SetContentPath(GAME_CONTENT_DIR); }
  void Frames(float seconds) {
    // The slack keeps float rounding from adding a frame: 0.5 s is 30 steps, though the summed t
    // may fall just short of 0.5.
    for (float t = 0; t < seconds - 1e-4f; t += kFrame) engine.Frame(kFrame);
  }
  engine::Engine engine;
};

TEST_F(SmallComponents, TheCursorBlinksAtItsIntervalAndIsOffWhenDisabled) {
  cBlinkUnderscoreInText* blink = nullptr;
  engine::GameObject* cursor = nullptr;
  {
    engine::Engine::BuildScope scope;
    auto* field = engine::GameObject::Create("Field");
    cursor = engine::GameObject::Create("Underscore", &field->transform());
    // The field stays off until m_Item is set and the scope has closed, so the blink starts at the
    // SetActive(true) below and its intervals can be counted from there.
    field->SetActive(false);
    blink = field->AddComponent<cBlinkUnderscoreInText>();
    blink->m_Item = cursor;
  }
  blink->gameObject().SetActive(true);
  EXPECT_FALSE(cursor->activeSelf());
  // The cursor starts hidden and changes every 0.5 s: on at 0.5, off at 1.0, on at 1.5.
  Frames(0.5f);
  EXPECT_TRUE(cursor->activeSelf());
  Frames(0.5f);
  EXPECT_FALSE(cursor->activeSelf());
  Frames(0.5f);
  // An assertion, because the cursor has to be showing here for the check after SetEnabled(false)
  // to prove anything.
  ASSERT_TRUE(cursor->activeSelf());
  blink->SetEnabled(false);
  EXPECT_FALSE(cursor->activeSelf());
}

TEST_F(SmallComponents, TheCareerButtonPulsesAMomentAfterItShowsOnlyBeforeTheFirstLevelIsPassed) {
  cSaveDataComponent_Player* save = nullptr;
  {
    engine::Engine::BuildScope scope;
    save = engine::GameObject::Create("SaveData")->AddComponent<cSaveDataComponent_Player>();
  }
  // Both rounds share one engine and one save. The level is written before the button is built, so
  // the new component finds it in place; 0 must pulse and 3 must not.
  for (int unlocked : {0, 3}) {
    SCOPED_TRACE(unlocked);
    save->GetSaveData().SetLevelUnlockedIndex(unlocked);
    engine::Animator* animator = nullptr;
    {
      engine::Engine::BuildScope scope;
      auto* button = engine::GameObject::Create("CareerButton");
      animator = button->AddComponent<engine::Animator>();
      animator->SetController(engine::AnimatorController::Load("ui/call_to_action.json"));
      button->AddComponent<cCareerButtonPulse>();
    }
    Frames(1.4f);
    EXPECT_FALSE(animator->GetBool("call_to_action")) << "not before 1.5 s";
    // Brings the total to 1.6 s, just past the 1.5 s delay. With level 3 the flag must still be
    // off at the same moment.
    Frames(0.2f);
    EXPECT_EQ(animator->GetBool("call_to_action"), unlocked == 0);
  }
}

TEST_F(SmallComponents, APermanentCallToActionPulsesWheneverShown) {
  engine::Animator* animator = nullptr;
  {
    engine::Engine::BuildScope scope;
    auto* button = engine::GameObject::Create("Button");
    animator = button->AddComponent<engine::Animator>();
    animator->SetController(engine::AnimatorController::Load("ui/call_to_action.json"));
    button->AddComponent<cPermanentCallToAction>();
  }
  // No frame has run, so the flag has to be set by the time the scope closes.
  EXPECT_TRUE(animator->GetBool("call_to_action"));
}

TEST_F(SmallComponents, HideOnAwakeStopsDrawingTheMeshButKeepsTheObject) {
  engine::MeshRenderer* renderer = nullptr;
  {
    engine::Engine::BuildScope scope;
    auto* marker = engine::GameObject::Create("Marker");
    renderer = marker->AddComponent<engine::MeshRenderer>();
    marker->AddComponent<cHideOnAwake>();
  }
  engine.Frame(kFrame);
  EXPECT_FALSE(renderer->enabled());
  EXPECT_TRUE(renderer->gameObject().activeSelf());
}

TEST_F(SmallComponents, DeviceFiltersSwitchOffWhatTheAndroidBuildDoesNotShow) {
  struct Case {
    bool android, iOS, store, on;
  };
  // Each row sets one of the three flags, and the last column is whether the object should still
  // be on. Only the Android flag switches it off.
  const Case cases[] = {{true, false, false, false}, {false, true, false, true}, {false, false, true, true}};
  for (const Case& c : cases) {
    engine::GameObject* object = nullptr;
    {
      engine::Engine::BuildScope scope;
      object = engine::GameObject::Create("Filtered");
      // The flags are set after AddComponent but inside the scope, and the object is read right
      // after it closes. The filter must therefore act on the values set here and not on its
      // defaults.
      auto* filter = object->AddComponent<Zelmont::UI::cDisableOnDevice>();
      filter->m_DisableOnAndroid = c.android;
      filter->m_DisableOniOS = c.iOS;
      filter->m_DisableOnStoreBuild = c.store;
    }
    EXPECT_EQ(object->activeSelf(), c.on) << c.android << c.iOS << c.store;
  }
}

// The filter stands alone with no game object, since KeepsObjectOn decides from the agent's name
// and the filter's own flag.
TEST(DisableWithoutNativeSocial, AGooglePlayOnlyObjectStaysOnlyUnderTheGooglePlayAgent) {
  Zelmont::UI::cDisableWithoutNativeSocial filter;
  filter.m_DisableWithoutGooglePlay = true;
  EXPECT_TRUE(filter.KeepsObjectOn("GooglePlay"));
  EXPECT_FALSE(filter.KeepsObjectOn("GameCenter"));
  EXPECT_FALSE(filter.KeepsObjectOn("")) << "no agent registered";
  Zelmont::UI::cDisableWithoutNativeSocial unfiltered;
  // With the flag left at its default even a missing agent keeps the object on.
  EXPECT_TRUE(unfiltered.KeepsObjectOn(""));
}

TEST_F(SmallComponents, TheCreditsShowTheVersionAndTheBuildNumber) {
  engine::Text* text = nullptr;
  {
    engine::Engine::BuildScope scope;
    auto* app = engine::GameObject::Create("ZelApp")->AddComponent<ZelApp>();
    app->m_BundleVersion = "1.4.2";
    app->m_P4Version = 8812;
    auto* credits = engine::GameObject::Create("Version");
    text = credits->AddComponent<engine::Text>();
    // Switched off before the component is added, so the credits come on only at the SetActive
    // below, when the ZelApp with its version and build number is in place.
    credits->SetActive(false);
    credits->AddComponent<Zelmont::UI::cGetVersionForCredits>();
  }
  text->gameObject().SetActive(true);
  EXPECT_EQ(text->text(), "1.4.2 - 8812");
}

TEST(ToggleModeScript, TheBottomCornersSwitchBetweenTheCheapAndTheNormalObject) {
  using A = cToggleModeScript::eArea;
  const glm::vec2 screen{1280, 720};
  // The y axis counts up from the bottom: 50 of 720 is low enough for a corner, 400 is not. At x
  // 640 the point is low but between the two corners.
  EXPECT_EQ(cToggleModeScript::AreaAt({100, 50}, screen), A::Cheap);
  EXPECT_EQ(cToggleModeScript::AreaAt({1200, 100}, screen), A::Normal);
  EXPECT_EQ(cToggleModeScript::AreaAt({640, 50}, screen), A::None);
  EXPECT_EQ(cToggleModeScript::AreaAt({100, 400}, screen), A::None);
  engine::Engine engine;
  cToggleModeScript* toggle = nullptr;
  engine::GameObject *cheap = nullptr, *normal = nullptr;
  {
    engine::Engine::BuildScope scope;
    cheap = engine::GameObject::Create("Cheap");
    normal = engine::GameObject::Create("Normal");
    toggle = engine::GameObject::Create("Toggle")->AddComponent<cToggleModeScript>();
    toggle->m_CheapModeObject = cheap;
    toggle->m_NormalModeObject = normal;
  }
  // Each choice has to switch one object on and the other off, so both are checked after each
  // call.
  toggle->Choose(A::Cheap);
  EXPECT_TRUE(cheap->activeSelf());
  EXPECT_FALSE(normal->activeSelf());
  toggle->Choose(A::Normal);
  EXPECT_FALSE(cheap->activeSelf());
  EXPECT_TRUE(normal->activeSelf());
}

}  // namespace
