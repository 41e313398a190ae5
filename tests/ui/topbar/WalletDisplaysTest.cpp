/*
 * Checks the two displays that follow the store's balances, the coin counter and the row of keys.
 * The fixture builds both by hand, and balances change through the store or through the static key
 * functions. A coin counter shows a change one frame later with a pop, unless it is held so that
 * arriving icons can raise the shown amount bit by bit. The key functions keep the balance from 0
 * to 3 and need no row; a row shows the balance when it is refreshed.
 */
#include "ui/topbar/cCoinsDisplay.h"
#include "ui/topbar/cTapesDisplay.h"

#include "progression/store/StoreFixture.h"

#include "engine/render/ParticleSystem.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr const char* kCoins = "currency_coins";
// The key functions work on this balance, so the id has to stay spelt as it is.
constexpr const char* kKeys = "currency_lcoker_keys";

class WalletTest : public store_test::StoreTest {
protected:
  void SetUp() override {
    StoreTest::SetUp();
    Build();
  }
  void Frame() { engine->Frame(1.0f / 60.0f); }

  cCoinsDisplay* MakeCoins() {
    // The label is created and assigned while the scope is open. The counter has its first text
    // when this returns, without a frame.
    engine::Engine::BuildScope scope;
    auto* object = engine::GameObject::Create("Coins");
    object->AddComponent<engine::RectTransform>();
    auto* coins = object->AddComponent<cCoinsDisplay>();
    auto* label = engine::GameObject::Create("Value", &object->transform());
    label->AddComponent<engine::RectTransform>();
    coins->m_Text = label->AddComponent<engine::Text>();
    // Up and back down again.
    coins->m_ScaleCurve = engine::AnimationCurve({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}});
    return coins;
  }
  cTapesDisplay* MakeKeys() {
    engine::Engine::BuildScope scope;
    auto* object = engine::GameObject::Create("Keys");
    auto* keys = object->AddComponent<cTapesDisplay>();
    // Icons and bursts are matched by index, so both lists grow together. The bursts neither start
    // by themselves nor loop, so a playing one was started by a refresh.
    for (int i = 0; i < cTapesDisplay::kMaxKeys; ++i) {
      auto* icon = engine::GameObject::Create("Key" + std::to_string(i), &object->transform());
      keys->m_Icons.push_back(icon);
      auto* burst = icon->AddComponent<engine::ParticleSystem>();
      burst->playOnAwake = false;
      burst->loop = false;
      keys->m_Effects.push_back(burst);
    }
    return keys;
  }
  std::string Shown(const cCoinsDisplay* coins) const { return coins->m_Text->text(); }
  bool Pops(const cCoinsDisplay* coins) const { return coins->m_fScaleTimeCounter > 0.0f; }
  int Keys() const { return store->GetItemBalance(kKeys); }
  void SetKeys(int keys) {
    // Goes to the store directly, around the key functions being tested, and empties the balance
    // first so that earlier cases leave no trace.
    store->TakeItem(kKeys, store->GetItemBalance(kKeys), "test");
    if (keys > 0) store->GiveItemForFree(kKeys, keys, "test", true);
  }
};

TEST_F(WalletTest, ALiveCoinCounterFollowsTheBalanceOneFrameAfterItChangesAndPops) {
  store->GiveCurrencyForFree(kCoins, 40, "test");
  cCoinsDisplay* coins = MakeCoins();
  EXPECT_EQ(Shown(coins), "40");
  EXPECT_FALSE(Pops(coins)) << "coming on never pops";
  store->GiveCurrencyForFree(kCoins, 2, "test");
  EXPECT_EQ(Shown(coins), "40");
  Frame();
  EXPECT_EQ(Shown(coins), "42");
  EXPECT_TRUE(Pops(coins));
  // 60 frames make one second, enough for the pop to end. The curve comes back to 0, which leaves
  // the label at a scale of 1.
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_FALSE(Pops(coins)) << "the pop lasts its time";
  EXPECT_EQ(coins->m_Text->transform().localScale().x, 1.0f);
}

TEST_F(WalletTest, AHeldCoinCounterShowsTheHeldAmountAsIconsArriveUntilRefreshedWithoutDelay) {
  store->GiveCurrencyForFree(kCoins, 100, "test");
  cCoinsDisplay* coins = MakeCoins();
  coins->SetDelayedForAnimation(true);
  store->GiveCurrencyForFree(kCoins, 50, "test");
  Frame();
  EXPECT_EQ(Shown(coins), "100");
  EXPECT_FALSE(coins->IsDisplayMatchingStore());
  // An icon's arrival raises the shown amount and not the store: 100 + 25 is 125, while the
  // balance stays at 150.
  coins->ModifyValueAndRefresh(25);
  EXPECT_EQ(Shown(coins), "125");
  EXPECT_TRUE(Pops(coins));
  coins->RefreshWithoutDelay();
  EXPECT_EQ(Shown(coins), "150");
  EXPECT_TRUE(coins->IsDisplayMatchingStore());
}

