// Tap anywhere on the title: which taps count, and what a counted tap starts.
#include "FrontEndFixture.h"

#include "engine/input/Input.h"
#include "run/level/cLevelManager.h"
#include "ui/frontend/cTapToPlay.h"

namespace {

class TapToPlayTest : public FrontEndFixture {
protected:
  cTapToPlay* Tap() { return ScreenOf<cTapToPlay>(P::TITLE_SCREEN); }
};

struct TapCase {
  const char* name;
  glm::vec2 start, end;
  bool counts;
};

void PrintTo(const TapCase& c, std::ostream* os) { *os << c.name; }

class TapToPlayTaps : public TapToPlayTest, public ::testing::WithParamInterface<TapCase> {};

// On the 1280 x 720 screen the edge bands are 45 px; CAREER covers x 440-840, y 252-352.
TEST_P(TapToPlayTaps, CountOnlyAwayFromTheButtonsAndTheScreenEdges) {
  const TapCase& c = GetParam();
  cTapToPlay* tap = Tap();
  ASSERT_NE(tap, nullptr);
  ASSERT_EQ(Main::UIManager->GetActivePageCount(), tap->m_nPageCount) << "the title, the top bar, the background";
  tap->m_InputStart = c.start;
  EXPECT_EQ(tap->TappedToPlay(c.end.x, c.end.y), c.counts);
}

INSTANTIATE_TEST_SUITE_P(
    Taps, TapToPlayTaps,
    ::testing::Values(TapCase{"OnTheTurf", {200, 500}, {210, 500}, true},
                      TapCase{"EndingOnCareer", {200, 500}, {640, 300}, false},
                      TapCase{"BeginningInTheBottomBand", {200, 44}, {200, 400}, false},
                      TapCase{"BeginningJustAboveIt", {200, 45}, {200, 400}, true},
                      TapCase{"BeginningInTheTopBand", {200, 676}, {200, 400}, false},
                      TapCase{"BeginningJustBelowIt", {200, 674}, {200, 400}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TapToPlayTest, MorePagesUpThanItBelongsToTakeNoTap) {
  cUIManager::Show(P::CREDITS_SCREEN);
  game.Frames(1);
  cTapToPlay* tap = Tap();
  tap->m_InputStart = {200, 500};
  EXPECT_FALSE(tap->TappedToPlay(200, 500));
}

TEST_F(TapToPlayTest, TapsWithinTheDelayAfterTheTitleComesUpAreIgnored) {
  cTapToPlay* tap = Tap();
  ContentComesOnAgain(P::TITLE_SCREEN);
  EXPECT_FLOAT_EQ(tap->m_fDelayTimer, tap->m_fInputDelayTime);
  EXPECT_GT(tap->m_fInputDelayTime, 0.0f);
  EXPECT_FALSE(tap->InputTriggered()) << "the delay runs first";
}

// Taps on the turf, past the input delay, as a player makes them.
void TapTheTurf(GameHarness& game) {
  game.Frames(60);
  engine::Input* input = engine::Input::Instance();
  const double now = engine::Time::unscaledTimeAsDouble();
  input->PushTouch(0, engine::TouchPhase::Began, {200, 500}, now);
  game.Frames(1);
  input->PushTouch(0, engine::TouchPhase::Ended, {200, 500}, now + 0.05);
  game.Frames(3);
}

// A tap on the title used to start a run with nothing to run it in.
TEST_F(TapToPlayTest, BeforeAnyLevelWasPlayedATapStartsNothing) {
  TapTheTurf(game);
  EXPECT_EQ(Main::GameManager->m_State, S::TITLE_SCREEN);
  EXPECT_TRUE(game.Logged("info: [cTapToPlay] (Update) No level played yet: the tap is ignored"));
}

// The title never holds a stadium: the tap loads the level last played, whose loading
// page starts the run.
TEST_F(TapToPlayTest, ATapPlaysTheLevelLastPlayedLoadingItsStadiumFirst) {
  ASSERT_TRUE(Main::LevelManager->SetLevel(2));
  TapTheTurf(game);
  EXPECT_EQ(Main::GameManager->m_State, S::LEVEL_LOADING);
  ASSERT_TRUE(game.ReachState(S::PLAYING, 1200)) << "the loading page went on to the run";
  EXPECT_EQ(Main::LevelManager->m_iCurrentLevelIndex, 2);
}

}  // namespace
