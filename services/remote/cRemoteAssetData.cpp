/*
 * Keeps JSON overrides for named objects in step with a listed set of checksums and writes them
 * onto live objects. Awake restores the encrypted manifest, and each report on the list, changed
 * or not, prunes and queues assets. Update starts one download at a time; a verified text goes
 * into the manifest, and the last in the queue raises the refresh flag. RefreshAssets then writes
 * to objects already registered, while RegisterAsset serves those that come later. Registered
 * objects are raw pointers that this code does not own, so they must outlive their registration.
 */
#include "services/remote/cRemoteAssetData.h"

#include "core/Base64.h"
#include "core/Main.h"
#include "core/app/ZelApp.h"
#include "core/save/StreamEncryption.h"
#include "engine/Application.h"
#include "engine/FileReplace.h"
#include "engine/Log.h"
#include "engine/net/HttpClient.h"
#include "services/cRemoteDataManager.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <regex>
#include <type_traits>

namespace {


// SaveManifest treats an empty result as a failed save.
std::optional<std::vector<uint8_t>> AppKey() { return Base64::Decode(ZelApp::GetUniqueGameID()); }

}  // namespace

// ---------------------------------------------------------------- fields

int cRemoteAssetFields::Apply(const nlohmann::json& object) const {
  if (!object.is_object()) return 0;
  int set = 0;
  for (const auto& item : object.items()) {
    // A named reference, not a structured binding: lambdas may not capture bindings before C++20 in clang 14.
    const nlohmann::json& value = item.value();
    const auto field = m_Fields.find(item.key());
    if (field == m_Fields.end()) continue;
    // The stored pointer's type picks the branch, so the field and not the JSON decides which
    // values are accepted.
    std::visit(
        [&](auto* target) {
          using T = std::remove_pointer_t<decltype(target)>;
          if constexpr (std::is_same_v<T, int>) {
            // The value is read wide and range-checked before it is narrowed: 3000000000 is
            // skipped instead of wrapping, and 2.5 is skipped because it is not an integer.
            if (value.is_number_integer() && value.get<long long>() >= std::numeric_limits<int>::min() &&
                value.get<long long>() <= std::numeric_limits<int>::max()) {
              *target = value.get<int>();
              ++set;
            }
          } else if constexpr (std::is_same_v<T, float>) {
            if (value.is_number()) {
              *target = value.get<float>();
              ++set;
            }
          } else if constexpr (std::is_same_v<T, bool>) {
            if (value.is_boolean()) {
              *target = value.get<bool>();
              ++set;
            }
          } else if (value.is_string()) {
            *target = value.get<std::string>();
            ++set;
          }
        },
        field->second);
  }
  return set;
}

// ---------------------------------------------------------------- names and manifests

std::string cRemoteAssetData::AssetName(const std::string& objectName) {
  std::string name = objectName;
  // Removes every occurrence, 7 being the length of "(Clone)", so "shoe(Clone)(Clone)" gives
  // "shoe.json" and copies share the original's override.
  for (size_t at; (at = name.find("(Clone)")) != std::string::npos;) name.erase(at, 7);
  return name + ".json";
}

bool cRemoteAssetData::IsSafeAssetName(const std::string& assetName) {
  // Dots must stand between non-empty runs: "a.b.json" passes, while "../a.json", "a..json" and
  // ".json" fail. The slash matters because names are appended to a download path and a file path.
  static const std::regex pattern(R"(^[A-Za-z0-9_-]+(\.[A-Za-z0-9_-]+)*\.json$)");
  // The length is tested first, so the regex never sees more than 128 characters.
  return assetName.size() <= 128 && std::regex_match(assetName, pattern);
}

