// Layout groups, layout elements and content size fitters.
#include "engine/ui/UITestSupport.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"

namespace {

// Small trees of rectangles are given a layout group and per-child wishes, laid out by Frame(),
// and then measured through canvasRect(). Sized() attaches those wishes as a layout element, with
// -1 standing for a size the child does not ask for. Rectangles are read only after Frame(), and a
// changed group setting needs another Frame() before it is measured.
engine::LayoutElement* Sized(engine::RectTransform* rect, float preferredWidth, float preferredHeight,
                             float flexibleWidth = -1.0f) {
  auto* e = rect->gameObject().AddComponent<engine::LayoutElement>();
  e->preferredWidth = preferredWidth;
  e->preferredHeight = preferredHeight;
  e->flexibleWidth = flexibleWidth;
  return e;
}

TEST_F(UIToolkitTest, AColumnStacksItsChildrenFromTheTopInsideThePaddingAndFitsItsHeight) {
  // The column starts with no height, so the height measured later comes entirely from the fitter.
  auto* column = Rect("Column", nullptr, {20, 0}, {200, 0}, false);
  auto* group = column->gameObject().AddComponent<engine::VerticalLayoutGroup>();
  // Left and right padding leave 200 - 4 - 6 = 190 for the rows, starting at x 20 + 4 = 24.
  group->padding = {.left = 4, .right = 6, .top = 5, .bottom = 7};
  group->spacing = 10;
  group->childForceExpandHeight = false;
  column->gameObject().AddComponent<engine::ContentSizeFitter>()->verticalFit =
      engine::ContentSizeFitter::FitMode::PreferredSize;
  std::vector<engine::RectTransform*> rows;
  // Rows begin as 1x1, so any other size found afterwards was set by the group.
  for (float h : {30.0f, 50.0f, 20.0f}) rows.push_back(Sized(Rect("Row", &column->gameObject(), {0, 0}, {1, 1}), -1, h)->GetComponent<engine::RectTransform>());
  auto* skipped = Rect("Badge", &column->gameObject(), {0, 0}, {9, 9});
  // If it were counted, the badge would add its height and one more spacing, 19 in all, to the
  // column.
  skipped->gameObject().AddComponent<engine::LayoutElement>()->ignoreLayout = true;
  Frame();

  // 5 + 30 + 10 + 50 + 10 + 20 + 7 = 132 high, from y 0 (its bottom left stays put).
  const engine::UIRect c = column->canvasRect();
  EXPECT_FLOAT_EQ(c.size.y, 132.0f);
  // Each top is the one above less that row's height and the spacing: 127, then 127 - 30 - 10 =
  // 87, then 87 - 50 - 10 = 27. The last row's 20 leaves the bottom padding of 7.
  const float tops[] = {132 - 5, 132 - 45, 132 - 105};
  const float heights[] = {30, 50, 20};
  for (int i = 0; i < 3; ++i) {
    const engine::UIRect r = rows[static_cast<size_t>(i)]->canvasRect();
    EXPECT_FLOAT_EQ(r.max().y, tops[i]) << "row " << i;
    EXPECT_FLOAT_EQ(r.size.y, heights[i]) << "row " << i;
    EXPECT_FLOAT_EQ(r.min.x, 24.0f) << "row " << i;
    EXPECT_FLOAT_EQ(r.size.x, 190.0f) << "controlled and expanded across: the width inside the padding";
  }
  EXPECT_EQ(skipped->canvasRect().min, glm::vec2(20, 0)) << "an element ignoring layout keeps its place";
}

TEST_F(UIToolkitTest, ARowSharesItsSurplusByFlexibleSize) {
  auto* row = Rect("Row", nullptr, {0, 0}, {300, 40}, false);
  auto* group = row->gameObject().AddComponent<engine::HorizontalLayoutGroup>();
  group->childForceExpandWidth = false;
  // The preferred widths use 100 of 300. The other 200 is split 1 to 3, so A gets 50 + 50 and B
  // gets 50 + 150.
  auto* a = Sized(Rect("A", &row->gameObject(), {0, 0}, {1, 1}), 50, -1, 1)->GetComponent<engine::RectTransform>();
  auto* b = Sized(Rect("B", &row->gameObject(), {0, 0}, {1, 1}), 50, -1, 3)->GetComponent<engine::RectTransform>();
  Frame();
  EXPECT_FLOAT_EQ(a->canvasRect().size.x, 100.0f);
  EXPECT_FLOAT_EQ(b->canvasRect().size.x, 200.0f);
  EXPECT_FLOAT_EQ(b->canvasRect().min.x, 100.0f);
  // A asked for no height, yet it is stretched to the row's full 40.
  EXPECT_FLOAT_EQ(a->canvasRect().size.y, 40.0f);
}

TEST_F(UIToolkitTest, ChildrenTheGroupDoesNotSizeKeepTheirSizeAndAreAligned) {
  auto* row = Rect("Row", nullptr, {0, 0}, {300, 100}, false);
  auto* group = row->gameObject().AddComponent<engine::HorizontalLayoutGroup>();
  // With control and expansion both off, the children's own rectangles decide their sizes and the
  // group only places them.
  group->childControlWidth = group->childControlHeight = false;
  group->childForceExpandWidth = group->childForceExpandHeight = false;
  group->childAlignment = engine::TextAnchor::MiddleCenter;
  group->spacing = 20;
  auto* a = Rect("A", &row->gameObject(), {0, 0}, {60, 30});
  auto* b = Rect("B", &row->gameObject(), {0, 0}, {80, 50});
  Frame();
  // 60 + 20 + 80 = 160 wide, centred in 300: from x 70.
  EXPECT_EQ(a->canvasRect().min, glm::vec2(70, 35));
  // Each child is centred vertically on its own: (100 - 30) / 2 = 35 for A and (100 - 50) / 2 = 25
  // for B.
  EXPECT_EQ(a->canvasRect().size, glm::vec2(60, 30));
  EXPECT_EQ(b->canvasRect().min, glm::vec2(150, 25));
  // B now comes first and takes the start of the centred block, which is still 160 wide and so
  // still begins at x 70.
  group->reverseArrangement = true;
  Frame();
  EXPECT_FLOAT_EQ(b->canvasRect().min.x, 70.0f);
}

}  // namespace
