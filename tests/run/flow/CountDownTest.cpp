/*
 * Runs the 3-2-1 countdown frame by frame and checks when its sounds come, which ids they have and
 * that play starts at the end. Entering the Countdown state starts the widget and also counts the
 * play. SetUp already does this once, so every test begins with a countdown under way and a play
 * count of 1.
 */
#include "support/RunTestFixture.h"

namespace {

using run_test::RunFixture;
using State = cGameModeManager::InGameState;

class CountDown : public RunFixture {
protected:
  void SetUp() override {
    // The base set-up comes first, since it provides the run. The widget is made before the state
    // change, which is what sets it going.
    RunFixture::SetUp();
    widget = MakeCountdown();
    run->SetState(State::Countdown);
  }
  // When each sound was asked for, in seconds since the countdown started.
  std::vector<std::pair<std::string, float>> Timeline(double start) const {
    std::vector<std::pair<std::string, float>> out;
    for (const auto& line : Lines("sound")) out.push_back({line["name"], float(line["t"].get<double>() - start)});
    return out;
  }
  cCountDown* widget = nullptr;
};

TEST_F(CountDown, CountsThreeTwoOneAfterTheDelayAndGoStartsPlay) {
  ASSERT_EQ(Main::m_GameplayScreenCountDown.get(), widget);
  // No frame has run since SetUp entered the countdown, so this is also the moment it started. The
  // sounds recorded up to now are then removed from the trace, which leaves the five of the
  // countdown.
  const double start = engine::Time::unscaledTimeAsDouble();
  auto& lines = trace.lines;
  lines.erase(std::remove_if(lines.begin(), lines.end(), [](const auto& l) { return l["kind"] == "sound"; }),
              lines.end());
  RunFor(5.0f);
  const auto timeline = Timeline(start);
  ASSERT_EQ(timeline.size(), 5u);
  // The delay ends at 4 / 1.5 = 2.67 s and the steps follow 1 / 1.5 = 0.67 s apart, up to GO at
  // 4.67 s. STAGE_START comes with GO, and both fit in the 5 s run.
  const std::vector<std::pair<std::string, float>> expected = {
      {"THREE", 4.0f / 1.5f}, {"TWO", 5.0f / 1.5f}, {"ONE", 6.0f / 1.5f}, {"GO", 7.0f / 1.5f}, {"STAGE_START", 7.0f / 1.5f}};
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(timeline[i].first, expected[i].first);
    // each step ends on the first frame past its end, so a step may run up to a frame long
    const float slack = static_cast<float>(std::min<size_t>(i, 3) + 1) * kFrame + 1e-3f;
    // The slack grows from one frame for THREE to four for GO. It stays at four for STAGE_START,
    // which ends no further step.
    EXPECT_NEAR(timeline[i].second, expected[i].second, slack) << expected[i].first;
  }
  EXPECT_EQ(run->GetGameState(), State::Gameplay);
  EXPECT_EQ(widget->m_State, cCountDown::eState::OFF);
  EXPECT_FALSE(widget->gameObject().activeSelf());
}

TEST_F(CountDown, SoundsByTheirIds) {
  RunFor(5.0f);
  std::vector<int> ids;
  for (const auto& line : Lines("sound")) ids.push_back(line["id"]);
  ASSERT_GE(ids.size(), 5u);
  // Set-up may have recorded sounds of its own, so the last five are taken. The size check above
  // keeps end() - 5 inside the list.
  const std::vector<int> countdownIds(ids.end() - 5, ids.end());
  EXPECT_EQ(countdownIds, (std::vector<int>{1001, 1002, 1003, 1004, 100}));
}

TEST_F(CountDown, TutorialHoldsTheCountdownOutOfSight) {
  RunFor(3.0f);  // into the "3"
  ASSERT_EQ(widget->m_State, cCountDown::eState::THREE);
  const float timer = widget->m_fTimer;
  // Written straight to the field, here and on the way back, because SetState would start a new
  // countdown instead of resuming this one.
  run->m_eGameState = State::FTUE;
  RunFor(10.0f);
  EXPECT_EQ(widget->m_State, cCountDown::eState::THREE);
  EXPECT_FLOAT_EQ(widget->m_fTimer, timer);
  run->m_eGameState = State::Countdown;
  // Enough to finish: at 3.0 s about 1.67 s were left until GO.
  RunFor(2.0f);
  EXPECT_EQ(run->GetGameState(), State::Gameplay);
}

// A second countdown of the same set-up is a runner reset before play: no second play.
TEST_F(CountDown, ACountdownCountsARunOncePerSetUp) {
  EXPECT_EQ(run->GetPlayCount(), 1);
  run->SetState(State::Countdown);
  EXPECT_EQ(run->GetPlayCount(), 1);
  run->m_bPlayCounted = false;  // what the next run's set-up does
  run->SetState(State::Intro);
  run->SetState(State::Countdown);
  EXPECT_EQ(run->GetPlayCount(), 2);
}

TEST_F(CountDown, WithoutARunnerNothingStarts) {
  players->m_CharacterPawn.reset();
  // Stops the countdown that SetUp began, so OFF at the end means that no new one was started.
  widget->SetCountdownState(cCountDown::eState::OFF);
  run->SetState(State::Countdown);
  EXPECT_EQ(widget->m_State, cCountDown::eState::OFF);
  EXPECT_EQ(run->GetPlayCount(), 1);
}

}  // namespace
