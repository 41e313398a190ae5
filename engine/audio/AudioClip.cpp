#include "engine/audio/AudioClip.h"

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"

#include <sndfile.h>

#include <fstream>
#include <string_view>

namespace engine {

namespace {

// The first bytes of the kinds the decoder reads: enough to refuse a file that is no
// sound at load without decoding it.
bool LooksLikeSound(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  char magic[4] = {};
  if (!in.read(magic, sizeof(magic))) return false;
  const std::string_view head(magic, sizeof(magic));
  return head == "OggS" || head == "RIFF" || head == "fLaC";
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Decode(const std::filesystem::path& file) {
  SF_INFO info{};
  SNDFILE* sf = sf_open(file.string().c_str(), SFM_READ, &info);
  if (!sf) return nullptr;
  std::vector<float> interleaved(static_cast<size_t>(info.frames) * static_cast<size_t>(info.channels));
  const sf_count_t read = sf_readf_float(sf, interleaved.data(), info.frames);
  sf_close(sf);
  if (read <= 0 || info.channels <= 0) return nullptr;
  Samples mono(static_cast<size_t>(read));
  for (sf_count_t frame = 0; frame < read; ++frame) {
    float sum = 0.0f;
    for (int c = 0; c < info.channels; ++c) sum += interleaved[static_cast<size_t>(frame * info.channels + c)];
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
    auto clip = std::make_shared<AudioClip>();
    clip->m_Name = file.stem().string();
    clip->m_PendingFile = file;
    return clip;
  });
}

int AudioClip::samples() const {
  const auto& samples = data();
  return samples ? static_cast<int>(samples->size()) : 0;
}

const std::shared_ptr<const AudioClip::Samples>& AudioClip::data() const {
  if (!m_Data && !m_PendingFile.empty()) {
    const auto decoded = Decode(m_PendingFile);
    if (decoded) {
      m_Data = decoded->m_Data;
      m_nFrequency = decoded->m_nFrequency;
    } else Log::Error("[AudioClip] {0} could not be decoded", m_PendingFile.string());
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
  request->m_nRequestFrame = engine ? Time::frameCount() : 0;
  request->m_Decode = std::async(std::launch::async, [file = Resources::Resolve(path)] { return AudioClip::Decode(file); });
  return request;
}

bool AudioClipRequest::isDone() {
  if (m_bDone) return true;
  if (Application::isHeadless()) {
    // The frame after the request, however long the decode takes.
    if (Engine::TryCurrent() && Time::frameCount() <= m_nRequestFrame) return false;
  } else if (m_Decode.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
    return false;
  }
  auto decoded = m_Decode.get();
  if (!decoded) Log::Error("[AudioClip] (LoadAsync) {0} could not be decoded", m_Path);
  // Into the cache, so a synchronous load of the same path shares it.
  m_Clip = decoded ? Resources::Load<AudioClip>(m_Path, [&](const std::filesystem::path&) { return decoded; }) : nullptr;
  m_bDone = true;
  return true;
}

}  // namespace engine
