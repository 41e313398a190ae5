/*
 * Exercises the running store: giving and taking, buying with coins or through the market,
 * equipping, upgrading and reloading. Start opens the inventory on the fixture's catalogue, and
 * StoreInventory's static calls then change balances and raise StoreEvents. An EventLog turns
 * those events into short lines and Take hands over the lines gathered since the last Take, so
 * tests check order and absence of events as well as the balances. It is created after the opening
 * gifts where their events are of no interest.
 */
#include "platform/virtualgoods/StoreErrors.h"
#include "VirtualGoodsFixture.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using platform::virtualgoods::InsufficientFundsException;
using platform::virtualgoods::MarketStandIn;
using platform::virtualgoods::NotEnoughGoodsException;
using platform::virtualgoods::StoreEvents;
using platform::virtualgoods::StoreInventory;
using platform::virtualgoods::VirtualItemNotFoundException;
using virtualgoods_test::EventLog;

using Inventory = virtualgoods_test::VirtualGoodsTest;

TEST_F(Inventory, StartsEmptyAndReportsItselfInitialised) {
  bool initialised = false;
  // Added before Start, because the event is raised during it and a later listener would miss it.
  StoreEvents::OnStoreInitialized.Add([&] { initialised = true; });
  Start();
  EXPECT_TRUE(initialised);
  EXPECT_TRUE(StoreInventory::IsInitialized());
  EXPECT_EQ(StoreInventory::GetItemBalance("currency_coins"), 0);
  EXPECT_EQ(StoreInventory::GetEquippedVirtualGood("Hats"), nullptr);
}

TEST_F(Inventory, GivesAndTakesWithinEachKindsLimits) {
  Start();
  EventLog events;
  // A currency line shows the new balance and then the change really made. Taking 50 from 30 is
  // therefore logged as "0 -30", not -50, and two coin packs of 500 arrive as one change of 1000.
  StoreInventory::GiveItem("currency_coins", 30);
  StoreInventory::TakeItem("currency_coins", 50);  // a balance never goes below 0
  StoreInventory::GiveItem("hat_red", 3);          // a lifetime good is held once
  StoreInventory::GiveItem("hat_red", 1);          // no change, no event
  StoreInventory::GiveItem("coin_pack", 2);        // a pack gives what it holds
  // Amounts of zero or less do nothing: neither this call nor the next one leaves an event or
  // moves the balance.
  StoreInventory::GiveItem("currency_gems", 0);
  StoreInventory::TakeItem("currency_gems", -4);
  EXPECT_THAT(events.Take(), ElementsAre("currency currency_coins 30 30", "currency currency_coins 0 -30",
                                         "good hat_red 1 1", "currency currency_coins 1000 1000"));
  EXPECT_EQ(StoreInventory::GetItemBalance("hat_red"), 1);
  EXPECT_EQ(StoreInventory::GetItemBalance("coin_pack"), 0);
  EXPECT_EQ(StoreInventory::GetItemBalance("currency_gems"), 0);
  // The balance is already 1000, so the sum would pass the largest 32-bit value; it stops there
  // instead of wrapping round to a negative number.
  StoreInventory::GiveItem("currency_coins", INT32_MAX);
  EXPECT_EQ(StoreInventory::GetItemBalance("currency_coins"), INT32_MAX);
}

TEST_F(Inventory, AnUnknownIdThrowsFromEveryOperationAndChangesNothing) {
  Start();
  StoreInventory::GiveItem("currency_coins", 5);
  EventLog events;
  EXPECT_THROW(StoreInventory::GetItemByItemId("ghost"), VirtualItemNotFoundException);
  EXPECT_THROW(StoreInventory::GetItemBalance("ghost"), VirtualItemNotFoundException);
  EXPECT_THROW(StoreInventory::GiveItem("ghost", 1), VirtualItemNotFoundException);
  EXPECT_THROW(StoreInventory::TakeItem("ghost", 1), VirtualItemNotFoundException);
  EXPECT_THROW(StoreInventory::BuyItem("ghost"), VirtualItemNotFoundException);
  EXPECT_THROW(StoreInventory::EquipVirtualGood("ghost"), VirtualItemNotFoundException);
  EXPECT_THROW(StoreInventory::UpgradeGood("ghost"), VirtualItemNotFoundException);
  // FindItem is the lookup that answers null for an unknown id, where GetItemByItemId throws.
  EXPECT_EQ(StoreInventory::FindItem("ghost"), nullptr);
  EXPECT_THAT(events.Take(), IsEmpty());
  EXPECT_EQ(StoreInventory::GetItemBalance("currency_coins"), 5);
}

