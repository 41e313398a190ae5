// Rectangular masks cutting the graphics below them to their rectangles.
#include "support/RenderTestSupport.h"

#include "engine/GameObject.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasScaler.h"
#include "engine/render/Graphics.h"
#include "engine/render/Image.h"
#include "engine/render/RawImage.h"
#include "engine/render/RectMask2D.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Texture2D.h"

namespace {

// Masks and graphics are laid out on a 64x48 screen to check which pixels survive the cutting and
// which points can still be hit. The fixture makes a new canvas for each test, Rect() hangs
// rectangles below it or below one another, and Screen() redraws the overlays over black and reads
// them back. Constant pixel size lets the layout numbers be compared directly with pixel
// coordinates, y counting up from the bottom.
struct RectMaskTest : HeadlessRenderTest {
  engine::GameObject* canvasObject = nullptr;

  void SetUp() override {
    HeadlessRenderTest::SetUp();
    canvasObject = engine::GameObject::Create("Canvas");
    canvasObject->AddComponent<engine::Canvas>();
    canvasObject->AddComponent<engine::CanvasScaler>()->uiScaleMode = engine::CanvasScaler::ScaleMode::ConstantPixelSize;
  }

  // A rectangle at `min` from its parent's bottom left, `size` large.
  engine::GameObject* Rect(const char* name, engine::GameObject* parent, glm::vec2 min, glm::vec2 size) {
    auto* object = engine::GameObject::Create(name, &parent->transform());
    auto* rect = object->AddComponent<engine::RectTransform>();
    // With anchors and pivot all at the bottom left, anchoredPosition is the offset of that corner
    // and sizeDelta is the size itself. Spread anchors would add the parent's size to it.
    rect->anchorMin = rect->anchorMax = rect->pivot = glm::vec2(0.0f);
    rect->anchoredPosition = min;
    rect->sizeDelta = size;
    return object;
  }

  static std::vector<engine::Color32> Screen() {
    engine::Graphics::SetRenderTarget(nullptr);
    engine::Graphics::Clear(true, true, engine::Color::black());
    engine::Canvas::RenderOverlays();
    return engine::Graphics::ReadPixels(0, 0, 64, 48);
  }
};

constexpr engine::Color32 kBlack{0, 0, 0, 255}, kWhite{255, 255, 255, 255};

TEST_F(RectMaskTest, NestedMasksCutTheirGraphicsToWhereTheyOverlap) {
  // Masks over x 10..40 and, inside it, x 20..60 by y 0..30: only 20..40 x 10..30 is left.
  auto* outer = Rect("Outer", canvasObject, {10, 10}, {30, 38});
  outer->AddComponent<engine::RectMask2D>();
  // Offsets are relative to the parent: 10 + 10 gives x 20, and 10 - 10 gives y 0.
  auto* inner = Rect("Inner", outer, {10, -10}, {40, 30});
  auto* innerMask = inner->AddComponent<engine::RectMask2D>();
  // On the canvas this spans x -10..90 and y 0..100, more than the screen, so a black pixel can
  // only come from a mask.
  Rect("Picture", inner, {-30, 0}, {100, 100})->AddComponent<engine::Image>();

  auto pixels = Screen();
  EXPECT_EQ(At(pixels, 64, 30, 20), kWhite);
  // In turn: left of the inner mask, right of the outer, below the outer, above the inner, and
  // outside both.
  for (auto [x, y] : {std::pair{15, 20}, {45, 20}, {30, 5}, {30, 35}, {5, 45}})
    EXPECT_EQ(At(pixels, 64, x, y), kBlack) << x << "," << y;

  // Switched off, the inner mask leaves the outer one alone to cut: x 10..40 by y 10..48.
  innerMask->SetEnabled(false);
  pixels = Screen();
  for (auto [x, y] : {std::pair{15, 20}, {30, 40}}) EXPECT_EQ(At(pixels, 64, x, y), kWhite) << x << "," << y;
  for (auto [x, y] : {std::pair{45, 20}, {30, 5}}) EXPECT_EQ(At(pixels, 64, x, y), kBlack) << x << "," << y;
}

TEST_F(RectMaskTest, ACutPictureKeepsItsTextureWhereItWas) {
  // Four stripes, blue, green, red, yellow, over x 0..64; the mask keeps x 16..48.
  auto texture = std::make_shared<engine::Texture2D>(4, 1);
  texture->SetPixels32({{0, 0, 255, 255}, {0, 255, 0, 255}, {255, 0, 0, 255}, {255, 255, 0, 255}});
  texture->SetFilterMode(engine::FilterMode::Point);
  texture->Apply();
  auto* mask = Rect("Mask", canvasObject, {16, 0}, {32, 48});
  mask->AddComponent<engine::RectMask2D>();
  // The -16 undoes the mask's own offset, so the picture starts at screen x 0 and each stripe is
  // 16 pixels wide.
  Rect("Picture", mask, {-16, 0}, {64, 48})->AddComponent<engine::RawImage>()->SetTexture(texture);

  const auto pixels = Screen();
  EXPECT_EQ(At(pixels, 64, 8, 24), kBlack);
  EXPECT_TRUE(Near(At(pixels, 64, 24, 24), {0, 255, 0, 255})) << "the second stripe, not the first squeezed";
  // Red covers x 32..48. Had the texture been squeezed into the mask, yellow would be here.
  EXPECT_TRUE(Near(At(pixels, 64, 40, 24), {255, 0, 0, 255}));
  EXPECT_EQ(At(pixels, 64, 56, 24), kBlack);
}

TEST_F(RectMaskTest, AGraphicCutAwayIsNotTouched) {
  auto* mask = Rect("Mask", canvasObject, {0, 0}, {32, 48});
  mask->AddComponent<engine::RectMask2D>();
  // The picture covers x 16..48 and the mask x 0..32, so only x 16..32 can be hit.
  auto* picture = Rect("Picture", mask, {16, 0}, {32, 48})->AddComponent<engine::Image>();
  EXPECT_TRUE(picture->Raycast({24, 24}));
  EXPECT_FALSE(picture->Raycast({40, 24})) << "inside its rectangle, outside the mask";
  // No draw happens in this test, so Raycast has to follow the mask's present state by itself.
  mask->GetComponent<engine::RectMask2D>()->SetEnabled(false);
  EXPECT_TRUE(picture->Raycast({40, 24}));
}

}  // namespace
