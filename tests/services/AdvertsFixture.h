#pragma once
// The whole game in process at its title, over the real advert library, with adverts
// due (no runs needed) and the library's adverts set by each case. The library ends
// its adverts on its own clock, so waits for it run in real time.
#include "core/Main.h"
#include "progression/cTweakablesManager.h"
#include "run/input/cInputManager.h"
#include "services/AdFrameworkInterface.h"
#include "services/AdFrameworkManager.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

class AdvertsFixture : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(game.started);
    ASSERT_TRUE(game.ReachState(cGameManager::eState::TITLE_SCREEN));
    ASSERT_TRUE(game.RunUntil([] { return !Main::UIManager->IsTransitioning(); }));
    Main::TweakablesManager->m_nNumberOfRunsBeforeFirstInterstitial = 0;
  }
  // The library's placements, in its configuration's shape.
  static void Library(const std::string& locations) {
    Main::AdFrameworkInterface->SetNewData(R"({"locations": {)" + locations + "}}");
  }
  // Frames until the predicate holds, giving the library's clock time to run.
  bool RunUntilReal(const std::function<bool()>& done, int seconds = 10) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > until) return false;
      game.Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  static bool AdvertBlockerUp() {
    return Main::InputManager && (Main::InputManager->GetInputBlockers() & cInputManager::AdFramework) != 0;
  }
  int Count(const std::string& line) const {
    const auto lines = game.LogLines();
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
  }
  // The analytics reports the game asked for, as "call location" or "call choice".
  std::vector<std::string> Reports() const {
    std::vector<std::string> out;
    for (const auto& l : game.Lines("analytics")) {
      const std::string call = l.value("call", "");
      if (call.rfind("LogVideo", 0) != 0 && call != "LogAdvertRemovalScreen") continue;
      out.push_back(call + " " + l.value("location", l.value("choice", "")));
    }
    return out;
  }

  GameHarness game;
};
