#pragma once
// Decoded sound: one channel of float samples at the file's own rate. Clips come from
// the content folder (WAV, FLAC or Ogg Vorbis), cached while referenced, or are made
// in memory. Sources share the sample block, so releasing a clip that still plays
// only drops the clip's hold on it.
#include "engine/audio/AudioMixer.h"
#include "engine/audio/SoundHeader.h"

#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
  using Samples = std::vector<float>;

  // Decodes a file; more than one channel is mixed down to one. Empty when the file
  // is missing or not a sound.
  static std::shared_ptr<AudioClip> Decode(const std::filesystem::path& file);
  // Below the content folder, cached: the same path gives the same clip while held.
  // The file is only found and its kind checked here. Headless it is decoded the first
  // time its samples, length or rate are asked for (the first play), so a sound table
  // loaded at start costs no decoding before the title and a run never depends on a
  // thread's timing; while nothing hears the mix (no capture) a play needs only the
  // length and rate, which the file's header gives without decoding (ReadSoundHeader).
  // In a window it is decoded at once on the decoder's threads, so the
  // game's thread never decodes: a source played before the decode is done starts when
  // it is (`isDecoded`). A file that fails to decode logs the error and plays as silence.
  static std::shared_ptr<AudioClip> Load(const std::string& path);
  static std::shared_ptr<AudioClip> Create(std::string name, Samples samples, int frequency);

  const std::string& name() const { return m_Name; }
  // A loaded clip not yet decoded answers these from its file's header.
  int frequency() const;
  int samples() const;
  float length() const {
    const int count = samples();
    const int rate = frequency();
    return rate > 0 ? static_cast<float>(count) / rate : 0.0f;
  }
  // Loaded headless and not decoded yet: its samples come at the first call of data().
  bool awaitsDecode() const { return !m_Data && !m_PendingFile.empty(); }
  bool isLoaded() const { return m_Data != nullptr || !m_PendingFile.empty() || m_Decoding.valid(); }
  // False while the decoder's threads still work on the clip (a window only).
  bool isDecoded() const;
  // The decode the decoder's threads are doing, for a source that starts when it is
  // done; not valid once the samples are here or when no such decode was started.
  std::shared_future<AudioMixer::Sound> decoding() const;
  // The samples, decoded now if the clip was loaded from a file and not yet played
  // (waiting for the decoder's threads if they have it).
  const std::shared_ptr<const Samples>& data() const;

  // Frees the samples; a source still playing them keeps its own hold until it stops.
  void UnloadAudioData() {
    m_Data.reset();
    m_PendingFile.clear();
    m_Header.reset();
    m_Decoding = {};
  }

private:
  std::string m_Name;
  mutable int m_nFrequency = 0;
  mutable std::shared_ptr<const Samples> m_Data;
  // A loaded file still to be decoded.
  mutable std::filesystem::path m_PendingFile;
  // Its header, once asked for.
  mutable std::optional<SoundHeader> m_Header;
  // Its decode on the decoder's threads, until the samples are taken from it.
  mutable std::shared_future<AudioMixer::Sound> m_Decoding;
  void TakeDecoded() const;
  // The pending file's header, or null (decoded, or no readable header).
  const SoundHeader* PendingHeader() const;
};

// A clip decoded on a worker thread, polled once per frame. Headless, the load
// finishes on the frame after the request (waiting for the worker then if need be),
// so a run's timing never depends on how fast the machine decodes.
class AudioClipRequest {
public:
  static std::shared_ptr<AudioClipRequest> Start(const std::string& path);

  bool isDone();
  // The clip once done; empty when the file could not be decoded.
  std::shared_ptr<AudioClip> asset() { return isDone() ? m_Clip : nullptr; }
  const std::string& path() const { return m_Path; }

private:
  std::string m_Path;
  int m_nRequestFrame = 0;
  bool m_bHeadless = false;  // loaded on the game's thread once done, decoded when first heard
  bool m_bDone = false;
  std::future<std::shared_ptr<AudioClip>> m_Decode;
  std::shared_ptr<AudioClip> m_Clip;
};

}  // namespace engine
