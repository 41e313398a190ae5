/*
 * Checks the three sponsor pages, which are the challenge page, the bar shown during a run and the
 * reward popup, against a challenge list and a record that the tests fill in. The record holds one
 * Point3 for each of three slots, and the pages reach that set through the sponsors manager.
 * Opening the challenge page may first replace an expired set, and it then draws the panels and
 * stores the progress it has shown. Collecting a reward through the page changes the record, the
 * experience manager and the flags that mark a slot as collected. The clock is pinned, so expiry
 * moves only when a test moves it.
 */
#include "progression/sponsors/cSponsorChallengeScreen.h"

#include "core/Main.h"
#include "core/save/DateTimeTicks.h"
#include "core/save/cSaveDataComponent_Player.h"
#include "engine/Clock.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Text.h"
#include "platform/localisation/Localisation.h"
#include "progression/cExperienceManager.h"
#include "progression/sponsors/cSponsorCompleteScreen.h"
#include "progression/sponsors/cSponsorLogoImage.h"
#include "progression/sponsors/cSponsorProgressScreen.h"
#include "progression/sponsors/cSponsorsManager.h"
#include "support/PageHarness.h"

#include <gtest/gtest.h>

#include <chrono>
#include <utility>
#include <vector>

namespace {

using P = cPage::ePage;
using K = cSponsorsManager::eChallengeTypes;
using D = cSponsorsManager::eDifficulty;
using R = cSponsorsManager::eRewardType;
using namespace std::chrono;

// The three sponsor pages as the game makes them, over a record and a list of the test's own.
class SponsorScreens : public PageHarness {
protected:
  void SetUp() override {
    PageHarness::SetUp();
    engine::Clock::SetFixed(sys_days{2026y / December / 29} + 9h);
    platform::Localisation::LoadLanguage("localisation/English.json");
    StartPages({Authored(P::SPONSORS_SCREEN, "SponsorChallengeScreen"),
                Authored(P::OBJECTIVE_PROGRESS_SCREEN, "ObjectiveProgressScreen"),
                Authored(P::OBJECTIVE_COMPLETE_SCREEN, "ObjectiveCompleteScreen")},
               [this] {
                 engine::GameObject::Create("SaveData")->AddComponent<cSaveDataComponent_Player>();
                 sponsors = engine::GameObject::Create("SponsorManager")->AddComponent<cSponsorsManager>();
                 experience = engine::GameObject::Create("ExperienceManager")->AddComponent<cExperienceManager>();
               });
    // The list is put in after StartPages, because the manager exists only from then on. Each
    // difficulty has two entries, 0 to 2 and 3 to 5, so a draw that passes over one of them has a
    // single choice left and the result does not depend on chance.
    sponsors->m_SponsorChallenges = {
        {K::AVOID_TACKLES, 10, D::EASY, R::XP, 150, false, false},
        {K::RUSH_YARDS, 100, D::MEDIUM, R::XP, 300, false, false},
        {K::SCORE_TOUCHDOWNS, 4, D::HARD, R::SurgePoints, 5, false, false},
        {K::TOTAL_POINT_SCORE, 1000, D::EASY, R::XP, 150, false, false},
        {K::KNOCKOUT_DEFENDERS, 5, D::MEDIUM, R::XP, 300, false, false},
        {K::JUKE_DODGE_TACKLES, 5, D::HARD, R::SurgePoints, 5, false, false},
    };
    // The count is kept apart from the vector, so it has to be set to match by hand.
    sponsors->m_nSponsorChallengeCount = 6;
    Main::SaveDataPlayer()->m_nLevelUnlockedIndex = 10;
    page = Main::m_SponsorChallengeScreen.get();
    bar = Main::m_SponsorProgressScreen.get();
    popup = Main::m_SponsorCompleteScreen.get();
    ASSERT_TRUE(page && bar && popup);
  }
  void TearDown() override {
    // Without this the pinned time would carry over into tests that run later in the same program.
    engine::Clock::UseReal();
    PageHarness::TearDown();
  }

