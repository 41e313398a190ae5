// The rate prompt's rules and answers in the whole game (offline), whose records, run
// manager and game flow the rules read.
#include "core/Main.h"
#include "core/app/ZelApp.h"
#include "core/save/DateTimeTicks.h"
#include "core/save/cSaveDataComponent_Player.h"
#include "core/save/cSaveDataComponent_Stats.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "run/flow/cGameModeManager.h"
#include "services/cRateMeManager.h"
#include "services/rateme/cRateMeButtonResponder.h"
#include "support/GameHarness.h"
#include "support/LogCapture.h"
#include "ui/cButton.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using S = cGameManager::eState;
using Status = cRateMeManager::eRateMeStatus;
using namespace std::chrono;

// The fixture boots the whole game afresh for each test, so the rules read real save data and game
// state. Tests change those records directly and then ask the rules, without playing any runs.
class RateMe : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(game.ReachState(S::TITLE_SCREEN));
    game.Frames(30);
    rate = Main::RateMeManager.get();
    ASSERT_NE(rate, nullptr);
  }
  // Some tests pin the clock to a fixed date. The clock belongs to the process and not to the
  // fixture, so without this reset a later test would still see March 2026.
  void TearDown() override { engine::Clock::UseReal(); }

  // A returning player on the settings page, four levels in, after four runs.
  void MeetTheFirstRule() {
    // Leaving the title matters as much as the numbers below, because the first rule refuses there
    // whatever the records say.
    cButton::PerformAction(cButton::eButton::SET_GAME_STATE, S::SETTINGS, "test");
    game.Frames(30);
    Main::SaveDataStats()->SetNumberOfBootups(2);
    Main::SaveDataPlayer()->SetLevelUnlockedIndex(4);
    Main::GameModeManager->m_nPlayCount = 4;
  }
  // The default of -99 is a value no test expects, so a key that was never written cannot pass for
  // a stored -1 or 0.
  static int Prefs(const char* key) { return engine::PlayerPrefs::GetInt(key, -99); }

  GameHarness game;
  cRateMeManager* rate = nullptr;
};

TEST_F(RateMe, TheFirstStartEverIsNotAskedWithThisBuildAndOneStart) {
  EXPECT_TRUE(rate->IsWaitingToBeAsked());
  EXPECT_EQ(rate->GetTimeLastAsked(), 0);
  // Here -1 is the stored form of a player who has not been asked, while a refusal is stored as 1.
  EXPECT_EQ(Prefs(cRateMeManager::m_RateMeStatusKey), -1);
  EXPECT_EQ(Prefs(cRateMeManager::m_RateMeLastAskedKey), 0);
  EXPECT_EQ(Prefs(cRateMeManager::m_RateMeVersionKey), Main::ZelApp->GetP4Version());
  EXPECT_EQ(Prefs(cRateMeRules::m_SessionsStartedKey), 1);
  EXPECT_GT(Prefs(cRateMeRules::m_TimeFirstPlayedKey), 0);
  EXPECT_FALSE(rate->IsAppUpdate());
}

