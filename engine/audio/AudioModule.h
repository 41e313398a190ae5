#pragma once
// Owns the mixer and where its samples go. Stepped (headless, tests): the mixer is
// moved on by each frame's unscaled time at the end of the frame, so the same frames
// give the same sound. Device (a window): SDL's audio device pulls the mix on its own
// thread. Either way the mix can be captured to a 16-bit mono WAV file.
#include "engine/Module.h"
#include "engine/audio/AudioMixer.h"

#include <memory>
#include <mutex>
#include <string>

namespace engine {

class AudioModule : public Module {
public:
  enum class Output { Stepped, Device };

  explicit AudioModule(Output output = Output::Stepped, int sampleRate = AudioMixer::kDefaultSampleRate);
  ~AudioModule() override;

  // The current engine's module, a stepped one added on first use.
  static AudioModule& Ensure();
  static AudioModule* TryCurrent();

  AudioMixer& mixer() { return *m_Mixer; }
  // Sources hold the mixer too, so the order engines tear down in does not matter.
  const std::shared_ptr<AudioMixer>& sharedMixer() const { return m_Mixer; }
  // Device output falls back to stepping when no device opens.
  Output output() const { return m_Output; }

  bool StartCapture(const std::string& wavPath);
  void StopCapture();
  // Output samples mixed so far (by the frames or the device).
  int64_t mixedSamples() const;

  // Stepped output: mixes `seconds` more of sound (the frame end calls it).
  void Step(double seconds);

  void OnFrameEnd() override;

private:
  void Produce(float* out, int frames);
  static void DeviceCallback(void* self, unsigned char* stream, int bytes);

  std::shared_ptr<AudioMixer> m_Mixer;
  Output m_Output;
  unsigned m_Device = 0;
  double m_fPending = 0.0;  // fraction of an output sample carried between frames
  std::vector<float> m_Buffer;
  mutable std::mutex m_CaptureLock;
  struct Capture;
  std::unique_ptr<Capture> m_Capture;
  int64_t m_nMixed = 0;
};

}  // namespace engine
