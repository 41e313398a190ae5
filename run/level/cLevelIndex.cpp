/*
 * Keeps a JSON map from level name to that level's fields, each entry stamped with its source
 * file's size and write time. Make fills the map through Add and ToText writes it out; Read gets
 * it back through FromText, on the spot or from a read that Prefetch began. Fields checks the
 * stamp against the disk at each lookup, so an entry stops counting once its file changes.
 */
#include "run/level/cLevelIndex.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Prefetch.h"
#include "engine/Resources.h"
#include "run/level/cLevelListTRVK.h"

#include <cstdint>
#include <optional>

namespace {

using Json = cJsonIO::Json;

struct sStamp {
  std::int64_t bytes = 0;
  std::int64_t written = 0;  // the file clock's ticks
};

// What tells a level file changed since it was indexed, as a build tool tells it.
std::optional<sStamp> StampOf(const std::string& name) {
  const std::filesystem::path file = engine::Resources::Resolve("levels/" + name + ".json");
  // The overloads that take an error code report a missing file here instead of throwing, so such
  // a level simply has no stamp.
  std::error_code error;
  const auto bytes = std::filesystem::file_size(file, error);
  if (error) return std::nullopt;
  const auto written = std::filesystem::last_write_time(file, error);
  if (error) return std::nullopt;
  return sStamp{static_cast<std::int64_t>(bytes), static_cast<std::int64_t>(written.time_since_epoch().count())};
}

std::optional<std::filesystem::path> IndexFile() {
  const std::string streaming = engine::Application::streamingAssetsPath();
  if (streaming.empty()) return std::nullopt;
  return std::filesystem::path(streaming) / cLevelIndex::kFile;
}

cLevelIndex ReadIndex(const std::filesystem::path& file) {
  const std::optional<std::string> text = engine::Resources::ReadFile(file);
  return text ? cLevelIndex::FromText(*text) : cLevelIndex();
}

engine::Prefetch<cLevelIndex>& Prefetched() {
  static engine::Prefetch<cLevelIndex> prefetched;
  return prefetched;
}
}  // namespace

cLevelIndex cLevelIndex::Read() {
  const auto file = IndexFile();
  if (!file) return {};
  // Prefetch files its read under this same path string; both get it from IndexFile, so the keys
  // match.
  if (std::optional<cLevelIndex> early = Prefetched().Take(file->string())) return std::move(*early);
  return ReadIndex(*file);
}

void cLevelIndex::Prefetch() {
  // The lambda holds its own copy of the path, because the optional is gone when this function
  // returns while the read may still run.
  if (const auto file = IndexFile()) Prefetched().Start(file->string(), [file = *file] { return ReadIndex(file); });
}

cLevelIndex cLevelIndex::FromText(const std::string& text) {
  cLevelIndex index;
  // With exceptions turned off, broken text parses to a discarded value, for which is_object is
  // false.
  Json json = Json::parse(text, nullptr, false);
  // A broken index is no index: every level is read whole.
  if (json.is_object() && json.contains("levels") && json["levels"].is_object()) index.m_Levels = std::move(json["levels"]);
  return index;
}

// Without indents: it is read at every start and by nobody else.
std::string cLevelIndex::ToText() const { return Json{{"levels", m_Levels}}.dump(); }

// The result points into m_Levels, so it is good only while this index lives and the entry is not
// replaced.
const Json* cLevelIndex::Fields(const std::string& name) const {
  const auto entry = m_Levels.find(name);
  if (entry == m_Levels.end() || !entry->is_object()) return nullptr;
  const auto fields = entry->find("fields");
  const auto bytes = entry->find("bytes"), written = entry->find("written");
  if (fields == entry->end() || !fields->is_object() || bytes == entry->end() || !bytes->is_number_integer() ||
      written == entry->end() || !written->is_number_integer())
    return nullptr;
  const std::optional<sStamp> stamp = StampOf(name);
  if (!stamp || stamp->bytes != bytes->get<std::int64_t>() || stamp->written != written->get<std::int64_t>())
    return nullptr;
  return &*fields;
}

// A second Add under the same name replaces the entry, stamp and fields together.
void cLevelIndex::Add(const std::string& name, const Json& file) {
  const std::optional<sStamp> stamp = StampOf(name);
  if (!stamp || !file.is_object()) return;
  Json fields = Json::object();
  for (const auto& [key, value] : file.items())
    if (!cLevelTRVK::IsLayoutKey(key)) fields[key] = value;
  m_Levels[name] = Json{{"bytes", stamp->bytes}, {"written", stamp->written}, {"fields", std::move(fields)}};
}

cLevelIndex cLevelIndex::Make(const cLevelTRVK::TeamResolver& teams) {
  cLevelIndex index;
  const auto list = engine::Resources::ReadText("levels/LevelList.json");
  if (!list) return index;
  for (const std::string& name : cLevelListTRVK::NamesFromText(*list)) {
    const cLevelTRVK::sLevelFile file = cLevelTRVK::ReadFile(name);
    int lines = 0;
    // The sink refers to the local counter, so it must be removed before the counter goes out of
    // scope.
    const int sink = engine::Log::AddSink([&lines](engine::LogLevel, const std::string&) { ++lines; });
    const bool loads = cLevelTRVK::Build(file, name, teams) != nullptr;
    engine::Log::RemoveSink(sink);
    // A level that logs as it loads is read whole at the start, so its lines stay where they were.
    if (loads && lines == 0 && file.json) index.Add(name, *file.json);
  }
  return index;
}
