/*
 * Buys an item in one launch of the game and checks in a second launch that the purchase was kept.
 * The two launches share nothing but the data directory, so whatever the second one finds must
 * have been read back from the save. The first harness has to be destroyed before the second
 * starts, which the inner block ensures.
 */
#include "support/GameHarness.h"

#include "core/save/cSaveDataComponent_Player.h"
#include "progression/cZelStoreManager.h"

#include "services/cRemoteDataManager.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using S = cGameManager::eState;
using ::testing::ElementsAre;

constexpr const char* kCoins = "currency_coins";
constexpr const char* kPracticeKit = "kit_practice";  // 5 coins: what the initial coins buy

TEST(StoreFlow, ANewPlayerBuysThePracticeKitWithTheInitialCoinsAndFindsItAfterARelaunch) {
  // Declared outside the block because the path must outlive the first harness.
  std::string dataDir;
  {
    GameHarness game;
    ASSERT_TRUE(game.started);
    ASSERT_TRUE(game.ReachState(S::TITLE_SCREEN));
    // The initial coins come once the content service's first poll has ended.
    ASSERT_TRUE(game.RunUntil([] { return Main::RemoteDataManager->HasSettledFirstPoll(); }, 20));
    dataDir = game.dataDir();
    cZelStoreManager& store = *Main::ZelStoreManager;
    EXPECT_EQ(store.GetItemBalance(kCoins), 5);
    EXPECT_EQ(store.GetItemBalance(kPracticeKit), 0);

    std::vector<std::string> calls;
    // The callbacks write to one list, which shows their order as well as that each came once. No
    // frame runs before the list is checked, so the purchase must finish inside this call.
    store.StartPurchaseItem(
        kPracticeKit, true, [&] { calls.push_back("start"); },
        [&](const std::string& id) { calls.push_back("success " + id); }, [&] { calls.push_back("failed"); });
    EXPECT_THAT(calls, ElementsAre("start", "success kit_practice"));
    EXPECT_FALSE(store.IsAnyPurchaseInProgress());
    // The kit's price takes the whole balance: 5 - 5 = 0.
    EXPECT_EQ(store.GetItemBalance(kCoins), 0);
    EXPECT_EQ(store.GetItemBalance(kPracticeKit), 1);
    game.Frames(5);
  }  // the player quits

  GameHarness again("", dataDir);
  ASSERT_TRUE(again.started);
  // The second day's launch may divert to the daily login; the store is set up either way.
  ASSERT_TRUE(again.RunUntil([] { return Main::GameManager && Main::GameManager->m_State != S::LOADING; }));
  EXPECT_EQ(Main::ZelStoreManager->GetItemBalance(kPracticeKit), 1);
  EXPECT_EQ(Main::ZelStoreManager->GetItemBalance(kCoins), 0) << "the initial coins come once";
  EXPECT_TRUE(Main::SaveDataPlayer()->GetPlayerSetting(cSaveDataComponent_Player::PLAYER_HAS_RECEIVED_INITIAL_COINS));
  EXPECT_EQ(Main::ZelStoreManager->GetEquippedItem("Characters"), "template_character") << "the starter, kept";
}

}  // namespace
