// Text through FreeType and the UI canvases: glyph ink, label pixels, sorting
// order, the scaler's reference resolution and filled images.
#include "support/RenderTestSupport.h"

#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/CanvasScaler.h"
#include "engine/render/Font.h"
#include "engine/render/Graphics.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RectTransform.h"
#include "engine/render/RenderModule.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Text.h"
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <utility>

using namespace engine;

namespace {

Canvas* MakeCanvas(const char* name, int order) {
  GameObject* go = GameObject::Create(name);
  Canvas* canvas = go->AddComponent<Canvas>();
  canvas->sortingOrder = order;
  return canvas;
}

template <class T>
T* MakeElement(Canvas* canvas, const glm::vec2& min, const glm::vec2& size) {
  GameObject* go = GameObject::Create("Element", &canvas->transform());
  auto* rect = go->AddComponent<RectTransform>();
  rect->anchorMin = rect->anchorMax = rect->pivot = glm::vec2(0.0f);
  rect->anchoredPosition = min;
  rect->sizeDelta = size;
  return go->AddComponent<T>();
}

std::vector<Color32> Screen() {
  Graphics::SetRenderTarget(nullptr);
  return Graphics::ReadPixels(0, 0, 64, 48);
}

}  // namespace

TEST(Font, RasterisesGlyphCoverageIntoAlpha) {
  Application::SetContentPath(GAME_CONTENT_DIR);
  auto font = Font::GetDefault();
  ASSERT_NE(font, nullptr);
  auto texture = font->RenderText("I", 32);
  // A capital I is one upright bar: inked in the middle column, clear at the sides.
  ASSERT_GT(texture->height(), 20);
  int inkedRows = 0;
  for (int y = 0; y < texture->height(); ++y)
    if (texture->GetPixel(texture->width() / 2, y).a > 200) ++inkedRows;
  EXPECT_GT(inkedRows, 15);
  EXPECT_EQ(texture->GetPixel(0, texture->height() / 2).a, 0);
  EXPECT_EQ(texture->GetPixel(texture->width() - 1, texture->height() / 2).a, 0);
  EXPECT_EQ(font->MeasureText("", 32).x, 0);
  EXPECT_GT(font->MeasureText("WW", 32).x, font->MeasureText("W", 32).x);
  EXPECT_EQ(font->MeasureText("A\nB", 32).y, 2 * font->MeasureText("A", 32).y);
}

TEST(Font, MissingFileGivesNoFont) { EXPECT_EQ(Font::Load("/nonexistent/font.ttf"), nullptr); }

TEST_F(HeadlessRenderTest, LabelInksThePixelsOfItsGlyphs) {
  Canvas* canvas = MakeCanvas("UI", 0);
  Text* label = MakeElement<Text>(canvas, {0, 0}, {64, 48});
  label->SetText("T");
  label->SetFontSize(40);
  label->SetColor(Color(1.0f, 1.0f, 0.0f, 1.0f));
  Graphics::SetRenderTarget(nullptr);
  Graphics::Clear(true, true, Color::black());
  Canvas::RenderOverlays();
  const auto pixels = Screen();

  // Upper-left alignment: the glyph texture sits at the top left of the screen.
  auto glyphs = Font::GetDefault()->RenderText("T", 40);
  const int top = 48 - glyphs->height();
  int inked = 0, checked = 0;
  for (int y = 0; y < glyphs->height(); ++y)
    for (int x = 0; x < glyphs->width(); ++x) {
      const uint8_t coverage = glyphs->GetPixel(x, y).a;
      const Color32 p = At(pixels, 64, x, top + y);
      if (coverage == 255) {
        EXPECT_TRUE(Near(p, {255, 255, 0, 255})) << x << "," << y;
        ++inked;
      } else if (coverage == 0) {
        EXPECT_TRUE(Near(p, {0, 0, 0, 255})) << x << "," << y;
        ++checked;
      }
    }
  EXPECT_GT(inked, 30);  // the bar and the stem of the T
  EXPECT_GT(checked, 30);
  // Beside the label nothing is drawn.
  EXPECT_TRUE(Near(At(pixels, 64, 63, 0), {0, 0, 0, 255}));
}

