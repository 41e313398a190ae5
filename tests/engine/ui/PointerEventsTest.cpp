// Touches as pointer events: what is hit, who gets the down, up and click.
#include "engine/ui/UITestSupport.h"

#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"

namespace {

using engine::TouchPhase;

// The cover is the later sibling, so it lies over the button and fills the whole 320 x 240 screen.
// The tapped point (140, 120) is the button's centre, 100 + 80 / 2 by 100 + 40 / 2. Both taps
// there hit the same two graphics, and only the cover's flag differs between them.
TEST_F(UIToolkitTest, AGraphicThatIsNoRaycastTargetLetsTheTouchThroughToTheButtonBelow) {
  auto* buttonRect = Rect("Button", nullptr, {100, 100}, {80, 40});
  auto* button = buttonRect->gameObject().AddComponent<engine::Button>();
  int clicks = 0;
  button->AddListener([&] { ++clicks; });
  auto* cover = Rect("Cover", nullptr, {0, 0}, {320, 240});
  Frame();

  Tap({140, 120});
  EXPECT_EQ(clicks, 0) << "a drawn panel over the button takes the touch";
  // Tap runs its own frames, so the new flag is in force for the next touch without a Frame here.
  cover->GetComponent<engine::Image>()->raycastTarget = false;
  Tap({140, 120});
  EXPECT_EQ(clicks, 1);
  Tap({20, 20});
  EXPECT_EQ(clicks, 1) << "beside the button";
}

TEST_F(UIToolkitTest, AHeldControlHearsTheDownAtOnceAndTheUpWhereverTheFingerLifts) {
  auto* arrow = Rect("Arrow", nullptr, {10, 10}, {40, 40});
  auto* trigger = arrow->gameObject().AddComponent<engine::EventTrigger>();
  // One list for all three events lets the comparisons check their order as well as their number.
  std::vector<std::string> heard;
  trigger->onPointerDown.Add([&](const engine::PointerEventData&) { heard.push_back("down"); });
  trigger->onPointerUp.Add([&](const engine::PointerEventData&) { heard.push_back("up"); });
  trigger->onPointerClick.Add([&](const engine::PointerEventData&) { heard.push_back("click"); });
  Frame();

  Touch(TouchPhase::Began, {30, 30});
  Frame();
  EXPECT_EQ(heard, std::vector<std::string>{"down"});
  for (int i = 0; i < 30; ++i) Frame();  // held for half a second
  EXPECT_EQ(heard.size(), 1u);
  // The arrow covers 10..50 on both axes, so (200, 200) is well outside it. The up still goes to
  // the control that had the down.
  Touch(TouchPhase::Ended, {200, 200});
  Frame();
  EXPECT_EQ(heard, (std::vector<std::string>{"down", "up"})) << "lifted elsewhere: up, no click";

  // Down and up both land on the arrow this time, and the click follows the up.
  Tap({20, 20});
  EXPECT_EQ(heard, (std::vector<std::string>{"down", "up", "down", "up", "click"}));
}

TEST_F(UIToolkitTest, ButtonsClickOnlyWhileInteractableAndActive) {
  auto* rect = Rect("Button", nullptr, {0, 0}, {100, 100});
  auto* button = rect->gameObject().AddComponent<engine::Button>();
  int clicks = 0;
  button->AddListener([&] { ++clicks; });
  button->interactable = false;
  Frame();
  Tap({50, 50});
  EXPECT_EQ(clicks, 0);
  button->interactable = true;
  Tap({50, 50});
  EXPECT_EQ(clicks, 1);
  rect->gameObject().SetActive(false);
  Tap({50, 50});
  EXPECT_EQ(clicks, 1);
}

TEST_F(UIToolkitTest, AClickRunsTheBoundListenersBeforeThoseAddedAtRunTime) {
  auto* rect = Rect("Button", nullptr, {0, 0}, {100, 100});
  auto* button = rect->gameObject().AddComponent<engine::Button>();
  std::vector<std::string> heard;
  // Added in the opposite order to the one expected, so plain order of registration cannot pass
  // the test.
  button->AddListener([&] { heard.push_back("run time"); });
  button->AddBoundListener([&] { heard.push_back("bound"); });
  Frame();
  Tap({50, 50});
  EXPECT_EQ(heard, (std::vector<std::string>{"bound", "run time"}));
}

}  // namespace
