#include "app/GameOptions.h"

#include <charconv>
#include <cstring>

namespace {
bool ParseInt(const char* text, int& out) {
  const char* end = text + std::strlen(text);
  auto [ptr, ec] = std::from_chars(text, end, out);
  return ec == std::errc() && ptr == end;
}
}  // namespace

const char* GameOptions::Usage() {
  return "usage: game [--headless] [--data-dir DIR] [--frames N] [--seed N] [--trace FILE] [--input FILE] [--frame-time SECONDS] [--snapshot FRAME:FILE.png]... [--audio-capture FILE.wav] [--analytics-record NAME]";
}

std::optional<GameOptions> GameOptions::Parse(int argc, const char* const* argv, std::string* error) {
  GameOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&](const char* name) -> const char* {
      if (i + 1 >= argc) {
        if (error) *error = std::string(name) + " needs a value";
        return nullptr;
      }
      return argv[++i];
    };
    if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--data-dir") {
      const char* v = value("--data-dir");
      if (!v) return std::nullopt;
      options.dataDir = v;
    } else if (arg == "--frames") {
      const char* v = value("--frames");
      if (!v || !ParseInt(v, options.frames) || options.frames < 0) {
        if (error && v) *error = "--frames needs a whole number >= 0";
        return std::nullopt;
      }
    } else if (arg == "--seed") {
      const char* v = value("--seed");
      int seed = 0;
      if (!v || !ParseInt(v, seed)) {
        if (error && v) *error = "--seed needs a whole number";
        return std::nullopt;
      }
      options.seed = seed;
    } else if (arg == "--trace") {
      const char* v = value("--trace");
      if (!v) return std::nullopt;
      options.tracePath = v;
    } else if (arg == "--input") {
      const char* v = value("--input");
      if (!v) return std::nullopt;
      options.inputPath = v;
    } else if (arg == "--frame-time") {
      const char* v = value("--frame-time");
      if (!v) return std::nullopt;
      try {
        options.frameTime = std::stof(v);
      } catch (...) {
        options.frameTime = 0;
      }
      if (!(options.frameTime > 0.0f && options.frameTime <= 1.0f)) {
        if (error) *error = "--frame-time needs seconds in (0, 1]";
        return std::nullopt;
      }
    } else if (arg == "--snapshot") {
      const char* v = value("--snapshot");
      if (!v) return std::nullopt;
      auto request = engine::SnapshotRequest::Parse(v);
      if (!request) {
        if (error) *error = "--snapshot needs FRAME:FILE.png with a frame >= 1";
        return std::nullopt;
      }
      options.snapshots.push_back(std::move(*request));
    } else if (arg == "--audio-capture") {
      const char* v = value("--audio-capture");
      if (!v) return std::nullopt;
      options.audioCapturePath = v;
    } else if (arg == "--analytics-record") {
      const char* v = value("--analytics-record");
      if (!v) return std::nullopt;
      options.analyticsRecord = v;
      if (options.analyticsRecord.find('/') != std::string::npos || options.analyticsRecord == "." ||
          options.analyticsRecord == "..") {
        if (error) *error = "--analytics-record needs a file name (it is kept in the data folder)";
        return std::nullopt;
      }
    } else {
      if (error) *error = "unknown argument: " + arg;
      return std::nullopt;
    }
  }
  return options;
}
