/*
 * Exercises the store manager's grants, upgrades, equipping, purchases, catalogue lookups and
 * icons on the fixture's small catalogue. Many tests build the store, attach a StoreEventLog, act,
 * and compare the drained lines, which checks the order of events as well as their content.
 * Purchase writes its callbacks into that same list, so the order between callbacks and events
 * shows too. A purchase runs through start callback, start market, end market, then success or
 * failure, with the can't-afford event last. Here purchases finish before StartPurchaseItem
 * returns, so results are checked straight after the call.
 */
#include "StoreFixture.h"
#include "platform/localisation/Localisation.h"
#include "engine/render/Texture2D.h"
#include "platform/virtualgoods/StoreInventory.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using platform::virtualgoods::MarketStandIn;
using platform::virtualgoods::StoreInventory;

// The store's events as lines, in the order they were raised.
struct StoreEventLog {
  // The ids are stored in the order the handlers are added, and the destructor removes them by
  // position. A new event needs its id appended and a Remove with the matching index.
  StoreEventLog() {
    ids.push_back(cZelStoreManager::OnGiveCurrencyForFree.Add([this](const std::string& id, int amount, const std::string& why) {
      lines.push_back("currency " + id + " " + std::to_string(amount) + " " + why);
    }));
    ids.push_back(cZelStoreManager::OnGiveItemForFree.Add([this](const std::string& id, const std::string& why, bool silent) {
      lines.push_back("item " + id + " " + why + (silent ? " silent" : ""));
    }));
    ids.push_back(cZelStoreManager::OnCantAffordVirtualItem.Add(
        [this](const std::string& id, const std::string& currency, int price, int shortfall) {
          // The two numbers are the price and the shortfall: with 30 coins, a good costing 100
          // gives "100 70".
          lines.push_back("cant afford " + id + " " + currency + " " + std::to_string(price) + " " + std::to_string(shortfall));
        }));
    ids.push_back(cZelStoreManager::OnStartMarketPurchase.Add([this] { lines.push_back("start market"); }));
    ids.push_back(cZelStoreManager::OnEndMarketPurchase.Add([this] { lines.push_back("end market"); }));
  }
  // The events are static and the handlers capture `this`, so leaving one attached would have a
  // later test write into a destroyed log.
  ~StoreEventLog() {
    cZelStoreManager::OnGiveCurrencyForFree.Remove(ids[0]);
    cZelStoreManager::OnGiveItemForFree.Remove(ids[1]);
    cZelStoreManager::OnCantAffordVirtualItem.Remove(ids[2]);
    cZelStoreManager::OnStartMarketPurchase.Remove(ids[3]);
    cZelStoreManager::OnEndMarketPurchase.Remove(ids[4]);
  }
  // Hands over the lines and leaves the list empty, so each check sees only what happened since
  // the one before.
  std::vector<std::string> Take() { return std::exchange(lines, {}); }
  std::vector<std::string> lines;
  std::vector<int> ids;
};

// Callbacks of one purchase, recorded in the same list as the events.
struct Purchase {
  // Keeps a reference to the caller's list, so the event log has to be declared before the
  // Purchase and outlive it.
  explicit Purchase(std::vector<std::string>& out) : lines(out) {}
  cZelStoreManager::StartPurchaseCallback Start() { return [this] { lines.push_back("start callback"); }; }
  cZelStoreManager::SuccessfulPurchaseCallback Success() {
    // Records the id the store reports, which can differ from the one asked for: buying the
    // upgrade trophy_1 reports trophy.
    return [this](const std::string& id) { lines.push_back("success callback " + id); };
  }
  cZelStoreManager::FailedPurchaseCallback Failed() { return [this] { lines.push_back("fail callback"); }; }
  std::vector<std::string>& lines;
};

using StoreManager = store_test::StoreTest;

TEST_F(StoreManager, GivingCoinsRaisesOnlyTheCurrencyGrant) {
  Build();
  StoreEventLog events;
  // The currency event carries no silent flag, so passing true here leaves no trace in the
  // recorded line.
  store->GiveItemForFree("currency_coins", 25, "Video Reward", true);
  store->GiveItemForFree(ZelStore::COINS_CURRENCY(), 5, "Initial coins", false);
  EXPECT_THAT(events.Take(), ElementsAre("currency currency_coins 25 Video Reward", "currency currency_coins 5 Initial coins"));
  EXPECT_EQ(store->GetItemBalance("currency_coins"), 30);
  // A good goes out through the item event instead, which carries the silent flag but no amount.
  store->GiveItemForFree("template_character", 1, "Gift", true);
  EXPECT_THAT(events.Take(), ElementsAre("item template_character Gift silent"));
}

