// The back key on every page that has a way back: it does what the page's own way back
// does (BACK, HOME, the panel's X, RESUME, the popup's answer; the results' CONTINUE is
// pressed so in docs/examples/sponsor-walk.jsonl), and on the title it leaves the flow where
// it is.
#include "support/GameHarness.h"

#include "core/save/cSaveDataComponent_Player.h"
#include "engine/input/Input.h"
#include "progression/freegift/cFreeGiftScreen.h"
#include "progression/skills/cTraitPupupWindow.h"
#include "progression/skills/cTraitsScreen.h"
#include "run/flow/cGameModeManager.h"
#include "run/level/cLevelManager.h"
#include "ui/cButton.h"
#include "ui/careermap/cLevelSelectSidePanel.h"
#include "ui/popup/cGenericPopupScreen.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using S = cGameManager::eState;
using P = cPage::ePage;

// A state asked for as the menus ask for it, then waited for with its page fully in.
bool Enter(GameHarness& game, S state, P page) {
  Main::GameManager->StartState(state);
  return game.RunUntil([page] { return GameHarness::PageIn(page); }, 300);
}

bool OnTheMap(GameHarness& game) { return Enter(game, S::LEVEL_SELECT, P::LEVEL_SELECT_SCREEN); }

bool PanelOpen() {
  const cLevelSelectSidePanel* panel = Main::m_LevelSelectSidePanel.get();
  return panel && panel->gameObject().activeInHierarchy() && !panel->IsAnimPlaying();
}

bool InfoPopupOpen() {
  const cTraitsScreen* skills = Main::m_TraitsScreen.get();
  return skills && skills->m_TraitInfoPopup && skills->m_TraitInfoPopup->gameObject().activeInHierarchy();
}

// A run of level 3 (no tutorial) under way.
bool InARun(GameHarness& game) {
  if (!OnTheMap(game) || !Main::LevelManager->SetLevel(2)) return false;
  Main::GameManager->StartState(S::LEVEL_LOADING);
  const auto running = [] {
    using Run = cGameModeManager::InGameState;
    return Main::GameModeManager->GetGameState() == Run::Gameplay && GameHarness::PageIn(P::GAMEPLAY_SCREEN);
  };
  return game.RunUntil(running, 1500);
}

cFreeGiftScreen* GiftScreen() {
  return Main::UIManager->TryGetPage(P::FREE_GIFT_SCREEN)->GetComponentInChildren<cFreeGiftScreen>(true);
}

// The title's free gift, its box tapped open and its prize up with NEXT under it.
bool GiftShown(GameHarness& game) {
  if (!Enter(game, S::FREE_GIFT_ENTER, P::FREE_GIFT_SCREEN)) return false;
  game.Frames(40);  // past the half second before a tap counts
  engine::Input::Instance()->PushTouch(0, engine::TouchPhase::Began, {640, 370}, engine::Time::unscaledTimeAsDouble());
  game.Frames(2);
  engine::Input::Instance()->PushTouch(0, engine::TouchPhase::Ended, {640, 370}, engine::Time::unscaledTimeAsDouble());
  using G = cFreeGiftScreen::eState;
  return game.RunUntil([] { return GiftScreen()->m_State == G::WAIT_FOR_PLAYER_TO_EXIT_SCREEN; }, 300);
}

struct BackCase {
  const char* name;
  std::function<bool(GameHarness&)> reach;  // brings the page up; false when it never came
  S after;                                 // the game flow's state once the key is handled
  std::function<bool()> check;             // what else the key must have done, when anything
};

void PrintTo(const BackCase& c, std::ostream* os) { *os << c.name; }

class BackKeyFlow : public ::testing::TestWithParam<BackCase> {};

