/*
 * Checks the top bar: its counters, player badge, page title, experience bar and the icons that
 * fly to a counter on a gain. The fixture builds the page but does not show it, so a test can fill
 * the player record first. Points added through the bar are kept within the record's range and
 * written to record and label at once. A flight shares its value among pooled icons, which burst
 * away from the start, home in on the counter and switch themselves off.
 */
#include "ui/topbar/cTopBarScreen.h"

#include "core/Main.h"
#include "core/save/cSaveDataComponent_Player.h"
#include "engine/GameObject.h"
#include "presentation/character/cCharacterCreationManager.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Text.h"
#include "progression/cExperienceManager.h"
#include "ui/topbar/cCollectableUiObjectAnimation.h"
#include "ui/topbar/cCollectableUiObjectParticle.h"
#include "ui/topbar/cExperienceDisplay.h"
#include "support/PageHarness.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using P = cPage::ePage;
using ::testing::ElementsAre;

// Later groups keep their zeros: 1000 becomes 1,000, and 12345 splits into 12 and 345.
TEST(ExperienceText, IsAPlainNumberBelowAThousandThenGroupedInThrees) {
  const std::vector<std::pair<int, std::string>> cases = {
      {0, "0"}, {7, "7"}, {999, "999"}, {1000, "1,000"}, {12345, "12,345"}, {123456, "123,456"}, {1234567, "1,234,567"}};
  for (const auto& [exp, text] : cases) EXPECT_EQ(cExperienceDisplay::ExperienceToText(exp), text) << exp;
}

TEST(TeamNumberText, HasAHashAndTwoDigitsAtLeast) {
  EXPECT_EQ(cTopBarScreen::TeamNumberText(7), "#07");
  EXPECT_EQ(cTopBarScreen::TeamNumberText(10), "#10");
  EXPECT_EQ(cTopBarScreen::TeamNumberText(99), "#99");
}

// The top bar page with the player record and the experience service behind it.
class TopBarTest : public PageHarness {
protected:
  void SetUp() override {
    PageHarness::SetUp();
    StartPages({Authored(P::TOP_BAR_SCREEN, "TopBarScreen"), Authored(P::SETTINGS_SCREEN, "SettingsScreen")}, [] {
      engine::GameObject::Create("SaveData")->AddComponent<cSaveDataComponent_Player>();
      engine::GameObject::Create("ExperienceManager")->AddComponent<cExperienceManager>();
      engine::GameObject::Create("CharacterCreationManager")->AddComponent<cCharacterCreationManager>()->UseShippedContent();
    });
    bar = Main::m_TopBarScreen.get();
    ASSERT_NE(bar, nullptr);
    record = Main::SaveDataPlayer();
  }
  void Show() {
    manager->ShowPage(P::TOP_BAR_SCREEN);
    Frames(0.4f);
  }
  void Hide() {
    manager->HidePage(P::TOP_BAR_SCREEN);
    Frames(0.4f);
  }
  // A null component counts as not shown.
  static bool On(const engine::Component* c) { return c && c->gameObject().activeSelf(); }

  cTopBarScreen* bar = nullptr;
  cSaveDataComponent_Player::cSaveDataPlayer* record = nullptr;
};

TEST_F(TopBarTest, BeforeSignUpTheNameNumberAndEmblemAreHiddenAndTheFirstShowingAfterWritesThem) {
  record->SetSurgePoints(12);
  record->SetStarsCollected(5);
  Show();
  EXPECT_EQ(bar->m_SurgePointText->text(), "12");
  EXPECT_EQ(bar->m_StarPointText->text(), "5");
  EXPECT_FALSE(On(bar->m_PlayerName));
  EXPECT_FALSE(On(bar->m_TeamNumberText));
  EXPECT_FALSE(On(bar->m_TeamEmblem));
  Hide();

  // The badge is written at the first showing that finds a created player, so the bar has to be
  // hidden and shown again after sign-up.
  record->SetPlayerName("Ace");
  record->SetPlayerNumber(7);
  record->SetPlayerTeam(1);
  record->SetIsPlayerCreated(true);
  Show();
  EXPECT_TRUE(On(bar->m_PlayerName));
  EXPECT_EQ(bar->m_PlayerName->text(), "Ace");
  EXPECT_EQ(bar->m_TeamNumberText->text(), "#07");
  EXPECT_TRUE(On(bar->m_TeamEmblem));
  Hide();

  // The record goes from 7 to 23, but showing the bar does not write the badge a second time, so a
  // later change has to reach it another way.
  record->SetPlayerNumber(23);
  Show();
  EXPECT_EQ(bar->m_TeamNumberText->text(), "#07") << "later showings keep what was written";
}

TEST_F(TopBarTest, ATeamIndexOutsideTheTeamsShowsNoEmblem) {
  record->SetIsPlayerCreated(true);
  // Past the last team there is no kit colour to take, and the name does not depend on it.
  record->SetPlayerTeam(500);
  Show();
  EXPECT_TRUE(On(bar->m_PlayerName));
  EXPECT_FALSE(On(bar->m_TeamEmblem));
}