TEST_F(StoreManager, AOneTimeGrantIsReportedOnceAndIsOnDiskWhenItReturns) {
  Build();
  StoreEventLog events;
  EXPECT_TRUE(store->GiveCurrencyForFreeOnce("welcome", "currency_coins", 5, "Initial coins"));
  // Checked with no frame or pause in between, so the grant itself has to write the file before it
  // returns.
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(engine::Application::persistentDataPath()) / StoreInventory::kFileName));
  EXPECT_FALSE(store->GiveCurrencyForFreeOnce("welcome", "currency_coins", 5, "Initial coins"));
  EXPECT_FALSE(store->GiveCurrencyForFreeOnce("gold", "currency_gold", 5, "Initial coins")) << "not in the store";
  EXPECT_THAT(events.Take(), ElementsAre("currency currency_coins 5 Initial coins"));
  EXPECT_TRUE(store->HasGivenForFree("welcome"));
  // A refused grant does not use up its key, so "gold" still counts as not given.
  EXPECT_FALSE(store->HasGivenForFree("gold"));
  EXPECT_EQ(store->GetItemBalance("currency_coins"), 5);
}

TEST_F(StoreManager, APauseReturnsWithTheBalancesOnDisk) {
  Build();
  const auto file = std::filesystem::path(engine::Application::persistentDataPath()) / StoreInventory::kFileName;
  // Each round adds one coin, so a file left from the round before would read one too low.
  // Repeating it gives a write that is only sometimes late more chances to show.
  for (int coins = 1; coins <= 20; ++coins) {
    store->GiveItemForFree("currency_coins", 1, "Video Reward", true);
    engine->SetApplicationPaused(true);
    std::ifstream in(file);
    // With exceptions turned off, a missing or half-written file parses to a discarded value. The
    // check below then fails with the coin count instead of the parser throwing.
    const auto written = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(written.is_object()) << coins;
    EXPECT_EQ(written["balances"]["currency_coins"], coins);
    engine->SetApplicationPaused(false);
  }
}

TEST_F(StoreManager, AnUnknownIdIsLoggedByGiveAndBreaksNothingElse) {
  Build();
  StoreEventLog events;
  store->GiveItemForFree("golden_helmet", 3, "Gift", false);
  EXPECT_EQ(Count("GiveItemForFree : virtual item 'golden_helmet' not found in store"), 1);
  // The remaining calls must pass over the unknown id: changes do nothing, and queries answer 0,
  // an empty string or false.
  store->TakeItem("golden_helmet", 1, "x");
  store->EquipItem("golden_helmet", false);
  store->GiveItemForFreeIfNotOwned("golden_helmet", "x", true, false);
  EXPECT_EQ(store->GetItemBalance("golden_helmet"), 0);
  EXPECT_EQ(store->GetItemName("golden_helmet", false), "");
  EXPECT_EQ(store->GetItemCost("golden_helmet"), "");
  EXPECT_FALSE(store->IsEquipped("golden_helmet"));
  EXPECT_THAT(events.Take(), IsEmpty());
}

