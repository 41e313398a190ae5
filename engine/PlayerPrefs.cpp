#include "engine/PlayerPrefs.h"

#include "engine/Application.h"
#include "engine/FileReplace.h"
#include "engine/Log.h"
#include "engine/Trace.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <filesystem>
#include <fstream>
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

std::map<std::string, Value>& Values() {
  const std::string& folder = Application::persistentDataPath();
  if (g_Prefs.loaded && g_Prefs.loadedFrom == folder) return g_Prefs.values;
  g_Prefs.values.clear();
  g_Prefs.loaded = true;
  g_Prefs.loadedFrom = folder;
  std::ifstream in(PrefsFile());
  if (!in) return g_Prefs.values;
  try {
    const auto doc = nlohmann::json::parse(in);
    const auto ints = doc.value("int", nlohmann::json::object());
    const auto floats = doc.value("float", nlohmann::json::object());
    const auto strings = doc.value("string", nlohmann::json::object());
    for (const auto& [key, v] : ints.items()) g_Prefs.values[key] = v.get<int>();
    for (const auto& [key, v] : floats.items()) g_Prefs.values[key] = v.get<float>();
    for (const auto& [key, v] : strings.items()) g_Prefs.values[key] = v.get<std::string>();
  } catch (const std::exception& ex) {
    // A damaged settings file costs the settings, not the app.
    Log::Warning("Stored settings could not be read ({0}); starting empty", ex.what());
    g_Prefs.values.clear();
  }
  return g_Prefs.values;
}

template <class T>
T Get(const std::string& key, T fallback) {
  auto& values = Values();
  auto it = values.find(key);
  if (it == values.end()) return fallback;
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
  std::map<std::string, Value> values = Values();
  for (const auto& [key, value] : ints) values[key] = value;
  for (const auto& [key, value] : values) {
    if (auto* i = std::get_if<int>(&value)) doc["int"][key] = *i;
    else if (auto* f = std::get_if<float>(&value)) doc["float"][key] = *f;
    else doc["string"][key] = std::get<std::string>(value);
  }
  return doc.dump(1, '\t', false, nlohmann::json::error_handler_t::replace);
}

std::filesystem::path PlayerPrefs::FilePath() { return PrefsFile(); }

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
  uint64_t& written = g_WrittenTickets[path];
  if (ticket < written) return false;
  try {
    WriteFileReplacing(path, text);
  } catch (const FileReplaceError& ex) {
    throw WriteError(Log::Format("Stored settings could not be written to {0}: {1}", ex.FailedPath().string(), ex.Reason()));
  }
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

void PlayerPrefs::Reload() { g_Prefs.loaded = false; }

}  // namespace engine
