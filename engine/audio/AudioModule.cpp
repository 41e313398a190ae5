/*
 * Moves the sound mix along and hands its samples to an SDL device, a WAV capture, both or
 * neither. Device output is pulled by SDL's callback, while stepped output is pushed at the frame
 * end by elapsed time; both paths meet in Produce. The capture lock guards the capture and the
 * sample count, which the device's thread and the game's thread share.
 */
#include "engine/audio/AudioModule.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"

#include <SDL.h>
#include <sndfile.h>

#include <cmath>

namespace engine {

struct AudioModule::Capture {
  SNDFILE* file = nullptr;
  ~Capture() {
    if (file) sf_close(file);
  }
};

// Output starts as Stepped and becomes Device once a device has really opened, so each early
// return leaves a module that the frames can drive.
AudioModule::AudioModule(Output output, int sampleRate) : m_Mixer(std::make_shared<AudioMixer>(sampleRate)), m_Output(Output::Stepped) {
  m_Mixer->SetHeard(false);  // until a device opens or a capture starts
  if (output != Output::Device) return;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning("[Audio] No audio ({0}): the mix is stepped by the frames", SDL_GetError());
    return;
  }
  SDL_AudioSpec want{};
  want.freq = sampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = 1024;
  want.callback = &AudioModule::DeviceCallback;
  want.userdata = this;
  SDL_AudioSpec have{};
  // SDL converts our one float channel to whatever the device wants.
  m_Device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (m_Device == 0) {
    Log::Warning("[Audio] No audio device ({0}): the mix is stepped by the frames", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  // SDL opens a device paused. Setting the output and the heard flag before unpausing means the
  // first callback already finds both in place.
  m_Output = Output::Device;
  m_Mixer->SetHeard(true);
  SDL_PauseAudioDevice(m_Device, 0);
}

// The device is closed first, which ends its callbacks, so none can reach the capture or the mixer
// while they are torn down.
AudioModule::~AudioModule() {
  if (m_Device != 0) {
    SDL_CloseAudioDevice(m_Device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  StopCapture();
}

AudioModule& AudioModule::Ensure() {
  Engine& e = Engine::Current();
  if (auto* m = e.GetModule<AudioModule>()) return *m;
  return *e.AddModule(std::make_unique<AudioModule>());
}

AudioModule* AudioModule::TryCurrent() {
  Engine* e = Engine::TryCurrent();
  return e ? e->GetModule<AudioModule>() : nullptr;
}

bool AudioModule::StartCapture(const std::string& wavPath) {
  SF_INFO info{};
  info.samplerate = m_Mixer->sampleRate();
  info.channels = 1;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SNDFILE* file = sf_open(wavPath.c_str(), SFM_WRITE, &info);
  if (!file) {
    Log::Error("[Audio] The capture {0} could not be opened: {1}", wavPath, sf_strerror(nullptr));
    return false;
  }
  // Samples at the limits stay there instead of wrapping round.
  sf_command(file, SFC_SET_CLIPPING, nullptr, SF_TRUE);
  auto capture = std::make_unique<Capture>();
  capture->file = file;
  // The file is opened before the lock is taken, so a slow open does not hold up the device's
  // callback. A capture already running is closed by its destructor when it is replaced.
  std::lock_guard lock(m_CaptureLock);
  m_Capture = std::move(capture);
  m_Mixer->SetHeard(true);
  return true;
}

void AudioModule::StopCapture() {
  std::lock_guard lock(m_CaptureLock);
  m_Capture.reset();
  m_Mixer->SetHeard(m_Output == Output::Device);
}

int64_t AudioModule::mixedSamples() const {
  std::lock_guard lock(m_CaptureLock);
  return m_nMixed;
}

void AudioModule::Produce(float* out, int frames) {
  std::lock_guard lock(m_CaptureLock);
  // A stepped mix with no capture goes nowhere: the voices only move on.
  if (m_Output == Output::Stepped && !m_Capture) m_Mixer->Advance(frames);
  else m_Mixer->Mix(out, frames);
  m_nMixed += frames;
  if (m_Capture) sf_writef_float(m_Capture->file, out, frames);
}

// Whole samples are mixed and the fraction is carried over, so rounding does not add up to drift.
// At 44100 Hz a frame of 1/64 s is 689.0625 samples: 689 are mixed and 0.0625 stays, giving one
// extra sample on the 16th such frame.
void AudioModule::Step(double seconds) {
  m_fPending += seconds * m_Mixer->sampleRate();
  const int frames = static_cast<int>(std::floor(m_fPending));
  if (frames <= 0) return;
  m_fPending -= frames;
  if (m_Buffer.size() < static_cast<size_t>(frames)) m_Buffer.resize(static_cast<size_t>(frames));
  Produce(m_Buffer.data(), frames);
}

void AudioModule::OnFrameEnd() {
  if (m_Output == Output::Stepped) Step(Time::unscaledDeltaTime());
}

void AudioModule::DeviceCallback(void* self, unsigned char* stream, int bytes) {
  static_cast<AudioModule*>(self)->Produce(reinterpret_cast<float*>(stream), bytes / static_cast<int>(sizeof(float)));
}

}  // namespace engine
