#include "support/GameHarness.h"

#include "core/save/cSaveDataComponent_Player.h"
#include "engine/PlayerPrefs.h"
#include "engine/Time.h"
#include "platform/localisation/Localisation.h"
#include "progression/cZelStoreManager.h"
#include "progression/freegift/cFreeGiftManager.h"
#include "services/cUserNotificationManager.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using S = cGameManager::eState;
const std::string kText = "com.zelmont.notifications.TEXT";

std::vector<nlohmann::json> Between(const std::vector<nlohmann::json>& lines, int from, int to) {
  std::vector<nlohmann::json> out;
  for (const auto& l : lines)
    if (l["frame"].get<int>() >= from && l["frame"].get<int>() < to) out.push_back(l);
  return out;
}

bool IsGiftText(const std::string& text) {
  for (const char* term : {"Notification/FreeGift/Ready01", "Notification/FreeGift/Ready02", "Notification/FreeGift/Ready03"})
    if (text == platform::Localisation::GetTranslation(term)) return true;
  return false;
}

TEST(FreeGiftFlow, APlayerCollectsTheGiftAndItsNotificationsComeAndGoByTouches) {
  // On the game's own clock, as the walks play: each alarm's time is the clock's now plus its
  // delay, and a busy machine's real clock moves on between the two alarms of one trip.
  GameHarness game(GameHarness::Example("free-gift.jsonl"), "", 1);
  // Back on the career map after level 1, a day after the first launch: the request, and Yes.
  ASSERT_TRUE(game.RunUntil([] { return engine::Time::frameCount() >= 3410; }, 3500));
  EXPECT_EQ(engine::PlayerPrefs::GetInt(cUserNotificationManager::m_PermissionsKey), 1) << "allowed";
  EXPECT_EQ(Main::ZelStoreManager->GetItemBalance("currency_coins"), 5) << "only the initial coins so far";

  // HOME, the title's FREE GIFT, a tap on the box and NEXT.
  ASSERT_TRUE(game.ReachState(S::FREE_GIFT_ENTER, 200));
  ASSERT_TRUE(game.ReachState(S::TITLE_SCREEN, 400)) << "NEXT leads back to the title";
  const auto prizes = game.Lines("free_gift");
  const auto shown = std::find_if(prizes.begin(), prizes.end(), [](const auto& l) { return l.contains("item"); });
  ASSERT_NE(shown, prizes.end());
  EXPECT_EQ((*shown)["item"], "currency_coins");
  const int amount = (*shown)["amount"];
  EXPECT_GE(amount, 95);
  EXPECT_LE(amount, 100);
  EXPECT_EQ((*shown)["credited"], amount);
  EXPECT_EQ(Main::ZelStoreManager->GetItemBalance("currency_coins"), 5 + amount);
  EXPECT_EQ(Main::SaveDataPlayer()->GetFreeGiftRecievedCount(), 1);
  EXPECT_FALSE(Main::FreeGiftManager->IsFreeGiftReady()) << "ten minutes to the next";
  const int64_t collectedMs = Main::SaveDataPlayer()->m_LastFreeGiftGiven * 1000LL;

  // The trip to the background sets the gift's two alarms: when it is ready and three hours on.
  game.RunUntil([] { return engine::Time::frameCount() >= 3930; });
  const auto away = Between(game.Lines("alarm"), 3900, 3920);
  std::vector<nlohmann::json> gift;
  std::set<std::string> data;
  for (const auto& l : away) {
    if (l["event"] != "set") continue;
    data.insert(l["data"].get<std::string>());
    if (IsGiftText(l["extras"][kText])) gift.push_back(l);
  }
  ASSERT_EQ(gift.size(), 2u) << "the gift's two alarms";
  const int64_t ready = gift[0]["time"], reminder = gift[1]["time"];
  EXPECT_GE(ready, collectedMs + 600 * 1000LL) << "when the next gift is ready";
  EXPECT_LT(ready, collectedMs + 601 * 1000LL) << "its wait is whole seconds";
  EXPECT_EQ(reminder - ready, 10800 * 1000LL);
  EXPECT_NE(gift[0]["extras"][kText], gift[1]["extras"][kText]) << "two different messages";
  for (const auto& l : gift) {
    EXPECT_EQ(l["data"], "notify:" + std::to_string(l["extras"]["com.zelmont.notifications.ID"].get<int>()));
    EXPECT_EQ(l["extras"]["com.zelmont.notifications.TITLE"], "Touchdown Runner");
  }
  // Back in front: each alarm cancelled, then the shown notifications.
  const auto back = Between(game.Lines("alarm"), 3920, 3930);
  std::set<std::string> cancelled;
  for (const auto& l : back)
    if (l["event"] == "cancel") cancelled.insert(l["data"].get<std::string>());
  EXPECT_EQ(cancelled, data);
  ASSERT_FALSE(back.empty());
  EXPECT_EQ(back.back()["event"], "cancel_all");

  // The next gift minutes off: the tapped "FreeGift" leaves the player on the title.
  game.RunUntil([] { return engine::Time::frameCount() >= 4000; });
  EXPECT_EQ(Main::GameManager->m_State, S::TITLE_SCREEN);
  EXPECT_TRUE(game.Logged("info: Deep Link: FreeGift (the gift is not ready)"));
  // Ten minutes away and the same tap opens it.
  ASSERT_TRUE(game.ReachState(S::FREE_GIFT_ENTER, 200));
  EXPECT_GE(engine::Time::frameCount(), 4120);
}

}  // namespace
