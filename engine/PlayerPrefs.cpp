/*
 * Keeps the player's settings in memory and stores them as one JSON file in the data folder.
 * Getters and setters go through Values(), which loads the file on first use; changes stay in
 * memory until Serialize turns them into text and WriteFile puts that on disk. Tickets order the
 * texts, so that a late writer cannot undo a newer one. The mutex guards writing and the ticket
 * record, not g_Prefs, which is used without a lock.
 */
#include "engine/PlayerPrefs.h"

#include "engine/Application.h"
#include "engine/FileReplace.h"
#include "engine/Log.h"
#include "engine/SmallFile.h"
#include "engine/Trace.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <mutex>
#include <variant>

namespace engine {
namespace {
using Value = std::variant<int, float, std::string>;
struct PrefsState {
  std::string loadedFrom;  // the data folder the values belong to
  bool loaded = false;
  std::map<std::string, Value> values;
};
PrefsState g_Prefs;
std::atomic<uint64_t> g_LastTicket = 0;
std::mutex g_WriteMutex;
std::map<std::filesystem::path, uint64_t> g_WrittenTickets;  // per file, under g_WriteMutex

std::filesystem::path PrefsFile() { return std::filesystem::path(Application::persistentDataPath()) / PlayerPrefs::kFileName; }

// The values of a settings text. A value of the wrong kind, or one its kind cannot hold,
// is left out; false when the text is not a settings object at all.
bool ParseValues(std::string_view text, std::map<std::string, Value>& values, std::string& why) {
  // Cleared before parsing, so a false return leaves the map empty rather than holding the
  // previous values.
  values.clear();
  const auto doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    why = "not a JSON object";
    return false;
  }
  // Each part taken by value first: items() does not keep a temporary alive.
  auto part = [&](const char* name) {
    const auto it = doc.find(name);
    return it != doc.end() && it->is_object() ? *it : nlohmann::json::object();
  };
  const nlohmann::json ints = part("int"), floats = part("float"), strings = part("string");
  constexpr int kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
  for (const auto& [key, v] : ints.items()) {
    // Unsigned numbers are tested apart because reading a huge one as int64_t would wrap:
    // 18446744073709551615 would become -1 and pass the range check. 3000000000 is left out here,
    // and -5 takes the second branch.
    if (v.is_number_unsigned() && v.get<uint64_t>() <= static_cast<uint64_t>(kMax)) values[key] = v.get<int>();
    else if (v.is_number_integer() && !v.is_number_unsigned() && v.get<int64_t>() >= kMin && v.get<int64_t>() <= kMax)
      values[key] = v.get<int>();
  }
  // The range is checked as a double, before narrowing: 1e39 is finite there but too large for a
  // float. Whole numbers are accepted too. A key present in several parts keeps the last one read,
  // so strings win over floats and floats over ints.
  for (const auto& [key, v] : floats.items())
    if (v.is_number() && std::isfinite(v.get<double>()) && std::abs(v.get<double>()) <= std::numeric_limits<float>::max())
      values[key] = static_cast<float>(v.get<double>());
  for (const auto& [key, v] : strings.items())
    if (v.is_string()) values[key] = v.get<std::string>();
  return true;
}

std::map<std::string, Value>& Values() {
  const std::string& folder = Application::persistentDataPath();
  // The cache holds for one data folder. When the folder changes, the values are read anew from
  // there and unsaved changes for the old one are dropped.
  if (g_Prefs.loaded && g_Prefs.loadedFrom == folder) return g_Prefs.values;
  g_Prefs.values.clear();
  // Set before the read, so a missing or damaged file is not tried again on the next access.
  g_Prefs.loaded = true;
  g_Prefs.loadedFrom = folder;
  const SmallFileRead file = ReadSmallFile(PrefsFile(), PlayerPrefs::kMaxFileBytes);
  if (file.outcome == SmallFileRead::eOutcome::Missing) return g_Prefs.values;
  std::string why = file.reason;
  // A damaged settings file costs the settings, not the app.
  if (file.outcome == SmallFileRead::eOutcome::Refused || !ParseValues(file.bytes, g_Prefs.values, why))
    Log::Warning("Stored settings could not be read ({0}); starting empty", why);
  return g_Prefs.values;
}
}  // namespace

