/*
 * Drives the back key's listener walk, first on a bare engine holding just the manager, then in a
 * whole running game. Fake listeners write their names into a shared list as they are asked, so
 * that list shows who was reached and in what order. A static event counts the presses that were
 * handled. The last test counts trace lines instead.
 */
#include "core/Main.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "ui/cUIBackButtonManager.h"
#include "ui/cUIManager.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Zelmont::UI::cUIBackButtonManager;

// Answers with a fixed verdict and logs its name first, so a refusal shows up too. The log is held
// by reference and must outlive the listener; here it belongs to the fixture.
struct Listener : Zelmont::UI::IUIBackButtonListener {
  Listener(std::string name, bool handles, std::vector<std::string>& asked)
      : name(std::move(name)), handles(handles), asked(asked) {}
  void RegisterBackButton() override { Main::BackButtonManager->RegisterBackButton(this); }
  void DeregisterBackButton() override { Main::BackButtonManager->DeRegisterBackButton(this); }
  bool BackButtonPressed() override {
    asked.push_back(name);
    return handles;
  }
  std::string name;
  bool handles;
  std::vector<std::string>& asked;
};

class BackButtonTest : public ::testing::Test {
protected:
  void SetUp() override {
    engine::Engine::BuildScope scope;
    manager = engine::GameObject::Create("BackButtonManager")->AddComponent<cUIBackButtonManager>();
  }
  // The event is static and its handler captures this fixture, so it has to go before the fixture
  // does.
  void TearDown() override { cUIBackButtonManager::OnBackButtonPressed.Remove(handler); }
  // Subscribes rather than just reading the count, so a test calls it once, before its first
  // press.
  int Raised() {
    handler = cUIBackButtonManager::OnBackButtonPressed.Add([this] { ++raised; });
    return raised;
  }

  engine::Engine engine;
  cUIBackButtonManager* manager = nullptr;
  std::vector<std::string> asked;
  int raised = 0;
  int handler = -1;
};

TEST_F(BackButtonTest, TheNewestListenerIsAskedFirstAndTheFirstToHandleItEndsTheWalk) {
  Raised();
  Listener oldest("oldest", true, asked), a("A", true, asked), b("B", false, asked);
  oldest.RegisterBackButton();
  a.RegisterBackButton();
  b.RegisterBackButton();
  manager->DoBackButton();
  // B is asked first and declines, A handles it, and "oldest" is never reached although it would
  // have handled it too.
  EXPECT_EQ(asked, (std::vector<std::string>{"B", "A"}));
  EXPECT_EQ(raised, 1);
}

TEST_F(BackButtonTest, AKeyNobodyHandlesIsIgnored) {
  Raised();
  Listener a("A", false, asked);
  a.RegisterBackButton();
  manager->DoBackButton();
  EXPECT_EQ(asked, (std::vector<std::string>{"A"}));
  EXPECT_EQ(raised, 0);
}

TEST_F(BackButtonTest, DeregisteringRemovesOnlyTheFirstOccurrence) {
  Listener a("A", false, asked), b("B", false, asked);
  a.RegisterBackButton();
  b.RegisterBackButton();
  a.RegisterBackButton();
  // The list was A, B, A. One A goes here and B goes next, so the press finds a single A.
  a.DeregisterBackButton();
  b.DeregisterBackButton();
  b.DeregisterBackButton();  // not there any more: nothing
  manager->DoBackButton();
  EXPECT_EQ(asked, (std::vector<std::string>{"A"}));
}

// The title's rule, in the whole game: with only the title, the top bar and the menus'
// background up, the back key sends the app to the background; with a page over the
// title it goes on to older listeners (none here), and the app stays.
TEST(TitleBackKey, SendsTheAppToTheBackgroundOnlyWhenNothingLiesOverTheTitle) {
  GameHarness game;
  ASSERT_TRUE(game.ReachState(cGameManager::eState::TITLE_SCREEN));
  // The title must have finished arriving, or the first press would meet a page still in
  // transition.
  ASSERT_TRUE(game.RunUntil([] { return !Main::UIManager->IsTransitioning(); }));
  auto moves = [&] { return game.Lines("move_task_to_back").size(); };
  ASSERT_EQ(moves(), 0u);
  Main::BackButtonManager->DoBackButton();
  game.Frames(2);
  EXPECT_EQ(moves(), 1u);

  Main::UIManager->ShowPage(cPage::ePage::RATE_ME_SCREEN);
  game.Frames(2);
  Main::BackButtonManager->DoBackButton();
  game.Frames(2);
  // The count runs from the start of the game, so a total still at 1 means the second press added
  // nothing.
  EXPECT_EQ(moves(), 1u);
}

}  // namespace
