#pragma once
// An asset-override set: a remote JSON set whose "crcs" list the checksum of one small
// JSON document per named in-game object. Each changed document is downloaded on its
// own (one at a time), verified, kept in an encrypted manifest in the data folder, and
// written over the allow-listed fields of the registered object of that name.
//
// Objects take part by implementing IRemoteAsset: they name themselves and list, in a
// cRemoteAssetFields, exactly the fields the network may change. Members naming any
// other field are ignored, and asset names must be plain file names ("shoe.json").
#include "engine/Event.h"
#include "engine/Routine.h"
#include "services/remote/cRemoteData.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// The fields of one object that an override may set, by name.
class cRemoteAssetFields {
public:
  void Add(const std::string& name, int* field) { m_Fields[name] = field; }
  void Add(const std::string& name, float* field) { m_Fields[name] = field; }
  void Add(const std::string& name, bool* field) { m_Fields[name] = field; }
  void Add(const std::string& name, std::string* field) { m_Fields[name] = field; }
  // Sets each listed field a member names, when the value has the field's type (an int
  // field takes whole numbers only, a float any number); the rest are left alone.
  // Returns how many fields were set.
  int Apply(const nlohmann::json& object) const;

private:
  std::map<std::string, std::variant<int*, float*, bool*, std::string*>> m_Fields;
};

class IRemoteAsset {
public:
  virtual ~IRemoteAsset() = default;
  // The object's name; the asset name is it without "(Clone)", plus ".json".
  virtual std::string RemoteAssetObjectName() const = 0;
  virtual const cRemoteAssetFields& RemoteAssetFields() const = 0;
};

class cRemoteAssetData : public cRemoteData {
public:
  struct sRemoteAsset {
    std::string assetName;
    std::string crc;
  };
  static constexpr const char* kBaseManifestName = "RemoteAssetManifest.dat";

  cRemoteAssetData() { m_FileType = eFileType::JSON; }
  cRemoteAssetData(std::string name, std::string saveAsFileName)
      : cRemoteData(std::move(name), eFileType::JSON, std::move(saveAsFileName)) {}

  // Fields, after the set's.
  std::vector<sRemoteAsset> m_AssetsToProcess;
  std::vector<std::string> m_NewAssets;
  eDownloadStatus m_AssetDownloadStatus = eDownloadStatus::IDLE;
  std::map<std::string, IRemoteAsset*> m_RegisteredObj;
  std::map<std::string, std::string> m_BaseAssetManifest;
  std::map<std::string, std::map<std::string, std::string>> m_AssetManifest;
  std::string m_AssetManifestFile;
  bool m_bRefreshAssets = false;

  // (asset name, downloaded text, last in the queue); nothing in the game listens.
  static inline engine::Event<const std::string&, const std::string&, bool> OnAssetDataDownloaded;

  void Awake() override;
  void Update() override;
  void DataHasChanged() override;
  void DataHasNotChanged() override;

  void ProcessAssetsJson();
  void LoadManifest();
  bool SaveManifest();
  bool RegisterAsset(IRemoteAsset* objAsset);
  void UnregisterAsset(IRemoteAsset* objAsset);
  void UnregisterAllAssets() { m_RegisteredObj.clear(); }
  std::string GetAssetCRCValue(const std::string& assetName) const;
  void SetAsset(const std::string& assetName, const std::string& assetData, const std::string& crcValue, bool bSave);
  std::string GetAssetDownloadPath(const std::string& assetName) const;
  std::string GetAssetFileName(const std::string& assetName) const;
  void DeleteAssetFile(const std::string& assetName) { m_AssetManifest.erase(assetName); }
  void AssetDownloadFailed(const std::string&, const std::string&) {}
  void RefreshAssets();

  static std::string AssetName(const std::string& objectName);
  // A plain file name ending in ".json": letters, digits, '_', '-' and inner dots.
  static bool IsSafeAssetName(const std::string& assetName);
  // The base manifest's plaintext: asset name -> checksum text; none when not a JSON object.
  static std::optional<std::map<std::string, std::string>> ParseBaseManifest(std::string_view text);
  // The saved manifest's plaintext: asset name -> {"assetData", "crc"}; entries without
  // both texts, or with unsafe names, are dropped; none when not a JSON object.
  static std::optional<std::map<std::string, std::map<std::string, std::string>>> ParseSavedManifest(std::string_view text);

private:
  engine::Routine DownloadAsset(sRemoteAsset asset);
  void DropFromQueue(const std::string& assetName);
  static bool Overwrite(IRemoteAsset& object, const std::string& assetData);
};

// Registers an editor-listed group of objects with the asset-override set of a name when
// it starts, and unregisters every object of that set when destroyed.
class cRemoteDataObjectManager : public engine::Component {
public:
  std::vector<IRemoteAsset*> m_RemoteAssets;
  std::string m_RemoteDataName;
  cRemoteAssetData* m_RemoteAssetData = nullptr;

  void Start() override;
  void OnDestroy() override;
};