TEST_P(BackKeyFlow, TheBackKeyTakesThePagesWayBack) {
  const BackCase& c = GetParam();
  // On the game's own clock, as the walks play: a run's replay is timed by it.
  GameHarness game("", "", 1);
  ASSERT_TRUE(game.started);
  ASSERT_TRUE(game.ReachState(S::TITLE_SCREEN));
  ASSERT_TRUE(game.RunUntil([] { return GameHarness::PageIn(P::TITLE_SCREEN); }));
  ASSERT_TRUE(c.reach(game)) << "the page never came";
  game.Frames(5);
  engine::Input::Instance()->PressBack();
  game.RunUntil([&c] { return Main::GameManager->m_State == c.after; }, 200);
  game.Frames(30);
  EXPECT_EQ(cGameManager::StateName(Main::GameManager->m_State), cGameManager::StateName(c.after));
  if (c.check) {
    EXPECT_TRUE(c.check());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Pages, BackKeyFlow,
    ::testing::Values(
        BackCase{"SettingsGoesToTheTitle", [](GameHarness& g) { return Enter(g, S::SETTINGS, P::SETTINGS_SCREEN); },
                 S::TITLE_SCREEN, [] { return GameHarness::PageIn(P::TITLE_SCREEN); }},
        BackCase{"CreditsGoToTheSettings",
                 [](GameHarness& g) {
                   return Enter(g, S::SETTINGS, P::SETTINGS_SCREEN) && Enter(g, S::CREDITS, P::CREDITS_SCREEN);
                 },
                 S::SETTINGS, [] { return !Main::UIManager->IsPageActive(P::CREDITS_SCREEN); }},
        BackCase{"TheCareerMapGoesToTheTitle", OnTheMap, S::TITLE_SCREEN,
                 [] { return GameHarness::PageIn(P::TITLE_SCREEN); }},
        BackCase{"TheLevelPanelClosesAndTheMapStays",
                 [](GameHarness& g) {
                   if (!OnTheMap(g)) return false;
                   Main::m_LevelSelectSidePanel->Show(0);
                   return g.RunUntil(PanelOpen, 120);
                 },
                 S::LEVEL_SELECT, [] { return !Main::m_LevelSelectSidePanel->gameObject().activeInHierarchy(); }},
        BackCase{"SkillsOpenedFromTheMapGoBackToIt",
                 [](GameHarness& g) {
                   if (!OnTheMap(g)) return false;
                   cButton::PerformAction(cButton::eButton::SET_GAME_STATE, S::TRAITS, "test");
                   return g.RunUntil([] { return GameHarness::PageIn(P::TRAITS_SCREEN); }, 300);
                 },
                 S::LEVEL_SELECT, [] { return GameHarness::PageIn(P::LEVEL_SELECT_SCREEN); }},
        BackCase{"SkillsOpenedFromTheTitleGoBackToIt",
                 [](GameHarness& g) {
                   cButton::PerformAction(cButton::eButton::SET_GAME_STATE, S::TRAITS, "test");
                   return g.RunUntil([] { return GameHarness::PageIn(P::TRAITS_SCREEN); }, 300);
                 },
                 S::TITLE_SCREEN, nullptr},
        BackCase{"ASkillsInfoPopupClosesAndTheSkillsStay",
                 [](GameHarness& g) {
                   if (!Enter(g, S::TRAITS, P::TRAITS_SCREEN)) return false;
                   cButton::PerformAction(cButton::eButton::TRAITS_SHOW_JUMP_INFO, S::NONE, "test");
                   return g.RunUntil(InfoPopupOpen, 120);
                 },
                 S::TRAITS, [] { return !InfoPopupOpen() && GameHarness::PageIn(P::TRAITS_SCREEN); }},
        BackCase{"TheSponsorChallengesGoToTheMap",
                 [](GameHarness& g) { return OnTheMap(g) && Enter(g, S::SPONSORS, P::SPONSORS_SCREEN); },
                 S::LEVEL_SELECT, [] { return GameHarness::PageIn(P::LEVEL_SELECT_SCREEN); }},
        BackCase{"ANoticePopupIsAnsweredAndTheTitleStays",
                 [](GameHarness& g) {
                   Main::m_GenericPopupScreen->SetupInsufficientSurgePoints("the truck");
                   return g.RunUntil([] { return GameHarness::PageIn(P::RATE_ME_SCREEN); }, 120);
                 },
                 S::TITLE_SCREEN, [] { return !Main::UIManager->IsPageActive(P::RATE_ME_SCREEN); }},
        BackCase{"TheGiftsNextGoesToTheTitle", GiftShown, S::TITLE_SCREEN,
                 [] { return GameHarness::PageIn(P::TITLE_SCREEN) && Main::SaveDataPlayer()->GetFreeGiftRecievedCount() == 1; }},
        // Until the box is open the page has no way back: the gift waits for its tap.
        BackCase{"AClosedGiftBoxKeepsThePage",
                 [](GameHarness& g) { return Enter(g, S::FREE_GIFT_ENTER, P::FREE_GIFT_SCREEN); }, S::FREE_GIFT_ENTER,
                 [] {
                   return GameHarness::PageIn(P::FREE_GIFT_SCREEN) &&
                          GiftScreen()->m_State == cFreeGiftScreen::eState::WAIT_TO_OPEN_GIFT;
                 }},
        BackCase{"ARunPauses", InARun, S::PAUSED, [] { return GameHarness::PageIn(P::CONTINUE_SCREEN); }},
        BackCase{"ThePausePageResumesTheRun",
                 [](GameHarness& g) {
                   if (!InARun(g)) return false;
                   Main::GameManager->StartState(S::PAUSED);
                   return g.RunUntil([] { return GameHarness::PageIn(P::CONTINUE_SCREEN); }, 120);
                 },
                 S::PLAYING, [] { return !Main::UIManager->IsPageActive(P::CONTINUE_SCREEN); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The title keeps the key for itself (the app goes to the background), even though its
// SKILLS button is a state button too.
TEST(BackKeyFlowTitle, OnTheTitleTheKeyLeavesTheFlowWhereItIs) {
  GameHarness game;
  ASSERT_TRUE(game.ReachState(S::TITLE_SCREEN));
  ASSERT_TRUE(game.RunUntil([] { return GameHarness::PageIn(P::TITLE_SCREEN); }));
  engine::Input::Instance()->PressBack();
  game.Frames(60);
  EXPECT_EQ(Main::GameManager->m_State, S::TITLE_SCREEN);
  EXPECT_TRUE(GameHarness::PageIn(P::TITLE_SCREEN));
}

}  // namespace
