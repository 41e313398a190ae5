/*
 * Checks that interface frames keep clear of the screen's borders and that a scaled element fills
 * its parent at a fixed aspect. The border tests build a frame, set the four borders on the page
 * manager by hand and run one engine frame, in which the helper on the frame applies them; the
 * factor test covers the conversion from device pixels to the canvas units those borders use. The
 * scaler tests need no page manager: they build a parent and child in an engine of their own and
 * read the child's rectangle without running a frame.
 */
#include "ui/safearea/cElementScaler.h"
#include "ui/safearea/cSafeRegionHelper.h"

#include "engine/GameObject.h"
#include "engine/render/RectTransform.h"
#include "ui/cUIManager.h"
#include "support/PageHarness.h"

#include <gtest/gtest.h>

namespace {

using Type = cSafeRegionHelper::eHelperType;

// A page manager with no pages; each test sets its interface borders by hand.
class SafeRegionTest : public PageHarness {
protected:
  void SetUp() override {
    PageHarness::SetUp();
    StartPages({});
  }
  // Builds a frame with its helper inside one BuildScope, so that size, position and helper type
  // are all in place when the scope closes.
  engine::RectTransform* Frame(Type type, glm::vec2 size, glm::vec2 position = {0, 0}) {
    engine::Engine::BuildScope scope;
    auto* object = engine::GameObject::Create("Frame");
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->sizeDelta = size;
    rect->anchoredPosition = position;
    object->AddComponent<cSafeRegionHelper>()->m_HelperType = type;
    return rect;
  }
  // The helper reacts during a frame, so one is run after the borders are set. Calling this twice
  // with the same values is how the tests check that an offset is not applied again.
  void Borders(float top, float bottom, float left, float right) {
    manager->m_UIBorderTop = top;
    manager->m_UIBorderBottom = bottom;
    manager->m_UIBorderLeft = left;
    manager->m_UIBorderRight = right;
    engine.Frame(kFrame);
  }
};

// The factor is canvas height over screen height: 1080 / 1440 = 0.75. A screen height of 0 yields
// 0 instead of a division by zero.
TEST(SafeBorderFactor, TurnsDevicePixelsIntoCanvasUnitsOnce) {
  // A 1440-pixel-high phone drawn at 1080 units: three quarters of a unit per pixel.
  EXPECT_FLOAT_EQ(cUIManager::SafeBorderFactor(1440.0f, 1080.0f), 0.75f);
  EXPECT_FLOAT_EQ(cUIManager::SafeBorderFactor(720.0f, 720.0f), 1.0f);
  EXPECT_FLOAT_EQ(cUIManager::SafeBorderFactor(0.0f, 720.0f), 0.0f) << "no screen yet";
}

// The height goes from 1000 to 960 and the centre from 0 to -20, so the top edge drops from 500 to
// 460 while the bottom edge stays at -500.
TEST_F(SafeRegionTest, AnInsetAtTheTopShrinksAWholeFrameAndMovesItDownByHalf) {
  // An 80-pixel notch on a 1440-pixel screen drawn at 720 units is a border of 40.
  const float top = 80.0f * cUIManager::SafeBorderFactor(1440.0f, 720.0f);
  ASSERT_FLOAT_EQ(top, 40.0f);
  engine::RectTransform* frame = Frame(Type::ALL, {500, 1000});
  Borders(top, 0, 0, 0);
  EXPECT_FLOAT_EQ(frame->sizeDelta.y, 960.0f);
  EXPECT_FLOAT_EQ(frame->sizeDelta.x, 500.0f);
  EXPECT_FLOAT_EQ(frame->anchoredPosition.y, -20.0f);
  Borders(top, 0, 0, 0);
  EXPECT_FLOAT_EQ(frame->sizeDelta.y, 960.0f) << "the same borders again change nothing";
  EXPECT_FLOAT_EQ(frame->anchoredPosition.y, -20.0f);
}

// Each edge moves by its own border: top 150 - 40, bottom 50 + 10, left -70 + 20, right 130 - 5.
// The frame ends up 175 x 50 around (37.5, 85); edges are compared because size and centre each
// mix two borders.
TEST_F(SafeRegionTest, EachBorderPushesInOnlyItsOwnEdgeWhereverTheFrameSits) {
  // 200 x 100 at (30, 100): edges left -70, right 130, bottom 50, top 150.
  engine::RectTransform* frame = Frame(Type::ALL, {200, 100}, {30, 100});
  Borders(40, 10, 20, 5);
  const glm::vec2 half = frame->sizeDelta / 2.0f;
  const glm::vec2 at = frame->anchoredPosition;
  EXPECT_FLOAT_EQ(at.y + half.y, 110.0f) << "top";
  EXPECT_FLOAT_EQ(at.y - half.y, 60.0f) << "bottom";
  EXPECT_FLOAT_EQ(at.x - half.x, -50.0f) << "left";
  EXPECT_FLOAT_EQ(at.x + half.x, 125.0f) << "right";
}

TEST_F(SafeRegionTest, OneSidedFramesMoveAwayFromTheirBorderAndKeepTheirSize) {
  struct Case {
    Type type;
    glm::vec2 moved;
  };
  // Borders: top 40, bottom 30, left 20, right 10.
  const Case cases[] = {
      {Type::TOP, {0, -40}}, {Type::BOTTOM, {0, 30}}, {Type::LEFT, {20, 0}}, {Type::RIGHT, {-10, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // Clears the borders left by the previous case, so the new frame starts from its own place
    // without an offset.
    Borders(0, 0, 0, 0);
    engine::RectTransform* frame = Frame(c.type, {200, 100});
    Borders(40, 30, 20, 10);
    EXPECT_FLOAT_EQ(frame->anchoredPosition.x, c.moved.x);
    EXPECT_FLOAT_EQ(frame->anchoredPosition.y, c.moved.y);
    EXPECT_EQ(frame->sizeDelta, glm::vec2(200, 100));
    Borders(40, 30, 20, 10);
    EXPECT_FLOAT_EQ(frame->anchoredPosition.x, c.moved.x) << "reported twice, moved once";
    EXPECT_FLOAT_EQ(frame->anchoredPosition.y, c.moved.y);
  }
}

// The helper must notice that the position is no longer the one it set, and take 200 as the new
// base: 200 - 40 = 160. When the border grows to 60 it starts from that base again, giving 140;
// subtracting from the already shifted 160 would give 100.
TEST_F(SafeRegionTest, AFrameMovedByAnythingElseTakesItsBorderFromItsNewPlace) {
  engine::RectTransform* frame = Frame(Type::TOP, {200, 100});
  Borders(40, 0, 0, 0);
  ASSERT_FLOAT_EQ(frame->anchoredPosition.y, -40.0f);
  frame->anchoredPosition.y = 200.0f;  // an animation puts it elsewhere
  engine.Frame(kFrame);
  EXPECT_FLOAT_EQ(frame->anchoredPosition.y, 160.0f);
  Borders(60, 0, 0, 0);
  EXPECT_FLOAT_EQ(frame->anchoredPosition.y, 140.0f) << "the earlier offset is taken back first";
}

// The element scaler in a parent of a given size.
class ElementScalerTest : public ::testing::Test {
protected:
  // The child starts at (15, 25), off centre, so the later check for a centred position can only
  // pass if the scaler moved it.
  cElementScaler* Scaler(glm::vec2 parentSize, cElementScaler::eReferenceAxis axis) {
    engine::Engine::BuildScope scope;
    auto* parent = engine::GameObject::Create("Parent");
    parent->AddComponent<engine::RectTransform>()->sizeDelta = parentSize;
    auto* child = engine::GameObject::Create("Element", &parent->transform());
    child->AddComponent<engine::RectTransform>()->anchoredPosition = {15, 25};
    auto* scaler = child->AddComponent<cElementScaler>();
    scaler->m_ReferenceAxis = axis;
    return scaler;
  }
  engine::Engine engine;
};

// The reference aspect is 16:9, so a height of 540 gives a width of 960, and a width of 1000 gives
// a height of 562.5. Auto compares the parent's aspect with it: 2400 / 1080 is wider and follows
// the width, 1440 / 1080 is narrower and follows the height. Largest and Smallest follow the
// longer and the shorter side of the parent.
TEST_F(ElementScalerTest, KeepsTheReferenceAspectWhileFillingTheChosenAxis) {
  using A = cElementScaler::eReferenceAxis;
  struct Case {
    glm::vec2 parent;
    A axis;
    glm::vec2 size;
  };
  const Case cases[] = {
      {{1000, 540}, A::Vertical, {960, 540}},
      {{1000, 540}, A::Horizontal, {1000, 562.5f}},
      {{2400, 1080}, A::Auto, {2400, 1350}},   // wider than the reference: covers it by its width
      {{1440, 1080}, A::Auto, {1920, 1080}},   // narrower: covers it by its height
      {{800, 600}, A::Largest, {800, 450}},
      {{800, 600}, A::Smallest, {1066.6667f, 600}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.axis));
    cElementScaler* scaler = Scaler(c.parent, c.axis);
    auto* rect = scaler->m_RectTransform;
    EXPECT_NEAR(rect->sizeDelta.x, c.size.x, 1e-3f);
    EXPECT_NEAR(rect->sizeDelta.y, c.size.y, 1e-3f);
    EXPECT_EQ(rect->anchoredPosition, glm::vec2(0.0f)) << "centred on the parent";
    EXPECT_EQ(rect->anchorMin, glm::vec2(0.5f));
    EXPECT_EQ(rect->pivot, glm::vec2(0.5f));
  }
}

}  // namespace
