/*
 * Keeps the playable characters in step with the store: balances decide who is owned, the equipped
 * good decides who is played, and the answers are cached in m_EquippedCharacter and
 * m_NumUnlockedCharacters. The roster has to be filled before Awake, which builds the id and index
 * lookups from it; Start then grants the starter and takes the first reading. Free gifts and
 * purchases both pass through IncreaseNumUnlockedCharacters, which recounts and opens the won
 * page, but only a purchase also equips. Equip events from the store come back through
 * onGoodEquipped, so the cache also follows changes made elsewhere.
 */
#include "progression/cCharacterManager.h"

#include "core/Main.h"
#include "gameflow/cGameManager.h"
#include "core/save/cSaveDataComponent_Achievements.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "platform/virtualgoods/StoreErrors.h"
#include "platform/virtualgoods/StoreEvents.h"
#include "platform/virtualgoods/StoreInventory.h"
#include "progression/cZelStoreManager.h"
#include "services/AdFrameworkManager.h"
#include "ui/cUIManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <set>

namespace {

using platform::virtualgoods::StoreEvents;
using platform::virtualgoods::StoreInventory;
using platform::virtualgoods::VirtualItem;

// Serves both as the key for asking the store what is equipped and as the filter in
// onGoodEquipped, so the two have to stay the same category.
constexpr const char* kCharactersCategory = "Characters";
constexpr const char* kInitialCharacter = "Initial Character";

// The size test has to come first: this form of std::equal reads as many characters from b as a
// holds and would run past a shorter b.
bool SameIgnoringCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // std::tolower is undefined for negative values, which a plain char can hold outside
           // ASCII, hence the casts.
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

void cCharacterManager::Awake() {
  engine::SceneManager::DontDestroyOnLoad(&gameObject());
  Main::Register(Main::CharacterManager, this, "CharacterManager");
  for (int i = 0; i < static_cast<int>(m_Characters.size()); ++i) {
    // The lookups are filled here and nowhere else, so a roster changed after this point leaves
    // them pointing at old positions.
    m_StoreItemIDToIndex[m_Characters[static_cast<size_t>(i)].m_StoreItemID] = i;
    m_IndexToStoreItemID[i] = m_Characters[static_cast<size_t>(i)].m_StoreItemID;
  }
}

// Entries go straight into m_Characters while they are checked, so every refusal has to empty it
// again: if the third entry repeats an id, the two already accepted are dropped as well.
bool cCharacterManager::ReadRoster(const nlohmann::json& doc) {
  m_Characters.clear();
  m_StarterCharacterIndex = 0;
  auto refuse = [this](const std::string& why) {
    engine::Log::Error("[cCharacterManager] The roster could not be read: {0}", why);
    m_Characters.clear();
    return false;
  };
  const auto list = doc.is_object() ? doc.find("characters") : doc.end();
  if (list == doc.end() || !list->is_array() || list->empty()) return refuse("no characters");
  std::set<std::string> seen;
  for (const nlohmann::json& entry : *list) {
    cCharacterItem item;
    // value() throws on anything but an object. An entry of another kind skips the reads, keeps
    // its empty id and is refused just below.
    if (entry.is_object()) {
      item.m_StoreItemID = entry.value("storeItemId", "");
      item.m_CharacterModel = entry.value("characterModel", "");
      item.m_LockerIconModel = entry.value("lockerIconModel", "");
    }
    if (item.m_StoreItemID.empty()) return refuse("an entry has no storeItemId");
    if (!seen.insert(item.m_StoreItemID).second) return refuse("'" + item.m_StoreItemID + "' is listed twice");
    m_Characters.push_back(std::move(item));
  }
  const auto starter = doc.find("starterIndex");
  // Compared as long long before narrowing, so a number too large for int is refused instead of
  // wrapping into range. With three characters 0 to 2 pass and 3 is refused; 1.0 is refused too,
  // being no integer in JSON.
  if (starter == doc.end() || !starter->is_number_integer() || starter->get<long long>() < 0 ||
      starter->get<long long>() >= static_cast<long long>(m_Characters.size()))
    return refuse("starterIndex names no entry");
  m_StarterCharacterIndex = starter->get<int>();
  return true;
}

void cCharacterManager::Start() {
  // Subscribed before the starter is given, so an equip event raised by that gift is already
  // heard. The lambda holds this, so the handle is kept for OnDestroy to remove it before the
  // object goes away.
  m_nGoodEquippedHandler = StoreEvents::OnGoodEquipped.Add([this](const VirtualItem& good) { onGoodEquipped(&good); });
  if (Main::ZelStoreManager && !m_Characters.empty())
    Main::ZelStoreManager->GiveItemForFreeIfNotOwned(m_Characters[static_cast<size_t>(m_StarterCharacterIndex)].m_StoreItemID,
                                                     kInitialCharacter, true, true);
  // Runs after the gift, since a store with nothing equipped makes this fall back on the first
  // roster entry.
  GetEquippedCharacter();
}

void cCharacterManager::OnDestroy() { StoreEvents::OnGoodEquipped.Remove(m_nGoodEquippedHandler); }

// Without a store nothing counts as owned. Callers rely on this: a true result also proves that
// Main::ZelStoreManager is set.
bool cCharacterManager::IsOwned(const std::string& itemId) const {
  return Main::ZelStoreManager && Main::ZelStoreManager->GetItemBalance(itemId) > 0;
}

// Refreshes m_EquippedCharacter from the store, and is more than a read: when the store has
// nothing equipped, it gives the first roster entry for free.
void cCharacterManager::GetEquippedCharacter() {
  if (m_Characters.empty() || !Main::ZelStoreManager) return;
  cZelStoreManager& store = *Main::ZelStoreManager;
  const std::string& first = m_Characters.front().m_StoreItemID;
  // Set before the store is asked, so that an equipped id missing from the roster, or the early
  // return below, still leaves a valid character.
  m_EquippedCharacter = m_Characters.front();
  std::string equipped;
  try {
    equipped = store.GetEquippedItem(kCharactersCategory);
  } catch (const platform::virtualgoods::NotEnoughGoodsException&) {
    store.GiveItemForFreeIfNotOwned(first, kInitialCharacter, true, true);
    equipped = first;
  }
  if (equipped.empty()) {
    store.GiveItemForFreeIfNotOwned(first, kInitialCharacter, true, true);
    return;
  }
  for (const cCharacterItem& entry : m_Characters)
    if (entry.m_StoreItemID == equipped) {
      m_EquippedCharacter = entry;
      break;
    }
}

bool cCharacterManager::EquipCharacter(const std::string& itemId) {
  if (!IsOwned(itemId)) return false;
  Main::ZelStoreManager->EquipItem(itemId, false);
  // Read back from the store instead of copied from itemId, so the cache shows what the store
  // really has equipped.
  GetEquippedCharacter();
  return true;
}

// Does nothing for a character already owned, so a repeated gift neither raises the balance nor
// opens the won page again. Unlike a purchase, it leaves the equipped character alone.
void cCharacterManager::GiveCharacterForFree(const std::string& itemId, const std::string& why) {
  if (!Main::ZelStoreManager || IsOwned(itemId)) return;
  Main::ZelStoreManager->GiveItemForFree(itemId, 1, why, false);
  // Set before IncreaseNumUnlockedCharacters opens the won page, so GetLastAwardedCharacter
  // already answers with the new character.
  m_LastAwardedCharacterID = itemId;
  m_CharactersToRefresh.push_back(itemId);
  IncreaseNumUnlockedCharacters(itemId);
}

void cCharacterManager::PurchaseCharacter(const std::string& itemId) {
  // These early returns call none of the callbacks, so a caller gets no sign that the purchase did
  // not begin.
  if (!Main::ZelStoreManager || Main::ZelStoreManager->IsAnyPurchaseInProgress() || IsOwned(itemId)) return;
  Main::ZelStoreManager->StartPurchaseItem(
      itemId, true, [this] { PurchaseStarted(); }, [this](const std::string& id) { PurchaseSuccess(id); },
      [this] { PurchaseFailed(); });
}

void cCharacterManager::PurchaseSuccess(const std::string& itemId) {
  m_LastAwardedCharacterID = itemId;
  if (Main::UIManager) {
    // Has to be checked before IncreaseNumUnlockedCharacters, which hides the character select
    // page.
    if (Main::UIManager->IsPageActive(cPage::ePage::CHARACTER_SELECT_SCREEN)) m_BlockInsterstitalOnClose = true;
    else if (Main::UIManager->IsPageActive(cPage::ePage::RESULTS_SCREEN))
      Main::UIManager->HidePage(cPage::ePage::RESULTS_SCREEN);
  }
  IncreaseNumUnlockedCharacters(itemId);
  m_CharactersToRefresh.push_back(itemId);
  EquipCharacter(itemId);
}

// Counts from store balances, not from m_Unlocked, which this pass only switches on.
void cCharacterManager::RecalculateNumUnlockedCharacters() {
  int count = 0;
  for (cCharacterItem& entry : m_Characters)
    if (IsOwned(entry.m_StoreItemID)) {
      entry.m_Unlocked = true;
      ++count;
    }
  m_NumUnlockedCharacters = count;
}

int cCharacterManager::GetNumUnlockedCharacters(bool includeRookie) {
  // A count of 0 doubles as "not counted yet", so the store is asked again on each call until
  // something is owned. With three owned, the result is 3 with the rookie and 2 without.
  if (m_NumUnlockedCharacters == 0) RecalculateNumUnlockedCharacters();
  return includeRookie ? m_NumUnlockedCharacters : m_NumUnlockedCharacters - 1;
}

void cCharacterManager::IncreaseNumUnlockedCharacters(const std::string&) {
  m_NumUnlockedCharacters = 0;
  RecalculateNumUnlockedCharacters();
  if (Main::UIManager) {
    Main::UIManager->ShowPage(cPage::ePage::CHARACTER_WON_SCREEN);
    Main::UIManager->HidePage(cPage::ePage::CHARACTER_SELECT_SCREEN);
  }
}

// Null before the first award and for an awarded id outside the roster. The pointer leads into
// m_Characters and is invalid once the roster is read again.
const cCharacterManager::cCharacterItem* cCharacterManager::GetLastAwardedCharacter() const {
  if (m_LastAwardedCharacterID.empty()) return nullptr;
  for (const cCharacterItem& entry : m_Characters)
    if (entry.m_StoreItemID == m_LastAwardedCharacterID) return &entry;
  return nullptr;
}

std::string cCharacterManager::GetCharacterName(int characterID) const {
  if (characterID < 0 || characterID >= GetNumOfCharacters() || !Main::ZelStoreManager) return "";
  return Main::ZelStoreManager->GetItemName(m_Characters[static_cast<size_t>(characterID)].m_StoreItemID, false);
}

// An id outside the roster gives the visible marker text, while a known id without a store gives
// an empty string.
std::string cCharacterManager::GetCharacterName(const std::string& itemId) const {
  for (const cCharacterItem& entry : m_Characters)
    if (entry.m_StoreItemID == itemId)
      return Main::ZelStoreManager ? Main::ZelStoreManager->GetItemName(itemId, false) : "";
  return "<NAME_NOT_FOUND>";
}

const cCharacterManager::cCharacterItem* cCharacterManager::GetCharacterWithStoreItemID(const std::string& itemId) const {
  auto it = m_StoreItemIDToIndex.find(itemId);
  return it == m_StoreItemIDToIndex.end() ? nullptr : &m_Characters[static_cast<size_t>(it->second)];
}

// An unknown id gives 0, which is also the first entry's index; GetCharacterWithStoreItemID tells
// the two apart by returning null.
int cCharacterManager::GetCharacterIndexWithStoreItemID(const std::string& itemId) const {
  auto it = m_StoreItemIDToIndex.find(itemId);
  return it == m_StoreItemIDToIndex.end() ? 0 : it->second;
}

const cCharacterManager::cCharacterItem& cCharacterManager::GetRandomCharacter() const {
  // The draw below starts at index 1, so the first entry comes up only when it is alone. The
  // roster must not be empty.
  if (m_Characters.size() == 1) return m_Characters.front();
  return m_Characters[static_cast<size_t>(engine::Random::Range(1, GetNumOfCharacters()))];
}

int cCharacterManager::GetRandomLockedCharacterIndex() {
  // Refilled on each call because ownership may have changed since the last one. With four
  // characters and 0 and 2 owned, the bag holds 1 and 3; with all owned the result is -1.
  m_RandomLockerCharacter.Clear();
  for (int i = 0; i < GetNumOfCharacters(); ++i)
    if (!IsOwned(m_Characters[static_cast<size_t>(i)].m_StoreItemID)) m_RandomLockerCharacter.Add(i);
  if (m_RandomLockerCharacter.GetNumberOfElements() == 0) return -1;
  return m_RandomLockerCharacter.GetNext();
}

const cCharacterManager::cCharacterItem* cCharacterManager::GetRandomLockedCharacter() {
  const int index = GetRandomLockedCharacterIndex();
  return index < 0 ? nullptr : &m_Characters[static_cast<size_t>(index)];
}

const cCharacterManager::cCharacterItem& cCharacterManager::GetRandomLockersCharacter(const cCharacterItem*) const {
  engine::Log::Error("[cCharacterManager] Could not find a random character that is not a premium and not the starter!");
  return m_Characters.front();
}

// Draws among the entries whose id differs from currentTeam, so the roster needs at least one
// other id.
const cCharacterManager::cCharacterItem& cCharacterManager::GetSecondTeamForLocker(const cCharacterItem& currentTeam) const {
  cShuffleBag<int> bag;
  for (int i = 0; i < GetNumOfCharacters(); ++i)
    if (m_Characters[static_cast<size_t>(i)].m_StoreItemID != currentTeam.m_StoreItemID) bag.Add(i);
  return m_Characters[static_cast<size_t>(bag.GetNext())];
}

void cCharacterManager::EnterCharacterScreen() {
  m_BlockInsterstitalOnClose = false;
  m_CharactersToRefresh.clear();
}

void cCharacterManager::ShowInterstitalOnExitCharacterSelectScreen() {
  // The flag is used up here, so only one exit after a purchase goes without the advert.
  if (m_BlockInsterstitalOnClose) {
    m_BlockInsterstitalOnClose = false;
    return;
  }
  if (Main::AdFrameworkManager) Main::AdFrameworkManager->ShowInterstitial("CharSelect");
}

void cCharacterManager::UpdateCharacterModel(bool) {
  GetEquippedCharacter();
  if (Main::GameManager) Main::GameManager->Cleanup();
}

void cCharacterManager::ProcessCharacterUnlockAchievements(bool bAchievementStatusChanged) {
  if (bAchievementStatusChanged && Main::SaveDataComponentAchievements)
    Main::SaveDataComponentAchievements->SubmitAchievements();
}

// Reacts to equips of any good, so the category test keeps an unrelated one from triggering the
// game manager's Cleanup.
void cCharacterManager::onGoodEquipped(const VirtualItem* good) {
  if (!good || !StoreInventory::IsInitialized()) return;
  const auto* category = StoreInventory::GetCategoryForGood(good->ItemId);
  if (!category || !SameIgnoringCase(category->Name, kCharactersCategory)) return;
  GetEquippedCharacter();
  UpdateCharacterModel(false);
}
