/*
 * Exercises the free gift's rules in a booted game: when the next gift is due, what it holds, what
 * a remote set may change, and which notifications and offers follow. The tests write balances,
 * counters, tables and times straight into the live managers and the player record, then ask the
 * manager for its answer. Draws made without awarding leave the balance and the record alone, so a
 * range can be sampled many times under the same conditions. Collecting a gift, or awarding one
 * that is really credited, advances the record and starts the next wait. Where whole seconds are
 * compared, HeldClock stops time first.
 */
#include "support/GameHarness.h"

#include "core/save/cSaveDataComponent_Player.h"
#include "engine/Clock.h"
#include "engine/PlayerPrefs.h"
#include "progression/cZelStoreManager.h"
#include "progression/freegift/cFreeCoinsManager.h"
#include "progression/freegift/cFreeGiftManager.h"
#include "progression/freegift/cLocalNotificationFreeGift.h"
#include "progression/freegift/cLocalNotificationRules.h"
#include "platform/device/DeviceEvents.h"
#include "engine/GameObject.h"
#include "services/cUserNotificationManager.h"
#include "services/cRemoteDataManager.h"
#include "services/remote/cRemoteData.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <set>

namespace {

using S = cGameManager::eState;
// The store looks balances up by these IDs, so they must match its own letter for letter.
const std::string kCoins = "currency_coins";
const std::string kKeys = "currency_lcoker_keys";

// The clock held still for a test's lifetime.
struct HeldClock {
  // Time stops at the present moment and not at an invented one, so times already in the player
  // record still make sense. The destructor brings the real clock back even when an ASSERT leaves
  // the test early.
  HeldClock() { engine::Clock::SetFixed(engine::Clock::Now()); }
  ~HeldClock() { engine::Clock::UseReal(); }
};

// A booted game with the gift's manager, the store and the player record.
class FreeGift : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(game.ReachState(S::TITLE_SCREEN));
    game.Frames(5);
    gifts = Main::FreeGiftManager.get();
    ASSERT_NE(gifts, nullptr);
  }
  // Gives or takes only the difference from the current balance: going from 40 to 95 gives 55, and
  // an equal balance makes no store call at all.
  static void SetBalance(const std::string& item, int amount) {
    cZelStoreManager* store = Main::ZelStoreManager.get();
    const int have = store->GetItemBalance(item);
    if (amount > have) store->GiveItemForFree(item, amount - have, "test", true);
    if (amount < have) store->TakeItem(item, have - amount, "test");
  }
  // The count chooses the next prize: at 0 the gift is the coin top-up, at 1 it is the keys.
  static void SetGiftsReceived(int received) { Main::SaveDataPlayer()->m_FreeGiftsRecieved = received; }
  // The amounts of many draws of the next prize, none of them given.
  std::pair<int, int> DrawRange(const std::string& expectedItem, int draws = 60) {
    // The start values lie outside the amounts expected, so the first draw replaces both.
    int low = 1 << 30, high = -1;
    for (int i = 0; i < draws; ++i) {
      std::string item;
      int amount = 0;
      // The false asks for a draw without crediting it. An awarded prize would change the balance
      // and the count, and with them the range being measured.
      gifts->GetAndAwardFreeGift(item, amount, false);
      EXPECT_EQ(item, expectedItem);
      low = std::min(low, amount);
      high = std::max(high, amount);
    }
    return {low, high};
  }

  GameHarness game;
  cFreeGiftManager* gifts = nullptr;
};

TEST_F(FreeGift, ANewPlayersGiftIsReadyAtOnce) {
  EXPECT_TRUE(gifts->IsFreeGiftReady());
  EXPECT_EQ(gifts->GetTimeTillNextFreeGift(true), 0.0f);
  EXPECT_EQ(Main::SaveDataPlayer()->GetFreeCoinsThreshold(), 10) << "the free-coins threshold is set from the tunable";
}

