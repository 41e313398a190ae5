#pragma once
// A small catalogue of every kind of item, and a fresh data folder and package per test.
#include "support/TestTempDir.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "platform/virtualgoods/MarketStandIn.h"
#include "platform/virtualgoods/StoreAssets.h"
#include "platform/virtualgoods/StoreEvents.h"
#include "platform/virtualgoods/StoreInventory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace virtualgoods_test {

// Parsed afresh on each call, so a test may alter its copy without touching another's. Prices come
// in two shapes, an in-game currency or a market product. The boots upgrades form a chain through
// "next", and boots_3 has none, which ends it.
inline nlohmann::json TestCatalogueJson() {
  return nlohmann::json::parse(R"({
    "version": 3,
    "currencies": [
      {"itemId": "currency_coins", "name": "Coins"},
      {"itemId": "currency_gems", "name": "Gems"}
    ],
    "goods": [
      {"itemId": "hat_red", "kind": "equippable", "name": "Red Hat", "description": "A red hat",
       "price": {"currency": "currency_coins", "amount": 100}},
      {"itemId": "hat_blue", "kind": "equippable", "name": "Blue Hat", "price": {"currency": "currency_coins", "amount": 50}},
      {"itemId": "scarf", "kind": "equippable", "equipping": "local", "price": {"currency": "currency_gems", "amount": 2}},
      {"itemId": "no_ads", "kind": "lifetime", "name": "No Ads", "price": {"market": "no_ads", "amount": 1.99}},
      {"itemId": "gem_pack", "kind": "pack", "contains": "currency_gems", "units": 1,
       "price": {"currency": "currency_coins", "amount": 3}},
      {"itemId": "coin_pack", "kind": "pack", "contains": "currency_coins", "units": 500,
       "price": {"market": "coins_500", "amount": 0.99}},
      {"itemId": "boots", "kind": "lifetime", "price": {"currency": "currency_coins", "amount": 10}},
      {"itemId": "boots_1", "kind": "upgrade", "good": "boots", "next": "boots_2", "price": {"currency": "currency_coins", "amount": 20}},
      {"itemId": "boots_2", "kind": "upgrade", "good": "boots", "next": "boots_3", "price": {"currency": "currency_coins", "amount": 40}},
      {"itemId": "boots_3", "kind": "upgrade", "good": "boots", "price": {"currency": "currency_coins", "amount": 80}}
    ],
    "categories": [
      {"name": "Hats", "items": ["hat_red", "hat_blue"]},
      {"name": "Extras", "items": ["scarf", "no_ads", "boots"]}
    ]
  })");
}

// Events of the package as one line each, in the order they were raised.
class EventLog {
public:
  // The handlers capture this and nothing here unregisters them, so the log has to stay at one
  // address and alive for as long as store events can be raised.
  EventLog() {
    using platform::virtualgoods::StoreEvents;
    using platform::virtualgoods::VirtualItem;
    StoreEvents::OnItemPurchaseStarted.Add([this](const VirtualItem& i) { Add("started " + i.ItemId); });
    StoreEvents::OnItemPurchased.Add([this](const VirtualItem& i, const std::string&) { Add("purchased " + i.ItemId); });
    // The new balance comes before the change: a balance of 150 after gaining 100 coins reads
    // "currency currency_coins 150 100".
    StoreEvents::OnCurrencyBalanceChanged.Add([this](const VirtualItem& i, int balance, int added) {
      Add("currency " + i.ItemId + " " + std::to_string(balance) + " " + std::to_string(added));
    });
    StoreEvents::OnGoodBalanceChanged.Add([this](const VirtualItem& i, int balance, int added) {
      Add("good " + i.ItemId + " " + std::to_string(balance) + " " + std::to_string(added));
    });
    StoreEvents::OnGoodEquipped.Add([this](const VirtualItem& i) { Add("equipped " + i.ItemId); });
    StoreEvents::OnGoodUnEquipped.Add([this](const VirtualItem& i) { Add("unequipped " + i.ItemId); });
    // The upgrade pointer may be null, which is written as "none", so a line for the boots can
    // read "upgrade boots none".
    StoreEvents::OnGoodUpgrade.Add([this](const VirtualItem& g, const VirtualItem* u) {
      Add("upgrade " + g.ItemId + " " + (u ? u->ItemId : "none"));
    });
    StoreEvents::OnMarketPurchaseStarted.Add([this](const VirtualItem& i) { Add("market started " + i.ItemId); });
    StoreEvents::OnMarketPurchase.Add([this](const VirtualItem& i, const std::string& token, const std::string&) {
      Add("market " + i.ItemId + " " + token);
    });
    StoreEvents::OnMarketPurchaseCancelled.Add([this](const VirtualItem& i) { Add("market cancelled " + i.ItemId); });
    StoreEvents::OnMarketPurchaseFailed.Add([this](const VirtualItem& i, const std::string&) { Add("market failed " + i.ItemId); });
  }
  // Hands over the lines and leaves the log empty, so each call returns just what was raised since
  // the call before.
  std::vector<std::string> Take() { return std::exchange(m_Lines, {}); }

private:
  void Add(std::string line) { m_Lines.push_back(std::move(line)); }
  std::vector<std::string> m_Lines;
};

class VirtualGoodsTest : public ::testing::Test {
protected:
  void SetUp() override {
    platform::virtualgoods::StoreEvents::ClearAll();
    platform::virtualgoods::MarketStandIn::Reset();
    m_Dir = TestTempDir();
    engine::Application::SetPersistentDataPath(m_Dir);
    m_Catalogue = platform::virtualgoods::Catalogue::FromJson(TestCatalogueJson());
    // Lines of every level are kept, without the level. The sink captures this, so its handle is
    // stored for TearDown to remove it.
    m_LogSink = engine::Log::AddSink([this](engine::LogLevel, const std::string& line) { m_LogLines.push_back(line); });
  }
  // The inventory goes down first, while the catalogue it was started with still exists and the
  // sink still records what is logged. The catalogue itself is freed only with the fixture.
  void TearDown() override {
    platform::virtualgoods::StoreInventory::Shutdown();
    platform::virtualgoods::StoreEvents::ClearAll();
    engine::Log::RemoveSink(m_LogSink);
  }
  // Dereferences m_Catalogue, so it needs SetUp to have run.
  void Start() { platform::virtualgoods::StoreInventory::Initialize(*m_Catalogue); }
  // A new launch: what is on disk is all that is left.
  void Relaunch() {
    platform::virtualgoods::StoreInventory::Shutdown();
    Start();
  }
  std::filesystem::path FilePath() const { return std::filesystem::path(m_Dir) / "virtualgoods.json"; }

  std::string m_Dir;
  std::unique_ptr<platform::virtualgoods::Catalogue> m_Catalogue;
  std::vector<std::string> m_LogLines;
  int m_LogSink = 0;
};

}  // namespace virtualgoods_test
