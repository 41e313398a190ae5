#pragma once
// A sound file's length and rate, read without decoding it: a headless mix nobody hears
// only needs to know when each sound ends. Ogg Vorbis (what the game ships) is read from
// its first page (the rate) and its last (the final sample number); other kinds from
// libsndfile's header, which costs those nothing. Empty when the file is no sound.
#include <cstdint>
#include <filesystem>
#include <optional>

namespace engine {

struct SoundHeader {
  int64_t frames = 0;  // samples per channel, as a decode gives them
  int frequency = 0;
};

std::optional<SoundHeader> ReadSoundHeader(const std::filesystem::path& file);

}  // namespace engine
