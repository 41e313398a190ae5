/*
 * Builds the daily reward page for a given day count and checks the cells' states and labels, what
 * each state shows, and what a claim pays. The fixture first creates the player record, analytics
 * and the experience manager, and BuildPage then makes seven cells from a fixed cycle, so results
 * do not depend on the shipped reward list. Claims enter through a cell's button or through
 * OnClaimButtonPressed, and their effect is read back from the record, the experience manager or
 * the cell's state. The last two tests need no page and check how the reward list itself is loaded
 * and filtered.
 */
#include "progression/daily/cDailyRewardScreen.h"

#include "core/Main.h"
#include "core/save/cSaveDataComponent_Player.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/render/Canvas.h"
#include "engine/render/Graphic.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/StandaloneInputModule.h"
#include "progression/cExperienceManager.h"
#include "progression/daily/cDailyReward.h"
#include "progression/daily/cDailyRewardHolder.h"
#include "services/cAnalyticsManager.h"
#include "support/LogCapture.h"
#include "support/TraceCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using State = cDailyRewardHolder::eState;
using Reward = cDailyReward::eReward;

// The page is not built in SetUp, so a test can first set the balance it needs and then choose the
// day through BuildPage.
class DailyRewardScreen : public ::testing::Test {
protected:
  void SetUp() override {
    engine::Application::SetContentPath(GAME_CONTENT_DIR);
    {
      engine::Engine::BuildScope build;
      engine::GameObject::Create("SaveData")->AddComponent<cSaveDataComponent_Player>();
      engine::GameObject::Create("Analytics")->AddComponent<cAnalyticsManager>();
    }
    record = Main::SaveDataPlayer();
    ASSERT_NE(record, nullptr);
    record->SetExperienceLevel(1);
    // A second scope, opened only after the first has closed: the record has to be reachable and
    // set to level 1 before the experience manager is created.
    engine::Engine::BuildScope build;
    experience = engine::GameObject::Create("ExperienceManager")->AddComponent<cExperienceManager>();
  }

  // Seven cells; days 2 and 7 give Surge points, the others fans.
  void BuildPage(int dailyCount) {
    // Set before the build, because the cells' states and day labels follow from this count while
    // the page is being made.
    record->SetDailyCount(dailyCount);
    std::vector<cDailyReward> cycle(7, cDailyReward{Reward::FANS, 100});
    cycle[1] = {Reward::SURGE_POINTS, 10};
    cycle[6] = {Reward::SURGE_POINTS, 10};
    {
      engine::Engine::BuildScope build;
      content = engine::GameObject::Create("Content");
      content->AddComponent<engine::RectTransform>();
      // Kept inactive so that showing it comes last, after the cells and then the screen have been
      // woken by hand below.
      content->SetActive(false);
      screen = cDailyRewardScreen::Build(*content, cycle);
    }
    // As the page does when it is made, then shows its content.
    for (cDailyRewardHolder* cell : screen->m_RewardHolders) cell->OnAwake();
    screen->OnAwake();
    content->SetActive(true);
  }

  std::vector<State> States() const {
    std::vector<State> out;
    for (cDailyRewardHolder* cell : screen->m_RewardHolders) out.push_back(cell->GetState());
    return out;
  }
  std::vector<std::string> Days() const {
    std::vector<std::string> out;
    for (cDailyRewardHolder* cell : screen->m_RewardHolders) out.push_back(cell->m_DayCounterText->text());
    return out;
  }
  static std::vector<std::string> DayLabels(int first) {
    std::vector<std::string> out;
    for (int d = first; d < first + 7; ++d) out.push_back("DAY " + std::to_string(d));
    return out;
  }

  engine::Engine engine;
  cSaveDataComponent_Player::cSaveDataPlayer* record = nullptr;
  cExperienceManager* experience = nullptr;
  engine::GameObject* content = nullptr;
  cDailyRewardScreen* screen = nullptr;
};

TEST_F(DailyRewardScreen, TheCycleOfSevenOnDaysOneSevenAndEight) {
  constexpr State L = State::LOCKED, U = State::UNLOCKED, C = State::CLAIMED;
  struct Case {
    int day;
    std::vector<State> states;
    int firstLabel;
  };
  // The open cell is the day's place in its week, and the labels start at that week's first day.
  // Day 10 is index (10 - 1) % 7 = 2, so two cells are claimed, the third is open, and the labels
  // run from 10 - 2 = 8. Days 7 and 8 lie on either side of the turn to a new week.
  for (const Case& c : {Case{1, {U, L, L, L, L, L, L}, 1}, Case{7, {C, C, C, C, C, C, U}, 1},
                        Case{8, {U, L, L, L, L, L, L}, 8}, Case{10, {C, C, U, L, L, L, L}, 8}}) {
    BuildPage(c.day);
    EXPECT_EQ(States(), c.states) << "day " << c.day;
    EXPECT_EQ(Days(), DayLabels(c.firstLabel)) << "day " << c.day;
    // The next pass builds another object of the same name and overwrites both pointers, so the
    // old page has to go first; the frame lets the destruction take effect.
    engine::Destroy(content);
    engine.Frame(1.0f / 60.0f);
  }
}

