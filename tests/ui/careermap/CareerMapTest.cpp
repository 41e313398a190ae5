/*
 * Checks the career map against its 80 shipped levels: what the nodes show, when a star gate lets
 * the line through, where the strip scrolls and how the side panel reacts. A typical test writes
 * results into the player data, calls SeenAsItIs when the map should find nothing new, shows the
 * map, then clicks or lets time run and reads the widgets. That order matters, because the map
 * compares the results with its last showing. AutoScrollTarget and GroupCulling are fed plain
 * numbers and need no running game, while the truck tutorial test boots the game twice over one
 * save directory.
 */
#include "ui/careermap/CareerMapFixture.h"

#include "gameflow/cGameManager.h"
#include "engine/ui/ScrollRect.h"
#include "run/level/cLevelListTRVK.h"
#include "run/level/cLevelManager.h"
#include "ui/careermap/cLevelSelectLineNode.h"
#include "ui/careermap/cLevelSelectSidePanel.h"
#include "ui/popup/cGenericPopupScreen.h"
#include "engine/render/Text.h"
#include "core/save/cSaveDataManager.h"

#include <chrono>
#include <filesystem>

#include <cmath>

namespace {

using Type = cLevelSelectLineNode::eType;

// The shipped career: level 10 (index 9) is a star gate needing 18 stars, the next
// gate is level 20 (index 19); Surge mode unlocks at level 25 (index 24); level 5 (index 4)
// pays Surge points (the jump is had from the start and has no marker).
constexpr int kGate = 9;
constexpr int kGateStars = 18;
constexpr int kNextGate = 19;

std::vector<int> Stars(int levels, int each) { return std::vector<int>(static_cast<size_t>(levels), each); }

class CareerMapNodes : public CareerMapFixture {};

// SeenAsItIs is left out on purpose: a player without results has nothing to animate, so the map
// must stay calm even on its very first showing.
TEST_F(CareerMapNodes, AFreshPlayerSeesTheFirstNodeOpenAndPulsingAndEveryOtherLocked) {
  ShowMap();
  ASSERT_EQ(map().m_Nodes.size(), 80u);
  EXPECT_TRUE(Open(node(0)));
  EXPECT_TRUE(Pulsing(node(0)));
  for (int k = 1; k < 80; ++k) EXPECT_TRUE(Locked(node(k))) << "node " << k;
  for (int k = 0; k < 80; ++k) {
    EXPECT_EQ(node(k).LineProgress(), 0.0f) << "line " << k;
    EXPECT_EQ(StarObjects(node(k)), 0) << "a level without stars shows no star objects";
  }
  // Two seconds are enough for an automatic scroll to begin and end, so a position still at 0
  // means that none moved the strip.
  Seconds(2.0f);
  EXPECT_EQ(map().m_Scroller->horizontalNormalizedPosition(), 0.0f) << "the strip stays at its start";
  EXPECT_FALSE(map().m_bAnimationInterupted);
}

TEST_F(CareerMapNodes, TwoLevelsBeatenShowTheirStarsAndTheThirdOpenWithoutAnimation) {
  // The list holds the stars per level from level 1 on. Here indices 0 and 1 are beaten with 3 + 2
  // = 5 stars, which makes index 2 the frontier.
  Beaten({3, 2});
  SeenAsItIs();
  ShowMap();
  EXPECT_FALSE(map().m_bAnimationInterupted) << "nothing new since the last showing";
  EXPECT_TRUE(Open(node(0)) && Open(node(1)) && Open(node(2)));
  EXPECT_TRUE(Locked(node(3)));
  EXPECT_EQ(node(0).LineProgress(), 1.0f);
  EXPECT_EQ(node(1).LineProgress(), 1.0f);
  EXPECT_EQ(node(2).LineProgress(), 0.0f);
  // The line state is checked besides the progress, since a line filled to 1.0 must also be marked
  // Full.
  EXPECT_EQ(node(1).m_LineState, cLevelNode::eLineState::Full);
  EXPECT_EQ(FullStars(node(0)), 3);
  // Three stars swap the default label for the gold one; node 1 with two stars keeps the default
  // label.
  EXPECT_TRUE(node(0).m_LabelGold->gameObject().activeSelf());
  EXPECT_FALSE(node(0).m_LabelDefault->gameObject().activeSelf());
  EXPECT_EQ(FullStars(node(1)), 2);
  EXPECT_EQ(StarObjects(node(1)), 5) << "two full stars over three empty ones";
  EXPECT_TRUE(node(1).m_LabelDefault->gameObject().activeSelf());
  EXPECT_EQ(StarObjects(node(2)), 0);
  EXPECT_TRUE(Pulsing(node(2))) << "5 stars exceed level 3's requirement of none";
  EXPECT_FALSE(Pulsing(node(0)));
}

TEST_F(CareerMapNodes, UpdateLevelStarsShowsTheStarsAndUnlocksTheSkillOfThatLevel) {
  ShowMap();
  ASSERT_EQ(player().GetSurgeModeTier(), -1);
  // The call without stars comes first, while the tier is still -1. After the call with three
  // stars the tier is 0, and an unlock made too early could no longer be noticed.
  map().UpdateLevelStars(24, 0);
  EXPECT_EQ(StarObjects(node(24)), 0);
  EXPECT_EQ(player().GetSurgeModeTier(), -1) << "no stars unlock nothing";
  map().UpdateLevelStars(24, 3);
  EXPECT_EQ(FullStars(node(24)), 3);
  EXPECT_TRUE(node(24).m_LabelGold->gameObject().activeSelf());
  EXPECT_EQ(player().GetSurgeModeTier(), 0) << "level 25 has the Surge mode skill";
  // Index 80 is the first one out of range, as the nodes run from 0 to 79. The call must log the
  // error and return instead of reaching past the node list.
  map().UpdateLevelStars(80, 1);
  EXPECT_TRUE(game.Logged(
      "error: [cLevelScrollMap] (UpdateLevelStars) Level index 80 is invalid! The index should be in the range of [0,79]"));
}

TEST_F(CareerMapNodes, MarkersStandAfterTheirLevels) {
  ShowMap();
  ASSERT_NE(node(kGate).m_LineNode, nullptr);
  EXPECT_EQ(node(kGate).m_LineNode->m_Type, Type::StarGate) << "a gate wins over the truck skill of level 10";
  EXPECT_EQ(node(kGate).m_nStarsRequiredToProgress, kGateStars);
  EXPECT_EQ(node(kGate).m_LineNode->m_Text->text(), "18");
  ASSERT_NE(node(24).m_LineNode, nullptr);
  EXPECT_EQ(node(24).m_LineNode->m_Type, Type::SurgeModeTrait) << "a skill wins over level 25's Surge points";
  ASSERT_NE(node(4).m_LineNode, nullptr);
  EXPECT_EQ(node(4).m_LineNode->m_Type, Type::SurgePoint);
  // The jump belongs to the player from the start, so a marker for it would announce nothing.
  // Nodes without a marker hold a null m_LineNode and have to be skipped here.
  for (int k = 0; k < 80; ++k) {
    if (node(k).m_LineNode) {
      EXPECT_NE(node(k).m_LineNode->m_Type, Type::JumpTrait) << "node " << k;
    }
  }
  ASSERT_NE(node(14).m_LineNode, nullptr);
  EXPECT_EQ(node(14).m_LineNode->m_Type, Type::SurgePoint);
  EXPECT_EQ(node(1).m_LineNode, nullptr);
  // A fresh player's frontier is index 0, and the search forward from there meets the gate at
  // index 9 first.
  EXPECT_EQ(map().GetLockedStargateLevelIndex(), kGate) << "the first gate at or after the frontier";
  EXPECT_EQ(map().m_StargateButtons.size(), 7u);
}

// ---------------------------------------------------------------- star gates

struct GateCase {
  // Tells a reader of the table what the case is about; the generated test names carry just the
  // case number.
  const char* what;
  int unlocked;  // the unlocked index the results left
  int stars;     // the star total, spread over the beaten levels
  bool nextOpen;
  // Progress of the line that leaves the gate level: 0.5 means it is filled as far as the gate and
  // stops there.
  float line;
  // Whether the gate offers its unlock button, which takes both enough stars and a next level that
  // is already unlocked.
  bool button;
};

class CareerMapGates : public CareerMapFixture, public ::testing::WithParamInterface<GateCase> {};

TEST_P(CareerMapGates, TheGateHoldsTheLineUntilItIsOpened) {
  const GateCase& c = GetParam();
  // Level 10 beaten with one star; the rest of the total on the levels before it.
  std::vector<int> stars = Stars(kGate + 1, 0);
  // The gate level gets its single star first, so the loop below has one star fewer to hand out.
  stars[kGate] = 1;
  // Hands out three stars per level until the rest is used up. For 18 stars, 17 are left: indices
  // 0 to 4 take 3 each and index 5 takes 2. The nine levels before the gate hold 27, so a total
  // above 28 would run into the gate level's own entry.
  for (int left = c.stars - 1, k = 0; left > 0; left -= std::min(left, 3), ++k) stars[static_cast<size_t>(k)] = std::min(left, 3);
  for (size_t i = 0; i < stars.size(); ++i) player().SetLevelStars(static_cast<int>(i), stars[i]);
  // The unlocked index is set by hand, because the cases differ in whether level 11 already counts
  // as unlocked.
  player().SetLevelUnlockedIndex(c.unlocked);
  // Proves that the stars were spread as intended; with a wrong total the gate checks below would
  // test another case than the one named.
  ASSERT_EQ(player().CalculateTotalCollectedStars(), c.stars);
  SeenAsItIs();
  ShowMap();
  EXPECT_EQ(map().GetLockedStargateLevelIndex(), kGate);
  EXPECT_EQ(Open(node(kGate + 1)), c.nextOpen);
  EXPECT_FLOAT_EQ(node(kGate).LineProgress(), c.line);
  const cLevelSelectLineNode& gate = *node(kGate).m_LineNode;
  EXPECT_EQ(gate.m_StargateUnlockButtonHolder->activeSelf(), c.button);
}

// All three cases keep level 11 locked and the line at 0.5, even with 20 of 18 stars. Reaching the
// number merely brings up the button, and the tap does the opening. The names use the index
// because GoogleTest does not accept the spaces and punctuation of the descriptions.
INSTANTIATE_TEST_SUITE_P(
    StarCounts, CareerMapGates,
    ::testing::Values(GateCase{"won with 16 of 18: the gate level stays the frontier", kGate, 16, false, 0.5f, false},
                      GateCase{"won with 18: the next level is unlocked but held by the gate", kGate + 1, 18, false, 0.5f,
                               true},
                      GateCase{"won with 20: the same, the gate waits for its tap", kGate + 1, 20, false, 0.5f, true}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

class CareerMapGateTaps : public CareerMapFixture {
protected:
  // Level 10 beaten with one star, and `total` stars in all, level 11 unlocked.
  void AtTheGate(int total, int unlocked = kGate + 1) {
    std::vector<int> stars = Stars(kGate + 1, 0);
    stars[kGate] = 1;
    // Same spreading as in the gate cases: a total of 15 leaves 14, which makes four levels with 3
    // stars and one with 2. Keep the total at 28 or below, so that the gate level's own star is
    // not overwritten.
    for (int left = total - 1, k = 0; left > 0; left -= std::min(left, 3), ++k) stars[static_cast<size_t>(k)] = std::min(left, 3);
    for (size_t i = 0; i < stars.size(); ++i) player().SetLevelStars(static_cast<int>(i), stars[i]);
    player().SetLevelUnlockedIndex(unlocked);
    SeenAsItIs();
    ShowMap();
  }
  // The message about missing stars appears in the generic popup's middle text, which is reached
  // through Main and not through the map.
  std::string PopupText() { return Main::m_GenericPopupScreen->m_MiddleText->text(); }
};

TEST_F(CareerMapGateTaps, TappingAnOpenableGateFillsTheLineRevealsTheNextNodeAndMovesTheGate) {
  AtTheGate(kGateStars);
  ASSERT_TRUE(Locked(node(kGate + 1)));
  node(kGate).m_LineNode->m_StargateUnlockButton->Click();
  EXPECT_TRUE(game.Logged("info: Stargate with index 9 was pressed."));
  // No frame has run since the click, so the locked gate moves on at the tap itself and does not
  // wait for the animation to end.
  EXPECT_EQ(map().GetLockedStargateLevelIndex(), kNextGate);
  EXPECT_TRUE(map().m_bAnimationInterupted);
  // Shortly after the tap the line still stands at the gate. A fill that restarted from the node
  // would show less than 0.5 here.
  Seconds(0.4f);
  EXPECT_FLOAT_EQ(node(kGate).LineProgress(), 0.5f) << "the fill starts from the gate, half way";
  // Together with the 0.4 seconds above this gives the whole sequence 3.9 seconds: the fill, the
  // reveal of the next node and the end of the animation flag.
  Seconds(3.5f);
  EXPECT_FLOAT_EQ(node(kGate).LineProgress(), 1.0f);
  EXPECT_TRUE(Open(node(kGate + 1)));
  EXPECT_FALSE(map().m_bAnimationInterupted);
  const cLevelSelectLineNode& gate = *node(kGate).m_LineNode;
  EXPECT_FALSE(gate.m_LockedHolder->activeSelf()) << "the gate opened";
  EXPECT_FALSE(gate.m_StargateUnlockButtonHolder->activeSelf()) << "and took its button with it";
}

TEST_F(CareerMapGateTaps, TappingAGateShortOfStarsSaysHowManyAreMissing) {
  // 15 of 18 stars with level 11 unlocked, so the stars alone hold the player back and the popup
  // has to name the difference of 3.
  AtTheGate(kGateStars - 3);
  node(kGate).m_LineNode->m_StargateUnlockButton->InvokeOnClick();
  game.Frames(2);
  ASSERT_TRUE(Main::UIManager->IsPageActive(P::RATE_ME_SCREEN));
  EXPECT_EQ(PopupText(), "You require 3 more stars to progress.");
  EXPECT_EQ(map().GetLockedStargateLevelIndex(), kGate) << "the gate stays shut";
}

TEST_F(CareerMapGateTaps, OneMissingStarIsSaidInTheSingular) {
  AtTheGate(kGateStars - 1);
  node(kGate).m_LineNode->m_StargateUnlockButton->InvokeOnClick();
  game.Frames(2);
  EXPECT_EQ(PopupText(), "You require 1 more star to progress.");
}

TEST_F(CareerMapGateTaps, AGateOnTheFrontierOnlyLogsTheTap) {
  // The same 15 stars as in the popup test, but the unlocked index stays on the gate level itself.
  // That difference alone turns the popup into a mere log line.
  AtTheGate(kGateStars - 3, kGate);
  node(kGate).m_LineNode->m_StargateUnlockButton->InvokeOnClick();
  game.Frames(2);
  EXPECT_TRUE(game.Logged("info: Stargate with index 9 was pressed."));
  EXPECT_FALSE(Main::UIManager->IsPageActive(P::RATE_ME_SCREEN));
}

// ---------------------------------------------------------------- scrolling

struct ScrollCase {
  const char* what;
  // Widths of the strip and its window, the node's position along the strip, and the expected
  // normalized scroll position, where 0 is the start and 1 the end.
  float content, viewport, nodeX, target;
};

// The expected values agree with (nodeX - viewport / 2) / (content - viewport), held between 0 and
// 1. For the middle node that is (6420 - 640) / (12840 - 1280) = 5780 / 11560 = 0.5. At 300 the
// result would be negative and becomes 0, and at 12700 it would pass 1 and becomes 1.
class AutoScrollTarget : public ::testing::TestWithParam<ScrollCase> {};

TEST_P(AutoScrollTarget, BringsTheFrontierToTheMiddleOfTheWindow) {
  const ScrollCase& c = GetParam();
  const float target = cLevelScrollMap::AutoScrollTarget(c.content, c.viewport, c.nodeX);
  // A strip exactly as wide as its window has no scroll range, and dividing by that zero range is
  // what could produce NaN.
  EXPECT_FALSE(std::isnan(target));
  EXPECT_FLOAT_EQ(target, c.target) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AutoScrollTarget,
    ::testing::Values(ScrollCase{"a node in the first half window stays at the start", 12840, 1280, 300, 0.0f},
                      ScrollCase{"a node in the middle of the strip", 12840, 1280, 6420, 0.5f},
                      ScrollCase{"a node near the end goes to the end", 12840, 1280, 12700, 1.0f},
                      ScrollCase{"a strip as wide as its window has nowhere to go", 1280, 1280, 900, 0.0f},
                      ScrollCase{"a strip narrower than its window too", 800, 1280, 700, 0.0f}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

struct CullCase {
  // Gap between the group and the window in strip units. A negative gap means an overlap: -300
  // puts the group 300 units inside the window.
  float rightEdgeLeftOfView;
  bool visible;
};

class GroupCulling : public ::testing::TestWithParam<CullCase> {};

TEST_P(GroupCulling, KeepsGroupsWithinFiftyUnitsOfTheWindow) {
  const CullCase& c = GetParam();
  // The window covers 4000 to 5280. With a gap of 51 the left group spans 2669 to 3949 and the
  // right one starts at 5331, so both are hidden; with 50 both are still kept, as the margin
  // includes its limit.
  const float scroll = 4000.0f, w = 1280.0f, width = 1280.0f;
  // A group whose right edge lies that far left of the window's left edge ...
  const float offset = scroll - c.rightEdgeLeftOfView - width;
  EXPECT_EQ(cLevelScrollMap::IsGroupVisible(offset, 0.0f, width, scroll, w), c.visible);
  // ... and one whose left edge lies that far right of its right edge.
  EXPECT_EQ(cLevelScrollMap::IsGroupVisible(scroll + w + c.rightEdgeLeftOfView, 0.0f, width, scroll, w), c.visible);
}

INSTANTIATE_TEST_SUITE_P(Margins, GroupCulling,
                         ::testing::Values(CullCase{49.0f, true}, CullCase{50.0f, true}, CullCase{51.0f, false},
                                           CullCase{0.0f, true}, CullCase{-300.0f, true}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

class CareerMapScroll : public CareerMapFixture {};

TEST_F(CareerMapScroll, AFarFrontierJumpsToAQuarterBeforeItAndEasesThereInOneSecond) {
  // Seventy beaten levels make index 70, the node numbered 71, the frontier.
  Beaten(Stars(70, 3));
  SeenAsItIs();
  // Puts the locked gate at NUM_LEVELS, beyond the gates in the strip, so that none of them holds
  // the frontier back.
  player().SetLockedStarGateLevelIndex(cLevelScrollMap::NUM_LEVELS);
  // The map is opened through the button action and awaited frame by frame, because the test has
  // to see the strip at 0 before the start delay runs out.
  cButton::PerformAction(cButton::eButton::SET_GAME_STATE, S::LEVEL_SELECT, "test");
  ASSERT_TRUE(game.RunUntil([] { return Main::UIManager->IsPageActive(P::LEVEL_SELECT_SCREEN); }, 120));
  engine::ScrollRect& scroller = *map().m_Scroller;
  EXPECT_EQ(scroller.horizontalNormalizedPosition(), 0.0f);
  // Node 71 is the seventh of the ninth group: 11280 units along a strip of 12840.
  const float target = cLevelScrollMap::AutoScrollTarget(12840.0f, 1280.0f, 1320.0f + 7 * 1280.0f + 40.0f + 6 * 160.0f);
  // The target works out as (11280 - 640) / 11560, about 0.920, so the jump should land near
  // 0.670.
  Seconds(0.5f);
  game.Frames(1);
  EXPECT_NEAR(scroller.horizontalNormalizedPosition(), target - 0.25f, 0.01f) << "the jump after the start delay";
  Seconds(0.5f);
  const float halfway = scroller.horizontalNormalizedPosition();
  EXPECT_GT(halfway, target - 0.25f);
  EXPECT_LT(halfway, target);
  // With the half second before it this makes 1.1 seconds of easing, just over the one second it
  // takes.
  Seconds(0.6f);
  EXPECT_NEAR(scroller.horizontalNormalizedPosition(), target, 1e-4f);
  // Culling: the first group is far to the left, the frontier's group is on.
  EXPECT_FALSE(map().m_Groups.front()->gameObject().activeSelf());
  // Index 70 is 8 * 8 + 6: eight nodes to a group put it into group index 8, at place 6.
  EXPECT_TRUE(map().m_Groups[8]->gameObject().activeSelf());
}

TEST_F(CareerMapScroll, AnAutoScrollWithNoDistanceAndNoDurationLandsWithoutDividingByZero) {
  ShowMap();
  // A fresh player's target equals the current position, so distance and duration are both zero
  // and a progress computed as their quotient would be 0 / 0.
  map().m_fMinAutoScrollDuration = 0.0f;
  // The routine started by showing the map is stopped first; otherwise two routines could write
  // the scroll position and hide what the new one does.
  map().StopRoutine(map().m_AutoScrollRoutine);
  map().m_AutoScrollRoutine = map().StartRoutine(map().AutoScroll(false));
  game.Frames(3);
  const float position = map().m_Scroller->horizontalNormalizedPosition();
  EXPECT_FALSE(std::isnan(position));
  EXPECT_EQ(position, 0.0f);
}

// ---------------------------------------------------------------- the panel

class CareerMapPanel : public CareerMapFixture {
protected:
  cLevelSelectSidePanel& panel() { return *Main::m_LevelSelectSidePanel; }
};

TEST_F(CareerMapPanel, ANodeOpensThePanelWithItsStarsHighScoreAndNextStar) {
  Beaten({2});
  player().TrySetHighscoreForLevel(0, 1234);
  SeenAsItIs();
  ShowMap();
  node(0).m_Button->Click();
  ASSERT_TRUE(panel().gameObject().activeSelf());
  EXPECT_EQ(panel().GetCurrentNodeIndex(), 0);
  EXPECT_EQ(panel().m_HeaderText->text(), "STAGE 1");
  EXPECT_TRUE(panel().m_HeaderText->gameObject().activeSelf());
  EXPECT_FALSE(panel().m_HeaderGoldText->gameObject().activeSelf());
  EXPECT_EQ(panel().m_ScoreText->text(), "1234");
  // Star objects count from 0, so two stars light index 1 and leave index 2 dark.
  EXPECT_TRUE(panel().m_StarObjects[1]->activeSelf());
  EXPECT_FALSE(panel().m_StarObjects[2]->activeSelf());
  // The threshold is read from the level list and not written out, so the test survives a change
  // of the level's scores. With two stars earned, the third is the next one.
  const auto& level = *Main::LevelManager->m_LevelList->m_Levels[0];
  EXPECT_EQ(panel().m_NextStarText->text(), "Next Star: " + std::to_string(level.m_nThirdStarScore));
}

TEST_F(CareerMapPanel, TappingTheOpenNodeAgainOnlyClicksLow) {
  ShowMap();
  node(0).m_Button->Click();
  // Counted after the first click, so the comparison below sees just what the second click adds:
  // one button sound at the lower pitch.
  const size_t sounds = game.Lines("sound").size();
  node(0).m_Button->Click();
  const auto lines = game.Lines("sound");
  ASSERT_EQ(lines.size(), sounds + 1);
  EXPECT_EQ(lines.back()["name"], "BUTTON_PRESS");
  EXPECT_NEAR(lines.back()["pitch"].get<double>(), 0.6, 1e-6);
  EXPECT_EQ(panel().GetCurrentNodeIndex(), 0);
}

TEST_F(CareerMapPanel, ALevelWhoseSkillIsMissingAsksForTheSkillPageInstead) {
  // Asks for more than a fresh player's truck skill offers, which makes the node open the popup in
  // place of the panel.
  Main::LevelManager->m_LevelList->m_Levels[0]->m_nMinTruckTierRequired = 2;
  ShowMap();
  node(0).m_Button->Click();
  game.Frames(2);
  EXPECT_FALSE(panel().gameObject().activeSelf());
  ASSERT_TRUE(Main::UIManager->IsPageActive(P::RATE_ME_SCREEN));
  EXPECT_EQ(Main::m_GenericPopupScreen->m_TopText->text(), "You'll need tier 2 in your truck skill!\nGo to the skill screen?");
  Main::LevelManager->m_LevelList->m_Levels[0]->m_nMinTruckTierRequired = 0;
  Main::m_GenericPopupScreen->OnResponseButtonPressed(true);
  EXPECT_EQ(Main::GameManager->m_State, S::TRAITS) << "its Yes goes to the skill page";
}

TEST_F(CareerMapPanel, ScrollingTheStripHidesThePanel) {
  Beaten(Stars(20, 3));
  player().SetLockedStarGateLevelIndex(cLevelScrollMap::NUM_LEVELS);
  SeenAsItIs();
  ShowMap();
  // Lets the automatic scroll to the frontier finish, so that the small movement further down is
  // the one that closes the panel.
  Seconds(2.0f);
  node(20).m_Button->Click();
  ASSERT_EQ(panel().GetCurrentNodeIndex(), 20);
  Seconds(0.5f);
  // A thousandth of the range is about 12 units on a strip of 12840 with a window of 1280, so even
  // a slight drag must close the panel.
  map().m_Scroller->SetHorizontalNormalizedPosition(map().m_Scroller->horizontalNormalizedPosition() - 0.001f);
  game.Frames(1);
  // The panel forgets its level within one frame, while its object is given another half second to
  // disappear.
  EXPECT_EQ(panel().GetCurrentNodeIndex(), -1);
  Seconds(0.5f);
  EXPECT_FALSE(panel().gameObject().activeSelf());
}

TEST_F(CareerMapPanel, PlayStartsLoadingThePanelsLevel) {
  Beaten({3, 3});
  SeenAsItIs();
  ShowMap();
  node(1).m_Button->Click();
  panel().Play();
  EXPECT_EQ(Main::GameManager->m_State, S::LEVEL_LOADING);
  // Play hands over the zero-based index, whereas the log line names the level from 1: level 2 is
  // index 1.
  EXPECT_EQ(Main::LevelManager->m_iCurrentLevelIndex, 1);
  EXPECT_TRUE(game.Logged("info: Level select panel play button pressd: 2 (index 1)"));
}

TEST_F(CareerMapPanel, PlayWithNoLevelShownStartsNothing) {
  ShowMap();
  // No node was clicked, so the panel has no level to load and the game must stay on the map.
  panel().Play();
  EXPECT_EQ(Main::GameManager->m_State, S::LEVEL_SELECT);
}

// ---------------------------------------------------------------- the truck tutorial's level

TEST_F(CareerMapNodes, TheGameFlowReadsTheTruckTutorialLevelFromTheMap) {
  EXPECT_EQ(cGameManager::TruckTraitFTUELevelUnlock(), 30);
  // Changing the map's field changes the answer at once, which shows that the game flow reads the
  // map and keeps no number of its own.
  map().m_nTruckTraitFTUELevelUnlock = 12;
  EXPECT_EQ(cGameManager::TruckTraitFTUELevelUnlock(), 12);
}

}  // namespace

namespace {

// A player saved at this unlocked level index, the truck skill's tutorial never shown.
bool TutorialArmedAtBoot(int unlockedIndex) {
  // GAME_TEST_TMP can redirect the saves; without it the system's temporary directory serves. The
  // clock count in the directory name keeps a run from finding the save of an earlier one.
  const char* tmp = std::getenv("GAME_TEST_TMP");
  const std::string dir = (std::filesystem::path(tmp ? tmp : std::filesystem::temp_directory_path().string()) /
                           ("truck-" + std::to_string(unlockedIndex) + "-" +
                            std::to_string(std::chrono::steady_clock::now().time_since_epoch().count())))
                              .string();
  {
    // The inner block ends the first game before the second one boots from the same directory, so
    // the unlocked index reaches the second through the save alone.
    GameHarness first("", dir);
    if (!first.ReachState(cGameManager::eState::TITLE_SCREEN)) return false;
    Main::SaveDataPlayer()->SetLevelUnlockedIndex(unlockedIndex);
    Main::SaveDataManager->SaveGame();
    first.Frames(30);
  }
  GameHarness second("", dir);
  second.ReachState(cGameManager::eState::DAILY_REWARDS, 60);
  const bool armed = Main::GameManager->m_bTraitUpgradeFTUEActive;
  std::filesystem::remove_all(dir);
  return armed;
}

// Tests both sides of the limit. The map names level 30, which is index 29, so 28 must leave the
// tutorial unarmed and 29 must arm it.
TEST(CareerMapTruckTutorial, AtBootItIsArmedOnceTheMapsTutorialLevelIsReached) {
  EXPECT_FALSE(TutorialArmedAtBoot(28)) << "level 29 is the frontier";
  EXPECT_TRUE(TutorialArmedAtBoot(29)) << "level 30, the map's tutorial level, is unlocked";
}

}  // namespace
