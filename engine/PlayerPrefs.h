#pragma once
// Stored settings: small ints, floats and texts by key, kept in one file in the
// persistent data folder. Values live in memory until Save (and at quit).
#include <string>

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
  static constexpr const char* kFileName = "prefs.json";
};

}  // namespace engine
