/*
 * Takes a run through its states and checks how it ends: time running out, a touchdown, a tackle
 * or leaving the field. A test sets the run's state, or the runner's and lets the run react, then
 * steps time with RunFor and reads the state, score and trace. The request for the results page
 * shows up as a game_state line going to LEVEL_COMPLETE. Timed checks mostly come in pairs, just
 * before and just after the limit, so that frame rounding doesn't decide them.
 */
#include "support/RunTestFixture.h"

namespace {

using run_test::RunFixture;
using State = cGameModeManager::InGameState;
using Score = cGameModeManager::eScoreType;
using Flow = cGameManager::eState;

class RunState : public RunFixture {
protected:
  // Straight into play, as the countdown's GO leaves it.
  void StartPlay(float timeLimit) {
    level->m_fTimeLimit = timeLimit;
    run->SetState(State::Intro);
    run->SetState(State::Gameplay);
    // Drops the lines of the two state changes above, so that they don't mix with what play
    // produces.
    trace.clear();
  }
  // The set-up waits for the level builder's frame-stepped build.
  bool UntilSetUp() {
    // The cap of 60 frames makes a build that doesn't finish fail the test instead of hanging it.
    for (int frame = 0; frame < 60 && run->GetGameState() != State::Intro; ++frame) engine.Frame(kFrame);
    return run->GetGameState() == State::Intro;
  }
  // Looks back over the whole trace since the last clear, so it stays true after the first
  // request.
  bool AskedForResults() const {
    for (const auto& line : Lines("game_state"))
      if (line["to"] == "LEVEL_COMPLETE") return true;
    return false;
  }
};

TEST_F(RunState, TimeLimitRunsOutIntoALostRun) {
  StartPlay(10.0f);
  RunFor(9.9f);
  EXPECT_EQ(run->GetGameState(), State::Gameplay);
  RunFor(0.2f);
  EXPECT_EQ(run->GetGameState(), State::Gameover);
  EXPECT_EQ(run->m_DeathReason, "Time");
  EXPECT_FALSE(run->m_bWon);
  EXPECT_FALSE(run->m_bNeedsReplay);
  const auto sounds = SoundNames();
  // An ASSERT, because the lines below index the first four sounds. More may follow them.
  ASSERT_GE(sounds.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(sounds.begin(), sounds.begin() + 3),
            (std::vector<std::string>{"GAME_OVER", "REDZONE", "INCORRECTDODGE_STING"}));
  EXPECT_TRUE(sounds[3] == "INCORRECTDODGE_V1" || sounds[3] == "INCORRECTDODGE_V2") << sounds[3];

  RunFor(2.9f);
  EXPECT_FALSE(AskedForResults());
  RunFor(0.2f);
  EXPECT_TRUE(AskedForResults());
  EXPECT_EQ(run->GetGameState(), State::Gameover);  // stays until the next set-up
}

// A limit of 0 means no limit, not a run that ends at once.
TEST_F(RunState, NoTimeLimitNeverRunsOut) {
  StartPlay(0.0f);
  RunFor(30.0f);
  EXPECT_EQ(run->GetGameState(), State::Gameplay);
  EXPECT_NEAR(run->GetGameTime(), 30.0f, 0.05f);
  EXPECT_TRUE(SoundNames().empty());
}

struct BonusCase {
  float touchdownAt;
  int bonus;
};

class TouchdownTimeBonus : public RunState, public ::testing::WithParamInterface<BonusCase> {};

TEST_P(TouchdownTimeBonus, TouchdownAddsTheBonusOfItsTime) {
  // Each entry is a latest time and its points. 2.5 s meets both limits but earns 500, not 700;
  // 4.0 s misses the first and earns 200; 6.0 s is past both and earns 0.
  level->m_TimeBonusses = {{3.0f, 500}, {5.0f, 200}};
  StartPlay(60.0f);
  RunFor(GetParam().touchdownAt);
  runner->SetState(cPawn::eState::WON);
  EXPECT_EQ(run->GetGameState(), State::Gameover);
  EXPECT_TRUE(run->m_bWon);
  EXPECT_EQ(run->m_ScoreCountTracker.GetScore(Score::TIME_BONUS), GetParam().bonus);
  EXPECT_EQ(run->GetScore(), GetParam().bonus);
}

INSTANTIATE_TEST_SUITE_P(Table, TouchdownTimeBonus,
                         ::testing::Values(BonusCase{2.5f, 500}, BonusCase{4.0f, 200}, BonusCase{6.0f, 0}));

TEST_F(RunState, WonRunShowsResultsAfterTheLongestCelebrationAndTheWait) {
  StartPlay(60.0f);
  runner->SetState(cPawn::eState::WON);
  // The celebration timer lasts about 8 s: still running at 7.9, zero at 8.1. The results follow
  // about 4 s later, not yet at 11.9 but by 12.1.
  RunFor(7.9f);
  EXPECT_GT(run->m_fCameraCutTimer, 0.0f);
  RunFor(0.2f);
  // The exact comparison holds only if the timer is stopped at zero and not left slightly negative
  // by its last frame.
  EXPECT_EQ(run->m_fCameraCutTimer, 0.0f);
  RunFor(3.8f);
  EXPECT_FALSE(AskedForResults());
  RunFor(0.2f);
  EXPECT_TRUE(AskedForResults());
}

TEST_F(RunState, WonRunWaitsOnlyForTheRunnersOwnCelebration) {
  StartPlay(60.0f);
  runner->SetState(cPawn::eState::WON);
  RunFor(2.0f);
  // The runner's flag zeroes the timer within one frame, 2 s in. The wait of about 4 s after it is
  // not shortened.
  runner->m_bFinsihedTouchDown = true;
  engine.Frame(kFrame);
  EXPECT_EQ(run->m_fCameraCutTimer, 0.0f);
  RunFor(3.9f);
  EXPECT_FALSE(AskedForResults());
  RunFor(0.2f);
  EXPECT_TRUE(AskedForResults());
}

TEST_F(RunState, TackleGoesToTheReplayWhichATouchEndsAfterHalfASecond) {
  StartPlay(60.0f);
  runner->SetState(cPawn::eState::FALLING);
  EXPECT_TRUE(run->m_bNeedsReplay);
  RunFor(2.9f);
  EXPECT_EQ(run->GetGameState(), State::Gameover);
  RunFor(0.2f);
  ASSERT_EQ(run->GetGameState(), State::Replay);
  ASSERT_EQ(Lines("music").size(), 1u);

  // Only this one touch is pushed. It does nothing at 0.2 s, and the same touch has ended the
  // replay by 0.6 s.
  input->PushTouch(0, engine::TouchPhase::Began, {100.0f, 100.0f}, engine::Time::unscaledTimeAsDouble());
  RunFor(0.2f);
  EXPECT_EQ(run->GetGameState(), State::Replay);  // too early: the touch is ignored
  RunFor(0.4f);
  EXPECT_EQ(run->GetGameState(), State::results);
  EXPECT_TRUE(AskedForResults());
  EXPECT_FALSE(run->m_bNeedsReplay);
}

TEST_F(RunState, TackleBeforePlayNeitherEndsTheRunNorEarnsAReplay) {
  run->SetState(State::Countdown);
  runner->SetState(cPawn::eState::FALLING);
  EXPECT_EQ(run->GetGameState(), State::Countdown);
  EXPECT_FALSE(run->m_bNeedsReplay);
}

TEST_F(RunState, KnockDownAfterARunLostOutOfBoundsGetsNoReplay) {
  StartPlay(60.0f);
  runner->SetState(cPawn::eState::OUT_OF_BOUNDS);
  // The run is already lost when the fall comes, so the first ending decides and the results come
  // straight from Gameover.
  runner->SetState(cPawn::eState::FALLING);
  EXPECT_FALSE(run->m_bNeedsReplay);
  RunFor(3.1f);
  EXPECT_EQ(run->GetGameState(), State::Gameover);
  EXPECT_TRUE(AskedForResults());
}

TEST_F(RunState, RetrySkipsTheTutorialAndTheIntroLine) {
  level->m_bHasFTUEData = true;
  run->m_bStartFromRetry = true;
  run->SetState(State::Intro);
  EXPECT_TRUE(SoundNames().empty());
  run->SetState(State::FTUE);
  EXPECT_TRUE(Logged("Level FTUE: Skipping the FTUE because it's a retry of this level."));
  EXPECT_EQ(run->GetGameState(), State::Countdown);
  // FTUE was really entered and moved on to Countdown inside the same SetState call, without a
  // frame in between.
  EXPECT_EQ(run->GetPreviousGameState(), State::FTUE);
  EXPECT_FALSE(flow->m_NarrativePopupPending);
}

TEST_F(RunState, RetryEntryPointSetsTheRunUpAgainWithoutTheIntroLine) {
  run->RetryLevel();
  EXPECT_TRUE(flow->m_bRetryLevel);
  ASSERT_TRUE(UntilSetUp());
  // The flag has to outlast the set-up, because it is what keeps the Intro state silent.
  EXPECT_TRUE(run->m_bStartFromRetry);  // until the countdown starts
  EXPECT_TRUE(SoundNames().empty());
  run->SetState(State::Countdown);
  EXPECT_FALSE(run->m_bStartFromRetry);
}

TEST_F(RunState, FirstRunOfALevelPlaysItsIntroLine) {
  // Index 6 is the seventh level, and the sound's name carries that number counted from 1.
  levels->m_iCurrentLevelIndex = 6;
  run->SetState(State::Intro);
  EXPECT_EQ(SoundNames(), std::vector<std::string>{"STAGE_007"});
}

TEST_F(RunState, LevelWithoutTutorialDataGoesOnWithTheCountdown) {
  run->SetState(State::FTUE);
  EXPECT_TRUE(Logged("Level FTUE: Tried to start the FTUE state, but there was no data found! Skipping to the "
                     "Countdown state instead..."));
  EXPECT_EQ(run->GetGameState(), State::Countdown);
}

TEST_F(RunState, StateChangesAreTraced) {
  run->SetState(State::Intro);
  run->SetState(State::Countdown);
  const auto lines = Lines("run_state");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1]["state"], "Countdown");
  EXPECT_EQ(lines[1]["previous"], "Intro");
}

TEST_F(RunState, LevelStartingSetsTheRunUpAndAsksForPlay) {
  // Gives the set-up something to clear; without it the zero score at the end would prove nothing.
  run->AddScore(Score::ZONE, 300);
  flow->StartState(Flow::LEVEL_STARTING);
  ASSERT_TRUE(UntilSetUp());
  EXPECT_EQ(flow->m_State, Flow::PLAYING);
  EXPECT_EQ(run->GetScore(), 0);
}

TEST_F(RunState, DefendersRegisterOnce) {
  // These addresses hold no object, so the list may compare the pointers but must not read through
  // them.
  auto* a = reinterpret_cast<cEnemyAI*>(0x10);
  auto* b = reinterpret_cast<cEnemyAI*>(0x20);
  run->RegisterEnemy(a);
  run->RegisterEnemy(b);
  run->RegisterEnemy(a);
  EXPECT_EQ(run->GetEnemyList().size(), 2u);
  run->RemoveAIFromToDodgeList(a);
  run->RemoveAIFromToDodgeList(a);
  EXPECT_EQ(run->GetEnemyList(), std::vector<cEnemyAI*>{b});
}

}  // namespace
