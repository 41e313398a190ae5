// The title's buttons pressed by touches where they are drawn (content/ui/page_art.json):
// CAREER takes a new player through the sign-up or the welcome dialogue before the career
// map, and SKILLS shows only once the player has signed up.
#include "support/GameHarness.h"

#include "core/save/cSaveDataComponent_Player.h"
#include "ui/frontend/cTitleScreen.h"

#include <gtest/gtest.h>

#include <glm/vec2.hpp>

#include <string>

namespace {

using S = cGameManager::eState;
using P = cPage::ePage;

// On the 1280 x 720 screen, from the bottom left.
constexpr glm::vec2 kCareer{640, 302}, kSkills{1120, 69}, kSkillsBack{149, 69};

bool PageIn(P page) {
  const cPage* p = Main::UIManager ? Main::UIManager->TryGetPage(page) : nullptr;
  return p && p->IsPageActive() && !p->IsInTransition();
}

void Tap(GameHarness& game, glm::vec2 at) {
  engine::Input* input = engine::Input::Instance();
  input->PushTouch(0, engine::TouchPhase::Began, at, engine::Time::unscaledTimeAsDouble());
  game.Frames(2);
  input->PushTouch(0, engine::TouchPhase::Ended, at, engine::Time::unscaledTimeAsDouble());
  game.Frames(2);
}

bool TitleIn(GameHarness& game) {
  return game.ReachState(S::TITLE_SCREEN, 300) && game.RunUntil([] { return PageIn(P::TITLE_SCREEN); }, 120);
}

struct CareerCase {
  const char* label;
  bool created;
  int unlockedIndex;
  bool welcomeShown;
  S expected;
  bool welcome;  // the welcome dialogue is up
};

class TitleCareer : public ::testing::TestWithParam<CareerCase> {};

TEST_P(TitleCareer, ATouchOnCareerLeadsWhereThePlayersRecordSays) {
  const CareerCase& c = GetParam();
  GameHarness game;
  ASSERT_TRUE(game.started);
  ASSERT_TRUE(TitleIn(game));
  auto* record = Main::SaveDataPlayer();
  record->SetIsPlayerCreated(c.created);
  record->SetLevelUnlockedIndex(c.unlockedIndex);
  record->SetHasShownKelvarWelcomeDialogue(c.welcomeShown);
  Tap(game, kCareer);
  game.Frames(30);
  EXPECT_EQ(cGameManager::StateName(Main::GameManager->m_State), cGameManager::StateName(c.expected));
  EXPECT_EQ(PageIn(P::NARRATIVE_SCREEN), c.welcome);
  EXPECT_FALSE(PageIn(P::TITLE_SCREEN));
  if (!c.welcome) return;
  // Tapped through, the welcome opens the career map.
  ASSERT_TRUE(game.TapThroughDialogue());
  EXPECT_TRUE(game.ReachState(S::LEVEL_SELECT, 60));
}

INSTANTIATE_TEST_SUITE_P(
    Title, TitleCareer,
    ::testing::Values(CareerCase{"ANewPlayerIsWelcomed", false, 0, false, S::TITLE_SCREEN, true},
                      CareerCase{"AWelcomedPlayerGoesToTheMap", false, 1, true, S::LEVEL_SELECT, false},
                      CareerCase{"ANewPlayerWithLevelThreeOpenSignsUpFirst", false, 2, false, S::CHARACTER_SELECT, false},
                      CareerCase{"ASignedUpPlayerGoesToTheMap", true, 2, true, S::LEVEL_SELECT, false}),
    [](const ::testing::TestParamInfo<CareerCase>& info) { return std::string(info.param.label); });

TEST(TitleSkills, SkillsShowOnlyOnceThePlayerHasSignedUpAndLeadToTheSkillsPageAndBack) {
  GameHarness game;
  ASSERT_TRUE(game.started);
  ASSERT_TRUE(TitleIn(game));
  engine::GameObject* skills = Main::m_TitleScreen->m_TriatsButton;
  ASSERT_NE(skills, nullptr);
  EXPECT_FALSE(skills->activeInHierarchy()) << "a new player's title";

  // Signed up: the title shows SKILLS the next time it comes up.
  Main::SaveDataPlayer()->SetIsPlayerCreated(true);
  Main::GameManager->StartState(S::SETTINGS, false);
  ASSERT_TRUE(game.RunUntil([] { return PageIn(P::SETTINGS_SCREEN); }, 120));
  Main::GameManager->StartState(S::TITLE_SCREEN, false);
  ASSERT_TRUE(TitleIn(game));
  EXPECT_TRUE(skills->activeInHierarchy());

  Tap(game, kSkills);
  ASSERT_TRUE(game.ReachState(S::TRAITS, 60));
  ASSERT_TRUE(game.RunUntil([] { return PageIn(P::TRAITS_SCREEN); }, 120));
  Tap(game, kSkillsBack);
  EXPECT_TRUE(game.ReachState(S::TITLE_SCREEN, 60)) << "opened from the title, the skills page goes back to it";
}

}  // namespace