TEST_F(HeadlessRenderTest, CanvasesDrawInSortingOrder) {
  // Made in the opposite order to their sorting: the higher order still draws on top.
  Canvas* top = MakeCanvas("Top", 5);
  Canvas* bottom = MakeCanvas("Bottom", 1);
  MakeElement<Image>(top, {0, 0}, {32, 48})->SetColor(Color::red());
  MakeElement<Image>(bottom, {0, 0}, {64, 48})->SetColor(Color::blue());
  Graphics::SetRenderTarget(nullptr);
  Graphics::Clear(true, true, Color::black());
  Canvas::RenderOverlays();
  auto pixels = Screen();
  EXPECT_TRUE(Near(At(pixels, 64, 10, 20), {255, 0, 0, 255}));
  EXPECT_TRUE(Near(At(pixels, 64, 50, 20), {0, 0, 255, 255}));

  // A nested canvas overriding the sorting goes above both; one that does not stays with its parent.
  GameObject* nestedGo = GameObject::Create("Nested", &bottom->transform());
  Canvas* nested = nestedGo->AddComponent<Canvas>();
  nested->overrideSorting = true;
  nested->sortingOrder = 9;
  MakeElement<Image>(nested, {0, 0}, {16, 48})->SetColor(Color::green());
  Canvas::RenderOverlays();
  pixels = Screen();
  EXPECT_TRUE(Near(At(pixels, 64, 5, 20), {0, 255, 0, 255}));
  nested->overrideSorting = false;
  Canvas::RenderOverlays();
  pixels = Screen();
  EXPECT_TRUE(Near(At(pixels, 64, 5, 20), {255, 0, 0, 255}));
}

TEST_F(HeadlessRenderTest, FilledImageShowsItsFillAmountFromTheOrigin) {
  Canvas* canvas = MakeCanvas("UI", 0);
  Image* bar = MakeElement<Image>(canvas, {0, 0}, {64, 48});
  bar->type = Image::Type::Filled;
  bar->SetFillAmount(0.25f);
  auto draw = [&] {
    Graphics::SetRenderTarget(nullptr);
    Graphics::Clear(true, true, Color::black());
    Canvas::RenderOverlays();
    return Screen();
  };
  auto pixels = draw();
  EXPECT_TRUE(Near(At(pixels, 64, 8, 20), {255, 255, 255, 255}));
  EXPECT_TRUE(Near(At(pixels, 64, 24, 20), {0, 0, 0, 255}));
  bar->fillOrigin = 1;
  pixels = draw();
  EXPECT_TRUE(Near(At(pixels, 64, 8, 20), {0, 0, 0, 255}));
  EXPECT_TRUE(Near(At(pixels, 64, 56, 20), {255, 255, 255, 255}));
  bar->SetFillAmount(-1.0f);  // clamped to empty
  pixels = draw();
  EXPECT_TRUE(Near(At(pixels, 64, 56, 20), {0, 0, 0, 255}));
}

// A graphic drawn as it was last frame keeps its mesh; any change shows at the next draw.
TEST_F(HeadlessRenderTest, AnImageRedrawnShowsEachChangeOfColourFadeAndPlace) {
  Canvas* canvas = MakeCanvas("UI", 0);
  auto* group = canvas->gameObject().AddComponent<CanvasGroup>();
  Image* image = MakeElement<Image>(canvas, {0, 0}, {32, 48});
  image->SetColor(Color(1.0f, 0.0f, 0.0f, 1.0f));
  auto draw = [&] {
    Graphics::SetRenderTarget(nullptr);
    Graphics::Clear(true, true, Color::black());
    Canvas::RenderOverlays();
    return Screen();
  };
  EXPECT_TRUE(Near(At(draw(), 64, 10, 20), {255, 0, 0, 255}));
  EXPECT_TRUE(Near(At(draw(), 64, 10, 20), {255, 0, 0, 255})) << "drawn again unchanged";
  image->SetColor(Color(0.0f, 0.0f, 1.0f, 1.0f));
  EXPECT_TRUE(Near(At(draw(), 64, 10, 20), {0, 0, 255, 255}));
  group->alpha = 0.5f;
  EXPECT_TRUE(Near(At(draw(), 64, 10, 20), {0, 0, 128, 255}));
  image->GetComponent<RectTransform>()->anchoredPosition = {32, 0};
  const auto moved = draw();
  EXPECT_TRUE(Near(At(moved, 64, 10, 20), {0, 0, 0, 255}));
  EXPECT_TRUE(Near(At(moved, 64, 50, 20), {0, 0, 128, 255}));
}

