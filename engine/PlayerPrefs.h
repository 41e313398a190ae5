#pragma once
// Stored settings: small ints, floats and texts by key, kept in one file in the
// persistent data folder. Values live in memory until Save (and at quit).
//
// The values belong to the game's thread. Only WriteFile may run on another thread: it
// touches no value, and writes of the file are kept in the order their texts were taken.
#include <cstdint>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

class PlayerPrefs {
public:
  static int GetInt(const std::string& key, int defaultValue = 0);
  static float GetFloat(const std::string& key, float defaultValue = 0.0f);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  // Writes the file (a temporary file renamed over the old one). False on failure.
  static bool Save();
  // Drops the in-memory values so the next access reads the file again.
  static void Reload();
  // Puts the values of a settings text (what the file holds) in place of those in memory;
  // false, with none, when the text is not one. A value its kind cannot hold is left out.
  static bool LoadText(std::string_view text);
  static constexpr const char* kFileName = "prefs.json";
  static constexpr uintmax_t kMaxFileBytes = 1 << 20;  // a few hundred bytes in use

  // The text Save writes, from the values as they are now; `ints` stand in for the
  // stored values of their keys (a value that is to hold once the write lands).
  static std::string Serialize(const std::map<std::string, int>& ints = {});
  // The settings file of the current data folder.
  static std::filesystem::path FilePath();
  // Orders the writes of the file: take one when the text is taken.
  static uint64_t TakeTicket();
  // The ticket of the newest text in the current data folder's file (0 before any write).
  static uint64_t WrittenTicket();

  struct WriteError : std::runtime_error {
    using std::runtime_error::runtime_error;  // what(): the line Save logs
  };
  // Replaces the file at `path` with `text` (engine/FileReplace.h), as Save does; safe
  // on any thread. False, with nothing written, when a text taken later is
  // already on disk. Throws WriteError.
  static bool WriteFile(const std::filesystem::path& path, std::string_view text, uint64_t ticket);
};

}  // namespace engine
