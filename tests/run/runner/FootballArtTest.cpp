// The football the runner carries: drawn, not only a collider.
#include "support/RenderTestSupport.h"

#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "run/runner/cRunnerModel.h"

#include <algorithm>

namespace {

bool Brown(engine::Color32 c) { return c.r > c.g + 25 && c.g > c.b + 10 && c.r < 200; }
// Lit from above, the side facing the camera shows its white as a light grey.
bool White(engine::Color32 c) {
  return std::min({c.r, c.g, c.b}) > 90 && std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) < 24;
}

}  // namespace

TEST_F(HeadlessRenderTest, TheFootballIsABrownBallLongerThanItIsWideWithWhiteStripesAndLaces) {
  engine::GameObject* ball = cRunnerModel::BuildFootball();
  m_Engine->Frame(1.0f / 60.0f);  // the merged-away parts are removed at the end of a frame
  EXPECT_FALSE(ball->GetComponentsInChildren<engine::MeshRenderer>().empty());

  // Seen side on from its laces' side, its long axis up the picture.
  engine::GameObject* eye = engine::GameObject::Create("Eye");
  eye->transform().SetPosition({0, 0, 0.8f});
  eye->transform().SetRotation(engine::Mathf::Euler({0, 180, 0}));
  auto* camera = eye->AddComponent<engine::Camera>();
  camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
  camera->SetBackgroundColor(engine::Color::black());
  camera->SetFieldOfView(30);
  constexpr int kSize = 256;
  auto target = std::make_shared<engine::RenderTexture>(kSize, kSize);
  camera->SetTargetTexture(target);
  camera->Render();
  const auto pixels = target->ReadPixels();

  int brown = 0, white = 0, left = kSize, right = -1, bottom = kSize, top = -1;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const engine::Color32 c = At(pixels, kSize, x, y);
      if (c.r + c.g + c.b < 30) continue;  // background
      brown += Brown(c);
      white += White(c);
      left = std::min(left, x), right = std::max(right, x), bottom = std::min(bottom, y), top = std::max(top, y);
    }
  EXPECT_GT(brown, 5000);
  EXPECT_GT(white, 500) << "stripes and laces";
  EXPECT_GT(brown, 3 * white);
  EXPECT_GT(top - bottom, (right - left) * 3 / 2) << "a prolate ball, its long axis its own Y";
  EXPECT_TRUE(White(At(pixels, kSize, kSize / 2, kSize / 2))) << "the laces face +Z";
}