TEST_F(FreeGift, TheFirstGiftBringsTheCoinsUpToAboutAHundred) {
  struct Case {
    int balance, low, high;
  };
  // With 5 coins held the shortfall to 100 is 95, and up to 5 more are added, giving 95 to 100;
  // with 40 held it is 60 to 65. At 95 and 99 the shortfall is only 5 and 1, yet both give 15 to
  // 20, so a minimum applies there.
  for (const Case c : {Case{5, 95, 100}, Case{40, 60, 65}, Case{95, 15, 20}, Case{99, 15, 20}}) {
    SetBalance(kCoins, c.balance);
    const auto [low, high] = DrawRange(kCoins);
    // Both ends are expected exactly. If the six amounts are equally likely, sixty draws miss a
    // given end about twice in 100,000 runs.
    EXPECT_EQ(low, c.low) << c.balance << " coins held";
    EXPECT_EQ(high, c.high) << c.balance << " coins held";
  }
  // Past a hundred: at least 10 plus up to 5, or a coin entry's amount when a draw hits one
  // (the table's coin entries give at most 50).
  SetBalance(kCoins, 250);
  const auto [low, high] = DrawRange(kCoins, 100);
  EXPECT_GE(low, 10);
  EXPECT_LE(high, 55);
}

TEST_F(FreeGift, TheSecondGiftIsThreeKeysUpToTheRowOfThree) {
  SetGiftsReceived(1);
  struct Case {
    int held, offered;
  };
  // The offer fills the row: 3 - 0 = 3 and 3 - 2 = 1. With the row full the difference is 0, but
  // the draw still names 1 key; whether it is credited is settled only when it is awarded.
  for (const Case c : {Case{0, 3}, Case{2, 1}, Case{3, 1}}) {
    SetBalance(kKeys, c.held);
    const auto [low, high] = DrawRange(kKeys, 5);
    EXPECT_EQ(low, c.offered) << c.held << " keys held";
    EXPECT_EQ(high, c.offered) << c.held << " keys held";
  }
}

TEST_F(FreeGift, TheWaitsFollowTheIntervalsAndTheLastRepeats) {
  // The waits are whole seconds from the clock: held still, a busy machine can't tick one away.
  const HeldClock held;
  gifts->m_FreeGiftTimeIntervals = {600, 3600, 14400};
  std::vector<float> waits;
  // Four gifts against three intervals: the waits use indexes 0, 1, 2 and then 2 again, so the
  // fourth gift shows that the index does not run past the table.
  for (int gift = 0; gift < 4; ++gift) {
    gifts->CollectedFreeGift();
    waits.push_back(gifts->GetTimeTillNextFreeGift(true));
    EXPECT_FALSE(gifts->IsFreeGiftReady());
  }
  EXPECT_EQ(waits, (std::vector<float>{600, 3600, 14400, 14400}));
  EXPECT_EQ(Main::SaveDataPlayer()->GetFreeGiftRecievedCount(), 4);
  EXPECT_EQ(Main::SaveDataPlayer()->m_LastFreeGiftIndex, 2) << "the index stops at the last interval";
  // An hour and a bit later (the record's time moved back), the last wait has 14400 - 3700 left.
  Main::SaveDataPlayer()->m_LastFreeGiftGiven -= 3700;
  EXPECT_EQ(gifts->GetTimeTillNextFreeGift(true), 10700.0f);
  // Another 20000 seconds go past the 10700 still left, and the wait must stop at 0 instead of
  // turning negative.
  Main::SaveDataPlayer()->m_LastFreeGiftGiven -= 20000;
  EXPECT_EQ(gifts->GetTimeTillNextFreeGift(true), 0.0f);
  EXPECT_TRUE(gifts->IsFreeGiftReady());
}

TEST_F(FreeGift, TheWeightedDrawPicksTheFirstRunningTotalAboveIt) {
  // The weights 1, 1 and 2 give running totals of 1, 2 and 4. A draw of 0.999 is below the first
  // total; 1.0 is not, so it takes the second entry, and 2.0 takes the third. No total is above
  // 4.0, so that draw falls to the last entry instead of past the end.
  gifts->m_FreeGiftItems = {{kCoins, 1, 1, 1}, {kCoins, 1, 1, 1}, {kKeys, 2, 1, 1}};
  struct Case {
    float r;
    int index;
  };
  for (const Case c : {Case{0.0f, 0}, Case{0.999f, 0}, Case{1.0f, 1}, Case{2.0f, 2}, Case{4.0f, 2}})
    EXPECT_EQ(gifts->IndexForDraw(c.r), c.index) << "r = " << c.r;
}