namespace {
template <class T>
T Get(const std::string& key, T fallback) {
  auto& values = Values();
  auto it = values.find(key);
  if (it == values.end()) return fallback;
  // Kinds are not converted: a key stored with SetInt gives GetFloat its fallback.
  if (const T* v = std::get_if<T>(&it->second)) return *v;
  return fallback;
}
}  // namespace

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) { return Get<int>(key, defaultValue); }
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) { return Get<float>(key, defaultValue); }
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
  return Get<std::string>(key, defaultValue);
}
void PlayerPrefs::SetInt(const std::string& key, int value) { Values()[key] = value; }
void PlayerPrefs::SetFloat(const std::string& key, float value) { Values()[key] = value; }
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Values()[key] = value; }
bool PlayerPrefs::HasKey(const std::string& key) { return Values().count(key) > 0; }
void PlayerPrefs::DeleteKey(const std::string& key) { Values().erase(key); }
void PlayerPrefs::DeleteAll() { Values().clear(); }

std::string PlayerPrefs::Serialize(const std::map<std::string, int>& ints) {
  nlohmann::json doc = {{"int", nlohmann::json::object()}, {"float", nlohmann::json::object()},
                        {"string", nlohmann::json::object()}};
  // Works on a copy, so the extra `ints` reach the text but not the stored settings. They replace
  // a value of the same key, whatever its kind.
  std::map<std::string, Value> values = Values();
  for (const auto& [key, value] : ints) values[key] = value;
  for (const auto& [key, value] : values) {
    if (auto* i = std::get_if<int>(&value)) doc["int"][key] = *i;
    else if (auto* f = std::get_if<float>(&value)) doc["float"][key] = *f;
    else doc["string"][key] = std::get<std::string>(value);
  }
  // With `replace`, invalid UTF-8 in a string becomes a replacement character instead of making
  // dump throw.
  return doc.dump(1, '\t', false, nlohmann::json::error_handler_t::replace);
}

std::filesystem::path PlayerPrefs::FilePath() { return PrefsFile(); }

// The first ticket is 1, which leaves 0 to mean that nothing was written yet.
uint64_t PlayerPrefs::TakeTicket() { return ++g_LastTicket; }

uint64_t PlayerPrefs::WrittenTicket() {
  const auto path = PrefsFile();
  std::lock_guard lock(g_WriteMutex);
  const auto it = g_WrittenTickets.find(path);
  return it == g_WrittenTickets.end() ? 0 : it->second;
}

bool PlayerPrefs::WriteFile(const std::filesystem::path& path, std::string_view text, uint64_t ticket) {
  // One write at a time (they share the temporary file), and an older text never
  // replaces a newer one.
  std::lock_guard lock(g_WriteMutex);
  // A path seen for the first time starts at 0, so a ticket from TakeTicket passes. If ticket 6
  // was written first, ticket 5 then returns false and the file stays as it is.
  uint64_t& written = g_WrittenTickets[path];
  if (ticket < written) return false;
  try {
    WriteFileReplacing(path, text);
  } catch (const FileReplaceError& ex) {
    throw WriteError(Log::Format("Stored settings could not be written to {0}: {1}", ex.FailedPath().string(), ex.Reason()));
  }
  // Recorded only after the replacement succeeded; a failed write throws before this, so the same
  // ticket may be tried again.
  written = ticket;
  return true;
}

bool PlayerPrefs::Save() {
  const auto path = PrefsFile();
  try {
    WriteFile(path, Serialize(), TakeTicket());
  } catch (const WriteError& ex) {
    Log::Error("{0}", ex.what());
    return false;
  }
  Trace::Write("file_written", {{"path", path.filename().string()}});
  return true;
}

// The values are dropped and read again at the next access through Values(), which loses unsaved
// changes.
void PlayerPrefs::Reload() { g_Prefs.loaded = false; }

bool PlayerPrefs::LoadText(std::string_view text) {
  // Marked as loaded for the current folder, so the next access keeps these values instead of
  // reading the file over them. The file itself is not touched.
  g_Prefs.loaded = true;
  g_Prefs.loadedFrom = Application::persistentDataPath();
  std::string why;
  return ParseValues(text, g_Prefs.values, why);
}

}  // namespace engine
