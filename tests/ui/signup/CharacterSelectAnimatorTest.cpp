/*
 * Plays the sign-up figure's idle fidgets in simulated time and checks when they start and in what
 * order. The fixture steps the engine at 60 frames a second, asks the animator after each frame
 * which fidget state it is in, and notes time, state and requested index whenever one begins. The
 * tests call Run first and then judge the collected lists.
 */
#include "ui/signup/CharacterSelectAnimator.h"

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/animation/Animator.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

class CharacterSelectAnimatorTest : public ::testing::Test {
protected:
  static constexpr float kFrame = 1.0f / 60.0f;
  void SetUp() override {
    engine::Application::SetContentPath(GAME_CONTENT_DIR);
    engine::Engine::BuildScope scope;
    driver = CharacterSelectAnimator::AddTo(*engine::GameObject::Create("Preview"));
  }
  // The fidget state playing ("Fidget0", "Fidget1", ...), -1 for none.
  int FidgetPlaying() const {
    // Looks for the states Fidget0 to Fidget9 only; a fidget numbered 10 or higher would read as
    // none.
    for (int i = 0; i < 10; ++i)
      if (driver->m_Animator->IsInState("Fidget" + std::to_string(i))) return i;
    return -1;
  }
  // The times (from now) at which a fidget starts, the fidgets played and the ones asked for.
  void Run(float seconds) {
    // A start is a change from no fidget to some fidget, so two that followed each other without a
    // gap would count as one. Time and state are kept in members, which lets a second call carry
    // on where the first stopped.
    for (float t = 0.0f; t < seconds; t += kFrame) {
      engine.Frame(kFrame);
      now += kFrame;
      const bool fidgeting = FidgetPlaying() >= 0;
      if (fidgeting && !wasFidgeting) {
        starts.push_back(now);
        picks.push_back(FidgetPlaying());
        asked.push_back(static_cast<int>(driver->m_Animator->GetFloat(CharacterSelectAnimator::kFidgetIndex)));
      }
      wasFidgeting = fidgeting;
    }
  }

  engine::Engine engine;
  CharacterSelectAnimator* driver = nullptr;
  float now = 0.0f;
  bool wasFidgeting = false;
  std::vector<float> starts;
  std::vector<int> picks;
  std::vector<int> asked;
};

// Even at the longest gaps the fifth start comes at 2.5 + 4 x 7 = 30.5 s, well within the 40 s.
// The few frames of tolerance cover the 1/60 s steps.
TEST_F(CharacterSelectAnimatorTest, TheFirstFidgetComesAfterHalfTheIntervalThenEveryFiveToSevenSeconds) {
  Run(40.0f);
  ASSERT_GE(starts.size(), 5u);
  EXPECT_NEAR(starts[0], 2.5f, 3 * kFrame);
  for (size_t i = 1; i < starts.size(); ++i) {
    EXPECT_GE(starts[i] - starts[i - 1], 5.0f - 2 * kFrame) << i;
    EXPECT_LE(starts[i] - starts[i - 1], 7.0f + 2 * kFrame) << i;
  }
}

TEST_F(CharacterSelectAnimatorTest, EachFidgetOfTheControllerPlaysOnceBeforeAnyRepeats) {
  const int count = driver->m_Animator->GetInteger(CharacterSelectAnimator::kFidgetCount);
  ASSERT_GT(count, 1);
  // Allows for the longest wait before each fidget plus a small margin: with three fidgets 2.6 +
  // 14.2 = 16.8 s, while the third starts at 16.5 s at the latest.
  Run(2.6f + 7.1f * static_cast<float>(count - 1));
  ASSERT_GE(static_cast<int>(picks.size()), count);
  const std::set<int> firstRound(picks.begin(), picks.begin() + count);
  EXPECT_EQ(static_cast<int>(firstRound.size()), count) << "a state for every fidget the controller counts";
  EXPECT_EQ(picks, asked) << "the index picks the fidget that plays";
  for (int pick : picks) {
    EXPECT_GE(pick, 0);
    EXPECT_LT(pick, count);
  }
}

}  // namespace
