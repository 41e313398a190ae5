#pragma once
// A timeline asset: its duration and tracks of signals, each signal a method name and
// a text argument sent at its time to the object the track is bound to. Authored as
// JSON: {"name", "duration", "tracks": [{"name", "signals": [{"time", "function",
// "parameter"}]}]}.
#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <vector>

namespace engine {

struct TimelineSignal {
  float time = 0.0f;
  std::string functionName;
  std::string parameter;
};

struct TimelineTrack {
  std::string name;
  std::vector<TimelineSignal> signals;  // by time
};

class TimelineAsset {
public:
  std::string name;
  float duration = 0.0f;
  std::vector<TimelineTrack> tracks;

  static std::shared_ptr<TimelineAsset> FromJson(const nlohmann::json& json, std::string* error = nullptr);
  // Loads content/<path> through the resource cache.
  static std::shared_ptr<const TimelineAsset> Load(const std::string& path);
};

}  // namespace engine
