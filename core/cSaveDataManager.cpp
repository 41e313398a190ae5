/*
 * Drives the save components through one start-up sequence: gather them, check their keys, load
 * their files, then raise OnGameDataStart. Two flags set along the way, registration complete and
 * keys valid, gate every later write through SavingAllowed. A full save writes the components in
 * list order, then raises the stored version and the saved event; a save of one component writes
 * just its file. File names come from the component keys, which is why the keys must differ.
 */
#include "core/cSaveDataManager.h"

#include "core/Main.h"
#include "core/cSaveDataComponent.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"

#include <algorithm>
#include <filesystem>

void cSaveDataManager::Awake() {
  Main::Register(Main::SaveDataManager, this, "SaveDataManager");
  // On the first run the setting is created with 0, matching the member's initial value; later
  // runs take up the stored count.
  if (!engine::PlayerPrefs::HasKey(m_SaveDataVersionKey)) {
    engine::PlayerPrefs::SetInt(m_SaveDataVersionKey, 0);
  } else {
    m_SaveDataVersion = engine::PlayerPrefs::GetInt(m_SaveDataVersionKey);
  }
}

void cSaveDataManager::Start() {
  // The virtual-goods package is not part of the game yet; its currency event will call
  // OnCurrencyChanged once the store layer wires it up.
  RegisterSaveDataComponents();
  // Saving stays blocked until this has passed. With faulty keys neither the load nor
  // OnGameDataStart happens.
  m_bKeysValid = CheckForDuplicates();
  if (m_bKeysValid) {
    LoadSaveGame();
    OnGameDataStart();
  }
}

void cSaveDataManager::OnApplicationPause(bool) { SaveGame(); }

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

bool cSaveDataManager::TrySave(cSaveDataComponent* component) {
  // The engine has no error handler around hooks: a failed write is logged here and the
  // game goes on with the previous file in place.
  try {
    // Any std::exception thrown by the component ends here and becomes false, which the full save
    // uses to stop its pass.
    component->SaveFile(GetFileName(component));
    return true;
  } catch (const std::exception& ex) {
    engine::Log::Error("[SaveDataManager] (SaveGame) {0} could not be written: {1}", GetFileName(component), ex.what());
    return false;
  }
}

void cSaveDataManager::SaveGame() {
  if (!SavingAllowed()) return;
  for (cSaveDataComponent* c : m_SaveDataComponents) {
    if (!c) continue;
    // The components after a failed one are not written in this pass, and nothing is counted.
    if (!TrySave(c)) return;
  }
  // Reached only when every component was written, so the version counts complete saves: 4 becomes
  // 5. The commit is left to the next line, so the settings are flushed at most once per save.
  SetSaveDataVersion(m_SaveDataVersion + 1, false);
  if (m_SavePlayerPrefsToo) engine::PlayerPrefs::Save();
  OnGameDataSaved();
}

void cSaveDataManager::SaveGame(const std::string& key) {
  if (cSaveDataComponent* c = GetSaveDataComponent(key)) SaveGame(c);
}

void cSaveDataManager::SaveGame(cSaveDataComponent* component) {
  if (!component || !SavingAllowed()) return;
  // The result is dropped on purpose of scope: a single save changes neither the version nor
  // raises OnGameDataSaved.
  TrySave(component);
}

void cSaveDataManager::LoadSaveGame() {
  for (cSaveDataComponent* c : m_SaveDataComponents) LoadSaveGame(c);
  // Raised after the whole list has been tried, even when no component had a file yet.
  OnGameDataLoaded();
}

void cSaveDataManager::LoadSaveGame(const std::string& key) { LoadSaveGame(GetSaveDataComponent(key)); }

void cSaveDataManager::LoadSaveGame(cSaveDataComponent* component) {
  if (!component) return;
  const std::string fileName = GetFileName(component);
  std::error_code error;
  // The error_code form reports a failed check as false instead of throwing, so an unreadable path
  // counts as no file and the component keeps the values it has.
  if (!std::filesystem::exists(std::filesystem::path(engine::Application::persistentDataPath()) / fileName, error))
    return;
  component->LoadFile(fileName);
}

void cSaveDataManager::DeleteSave() {
  if (!m_RegistrationComplete) return;
  for (cSaveDataComponent* c : m_SaveDataComponents)
    if (c) c->DeleteFile(GetFileName(c));
}

cSaveDataComponent* cSaveDataManager::GetSaveDataComponent(const std::string& key) const {
  for (cSaveDataComponent* c : m_SaveDataComponents)
    if (c && c->SaveKey() == key) return c;
  return nullptr;
}

std::string cSaveDataManager::GetFileName(const cSaveDataComponent* component) const {
  // With the default prefix and extension, the key "abc" gives "zmsvg01_abc.zmg". Changing any
  // part makes existing files unreachable under their old names.
  return m_SaveFilePrefix + "_" + component->SaveKey() + "." + m_FileExtension;
}

void cSaveDataManager::SetSaveDataVersion(int versionNum, bool commit) {
  m_SaveDataVersion = versionNum;
  engine::PlayerPrefs::SetInt(m_SaveDataVersionKey, versionNum);
  if (commit) engine::PlayerPrefs::Save();
}

void cSaveDataManager::RegisterSaveDataComponents() {
  // Gathers once; a component added to the object later is not picked up by calling this again.
  if (m_RegistrationComplete) return;
  m_SaveDataComponents = gameObject().GetComponents<cSaveDataComponent>();
  m_RegistrationComplete = true;
}

bool cSaveDataManager::CheckForDuplicates() const {
  std::vector<std::string> seen;
  for (const cSaveDataComponent* c : m_SaveDataComponents) {
    if (!c) continue;
    const std::string& key = c->SaveKey();
    // Two equal keys would give one file name, and the later component would overwrite the earlier
    // one's data.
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