TEST_F(StoreManager, NamesPricesAndCategoriesReadTheCatalogue) {
  Build();
  EXPECT_EQ(store->GetEconomySaveStructureVersion(), 10);
  EXPECT_TRUE(cZelStoreManager::HasStoreBeenInitialised());
  EXPECT_EQ(store->GetItemName("remove_adverts_01", false), "Remove Adverts");
  EXPECT_EQ(store->GetItemDescription("remove_adverts_01", false), "Remove Ads Forever!");
  EXPECT_EQ(store->GetItemName("", false), "");
  // The catalogue's own English text serves as the translation key.
  platform::Localisation::SetTranslation("Remove Adverts", "Plus de pubs");
  EXPECT_EQ(store->GetItemName("remove_adverts_01", true), "Plus de pubs");
  // A missing term gives an empty string, not the untranslated text, so a caller that wants a
  // fallback has to provide it.
  EXPECT_EQ(store->GetItemDescription("remove_adverts_01", true), "") << "no term for the description";
  // Translations are static state and would otherwise carry over into later tests.
  platform::Localisation::ClearTranslations();

  // The text form groups thousands, so 1234 becomes "1,234", while GetItemCostAsDouble returns the
  // plain number.
  EXPECT_EQ(store->GetItemCost("character_b"), "1,234");
  EXPECT_EQ(store->GetItemCost("character_a"), "100");
  // Free and unpriced are different answers: the template costs "0", while a currency has no price
  // and gives an empty string.
  EXPECT_EQ(store->GetItemCost("template_character"), "0");
  EXPECT_EQ(store->GetItemCurrencyID("template_character"), "template_character");
  EXPECT_EQ(store->GetItemCurrencyID("currency_coins"), "");
  EXPECT_EQ(store->GetItemCost("currency_coins"), "");
  EXPECT_DOUBLE_EQ(store->GetItemCostAsDouble("character_b"), 1234.0);
  EXPECT_EQ(store->GetNumItemsInPack("keys_pack"), 3);
  EXPECT_EQ(store->GetNumItemsInPack("character_a"), 0);
  // The template has not been granted yet, but a price of 0 needs no balance.
  EXPECT_TRUE(store->CanAffordItem(ZelStore::CHARACTER_TEMPLATE()));

  EXPECT_EQ(store->GetNumberOfItemsInCategory("Characters", false, false), 3);
  // With the second argument true only owned goods count, so the answer is 0 here and 1 after the
  // grant below.
  EXPECT_EQ(store->GetNumberOfItemsInCategory("Characters", true, false), 0);
  store->GiveItemForFreeIfNotOwned("template_character", "x", true, false);
  EXPECT_EQ(store->GetNumberOfItemsInCategory("Characters", true, false), 1);
  EXPECT_EQ(store->GetEquippedItem("Characters"), "template_character");
  // Category names are case-sensitive, and an unknown one gives an empty id.
  EXPECT_EQ(store->GetEquippedItem("characters"), "");
  EXPECT_EQ(store->GetNumberOfItemsInCategory("Nowhere", false, false), 0);
}

TEST_F(StoreManager, AGrantThatEquipsIsAnnouncedBeforeTheGoodIsEquipped) {
  Build();
  // Starts as true so that the test also fails if the event is never raised.
  bool equippedWhenAnnounced = true;
  // Listeners run before the equip, so a handler that asks IsEquipped about the good just granted
  // still gets the old answer.
  const int id = cZelStoreManager::OnGiveItemForFree.Add(
      [&](const std::string&, const std::string&, bool) { equippedWhenAnnounced = store->IsEquipped("character_a"); });
  store->GiveItemForFreeIfNotOwned("character_a", "Gift", true, false);
  cZelStoreManager::OnGiveItemForFree.Remove(id);
  EXPECT_FALSE(equippedWhenAnnounced);
  EXPECT_TRUE(store->IsEquipped("character_a"));
}

TEST_F(StoreManager, UpgradesRiseToTheAskedLevelAndStopAtTheLast) {
  Build();
  EXPECT_EQ(store->getUpgradeVGMaximumLevel("trophy"), 2);
  StoreEventLog events;
  // The trophy is not owned at this point. Raising it to level 1 is announced under the good's id,
  // not as trophy_1.
  store->UpgradeVirtualGoodToLevel("trophy", 1, false, "Gift");
  EXPECT_THAT(events.Take(), ElementsAre("item trophy Gift"));
  EXPECT_EQ(store->GetVirtualGoodUpgradeLevel("trophy"), 1);
  EXPECT_FALSE(store->IsVirtualGoodFullyUpgraded("trophy"));
  // Level 9 lies past the last one, so the climb stops at trophy_2 instead of failing.
  store->UpgradeVirtualGoodToLevel("trophy", 9, false, "Gift");
  EXPECT_EQ(store->GetVirtualGoodCurrentUpgrade("trophy"), "trophy_2");
  EXPECT_TRUE(store->IsVirtualGoodFullyUpgraded("trophy"));
  // The two levels are priced at 10 and 20 coins, yet both were reached with a balance of 0.
  EXPECT_EQ(store->GetItemBalance("currency_coins"), 0) << "no currency is taken";
}

TEST_F(StoreManager, APurchaseThatCannotBeAffordedFailsInThePurchaseFlowsOrder) {
  Build();
  store->GiveItemForFree("currency_coins", 30, "Gift", false);
  StoreEventLog events;
  Purchase purchase(events.lines);
  store->StartPurchaseItem("character_a", false, purchase.Start(), purchase.Success(), purchase.Failed());
  // The market pair is raised for a coin purchase as well, and it is closed before the failure is
  // reported. The shortfall is 100 less the 30 coins held, which is 70.
  EXPECT_THAT(events.Take(), ElementsAre("start callback", "start market", "end market", "fail callback",
                                         "cant afford character_a currency_coins 100 70"));
  EXPECT_FALSE(store->IsAnyPurchaseInProgress());
  EXPECT_EQ(store->GetItemBalance("currency_coins"), 30);
}

