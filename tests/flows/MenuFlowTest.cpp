/*
 * Drives the menus frame by frame through GameHarness and checks the game state, the pages, the
 * loaded scenes, the time scale and the trace. Input comes from JSON lines keyed by frame number,
 * or from direct calls to the managers where a test needs an exact moment. Each test builds its
 * own harness and reads the running game through Main's shared pointers, so those are used only
 * while a harness is alive. State changes and page transitions take frames to finish, so a test
 * advances the game before checking their outcome.
 */
#include "support/GameHarness.h"

#include "engine/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "run/input/cInputManager.h"
#include "ui/cButton.h"
#include "ui/cUIManager.h"
#include "ui/topbar/cTopBarScreen.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using S = cGameManager::eState;

// LEVEL_STARTING and PLAYING are not scripted: the game must get there by itself between frames
// 120 and 400. LEVEL_COMPLETE is then forced, without playing the level out.
const char* kCareerScript = R"(# title -> career map -> level loading; then back to the career map
{"frame": 60, "kind": "button", "button": "SET_GAME_STATE", "state": "LEVEL_SELECT"}
{"frame": 120, "kind": "button", "button": "SET_GAME_STATE", "state": "LEVEL_LOADING"}
{"frame": 400, "kind": "button", "button": "SET_GAME_STATE", "state": "LEVEL_COMPLETE"}
{"frame": 460, "kind": "button", "button": "SET_GAME_STATE", "state": "LEVEL_SELECT"}
)";

// Gives the time of the first change to the state, or -1 when the trace has none. A state entered
// twice, such as LEVEL_SELECT in the career script, reports its first visit.
double TimeOfChangeTo(const GameHarness& game, const std::string& state) {
  for (const auto& l : game.Lines("game_state"))
    if (l["to"] == state) return l["t"].get<double>();
  return -1.0;
}

TEST(MenuFlow, ScriptedCareerRunLoadsTheStadiumAndTheCareerMapUnloadsIt) {
  GameHarness game(kCareerScript);
  ASSERT_TRUE(game.started);
  ASSERT_TRUE(game.ReachState(S::LEVEL_STARTING, 400));
  EXPECT_NE(engine::SceneManager::GetSceneByName(cGameManager::kStadiumScene), nullptr);
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), cGameManager::kStadiumScene);
  const double loading = TimeOfChangeTo(game, "LEVEL_LOADING");
  const double starting = TimeOfChangeTo(game, "LEVEL_STARTING");
  // Rules out the -1 of a missing change, which could let the next check pass: a start at 1.5 less
  // -1 would give 2.5.
  ASSERT_GT(loading, 0.0);
  // The loading state must last at least two seconds of game time, however fast the stadium loads.
  EXPECT_GE(starting - loading, 2.0);

  // The career map was also the state from frame 60, so the frame count ties this wait to the
  // scripted return at frame 460.
  ASSERT_TRUE(game.RunUntil([] { return Main::GameManager->m_State == S::LEVEL_SELECT && engine::Time::frameCount() > 460; }, 400));
  // The unload is not required in the same frame as the state change; it gets five more frames.
  game.Frames(5);
  EXPECT_EQ(engine::SceneManager::GetSceneByName(cGameManager::kStadiumScene), nullptr);

  std::vector<std::string> changes;
  // The whole list is compared, so an extra or repeated change fails as surely as a missing one.
  for (const auto& l : game.Lines("game_state")) changes.push_back(l["from"].get<std::string>() + ">" + l["to"].get<std::string>());
  const std::vector<std::string> expected = {"LOADING>TITLE_SCREEN", "TITLE_SCREEN>LEVEL_SELECT",
                                             "LEVEL_SELECT>LEVEL_LOADING", "LEVEL_LOADING>LEVEL_STARTING",
                                             "LEVEL_STARTING>PLAYING", "PLAYING>LEVEL_COMPLETE",
                                             "LEVEL_COMPLETE>LEVEL_SELECT"};
  EXPECT_EQ(changes, expected);
  // The loading page came in before the stadium load started.
  int pageIn = -1, sceneLoad = -1;
  // Keeps the last time the page came in but the first stadium load, the strictest pair to
  // compare. If the load never shows up, sceneLoad stays -1 and cannot exceed a found pageIn.
  for (size_t i = 0; i < game.trace.size(); ++i) {
    const auto& l = game.trace[i];
    if (l.value("kind", "") == "page" && l["page"] == "LEVEL_LOADING_SCREEN" && l["event"] == "transition_in_ended")
      pageIn = static_cast<int>(i);
    if (l.value("kind", "") == "scene" && l["event"] == "loading" && l["name"] == cGameManager::kStadiumScene && sceneLoad < 0)
      sceneLoad = static_cast<int>(i);
  }
  EXPECT_GE(pageIn, 0);
  EXPECT_GT(sceneLoad, pageIn);
}

