/*
 * Builds timeline assets from JSON, either given directly or loaded by path through the resource
 * cache. FromJson reports bad input by returning null with a message, and Load logs that message
 * with the path.
 */
#include "engine/timeline/TimelineAsset.h"

#include "engine/Log.h"
#include "engine/Resources.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace engine {

std::shared_ptr<TimelineAsset> TimelineAsset::FromJson(const nlohmann::json& json, std::string* error) {
  // Missing fields, wrong types and the checks below all throw, so one bad signal rejects the
  // whole asset and no half-built one gets out.
  try {
    auto asset = std::make_shared<TimelineAsset>();
    asset->name = json.value("name", std::string());
    asset->duration = json.value("duration", 0.0f);
    if (asset->duration < 0.0f) throw std::runtime_error("negative duration");
    for (const auto& t : json.value("tracks", nlohmann::json::array())) {
      TimelineTrack track;
      track.name = t.value("name", std::string());
      for (const auto& s : t.value("signals", nlohmann::json::array())) {
        TimelineSignal signal;
        // Time and function are required: at() throws without them, while value() falls back to a
        // default.
        signal.time = s.at("time").get<float>();
        signal.functionName = s.at("function").get<std::string>();
        signal.parameter = s.value("parameter", std::string());
        if (signal.functionName.empty()) throw std::runtime_error("a signal without a function");
        track.signals.push_back(std::move(signal));
      }
      // Stable, so signals with equal times are sent in the order they were written.
      std::stable_sort(track.signals.begin(), track.signals.end(),
                       [](const TimelineSignal& a, const TimelineSignal& b) { return a.time < b.time; });
      asset->tracks.push_back(std::move(track));
    }
    return asset;
  } catch (const std::exception& ex) {
    if (error) *error = ex.what();
    return nullptr;
  }
}

std::shared_ptr<const TimelineAsset> TimelineAsset::Load(const std::string& path) {
  // The loader holds path by reference, so it must not be kept beyond this call.
  return Resources::Load<const TimelineAsset>(
      path, [&path](const std::filesystem::path&) -> std::shared_ptr<const TimelineAsset> {
        auto json = Resources::LoadJson(path);
        if (!json) return nullptr;
        std::string error;
        auto asset = FromJson(*json, &error);
        if (!asset) Log::Error("Timeline {0} is not valid: {1}", path, error);
        return asset;
      });
}

}  // namespace engine