TEST_F(DailyRewardScreen, EachStateShowsItsHoldersAndOnlyTheClaimableCellCallsToAction) {
  // Day 2 gives one cell of each state in the first three. The open one also pays Surge points, so
  // the choice between the two reward holders is checked on the same cell.
  BuildPage(2);
  const cDailyRewardHolder& claimed = *screen->m_RewardHolders[0];
  const cDailyRewardHolder& open = *screen->m_RewardHolders[1];
  const cDailyRewardHolder& locked = *screen->m_RewardHolders[2];
  EXPECT_FALSE(claimed.m_UnclaimedHolder->activeSelf());
  EXPECT_TRUE(claimed.m_ClaimedHolder->activeSelf());
  EXPECT_FALSE(claimed.m_CollectButtonHolder->activeSelf());
  EXPECT_FALSE(open.m_DarkOverlayHolder->activeSelf());
  EXPECT_TRUE(open.m_CollectButtonHighlight->activeSelf());
  EXPECT_TRUE(open.m_CollectButton->interactable);
  EXPECT_TRUE(open.m_SurgePointsRewardHolder->activeSelf());
  EXPECT_FALSE(open.m_FansRewardHolder->activeSelf());
  EXPECT_EQ(open.m_SurgePointsValueText->text(), "10");
  EXPECT_TRUE(locked.m_DarkOverlayHolder->activeSelf());
  EXPECT_TRUE(locked.m_CollectButtonHolder->activeSelf());
  EXPECT_FALSE(locked.m_CollectButton->interactable);
  EXPECT_TRUE(open.m_Animator->GetBool("call_to_action"));
  EXPECT_FALSE(locked.m_Animator->GetBool("call_to_action"));

  LogCapture log;
  // The cast makes a value the cell has no case for. Cell 3 is locked on day 2, and the bad state
  // must be logged without making its button live.
  screen->m_RewardHolders[3]->SetState(static_cast<State>(7));
  EXPECT_TRUE(log.Has(engine::LogLevel::Error, "UNHANDLED 'DAILY REWARD HOLDER' STATE!"));
  EXPECT_FALSE(screen->m_RewardHolders[3]->m_CollectButton->interactable);
}

TEST_F(DailyRewardScreen, ClaimingSurgePointsAddsThemUpToTheRecordsLimit) {
  // The cell pays 10, but 995 + 10 would pass the record's limit of 999, so only 4 are added. The
  // cell still counts as claimed.
  record->SetSurgePoints(995);
  BuildPage(2);
  // Opened after the page is built, so that the two reports counted below are those of the claim.
  TraceCapture trace;
  EXPECT_TRUE(screen->m_RewardHolders[1]->m_CollectButton->Click());
  EXPECT_EQ(record->GetSurgePoints(), 999);
  EXPECT_EQ(screen->m_RewardHolders[1]->GetState(), State::CLAIMED);
  const auto reports = trace.OfKind("analytics");
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[0]["call"], "LogReceivedSurgePoints");
  EXPECT_EQ(reports[0]["reason"], "Daily Reward");
  EXPECT_EQ(reports[1]["call"], "LogDailyPlay");
  // The day count is 2 and the claimed cell has index 1; the report carries 1, so its day counts
  // from zero.
  EXPECT_EQ(reports[1]["day"], 1);
}

TEST_F(DailyRewardScreen, ClaimingFansAddsExperienceAndWritesTheRecord) {
  BuildPage(1);
  const int need = experience->m_nRequiredExp;
  // The prize is set from the current requirement, so the claim crosses exactly one level whatever
  // that requirement is, and the 5 left over must carry into the next level.
  screen->m_RewardHolders[0]->m_Reward = cDailyReward{Reward::FANS, need + 5};
  screen->OnClaimButtonPressed(0);
  EXPECT_EQ(experience->m_nCurrentLevel, 2);
  EXPECT_EQ(record->GetExperienceLevel(), 2);
  EXPECT_EQ(record->GetExperiencePoints(), 5);
}