TEST_F(HeadlessRenderTest, TranslucentImagesBlendTheirColourAndKeepAnOpaqueFrameOpaque) {
  // Half-transparent white over opaque black: mid grey, still opaque (what a snapshot
  // of a translucent pause panel must show).
  Canvas* canvas = MakeCanvas("UI", 0);
  MakeElement<Image>(canvas, {0, 0}, {32, 48})->SetColor(Color(1.0f, 1.0f, 1.0f, 0.5f));
  Graphics::SetRenderTarget(nullptr);
  Graphics::Clear(true, true, Color::black());
  Canvas::RenderOverlays();
  auto pixels = Screen();
  EXPECT_TRUE(Near(At(pixels, 64, 10, 20), {128, 128, 128, 255}));
  EXPECT_TRUE(Near(At(pixels, 64, 50, 20), {0, 0, 0, 255}));
  // Over a transparent frame the coverage itself is kept.
  Graphics::Clear(true, true, Color::clear());
  Canvas::RenderOverlays();
  pixels = Screen();
  EXPECT_TRUE(Near(At(pixels, 64, 10, 20), {128, 128, 128, 128}));
}

TEST_F(HeadlessRenderTest, SpriteShowsItsTextureRectangle) {
  // A 2x1 texture, left texel red, right texel green; the sprite is the right one only.
  auto texture = std::make_shared<Texture2D>(2, 1);
  texture->SetPixel(0, 0, {255, 0, 0, 255});
  texture->SetPixel(1, 0, {0, 255, 0, 255});
  texture->SetFilterMode(FilterMode::Point);
  texture->Apply();
  Canvas* canvas = MakeCanvas("UI", 0);
  Image* image = MakeElement<Image>(canvas, {0, 0}, {64, 48});
  image->SetSprite(Sprite::Create(texture, {1, 0, 1, 1}));
  Canvas::RenderOverlays();
  const auto pixels = Screen();
  EXPECT_TRUE(Near(At(pixels, 64, 2, 2), {0, 255, 0, 255}));
  EXPECT_TRUE(Near(At(pixels, 64, 60, 40), {0, 255, 0, 255}));
}

TEST_F(HeadlessRenderTest, ScalerMapsTheReferenceResolutionOntoTheScreen) {
  // Reference 32x24 on a 64x48 screen: every canvas unit is two pixels.
  Canvas* canvas = MakeCanvas("UI", 0);
  auto* scaler = canvas->gameObject().AddComponent<CanvasScaler>();
  scaler->referenceResolution = {32, 24};
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2.0f);
  EXPECT_EQ(canvas->size(), glm::vec2(32, 24));
  MakeElement<Image>(canvas, {16, 0}, {16, 24})->SetColor(Color::red());
  Graphics::SetRenderTarget(nullptr);
  Graphics::Clear(true, true, Color::black());
  Canvas::RenderOverlays();
  const auto pixels = Screen();
  EXPECT_TRUE(Near(At(pixels, 64, 31, 10), {0, 0, 0, 255}));
  EXPECT_TRUE(Near(At(pixels, 64, 33, 10), {255, 0, 0, 255}));
}

TEST(CanvasScaler, ScaleFactorByMatchMode) {
  struct Case {
    CanvasScaler::ScreenMatchMode mode;
    float match;
    float width, height, expected;
  };
  const Case cases[] = {
      {CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.0f, 1600, 600, 2.0f},   // width only
      {CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 1.0f, 1600, 600, 1.0f},   // height only
      {CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.5f, 1600, 300, 1.0f},   // 2x and 0.5x meet at 1x
      {CanvasScaler::ScreenMatchMode::Expand, 0.0f, 1600, 600, 1.0f},
      {CanvasScaler::ScreenMatchMode::Shrink, 0.0f, 1600, 600, 2.0f},
  };
  for (const Case& c : cases) {
    CanvasScaler scaler;
    scaler.screenMatchMode = c.mode;
    scaler.matchWidthOrHeight = c.match;
    EXPECT_NEAR(scaler.ComputeScaleFactor(c.width, c.height), c.expected, 1e-4f);
  }
  CanvasScaler constant;
  constant.uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
  constant.scaleFactor = 3.0f;
  EXPECT_FLOAT_EQ(constant.ComputeScaleFactor(100, 100), 3.0f);
}