std::optional<std::map<std::string, std::string>> cRemoteAssetData::ParseBaseManifest(std::string_view text) {
  // With exceptions turned off, a parse error yields a discarded value, which is not an object, so
  // the next check covers both bad text and a wrong top-level type.
  const auto json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object()) return std::nullopt;
  std::map<std::string, std::string> manifest;
  // A checksum that is not a string is kept as its JSON text, 123 as "123". ProcessAssetsJson
  // converts listed values the same way, so the two compare equal.
  for (const auto& [name, value] : json.items())
    manifest[name] = value.is_string() ? value.get<std::string>() : value.dump();
  return manifest;
}

std::optional<std::map<std::string, std::map<std::string, std::string>>> cRemoteAssetData::ParseSavedManifest(
    std::string_view text) {
  const auto json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object()) return std::nullopt;
  std::map<std::string, std::map<std::string, std::string>> manifest;
  for (const auto& [name, entry] : json.items()) {
    if (!IsSafeAssetName(name) || !entry.is_object()) continue;
    const auto data = entry.find("assetData");
    const auto crc = entry.find("crc");
    if (data == entry.end() || crc == entry.end() || !data->is_string() || !crc->is_string()) continue;
    manifest[name] = {{"assetData", data->get<std::string>()}, {"crc", crc->get<std::string>()}};
  }
  return manifest;
}

void cRemoteAssetData::Awake() {
  // Must be set before LoadManifest, which reads the saved file from this path.
  m_AssetManifestFile = engine::Application::persistentDataPath() + "/" + m_CRCName + "_manifest .dat";
  LoadManifest();
}

void cRemoteAssetData::LoadManifest() {
  // A file that cannot be read is passed over quietly; only one that is read but does not decrypt
  // is logged.
  auto decrypt = [](const std::filesystem::path& path) -> std::optional<std::string> {
    const auto bytes = ReadWholeFile(path);
    if (!bytes) return std::nullopt;
    auto text = DecryptWithAppKey(*bytes);
    if (!text) engine::Log::Error("[cRemoteAssetData] {0} does not decrypt", path.string());
    return text;
  };
  // A missing or unreadable manifest leaves the set without it; the service starts anyway.
  if (const auto base = decrypt(std::filesystem::path(engine::Application::streamingAssetsPath()) / kBaseManifestName)) {
    if (auto parsed = ParseBaseManifest(*base)) m_BaseAssetManifest = std::move(*parsed);
  }
  std::error_code error;
  // The error_code form reports a failed lookup without throwing, and it ends here like a missing
  // file.
  if (!std::filesystem::exists(m_AssetManifestFile, error)) return;
  m_AssetManifest.clear();
  if (const auto saved = decrypt(m_AssetManifestFile)) {
    // Saving is off here, or each restored entry would rewrite the file that was just read.
    if (const auto parsed = ParseSavedManifest(*saved))
      for (const auto& [name, entry] : *parsed) SetAsset(name, entry.at("assetData"), entry.at("crc"), false);
  }
  m_bRefreshAssets = true;
}