TEST_F(StoreManager, APurchaseCompletesInsideTheBuyAndFreesTheStoreAfterItsCallback) {
  Build();
  store->GiveItemForFree("currency_coins", 150, "Gift", false);
  StoreEventLog events;
  Purchase purchase(events.lines);
  bool inProgressDuringCallback = false;
  std::string secondStarted;
  store->StartPurchaseItem("character_a", false, purchase.Start(),
                           [&](const std::string& id) {
                             events.lines.push_back("success callback " + id);
                             // The store is still busy while the success callback runs, so a
                             // follow-up purchase has to wait until StartPurchaseItem has
                             // returned.
                             inProgressDuringCallback = store->IsAnyPurchaseInProgress();
                             // Refused: the store is still busy with this one.
                             store->StartPurchaseItem("keys_pack", false, [&] { secondStarted = "yes"; }, nullptr, nullptr);
                           },
                           purchase.Failed());
  EXPECT_THAT(events.Take(), ElementsAre("start callback", "start market", "end market", "success callback character_a"));
  EXPECT_TRUE(inProgressDuringCallback);
  // The refused purchase does not even get its start callback. Money is not the reason: 50 coins
  // are left and keys_pack costs 30.
  EXPECT_EQ(secondStarted, "");
  EXPECT_FALSE(store->IsAnyPurchaseInProgress());
  EXPECT_EQ(store->GetItemBalance("character_a"), 1);
  EXPECT_EQ(store->GetItemBalance("currency_coins"), 50);

  // Owned already: fails without the can't-afford event.
  store->StartPurchaseItem("character_a", false, purchase.Start(), purchase.Success(), purchase.Failed());
  EXPECT_THAT(events.Take(), ElementsAre("start callback", "start market", "end market", "fail callback"));
  // The template is always affordable and costs nothing.
  store->StartPurchaseItem("template_character", false, purchase.Start(), purchase.Success(), purchase.Failed());
  EXPECT_THAT(events.Take(), ElementsAre("start callback", "start market", "end market", "success callback template_character"));
  EXPECT_EQ(store->GetItemBalance("currency_coins"), 50);
}

TEST_F(StoreManager, AnUpgradeCompletesOnItsGoodAndIsPricedAtItsNextLevel) {
  Build();
  // 15 coins pay for trophy_1 at 10 and leave 5. trophy_2 costs 20, so the second purchase falls
  // 15 short.
  store->GiveItemForFree("currency_coins", 15, "Gift", false);
  store->GiveItemForFree("trophy", 1, "Gift", false);
  // Attached after the grants so that their events stay out of the purchase lines.
  StoreEventLog events;
  Purchase purchase(events.lines);
  store->StartPurchaseItem("trophy_1", false, purchase.Start(), purchase.Success(), purchase.Failed());
  // The success callback names the good that was upgraded, so a caller cannot match it against the
  // upgrade id it passed in.
  EXPECT_THAT(events.Take(), ElementsAre("start callback", "start market", "end market", "success callback trophy"));
  store->StartPurchaseItem("trophy_2", false, purchase.Start(), purchase.Success(), purchase.Failed());
  EXPECT_THAT(events.Take(), ElementsAre("start callback", "start market", "end market", "fail callback",
                                         "cant afford trophy_2 currency_coins 20 15"));
  EXPECT_FALSE(store->IsAnyPurchaseInProgress());
}