TEST_F(Inventory, ABuyTakesThePriceAndGivesTheItemBeforeItsEvents) {
  Start();
  StoreInventory::GiveItem("currency_coins", 130);
  EventLog events;
  // Listeners see the whole purchase made, whichever event they listen to.
  int coinsSeenWithHat = -1;
  StoreEvents::OnCurrencyBalanceChanged.Add([&](const auto&, int, int) {
    // Packs both balances into one number: one hat and 30 coins give 1 * 1000 + 30 = 1030. Had the
    // currency event come before the hat was handed over, this would be 30.
    coinsSeenWithHat = StoreInventory::GetItemBalance("hat_red") * 1000 + StoreInventory::GetItemBalance("currency_coins");
  });
  StoreInventory::BuyItem("hat_red", "payload");
  EXPECT_THAT(events.Take(), ElementsAre("started hat_red", "currency currency_coins 30 -100", "good hat_red 1 1",
                                         "purchased hat_red"));
  EXPECT_EQ(coinsSeenWithHat, 1030);
  // Owned lifetime goods are not bought twice.
  StoreInventory::BuyItem("hat_red");
  EXPECT_THAT(events.Take(), IsEmpty());
  EXPECT_EQ(StoreInventory::GetItemBalance("currency_coins"), 30);
}

TEST_F(Inventory, ABuyThatCannotBePaidThrowsBeforeAnyChange) {
  Start();
  // One coin short of the price of 100.
  StoreInventory::GiveItem("currency_coins", 99);
  EventLog events;
  try {
    StoreInventory::BuyItem("hat_red");
    FAIL() << "bought without the funds";
  } catch (const InsufficientFundsException& ex) {
    // The exception names the item that was wanted, not the currency that ran out.
    EXPECT_EQ(ex.ItemId, "hat_red");
  }
  // Not even "started" is logged, so the funds are checked before the first event goes out.
  EXPECT_THAT(events.Take(), IsEmpty());
  EXPECT_EQ(StoreInventory::GetItemBalance("currency_coins"), 99);
  EXPECT_EQ(StoreInventory::GetItemBalance("hat_red"), 0);
}

TEST_F(Inventory, APackBoughtWithCoinsGivesItsUnits) {
  Start();
  StoreInventory::GiveItem("currency_coins", 7);
  // A pack costs 3 coins and holds one gem: 7 - 3 - 3 leaves 1, too little for a third.
  StoreInventory::BuyItem("gem_pack");
  StoreInventory::BuyItem("gem_pack");
  EXPECT_EQ(StoreInventory::GetItemBalance("currency_gems"), 2);
  EXPECT_EQ(StoreInventory::GetItemBalance("currency_coins"), 1);
  EXPECT_THROW(StoreInventory::BuyItem("gem_pack"), InsufficientFundsException);
}

TEST_F(Inventory, EquippingFollowsEachGoodsModel) {
  Start();
  // Equipping needs an owned good, so all three are given first, before the log starts.
  for (const char* id : {"hat_red", "hat_blue", "scarf"}) StoreInventory::GiveItem(id, 1);
  EventLog events;
  StoreInventory::EquipVirtualGood("hat_red");
  StoreInventory::EquipVirtualGood("scarf");
  StoreInventory::EquipVirtualGood("hat_blue");  // one hat at a time
  StoreInventory::EquipVirtualGood("hat_blue");  // already equipped: nothing
  // The old hat comes off before the new one goes on, so listeners do not see two hats at once.
  // The scarf is in another category and stays on.
  EXPECT_THAT(events.Take(), ElementsAre("equipped hat_red", "equipped scarf", "unequipped hat_red", "equipped hat_blue"));
  EXPECT_TRUE(StoreInventory::IsVirtualGoodEquipped("scarf"));
  EXPECT_FALSE(StoreInventory::IsVirtualGoodEquipped("hat_red"));
  EXPECT_EQ(StoreInventory::GetEquippedVirtualGood("Hats")->ItemId, "hat_blue");
  EXPECT_EQ(StoreInventory::GetEquippedVirtualGood("hats"), nullptr);  // names are exact
  EXPECT_EQ(StoreInventory::GetCategoryForGood("scarf")->Name, "Extras");
  EXPECT_EQ(StoreInventory::GetCategoryForGood("currency_coins"), nullptr);

  // Losing an equipped good takes it off.
  StoreInventory::TakeItem("hat_blue", 1);
  // The balance change is reported before the unequip it causes.
  EXPECT_THAT(events.Take(), ElementsAre("good hat_blue 0 -1", "unequipped hat_blue"));
  EXPECT_EQ(StoreInventory::GetEquippedVirtualGood("Hats"), nullptr);
  EXPECT_THROW(StoreInventory::EquipVirtualGood("hat_blue"), NotEnoughGoodsException);
  EXPECT_THROW(StoreInventory::EquipVirtualGood("no_ads"), std::invalid_argument);
  StoreInventory::UnEquipVirtualGood("scarf");
  EXPECT_THAT(events.Take(), ElementsAre("unequipped scarf"));
}

