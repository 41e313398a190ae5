/*
 * Loads sound files as mono clips, by routes that end in the same Decode. In a window, Load hands
 * the file to two background threads and keeps a future, which data() waits for and takes.
 * Headless, Load keeps just the path: length and rate come from the file's header, and the first
 * call of data() decodes on the calling thread. AudioClipRequest decodes through std::async and is
 * polled with isDone; headless it goes through Load instead. A loaded clip whose decode fails
 * stays without samples.
 */
#include "engine/audio/AudioClip.h"

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/audio/SoundHeader.h"

#include <sndfile.h>

#include <condition_variable>
#include <deque>
#include <fstream>
#include <mutex>
#include <string_view>
#include <thread>

namespace engine {

namespace {

// The first bytes of the kinds the decoder reads: enough to refuse a file that is no
// sound at load without decoding it.
bool LooksLikeSound(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  char magic[4] = {};
  // A file shorter than four bytes fails the read and is refused.
  if (!in.read(magic, sizeof(magic))) return false;
  const std::string_view head(magic, sizeof(magic));
  return head == "OggS" || head == "RIFF" || head == "fLaC";
}

// Decodes files in the order asked on two threads of its own, so a window's game thread
// never waits on a decode and the long title music does not queue behind every short
// sound. Work still queued when the game quits is dropped.
class Decoder {
public:
  static Decoder& Instance() {
    static Decoder decoder;
    return decoder;
  }

  std::shared_future<AudioMixer::Sound> Start(std::filesystem::path file) {
    std::packaged_task<AudioMixer::Sound()> task([file = std::move(file)] {
      const auto clip = AudioClip::Decode(file);
      if (!clip) {
        Log::Error("[AudioClip] {0} could not be decoded", file.string());
        return AudioMixer::Sound{};
      }
      return AudioMixer::Sound{clip->data(), clip->frequency()};
    });
    // The future must be taken before the task moves into the queue; afterwards the local task is
    // empty.
    std::shared_future<AudioMixer::Sound> result = task.get_future().share();
    {
      std::lock_guard lock(m_Lock);
      m_Queue.push_back(std::move(task));
      // The threads start with the first file, under the lock, so two callers cannot both start
      // them.
      if (m_Threads.empty())
        for (int i = 0; i < kThreads; ++i) m_Threads.emplace_back([this](std::stop_token stop) { Work(stop); });
    }
    m_Wake.notify_one();
    return result;
  }

  ~Decoder() {
    {
      std::lock_guard lock(m_Lock);
      // Dropping a queued task breaks its promise: whoever waits on its future gets an exception
      // instead of waiting for ever, and TakeDecoded turns that into silence.
      m_Queue.clear();
      // The stop is requested under the lock so that a worker cannot test its condition, miss the
      // request and then sleep through the notify below.
      for (auto& thread : m_Threads) thread.request_stop();
    }
    m_Wake.notify_all();
  }

private:
  static constexpr int kThreads = 2;

  void Work(const std::stop_token& stop) {
    for (;;) {
      std::packaged_task<AudioMixer::Sound()> task;
      {
        std::unique_lock lock(m_Lock);
        m_Wake.wait(lock, [&] { return stop.stop_requested() || !m_Queue.empty(); });
        // Tested before the queue, so a worker that wakes for both a stop and a task takes the
        // stop.
        if (stop.stop_requested()) return;
        task = std::move(m_Queue.front());
        m_Queue.pop_front();
      }
      // Runs with the lock released, so both threads can decode at once and Start does not wait
      // for them. An exception from the decode is stored in the future.
      task();
    }
  }

