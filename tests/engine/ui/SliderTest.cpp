// The toolkit slider: pressed and dragged along its slide area, fill and handle following.
#include "engine/ui/UITestSupport.h"

#include "engine/ui/Slider.h"

namespace {

using engine::TouchPhase;

struct SliderTest : UIToolkitTest {
  engine::Slider* slider = nullptr;
  engine::RectTransform *fill = nullptr, *handle = nullptr;
  std::vector<float> changes;

  // A slider 200 wide at x 60..260, y 100..120, with a fill area and a handle area.
  void SetUp() override {
    UIToolkitTest::SetUp();
    auto* root = Rect("Slider", nullptr, {60, 100}, {200, 20});
    auto* fillArea = Rect("Fill Area", &root->gameObject(), {0, 0}, {0, 0}, false);
    fillArea->Fill();
    fill = Rect("Fill", &fillArea->gameObject(), {0, 0}, {0, 0});
    auto* handleArea = Rect("Handle Slide Area", &root->gameObject(), {0, 0}, {0, 0}, false);
    handleArea->Fill();
    handle = Rect("Handle", &handleArea->gameObject(), {0, 0}, {10, 0});
    handle->pivot = glm::vec2(0.5f);
    handle->sizeDelta = {10, 0};
    slider = root->gameObject().AddComponent<engine::Slider>();
    slider->fillRect = fill;
    slider->handleRect = handle;
    slider->onValueChanged.Add([this](float v) { changes.push_back(v); });
    Frame();
  }
};

TEST_F(SliderTest, APressSetsTheValueUnderTheFingerAndADragFollowsIt) {
  Touch(TouchPhase::Began, {110, 110});  // a quarter along
  Frame();
  EXPECT_NEAR(slider->value(), 0.25f, 1e-4f);
  for (float x : {160.0f, 210.0f, 400.0f}) {
    Touch(TouchPhase::Moved, {x, 150});  // off the slider vertically: still dragging it
    Frame();
  }
  EXPECT_FLOAT_EQ(slider->value(), 1.0f) << "past the end: the maximum";
  Touch(TouchPhase::Ended, {400, 150});
  Frame();
  ASSERT_EQ(changes.size(), 4u);
  EXPECT_NEAR(changes[1], 0.5f, 1e-4f);
  EXPECT_NEAR(changes[2], 0.75f, 1e-4f);
  // The fill reaches the value and the handle sits on it.
  EXPECT_FLOAT_EQ(fill->anchorMax.x, 1.0f);
  EXPECT_FLOAT_EQ(handle->anchorMin.x, 1.0f);
  EXPECT_NEAR(handle->canvasRect().min.x + 5.0f, 260.0f, 1e-3f);
}

TEST_F(SliderTest, ASliderThatIsNotInteractableIgnoresTheFinger) {
  slider->interactable = false;
  Drag({70, 110}, {250, 110});
  EXPECT_FLOAT_EQ(slider->value(), 0.0f);
  EXPECT_TRUE(changes.empty());
}

TEST_F(SliderTest, WholeNumbersSnapAndSettingTheSameValueRaisesNothing) {
  slider->SetRange(0.0f, 2.0f);
  slider->SetWholeNumbers(true);
  Touch(TouchPhase::Began, {170, 110});  // 0.55 of the way: 1.1 -> 1
  Frame();
  EXPECT_FLOAT_EQ(slider->value(), 1.0f);
  EXPECT_FLOAT_EQ(fill->anchorMax.x, 0.5f);
  slider->SetValue(1.0f);
  slider->SetValueWithoutNotify(2.0f);
  EXPECT_EQ(changes, std::vector<float>{1.0f});
  EXPECT_FLOAT_EQ(handle->anchorMin.x, 1.0f) << "the visuals follow a silent set too";
}

}  // namespace