// Writes the whole manifest, not just a changed entry. A missing key, text that is not valid UTF-8
// (dump throws on it) or any other standard exception ends in the log and false, with the manifest
// in memory unchanged.
bool cRemoteAssetData::SaveManifest() {
  try {
    const auto key = AppKey();
    if (!key) throw std::runtime_error("no app key");
    const std::string text = nlohmann::json(m_AssetManifest).dump();
    const auto envelope =
        StreamEncryption::Encrypt(*key, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    engine::WriteFileReplacing(m_AssetManifestFile, std::span<const uint8_t>(envelope));
    return true;
  } catch (const std::exception&) {
    engine::Log::Error("Error trying to save {0}", m_AssetManifestFile);
    return false;
  }
}

// ---------------------------------------------------------------- registry

bool cRemoteAssetData::RegisterAsset(IRemoteAsset* objAsset) {
  if (!objAsset) return false;
  const std::string name = AssetName(objAsset->RemoteAssetObjectName());
  // A second object with the same asset name takes the first one's place, so later refreshes reach
  // only the newest.
  m_RegisteredObj[name] = objAsset;
  const auto stored = m_AssetManifest.find(name);
  // False means that no override is stored yet; the object stays registered and gets one when its
  // download is refreshed.
  if (stored == m_AssetManifest.end()) return false;
  Overwrite(*objAsset, stored->second["assetData"]);
  return true;
}

void cRemoteAssetData::UnregisterAsset(IRemoteAsset* objAsset) {
  if (objAsset) m_RegisteredObj.erase(AssetName(objAsset->RemoteAssetObjectName()));
}

bool cRemoteAssetData::Overwrite(IRemoteAsset& object, const std::string& assetData) {
  const auto json = nlohmann::json::parse(assetData, nullptr, false);
  // Text that is not a JSON object leaves the target's fields untouched.
  if (!json.is_object()) return false;
  object.RemoteAssetFields().Apply(json);
  return true;
}

std::string cRemoteAssetData::GetAssetCRCValue(const std::string& assetName) const {
  // The saved manifest is asked before the base one, so an asset downloaded once is compared by
  // its latest download.
  if (const auto saved = m_AssetManifest.find(assetName); saved != m_AssetManifest.end()) {
    if (const auto crc = saved->second.find("crc"); crc != saved->second.end()) return crc->second;
  }
  if (const auto base = m_BaseAssetManifest.find(assetName); base != m_BaseAssetManifest.end()) return base->second;
  return "";
}

void cRemoteAssetData::SetAsset(const std::string& assetName, const std::string& assetData,
                                const std::string& crcValue, bool bSave) {
  m_AssetManifest[assetName] = {{"assetData", assetData}, {"crc", crcValue}};
  if (bSave) SaveManifest();
}

std::string cRemoteAssetData::GetAssetDownloadPath(const std::string& assetName) const {
  const cRemoteDataManager* manager = Main::RemoteDataManager.get();
  return (manager ? manager->GetComponentPath() : "") + m_CRCName + "/files/" + assetName;
}

std::string cRemoteAssetData::GetAssetFileName(const std::string& assetName) const {
  return engine::Application::persistentDataPath() + "/" + m_CRCName + "_files_" + assetName;
}

// ---------------------------------------------------------------- the list and the queue

void cRemoteAssetData::DataHasChanged() {
  ProcessAssetsJson();
  cRemoteData::DataHasChanged();
}

void cRemoteAssetData::DataHasNotChanged() {
  // An unchanged list is still worked through, which queues again any asset whose earlier download
  // failed.
  ProcessAssetsJson();
  cRemoteData::DataHasNotChanged();
}

void cRemoteAssetData::ProcessAssetsJson() {
  const auto json = ParseJsonString();
  // Without a list every saved override is dropped, on disk too. Values already written onto live
  // objects stay as they are.
  if (!json || !json->contains("crcs")) {
    m_AssetManifest.clear();
    SaveManifest();
    return;
  }
  const nlohmann::json& crcs = (*json)["crcs"];
  if (!crcs.is_object()) return;
  const size_t before = m_AssetManifest.size();
  // If the manifest holds a and c and the list names a and b, c is erased here and b is queued
  // below. The file is rewritten only when the size shows that something went.
  std::erase_if(m_AssetManifest, [&](const auto& entry) { return !crcs.contains(entry.first); });
  if (m_AssetManifest.size() != before) SaveManifest();
  for (const auto& [name, value] : crcs.items()) {
    if (!IsSafeAssetName(name)) {
      engine::Log::Warning("[cRemoteAssetData] '{0}' lists an unsafe asset name: ignored", m_CRCName);
      continue;
    }
    const std::string expected = value.is_string() ? value.get<std::string>() : value.dump();
    const std::string known = GetAssetCRCValue(name);
    if (known.empty() || known != expected) m_AssetsToProcess.push_back({name, expected});
  }
}

void cRemoteAssetData::Update() {
  if (!m_AssetsToProcess.empty() && m_AssetDownloadStatus == eDownloadStatus::IDLE) {
    // Set before the routine starts, so later updates start no second download while this one
    // waits.
    m_AssetDownloadStatus = eDownloadStatus::DOWNLOADING;
    StartRoutine(DownloadAsset(m_AssetsToProcess.front()));
  }
  if (m_bRefreshAssets) RefreshAssets();
}

void cRemoteAssetData::RefreshAssets() {
  // A name with no registered object is simply let go, since RegisterAsset applies the stored text
  // when such an object appears.
  for (const std::string& name : m_NewAssets) {
    const auto object = m_RegisteredObj.find(name);
    const auto stored = m_AssetManifest.find(name);
    if (object != m_RegisteredObj.end() && stored != m_AssetManifest.end())
      Overwrite(*object->second, stored->second["assetData"]);
  }
  m_NewAssets.clear();
  m_bRefreshAssets = false;
}

void cRemoteAssetData::DropFromQueue(const std::string& assetName) {
  // Removes every entry of that name, so an asset queued by two list reports is settled by one
  // download. Going back to IDLE lets Update start the next.
  std::erase_if(m_AssetsToProcess, [&](const sRemoteAsset& a) { return a.assetName == assetName; });
  m_AssetDownloadStatus = eDownloadStatus::IDLE;
}

// Takes the asset by value: the coroutine keeps its own copy across the wait, while the queue it
// came from may grow and move its elements.
engine::Routine cRemoteAssetData::DownloadAsset(sRemoteAsset asset) {
  cRemoteDataManager* manager = Main::RemoteDataManager.get();
  const std::string url = GetAssetDownloadPath(asset.assetName) + (manager ? manager->AvoidCacheSuffix() : "");
  const std::shared_ptr<engine::net::HttpRequest> request = cRemoteDataManager::StartRequest(url);
  if (request) {
    auto done = engine::WaitUntil([request] { return request->isDone(); });
    co_await done;
  }
  // Covers a request that never started as well as a failed response. The asset leaves the queue
  // without a retry here; the next list report queues it again.
  if (!request || !request->response().ok()) {
    DropFromQueue(asset.assetName);
    co_return;
  }
  const std::string& text = request->response().body;
  const std::string checksum = ChecksumText(text);
  // The checksum is computed from the received text, so a body that differs from the listed one
  // never reaches the manifest.
  if (checksum != asset.crc) {
    DropFromQueue(asset.assetName);
    co_return;
  }
  try {
    SetAsset(asset.assetName, text, checksum, true);
    m_NewAssets.push_back(asset.assetName);
    // Read while this asset is still queued, so 1 means nothing else waits. With three different
    // assets queued, the first two see 3 and 2, and the third sees 1 and triggers one refresh for
    // all.
    const bool last = m_AssetsToProcess.size() == 1;
    OnAssetDataDownloaded(asset.assetName, text, last);
    if (last) m_bRefreshAssets = true;
  } catch (const std::exception& e) {
    engine::Log::Error("[cRemoteAssetData] {0}: {1}", asset.assetName, e.what());
  }
  // Also reached after a caught exception, for instance from an event listener; otherwise the
  // status would stay DOWNLOADING and the queue would stop.
  DropFromQueue(asset.assetName);
}

// ---------------------------------------------------------------- the object manager

void cRemoteDataObjectManager::Start() {
  const cRemoteDataManager* manager = Main::RemoteDataManager.get();
  // The cast gives null for a set of another kind, and then nothing is registered.
  auto* set = manager ? dynamic_cast<cRemoteAssetData*>(manager->GetRemoteDataSetWithName(m_RemoteDataName)) : nullptr;
  if (!set) return;
  m_RemoteAssetData = set;
  for (IRemoteAsset* object : m_RemoteAssets) set->RegisterAsset(object);
}

void cRemoteDataObjectManager::OnDestroy() {
  // Null when Start found no matching set.
  if (m_RemoteAssetData) m_RemoteAssetData->UnregisterAllAssets();
}
