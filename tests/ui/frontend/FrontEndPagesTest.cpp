// The pages around a run: the level-loading hints and tip, the league table and the
// weather overlay, each set when its page's content comes on.
#include "FrontEndFixture.h"

#include "engine/render/Text.h"
#include "presentation/quality/cQualityManager.h"
#include "run/level/cLevelManager.h"
#include "run/level/cLevelTRVK.h"
#include "ui/frontend/cEffectsScreen.h"
#include "ui/frontend/cLeaderboardScreen.h"
#include "ui/frontend/cLevelLoadingScreen.h"

#include <algorithm>
#include <memory>

namespace {

class FrontEndPagesTest : public FrontEndFixture {};

// One saved progress and the hints expected from it. `unlocked` is the level index written to the
// record, and each flag is the expected active state of that move's button object.
struct HintCase {
  int unlocked;
  bool sprint, juke, truck, jump, spin;
};

class LevelLoadingHints : public FrontEndFixture, public ::testing::WithParamInterface<HintCase> {};

TEST_P(LevelLoadingHints, EachMoveShowsFromItsUnlockedLevel) {
  const HintCase& c = GetParam();
  // The index has to be in the record before the content is switched on, because that is when the
  // page picks its hints. Written afterwards, it would leave the hints of the earlier progress
  // standing.
  Record().SetLevelUnlockedIndex(c.unlocked);
  ContentComesOnAgain(P::LEVEL_LOADING_SCREEN);
  const cLevelLoadingScreen* loading = ScreenOf<cLevelLoadingScreen>(P::LEVEL_LOADING_SCREEN);
  ASSERT_NE(loading, nullptr);
  // Only the first object of each button array is looked at, so a further object in an array could
  // differ without failing here.
  EXPECT_EQ(loading->m_SprintButtons[0]->activeSelf(), c.sprint);
  EXPECT_EQ(loading->m_JukeButtons[0]->activeSelf(), c.juke);
  EXPECT_EQ(loading->m_TruckButtons[0]->activeSelf(), c.truck);
  EXPECT_EQ(loading->m_JumpButtons[0]->activeSelf(), c.jump);
  EXPECT_EQ(loading->m_SpinButtons[0]->activeSelf(), c.spin);
}

// The rows sit at the steps of the unlocking: index 0 shows nothing and 1 adds sprint, 10 still
// lacks truck and 11 has it, 35 still lacks spin and 36 has it. Juke and jump are pinned less
// tightly, juke somewhere from 2 to 10 and jump from 12 to 35.
INSTANTIATE_TEST_SUITE_P(Unlocked, LevelLoadingHints,
                         ::testing::Values(HintCase{0, false, false, false, false, false},
                                           HintCase{1, true, false, false, false, false},
                                           HintCase{10, true, true, false, false, false},
                                           HintCase{11, true, true, true, false, false},
                                           HintCase{35, true, true, true, true, false},
                                           HintCase{36, true, true, true, true, true}));

// Collects one tip per switching-on until as many are held as the list has, then compares the two
// as sorted lists. The order of the tips is left free. A repeat within the round pushes another
// tip out and fails the comparison.
TEST_F(FrontEndPagesTest, EachLoadingShowsTheNextTipWithoutRepeats) {
  const cLevelLoadingScreen* loading = ScreenOf<cLevelLoadingScreen>(P::LEVEL_LOADING_SCREEN);
  ContentComesOnAgain(P::LEVEL_LOADING_SCREEN);
  std::vector<std::string> shown = {loading->m_Tips->text()};
  // Taken by value, so the expected list stays as it is here whatever the page does with its
  // collection during the loop.
  const std::vector<std::string> tips = loading->m_TipsStringCollection.m_Collection;
  // With a single tip the loop below would not run and the test could not tell a round without
  // repeats from a fixed text.
  ASSERT_GE(tips.size(), 2u) << "the authored list";
  while (shown.size() < tips.size()) {
    ContentComesOnAgain(P::LEVEL_LOADING_SCREEN);
    shown.push_back(loading->m_Tips->text());
  }
  std::vector<std::string> sortedShown = shown, sortedTips = tips;
  std::ranges::sort(sortedShown);
  std::ranges::sort(sortedTips);
  EXPECT_EQ(sortedShown, sortedTips) << "one round of the bag shows every tip once";
}

// Builds a table whose names, positions and points follow from the row number: row 0 is "Team 1",
// position 1, 30 points, and row 1 is "Team 2", position 2, 27 points. `playerRow` counts from
// zero, and -1 matches no row, so nobody is marked as the player.
cLeaderboardLayout Table(std::string group, int entries, int playerRow) {
  cLeaderboardLayout layout;
  layout.m_GroupName = std::move(group);
  layout.m_RoundName = "3";
  for (int i = 0; i < entries; ++i)
    layout.m_Entries.push_back({i == playerRow, "Team " + std::to_string(i + 1), i + 1, 30 - i * 3});
  return layout;
}

// Six entries go in, two more than the page has rows, so the last two must be dropped without
// harm. The player's row takes its name from the save and not from the layout: row 1 reads "Casey"
// where the entry says "Team 2", with position "2" and "27PTS".
TEST_F(FrontEndPagesTest, TheLeagueTableFillsAtMostFourRowsAndMarksThePlayer) {
  Record().SetPlayerName("Casey");
  cLeaderboardScreen* table = ScreenOf<cLeaderboardScreen>(P::LEADERBOARD_SCREEN);
  table->Setup(Table("B", 6, 1));
  EXPECT_EQ(table->m_GroupHeader->text(), "B - 3");
  for (int i = 0; i < cLeaderboardScreen::m_nMaxCount; ++i) {
    SCOPED_TRACE(i);
    const auto& row = table->m_UiEntries[static_cast<size_t>(i)];
    EXPECT_TRUE(row.m_Holder->activeSelf());
    EXPECT_EQ(row.m_DisplayNameText->text(), i == 1 ? "Casey" : "Team " + std::to_string(i + 1));
    EXPECT_EQ(row.m_PositionText->text(), std::to_string(i + 1));
    EXPECT_EQ(row.m_ScoreText->text(), std::to_string(30 - i * 3) + "PTS");
    EXPECT_EQ(row.m_PlayerIndication->activeSelf(), i == 1);
  }
}

TEST_F(FrontEndPagesTest, AShortTableHidesTheRestAndNoGroupShowsOnlyTheRound) {
  cLeaderboardScreen* table = ScreenOf<cLeaderboardScreen>(P::LEADERBOARD_SCREEN);
  // An empty group name drops the " - " separator too, so the header is the bare round name.
  table->Setup(Table("", 2, -1));
  EXPECT_EQ(table->m_GroupHeader->text(), "3");
  std::vector<bool> shown;
  for (const auto& row : table->m_UiEntries) shown.push_back(row.m_Holder->activeSelf());
  // Comparing whole vectors also fixes the number of rows at four. A fifth row would fail even if
  // it were hidden.
  EXPECT_EQ(shown, (std::vector<bool>{true, true, false, false}));
}

// Needs no running game, since the layout is parsed straight from text. Each entry leaves out
// different keys, so defaults are checked per entry as well as for the table: the first has no
// name and gets "OpponentName", the second has no points and gets 10, and the missing group
// becomes "A".
TEST(LeaderboardLayout, ReadsTheAuthoredTableAndKeepsDefaultsForWhatIsMissing) {
  const cLeaderboardLayout layout = cLeaderboardLayout::FromJson(nlohmann::json::parse(R"({
    "m_RoundName": "Final",
    "m_Entries": [{"m_bIsPlayer": true, "m_Points": 42}, {"m_DisplayName": "Rivals", "m_Position": 2}]})"));
  EXPECT_EQ(layout.m_GroupName, "A");
  EXPECT_EQ(layout.m_RoundName, "Final");
  ASSERT_EQ(layout.m_EntryCount(), 2);
  EXPECT_TRUE(layout.m_Entries[0].m_bIsPlayer);
  EXPECT_EQ(layout.m_Entries[0].m_DisplayName, "OpponentName");
  EXPECT_EQ(layout.m_Entries[0].m_Points, 42);
  EXPECT_EQ(layout.m_Entries[1].m_Position, 2);
  EXPECT_EQ(layout.m_Entries[1].m_Points, 10);
}

class WeatherOverlay : public FrontEndFixture {
protected:
  // Puts a fresh level with the given weather in place and sets the quality before the content is
  // switched on, as the overlay chooses its holders at that moment. The page itself is kept
  // between calls, so holders carry their state from one call into the next.
  cEffectsScreen* ComeOnIn(cLevelManager::WeaterState weather, cQualityManager::eQuality quality) {
    auto level = std::make_shared<cLevelTRVK>();
    level->m_eWeatherState = weather;
    Main::LevelManager->m_currentLevel = level;
    Main::QualityManager->SetQualityLevel(quality);
    ContentComesOnAgain(P::EFFECTS_SCREEN);
    return ScreenOf<cEffectsScreen>(P::EFFECTS_SCREEN);
  }
};

TEST_F(WeatherOverlay, SnowFrostsTheEdgesAndRainStreaksAboveTheLowestLevel) {
  using W = cLevelManager::WeaterState;
  using Q = cQualityManager::eQuality;
  cEffectsScreen* fx = ComeOnIn(W::Snow, Q::HIGH);
  EXPECT_TRUE(fx->m_IceHolder->activeSelf());
  EXPECT_FALSE(fx->m_RainHolder->activeSelf());
  // The second call runs on the same page on purpose: the ice left on by the snow has to be
  // switched off when rain comes.
  fx = ComeOnIn(W::Rain, Q::MEDIUM);
  EXPECT_TRUE(fx->m_RainHolder->activeSelf());
  EXPECT_FALSE(fx->m_IceHolder->activeSelf());
}

// Rain at LOW neither switches the rain holder on nor off. The first call finds it off and leaves
// it off. After rain at HIGH has switched it on, the same call leaves it on.
TEST_F(WeatherOverlay, RainOnTheLowestLevelKeepsWhateverTheRainHolderWas) {
  using W = cLevelManager::WeaterState;
  using Q = cQualityManager::eQuality;
  EXPECT_FALSE(ComeOnIn(W::Rain, Q::LOW)->m_RainHolder->activeSelf()) << "off from the start";
  ComeOnIn(W::Rain, Q::HIGH);
  EXPECT_TRUE(ComeOnIn(W::Rain, Q::LOW)->m_RainHolder->activeSelf()) << "still on from the last rain";
}

TEST_F(WeatherOverlay, FogAndFairWeatherSwitchTheOverlayOffWithoutHoldingTheInterface) {
  using W = cLevelManager::WeaterState;
  for (W weather : {W::Fog, W::Normal}) {
    SCOPED_TRACE(static_cast<int>(weather));
    ComeOnIn(weather, cQualityManager::eQuality::HIGH);
    EXPECT_FALSE(Main::UIManager->IsPageActive(P::EFFECTS_SCREEN));
  }
  // A page shown in fog comes in and goes out as any other.
  cUIManager::Show(P::EFFECTS_SCREEN);
  // Thirty frames are enough for the page to finish coming in. A transition still open after that
  // would keep the manager reporting one, which is what the test looks for here and again after
  // hiding.
  game.Frames(30);
  EXPECT_FALSE(Main::UIManager->IsTransitioning());
  cUIManager::Hide(P::EFFECTS_SCREEN);
  game.Frames(30);
  EXPECT_FALSE(Main::UIManager->IsTransitioning());
}

}  // namespace
