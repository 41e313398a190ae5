#pragma once
// The one mixer: every source is a voice here, summed into one channel of float
// samples at the output rate. It does the delays, volumes, loops and the pitch (by
// resampling with linear interpolation). The sum is scaled by the master gain (the
// mix's headroom) and then goes through a peak limiter, so stacked voices are turned
// down for a moment instead of clipping: no output sample ever passes the ceiling. Its state is guarded by one lock, since in a
// window SDL's audio thread pulls the mix while the game's thread changes voices.
#include <cstdint>
#include <future>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

class AudioMixer {
public:
  using Samples = std::vector<float>;
  static constexpr int kDefaultSampleRate = 44100;
  // Decoded samples and their rate; no samples when the file could not be decoded.
  struct Sound {
    std::shared_ptr<const Samples> samples;
    int frequency = 0;
  };

  // What the game sets on a voice; the mixer keeps the play position itself.
  struct Settings {
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool ignoreListenerVolume = false;
    bool ignoreListenerPause = false;
  };

  // The limiter's ceiling (about -1 dBFS, so a 16-bit capture never reaches full
  // scale) and the time its gain takes to recover by a factor e after a peak.
  static constexpr float kLimiterCeiling = 0.89f;
  static constexpr float kLimiterReleaseSeconds = 0.08f;

  explicit AudioMixer(int sampleRate = kDefaultSampleRate);

  int sampleRate() const { return m_nSampleRate; }

  int AddVoice();
  void RemoveVoice(int voice);
  void SetSettings(int voice, const Settings& settings);
  // Starts the samples from the top after `delaySeconds` of silence.
  void Play(int voice, std::shared_ptr<const Samples> samples, int frequency, double delaySeconds);
  // The same for a sound of `frames` samples that nobody hears: the voice plays and ends
  // as with its samples, and a mix makes silence for it.
  void PlayUnheard(int voice, int64_t frames, int frequency, double delaySeconds);
  // Whether anything hears the mix (a device or a capture; the audio module says so).
  // Unheard, a sound only needs its length (PlayUnheard).
  bool heard() const;
  void SetHeard(bool heard);
  // The same for a sound still being decoded on another thread: the voice counts as
  // playing at once, its delay runs meanwhile, and the sound starts from the top with the
  // first mix after both the delay has passed and the decode is done (never waiting for
  // it). A failed decode stops the voice.
  void PlayWhenDecoded(int voice, std::shared_future<Sound> decode, double delaySeconds);
  void Stop(int voice);
  void SetPaused(int voice, bool paused);
  bool IsPlaying(int voice) const;  // started, not paused, not yet at its end
  bool IsPaused(int voice) const;
  double Time(int voice) const;     // seconds into the samples
  void SetTime(int voice, double seconds);

  // The listener's pause silences (and holds) every voice that does not ignore it;
  // its volume scales every voice that does not ignore it.
  void SetListenerPaused(bool paused);
  bool listenerPaused() const;
  void SetListenerVolume(float volume);
  float listenerVolume() const;

  // Scales the whole mix before the limiter (1: none).
  void SetMasterGain(float gain);
  float masterGain() const;

  // Writes the next `frames` output samples (overwriting `out`) and moves every voice on.
  void Mix(float* out, int frames);
  // Moves every voice on as Mix does, sample for sample, without making the samples:
  // for a stepped mix nobody hears. The limiter keeps the peak it had.
  void Advance(int frames);
  int VoiceCount() const;

private:
  struct Voice {
    bool used = false;
    Settings settings{};
    std::shared_ptr<const Samples> samples{};  // null for a sound played unheard
    int64_t count = 0;  // its length in samples
    std::shared_future<Sound> decoding{};  // valid while the samples are still to come
    int frequency = 0;
    double step = 1.0;  // source samples per output sample at pitch 1
    double position = 0.0;
    int64_t delay = 0;  // output samples of silence before the start
    bool playing = false;
    bool paused = false;
  };
  // Moves the voice on by `frames` output samples, adding them times `gain` to `out`
  // unless it is null.
  void MixVoice(Voice& voice, float gain, float* out, int frames);
  // Moves an unheard voice on by `frames` output samples without stepping through them,
  // where that gives exactly what the steps would; false (nothing done) elsewhere.
  static bool SkipExactly(Voice& voice, double step, int frames);
  // Takes a finished decode's samples; false while the voice still waits for them.
  static bool TakeDecoded(Voice& voice, int sampleRate);
  void Limit(float* out, int frames);

  const int m_nSampleRate;
  mutable std::mutex m_Lock;
  std::vector<Voice> m_Voices;
  bool m_bHeard = true;
  bool m_bListenerPaused = false;
  float m_fListenerVolume = 1.0f;
  float m_fMasterGain = 1.0f;
  // The limiter's peak follower: rises at once to a louder sample, falls back slowly.
  float m_fLimiterPeak = 0.0f;
  const float m_fLimiterRelease;
};

}  // namespace engine