  // Returns the record's own vector, so a test can write through it. In each point, x is the index
  // into the challenge list, y is the progress made and z is the progress last seen by the player.
  std::vector<Point3>& Set() const { return Main::SaveDataPlayer()->GetSponsorChallenges(); }
  // A negative value stores an expiry that has already passed. The date is kept as wall-clock
  // time, hence the conversion.
  void ExpireIn(minutes fromNow) const {
    Main::SaveDataPlayer()->SetSponsorChallengeExpireDate(DateTimeTicks::WallClock(engine::Clock::Now()) + fromNow);
  }
  // Asks for activeInHierarchy, so a panel under a hidden parent does not count as shown.
  bool CompleteShown(int slot) const {
    return page->m_Panels[static_cast<size_t>(slot)].m_ChallengeCompletePanel->activeInHierarchy();
  }

  cSponsorsManager* sponsors = nullptr;
  cExperienceManager* experience = nullptr;
  cSponsorChallengeScreen* page = nullptr;
  cSponsorProgressScreen* bar = nullptr;
  cSponsorCompleteScreen* popup = nullptr;
};

TEST_F(SponsorScreens, CompletePanelsComeInHalfASecondAfterTheChallengePageOpens) {
  // Slot 0 is complete with 10 of 10, slot 1 is part way with 40 of 100 and last seen at 20, and
  // slot 2 has not been started.
  Set() = {Point3(0, 10, 10), Point3(1, 40, 20), Point3(2, 0, 0)};
  ExpireIn(3h);
  manager->ShowPage(P::SPONSORS_SCREEN);
  Frames(0.1f);
  EXPECT_FALSE(CompleteShown(0)) << "hidden while the page opens";
  const auto& one = page->m_Panels[0];
  const auto& two = page->m_Panels[1];
  EXPECT_FALSE(one.m_ChallengeProgressText->gameObject().activeSelf());
  EXPECT_TRUE(two.m_ChallengeProgressText->gameObject().activeSelf()) << "slot two follows its own state";
  EXPECT_EQ(two.m_ChallengeProgressText->text(), "40 / 100");
  EXPECT_EQ(two.m_RewardAmountText->text(), "300");
  EXPECT_EQ(two.m_SponsorDescription->text(), "Rush 100 yards");
  // 40 of 100 is 0.4 of a full bar width of 111, which gives 44.4.
  EXPECT_FLOAT_EQ(two.m_ChallengeProgressImage->gameObject().GetComponent<engine::RectTransform>()->sizeDelta.x, 0.4f * 111.0f);
  EXPECT_EQ(Set()[1].z, 40) << "drawing the page stores what was seen";
  // Together with the first 0.1 s this makes 0.6 s, just past the half second after which the
  // complete panel comes in.
  Frames(0.5f);
  EXPECT_TRUE(CompleteShown(0));
  EXPECT_FALSE(CompleteShown(1));
  EXPECT_FALSE(CompleteShown(2));
  EXPECT_EQ(Set()[0].x, 0) << "a set with time left is kept";
}

TEST_F(SponsorScreens, OpeningWithAnExpiredSetDrawsANewOneAndShowsItAtOnce) {
  Set() = {Point3(0, 10, 10), Point3(1, 100, 100), Point3(2, 1, 1)};
  // The two complete slots are already collected and slot 2 is at 1 of 4, so no reward is waiting
  // and the expired set may be replaced.
  Main::SaveDataPlayer()->GetChallengeCompleted() = {true, true, false};
  ExpireIn(-1min);
  manager->ShowPage(P::SPONSORS_SCREEN);
  Frames(1.0f);
  EXPECT_EQ(Set(), (std::vector<Point3>{Point3(3, 0, 0), Point3(4, 0, 0), Point3(5, 0, 0)}))
      << "the kinds of the expired set are passed over";
  EXPECT_EQ(Main::SaveDataPlayer()->GetChallengeCompleted(), std::vector<bool>(3, false));
  for (int slot = 0; slot < 3; ++slot) EXPECT_FALSE(CompleteShown(slot));
  EXPECT_EQ(page->m_Panels[0].m_SponsorDescription->text(), "Score 1000 points");
  // The new set lasts 24 hours from the draw. After 90 s there are 23 h 58 min 30 s left, and the
  // seconds are cut off in the text.
  engine::Clock::SetFixed(engine::Clock::Now() + 90s);
  Frames(0.1f);
  EXPECT_EQ(page->m_TimeRemaingHolder->text(), "23h 58m");
  ASSERT_TRUE(page->m_Panels[0].m_SponsorImage->GetLogo());
  EXPECT_EQ(page->m_Panels[0].m_SponsorImage->GetLogo()->m_Name, sponsors->LogoOf(0)->m_Name);
}

TEST_F(SponsorScreens, AnExpiredSetWithARewardStillToCollectIsKeptUntilItIsPaid) {
  // Slot 0 is at 10 of 10 and not yet collected, and that alone keeps the whole expired set in
  // place.
  Set() = {Point3(0, 10, 0), Point3(1, 40, 0), Point3(2, 0, 0)};
  ExpireIn(-1min);
  manager->ShowPage(P::SPONSORS_SCREEN);
  Frames(1.0f);
  // The last value went from 0 to 10 because the page stored the progress it showed.
  EXPECT_EQ(Set()[0], Point3(0, 10, 10)) << "the completed challenge is not drawn over";
  EXPECT_EQ(Set()[1].x, 1);
  EXPECT_TRUE(sponsors->m_vWaitingToBeCollected()[0]) << "the game flow stops for its collection next";
  EXPECT_TRUE(CompleteShown(0));

  // Once it is paid, the next opening draws a new set.
  const int level = experience->m_nCurrentLevel, exp = experience->m_nCurrentExp;
  EXPECT_TRUE(page->CollectReward(0));
  // Either value may be the one that grows: a reward that brings a new level can leave fewer
  // points within that level than before.
  EXPECT_TRUE(experience->m_nCurrentLevel > level || experience->m_nCurrentExp > exp);
  // A set is replaced when the page opens, so the page has to close and open again.
  manager->HidePage(P::SPONSORS_SCREEN);
  Frames(1.0f);
  manager->ShowPage(P::SPONSORS_SCREEN);
  Frames(1.0f);
  EXPECT_EQ(Set(), (std::vector<Point3>{Point3(3, 0, 0), Point3(4, 0, 0), Point3(5, 0, 0)}));
  EXPECT_EQ(sponsors->m_vHasCollectedChallenge(), std::vector<bool>(3, false));
}

TEST_F(SponsorScreens, TheRunBarShowsProgressOrTheCompleteLookWithTheRewardsIcon) {
  Set() = {Point3(0, 3, 0), Point3(1, 0, 0), Point3(2, 4, 0)};
  // The bar is filled in directly and its page is never opened, so the checks below look at the
  // objects' own active flags.
  bar->SetProgressData(0, false);
  EXPECT_EQ(bar->m_ChallengeText->text(), "Avoid 10 tackles");
  EXPECT_EQ(bar->m_ProgressText->text(), "3 / 10");
  // 3 of 10 is 0.3, and 0.3 of a full width of 160 is 48.
  EXPECT_FLOAT_EQ(bar->m_ProgressBar->gameObject().GetComponent<engine::RectTransform>()->sizeDelta.x, 48.0f);
  EXPECT_TRUE(bar->m_XPBar->activeSelf());
  EXPECT_FALSE(bar->m_CompleteBar->activeSelf());
  EXPECT_TRUE(bar->m_FansRewardIcon->gameObject().activeSelf());
  EXPECT_EQ(bar->m_FansRewardAmount->text(), "150");

  // The second argument selects the complete look. The entry in slot 2 pays surge points, so the
  // reward icon changes as well.
  bar->SetProgressData(2, true);
  EXPECT_EQ(bar->m_ChallengeText->text(), "Score 4 touchdowns");
  EXPECT_FALSE(bar->m_XPBar->activeSelf());
  EXPECT_TRUE(bar->m_CompleteBar->activeSelf());
  EXPECT_FALSE(bar->m_FansRewardIcon->gameObject().activeSelf());
  EXPECT_TRUE(bar->m_SurgemodeRewardIcon->gameObject().activeSelf());
  EXPECT_EQ(bar->m_SurgePointsRewardAmount->text(), "5");
}

TEST_F(SponsorScreens, ThePopupShowsTheFirstUncollectedCompleteChallengeAndPaysItOnce) {
  // Slot 0 is complete but marked as collected on the next line, and slot 1 has no progress, so
  // slot 2 is the first with something to pay.
  Set() = {Point3(0, 10, 0), Point3(1, 0, 0), Point3(2, 4, 0)};
  Main::SaveDataPlayer()->GetChallengeCompleted() = {true, false, false};
  ExpireIn(3h);
  popup->UpdateSponsorScreen();
  EXPECT_EQ(popup->m_nSponsorToCollect, 2);
  EXPECT_EQ(popup->m_ChallengeDesc->text(), "Score 4 touchdowns");
  EXPECT_EQ(popup->m_RewardAmount->text(), "5");
  EXPECT_EQ(popup->m_XPIcon->GetLogo()->m_Name, "SP");
  ASSERT_TRUE(popup->m_SponsorIcon->GetLogo());
  for (auto* background : popup->m_BackgroundIcons) EXPECT_EQ(background->GetLogo()->m_Name, popup->m_SponsorIcon->GetLogo()->m_Name);

  auto* record = Main::SaveDataPlayer();
  const int points = record->GetSurgePoints();
  // The return value tells whether anything was paid, and the balance below must rise by one
  // reward of 5 in spite of the repeated call.
  EXPECT_TRUE(page->CollectReward(2));
  EXPECT_FALSE(page->CollectReward(2)) << "a collected challenge is not paid again";
  EXPECT_FALSE(page->CollectReward(0));
  EXPECT_EQ(record->GetSurgePoints(), points + 5);
  // Slots 0 and 2 are collected by now, but slot 1 is still open.
  EXPECT_FALSE(sponsors->HasCompletedAllChallenges());
  EXPECT_TRUE(bar->m_CompleteBar->activeSelf()) << "the bar shows the collected challenge";

  // Only a complete challenge pays.
  Set()[1].y = 99;
  const std::pair unpaid(record->GetExperienceLevel(), record->GetExperiencePoints());
  EXPECT_FALSE(page->CollectReward(1)) << "99 of 100 is not complete";
  EXPECT_EQ(std::pair(record->GetExperienceLevel(), record->GetExperiencePoints()), unpaid);
  EXPECT_FALSE(sponsors->m_vHasCollectedChallenge()[1]);

  // A fans reward goes into the record with the collection.
  Set()[1].y = 100;
  const std::pair before(record->GetExperienceLevel(), record->GetExperiencePoints());
  EXPECT_TRUE(page->CollectReward(1));
  // Pairs compare the level first and the points second, so a new level counts as more even when
  // the points drop.
  EXPECT_GT(std::pair(record->GetExperienceLevel(), record->GetExperiencePoints()), before);
  // The experience manager and the record each hold the points, and the two must agree after a
  // payment.
  EXPECT_EQ(record->GetExperiencePoints(), experience->m_nCurrentExp);
  EXPECT_TRUE(sponsors->HasCompletedAllChallenges());
}

TEST_F(SponsorScreens, TheRunBarComesInForItsTimeOnlyOnceASetIsDrawn) {
  // Six seconds are watched, which covers the one second delay and the four seconds the bar would
  // be on show.
  sponsors->StartProgressBarIn(1.0f);
  for (int i = 0; i < 6; ++i) {
    Frames(1.0f);
    EXPECT_FALSE(manager->IsPageActive(P::OBJECTIVE_PROGRESS_SCREEN)) << "a fresh player has no challenge to show";
  }
  // The first attempt must not leave the bar marked as out, because it is started again below.
  ASSERT_FALSE(sponsors->m_bProgressBarOut);
  Set() = {Point3(0, 3, 0), Point3(1, 0, 0), Point3(2, 0, 0)};
  sponsors->StartProgressBarIn(1.0f);
  // 0.9 s is before the delay ends and 1.1 s is after it. The bar is then up from 1 s to 5 s:
  // still there at 4.9 s and gone at 5.5 s.
  Frames(0.9f);
  EXPECT_FALSE(manager->IsPageActive(P::OBJECTIVE_PROGRESS_SCREEN));
  Frames(0.2f);
  EXPECT_TRUE(manager->IsPageActive(P::OBJECTIVE_PROGRESS_SCREEN));
  Frames(3.8f);
  EXPECT_TRUE(manager->IsPageActive(P::OBJECTIVE_PROGRESS_SCREEN));
  Frames(0.6f);  // past its out-transition
  EXPECT_FALSE(manager->IsPageActive(P::OBJECTIVE_PROGRESS_SCREEN)) << "four seconds on show";
}

}  // namespace
