#include "run/level/cLevelListTRVK.h"

#include "engine/Log.h"
#include "engine/Resources.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace {
using Json = cJsonIO::Json;
}

std::string cLevelListTRVK::ToText() const {
  Json names = Json::array();
  for (const auto& level : m_Levels)
    if (level) names.push_back(level->m_Name);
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
  // Parsing the level files is most of the game's start: they are read and parsed side
  // by side, then built in list order, so what is logged comes in the same order.
  std::vector<cLevelTRVK::sLevelFile> files(names.size());
  std::atomic<size_t> next = 0;
  {
    const size_t count = std::min<size_t>(names.size(), std::max(1u, std::thread::hardware_concurrency()));
    std::vector<std::jthread> readers;
    for (size_t i = 0; i < count; ++i)
      readers.emplace_back([&] {
        for (size_t n = next++; n < names.size(); n = next++) files[n] = cLevelTRVK::ReadFile(names[n]);
      });
  }
  for (size_t i = 0; i < names.size(); ++i) {
    if (auto level = cLevelTRVK::Build(files[i], names[i], teams)) list->m_Levels.push_back(std::move(level));
    files[i] = {};
  }
  return list;
}
