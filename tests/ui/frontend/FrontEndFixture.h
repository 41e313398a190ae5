#pragma once
// The whole game booted to its title, and the ways into its front-end pages: show a
// page and wait until it is fully in, take a page's screen component, click a toolkit
// button as a finger would.
#include "support/GameHarness.h"

#include "core/save/cSaveDataComponent_Player.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "ui/cPage.h"
#include "ui/cUIManager.h"

#include <gtest/gtest.h>

class FrontEndFixture : public ::testing::Test {
protected:
  using S = cGameManager::eState;
  using P = cPage::ePage;
  using Player = cSaveDataComponent_Player;

  void SetUp() override {
    ASSERT_TRUE(game.started);
    ASSERT_TRUE(game.ReachState(S::TITLE_SCREEN));
    ASSERT_TRUE(FullyIn(P::TITLE_SCREEN));
  }

  bool FullyIn(P page) {
    return game.RunUntil([page] {
      const cPage* p = Main::UIManager->TryGetPage(page);
      return p && p->IsPageActive() && !p->IsInTransition();
    });
  }
  // The screen component under a page, shown or not.
  template <class T>
  static T* ScreenOf(P page) {
    const cPage* p = Main::UIManager->TryGetPage(page);
    return p ? p->gameObject().GetComponentInChildren<T>(true) : nullptr;
  }
  // The page's content going off and on again, as when the page is hidden and shown.
  static void ContentComesOnAgain(P page) {
    engine::GameObject* content = &Main::UIManager->TryGetPage(page)->transform().GetChild(0)->gameObject();
    content->SetActive(false);
    content->SetActive(true);
  }
  static bool Click(engine::Component* onButton) { return onButton->GetComponent<engine::Button>()->Click(); }
  static Player::cSaveDataPlayer& Record() { return *Main::SaveDataPlayer(); }

  GameHarness game;
};
