#pragma once
// A page manager on its own engine: the "UI" canvas (1280 x 720 reference), the pages
// of a draw-order list, fixed 60 Hz frames, and the log and trace captured. For tests
// of pages, popups and widgets without the rest of "Main".
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasScaler.h"
#include "ui/cPageTemplates.h"
#include "ui/cUIManager.h"
#include "support/LogCapture.h"
#include "support/TraceCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

class PageHarness : public ::testing::Test {
protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  void SetUp() override { engine::Application::SetContentPath(GAME_CONTENT_DIR); }
  void TearDown() override { engine::Time::SetTimeScale(1.0f); }

  // The "UI" canvas and a page manager with this draw order; `more` adds objects to
  // the same build (managers the pages read); then one frame runs the start-up.
  void StartPages(std::vector<cUIManager::sPageResource> order, const std::function<void()>& more = {}) {
    {
      engine::Engine::BuildScope scope;
      auto* ui = engine::GameObject::Create("UI");
      ui->AddComponent<engine::Canvas>();
      ui->AddComponent<engine::CanvasScaler>()->referenceResolution = {1280.0f, 720.0f};
      if (more) more();
      manager = engine::GameObject::Create("UIManager")->AddComponent<cUIManager>();
      manager->m_PageDrawOrder = std::move(order);
    }
    engine.Frame(kFrame);
  }
  static cUIManager::sPageResource Entry(cPage::ePage page,
                                         cUIManager::PageTemplate t = cPageTemplates::BuildStandardPage,
                                         std::string name = "Page") {
    return {page, std::move(name), std::move(t)};
  }
  // The entry of an authored template, dressed in its art.
  static cUIManager::sPageResource Authored(cPage::ePage page, const std::string& templateName) {
    return {page, templateName, cPageTemplates::Find(templateName)};
  }
  void Frames(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += kFrame) engine.Frame(kFrame);
  }

  LogCapture log;
  TraceCapture trace;
  engine::Engine engine;
  cUIManager* manager = nullptr;
};
