#include "engine/audio/AudioClip.h"

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"

#include <sndfile.h>

namespace engine {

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
  return Resources::Load<AudioClip>(path, [&](const std::filesystem::path& file) {
    auto clip = Decode(file);
    if (!clip) Log::Error("[AudioClip] (Load) {0} could not be decoded", path);
    return clip;
  });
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