TEST_F(Inventory, UpgradesClimbTheChainOneBoughtLevelAtATime) {
  Start();
  // The levels cost 20, 40 and 80 coins, so 100 pays for two of them and leaves 40.
  StoreInventory::GiveItem("currency_coins", 100);
  StoreInventory::GiveItem("boots", 1);
  EXPECT_EQ(StoreInventory::GetFirstUpgradeForGood("boots")->ItemId, "boots_1");
  EXPECT_EQ(StoreInventory::GetGoodUpgradeLevel("boots"), 0);
  EventLog events;
  StoreInventory::UpgradeGood("boots");
  StoreInventory::UpgradeGood("boots");
  EXPECT_THAT(events.Take(),
              ElementsAre("started boots_1", "currency currency_coins 80 -20", "upgrade boots boots_1", "purchased boots_1",
                          "started boots_2", "currency currency_coins 40 -40", "upgrade boots boots_2", "purchased boots_2"));
  EXPECT_EQ(StoreInventory::GetGoodUpgradeLevel("boots"), 2);
  EXPECT_EQ(StoreInventory::GetGoodCurrentUpgrade("boots")->ItemId, "boots_2");
  // Lower levels still count as held once the good has moved past them; levels not yet reached
  // count as 0.
  EXPECT_EQ(StoreInventory::GetItemBalance("boots_1"), 1);
  EXPECT_EQ(StoreInventory::GetItemBalance("boots_3"), 0);
  EXPECT_THROW(StoreInventory::UpgradeGood("boots"), InsufficientFundsException);  // 80 needed, 40 held
  EXPECT_EQ(StoreInventory::GetGoodUpgradeLevel("boots"), 2);

  // Giving an upgrade assigns it; taking one steps the good back below it.
  StoreInventory::GiveItem("boots_3", 1);
  // boots_3 is the end of the chain, so there is no next upgrade to buy and the call throws
  // whatever the funds.
  EXPECT_THROW(StoreInventory::UpgradeGood("boots"), VirtualItemNotFoundException);
  // Taking boots_2 from a good at level 3 drops it to boots_1, the level below the one taken, so
  // boots_3 is lost with it.
  StoreInventory::TakeItem("boots_2", 1);
  // The two failed upgrades left no lines of their own, which shows that they threw before raising
  // an event.
  EXPECT_THAT(events.Take(), ElementsAre("upgrade boots boots_3", "upgrade boots boots_1"));
  EXPECT_EQ(StoreInventory::GetGoodUpgradeLevel("boots"), 1);
  StoreInventory::TakeItem("boots_3", 1);  // above the current level: nothing
  StoreInventory::TakeItem("boots_1", 1);
  // Taking the first level leaves the good with no upgrade, logged as "none" and read back as
  // null.
  EXPECT_THAT(events.Take(), ElementsAre("upgrade boots none"));
  EXPECT_EQ(StoreInventory::GetGoodCurrentUpgrade("boots"), nullptr);
}

TEST_F(Inventory, MoneyItemsAreAnsweredByTheMarketStandInAsScripted) {
  Start();
  EventLog events;
  // Answers are used up in order, one for each purchase.
  MarketStandIn::Script({MarketStandIn::eAnswer::Cancel, MarketStandIn::eAnswer::Failure});
  StoreInventory::BuyItem("no_ads");
  StoreInventory::BuyItem("no_ads");
  EXPECT_THAT(events.Take(), ElementsAre("market started no_ads", "market cancelled no_ads", "market started no_ads",
                                         "market failed no_ads"));
  EXPECT_EQ(StoreInventory::GetItemBalance("no_ads"), 0);

  // The script has run out, and from here on MarketStandIn lets purchases through. Its ids start
  // at standin-1 although two purchases came earlier, so cancelled and failed ones use up no
  // number.
  StoreInventory::BuyItem("no_ads");
  StoreInventory::BuyItem("coin_pack");
  // The market's answer comes first, then the goods or coins, and "purchased" closes each
  // purchase.
  EXPECT_THAT(events.Take(), ElementsAre("market started no_ads", "market no_ads standin-1", "good no_ads 1 1",
                                         "purchased no_ads", "market started coin_pack", "market coin_pack standin-2",
                                         "currency currency_coins 500 500", "purchased coin_pack"));
  EXPECT_EQ(StoreInventory::GetItemBalance("no_ads"), 1);
}

TEST_F(Inventory, BalancesEquippedGoodsAndUpgradesLastToTheNextLaunch) {
  Start();
  StoreInventory::GiveItem("currency_coins", 42);
  StoreInventory::GiveItem("hat_blue", 1);
  StoreInventory::EquipVirtualGood("hat_blue");
  StoreInventory::GiveItem("boots", 1);
  // Given without boots_1 before it: an upgrade can be assigned directly and puts the good at that
  // level.
  StoreInventory::GiveItem("boots_2", 1);
  // Flush is not called here, so the changes have to reach the disk as part of the relaunch
  // itself.
  Relaunch();
  EXPECT_EQ(StoreInventory::GetItemBalance("currency_coins"), 42);
  EXPECT_EQ(StoreInventory::GetEquippedVirtualGood("Hats")->ItemId, "hat_blue");
  EXPECT_EQ(StoreInventory::GetGoodUpgradeLevel("boots"), 2);
  EXPECT_EQ(StoreInventory::GetItemBalance("hat_red"), 0);
}

}  // namespace
