/*
 * Runs the character roster on top of a real store manager and checks ownership, equipping, the
 * exit advert, random picks and the reading of roster lists. Tests that need live objects call
 * Build first, act through `roster`, and read the outcome from both `roster` and `store`, because
 * coins and balances sit in the store. The tests of roster lists skip Build and hand JSON straight
 * to a local cCharacterManager, one of them with the shipped content files.
 */
#include "StoreFixture.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace {

using ::testing::ElementsAre;

using CharacterRoster = store_test::StoreTest;

// The listener goes in before Build because the starter is granted inside it. Starter index 1
// picks character_a from the fixture's order template_character, character_a, character_b.
TEST_F(CharacterRoster, TheFirstStartGivesAndEquipsTheStarterSilently) {
  std::vector<std::string> grants;
  const int id = cZelStoreManager::OnGiveItemForFree.Add([&](const std::string& item, const std::string& why, bool silent) {
    grants.push_back(item + " " + why + (silent ? " silent" : ""));
  });
  Build(true, 1);
  // The event is static and the handler holds a reference to the local `grants`, so it has to go
  // before this test returns.
  cZelStoreManager::OnGiveItemForFree.Remove(id);
  EXPECT_THAT(grants, ElementsAre("character_a Initial Character silent"));
  EXPECT_EQ(roster->m_EquippedCharacter.m_StoreItemID, "character_a");
  EXPECT_EQ(store->GetEquippedItem("Characters"), "character_a");
  EXPECT_EQ(Main::CharacterManager.get(), roster);
}

TEST_F(CharacterRoster, CountsOwnedCharactersWithAndWithoutTheRookie) {
  Build(true);
  // With starter index 0 the template is the one character owned. Passing false leaves it out of
  // the count, passing true includes it.
  EXPECT_EQ(roster->GetNumUnlockedCharacters(false), 0);
  EXPECT_EQ(roster->GetNumUnlockedCharacters(true), 1);
  roster->GiveCharacterForFree("character_b", "Facebook Login Reward");
  EXPECT_EQ(roster->GetNumUnlockedCharacters(true), 2);
  // Entry 2 is character_b in the fixture's order. Its flag has to follow the grant at once, with
  // no further frame run.
  EXPECT_TRUE(roster->m_Characters[2].m_Unlocked);
  EXPECT_EQ(roster->GetLastAwardedCharacter()->m_StoreItemID, "character_b");
  EXPECT_THAT(roster->GetCharactersToRefresh(), ElementsAre("character_b"));
  roster->GiveCharacterForFree("character_b", "again");  // owned: nothing
  EXPECT_THAT(roster->GetCharactersToRefresh(), ElementsAre("character_b"));
  EXPECT_EQ(roster->GetCharacterName("character_b"), "Bruiser");
  EXPECT_EQ(roster->GetCharacterName(1), "Ace");
  EXPECT_EQ(roster->GetCharacterName("nobody"), "<NAME_NOT_FOUND>");
  // An unknown id gives index 0, the same answer as for the first entry, so only the pointer
  // lookup tells a missing character apart.
  EXPECT_EQ(roster->GetCharacterIndexWithStoreItemID("nobody"), 0);
  EXPECT_EQ(roster->GetCharacterWithStoreItemID("nobody"), nullptr);
}

TEST_F(CharacterRoster, ABoughtCharacterIsEquippedAndLastAwarded) {
  Build(true);
  store->GiveItemForFree("currency_coins", 120, "Gift", false);
  roster->PurchaseCharacter("character_a");
  // 120 coins less the price of 100 leaves 20. The purchase also equips the character, with no
  // separate EquipCharacter call.
  EXPECT_EQ(store->GetItemBalance("currency_coins"), 20);
  EXPECT_EQ(roster->m_EquippedCharacter.m_StoreItemID, "character_a");
  EXPECT_EQ(roster->GetLastAwardedCharacter()->m_StoreItemID, "character_a");
  EXPECT_FALSE(store->IsAnyPurchaseInProgress());
  roster->PurchaseCharacter("character_a");  // owned: nothing
  EXPECT_EQ(store->GetItemBalance("currency_coins"), 20);
  EXPECT_FALSE(roster->EquipCharacter("character_b")) << "not owned";
}

TEST_F(CharacterRoster, TheCharacterScreensExitAdvertIsSkippedOnceAfterAPurchaseThere) {
  Build(true);
  // The advert framework logs this line when it is asked while adverts are blocked, so counting it
  // shows whether the roster asked at all.
  const std::string asked = "AdFramework - Show Interstitial failed - interstitials currently blocked";
  roster->EnterCharacterScreen();
  roster->ShowInterstitalOnExitCharacterSelectScreen();
  EXPECT_EQ(Count(asked), 1);
  roster->EnterCharacterScreen();
  roster->m_BlockInsterstitalOnClose = true;  // what a purchase with the screen open leaves
  roster->ShowInterstitalOnExitCharacterSelectScreen();
  EXPECT_EQ(Count(asked), 1);
  // The skipped exit used the flag up, so the next exit asks again and the count goes from 1 to 2.
  roster->ShowInterstitalOnExitCharacterSelectScreen();
  EXPECT_EQ(Count(asked), 2);
}