// At 60 frames a second, 0.25 s is about 15 frames, so the title accepts presses from about frame
// 30: the press at 17 is too early and the one at 90 is taken. The last asks for a button that is
// not on the screen then.
TEST(MenuFlow, ButtonPressesDuringAnInTransitionAreIgnored) {
  // The title comes in on frame ~15 and is fully shown about 0.25 s later.
  GameHarness game(R"({"frame": 17, "kind": "button", "button": "TITLE_PLAY_CAREER"}
{"frame": 90, "kind": "button", "button": "SETTINGS_SCREEN_ENTER"}
{"frame": 91, "kind": "button", "button": "FB_INVITE"})");
  game.Frames(120);
  const auto inputs = game.Lines("input");
  // Ignored presses are traced as well, so there is one line for each script entry, in script
  // order.
  ASSERT_EQ(inputs.size(), 3u);
  EXPECT_EQ(inputs[0]["ignored"], "not interactable");
  EXPECT_EQ(inputs[1]["pressed"], true);
  EXPECT_EQ(inputs[2]["ignored"], "no button on screen");
  EXPECT_EQ(Main::GameManager->m_State, S::SETTINGS);
}

TEST(MenuFlow, PauseStopsTimeKeepsTheHudAndResumes) {
  GameHarness game(R"({"frame": 30, "kind": "button", "button": "SET_GAME_STATE", "state": "PLAYING"}
{"frame": 40, "kind": "button", "button": "SET_GAME_STATE", "state": "PAUSED"})");
  ASSERT_TRUE(game.ReachState(S::PLAYING));
  // The script jumps straight to PLAYING without loading a level, so the test puts the HUD up
  // itself.
  Main::UIManager->ShowPage(cPage::ePage::GAMEPLAY_SCREEN);
  ASSERT_TRUE(game.ReachState(S::PAUSED, 100));
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  game.Frames(30);  // the pause page comes in while time stands still
  EXPECT_TRUE(Main::UIManager->IsPageActive(cPage::ePage::CONTINUE_SCREEN));
  EXPECT_TRUE(Main::UIManager->IsPageActive(cPage::ePage::GAMEPLAY_SCREEN));
  // The pause page's resume button has the same GAMEPLAY_PAUSE id that names pausing. No frame
  // runs between the click and the checks after it, so the state and the time scale must change
  // within the click.
  auto* resume = Main::UIManager->TryGetPage(cPage::ePage::CONTINUE_SCREEN)
                     ->TryGetButton(static_cast<int>(cButton::eButton::GAMEPLAY_PAUSE));
  ASSERT_NE(resume, nullptr);
  EXPECT_TRUE(resume->m_ButtonComponent->Click());
  EXPECT_EQ(Main::GameManager->m_State, S::PLAYING);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  game.Frames(30);
  EXPECT_TRUE(Main::UIManager->IsPageActive(cPage::ePage::GAMEPLAY_SCREEN)) << "the HUD stays up through the pause";
  EXPECT_FALSE(Main::UIManager->IsPageActive(cPage::ePage::CONTINUE_SCREEN));
}

// Stopping one frame short of the touch shows that input arrives on its scripted frame and not
// earlier: nothing after 4 frames, the touch after 5, the back key after 6.
TEST(MenuFlow, ScriptedTouchesAndBackKeyReachTheEngineInput) {
  GameHarness game(R"({"frame": 5, "kind": "touch", "finger": 1, "phase": "began", "x": 100, "y": 200}
{"frame": 6, "kind": "back"})");
  game.Frames(4);
  EXPECT_EQ(engine::Input::touchCount(), 0);
  game.Frames(1);
  ASSERT_EQ(engine::Input::touchCount(), 1);
  EXPECT_EQ(engine::Input::GetTouch(0).position.x, 100.0f);
  EXPECT_FALSE(engine::Input::backKeyDown());
  game.Frames(1);
  EXPECT_TRUE(engine::Input::backKeyDown());
}

}  // namespace

namespace {

// The first game must be gone before the second opens its data folder, hence the block and the
// path copied out of it. With a stored boot behind it, the second launch stops at the daily
// rewards.
TEST(MenuFlow, ASecondLaunchCountsTheBootAndTheDailyLogin) {
  std::string dataDir;
  {
    GameHarness first;
    ASSERT_TRUE(first.ReachState(cGameManager::eState::TITLE_SCREEN));
    EXPECT_TRUE(first.Logged("info: Boot Count: 1"));
    dataDir = first.dataDir();
  }
  GameHarness second("", dataDir);
  ASSERT_TRUE(second.ReachState(cGameManager::eState::DAILY_REWARDS));
  EXPECT_TRUE(second.Logged("info: Boot Count: 2"));
  EXPECT_TRUE(second.Logged("info: Daily login: day 1!"));
}

}  // namespace