TEST_F(DailyRewardScreen, ALockedOrClaimedCellCannotBeClaimedEvenWhenItsButtonIsLive) {
  record->SetSurgePoints(0);
  BuildPage(1);
  // The page makes every button live once it has come in.
  for (cDailyRewardHolder* cell : screen->m_RewardHolders) cell->m_CollectButton->interactable = true;
  // Click returns true, so the button did take the press and the refusal comes from the claim
  // code. Cell 1 would have paid 10 Surge points, which is why the balance was set to 0 first.
  EXPECT_TRUE(screen->m_RewardHolders[1]->m_CollectButton->Click());
  EXPECT_EQ(record->GetSurgePoints(), 0);
  EXPECT_EQ(screen->m_RewardHolders[1]->GetState(), State::LOCKED);
  // The first press really claims the open cell. Level and experience are noted after it, so the
  // second press is the only thing that could move them.
  screen->OnClaimButtonPressed(0);
  const int level = experience->m_nCurrentLevel, exp = experience->m_nCurrentExp;
  screen->OnClaimButtonPressed(0);
  EXPECT_EQ(experience->m_nCurrentLevel, level);
  EXPECT_EQ(experience->m_nCurrentExp, exp) << "claimed once only";
}

// A day still to come is drawn shut: its dark overlay lies over its CLAIM button too, so
// the topmost thing under a finger there is the overlay, while today's CLAIM is live.
TEST_F(DailyRewardScreen, ALockedCellsOverlayCoversItsClaimButtonAndTodaysIsOnTop) {
  BuildPage(1);
  // Only this test asks what lies under a point, so the canvas is added here and not in BuildPage.
  content->AddComponent<engine::Canvas>();
  const auto states = States();
  const size_t open = static_cast<size_t>(std::find(states.begin(), states.end(), State::UNLOCKED) - states.begin());
  // If no cell were open, find would return the end and open would be 7; this check then stops the
  // test before an index past the end is read.
  ASSERT_LT(open + 1, states.size());
  ASSERT_EQ(states[open + 1], State::LOCKED);
  auto centre = [](const engine::Button* button) {
    const engine::UIRect r = button->GetComponent<engine::RectTransform>()->canvasRect();
    return r.min + r.size * 0.5f;  // the canvas has no scaler: its units are pixels
  };
  engine::Button* today = screen->m_RewardHolders[open]->m_CollectButton;
  engine::Button* later = screen->m_RewardHolders[open + 1]->m_CollectButton;
  // Drawn as the page's art draws them: a CLAIM plate low in the cell.
  for (engine::Button* button : {today, later}) {
    // The hit test returns graphics, so each button gets an image by which it can be found. Both
    // plates get the same offset and size within their cells, which leaves the overlay to decide
    // the result.
    auto* rect = button->GetComponent<engine::RectTransform>();
    rect->anchoredPosition = {0.0f, -95.0f};
    rect->sizeDelta = {140.0f, 56.0f};
    button->gameObject().AddComponent<engine::Image>();
  }
  EXPECT_EQ(engine::StandaloneInputModule::ButtonAt(centre(today)), today);
  const engine::Graphic* top = engine::StandaloneInputModule::RaycastTop(centre(later));
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->gameObject().name(), "DarkOverlay");
  // The overlay has no button, and the lookup does not go on to the CLAIM plate beneath it, so a
  // press there finds nothing.
  EXPECT_EQ(engine::StandaloneInputModule::ButtonAt(centre(later)), nullptr);
}

TEST(DailyReward, TheShippedCycleIsAWeekOfFansAndSurgePoints) {
  engine::Application::SetContentPath(GAME_CONTENT_DIR);
  // Created before the load so that its errors are caught. Entries that cannot be used are logged
  // and left out, so no errors and seven entries together mean that nothing was dropped.
  LogCapture log;
  const auto cycle = cDailyReward::LoadCycle();
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
  ASSERT_EQ(cycle.size(), 7u);
  int points = 0;
  for (const auto& r : cycle) points += r.m_RewardType == Reward::SURGE_POINTS ? r.m_nAmount : 0;
  EXPECT_GT(points, 0);
  EXPECT_EQ(cycle.back().m_RewardType, Reward::SURGE_POINTS) << "the week ends on its best day";
}

TEST(DailyReward, EntriesOfAnUnknownKindOrWithoutAnAmountAreLeftOut) {
  LogCapture log;
  // Only the first entry is usable. The second has an unknown kind and the third an amount of 0,
  // which counts as no amount; each is dropped with one error of its own, and the good entry
  // stays.
  const auto cycle = cDailyReward::ListFromJson(
      cJsonIO::Json::parse(R"({"m_Rewards": [{"m_RewardType": "FANS", "m_nAmount": 5},
                                              {"m_RewardType": "COINS", "m_nAmount": 5},
                                              {"m_RewardType": "SURGE_POINTS", "m_nAmount": 0}]})"),
      "test");
  ASSERT_EQ(cycle.size(), 1u);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
}

}  // namespace