TEST_F(RateMe, TheFirstRequestWantsASecondBootLevelIndexFourAndFourRunsOrAGoodMomentOffTheTitle) {
  struct Case {
    const char* name;
    int boots;
    int unlockedIndex;
    int runs;
    // A pointer to member lets a case name the one flag to raise on the run manager; nullptr
    // raises none, so the run count has to be enough on its own.
    bool cGameModeManager::*moment;
    bool expected;
  };
  const std::vector<Case> cases = {
      {"all held", 2, 4, 4, nullptr, true},
      {"one boot", 1, 4, 4, nullptr, false},
      {"level index 3", 2, 3, 4, nullptr, false},
      {"three runs and no moment", 2, 4, 3, nullptr, false},
      {"one run and a new level", 2, 4, 1, &cGameModeManager::m_bRateMeReachedNewLevel, true},
      {"one run and a best score", 2, 4, 1, &cGameModeManager::m_bRateMeNewPersonalBest, true},
      {"one run and a new skill", 2, 4, 1, &cGameModeManager::m_bRateMeUnlockedNewTrait, true},
      {"one run and a fame level", 2, 4, 1, &cGameModeManager::m_bRateMeFameLeveledUp, true},
      {"no run but a fame level", 2, 4, 0, &cGameModeManager::m_bRateMeFameLeveledUp, true},
  };
  // Boots and level index are needed in every case, but a good moment replaces the four runs. With
  // index 4 and two boots, three runs fail, while one run with a new level passes, and so does a
  // fame level with no run at all.
  MeetTheFirstRule();
  cGameModeManager& run = *Main::GameModeManager;
  for (const Case& c : cases) {
    Main::SaveDataStats()->SetNumberOfBootups(c.boots);
    Main::SaveDataPlayer()->m_nLevelUnlockedIndex = c.unlockedIndex;  // the setter only raises it
    run.m_nPlayCount = c.runs;
    // All four flags are cleared first, or the moment of one case would carry over and let the
    // next one pass.
    run.m_bRateMeReachedNewLevel = run.m_bRateMeNewPersonalBest = run.m_bRateMeUnlockedNewTrait =
        run.m_bRateMeFameLeveledUp = false;
    if (c.moment) run.*c.moment = true;
    EXPECT_EQ(rate->GetRateMeRules()->PassRulesForFirstRequest(), c.expected) << c.name;
  }
  // Everything held, but on the title.
  run.m_nPlayCount = 4;
  // The last case left its fame flag raised, so with four runs and index 4 only the title screen
  // can explain the refusals below.
  Main::SaveDataPlayer()->m_nLevelUnlockedIndex = 4;
  cButton::PerformAction(cButton::eButton::SET_GAME_STATE, S::TITLE_SCREEN, "test");
  game.Frames(30);
  ASSERT_EQ(Main::GameManager->m_State, S::TITLE_SCREEN);
  EXPECT_FALSE(rate->GetRateMeRules()->PassRulesForFirstRequest());
  EXPECT_FALSE(rate->TryShowRateMePopupAndClearConditions());
}

TEST_F(RateMe, LaterIsAskedAgainOnAnotherDayOfTheYearOnly) {
  MeetTheFirstRule();
  // 10 March is the 69th day in both 2026 and 2027, as neither is a leap year. The rule compares
  // the day of the year alone, which is why the last case is refused after twelve months while the
  // next day passes.
  const auto day = sys_days(2026y / March / 10) + 12h;
  engine::Clock::SetFixed(day);
  rate->PlayerResponse_DontRateMe();
  EXPECT_EQ(Prefs(cRateMeManager::m_RateMeStatusKey), 1);
  // The answer was given without the popup having been shown through the manager, so the day it
  // was last shown is put into the stats by hand.
  Main::SaveDataStats()->SetLastRateMePopupDay(DateTimeTicks::LocalDayOfYear(day));

  struct Case {
    const char* name;
    system_clock::time_point now;
    bool expected;
  };
  const std::vector<Case> cases = {
      {"the same day", day + 6h, false},
      {"the next day", day + 24h, true},
      {"a year later, the same day of the year", sys_days(2027y / March / 10) + 12h, false},
  };
  for (const Case& c : cases) {
    engine::Clock::SetFixed(c.now);
    EXPECT_EQ(rate->CheckRules(), c.expected) << c.name;
  }
  engine::Clock::SetFixed(day + 24h);
  ASSERT_TRUE(rate->TryShowRateMePopupAndClearConditions());
  // The clock stands still between the prompt and this check, so the stored second matches exactly
  // and the time since asking is 0.
  EXPECT_EQ(Prefs(cRateMeManager::m_RateMeLastAskedKey), static_cast<int>(engine::Clock::UnixSeconds()));
  EXPECT_EQ(rate->GetTimeSinceLastAsked(), 0);
}