TEST_F(WalletTest, AHeldCounterDropsItsHoldAtTheNextChangeAfterAPurchaseOrWhenItsDelayRunsOut) {
  store->GiveCurrencyForFree(kCoins, 10, "test");
  cCoinsDisplay* coins = MakeCoins();
  coins->SetDelayedForAnimation(true);
  // Lets one change through: 10 + 5 shows as 15. The hold itself stays, so the next 5 are kept
  // back again.
  coins->RefreshAfterPurchase();
  store->GiveCurrencyForFree(kCoins, 5, "test");
  Frame();
  EXPECT_EQ(Shown(coins), "15");

  store->GiveCurrencyForFree(kCoins, 5, "test");
  Frame();
  EXPECT_EQ(Shown(coins), "15") << "the flag is used up";
  coins->RefreshWithoutDelayAfterSeconds(0.5f);
  // 20 frames are a third of a second, short of the 0.5 s delay; 20 more make two thirds and pass
  // it.
  for (int i = 0; i < 20; ++i) Frame();
  EXPECT_EQ(Shown(coins), "15");
  for (int i = 0; i < 20; ++i) Frame();
  EXPECT_EQ(Shown(coins), "20");
}

TEST_F(WalletTest, EnablingACoinCounterNeverPopsEvenWhenTheBalanceChangedWhileItWasOff) {
  cCoinsDisplay* coins = MakeCoins();
  coins->gameObject().SetActive(false);
  store->GiveCurrencyForFree(kCoins, 30, "test");
  Frame();
  coins->gameObject().SetActive(true);
  // Enabling reads the balance at once, with no frame in between, and treats it as a starting
  // value rather than a change.
  EXPECT_EQ(Shown(coins), "30");
  EXPECT_FALSE(Pops(coins));
}

TEST_F(WalletTest, OtherItemsChangingLeaveTheCoinCounterAlone) {
  cCoinsDisplay* coins = MakeCoins();
  store->GiveItemForFree(kKeys, 1, "test", true);
  Frame();
  EXPECT_FALSE(Pops(coins));
}

TEST_F(WalletTest, KeyGrantsStopAtThreeAndTakesStopAtNone) {
  struct Case {
    const char* what;
    int held;
    void (*act)();
    int after;
  };
  // 2 + 5 stops at 3 and 2 - 5 at 0. Increase and decrease ignore a negative amount, so neither
  // turns into the other, while set takes -4 as a target and stops at 0.
  const std::vector<Case> cases = {
      {"increase 5 from 2", 2, [] { cTapesDisplay::IncreaseLockerKeysCollected("r", 5, false); }, 3},
      {"increase 2 from 0", 0, [] { cTapesDisplay::IncreaseLockerKeysCollected("r", 2, false); }, 2},
      {"increase 1 from 3", 3, [] { cTapesDisplay::IncreaseLockerKeysCollected("r", 1, false); }, 3},
      {"increase 0 from 1", 1, [] { cTapesDisplay::IncreaseLockerKeysCollected("r", 0, false); }, 1},
      {"increase -2 from 1", 1, [] { cTapesDisplay::IncreaseLockerKeysCollected("r", -2, false); }, 1},
      {"decrease 2 from 3", 3, [] { cTapesDisplay::DecreaseLockerKeysCollected("r", 2, false); }, 1},
      {"decrease 5 from 2", 2, [] { cTapesDisplay::DecreaseLockerKeysCollected("r", 5, false); }, 0},
      {"decrease 1 from 0", 0, [] { cTapesDisplay::DecreaseLockerKeysCollected("r", 1, false); }, 0},
      {"decrease 0 from 2", 2, [] { cTapesDisplay::DecreaseLockerKeysCollected("r", 0, false); }, 2},
      {"decrease -1 from 2", 2, [] { cTapesDisplay::DecreaseLockerKeysCollected("r", -1, false); }, 2},
      {"set 7 from 1", 1, [] { cTapesDisplay::SetLockerKeysCollected("r", 7, false); }, 3},
      {"set 0 from 3", 3, [] { cTapesDisplay::SetLockerKeysCollected("r", 0, false); }, 0},
      {"set -4 from 2", 2, [] { cTapesDisplay::SetLockerKeysCollected("r", -4, false); }, 0},
      {"reset from 3", 3, [] { cTapesDisplay::ResetLockerKeysCollected("r", false); }, 0},
  };
  for (const Case& c : cases) {
    SetKeys(c.held);
    c.act();
    EXPECT_EQ(Keys(), c.after) << c.what;
    EXPECT_EQ(cTapesDisplay::GetLockerKeysCollected(), c.after) << c.what;
  }
}

TEST_F(WalletTest, TheKeyRowLightsOneIconPerKeyAndBurstsOnThePlacesThatChanged) {
  SetKeys(1);
  cTapesDisplay* row = MakeKeys();
  EXPECT_EQ(row->IconActiveCount(), 1);
  EXPECT_EQ(row->IconInactiveCount(), 2);
  cTapesDisplay::IncreaseLockerKeysCollected("r", 2, false);
  // From 1 key to 3 the second and third places change, so those burst and the first, lit before,
  // does not.
  row->Refresh(true);
  EXPECT_EQ(row->IconActiveCount(), 3);
  EXPECT_FALSE(row->m_Effects[0]->isPlaying());
  EXPECT_TRUE(row->m_Effects[1]->isPlaying());
  EXPECT_TRUE(row->m_Effects[2]->isPlaying());

  row->SetNoEffect(true);
  // Still playing from the refresh before. Stopping it by hand lets the last check tell whether
  // the decrease, which changes this place, started it again.
  row->m_Effects[2]->Stop(true);
  cTapesDisplay::DecreaseLockerKeysCollected("r", 1, false);
  row->Refresh(true);
  EXPECT_EQ(row->IconActiveCount(), 2);
  EXPECT_FALSE(row->m_Effects[2]->isPlaying()) << "bursts switched off";
}

}  // namespace
