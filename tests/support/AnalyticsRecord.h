#pragma once
// What the analytics library wrote down: the record file in a data folder, one JSON
// object per call (platform/veltoplugins/analytics), and the events in it.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

struct AnalyticsRecord {
  static std::vector<nlohmann::json> Read(const std::filesystem::path& dataDir, const std::string& file = "analytics.jsonl") {
    std::vector<nlohmann::json> lines;
    std::ifstream in(dataDir / file);
    for (std::string line; std::getline(in, line);)
      if (!line.empty()) lines.push_back(nlohmann::json::parse(line));
    return lines;
  }
  // The event calls only, without the init.
  static std::vector<nlohmann::json> Events(const std::filesystem::path& dataDir) {
    std::vector<nlohmann::json> out;
    for (auto& line : Read(dataDir))
      if (line["call"] != "_Analytics_init") out.push_back(std::move(line));
    return out;
  }
  // An event's texts as "key=value" pairs, in order ("key=null" for a missing value).
  static std::vector<std::string> Pairs(const nlohmann::json& event) {
    std::vector<std::string> out;
    const auto& args = event["args"];
    for (size_t i = 0; i + 1 < args.size(); i += 2) {
      const std::string key = args[i].is_null() ? "null" : args[i].get<std::string>();
      const std::string value = args[i + 1].is_null() ? "null" : args[i + 1].get<std::string>();
      out.push_back(key + "=" + value);
    }
    return out;
  }
};
