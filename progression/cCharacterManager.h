#pragma once
// The character roster: each entry is a store good of the category "Characters", owned
// when its balance is above 0; the equipped one is the good the store has equipped there.
// Gives the starter at the first start, buys characters through the purchase flow and
// spares the character screen's exit advert once after a purchase there.
#include "core/cShuffleBag.h"
#include "engine/Component.h"

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <string>
#include <vector>

namespace platform::virtualgoods {
struct VirtualItem;
}

class cCharacterManager : public engine::Component {
public:
  struct cCharacterItem {
    std::string m_StoreItemID;
    std::string m_CharacterModel;   // editor asset; read by no operation here
    bool m_Unlocked = false;
    std::string m_LockerIconModel;  // editor asset; read by no operation here
  };

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // The roster as content lists it, before the object wakes:
  // {"starterIndex": n, "characters": [{"storeItemId": "...", "characterModel": "...",
  // "lockerIconModel": "..."}, ...]}. A list that is empty, repeats an id or has no entry at
  // the starter index is refused with an error logged, leaving the roster empty (the
  // store then gives and equips nothing).
  bool ReadRoster(const nlohmann::json& doc);

  void GetEquippedCharacter();
  bool EquipCharacter(const std::string& itemId);
  void GiveCharacterForFree(const std::string& itemId, const std::string& why);
  void PurchaseCharacter(const std::string& itemId);
  void PurchaseStarted() {}
  void PurchaseFailed() {}
  void PurchaseSuccess(const std::string& itemId);
  void RecalculateNumUnlockedCharacters();
  int GetNumUnlockedCharacters(bool includeRookie);
  void IncreaseNumUnlockedCharacters(const std::string& itemId);
  int GetNumOfCharacters() const { return static_cast<int>(m_Characters.size()); }
  const cCharacterItem* GetLastAwardedCharacter() const;
  std::string GetCharacterName(int characterID) const;
  std::string GetCharacterName(const std::string& itemId) const;
  const cCharacterItem* GetCharacterWithStoreItemID(const std::string& itemId) const;
  int GetCharacterIndexWithStoreItemID(const std::string& itemId) const;
  const std::vector<std::string>& GetCharactersToRefresh() const { return m_CharactersToRefresh; }
  const cCharacterItem& GetRandomCharacter() const;
  const cCharacterItem* GetRandomLockedCharacter();
  int GetRandomLockedCharacterIndex();
  const cCharacterItem& GetRandomLockersCharacter(const cCharacterItem* excludeItem) const;
  const cCharacterItem& GetSecondTeamForLocker(const cCharacterItem& currentTeam) const;
  void EnterCharacterScreen();
  void ShowInterstitalOnExitCharacterSelectScreen();
  void UpdateCharacterModel(bool force);
  void ProcessCharacterUnlockAchievements(bool bAchievementStatusChanged);
  void onGoodEquipped(const platform::virtualgoods::VirtualItem* good);

  // Editor-set.
  std::vector<cCharacterItem> m_Characters;
  int m_StarterCharacterIndex = 0;

  cCharacterItem m_EquippedCharacter;
  cShuffleBag<int> m_RandomLockerCharacter;
  std::string m_LastAwardedCharacterID;
  int m_NumUnlockedCharacters = 0;
  bool m_BlockInsterstitalOnClose = false;
  std::vector<std::string> m_CharactersToRefresh;
  std::map<std::string, int> m_StoreItemIDToIndex;
  std::map<int, std::string> m_IndexToStoreItemID;

private:
  bool IsOwned(const std::string& itemId) const;
  int m_nGoodEquippedHandler = 0;
};
