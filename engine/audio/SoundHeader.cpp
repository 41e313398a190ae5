#include "engine/audio/SoundHeader.h"

#include <sndfile.h>

#include <array>
#include <cstring>
#include <fstream>
#include <vector>

namespace engine {

namespace {

uint32_t Le32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint64_t Le64(const unsigned char* p) { return Le32(p) | (static_cast<uint64_t>(Le32(p + 4)) << 32); }

// An Ogg page starts with "OggS", version 0, a header-type byte, the granule position
// (for Vorbis: the number of samples decoded once the page ends) and the stream serial.
constexpr size_t kPageHeader = 27;
constexpr uint64_t kNoGranule = ~0ull;
// The last page is at most 64 KiB plus its header: enough of the file's end to find it.
constexpr std::streamoff kTail = 65307;

std::optional<SoundHeader> ReadOggVorbis(std::ifstream& in) {
  std::array<unsigned char, kPageHeader + 255 + 30> head{};
  in.read(reinterpret_cast<char*>(head.data()), head.size());
  const auto got = static_cast<size_t>(in.gcount());
  if (got < kPageHeader || std::memcmp(head.data(), "OggS", 4) != 0 || head[4] != 0) return std::nullopt;
  // The first packet, alone on the first page, is Vorbis's identification header.
  const size_t packet = kPageHeader + head[26];
  if (packet + 16 > got || head[packet] != 1 || std::memcmp(&head[packet + 1], "vorbis", 6) != 0) return std::nullopt;
  const uint32_t serial = Le32(&head[14]);
  const int rate = static_cast<int>(Le32(&head[packet + 12]));
  if (rate <= 0) return std::nullopt;

  in.clear();
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  const std::streamoff from = size > kTail ? size - kTail : 0;
  std::vector<unsigned char> tail(static_cast<size_t>(size - from));
  in.seekg(from);
  if (!in.read(reinterpret_cast<char*>(tail.data()), static_cast<std::streamsize>(tail.size()))) return std::nullopt;
  // The last page of the stream that carries a sample number holds the length.
  for (size_t at = tail.size() >= kPageHeader ? tail.size() - kPageHeader + 1 : 0; at-- > 0;) {
    const unsigned char* page = &tail[at];
    if (std::memcmp(page, "OggS", 4) != 0 || page[4] != 0 || Le32(page + 14) != serial) continue;
    const uint64_t granule = Le64(page + 6);
    if (granule == kNoGranule) continue;
    return SoundHeader{static_cast<int64_t>(granule), rate};
  }
  return std::nullopt;
}

std::optional<SoundHeader> ReadWithLibsndfile(const std::filesystem::path& file) {
  SF_INFO info{};
  SNDFILE* sf = sf_open(file.string().c_str(), SFM_READ, &info);
  if (!sf) return std::nullopt;
  sf_close(sf);
  if (info.frames <= 0 || info.samplerate <= 0 || info.channels <= 0) return std::nullopt;
  return SoundHeader{info.frames, info.samplerate};
}

}  // namespace

std::optional<SoundHeader> ReadSoundHeader(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  if (auto ogg = ReadOggVorbis(in)) return ogg;
  return ReadWithLibsndfile(file);
}

}  // namespace engine