  std::mutex m_Lock;
  std::condition_variable m_Wake;
  std::deque<std::packaged_task<AudioMixer::Sound()>> m_Queue;
  std::vector<std::jthread> m_Threads;  // last: joined before the queue goes
};

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Decode(const std::filesystem::path& file) {
  SF_INFO info{};
  SNDFILE* sf = sf_open(file.string().c_str(), SFM_READ, &info);
  if (!sf) return nullptr;
  std::vector<float> interleaved(static_cast<size_t>(info.frames) * static_cast<size_t>(info.channels));
  const sf_count_t read = sf_readf_float(sf, interleaved.data(), info.frames);
  sf_close(sf);
  if (read <= 0 || info.channels <= 0) return nullptr;
  // Sized by what was read, which can be less than the header promised.
  Samples mono(static_cast<size_t>(read));
  for (sf_count_t frame = 0; frame < read; ++frame) {
    float sum = 0.0f;
    for (int c = 0; c < info.channels; ++c) sum += interleaved[static_cast<size_t>(frame * info.channels + c)];
    // The average, not the sum, keeps the mix within the range of its channels: 0.8 and 0.4 give
    // 0.6.
    mono[static_cast<size_t>(frame)] = sum / static_cast<float>(info.channels);
  }
  return Create(file.stem().string(), std::move(mono), info.samplerate);
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
  return Resources::Load<AudioClip>(path, [&](const std::filesystem::path& file) -> std::shared_ptr<AudioClip> {
    if (!LooksLikeSound(file)) {
      Log::Error("[AudioClip] (Load) {0} could not be decoded", path);
      return nullptr;
    }
    // Only the first bytes have been checked at this point, so a damaged file still gives a clip;
    // its failure shows when it is decoded.
    auto clip = std::make_shared<AudioClip>();
    clip->m_Name = file.stem().string();
    if (Application::isHeadless()) clip->m_PendingFile = file;
    else clip->m_Decoding = Decoder::Instance().Start(file);
    return clip;
  });
}

const SoundHeader* AudioClip::PendingHeader() const {
  if (!awaitsDecode()) return nullptr;
  if (!m_Header) m_Header = ReadSoundHeader(m_PendingFile);
  // A header that gives no frames counts as none, and samples() and frequency() then decode the
  // file to answer.
  return m_Header && m_Header->frames > 0 ? &*m_Header : nullptr;
}

int AudioClip::samples() const {
  if (const SoundHeader* header = PendingHeader()) return static_cast<int>(header->frames);
  const auto& samples = data();
  return samples ? static_cast<int>(samples->size()) : 0;
}

int AudioClip::frequency() const {
  if (const SoundHeader* header = PendingHeader()) return header->frequency;
  // Called for its side effect: taking or making the decode also sets m_nFrequency.
  data();
  return m_nFrequency;
}

bool AudioClip::isDecoded() const {
  // True also for a headless clip still waiting for its first use, as no thread is working on it.
  return !m_Decoding.valid() || m_Decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::shared_future<AudioMixer::Sound> AudioClip::decoding() const { return m_Decoding; }

void AudioClip::TakeDecoded() const {
  if (!m_Decoding.valid()) return;
  try {
    // Blocks until the decoder's thread has finished this file.
    const AudioMixer::Sound sound = m_Decoding.get();
    m_Data = sound.samples;
    m_nFrequency = sound.frequency;
  } catch (const std::exception&) {
    // The decoder went away first (the game is quitting): silence.
  }
  // Dropped on failure too, so later calls return at once and find no samples.
  m_Decoding = {};
}

const std::shared_ptr<const AudioClip::Samples>& AudioClip::data() const {
  TakeDecoded();
  if (!m_Data && !m_PendingFile.empty()) {
    const auto decoded = Decode(m_PendingFile);
    if (decoded) {
      m_Data = decoded->m_Data;
      m_nFrequency = decoded->m_nFrequency;
    } else Log::Error("[AudioClip] {0} could not be decoded", m_PendingFile.string());
    // Cleared whether or not the decode worked, so a bad file is tried and logged once, not at
    // every call.
    m_PendingFile.clear();
  }
  return m_Data;
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, Samples samples, int frequency) {
  auto clip = std::make_shared<AudioClip>();
  clip->m_Name = std::move(name);
  clip->m_nFrequency = frequency;
  clip->m_Data = std::make_shared<const Samples>(std::move(samples));
  return clip;
}

std::shared_ptr<AudioClipRequest> AudioClipRequest::Start(const std::string& path) {
  auto request = std::make_shared<AudioClipRequest>();
  request->m_Path = path;
  Engine* engine = Engine::TryCurrent();
  // Without an engine there is no frame to wait for, and the first headless poll finishes the
  // request.
  request->m_nRequestFrame = engine ? Time::frameCount() : 0;
  // Headless, nothing needs the samples before a clip is first heard (see Load).
  request->m_bHeadless = Application::isHeadless();
  if (request->m_bHeadless) return request;
  // The capture resolves the path on the calling thread; only the decode runs on the worker.
  request->m_Decode = std::async(std::launch::async, [file = Resources::Resolve(path)] { return AudioClip::Decode(file); });
  return request;
}

bool AudioClipRequest::isDone() {
  if (m_bDone) return true;
  if (m_bHeadless) {
    // The frame after the request.
    if (Engine::TryCurrent() && Time::frameCount() <= m_nRequestFrame) return false;
    m_bDone = true;
    // Load checks just the first bytes, so the header is read first: a file without a readable one
    // gives no clip here.
    if (ReadSoundHeader(Resources::Resolve(m_Path))) m_Clip = AudioClip::Load(m_Path);
    if (!m_Clip) Log::Error("[AudioClip] (LoadAsync) {0} could not be decoded", m_Path);
    return true;
  }
  if (m_Decode.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
    return false;
  }
  // A std::future gives its result once; m_bDone keeps later polls from coming here again.
  auto decoded = m_Decode.get();
  if (!decoded) Log::Error("[AudioClip] (LoadAsync) {0} could not be decoded", m_Path);
  // Into the cache, so a synchronous load of the same path shares it.
  m_Clip = decoded ? Resources::Load<AudioClip>(m_Path, [&](const std::filesystem::path&) { return decoded; }) : nullptr;
  m_bDone = true;
  return true;
}

}  // namespace engine
