/*
 * Turns the command line into a GameOptions value and holds the texts that describe it. Parse
 * walks the arguments once from left to right, starting from the defaults in the struct, and stops
 * at the first bad one with a message instead of a half-filled result. Single-value options given
 * twice keep the last value, while snapshots and content roots add up in the order given.
 */
#include "app/GameOptions.h"

#include "services/cRemoteDataManager.h"

#include <charconv>
#include <cstring>
#include <string>

namespace {
// Accepts the text only if all of it is one decimal int. "12x" stops at the x, so ptr is short of
// end; an empty text, a leading space or plus sign, and a number too large for int fail as well.
// On failure `out` keeps its old value.
bool ParseInt(const char* text, int& out) {
  const char* end = text + std::strlen(text);
  auto [ptr, ec] = std::from_chars(text, end, out);
  return ec == std::errc() && ptr == end;
}
}  // namespace

const char* GameOptions::Usage() {
  return "usage: game [--help] [--headless] [--offline] [--data-dir DIR] [--frames N] [--seed N] [--trace FILE] [--input FILE] [--frame-time SECONDS] [--snapshot FRAME:FILE.png]... [--audio-capture FILE.wav] [--analytics-record NAME] [--content-root HOST[:PORT][/PATH]]... [--ca-file FILE.pem] [--graph-root https://HOST[:PORT]]";
}

// The defaults and the seed limit are spelled out by hand here (43200000 is kSeedLimit), so a
// change in GameOptions.h has to be repeated in this text.
const char* GameOptions::Help() {
  return "Touchdown Runner: a window when there is a display, else headless.\n"
         "  --help                    this text\n"
         "  --headless                no window: fixed frame time, nothing drawn unless a snapshot asks\n"
         "  --offline                 no content network: every request fails at once (a seeded run then\n"
         "                            gives the same trace on any machine)\n"
         "  --data-dir DIR            save files and stored settings (default: the per-user data folder)\n"
         "  --frames N                stop after N frames\n"
         "  --seed N                  same seed and input, same run: the clock starts at noon UTC on 1 June 2026\n"
         "                            plus N ms (0 <= N < 43200000)\n"
         "  --trace FILE              the run's trace, JSON lines (docs/trace.md)\n"
         "  --input FILE              scripted touches, tilt, keys and buttons (docs/input-script.md)\n"
         "  --frame-time SECONDS      headless frame time, default 1/60\n"
         "  --snapshot FRAME:FILE.png writes that frame as a picture (repeatable)\n"
         "  --audio-capture FILE.wav  what the mixer played, 16-bit mono at 44.1 kHz\n"
         "  --analytics-record NAME   the analytics library's record of the events it was given, in the\n"
         "                            data folder (default analytics.jsonl; \"\": none)\n"
         "  --content-root ROOT       a content network root, host[:port][/path] (repeatable; docs/content-network.md)\n"
         "  --ca-file FILE.pem        a CA trusted besides the system store for the content network\n"
         "  --graph-root URL          the social network's Graph service (https://HOST[:PORT])\n";
}

// `error` may be null, which drops the message but not the failure. It is left untouched when
// parsing succeeds.
std::optional<GameOptions> GameOptions::Parse(int argc, const char* const* argv, std::string* error) {
  GameOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Captures `i` by reference: taking a value moves the index onto it, and the loop's own ++i
    // then steps past it. With no argument left it fills the error and returns null, so callers
    // test for null before using the text.
    auto value = [&](const char* name) -> const char* {
      if (i + 1 >= argc) {
        if (error) *error = std::string(name) + " needs a value";
        return nullptr;
      }
      return argv[++i];
    };
    if (arg == "--help" || arg == "-h") {
      // Parsing goes on after this, so a bad argument later in the line still fails the whole
      // parse.
      options.help = true;
    } else if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--offline") {
      options.network = false;
    } else if (arg == "--data-dir") {
      const char* v = value("--data-dir");
      if (!v) return std::nullopt;
      options.dataDir = v;
    } else if (arg == "--frames") {
      const char* v = value("--frames");
      // The null test comes first because ParseInt measures the text. Zero is accepted and runs no
      // frames; the default of -1 cannot be typed, since negatives are refused.
      if (!v || !ParseInt(v, options.frames) || options.frames < 0) {
        // `v` is null when the value was missing, and then the "needs a value" message already set
        // must not be overwritten.
        if (error && v) *error = "--frames needs a whole number >= 0";
        return std::nullopt;
      }
    } else if (arg == "--seed") {
      const char* v = value("--seed");
      int seed = 0;
      // The limit itself is excluded: 43199999 is the largest seed accepted, one millisecond short
      // of 12 hours after noon.
      if (!v || !ParseInt(v, seed) || seed < 0 || seed >= kSeedLimit) {
        if (error && v) *error = "--seed needs a whole number of milliseconds from 0 to " + std::to_string(kSeedLimit - 1);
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
        // std::stof throws on text that is no number or is out of float's range; zero sends both
        // to the range error below.
        options.frameTime = 0;
      }
      // Written as a negated range so that NaN, which fails every comparison, is refused too.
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
      // The name is joined to the data folder, so a slash or a dot name, which would point to
      // another place or to a folder, is refused.
      if (options.analyticsRecord.find('/') != std::string::npos || options.analyticsRecord == "." ||
          options.analyticsRecord == "..") {
        if (error) *error = "--analytics-record needs a file name (it is kept in the data folder)";
        return std::nullopt;
      }
    } else if (arg == "--content-root") {
      const char* v = value("--content-root");
      if (!v) return std::nullopt;
      if (!cRemoteDataManager::IsValidDownloadRoot(v)) {
        if (error) *error = "--content-root needs HOST[:PORT][/PATH], without a scheme";
        return std::nullopt;
      }
      options.contentRoots.push_back(v);
    } else if (arg == "--ca-file") {
      const char* v = value("--ca-file");
      if (!v) return std::nullopt;
      options.caFile = v;
    } else if (arg == "--graph-root") {
      const char* v = value("--graph-root");
      if (!v) return std::nullopt;
      const std::string root = v;
      if (root.rfind("https://", 0) != 0 || root.size() <= 8 || root.find_first_of("?# ", 8) != std::string::npos) {
        if (error) *error = "--graph-root needs https://HOST[:PORT]";
        return std::nullopt;
      }
      options.graphRoot = root;
    } else {
      if (error) *error = "unknown argument: " + arg;
      return std::nullopt;
    }
  }
  return options;
}
