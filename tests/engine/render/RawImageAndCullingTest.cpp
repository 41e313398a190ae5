// Raw images showing textures set at run time, and legacy clips culled by renderers.
#include "support/RenderTestSupport.h"

#include "engine/GameObject.h"
#include "engine/animation/Animation.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasScaler.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RawImage.h"
#include "engine/render/RectTransform.h"
#include "engine/render/RenderModule.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace {

// Raw images are checked by their pixels and clip culling by the clip's clock, both through engine
// objects built in each test. The picture test changes the image's texture or uvRect and calls
// Screen() again: every call clears the default target to black, draws the overlay canvases and
// reads back 64x48 pixels, so a result reflects the state set just before it. The culling test
// reads no pixels; it alternates engine updates with optional renders and compares the clip's
// time.
std::vector<engine::Color32> Screen() {
  engine::Graphics::SetRenderTarget(nullptr);
  engine::Graphics::Clear(true, true, engine::Color::black());
  engine::Canvas::RenderOverlays();
  return engine::Graphics::ReadPixels(0, 0, 64, 48);
}

TEST_F(HeadlessRenderTest, ARawImageShowsTheTextureItIsGivenAtRunTime) {
  auto* canvasObject = engine::GameObject::Create("Canvas");
  canvasObject->AddComponent<engine::Canvas>();
  canvasObject->AddComponent<engine::CanvasScaler>()->uiScaleMode = engine::CanvasScaler::ScaleMode::ConstantPixelSize;
  auto* go = engine::GameObject::Create("Picture", &canvasObject->transform());
  go->AddComponent<engine::RectTransform>()->Fill();
  auto* image = go->AddComponent<engine::RawImage>();
  EXPECT_TRUE(Near(At(Screen(), 64, 10, 10), {255, 255, 255, 255})) << "no texture: its colour";

  // Left half blue, right half yellow; then only the right half shown.
  auto texture = std::make_shared<engine::Texture2D>(8, 1);
  // The vector starts as four blue texels and resize appends four yellow ones. Stretched over 64
  // pixels each texel is 8 wide, so x 10 and x 54 sit well clear of the seam at x 32.
  std::vector<engine::Color32> halves(4, {0, 0, 255, 255});
  halves.resize(8, {255, 255, 0, 255});
  texture->SetPixels32(halves);
  texture->Apply();
  image->SetTexture(texture);
  auto pixels = Screen();
  EXPECT_TRUE(Near(At(pixels, 64, 10, 10), {0, 0, 255, 255}));
  EXPECT_TRUE(Near(At(pixels, 64, 54, 10), {255, 255, 0, 255}));
  // u now runs from 0.5 to 1 across the screen, so pixel 32 samples near 0.75, inside the yellow
  // half. With the whole texture shown it would lie on the seam.
  image->uvRect = {0.5f, 0.0f, 0.5f, 1.0f};
  EXPECT_TRUE(Near(At(Screen(), 64, 32, 10), {255, 255, 0, 255}));

  // A camera's target, drawn into at run time, shown as it is.
  auto target = std::make_shared<engine::RenderTexture>(8, 8);
  // Clear fills whichever target is active, so this one is active only for the magenta fill and is
  // released before the image samples it.
  engine::RenderTexture::SetActive(target.get());
  engine::Graphics::Clear(true, true, engine::Color(1, 0, 1, 1));
  engine::RenderTexture::SetActive(nullptr);
  image->SetTexture(target);
  image->uvRect = {0, 0, 1, 1};
  EXPECT_TRUE(Near(At(Screen(), 64, 32, 24), {255, 0, 255, 255}));
}

TEST_F(HeadlessRenderTest, AClipCulledByRenderersAdvancesOnlyWhileItsRendererIsDrawn) {
  auto* cameraObject = engine::GameObject::Create("Camera");
  cameraObject->transform().SetPosition({0, 0, -10});
  cameraObject->AddComponent<engine::Camera>()->SetTargetTexture(std::make_shared<engine::RenderTexture>(16, 16));
  auto* go = engine::GameObject::Create("Flag");
  go->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Mesh::GetPrimitive(engine::PrimitiveType::Cube));
  go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::make_shared<engine::Material>("Unlit/Color"));
  auto* clip = go->AddComponent<engine::Animation>();
  clip->AddClip("wave", 10.0f);
  clip->cullingType = engine::AnimationCullingType::BasedOnRenderers;
  clip->Play();
  // The update comes before the render, so a render can only affect the clip from the next step
  // on.
  auto step = [&](bool render) {
    m_Engine->Frame(0.1f);
    if (render) engine::RenderModule::RenderFrame();
  };
  step(false);
  step(false);
  EXPECT_FLOAT_EQ(clip->defaultState()->time, 0.0f) << "never drawn: culled";
  step(true);
  EXPECT_FLOAT_EQ(clip->defaultState()->time, 0.0f) << "drawn only after this frame's update";
  step(true);
  EXPECT_NEAR(clip->defaultState()->time, 0.1f, 1e-5f);
  go->transform().SetPosition({0, 100, 0});  // out of the camera's view
  step(true);  // the last rendered frame still showed it
  // The previous step's render no longer had the flag in view, so this update and the next add
  // nothing to 0.2.
  step(true);
  step(false);
  EXPECT_NEAR(clip->defaultState()->time, 0.2f, 1e-5f) << "then culled";
  // Without culling the clip needs no render. It goes on from 0.2 by one step and does not catch
  // up the time it missed.
  clip->cullingType = engine::AnimationCullingType::AlwaysAnimate;
  step(false);
  EXPECT_NEAR(clip->defaultState()->time, 0.3f, 1e-5f);
}

}  // namespace
