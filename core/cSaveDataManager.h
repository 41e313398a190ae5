#pragma once
// The save store: gathers the save components on its own object, loads every file once
// at start-up, writes every file on request, on pause and resume and on currency
// changes, and counts the full saves in the stored setting "savedata_ver".
#include "engine/Component.h"
#include "engine/Event.h"

#include <string>
#include <vector>

class cSaveDataComponent;

class cSaveDataManager : public engine::Component {
public:
  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;

  void SaveGame();
  void SaveGame(const std::string& key);
  void SaveGame(cSaveDataComponent* component);
  void LoadSaveGame();
  void LoadSaveGame(const std::string& key);
  void LoadSaveGame(cSaveDataComponent* component);
  void DeleteSave();
  cSaveDataComponent* GetSaveDataComponent(const std::string& key) const;
  std::string GetFileName(const cSaveDataComponent* component) const;
  int GetSaveDataVersion() const { return m_SaveDataVersion; }
  void SetSaveDataVersion(int versionNum, bool commit);
  void RegisterSaveDataComponents();
  bool CheckForDuplicates() const;
  // The virtual-goods package's currency-balance-changed event.
  void OnCurrencyChanged(const std::string& currency, int balance, int amountAdded);

  static inline engine::Event<> OnGameDataStart;
  static inline engine::Event<> OnGameDataSaved;
  static inline engine::Event<> OnGameDataLoaded;

  // Editor-set.
  std::string m_SaveFilePrefix = "zmsvg01";
  std::string m_FileExtension = "zmg";
  bool m_SavePlayerPrefsToo = true;
  bool m_SaveGameOnPurchaseEvent = true;

  static constexpr const char* m_SaveDataVersionKey = "savedata_ver";

private:
  // False while the list is not gathered, and for good when the keys are faulty: saving
  // default records then would overwrite real progress.
  bool SavingAllowed() const;
  bool TrySave(cSaveDataComponent* component);

  std::vector<cSaveDataComponent*> m_SaveDataComponents;
  bool m_RegistrationComplete = false;
  bool m_bKeysValid = false;
  int m_SaveDataVersion = 0;
};
