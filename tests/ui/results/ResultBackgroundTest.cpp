// The results page's frozen view: the game camera drawn once into the page's own
// texture when a frame is still to be drawn, given back as it was, and let go when the
// page hides; a headless run that never draws never makes one.
#include "ui/results/ResultsGame.h"

#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/RawImage.h"
#include "engine/render/RenderModule.h"
#include "engine/render/RenderTexture.h"
#include "presentation/camera/cCameraManager.h"

#include <cmath>

namespace {

class ResultBackgroundTest : public ResultsGame {
protected:
  engine::Camera& GameCamera() { return *Main::CameraManager->m_CameraComponent; }
};

TEST_F(ResultBackgroundTest, AHeadlessRunWithNothingToDrawNeverDrawsIt) {
  NewRun(0, true);
  Show(P::RESULTS_SCREEN);
  EXPECT_EQ(Results().m_Background.m_RenderTexture, nullptr);
  EXPECT_FALSE(Results().m_Background.m_Image->enabled());
  EXPECT_FALSE(game.logs.Has("[Render] OpenGL")) << "no graphics context was opened for it";
}

TEST_F(ResultBackgroundTest, WithAFrameStillToDrawTheCameraIsDrawnIntoThePageAndGivenBack) {
  auto* render = engine::Engine::Current().GetModule<engine::RenderModule>();
  ASSERT_NE(render, nullptr);
  render->AddSnapshot({engine::Time::frameCount() + 600, game.dataDir() + "/later.png"});
  engine::Camera& camera = GameCamera();
  camera.SetClearFlags(engine::CameraClearFlags::SolidColor);
  camera.SetBackgroundColor({0.2f, 0.4f, 0.6f, 1.0f});

  NewRun(0, true);
  cUIManager::Show(P::RESULTS_SCREEN);
  game.Frames(1);  // drawn late in the frame it was asked in
  const auto& texture = Results().m_Background.m_RenderTexture;
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->width(), engine::GraphicsDevice::screenWidth());
  EXPECT_TRUE(Results().m_Background.m_Image->enabled());
  EXPECT_EQ(Results().m_Background.m_Image->texture(), texture);
  EXPECT_EQ(camera.clearFlags(), engine::CameraClearFlags::SolidColor) << "the camera gets its clear mode back";
  EXPECT_EQ(camera.targetTexture(), nullptr) << "and draws to the screen again";
  const auto pixels = texture->ReadPixels();
  ASSERT_FALSE(pixels.empty());
  const engine::Color32 corner = pixels.back();  // the sky over the stands
  EXPECT_NEAR(corner.b, 153, 2) << "cleared to the camera's colour, nothing left over";

  Hide(P::RESULTS_SCREEN);
  EXPECT_EQ(Results().m_Background.m_RenderTexture, nullptr);
  EXPECT_FALSE(Results().m_Background.m_Image->enabled());
}

TEST_F(ResultBackgroundTest, TheGameOverPageFreezesItsOwnView) {
  auto* render = engine::Engine::Current().GetModule<engine::RenderModule>();
  render->AddSnapshot({engine::Time::frameCount() + 600, game.dataDir() + "/later.png"});
  NewRun(0, false);
  cUIManager::Show(P::GAME_OVER_SCREEN);
  game.Frames(1);
  EXPECT_NE(Main::m_GameOverScreen->m_Background.m_RenderTexture, nullptr);
  EXPECT_EQ(Results().m_Background.m_RenderTexture, nullptr) << "the results page was not up";
}

}  // namespace