// One bad id, an inventory error or a money purchase the market turned down must never
// leave a purchase in progress, or every later purchase would be refused.
TEST_F(StoreManager, NoFailedPurchaseLeavesTheStoreBusy) {
  Build();
  store->GiveItemForFree("currency_coins", 100, "Gift", false);
  StoreEventLog events;
  Purchase purchase(events.lines);
  store->StartPurchaseItem("golden_helmet", false, purchase.Start(), purchase.Success(), purchase.Failed());
  EXPECT_THAT(events.Take(), ElementsAre("start callback", "start market", "end market", "fail callback"));
  EXPECT_FALSE(store->IsAnyPurchaseInProgress());
  // An unknown id raises no event of its own beyond the usual failure, so the log line is what
  // tells which id was wrong.
  EXPECT_THAT(logs, testing::Contains(testing::HasSubstr("[ZelStoreManager] The purchase of 'golden_helmet' failed")));

  store->StartPurchaseItem("currency_coins", false, purchase.Start(), purchase.Success(), purchase.Failed());
  EXPECT_FALSE(store->IsAnyPurchaseInProgress()) << "a currency has no price";
  // Drops the lines of this purchase so that the loop below starts from an empty list.
  events.Take();

  // The answers are used one per purchase: the first try is cancelled, the second fails. Callers
  // see the same sequence for both.
  MarketStandIn::Script({MarketStandIn::eAnswer::Cancel, MarketStandIn::eAnswer::Failure});
  for (int i = 0; i < 2; ++i) {
    store->StartPurchaseItem("remove_adverts_01", false, purchase.Start(), purchase.Success(), purchase.Failed());
    EXPECT_THAT(events.Take(), ElementsAre("start callback", "start market", "end market", "fail callback"));
    EXPECT_FALSE(store->IsAnyPurchaseInProgress());
  }
  // After four failed purchases the store still has to accept one. The 100 coins match the price
  // exactly, so a balance equal to the price is enough.
  store->StartPurchaseItem("character_a", false, purchase.Start(), purchase.Success(), purchase.Failed());
  EXPECT_THAT(events.Take(), ElementsAre("start callback", "start market", "end market", "success callback character_a"));
}

TEST_F(StoreManager, AMoneyItemIsBoughtThroughTheMarketStandIn) {
  Build();
  StoreEventLog events;
  Purchase purchase(events.lines);
  store->StartPurchaseItem("remove_adverts_01", false, purchase.Start(), purchase.Success(), purchase.Failed());
  EXPECT_THAT(events.Take(), ElementsAre("start callback", "start market", "end market", "success callback remove_adverts_01"));
  EXPECT_EQ(store->GetItemBalance("remove_adverts_01"), 1);
}

TEST_F(StoreManager, BalancesLastToTheNextLaunch) {
  Build();
  store->GiveItemForFree("currency_coins", 150, "Gift", false);
  // All three callbacks may be null; the purchase still goes through and takes 100 of the 150
  // coins.
  store->StartPurchaseItem("character_a", false, nullptr, nullptr, nullptr);
  // The old engine is destroyed first. Assigning a new one directly would create it while the old
  // one was still alive and its store had not yet let go of the file.
  engine.reset();
  engine = std::make_unique<engine::Engine>();
  // Points `store` at the new component. The data folder and catalogue from SetUp still apply, so
  // the balances come from the file the first store left.
  Build();
  EXPECT_EQ(store->GetItemBalance("currency_coins"), 50);
  EXPECT_EQ(store->GetItemBalance("character_a"), 1);
}

TEST_F(StoreManager, IconsComeFromTheFirstEntryOfANameAndOnlyForKnownSizes) {
  // Only the addresses of these textures are compared, so their size does not matter.
  const engine::Texture2D first(1, 1), second(1, 1);
  cZelStoreManager* icons = nullptr;
  {
    engine::Engine::BuildScope scope;
    icons = engine::GameObject::Create("Icons")->AddComponent<cZelStoreManager>();
    // The fields after the name are the small, medium and large icons. The first "Coins" entry has
    // no medium icon and the second does, so a null answer for medium proves the search stops at
    // the first match.
    icons->m_CurrencyIcons = {{"Coins", &first, nullptr, &second}, {"Coins", &second, &second, &second}};
    icons->m_IAPIcons = {{"character_a", &second}};
  }
  EXPECT_EQ(icons->GetCurrencyIconSmall("Coins"), &first);
  EXPECT_EQ(icons->GetCurrencyIconMedium("Coins"), nullptr);
  EXPECT_EQ(icons->GetCurrencyIcon("Coins", cZelStoreManager::CURRENCY_ICON_LARGE), &second);
  // 3 is not one of the known sizes and gives null, as does a name with no entry.
  EXPECT_EQ(icons->GetCurrencyIcon("Coins", 3), nullptr);
  EXPECT_EQ(icons->GetCurrencyIcon("Keys", cZelStoreManager::CURRENCY_ICON_SMALL), nullptr);
  const engine::Texture2D* texture = nullptr;
  // This form writes through its reference argument, while the one below returns the texture. Both
  // look the item up by id.
  icons->GetIAPIcon("character_a", texture);
  EXPECT_EQ(texture, &second);
  EXPECT_EQ(icons->GetIAPIcon("character_b"), nullptr);
}

}  // namespace