TEST_F(HeadlessRenderTest, CameraCanvasRendersALabelIntoATextureOnly) {
  // The name and number textures: a camera that sees only a label renders it, on
  // demand, into a transparent target that is read back.
  GameObject* camGo = GameObject::Create("RenderCamera");
  Camera* camera = camGo->AddComponent<Camera>();
  camera->SetClearFlags(CameraClearFlags::SolidColor);
  camera->SetBackgroundColor(Color::clear());
  camera->SetCullingMask(0);
  auto target = std::make_shared<RenderTexture>(128, 32, false);
  camera->SetTargetTexture(target);
  camera->SetEnabled(false);
  Canvas* canvas = MakeCanvas("NameCanvas", 0);
  canvas->renderMode = Canvas::RenderMode::ScreenSpaceCamera;
  canvas->worldCamera = camera;
  Text* label = MakeElement<Text>(canvas, {0, 0}, {128, 32});
  label->alignment = TextAnchor::MiddleCenter;
  label->SetFontSize(24);
  label->SetText("SMITH");
  EXPECT_EQ(canvas->size(), glm::vec2(128, 32));

  camera->Render();
  RenderTexture::SetActive(target.get());
  Texture2D name(128, 32);
  name.ReadPixels(0, 0, 128, 32, 0, 0);
  name.Apply();
  RenderTexture::SetActive(nullptr);
  int inked = 0;
  for (const Color32& p : name.GetPixels32()) inked += p.a > 128;
  EXPECT_GT(inked, 100);
  EXPECT_EQ(name.GetPixel(0, 0).a, 0);    // corners stay transparent
  EXPECT_EQ(name.GetPixel(127, 31).a, 0);

  EXPECT_EQ(Graphics::TakeError(), 0u);
  // The overlay pass leaves it out.
  Graphics::SetRenderTarget(nullptr);
  Graphics::Clear(true, true, Color::black());
  Canvas::RenderOverlays();
  for (const Color32& p : Screen()) ASSERT_TRUE(Near(p, {0, 0, 0, 255}));
}

TEST_F(HeadlessRenderTest, ScreenPointsHitRectanglesInCanvasUnits) {
  Canvas* canvas = MakeCanvas("UI", 0);
  canvas->gameObject().AddComponent<CanvasScaler>()->referenceResolution = {32, 24};  // 2 pixels a unit
  Image* button = MakeElement<Image>(canvas, {8, 4}, {8, 4});
  auto* rect = button->GetComponent<RectTransform>();
  EXPECT_TRUE(rect->ContainsScreenPoint({17, 9}));
  EXPECT_TRUE(rect->ContainsScreenPoint({31, 15}));
  EXPECT_FALSE(rect->ContainsScreenPoint({15, 9}));
  EXPECT_FALSE(rect->ContainsScreenPoint({17, 17}));
}

// Labels that wrap to their rectangle's width and shrink to fit it; every other
// label keeps its lines as written.
TEST_F(HeadlessRenderTest, AWrappingLabelBreaksItsLinesToItsWidthAndOthersKeepThemAsWritten) {
  Canvas* canvas = MakeCanvas("UI", 0);
  auto font = Font::GetDefault();
  ASSERT_NE(font, nullptr);
  const int lineHeight = font->MeasureText("", 16).y;
  const struct {
    const char* text;
    int lines;  // wrapped into a 120 wide label at size 16
  } cases[] = {
      {"one two three four five six seven eight nine ten", 4},
      {"Supercalifragilisticexpialidocious", 3},  // a word too long for a line is broken
      {"short\n\nlines", 3},                       // blank lines stay
      {"fits", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Text* label = MakeElement<Text>(canvas, {0, 0}, {120, 200});
    label->SetText(c.text);
    label->SetFontSize(16);
    const glm::vec2 asWritten = label->preferredSize();
    EXPECT_EQ(glm::ivec2(asWritten), font->MeasureText(c.text, 16)) << "not wrapping: the text as it is";
    label->horizontalOverflow = HorizontalWrapMode::Wrap;
    const glm::vec2 wrapped = label->preferredSize();
    EXPECT_LE(wrapped.x, 120.0f);
    EXPECT_EQ(wrapped.y, static_cast<float>(c.lines * lineHeight));
  }
}

TEST_F(HeadlessRenderTest, ABestFitLabelIsSetSmallerUntilItFitsButNotBelowItsSmallestSize) {
  Canvas* canvas = MakeCanvas("UI", 0);
  Text* label = MakeElement<Text>(canvas, {0, 0}, {120, 40});
  label->SetFontSize(24);
  label->horizontalOverflow = HorizontalWrapMode::Wrap;
  label->resizeTextForBestFit = true;
  label->resizeTextMinSize = 6;
  label->SetText("Fits");
  EXPECT_EQ(label->fontSizeUsed(), 24) << "a text that fits keeps its size";
  label->SetText("You can spend Surge Points to improve your skills or buy new kits.");
  EXPECT_LT(label->fontSizeUsed(), 24);
  EXPECT_LE(label->preferredSize().x, 120.0f);
  EXPECT_LE(label->preferredSize().y, 40.0f);
  label->resizeTextMinSize = 20;
  EXPECT_EQ(label->fontSizeUsed(), 20) << "too long even at its smallest size: set at that size";
}

TEST_F(HeadlessRenderTest, EachLineOfAWrappedCentredLabelIsCentredOnItsOwn) {
  Canvas* canvas = MakeCanvas("UI", 0);
  auto font = Font::GetDefault();
  ASSERT_GT(font->MeasureText("WWWW WW", 12).x, 64);
  ASSERT_LE(font->MeasureText("WWWW", 12).x, 64);
  Text* label = MakeElement<Text>(canvas, {0, 0}, {64, 48});
  label->SetText("WWWW WW");  // "WWWW" over "WW"
  label->SetFontSize(12);
  label->alignment = TextAnchor::MiddleCenter;
  label->horizontalOverflow = HorizontalWrapMode::Wrap;
  Graphics::SetRenderTarget(nullptr);
  Graphics::Clear(true, true, Color::black());
  Canvas::RenderOverlays();
  const auto pixels = Screen();
  auto inked = [&](int x, int y) { return At(pixels, 64, x, y).r > 128; };
  int top = -1, bottom = 48;
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 64; ++x)
      if (inked(x, y)) top = std::max(top, y), bottom = std::min(bottom, y);
  ASSERT_GT(top, bottom);
  const int split = (top + bottom) / 2;
  for (const auto& [from, to] : {std::pair{split + 1, top}, std::pair{bottom, split}}) {
    SCOPED_TRACE(from);
    int left = 64, right = -1;
    for (int y = from; y <= to; ++y)
      for (int x = 0; x < 64; ++x)
        if (inked(x, y)) left = std::min(left, x), right = std::max(right, x);
    ASSERT_GE(right, left);
    EXPECT_NEAR((left + right) / 2.0f, 31.5f, 2.0f);
  }
}

