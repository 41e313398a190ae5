// The title's CAREER button in the booted game: a new player sees it pulse a moment
// after the title comes up, until CAREER is pressed.
#include "ui/frontend/FrontEndFixture.h"

#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "ui/frontend/cTitleScreen.h"

namespace {

class CareerButtonPulse : public FrontEndFixture {};

TEST_F(CareerButtonPulse, ANewPlayersCareerButtonPulsesFromOneAndAHalfSecondsUntilItIsPressed) {
  cTitleScreen* title = ScreenOf<cTitleScreen>(P::TITLE_SCREEN);
  ASSERT_TRUE(title && title->m_CampaignPulseAnim);
  engine::Animator* pulse = title->m_CampaignPulseAnim;
  engine::GameObject& career = pulse->gameObject();
  auto scale = [&career] { return career.transform().localScale().x; };
  ASSERT_EQ(Record().GetLevelUnlockedIndex(), 0);

  ContentComesOnAgain(P::TITLE_SCREEN);
  const float shown = engine::Time::time();
  ASSERT_TRUE(game.RunUntil([pulse] { return pulse->GetBool("call_to_action"); }, 300));
  EXPECT_NEAR(engine::Time::time() - shown, 1.5f, 0.05f);
  EXPECT_EQ(scale(), 1.0f) << "still at rest until now";
  EXPECT_TRUE(game.RunUntil([&] { return scale() > 1.07f; }, 60)) << "at its largest within the loop";

  ASSERT_TRUE(Click(pulse));
  EXPECT_FALSE(pulse->GetBool("call_to_action"));
  game.Frames(2);
  EXPECT_EQ(scale(), 1.0f);
}

}  // namespace
