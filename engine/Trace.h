#pragma once
// The run trace: one JSON object per line. Every line carries the frame and the
// unscaled time; the kind says what happened ("log", "scene", "main_slot", ...).
#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Trace {
public:
  static bool Open(const std::string& path);
  static void Close();
  // Keeps every line in memory as well (tests read them back).
  static void CaptureTo(std::vector<nlohmann::json>* lines);
  static bool IsActive();
  static void Write(std::string_view kind, nlohmann::json fields = nlohmann::json::object());
};

}  // namespace engine
