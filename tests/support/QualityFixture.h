#pragma once
// An engine, a fresh data folder for the stored settings, and a headless screen of
// the size a test asks for (no GL context is opened: only the size is kept), for
// the quality manager and the haptics, which read and write those.
#include "core/Main.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/render/GraphicsDevice.h"
#include "platform/device/DeviceEvents.h"
#include "presentation/quality/cQualityManager.h"
#include "support/LogCapture.h"
#include "support/TestTempDir.h"
#include "support/TraceCapture.h"

#include <gtest/gtest.h>

class QualityFixture : public ::testing::Test {
protected:
  void SetUp() override {
    engine::Application::SetPersistentDataPath(TestTempDir("data"));
    engine::Application::SetContentPath(GAME_CONTENT_DIR);
    engine::PlayerPrefs::Reload();
    platform::DeviceEvents::Flush();  // whatever earlier tests left
    UseScreen(1920, 1080);
  }
  void TearDown() override {
    engine::GraphicsDevice::Shutdown();
    Main::QualityManager.reset();
  }

  static void UseScreen(int width, int height) {
    engine::GraphicsDevice::Initialize({.backend = engine::GraphicsBackend::Headless,
                                        .width = width,
                                        .height = height,
                                        .openOnFirstUse = true});
  }
  cQualityManager* MakeQualityManager() {
    return engine::GameObject::Create("QualityManager")->AddComponent<cQualityManager>();
  }

  engine::Engine engine;
  LogCapture log;
  TraceCapture trace;
};
