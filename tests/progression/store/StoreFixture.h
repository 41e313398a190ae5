/*
 * SetUp prepares the data folder, the catalogue and the log sink, but creates no store: each test
 * calls Build when it is ready, so it can attach listeners beforehand. Build creates the
 * components and runs one frame, and TearDown destroys the engine before it drops the catalogue.
 */
#pragma once
// The store layer on a small catalogue: the store manager and the roster in a fresh
// engine and data folder, with the log collected.
#include "support/TestTempDir.h"
#include "core/Main.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "platform/virtualgoods/MarketStandIn.h"
#include "platform/virtualgoods/StoreEvents.h"
#include "progression/ZelStore.h"
#include "progression/cCharacterManager.h"
#include "progression/cZelStoreManager.h"
#include "services/AdFrameworkManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace store_test {

// Tests rely on these ids and prices by number, so a change here shifts expected balances
// elsewhere. The trophy climbs from trophy_1 to trophy_2, which names no next and is therefore the
// last level.
inline std::unique_ptr<platform::virtualgoods::Catalogue> TestCatalogue() {
  return platform::virtualgoods::Catalogue::FromJson(nlohmann::json::parse(R"({
    "version": 10,
    "currencies": [{"itemId": "currency_coins", "name": "Coins"}, {"itemId": "currency_lcoker_keys", "name": "Locker Keys"}],
    "goods": [
      {"itemId": "remove_adverts_01", "kind": "lifetime", "name": "Remove Adverts", "description": "Remove Ads Forever!",
       "price": {"market": "remove_adverts_01", "amount": 1.99}},
      {"itemId": "template_character", "kind": "equippable", "name": "#Template", "description": "Template",
       "price": {"currency": "template_character", "amount": 0}},
      {"itemId": "character_a", "kind": "equippable", "name": "Ace", "price": {"currency": "currency_coins", "amount": 100}},
      {"itemId": "character_b", "kind": "equippable", "name": "Bruiser", "price": {"currency": "currency_coins", "amount": 1234}},
      {"itemId": "trophy", "kind": "lifetime", "price": {"currency": "currency_coins", "amount": 5}},
      {"itemId": "trophy_1", "kind": "upgrade", "good": "trophy", "next": "trophy_2", "price": {"currency": "currency_coins", "amount": 10}},
      {"itemId": "trophy_2", "kind": "upgrade", "good": "trophy", "price": {"currency": "currency_coins", "amount": 20}},
      {"itemId": "keys_pack", "kind": "pack", "contains": "currency_lcoker_keys", "units": 3,
       "price": {"currency": "currency_coins", "amount": 30}}
    ],
    "categories": [
      {"name": "Adverts", "items": ["remove_adverts_01"]},
      {"name": "Characters", "items": ["template_character", "character_a", "character_b"]},
      {"name": "Trophies", "items": ["trophy"]}
    ]
  })"));
}

class StoreTest : public ::testing::Test {
protected:
  void SetUp() override {
    platform::virtualgoods::MarketStandIn::Reset();
    engine::Application::SetPersistentDataPath(TestTempDir());
    ZelStore::UseCatalogue(TestCatalogue());
    m_Sink = engine::Log::AddSink([this](engine::LogLevel, const std::string& line) { logs.push_back(line); });
  }
  void TearDown() override {
    engine.reset();  // the store hands its file over and lets go of the catalogue
    ZelStore::UseCatalogue(nullptr);
    // The sink goes last so that lines logged while the engine shuts down are still collected. It
    // captures `this`, so it must not outlive the fixture.
    engine::Log::RemoveSink(m_Sink);
  }
  // The store, then (when asked) the roster over the test catalogue's characters.
  void Build(bool withRoster = false, int starterIndex = 0) {
    {
      // The scope also covers the field writes below, so the roster has its entries and starter
      // index in place before it starts.
      engine::Engine::BuildScope scope;
      store = engine::GameObject::Create("ZelStoreManager")->AddComponent<cZelStoreManager>();
      engine::GameObject::Create("AdFrameworkManager")->AddComponent<AdFrameworkManager>();
      if (withRoster) {
        roster = engine::GameObject::Create("CharacterManager")->AddComponent<cCharacterManager>();
        for (const char* id : {"template_character", "character_a", "character_b"})
          roster->m_Characters.push_back({id, "", false, ""});
        roster->m_StarterCharacterIndex = starterIndex;
      }
    }
    engine->Frame(0.02f);
  }
  // Matches whole lines only; a text that is just part of a longer log line counts as 0.
  int Count(const std::string& line) const { return static_cast<int>(std::count(logs.begin(), logs.end(), line)); }

  // Held by pointer so that a test can destroy the engine and make a new one, as a relaunch would.
  std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>();
  // Not owned here. Null until Build runs, and not to be used after the engine is reset until
  // Build runs again.
  cZelStoreManager* store = nullptr;
  // Stays null unless Build is called with true.
  cCharacterManager* roster = nullptr;
  std::vector<std::string> logs;
  int m_Sink = 0;
};

}  // namespace store_test
