#pragma once
// Command line of the game executable.
#include "engine/render/RenderModule.h"

#include <optional>
#include <string>
#include <vector>

struct GameOptions {
  bool help = false;        // --help: print the usage and stop
  bool headless = false;
  std::string dataDir;      // persistent data folder and stored settings
  int frames = -1;          // stop after this many frames (-1: until closed)
  // Pins the clock's start (noon UTC today plus this many milliseconds) and with it the
  // random generators; under 12 hours, so the day stays today's.
  std::optional<int> seed;
  static constexpr int kSeedLimit = 12 * 60 * 60 * 1000;
  std::string tracePath;
  std::string inputPath;  // --input FILE: scripted input (docs/input-script.md)
  float frameTime = 1.0f / 60.0f;  // headless frame time
  std::string contentDir;
  std::vector<engine::SnapshotRequest> snapshots;  // --snapshot FRAME:FILE.png, repeatable
  std::string audioCapturePath;  // --audio-capture FILE.wav: what the mixer played
  std::string analyticsRecord = "analytics.jsonl";  // --analytics-record NAME: in the data folder ("": none)
  std::vector<std::string> contentRoots;  // --content-root HOST[:PORT][/PATH], repeatable: the built-in roots
  std::string caFile;  // --ca-file FILE.pem: trusted beside the system store
  std::string graphRoot;  // --graph-root https://HOST[:PORT]: the social network's Graph service
  bool network = true;  // false: no HTTPS client, every request fails at once (test runs)

  // Parses argv; on a bad argument returns nothing and fills `error`.
  static std::optional<GameOptions> Parse(int argc, const char* const* argv, std::string* error);
  static const char* Usage();
  // The usage and a line on each option (--help).
  static const char* Help();
};