TEST_F(CharacterRoster, RandomPicksFollowTheirRules) {
  Build(true);
  // One draw could miss the template by luck. If all three entries were equally likely, 20 draws
  // would miss it only about 3 times in 10,000.
  for (int i = 0; i < 20; ++i) EXPECT_NE(roster->GetRandomCharacter().m_StoreItemID, "template_character");
  const int locked = roster->GetRandomLockedCharacterIndex();
  // Index 0 is the owned starter, which leaves 1 and 2 as the locked entries.
  EXPECT_TRUE(locked == 1 || locked == 2);
  EXPECT_NE(roster->GetSecondTeamForLocker(roster->m_Characters[0]).m_StoreItemID, "template_character");
  roster->GiveCharacterForFree("character_a", "x");
  roster->GiveCharacterForFree("character_b", "x");
  // Once everything is owned there is nothing to pick: the pointer form gives null and the index
  // form -1, so callers must check before using either.
  EXPECT_EQ(roster->GetRandomLockedCharacter(), nullptr);
  EXPECT_EQ(roster->GetRandomLockedCharacterIndex(), -1);
}

}  // namespace

namespace {

TEST_F(CharacterRoster, ARosterListBreakingTheRulesIsRefusedAndLeavesTheRosterEmpty) {
  struct Case {
    const char* what;
    const char* list;
    const char* why;
  };
  // A starterIndex has to lie between 0 and the entry count minus one, so 1 is refused for a list
  // of one. A missing index is refused too, not read as 0.
  const Case cases[] = {
      {"no list", R"({"starterIndex": 0})", "no characters"},
      {"an empty list", R"({"starterIndex": 0, "characters": []})", "no characters"},
      {"an entry without an id", R"({"starterIndex": 0, "characters": [{"storeItemId": "a"}, {}]})",
       "an entry has no storeItemId"},
      {"an id twice", R"({"starterIndex": 0, "characters": [{"storeItemId": "a"}, {"storeItemId": "a"}]})",
       "'a' is listed twice"},
      {"a starter past the end", R"({"starterIndex": 1, "characters": [{"storeItemId": "a"}]})",
       "starterIndex names no entry"},
      {"a negative starter", R"({"starterIndex": -1, "characters": [{"storeItemId": "a"}]})",
       "starterIndex names no entry"},
      {"no starter", R"({"characters": [{"storeItemId": "a"}]})", "starterIndex names no entry"},
  };
  // One reader serves all the cases, so a refused list must not leave entries behind or spoil a
  // later read.
  cCharacterManager reader;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Several cases share a reason. Without clearing, the second "no characters" case would count
    // 2 lines instead of 1.
    logs.clear();
    EXPECT_FALSE(reader.ReadRoster(nlohmann::json::parse(c.list)));
    EXPECT_TRUE(reader.m_Characters.empty());
    EXPECT_EQ(Count(std::string("[cCharacterManager] The roster could not be read: ") + c.why), 1);
  }
  // After all the refusals the same reader still has to take a good list. The first entry has no
  // characterModel, which shows that field is optional.
  ASSERT_TRUE(reader.ReadRoster(nlohmann::json::parse(
      R"({"starterIndex": 1, "characters": [{"storeItemId": "a"}, {"storeItemId": "b", "characterModel": "m"}]})")));
  EXPECT_EQ(reader.m_StarterCharacterIndex, 1);
  ASSERT_EQ(reader.m_Characters.size(), 2u);
  EXPECT_EQ(reader.m_Characters[1].m_StoreItemID, "b");
  EXPECT_EQ(reader.m_Characters[1].m_CharacterModel, "m");
}

// The shipped roster against the shipped catalogue: every entry a good the store equips in
// "Characters", and the starter the template character that costs nothing.
TEST(ShippedRoster, ListsTheCataloguesCharactersWithTheTemplateAsStarter) {
  std::ifstream in(std::string(GAME_CONTENT_DIR) + "/store/roster.json");
  cCharacterManager roster;
  ASSERT_TRUE(roster.ReadRoster(nlohmann::json::parse(in)));
  const auto catalogue = platform::virtualgoods::Catalogue::Load(std::string(GAME_CONTENT_DIR) + "/store/catalogue.json");
  const auto* characters = catalogue->FindCategory("Characters");
  ASSERT_NE(characters, nullptr);
  std::vector<std::string> ids;
  for (const auto& entry : roster.m_Characters) {
    const auto* good = catalogue->Find(entry.m_StoreItemID);
    ASSERT_NE(good, nullptr) << entry.m_StoreItemID;
    EXPECT_TRUE(good->IsEquippable()) << entry.m_StoreItemID;
    ids.push_back(entry.m_StoreItemID);
  }
  // Comparing vectors checks the order as well, so roster.json must list the characters in the
  // same sequence as the catalogue's category.
  EXPECT_EQ(ids, characters->GoodItemIds);
  EXPECT_EQ(roster.m_Characters[static_cast<size_t>(roster.m_StarterCharacterIndex)].m_StoreItemID,
            ZelStore::CHARACTER_TEMPLATE_ITEM_ID);
}

}  // namespace
