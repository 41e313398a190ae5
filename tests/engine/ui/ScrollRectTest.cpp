// A scroll view over a column laid out by a group and fitted to its rows.
#include "engine/ui/UITestSupport.h"

#include "engine/render/Graphics.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"

namespace {

// The tests read the content's rectangle for where it is, `changes` for each position reported,
// and `clicks` for taps that reached the first row. The other rows are buttons too, but nothing
// counts their clicks.
struct ScrollRectTest : UIToolkitTest {
  engine::ScrollRect* scroll = nullptr;
  engine::RectTransform* content = nullptr;
  engine::Button* firstRow = nullptr;
  std::vector<glm::vec2> changes;
  int clicks = 0;

  // A 200 x 200 view at (60, 20) over ten rows of 50 with 10 between and 5 of padding:
  // 600 high, 400 of it hidden; it starts at the top.
  void SetUp() override {
    UIToolkitTest::SetUp();
    auto* view = Rect("Scroll View", nullptr, {60, 20}, {200, 200});
    content = Rect("Content", &view->gameObject(), {0, 0}, {0, 0}, false);
    // Anchored along the view's top edge with the pivot at its own top, the content keeps its top
    // at y 220 when the fitter changes its height, and grows downwards.
    content->anchorMin = {0, 1};
    content->anchorMax = {1, 1};
    content->pivot = {0.5f, 1};
    auto* group = content->gameObject().AddComponent<engine::VerticalLayoutGroup>();
    group->padding = {.left = 5, .right = 5, .top = 5, .bottom = 5};
    group->spacing = 10;
    group->childForceExpandHeight = false;
    content->gameObject().AddComponent<engine::ContentSizeFitter>()->verticalFit =
        engine::ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 10; ++i) {
      auto* row = Rect("Row", &content->gameObject(), {0, 0}, {0, 0});
      // Rows are created with no size and get it from the layout: 10 * 50 for the rows, 9 * 10
      // between them and 5 + 5 of padding make the 600 the tests count on.
      row->gameObject().AddComponent<engine::LayoutElement>()->preferredHeight = 50;
      auto* button = row->gameObject().AddComponent<engine::Button>();
      if (i == 0) firstRow = button;
    }
    firstRow->AddListener([this] { ++clicks; });
    scroll = view->gameObject().AddComponent<engine::ScrollRect>();
    scroll->content = content;
    scroll->horizontal = false;
    // Without inertia the content stops where the finger leaves it, so the positions after a drag
    // can be checked exactly.
    scroll->inertia = false;
    scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    scroll->onValueChanged.Add([this](glm::vec2 p) { changes.push_back(p); });
    // The first frame lays out the rows and fits the content. It must report no change of
    // position, as the tap test expects `changes` to be empty.
    Frame();
  }
};

TEST_F(ScrollRectTest, ADragMovesTheContentWithTheFingerToItsNormalisedPosition) {
  EXPECT_FLOAT_EQ(content->canvasRect().size.y, 600.0f);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
  // Position 1 is the top and 0 the bottom, so 1 - 200 / 400 gives 0.5. The tolerance is 0.04
  // units of travel, so the stretch before the drag is recognised must count too. The finger ends
  // above the view and still drags it.
  Drag({160, 100}, {160, 300});  // up by 200 of the 400 hidden: half way
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-4f);
  ASSERT_FALSE(changes.empty());
  EXPECT_NEAR(changes.back().y, 0.5f, 1e-4f);
  EXPECT_EQ(clicks, 0) << "the drag began on a row: it scrolled instead of clicking";

  // 200 units remain hidden. The first drag can use them up and the second has nowhere left to go,
  // so the content's bottom edge must rest on the view's, at y 20.
  Drag({160, 30}, {160, 230}, 4);
  Drag({160, 30}, {160, 230}, 4);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f) << "clamped at the bottom";
  EXPECT_FLOAT_EQ(content->canvasRect().min.y, 20.0f);
}

TEST_F(ScrollRectTest, SettingTheNormalisedPositionMovesTheContentAndIsReportedOnce) {
  scroll->SetVerticalNormalizedPosition(0.25f);
  // A quarter of the hidden 400 lies below the view at 0.25, which puts the content's bottom at 20
  // - 100 = -80.
  EXPECT_NEAR(content->canvasRect().min.y, 20.0f - 0.25f * 400.0f, 1e-3f);
  // Two frames, so that a report repeated on the next frame would show up as a second entry.
  Frame();
  Frame();
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_NEAR(changes[0].y, 0.25f, 1e-4f);
}

TEST_F(ScrollRectTest, ATapOnARowClicksItAndLeavesTheContentWhereItWas) {
  // The first row spans y 165..215: the view's top at 220, less 5 of padding, less its height of
  // 50.
  Tap({160, 190});
  EXPECT_EQ(clicks, 1);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
  EXPECT_TRUE(changes.empty());
}

TEST_F(ScrollRectTest, ElasticContentPulledPastItsEdgeSpringsBack) {
  scroll->movementType = engine::ScrollRect::MovementType::Elastic;
  Touch(engine::TouchPhase::Began, {160, 150});
  Frame();
  Touch(engine::TouchPhase::Moved, {160, 50});  // pulled down past the top by 100
  Frame();
  const float top = content->canvasRect().max().y;
  EXPECT_GT(top, 220.0f - 100.0f);
  EXPECT_LT(top, 220.0f) << "it gives, but less than the finger moved";
  Touch(engine::TouchPhase::Ended, {160, 50});
  // One second of frames for the spring to bring the content's top back to the view's, at y 220.
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_NEAR(content->canvasRect().max().y, 220.0f, 0.5f);
}

TEST_F(ScrollRectTest, ARowHalfOutsideTheViewportIsDrawnAndTouchedOnlyInsideIt) {
  // The first row, 165..215 at the top, moved up by 30: its upper half sticks out.
  content->anchoredPosition.y += 30.0f;
  Frame();
  const engine::UIRect row = firstRow->GetComponent<engine::RectTransform>()->canvasRect();
  // The row is now at 195..245 and the view ends at 220, so y 210 is in the visible half and y 230
  // in the hidden one.
  ASSERT_NEAR(row.min.y, 195.0f, 0.5f);
  // Blue for the view, red for the row and black for the cleared screen tell which of them painted
  // a pixel.
  scroll->GetComponent<engine::Image>()->SetColor(engine::Color(0, 0, 1, 1));
  firstRow->GetComponent<engine::Image>()->SetColor(engine::Color(1, 0, 0, 1));

  engine::Graphics::SetRenderTarget(nullptr);
  engine::Graphics::Clear(true, true, engine::Color::black());
  engine::Canvas::RenderOverlays();
  const std::vector<engine::Color32> pixels = engine::Graphics::ReadPixels(0, 0, kWidth, kHeight);
  auto at = [&](int x, int y) { return pixels[static_cast<size_t>(y * kWidth + x)]; };
  EXPECT_EQ(at(160, 210).r, 255) << "the half inside the view shows";
  EXPECT_EQ(at(160, 230).r, 0) << "the half above the view is cut off";
  EXPECT_EQ(at(160, 230).b, 0) << "nothing of the view is drawn there either";

  // Not even the view's own image may be hit here, as the point is above its edge too.
  EXPECT_EQ(engine::StandaloneInputModule::RaycastTop({160, 230}), nullptr);
  Tap({160, 230});
  EXPECT_EQ(clicks, 0) << "a tap on the hidden half reaches nothing";
  Tap({160, 210});
  EXPECT_EQ(clicks, 1);
}

}  // namespace