TEST_F(FreeGift, AnAmountIsDrawnBetweenTheBoundsWhicheverIsLarger) {
  // The bounds are given the wrong way round on purpose, minimum 20 and maximum 10. Both ends
  // count, so there are eleven possible amounts, and 400 draws make it practically certain that
  // each turns up.
  const cFreeGiftManager::cFreeGiftItems item{kCoins, 1, 20, 10};
  std::set<int> seen;
  for (int i = 0; i < 400; ++i) seen.insert(item.GetRandomAmount());
  EXPECT_EQ(*seen.begin(), 10);
  EXPECT_EQ(*seen.rbegin(), 20);
  EXPECT_EQ(seen.size(), 11u);
}

TEST_F(FreeGift, ARemoteItemChangesOnlyWithThreeReadableParts) {
  struct Case {
    const char* text;
    float weight;
    int low, high;
  };
  // A copy and not a reference, because each pass restores the entry from it before the next text
  // is tried.
  const cFreeGiftManager::cFreeGiftItems before = gifts->m_FreeGiftItems[1];
  // Only the first text is accepted. The last one has three parts, but the third is empty, so it
  // fails on reading and not on the count. A refused text changes none of the three numbers, not
  // even a weight that could be read.
  for (const Case c : {Case{"3|5|8", 3, 5, 8}, Case{"3|5", before.m_Weighting, before.m_AmountMin, before.m_AmountMax},
                       Case{"x|5|8", before.m_Weighting, before.m_AmountMin, before.m_AmountMax},
                       Case{"3|5|8|9", before.m_Weighting, before.m_AmountMin, before.m_AmountMax},
                       Case{"2.5|5|", before.m_Weighting, before.m_AmountMin, before.m_AmountMax}}) {
    gifts->m_FreeGiftItems[1] = before;
    cRemoteData set("tweakables", cRemoteData::eFileType::XML);
    // The number at the end of an element's name is an index from zero: freeGiftInterval_2 sets
    // the third wait and freeGiftItem_1 the second item.
    set.SetData(std::string("<tweakables><freeGiftInterval_2>7200</freeGiftInterval_2><freeGiftItem_1>") + c.text +
                "</freeGiftItem_1></tweakables>");
    gifts->onRemoteDataProcessed(set, "tweakables");
    const auto& item = gifts->m_FreeGiftItems[1];
    EXPECT_EQ(item.m_Weighting, c.weight) << c.text;
    EXPECT_EQ(item.m_AmountMin, c.low) << c.text;
    EXPECT_EQ(item.m_AmountMax, c.high) << c.text;
    EXPECT_EQ(item.m_StoreItemID, before.m_StoreItemID) << "the item itself is not remote";
  }
  EXPECT_EQ(gifts->m_FreeGiftTimeIntervals[2], 7200);
  EXPECT_EQ(gifts->m_FreeGiftTimeIntervals.size(), 3u) << "the remote set cannot add intervals";
}

TEST_F(FreeGift, KeysAtTheCapAreNoGiftAndTheWaitStaysOver) {
  SetGiftsReceived(1);
  SetBalance(kKeys, 3);
  std::string item;
  int amount = 0;
  gifts->GetAndAwardFreeGift(item, amount, true);
  EXPECT_EQ(item, kKeys);
  // The draw still reports 1 although the store credits nothing, so the amount alone does not tell
  // whether a gift was given.
  EXPECT_EQ(amount, 1);
  EXPECT_EQ(Main::ZelStoreManager->GetItemBalance(kKeys), 3);
  EXPECT_EQ(Main::SaveDataPlayer()->GetFreeGiftRecievedCount(), 1) << "nothing credited, nothing recorded";
  EXPECT_TRUE(gifts->IsFreeGiftReady());
  // With room for them the keys are credited and the gift recorded.
  SetBalance(kKeys, 1);
  // One key held leaves room for 3 - 1 = 2, and this time the count goes up and a new wait begins.
  gifts->GetAndAwardFreeGift(item, amount, true);
  EXPECT_EQ(amount, 2);
  EXPECT_EQ(Main::ZelStoreManager->GetItemBalance(kKeys), 3);
  EXPECT_EQ(Main::SaveDataPlayer()->GetFreeGiftRecievedCount(), 2);
  EXPECT_FALSE(gifts->IsFreeGiftReady());
}

