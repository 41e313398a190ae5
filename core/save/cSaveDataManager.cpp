#include "core/save/cSaveDataManager.h"

#include "core/Main.h"
#include "core/save/cSaveDataComponent.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Trace.h"
#include "platform/virtualgoods/StoreEvents.h"

#include <algorithm>
#include <filesystem>

void cSaveDataManager::Awake() {
  Main::Register(Main::SaveDataManager, this, "SaveDataManager");
  // Headless, the writer holds the hand-overs for the frame's flush (Update): the saves of
  // one frame are one write whatever the thread's timing, so one input gives one trace.
  m_Writer.SetRelease(engine::Application::isHeadless() ? cSaveFileWriter::eRelease::OnWait
                                                        : cSaveFileWriter::eRelease::AtOnce);
  if (!engine::PlayerPrefs::HasKey(m_SaveDataVersionKey)) {
    engine::PlayerPrefs::SetInt(m_SaveDataVersionKey, 0);
  } else {
    m_SaveDataVersion = engine::PlayerPrefs::GetInt(m_SaveDataVersionKey);
  }
}

void cSaveDataManager::Start() {
  if (m_SaveGameOnPurchaseEvent)
    m_nCurrencyChangedHandler = platform::virtualgoods::StoreEvents::OnCurrencyBalanceChanged.Add(
        [this](const platform::virtualgoods::VirtualItem& currency, int balance, int amountAdded) {
          OnCurrencyChanged(currency.ItemId, balance, amountAdded);
        });
  RegisterSaveDataComponents();
  m_bKeysValid = CheckForDuplicates();
  if (m_bKeysValid) {
    LoadSaveGame();
    OnGameDataStart();
  }
}

// Headless runs wait for the writer here, so a save's report lands in a fixed frame
// and one input gives one trace; a window keeps the writer off the frame.
void cSaveDataManager::Update() {
  if (engine::Application::isHeadless())
    Flush();
  else
    ReportWrites();
}

// The process may be killed while in the background: pause returns only when the files
// are replaced. Resuming saves too, but need not wait.
void cSaveDataManager::OnApplicationPause(bool paused) {
  SaveGame();
  if (paused) Flush();
}

void cSaveDataManager::OnApplicationQuit() { Flush(); }

void cSaveDataManager::OnDestroy() {
  if (m_nCurrencyChangedHandler != 0) platform::virtualgoods::StoreEvents::OnCurrencyBalanceChanged.Remove(m_nCurrencyChangedHandler);
  m_nCurrencyChangedHandler = 0;
  Flush();
}

void cSaveDataManager::OnCurrencyChanged(const std::string&, int, int) {
  if (m_SaveGameOnPurchaseEvent) SaveGame();
}

bool cSaveDataManager::SavingAllowed() const {
  if (!m_RegistrationComplete) return false;
  if (!m_bKeysValid) {
    engine::Log::Warning("[SaveDataManager] (SaveGame) The save keys are faulty; nothing is saved");
    return false;
  }
  return true;
}

bool cSaveDataManager::TryBuild(cSaveDataComponent* component, cSaveFileWriter::sBatch& batch) {
  // The engine has no error handler around hooks: a failure is logged here and the game
  // goes on with the previous file in place.
  try {
    batch.files.push_back({GetFileName(component), FilePath(component), component->BuildFileBytes()});
    return true;
  } catch (const std::exception& ex) {
    engine::Log::Error("[SaveDataManager] (SaveGame) {0} could not be written: {1}", GetFileName(component), ex.what());
    return false;
  }
}

void cSaveDataManager::SaveGame() {
  if (!SavingAllowed()) return;
  cSaveFileWriter::sBatch batch;
  for (cSaveDataComponent* c : m_SaveDataComponents) {
    if (!c) continue;
    // The components after a failed one are not written in this pass, and nothing is
    // counted; those before it still go to disk.
    if (!TryBuild(c, batch)) {
      if (!batch.files.empty()) m_Writer.Submit(std::move(batch));
      return;
    }
  }
  batch.nFullSaves = 1;
  ++m_nFullSavesOnTheirWay;
  // The settings follow the records they count, so a counter on disk never counts files
  // that are not there.
  if (m_SavePlayerPrefsToo) batch.files.push_back(SettingsFile(m_SaveDataVersion + m_nFullSavesOnTheirWay));
  m_Writer.Submit(std::move(batch));
}

cSaveFileWriter::sFile cSaveDataManager::SettingsFile(int counter) {
  const std::string text = engine::PlayerPrefs::Serialize({{m_SaveDataVersionKey, counter}});
  m_SettingsTicket = engine::PlayerPrefs::TakeTicket();
  const uint64_t ticket = m_SettingsTicket;
  cSaveFileWriter::sFile file{engine::PlayerPrefs::kFileName, engine::PlayerPrefs::FilePath(),
                              std::vector<uint8_t>(text.begin(), text.end())};
  file.write = [ticket](const std::filesystem::path& path, std::span<const uint8_t> bytes) {
    return engine::PlayerPrefs::WriteFile(
        path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), ticket);
  };
  file.bLast = true;
  return file;
}

void cSaveDataManager::HandOverSettings() {
  cSaveFileWriter::sBatch batch;
  batch.files.push_back(SettingsFile(m_SaveDataVersion + m_nFullSavesOnTheirWay));
  m_Writer.Submit(std::move(batch));
}

