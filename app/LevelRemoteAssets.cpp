/*
 * Wraps each loaded, named level in an asset whose fields point straight into the level object, so
 * a value written through a field changes the level itself.
 */
#include "app/LevelRemoteAssets.h"

#include "run/level/cLevelListTRVK.h"
#include "run/level/cLevelTRVK.h"

cLevelRemoteAssets::cLevelAsset::cLevelAsset(std::string name, std::shared_ptr<cLevelTRVK> level)
    : m_Name(std::move(name)), m_Level(std::move(level)) {
  m_Fields.Add("m_nFirstStarScore", &m_Level->m_nFirstStarScore);
  m_Fields.Add("m_nSecondStarScore", &m_Level->m_nSecondStarScore);
  m_Fields.Add("m_nThirdStarScore", &m_Level->m_nThirdStarScore);
  m_Fields.Add("m_fTimeLimit", &m_Level->m_fTimeLimit);
}

void cLevelRemoteAssets::Setup(const cLevelListTRVK& list, cRemoteDataObjectManager& objects) {
  objects.m_RemoteDataName = kSetName;
  for (size_t i = 0; i < list.m_Levels.size(); ++i) {
    const std::string name = list.NameAt(static_cast<int>(i));
    if (!list.m_Levels[i] || name.empty()) continue;
    m_Assets.push_back(std::make_unique<cLevelAsset>(name, list.m_Levels[i]));
    // The manager gets a bare pointer while m_Assets keeps ownership; the unique_ptr holds the
    // address steady as the vector grows.
    objects.m_RemoteAssets.push_back(m_Assets.back().get());
  }
}
