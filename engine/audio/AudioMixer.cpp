/*
 * Mixes mono voices into one block of float samples, resampling each to the mixer's rate and
 * limiting the sum. A voice is an index from AddVoice; a play call gives it a sound, and Mix or
 * Advance moves it on until it ends or is stopped. Advance takes the same path through MixVoice
 * without a buffer, so a voice's progress does not depend on being heard. One lock guards the
 * voices and the listener's state; the private helpers take no lock and count on their caller
 * holding it.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

// The release factor is applied once per sample, so the follower falls to about 37% (1/e) in the
// release time. With a release of 0.1 s at 44100 Hz that takes 4410 samples.
AudioMixer::AudioMixer(int sampleRate)
    : m_nSampleRate(sampleRate),
      m_fLimiterRelease(std::exp(-1.0f / (kLimiterReleaseSeconds * static_cast<float>(std::max(1, sampleRate))))) {}

int AudioMixer::AddVoice() {
  std::lock_guard lock(m_Lock);
  for (size_t i = 0; i < m_Voices.size(); ++i) {
    if (!m_Voices[i].used) {
      m_Voices[i] = Voice{.used = true};
      return static_cast<int>(i);
    }
  }
  m_Voices.push_back(Voice{.used = true});
  return static_cast<int>(m_Voices.size() - 1);
}

void AudioMixer::RemoveVoice(int voice) {
  std::lock_guard lock(m_Lock);
  // The slot is blanked, not erased, so the indexes other callers hold stay right; AddVoice hands
  // it out again. An index out of range is ignored here, while the calls that use at() throw.
  if (voice >= 0 && voice < static_cast<int>(m_Voices.size())) m_Voices[static_cast<size_t>(voice)] = Voice{};
}

void AudioMixer::SetSettings(int voice, const Settings& settings) {
  std::lock_guard lock(m_Lock);
  m_Voices.at(static_cast<size_t>(voice)).settings = settings;
}

void AudioMixer::Play(int voice, std::shared_ptr<const Samples> samples, int frequency, double delaySeconds) {
  std::lock_guard lock(m_Lock);
  Voice& v = m_Voices.at(static_cast<size_t>(voice));
  v.samples = std::move(samples);
  v.count = v.samples ? static_cast<int64_t>(v.samples->size()) : 0;
  // A decode left over from an earlier PlayWhenDecoded would otherwise replace these samples at
  // the next mix.
  v.decoding = {};
  v.frequency = frequency > 0 ? frequency : m_nSampleRate;
  // Source samples per output sample: a 48000 Hz clip in a 24000 Hz mixer moves on by 2.
  v.step = static_cast<double>(v.frequency) / m_nSampleRate;
  v.position = 0.0;
  v.delay = static_cast<int64_t>(std::llround(std::max(0.0, delaySeconds) * m_nSampleRate));
  v.playing = v.count > 0;
  v.paused = false;
}

void AudioMixer::PlayUnheard(int voice, int64_t frames, int frequency, double delaySeconds) {
  // Play takes and releases the lock itself, so it comes before the lock below. It leaves the
  // voice stopped with a count of 0, and the lines after it set the real length and start it.
  Play(voice, nullptr, frequency, delaySeconds);
  std::lock_guard lock(m_Lock);
  Voice& v = m_Voices.at(static_cast<size_t>(voice));
  v.count = std::max<int64_t>(frames, 0);
  v.playing = v.count > 0;
}

bool AudioMixer::heard() const {
  std::lock_guard lock(m_Lock);
  return m_bHeard;
}
void AudioMixer::SetHeard(bool heard) {
  std::lock_guard lock(m_Lock);
  m_bHeard = heard;
}

void AudioMixer::PlayWhenDecoded(int voice, std::shared_future<Sound> decode, double delaySeconds) {
  std::lock_guard lock(m_Lock);
  Voice& v = m_Voices.at(static_cast<size_t>(voice));
  v.samples.reset();
  v.count = 0;
  v.decoding = std::move(decode);
  // The rate is unknown until the decode is there; with 0, Time answers 0 instead of dividing.
  v.frequency = 0;
  v.position = 0.0;
  v.delay = static_cast<int64_t>(std::llround(std::max(0.0, delaySeconds) * m_nSampleRate));
  // The voice counts as playing while it waits, so IsPlaying is true before the first sample is
  // there.
  v.playing = v.decoding.valid();
  v.paused = false;
}

bool AudioMixer::TakeDecoded(Voice& v, int sampleRate) {
  if (!v.decoding.valid()) return true;
  // Polls without waiting, since a wait here would hold the lock and stall the whole mix.
  if (v.decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
  Sound sound;
  try {
    sound = v.decoding.get();
  } catch (const std::exception&) {
    // The decoder went away first (the game is quitting): nothing to play.
  }
  v.decoding = {};
  v.samples = std::move(sound.samples);
  v.count = v.samples ? static_cast<int64_t>(v.samples->size()) : 0;
  v.frequency = sound.frequency > 0 ? sound.frequency : sampleRate;
  v.step = static_cast<double>(v.frequency) / sampleRate;
  // Position and delay stay as PlayWhenDecoded set them. A failed decode has no samples, so the
  // voice ends here and IsPlaying turns false.
  v.playing = v.count > 0;
  return v.playing;
}

void AudioMixer::Stop(int voice) {
  std::lock_guard lock(m_Lock);
  Voice& v = m_Voices.at(static_cast<size_t>(voice));
  v.playing = false;
  v.paused = false;
  v.position = 0.0;
  v.delay = 0;
  v.samples.reset();
  v.count = 0;
  v.decoding = {};
}

void AudioMixer::SetPaused(int voice, bool paused) {
  std::lock_guard lock(m_Lock);
  Voice& v = m_Voices.at(static_cast<size_t>(voice));
  // Pausing a voice that is not playing does nothing, so the pause does not carry over to its next
  // sound.
  if (v.playing) v.paused = paused;
}

bool AudioMixer::IsPlaying(int voice) const {
  std::lock_guard lock(m_Lock);
  const Voice& v = m_Voices.at(static_cast<size_t>(voice));
  return v.playing && !v.paused;
}

bool AudioMixer::IsPaused(int voice) const {
  std::lock_guard lock(m_Lock);
  return m_Voices.at(static_cast<size_t>(voice)).paused;
}

double AudioMixer::Time(int voice) const {
  std::lock_guard lock(m_Lock);
  const Voice& v = m_Voices.at(static_cast<size_t>(voice));
  // The position counts source samples, so it is divided by the clip's own rate and not the
  // mixer's.
  return v.playing && v.frequency > 0 ? v.position / v.frequency : 0.0;
}

void AudioMixer::SetTime(int voice, double seconds) {
  std::lock_guard lock(m_Lock);
  Voice& v = m_Voices.at(static_cast<size_t>(voice));
  if (v.count == 0) return;
  const double frames = static_cast<double>(v.count);
  // Stops at the last sample so that the mix can index the data: with 100 samples the highest
  // position is 99. While a decode is pending the count is 0 and the call above has already
  // returned.
  v.position = std::clamp(seconds * v.frequency, 0.0, std::max(0.0, frames - 1.0));
}

void AudioMixer::SetListenerPaused(bool paused) {
  std::lock_guard lock(m_Lock);
  m_bListenerPaused = paused;
}
bool AudioMixer::listenerPaused() const {
  std::lock_guard lock(m_Lock);
  return m_bListenerPaused;
}
void AudioMixer::SetListenerVolume(float volume) {
  std::lock_guard lock(m_Lock);
  m_fListenerVolume = std::clamp(volume, 0.0f, 1.0f);
}
float AudioMixer::listenerVolume() const {
  std::lock_guard lock(m_Lock);
  return m_fListenerVolume;
}

void AudioMixer::SetMasterGain(float gain) {
  std::lock_guard lock(m_Lock);
  m_fMasterGain = std::max(0.0f, gain);
}
float AudioMixer::masterGain() const {
  std::lock_guard lock(m_Lock);
  return m_fMasterGain;
}

int AudioMixer::VoiceCount() const {
  std::lock_guard lock(m_Lock);
  return static_cast<int>(std::count_if(m_Voices.begin(), m_Voices.end(), [](const Voice& v) { return v.used; }));
}

void AudioMixer::Mix(float* out, int frames) {
  // Voices are added into the buffer, so it must start at zero; with nothing playing it stays
  // silent.
  std::fill(out, out + frames, 0.0f);
  std::lock_guard lock(m_Lock);
  for (Voice& v : m_Voices) {
    if (!v.used || !v.playing || v.paused) continue;
    // A voice skipped here keeps both its position and its remaining delay, and goes on from there
    // when the pause ends.
    if (m_bListenerPaused && !v.settings.ignoreListenerPause) continue;
    const float gain = v.settings.volume * (v.settings.ignoreListenerVolume ? 1.0f : m_fListenerVolume);
    MixVoice(v, gain, out, frames);
  }
  Limit(out, frames);
}

void AudioMixer::Advance(int frames) {
  std::lock_guard lock(m_Lock);
  for (Voice& v : m_Voices) {
    if (!v.used || !v.playing || v.paused) continue;
    if (m_bListenerPaused && !v.settings.ignoreListenerPause) continue;
    MixVoice(v, 0.0f, nullptr, frames);
  }
}

void AudioMixer::Limit(float* out, int frames) {
  // The follower never sits below the sample it scales, so gain x sample stays within
  // the ceiling; a sample under the ceiling passes untouched once a peak has passed.
  for (int i = 0; i < frames; ++i) {
    const float x = out[i] * m_fMasterGain;
    // The follower jumps to a new peak at once and falls slowly. It is kept between blocks, so the
    // gain does not jump where one block meets the next.
    m_fLimiterPeak = std::max(std::fabs(x), m_fLimiterPeak * m_fLimiterRelease);
    // A peak at twice the ceiling gives a gain of 0.5.
    const float gain = m_fLimiterPeak > kLimiterCeiling ? kLimiterCeiling / m_fLimiterPeak : 1.0f;
    // The clamp catches what rounding in the product might leave above the ceiling.
    out[i] = std::clamp(x * gain, -kLimiterCeiling, kLimiterCeiling);
  }
}

bool AudioMixer::SkipExactly(Voice& v, double step, int frames) {
  // In steps of 2^-20 of a sample, the rate ratios that are a power of two apart (the
  // game's 22050 Hz clips at 44.1 kHz: half a sample a step) and any position they
  // reach are whole numbers, and every sum the loop below makes is exact: counting the
  // steps to the end gives the same position and the same last sample as taking them.
  constexpr double kUnits = 1 << 20;
  const double s = step * kUnits, p = v.position * kUnits, l = static_cast<double>(v.count) * kUnits;
  // Falls back to the loop in MixVoice when a value is not whole, when the pitch is zero, or when
  // the length reaches 2^52, near the limit where doubles still hold every whole number.
  if (s <= 0.0 || s != std::floor(s) || p != std::floor(p) || l >= 0x1p52) return false;
  const auto unitStep = static_cast<int64_t>(s), unitLength = static_cast<int64_t>(l);
  auto position = static_cast<int64_t>(p);
  int64_t left = frames;
  while (left > 0) {
    // Division rounded up: with length 10, position 4 and step 4 it gives 9 / 4 = 2, and two steps
    // reach 12.
    const int64_t toEnd = (unitLength - position + unitStep - 1) / unitStep;  // steps until at or past the end
    // When the end falls exactly on the last step of the block, the code below handles it, so the
    // voice ends or wraps in this block as it would in the loop.
    if (toEnd > left) {
      position += left * unitStep;
      break;
    }
    position += toEnd * unitStep;
    left -= toEnd;
    if (!v.settings.loop) {
      v.playing = false;
      v.samples.reset();
      v.count = 0;
      v.position = 0.0;
      return true;
    }
    // Keeps the overshoot: 12 in a length of 10 goes on from 2.
    position %= unitLength;
  }
  v.position = static_cast<double>(position) / kUnits;
  return true;
}

void AudioMixer::MixVoice(Voice& v, float gain, float* out, int frames) {
  int start = 0;
  if (v.delay > 0) {
    // A delay of 700 with blocks of 512 silences the first block and leaves 188, so the next block
    // starts writing at sample 188.
    const int64_t wait = std::min<int64_t>(v.delay, frames);
    v.delay -= wait;
    start = static_cast<int>(wait);
  }
  // A sound still decoding is silent until it is there; the delay above ran meanwhile.
  if (start == frames || !TakeDecoded(v, m_nSampleRate)) return;
  // A sound played unheard has no samples: it only moves on, as when nobody listens.
  const float* data = v.samples ? v.samples->data() : nullptr;
  if (!data) out = nullptr;
  const size_t count = static_cast<size_t>(v.count);
  const double length = static_cast<double>(count);
  // A negative pitch counts as zero: the voice stays where it is and does not run backwards.
  const double step = v.step * std::max(0.0f, v.settings.pitch);
  if (!out && SkipExactly(v, step, frames - start)) return;
  double position = v.position;
  for (int i = start; i < frames; ++i) {
    if (out) {
      // Linear interpolation: position 2.25 takes three quarters of sample 2 and a quarter of
      // sample 3.
      const size_t index = static_cast<size_t>(position);
      const float frac = static_cast<float>(position - static_cast<double>(index));
      const float a = data[index];
      // After the last sample a loop blends towards its first sample, and a sound played once
      // blends towards silence.
      const float b = index + 1 < count ? data[index + 1] : (v.settings.loop ? data[0] : 0.0f);
      out[i] += (a + (b - a) * frac) * gain;
    }
    // The same steps whether heard or not, so a voice ends on the same sample either way.
    position += step;
    if (position >= length) {
      if (!v.settings.loop) {
        v.playing = false;
        v.samples.reset();
        v.count = 0;
        position = 0.0;
        break;
      }
      // The remainder, and not one subtraction, because a step can be longer than the clip: length
      // 3, position 2 and step 8 reach 10, which wraps to 1. The index must be below the count at
      // the next turn.
      position = std::fmod(position, length);
    }
  }
  v.position = position;
}

}  // namespace engine