void cSaveDataManager::SaveGame(const std::string& key) {
  if (cSaveDataComponent* c = GetSaveDataComponent(key)) SaveGame(c);
}

void cSaveDataManager::SaveGame(cSaveDataComponent* component) {
  if (!component || !SavingAllowed()) return;
  cSaveFileWriter::sBatch batch;
  if (TryBuild(component, batch)) m_Writer.Submit(std::move(batch));
}

void cSaveDataManager::Flush() {
  // A report may hand the settings over once more.
  do m_Writer.Drain();
  while (ReportWrites());
}

bool cSaveDataManager::ReportWrites() {
  bool handedOver = false;
  for (cSaveFileWriter::sResult& result : m_Writer.TakeResults()) {
    for (const std::string& fileName : result.written) {
      engine::Trace::Write("file_written", {{"path", fileName}});
      for (cSaveDataComponent* c : m_SaveDataComponents)
        if (c && GetFileName(c) == fileName) c->AfterSave();
    }
    // The settings come last: when they fail, every record of the batch is on disk.
    const bool settingsFailed = result.failedFile && *result.failedFile == engine::PlayerPrefs::kFileName;
    if (result.failedFile && !settingsFailed) {
      engine::Log::Error("[SaveDataManager] (SaveGame) {0} could not be written: {1}", *result.failedFile, result.error);
      m_nFullSavesOnTheirWay -= result.nFullSaves;
      // The saves still on their way took this one into their counter; theirs is put right.
      if (result.nFullSaves > 0 && m_nFullSavesOnTheirWay > 0 && m_SavePlayerPrefsToo) {
        HandOverSettings();
        handedOver = true;
      }
      continue;
    }
    if (result.nFullSaves > 0) {
      m_nFullSavesOnTheirWay -= result.nFullSaves;
      SetSaveDataVersion(m_SaveDataVersion + result.nFullSaves, false);
    }
    // A failed settings write costs the settings, not the save, as a failed Save does.
    if (settingsFailed) {
      engine::Log::Error("{0}", result.error);
    } else if (result.nFullSaves > 0 && m_SavePlayerPrefsToo && m_nFullSavesOnTheirWay == 0 &&
               engine::PlayerPrefs::WrittenTicket() > m_SettingsTicket) {
      // The settings were saved meanwhile with the counter not yet raised: the writer
      // puts the raised one on disk.
      HandOverSettings();
      handedOver = true;
    }
    for (int i = 0; i < result.nFullSaves; ++i) OnGameDataSaved();
  }
  return handedOver;
}

void cSaveDataManager::LoadSaveGame() {
  for (cSaveDataComponent* c : m_SaveDataComponents) LoadSaveGame(c);
  OnGameDataLoaded();
}

void cSaveDataManager::LoadSaveGame(const std::string& key) { LoadSaveGame(GetSaveDataComponent(key)); }

void cSaveDataManager::LoadSaveGame(cSaveDataComponent* component) {
  if (!component) return;
  // A save of this file still on its way would be read as the older file.
  const auto path = FilePath(component);
  m_Writer.WaitFor(path);
  ReportWrites();
  std::error_code error;
  if (!std::filesystem::exists(path, error)) return;
  component->LoadFile(GetFileName(component));
}

void cSaveDataManager::DeleteSave() {
  if (!m_RegistrationComplete) return;
  // A pending write would bring a deleted file back.
  Flush();
  for (cSaveDataComponent* c : m_SaveDataComponents)
    if (c) c->DeleteFile(GetFileName(c));
}

cSaveDataComponent* cSaveDataManager::GetSaveDataComponent(const std::string& key) const {
  for (cSaveDataComponent* c : m_SaveDataComponents)
    if (c && c->SaveKey() == key) return c;
  return nullptr;
}

std::string cSaveDataManager::GetFileName(const cSaveDataComponent* component) const {
  return m_SaveFilePrefix + "_" + component->SaveKey() + "." + m_FileExtension;
}

std::filesystem::path cSaveDataManager::FilePath(const cSaveDataComponent* component) const {
  return std::filesystem::path(engine::Application::persistentDataPath()) / GetFileName(component);
}

void cSaveDataManager::SetSaveDataVersion(int versionNum, bool commit) {
  m_SaveDataVersion = versionNum;
  engine::PlayerPrefs::SetInt(m_SaveDataVersionKey, versionNum);
  if (commit) engine::PlayerPrefs::Save();
}

void cSaveDataManager::RegisterSaveDataComponents() {
  if (m_RegistrationComplete) return;
  m_SaveDataComponents = gameObject().GetComponents<cSaveDataComponent>();
  m_RegistrationComplete = true;
}

bool cSaveDataManager::CheckForDuplicates() const {
  std::vector<std::string> seen;
  for (const cSaveDataComponent* c : m_SaveDataComponents) {
    if (!c) continue;
    const std::string& key = c->SaveKey();
    if (std::find(seen.begin(), seen.end(), key) != seen.end()) {
      engine::Log::Error("A duplicate save game component with game key " + key + " has been found");
      return false;
    }
    if (key.empty()) {
      engine::Log::Error("Save Data must have a key set");
      return false;
    }
    seen.push_back(key);
  }
  return true;
}