TEST_F(FreeGift, TablesWithoutWaitsOrPrizesAreRefused) {
  const auto intervals = gifts->m_FreeGiftTimeIntervals;
  const size_t items = gifts->m_FreeGiftItems.size();
  // The cases are an empty list of waits, an empty list of items, no items at all and a negative
  // wait. A refusal must leave both tables as they were: the second text has a usable wait of 60,
  // which must not be stored before the items have been checked.
  for (const char* text : {R"({"intervals": [], "items": [{"item": "currency_coins"}]})",
                           R"({"intervals": [60], "items": []})", R"({"intervals": [60]})",
                           R"({"intervals": [-5], "items": [{"item": "currency_coins"}]})"}) {
    EXPECT_FALSE(gifts->ReadTables(nlohmann::json::parse(text), "test")) << text;
    EXPECT_EQ(gifts->m_FreeGiftTimeIntervals, intervals) << text;
    EXPECT_EQ(gifts->m_FreeGiftItems.size(), items) << text;
  }
  // An entry with nothing but its item ID is enough, so the refusals above were not caused by the
  // short entries.
  EXPECT_TRUE(gifts->ReadTables(nlohmann::json::parse(R"({"intervals": [60], "items": [{"item": "currency_coins"}]})"), "test"));
  EXPECT_EQ(gifts->m_FreeGiftTimeIntervals, std::vector<int>{60});
}

TEST_F(FreeGift, GiftsCountTowardTheNotificationRequest) {
  auto* rules = Main::UserNotificationManager->gameObject().GetComponent<cLocalNotificationRules>();
  ASSERT_NE(rules, nullptr);
  // The first request comes after 2 gifts and the next after 5 more, at 2 + 5 = 7. The list is
  // then used up, so its last step repeats: 7 + 5 = 12.
  rules->m_GiftsBetweenRequests = {2, 5};
  std::vector<int> queued;
  for (int gift = 1; gift <= 12; ++gift) {
    gifts->CollectedFreeGift();
    // Read straight after each gift: the flag is set only on the gift that completes a step and is
    // down again by the following one.
    if (rules->m_QueuePopup) queued.push_back(gift);
  }
  EXPECT_EQ(queued, (std::vector<int>{2, 7, 12}));
  EXPECT_EQ(engine::PlayerPrefs::GetInt(cLocalNotificationRules::m_FreeGiftIndexKey), 2) << "past the list's end, its last step repeats";
}

