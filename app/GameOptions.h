#pragma once
// Command line of the game executable.
#include "engine/render/RenderModule.h"

#include <optional>
#include <string>
#include <vector>

struct GameOptions {
  bool headless = false;
  std::string dataDir;      // persistent data folder and stored settings
  int frames = -1;          // stop after this many frames (-1: until closed)
  std::optional<int> seed;  // pins the clock's millisecond and the random generator
  std::string tracePath;
  std::string inputPath;  // --input FILE: scripted input (docs/input-script.md)
  float frameTime = 1.0f / 60.0f;  // headless frame time
  std::string contentDir;
  std::vector<engine::SnapshotRequest> snapshots;  // --snapshot FRAME:FILE.png, repeatable
  std::string audioCapturePath;  // --audio-capture FILE.wav: what the mixer played
  std::string analyticsRecord = "analytics.jsonl";  // --analytics-record NAME: in the data folder ("": none)

  // Parses argv; on a bad argument returns nothing and fills `error`.
  static std::optional<GameOptions> Parse(int argc, const char* const* argv, std::string* error);
  static const char* Usage();
};
