#include "run/level/cLevelListTRVK.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "run/level/cLevelIndex.h"

#include <algorithm>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <atomic>
#include <thread>

namespace {
using Json = cJsonIO::Json;
}

std::string cLevelListTRVK::NameAt(int index) const {
  if (index < 0 || index >= static_cast<int>(m_Levels.size())) return {};
  const auto i = static_cast<size_t>(index);
  if (m_Levels[i]) return m_Levels[i]->m_Name;
  return i < m_LevelNames.size() ? m_LevelNames[i] : std::string();
}

std::string cLevelListTRVK::ToText() const {
  Json names = Json::array();
  for (int i = 0; i < static_cast<int>(m_Levels.size()); ++i)
    if (std::string name = NameAt(i); !name.empty()) names.push_back(std::move(name));
  return cJsonIO::Dump(Json{{"m_sSearchString", m_sSearchString}, {"m_Levels", std::move(names)}});
}

std::vector<std::string> cLevelListTRVK::NamesFromText(const std::string& text, std::string* searchString) {
  std::vector<std::string> names;
  auto json = cJsonIO::Parse(text, "level list");
  if (!json) return names;
  if (searchString) cJsonIO::Read(*json, "m_sSearchString", *searchString);
  auto it = json->is_object() ? json->find("m_Levels") : json->end();
  if (it == json->end() || !it->is_array()) {
    engine::Log::Error("[cLevelListTRVK] the level list has no \"m_Levels\" list");
    return names;
  }
  for (const Json& entry : *it) {
    if (entry.is_string()) names.push_back(entry.get<std::string>());
    else engine::Log::Error("[cLevelListTRVK] a level list entry is not a name");
  }
  return names;
}

std::shared_ptr<cLevelListTRVK> cLevelListTRVK::Load(const cLevelTRVK::TeamResolver& teams) {
  auto list = std::make_shared<cLevelListTRVK>();
  auto text = engine::Resources::ReadText("levels/LevelList.json");
  if (!text) {
    engine::Log::Error("[cLevelListTRVK] levels/LevelList.json not found");
    return list;
  }
  const std::vector<std::string> names = NamesFromText(*text, &list->m_sSearchString);
  // Parsing the level files was most of the game's start: the build's index gives the
  // fields of each level it holds, and each level's layout is read when it is played.
  const cLevelIndex index = cLevelIndex::Read();
  std::vector<const cJsonIO::Json*> indexed(names.size());
  std::vector<size_t> unindexed;
  for (size_t i = 0; i < names.size(); ++i)
    if (!(indexed[i] = index.Fields(names[i]))) unindexed.push_back(i);
  // The levels it does not hold are read and parsed side by side, then built in list
  // order, so what is logged comes in the same order.
  std::vector<cLevelTRVK::sLevelFile> files(names.size());
  std::atomic<size_t> next = 0;
  {
    const size_t count = std::min<size_t>(unindexed.size(), std::max(1u, std::thread::hardware_concurrency()));
    std::vector<std::jthread> readers;
    for (size_t i = 0; i < count; ++i)
      readers.emplace_back([&] {
        for (size_t n = next++; n < unindexed.size(); n = next++) files[unindexed[n]] = cLevelTRVK::ReadFile(names[unindexed[n]]);
      });
  }
  // The index is the level's identity (saved stars, unlocks, the map): a broken level keeps
  // its slot, empty, rather than moving every later level down one.
  list->m_LevelNames = names;
  for (size_t i = 0; i < names.size(); ++i) {
    auto level = indexed[i] ? cLevelTRVK::FromFields(*indexed[i], names[i], teams) : cLevelTRVK::Build(files[i], names[i], teams);
    if (!level)
      engine::Log::Error("[cLevelListTRVK] level {0} \"{1}\" failed to load and is refused; the other levels keep their numbers",
                         i + 1, names[i]);
    list->m_Levels.push_back(std::move(level));
    files[i] = {};
  }
#ifdef __GLIBC__
  // The parsed files lived in the readers' own heaps, which keep the freed pages for
  // threads that are gone: hand them back, or they stay in the game's memory for good.
  if (!unindexed.empty()) malloc_trim(0);
#endif
  return list;
}
