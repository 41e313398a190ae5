#pragma once
// The save store: gathers the save components on its own object, loads every file once
// at start-up, writes every file on request, on pause and resume and on currency
// changes, and counts the full saves in the stored setting "savedata_ver".
//
// A save builds the files' bytes on the calling thread and hands them to the store's
// writer thread, so the game never waits for the disk (headless runs wait for it once a
// frame, so that the same input writes the same files in the same frames). A full save also hands over the
// stored settings as its batch's last file, their text taken at the hand-over with the
// save counter it will have once the batch lands. What the writer did is reported on the
// game's thread when it is seen done (every frame, and at each wait below): the
// "file_written" trace and AfterSave for each replaced file, the log line of a failed
// one, and for a full save whose records all landed the counter and OnGameDataSaved; the
// report writes nothing itself. Pause, quit, the manager's end, loads, deletes and Flush
// wait for the writes they depend on.
#include "core/save/cSaveFileWriter.h"
#include "engine/Component.h"
#include "engine/Event.h"

#include <filesystem>
#include <string>
#include <vector>

class cSaveDataComponent;

class cSaveDataManager : public engine::Component {
public:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

  void SaveGame();
  void SaveGame(const std::string& key);
  void SaveGame(cSaveDataComponent* component);
  // Returns when every save handed over so far is on disk (or has failed), reported.
  void Flush();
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
  // Adds the component's file to the batch; false (logged) when its bytes cannot be built.
  bool TryBuild(cSaveDataComponent* component, cSaveFileWriter::sBatch& batch);
  std::filesystem::path FilePath(const cSaveDataComponent* component) const;
  // True when it handed the settings over again.
  bool ReportWrites();
  // The stored settings as the writer's file, with the counter at `counter`.
  cSaveFileWriter::sFile SettingsFile(int counter);
  // Hands the settings over alone, with the counter the saves on their way will leave.
  void HandOverSettings();

  std::vector<cSaveDataComponent*> m_SaveDataComponents;
  bool m_RegistrationComplete = false;
  bool m_bKeysValid = false;
  int m_SaveDataVersion = 0;  // full saves reported landed; the stored setting follows it
  int m_nFullSavesOnTheirWay = 0;  // handed over, not yet reported
  uint64_t m_SettingsTicket = 0;   // of the newest settings text handed over
  int m_nCurrencyChangedHandler = 0;  // on the virtual-goods package's event, 0 when none
  cSaveFileWriter m_Writer;
};