TEST_F(TopBarTest, AddedSurgePointsStayWithinTheRecordsRangeAndOnlyAGainFlies) {
  Show();
  // The true asks for a flight, and 4 points send 4 icons. Record and label have the full value
  // before an icon lands.
  bar->AddSurgePoints(4, true);
  EXPECT_EQ(record->GetSurgePoints(), 4);
  EXPECT_EQ(bar->m_SurgePointText->text(), "4");
  EXPECT_EQ(bar->m_SurgePointCollectionAnim->GetActiveParticleCount(), 4);
  // 4 - 10 is held at 0 instead of -6, and the 2000 added next at 999.
  bar->AddSurgePoints(-10, true);
  EXPECT_EQ(record->GetSurgePoints(), 0);
  EXPECT_EQ(bar->m_SurgePointText->text(), "0");
  bar->AddSurgePoints(2000, false);
  EXPECT_EQ(record->GetSurgePoints(), 999);
  // The ends of int (a reward or a record out of range) stop at the record's range.
  bar->AddSurgePoints(std::numeric_limits<int>::max(), false);
  // 999 plus the largest int does not fit in an int, so the sum has to be bounded without
  // overflowing on the way.
  EXPECT_EQ(record->GetSurgePoints(), 999);
  bar->AddSurgePoints(std::numeric_limits<int>::min(), false);
  EXPECT_EQ(record->GetSurgePoints(), 0);
  bar->AddStarPoints(std::numeric_limits<int>::max(), false);
  EXPECT_EQ(record->GetStarsCollected(), record->GetMaxStarCount());
  // The stars stand at their maximum here; going back to 0 leaves room for the next gain.
  record->SetStarsCollected(0);
  bar->AddStarPoints(3, true);
  EXPECT_EQ(bar->m_StarPointText->text(), std::to_string(record->GetStarsCollected()));
}

TEST_F(TopBarTest, AFlightSharesItsValueWithTheFirstIconTakingTheRemainderAndStaggersThem) {
  Show();
  cCollectableUiObjectAnimation* flight = bar->m_StarsCollectionAnim;
  auto burst = [&](int first, int n) {
    std::vector<std::pair<int, float>> icons;
    for (int i = 0; i < n; ++i) {
      // The slot wraps at the pool's size, as the pool is read as a ring.
      const auto* icon = flight->m_ParticlePool[static_cast<size_t>((first + i) % flight->m_nParticleCount)];
      icons.emplace_back(icon->m_nValue, icon->m_fStartDuration);
    }
    return icons;
  };
  // 10 over 4 icons is 2 each with 2 left over, which the first icon takes on top: 4, 2, 2, 2.
  flight->PlayAnimation(4, 10);
  EXPECT_THAT(burst(0, 4), ElementsAre(std::pair(4, 0.0f), std::pair(2, 0.1f), std::pair(2, 0.2f), std::pair(2, 0.3f)));
  // A count of 0 leaves the number of icons to the flight, here five: 1 each with 2 left over
  // gives 3, 1, 1, 1, 1. They take slots 4 to 8, behind the first flight.
  flight->PlayAnimation(0, 7);
  const auto five = burst(4, 5);
  std::vector<int> values;
  for (const auto& icon : five) values.push_back(icon.first);
  EXPECT_THAT(values, ElementsAre(3, 1, 1, 1, 1));
  EXPECT_EQ(flight->m_ParticleIndex, 9);
  EXPECT_EQ(flight->GetActiveParticleCount(), 9);
  // 10 + 7: the value still in the air is handed back as the icons go off, so cutting a flight
  // short loses none of it.
  EXPECT_EQ(flight->GetRemainingValueAndDisableParticles(), 17);
  EXPECT_EQ(flight->GetActiveParticleCount(), 0);
}

TEST_F(TopBarTest, FlightIconsBurstFromTheStartAndEndOnTheCounter) {
  Show();
  cCollectableUiObjectAnimation* flight = bar->m_SurgePointCollectionAnim;
  flight->PlayAnimation(3, 3);
  auto* icon = flight->m_ParticlePool[2];
  const glm::vec3 start = icon->TargetPosition(flight->m_StartTransform);
  const glm::vec3 end = icon->TargetPosition(flight->m_EndTransform);
  float t = 0.0f;
  // The 2 s limit ends the loop if homing never starts; the assertion after it then fails.
  while (icon->m_State != cCollectableUiObjectParticle::eState::HOMING && t < 2.0f) {
    engine.Frame(kFrame);
    t += kFrame;
  }
  ASSERT_EQ(icon->m_State, cCollectableUiObjectParticle::eState::HOMING);
  const float burst = glm::length(icon->m_fExplosionPosition - start);
  // x is the shortest distance and y the extra on top of it, not a maximum: with 50 and 30 a burst
  // ends 50 to 80 from the start.
  EXPECT_GE(burst, icon->m_fExplosionMinMaxDistance.x - 0.01f);
  EXPECT_LE(burst, icon->m_fExplosionMinMaxDistance.x + icon->m_fExplosionMinMaxDistance.y + 0.01f);
  // Stops two frames short of the end, while the icon is still on. From 500 units out it has to be
  // within 100 of the counter by then.
  Frames(icon->m_fHomingDuration - 2 * kFrame);
  const glm::vec2 at = icon->GetComponent<engine::RectTransform>()->anchoredPosition;
  EXPECT_LT(glm::length(at - glm::vec2(end)), glm::length(glm::vec2(icon->m_fExplosionPosition) - glm::vec2(end)) * 0.2f);
  Frames(flight->GetTotalDuration(3));
  EXPECT_EQ(flight->GetActiveParticleCount(), 0) << "every icon switches itself off at the end";
}

