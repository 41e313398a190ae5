#pragma once
// The career's levels as remote assets: the "levels" asset-override set (content/remote/
// sets.json) may change a level's star scores and time limit without an app update. Each
// level takes part under its file's name ("Level_001.json") with those four fields only;
// the level objects are the career's own, so a change shows on the career map's panel
// ("Next Star") and counts at the next run's results.
#include "engine/Component.h"
#include "services/remote/cRemoteAssetData.h"

#include <memory>
#include <string>
#include <vector>

class cLevelListTRVK;
class cLevelTRVK;

class cLevelRemoteAssets : public engine::Component {
public:
  static constexpr const char* kSetName = "levels";

  // One asset per loaded level of the list, listed on the object manager that registers
  // them with the set when it starts.
  void Setup(const cLevelListTRVK& list, cRemoteDataObjectManager& objects);

private:
  class cLevelAsset : public IRemoteAsset {
  public:
    cLevelAsset(std::string name, std::shared_ptr<cLevelTRVK> level);
    std::string RemoteAssetObjectName() const override { return m_Name; }
    const cRemoteAssetFields& RemoteAssetFields() const override { return m_Fields; }

  private:
    std::string m_Name;
    std::shared_ptr<cLevelTRVK> m_Level;
    cRemoteAssetFields m_Fields;
  };
  std::vector<std::unique_ptr<cLevelAsset>> m_Assets;
};