TEST_F(RateMe, ARatingEndsTheAskingUntilANewBuildWhichStartsAllOver) {
  MeetTheFirstRule();
  // Links opened before the answer are counted first, so the test depends only on the one line
  // that the answer adds.
  const size_t opened = game.Lines("open_url").size();
  rate->PlayerResponse_DoRateMe();
  const auto urls = game.Lines("open_url");
  ASSERT_EQ(urls.size(), opened + 1);
  // Searching backwards from position 0 can match only at the start, so a result of 0 means the
  // link begins with the store prefix.
  EXPECT_EQ(urls.back()["url"].get<std::string>().rfind("market://details?id=", 0), 0u);
  EXPECT_TRUE(rate->HasRatingBeenGiven());
  EXPECT_FALSE(rate->CheckRules()) << "the rules hold, but the player has rated";
  EXPECT_FALSE(rate->TryShowRateMePopupAndClearConditions());

  // The next start is on a new build.
  Main::SaveDataStats()->SetLastRateMePopupDay(100);
  // A build number one higher and the two setup calls stand in for a restart after an update. The
  // popup day was set to 100 beforehand, so its return to -1 shows a real reset.
  const int build = Main::ZelApp->GetP4Version() + 1;
  rate->SetupRateMeManager(build);
  rate->GetRateMeRules()->SetupRules();
  EXPECT_TRUE(rate->IsAppUpdate());
  EXPECT_TRUE(rate->IsWaitingToBeAsked());
  EXPECT_EQ(Prefs(cRateMeManager::m_RateMeStatusKey), -1);
  EXPECT_EQ(rate->GetTimeLastAsked(), 0);
  EXPECT_EQ(Prefs(cRateMeManager::m_RateMeVersionKey), build);
  // A count of 1 means the sessions of the old build were dropped and this start was counted, just
  // as on a first start.
  EXPECT_EQ(Prefs(cRateMeRules::m_SessionsStartedKey), 1);
  EXPECT_EQ(Main::SaveDataStats()->GetLastRateMePopupDay(), -1);
  // Boots, level index and runs survive the update, so the first rule holds at once and only the
  // rating had stood in the way.
  EXPECT_TRUE(rate->CheckRules()) << "asked again";
}

TEST_F(RateMe, TheSecondRuleSetNeverPassesForNothingSetsItsLastCondition) {
  MeetTheFirstRule();
  // Fifty sessions and fifty completed runs are there to satisfy the counting conditions, leaving
  // the additional one as the only thing that can refuse.
  engine::PlayerPrefs::SetInt(cRateMeRules::m_SessionsStartedKey, 50);
  Main::SaveDataStats()->SetNumberOfCompletedRuns(50);
  for (Status status : {Status::NOT_ASKED, Status::DENIED, Status::RATED}) {
    rate->UpdateStatus(status);
    EXPECT_FALSE(rate->CanShowRateMePopup()) << static_cast<int>(status);
  }
  // Raising this one flag turns the answer for the same records from false to true, which proves
  // that the loop above failed on it alone.
  rate->GetRateMeRules()->SetHasPassedAdditionalConditions(true);
  rate->UpdateStatus(Status::NOT_ASKED);
  EXPECT_TRUE(rate->CanShowRateMePopup()) << "once the condition is set";
}

// This is a plain test without the game harness, so no rate manager exists and both answers have
// to take the error path.
TEST(RateMeButtonResponder, WithoutAManagerLogsItsErrorAndChangesNothing) {
  engine::Engine engine;
  LogCapture logs;
  // A status left in the preferences by an earlier test would make the last check fail for the
  // wrong reason.
  engine::PlayerPrefs::DeleteKey(cRateMeManager::m_RateMeStatusKey);
  cRateMeButtonResponder* responder = nullptr;
  {
    engine::Engine::BuildScope build;
    responder = engine::GameObject::Create("RateButtons")->AddComponent<cRateMeButtonResponder>();
  }
  responder->DoRateMe();
  responder->DontRateMe();
  // Two calls, two log lines: each answer reports the absent manager for itself.
  EXPECT_EQ(logs.Count("[cRateMeButtonResponder] Trying to access cRateMeManager, but it's null!"), 2);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey(cRateMeManager::m_RateMeStatusKey));
}

}  // namespace