// A lowered 3D view (the weaker quality levels) is stretched over the screen, and the
// interface is drawn over it afterwards at the screen's own size: a label's pixels are
// the same whatever the 3D view's size.
TEST_F(HeadlessRenderTest, ALowered3DViewLeavesTheInterfaceDrawnAtTheScreensSize) {
  auto* cameraObject = GameObject::Create("Camera");
  cameraObject->transform().SetPosition({0, 0, -10});
  Camera* camera = cameraObject->AddComponent<Camera>();
  camera->SetClearFlags(CameraClearFlags::SolidColor);
  camera->SetBackgroundColor(Color(0.0f, 0.0f, 1.0f, 1.0f));
  auto* cube = GameObject::Create("Cube");
  cube->transform().SetLocalScale({3.3f, 3.3f, 1.0f});
  cube->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::GetPrimitive(PrimitiveType::Cube));
  auto material = std::make_shared<Material>("Unlit/Color");
  material->SetColor("_Color", Color(1.0f, 0.0f, 0.0f, 1.0f));
  cube->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
  Canvas* canvas = MakeCanvas("UI", 0);
  Image* panel = MakeElement<Image>(canvas, {0, 0}, {30, 20});
  panel->SetColor(Color::black());
  Text* label = MakeElement<Text>(canvas, {0, 0}, {30, 20});
  label->SetText("88");
  label->SetFontSize(16);
  label->SetColor(Color::white());
  // A one-pixel line across the 3D view.
  MakeElement<Image>(canvas, {50, 0}, {1, 48})->SetColor(Color::white());

  auto frame = [] {
    RenderModule::RenderFrame();
    return Screen();
  };
  const auto full = frame();
  GraphicsDevice::SetResolution(16, 12);
  const auto lowered = frame();
  GraphicsDevice::SetResolution(0, 0);

  int inked = 0;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 30; ++x) {
      ASSERT_EQ(At(lowered, 64, x, y), At(full, 64, x, y)) << "label pixel " << x << "," << y;
      inked += At(full, 64, x, y).r > 200;
    }
  EXPECT_GT(inked, 20) << "the label drew";
  for (int y = 0; y < 48; ++y) {
    EXPECT_TRUE(Near(At(lowered, 64, 50, y), {255, 255, 255, 255})) << y;
    EXPECT_FALSE(Near(At(lowered, 64, 49, y), {255, 255, 255, 255}, 40)) << y;
  }
  // The 3D view still covers the screen, but its edges fall on its coarser pixels.
  EXPECT_TRUE(Near(At(lowered, 64, 63, 47), {0, 0, 255, 255}, 8));
  EXPECT_TRUE(Near(At(lowered, 64, 32, 24), {255, 0, 0, 255}, 8));
  EXPECT_NE(full, lowered);
}