namespace {

TEST(MenuFlow, SafeAreaInsetsBecomeCanvasUnits) {
  GameHarness game;
  ASSERT_TRUE(game.ReachState(cGameManager::eState::TITLE_SCREEN));
  // A 720-pixel-high screen, a 720-unit reference and a canvas of 720 units: one to one.
  cUIManager::SetSafeAreas(40.0f, 20.0f, 0.0f, 10.0f);
  EXPECT_FLOAT_EQ(Main::UIManager->m_UIBorderTop, 40.0f);
  EXPECT_FLOAT_EQ(Main::UIManager->m_UIBorderBottom, 20.0f);
  EXPECT_FLOAT_EQ(Main::UIManager->m_UIBorderLeft, 0.0f);
  EXPECT_FLOAT_EQ(Main::UIManager->m_UIBorderRight, 10.0f);
  // Clears the insets, set through a static function, so that they do not carry over into later
  // tests.
  cUIManager::SetSafeAreas(0.0f, 0.0f, 0.0f, 0.0f);
}

}  // namespace

namespace {

TEST(MenuFlow, LeavingARunFromThePauseUnloadsTheStadiumAfterTheTransition) {
  GameHarness game(R"({"frame": 30, "kind": "button", "button": "SET_GAME_STATE", "state": "LEVEL_LOADING"})");
  // the run set-up asks for PLAYING once the level is built
  ASSERT_TRUE(game.ReachState(cGameManager::eState::PLAYING, 400));
  cGameManager* gm = Main::GameManager.get();
  gm->StartState(cGameManager::eState::PAUSED);
  // This only begins the move: the stadium is still loaded right after the call, and the new state
  // is reached some frames later. The time scale has to be restored at once, not when the move
  // ends.
  gm->TransitionToState(cGameManager::eState::LEVEL_SELECT);
  EXPECT_TRUE(Main::UIManager->IsPageActive(cPage::ePage::TOP_BAR_SCREEN)) << "the top bar comes at once";
  EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "leaving the pause restores time";
  EXPECT_NE(engine::SceneManager::GetSceneByName(cGameManager::kStadiumScene), nullptr);
  ASSERT_TRUE(game.ReachState(cGameManager::eState::LEVEL_SELECT, 120));
  game.Frames(5);
  EXPECT_EQ(engine::SceneManager::GetSceneByName(cGameManager::kStadiumScene), nullptr);
  // The remembered origin must be cleared when the transition is over.
  EXPECT_EQ(gm->m_TransitionFromState, cGameManager::eState::NONE);
}

}  // namespace

namespace {

TEST(MenuFlow, TheTransitionPageBlocksTheInterfaceUntilAnotherPageIsShown) {
  GameHarness game;
  ASSERT_TRUE(game.ReachState(cGameManager::eState::TITLE_SCREEN));
  // One bit of the blocker mask; the checks mask with it so that other blockers do not affect the
  // result.
  const int blocker = cInputManager::GameEventSystem;
  Main::GameManager->TransitionToState(cGameManager::eState::LEVEL_SELECT);
  EXPECT_NE(Main::InputManager->GetInputBlockers() & blocker, 0);
  Main::UIManager->ShowPage(cPage::ePage::TOP_BAR_SCREEN);  // already up: nothing changes on it
  EXPECT_NE(Main::InputManager->GetInputBlockers() & blocker, 0);
  Main::UIManager->ShowPage(cPage::ePage::SETTINGS_SCREEN);
  // The transition page is still active here, so it is the showing of another page that lifts the
  // block, not the transition page's departure.
  EXPECT_TRUE(Main::UIManager->IsPageActive(cPage::ePage::TRANSITION_SCREEN));
  EXPECT_EQ(Main::InputManager->GetInputBlockers() & blocker, 0);
}

}  // namespace

// The top bar names the page under it: the settings page, opened from the title or come
// back to from the credits, says SETTINGS, not the title or the credits it came from.
TEST(MenuFlow, TheTopBarNamesTheMenuPageUnderItWhereverItCameFrom) {
  GameHarness game;
  ASSERT_TRUE(game.ReachState(cGameManager::eState::TITLE_SCREEN));
  // Gives "?" when the bar or its text is missing, so the comparison fails with a readable value
  // instead of a null access.
  const auto shownTitle = [] {
    const cTopBarScreen* bar = Main::m_TopBarScreen.get();
    return bar && bar->m_GameStateIndentedText ? bar->m_GameStateIndentedText->text() : std::string("?");
  };
  using S = cGameManager::eState;
  // The order is the point: SETTINGS is entered from the title and again from CREDITS, and
  // LEVEL_SELECT again from SPONSORS, so a title left over from the previous page would show up.
  const std::vector<std::pair<S, std::string>> walk = {
      {S::SETTINGS, "SETTINGS"}, {S::CREDITS, "CREDITS"}, {S::SETTINGS, "SETTINGS"}, {S::LEVEL_SELECT, "CAREER"},
      {S::SPONSORS, "SPONSORS"}, {S::LEVEL_SELECT, "CAREER"}};
  for (const auto& [state, title] : walk) {
    Main::GameManager->StartState(state);
    game.Frames(30);
    EXPECT_EQ(shownTitle(), title) << cGameManager::StateName(state);
  }
}