TEST_F(FreeGift, TheTripToTheBackgroundAnnouncesTheGiftAndRemindsOfItLater) {
  // The delays below are cut to whole seconds, so a clock that moved between setting an alarm and
  // reading it could make them one short.
  const HeldClock held;
  Main::UserNotificationManager->PlayerResponse_AllowNotifications();
  auto* component = engine::GameObject::Find("FreeGiftNotifications")->GetComponent<cLocalNotificationFreeGift>();
  ASSERT_NE(component, nullptr);
  const auto options = component->m_NotificationOptions;
  gifts->m_FreeGiftTimeIntervals = {600};
  Main::SaveDataPlayer()->m_LastFreeGiftIndex = 0;
  struct Case {
    const char* name;
    float running;     // the countdown as the app leaves
    int recorded;      // the wait the player record gives
    size_t options;    // notification texts to draw from
    std::vector<long long> delays;
  };
  // The first delay announces the gift when it falls due, and the second reminds of it 10800
  // seconds after that. A gift due in 20 seconds is announced at 180 instead, while 30 is kept as
  // it is. A gift already due gets only the reminder. In the fourth case the countdown says 5 but
  // the record says 0, and the record decides.
  const Case cases[] = {
      {"ready as the app leaves: the reminder only", 0, 0, 3, {10800}},
      {"due in 20 s: after three minutes", 20, 20, 3, {180, 180 + 10800}},
      {"due in 30 s: after 30 s", 30, 30, 3, {30, 30 + 10800}},
      {"the record ready though the countdown ran", 5, 0, 3, {10800}},
      {"one text for both", 300, 300, 1, {300, 300 + 10800}},
  };
  for (const Case& c : cases) {
    // Alarms from the previous case are cancelled and the events flushed before the lines are
    // counted, so that only this case's alarms lie beyond that count.
    Main::UserNotificationManager->CancelAllNotifications();
    platform::DeviceEvents::Flush();
    const size_t before = game.Lines("alarm").size();
    component->m_NotificationOptions.assign(options.begin(), options.begin() + static_cast<long>(c.options));
    // Dates the last gift so that the wait of 600 has the wanted rest: for 20 seconds left, it was
    // given 580 seconds ago.
    Main::SaveDataPlayer()->m_LastFreeGiftGiven = static_cast<int>(engine::Clock::UnixSeconds()) - (600 - c.recorded);
    gifts->m_TimeRemaining = c.running;
    component->OnApplicationPause(true);
    platform::DeviceEvents::Flush();
    const auto lines = game.Lines("alarm");
    // The alarms carry their time in milliseconds, so now is put together in the same unit before
    // the two are subtracted.
    const long long now = engine::Clock::UnixSeconds() * 1000LL + engine::Clock::Millisecond();
    std::vector<long long> delays;
    std::set<std::string> texts;
    for (size_t i = before; i < lines.size(); ++i) {
      if (lines[i]["event"] != "set") continue;
      delays.push_back((lines[i]["time"].get<long long>() - now) / 1000);
      texts.insert(lines[i]["extras"]["com.zelmont.notifications.TEXT"].get<std::string>());
    }
    EXPECT_EQ(delays, c.delays) << c.name;
    // The set keeps each text once, so its size is the smaller of texts to choose from and alarms
    // set: min(3, 2) = 2 needs two different texts, min(1, 2) = 1 allows the same one twice.
    EXPECT_EQ(texts.size(), std::min(c.options, c.delays.size())) << c.name << ": two texts differ when there are two";
  }
  component->m_NotificationOptions = options;
}

TEST_F(FreeGift, TheFreeCoinsThresholdShortensAfterAVideo) {
  cFreeCoinsManager* coins = Main::FreeCoinsManager.get();
  ASSERT_NE(coins, nullptr);
  auto* player = Main::SaveDataPlayer();
  // The argument says whether a video was watched. The first one shortens the threshold to 3, a
  // further one gives 5, and false goes back to 10, which the loop below relies on.
  coins->CalculateThreshold(true);
  EXPECT_EQ(player->GetFreeCoinsThreshold(), 3);
  coins->CalculateThreshold(true);
  EXPECT_EQ(player->GetFreeCoinsThreshold(), 5);
  coins->CalculateThreshold(false);
  EXPECT_EQ(player->GetFreeCoinsThreshold(), 10);
  // The offer is due once the games counted reach the threshold.
  for (int played = 0; played < 10; ++played) {
    // Asked before each game is counted, so the offer must stay away at counts 0 to 9 and appear
    // at exactly 10.
    EXPECT_FALSE(coins->CanShowFreeCoins()) << played << " games";
    player->IncreaseFreeCoinsGameCount();
  }
  EXPECT_TRUE(coins->CanShowFreeCoins());

  // A remote update of the tunables reaches the thresholds.
  cRemoteData set("tweakables", cRemoteData::eFileType::XML);
  set.SetData("<tweakables><FreeCoinsFirstThreshold>12</FreeCoinsFirstThreshold>"
              "<FreeCoinsWatchedOneVideoThreshold>2</FreeCoinsWatchedOneVideoThreshold>"
              "<FreeCoinsContinuingThreshold>4</FreeCoinsContinuingThreshold></tweakables>");
  // Sent through the service and not to one manager, so the new values have to pass through the
  // tunables and on to the thresholds.
  cRemoteDataManager::NotifyRemoteDataProcessed(set, "tweakables");
  EXPECT_EQ(coins->m_FirstThreshold, 12);
  EXPECT_EQ(coins->m_WatchedOneVideoThreshold, 2);
  EXPECT_EQ(coins->m_ContinuingThreshold, 4);
}

}  // namespace