TEST_F(TopBarTest, TheTitleFollowsThePageShownAndClearEmptiesIt) {
  Show();
  cPage* settings = manager->TryGetPage(P::SETTINGS_SCREEN);
  // The title is taken when the page is shown, so the message has to be in place first.
  settings->m_TopBarTextMessage = "SETTINGS";
  manager->ShowPage(P::SETTINGS_SCREEN);
  EXPECT_EQ(bar->m_GameStateText->text(), "SETTINGS");
  EXPECT_EQ(bar->m_GameStateIndentedText->text(), "SETTINGS");
  EXPECT_EQ(bar->m_GameStateTopText->text(), "SETTINGS");
  EXPECT_TRUE(bar->IsHomeButtonActive()) << "outside the listed states the home button shows";
  EXPECT_TRUE(On(bar->m_GameStateIndentedText));
  EXPECT_FALSE(On(bar->m_GameStateText));
  manager->HidePage(P::SETTINGS_SCREEN);
  Frames(0.4f);
  // The tag empties the whole title; the word after it is not shown either.
  settings->m_TopBarTextMessage = "[clear] SETTINGS";
  manager->ShowPage(P::SETTINGS_SCREEN);
  EXPECT_EQ(bar->m_GameStateText->text(), "");
}

TEST_F(TopBarTest, TheHomeButtonAndTitleLabelsSwitchTogether) {
  Show();
  // Three arrangements follow: top label with its mask and no button, plain label without the
  // button, indented label with it. A call also has to switch off what the one before left on.
  bar->SetGameStateTitleText();
  EXPECT_FALSE(bar->IsHomeButtonActive());
  EXPECT_TRUE(bar->m_TextScrollMask->activeSelf());
  EXPECT_TRUE(On(bar->m_GameStateTopText));
  bar->HideHomeButton();
  EXPECT_FALSE(bar->m_TextScrollMask->activeSelf());
  EXPECT_TRUE(On(bar->m_GameStateText));
  EXPECT_FALSE(On(bar->m_GameStateIndentedText));
  bar->ShowHomeButton();
  EXPECT_TRUE(bar->IsHomeButtonActive());
  EXPECT_TRUE(On(bar->m_GameStateIndentedText));
  EXPECT_FALSE(On(bar->m_GameStateText));
}

TEST_F(TopBarTest, AFansBarCrossingALevelFillsStartsAgainFromEmptyAndAnimatesToTheRest) {
  cExperienceManager* experience = Main::m_ExperienceManager.get();
  const int required = experience->GetRequiredExperienceForLevel(1);
  experience->m_nCurrentLevel = 1;
  experience->m_nCurrentExp = required - 20;
  Show();
  cExperienceDisplay* fans = bar->m_ExperienceDisplay;
  const std::string requiredText = cExperienceDisplay::ExperienceToText(required);
  EXPECT_EQ(fans->m_AllInOneExperienceText->text(), cExperienceDisplay::ExperienceToText(required - 20) + "/" + requiredText);

  // 20 of the 50 complete level 1 and 30 are left for level 2. If level 1 took 100, the bar would
  // run from 80 to 100, empty, and climb to 30.
  experience->AddExperience(50, true);
  std::vector<std::string> seen;
  for (int i = 0; i < 90; ++i) {
    engine.Frame(kFrame);
    const std::string now = fans->m_CurrentLevelText->text() + " " + fans->m_AllInOneExperienceText->text();
    if (seen.empty() || seen.back() != now) seen.push_back(now);
  }
  // Filled towards the end of level 1 first (the last frame before the end shows one short).
  int highestOfLevelOne = 0;
  // A line looks like 1 95/100. Skipping two characters leaves the amount, and std::stoi stops at
  // the slash. The amounts have to stay below 1,000, as a grouping comma would end the number too.
  for (const std::string& line : seen)
    if (line.rfind("1 ", 0) == 0) highestOfLevelOne = std::max(highestOfLevelOne, std::stoi(line.substr(2)));
  // The label is sampled once a frame and can skip the last values, so five short is near enough.
  EXPECT_GE(highestOfLevelOne, required - 5);
  EXPECT_EQ(fans->m_nFromLevel, 2);
  const std::string next = cExperienceDisplay::ExperienceToText(experience->GetRequiredExperienceForLevel(2));
  EXPECT_EQ(seen.back(), "2 30/" + next);
  EXPECT_FLOAT_EQ(fans->m_ExperienceFillImage->fillAmount(),
                  30.0f / static_cast<float>(experience->GetRequiredExperienceForLevel(2)));
}

}  // namespace
