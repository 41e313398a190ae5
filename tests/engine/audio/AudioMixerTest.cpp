// The mixer alone: delays, pitch, loops, volumes, pauses and the limit, sample by
// sample on clips of a constant level at the output rate, so every figure is exact.
#include "engine/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <future>
#include <memory>
#include <vector>

namespace {

constexpr int kRate = 1000;  // one output sample a millisecond keeps the figures readable

std::shared_ptr<const engine::AudioMixer::Samples> Level(float level, int count) {
  return std::make_shared<const engine::AudioMixer::Samples>(static_cast<size_t>(count), level);
}

std::vector<float> Mix(engine::AudioMixer& mixer, int frames) {
  std::vector<float> out(static_cast<size_t>(frames));
  mixer.Mix(out.data(), frames);
  return out;
}

// Index of the first sample that is not silent, or -1.
int FirstSound(const std::vector<float>& out) {
  for (size_t i = 0; i < out.size(); ++i)
    if (out[i] != 0.0f) return static_cast<int>(i);
  return -1;
}
int SoundingSamples(const std::vector<float>& out) {
  int n = 0;
  for (float s : out) n += s != 0.0f;
  return n;
}

TEST(AudioMixer, ADelayedVoiceIsSilentForExactlyTheDelayThenSounds) {
  engine::AudioMixer mixer(kRate);
  const int voice = mixer.AddVoice();
  mixer.Play(voice, Level(0.5f, 100), kRate, 0.25);
  // The delay runs across mixes as well as inside one.
  const auto first = Mix(mixer, 200);
  const auto second = Mix(mixer, 200);
  EXPECT_EQ(FirstSound(first), -1);
  EXPECT_EQ(FirstSound(second), 50);
  EXPECT_EQ(SoundingSamples(second), 100);
  EXPECT_TRUE(mixer.IsPlaying(voice) == false);
}

TEST(AudioMixer, PitchResamplesTheClipSoItsLengthDividesByThePitch) {
  struct Case {
    float pitch;
    int clipRate;
    int sounding;
  };
  // A clip at half the output rate lasts twice as long, unless the pitch makes up for it.
  for (const Case c : {Case{1.0f, kRate, 100}, Case{2.0f, kRate, 50}, Case{0.5f, kRate, 200},
                       Case{1.0f, kRate / 2, 200}, Case{2.0f, kRate / 2, 100}}) {
    engine::AudioMixer mixer(kRate);
    const int voice = mixer.AddVoice();
    mixer.SetSettings(voice, {.pitch = c.pitch});
    mixer.Play(voice, Level(0.5f, 100), c.clipRate, 0.0);
    EXPECT_EQ(SoundingSamples(Mix(mixer, 400)), c.sounding) << "pitch " << c.pitch << " rate " << c.clipRate;
  }
}

TEST(AudioMixer, ALoopedVoicePlaysOnPastItsEndAndAPlainOneStopsThere) {
  engine::AudioMixer mixer(kRate);
  const int looped = mixer.AddVoice();
  const int plain = mixer.AddVoice();
  mixer.SetSettings(looped, {.volume = 0.25f, .loop = true});
  mixer.SetSettings(plain, {.volume = 0.5f});
  mixer.Play(looped, Level(1.0f, 30), kRate, 0.0);
  mixer.Play(plain, Level(1.0f, 30), kRate, 0.0);
  const auto out = Mix(mixer, 100);
  EXPECT_FLOAT_EQ(out[10], 0.75f);
  EXPECT_FLOAT_EQ(out[90], 0.25f);
  EXPECT_TRUE(mixer.IsPlaying(looped));
  EXPECT_FALSE(mixer.IsPlaying(plain));
  // 100 samples into a 30-sample loop: 10 samples, 10 ms, into its fourth pass.
  EXPECT_NEAR(mixer.Time(looped), 0.010, 1e-9);
}

TEST(AudioMixer, TheListenersVolumeScalesOnlyVoicesThatDoNotIgnoreIt) {
  engine::AudioMixer mixer(kRate);
  const int follows = mixer.AddVoice();
  const int ignores = mixer.AddVoice();
  mixer.SetSettings(ignores, {.volume = 0.5f, .ignoreListenerVolume = true});
  mixer.SetSettings(follows, {.volume = 0.5f});
  mixer.SetListenerVolume(0.2f);
  mixer.Play(follows, Level(1.0f, 10), kRate, 0.0);
  EXPECT_FLOAT_EQ(Mix(mixer, 1)[0], 0.1f);
  mixer.Stop(follows);
  mixer.Play(ignores, Level(1.0f, 10), kRate, 0.0);
  EXPECT_FLOAT_EQ(Mix(mixer, 1)[0], 0.5f);
}

TEST(AudioMixer, TheListenersPauseSilencesAndHoldsVoicesThatDoNotIgnoreIt) {
  engine::AudioMixer mixer(kRate);
  const int held = mixer.AddVoice();
  const int goesOn = mixer.AddVoice();
  mixer.SetSettings(goesOn, {.volume = 0.5f, .ignoreListenerPause = true});
  mixer.Play(held, Level(0.25f, 100), kRate, 0.0);
  mixer.Play(goesOn, Level(1.0f, 100), kRate, 0.0);
  Mix(mixer, 20);
  mixer.SetListenerPaused(true);
  const auto paused = Mix(mixer, 40);
  EXPECT_FLOAT_EQ(paused[0], 0.5f);
  EXPECT_NEAR(mixer.Time(held), 0.020, 1e-9);
  EXPECT_NEAR(mixer.Time(goesOn), 0.060, 1e-9);
  // A held voice still counts as playing: the pause is the listener's, not the voice's.
  EXPECT_TRUE(mixer.IsPlaying(held));
  mixer.SetListenerPaused(false);
  EXPECT_FLOAT_EQ(Mix(mixer, 1)[0], 0.75f);
}

TEST(AudioMixer, APausedVoiceKeepsItsPlaceAndIsNotPlaying) {
  engine::AudioMixer mixer(kRate);
  const int voice = mixer.AddVoice();
  mixer.Play(voice, Level(0.5f, 100), kRate, 0.0);
  Mix(mixer, 30);
  mixer.SetPaused(voice, true);
  EXPECT_FALSE(mixer.IsPlaying(voice));
  EXPECT_EQ(FirstSound(Mix(mixer, 50)), -1);
  mixer.SetPaused(voice, false);
  EXPECT_EQ(SoundingSamples(Mix(mixer, 100)), 70);
}

TEST(AudioMixer, StackedVoicesAreLimitedBelowFullScaleAndRecoverAfterThePeak) {
  constexpr float kCeiling = engine::AudioMixer::kLimiterCeiling;
  engine::AudioMixer mixer(kRate);
  // Four loud voices at once, as when pickups stack in one frame, then one quiet one.
  for (int i = 0; i < 4; ++i) mixer.Play(mixer.AddVoice(), Level(0.7f, 50), kRate, 0.0);
  const int quiet = mixer.AddVoice();
  mixer.Play(quiet, Level(-0.3f, 2000), kRate, 0.0);
  const auto out = Mix(mixer, 2000);
  for (size_t i = 0; i < out.size(); ++i) ASSERT_LE(std::fabs(out[i]), kCeiling + 1e-6f) << i;
  EXPECT_NEAR(out[0], kCeiling, 1e-5f) << "the peak is held at the ceiling, not clipped at full scale";
  EXPECT_NEAR(out[49], kCeiling, 1e-5f);
  // After the peak the gain comes back smoothly: lower at first, whole again later.
  EXPECT_GT(std::fabs(out[50]), 0.0f);
  EXPECT_LT(std::fabs(out[50]), 0.3f);
  EXPECT_LT(std::fabs(out[60]), std::fabs(out[200]));
  EXPECT_NEAR(out[1999], -0.3f, 1e-3f);
}

TEST(AudioMixer, TheMasterGainScalesTheSumBeforeTheLimiter) {
  struct Case {
    float gain, level, expected;
  };
  for (const Case c : {Case{1.0f, 0.5f, 0.5f}, Case{0.5f, 0.5f, 0.25f}, Case{0.5f, 1.5f, 0.75f},
                       Case{0.5f, 3.0f, engine::AudioMixer::kLimiterCeiling}, Case{-1.0f, 0.5f, 0.0f}}) {
    engine::AudioMixer mixer(kRate);
    mixer.SetMasterGain(c.gain);
    mixer.Play(mixer.AddVoice(), Level(c.level, 10), kRate, 0.0);
    EXPECT_NEAR(Mix(mixer, 1)[0], c.expected, 1e-6f) << "gain " << c.gain << " level " << c.level;
  }
}

TEST(AudioMixer, StoppingRewindsAndASecondPlayStartsFromTheTop) {
  engine::AudioMixer mixer(kRate);
  const int voice = mixer.AddVoice();
  auto ramp = std::make_shared<engine::AudioMixer::Samples>();
  for (int i = 0; i < 100; ++i) ramp->push_back(static_cast<float>(i) / 100.0f);
  mixer.Play(voice, ramp, kRate, 0.0);
  Mix(mixer, 40);
  mixer.Play(voice, ramp, kRate, 0.0);
  EXPECT_FLOAT_EQ(Mix(mixer, 2)[1], 0.01f);
  mixer.Stop(voice);
  EXPECT_EQ(mixer.Time(voice), 0.0);
  EXPECT_FALSE(mixer.IsPlaying(voice));
}

// A sound still being decoded (in a window): the voice plays from the request, its delay
// runs meanwhile, and the sound starts from the top with the first mix after both.
TEST(AudioMixer, AVoiceWaitingForItsDecodeStartsWithTheFirstMixAfterBothTheDelayAndTheDecode) {
  struct Case {
    double delay;
    int mixedBeforeDecode;  // samples mixed before the decode is done
    int firstSound;         // in the 100 samples mixed after it is
  };
  for (const Case c : {Case{0.0, 30, 0}, Case{0.05, 30, 20}, Case{0.05, 80, 0}, Case{0.0, 0, 0}}) {
    engine::AudioMixer mixer(kRate);
    const int voice = mixer.AddVoice();
    std::promise<engine::AudioMixer::Sound> decode;
    mixer.PlayWhenDecoded(voice, decode.get_future().share(), c.delay);
    EXPECT_TRUE(mixer.IsPlaying(voice));
    EXPECT_EQ(FirstSound(Mix(mixer, c.mixedBeforeDecode)), -1) << "delay " << c.delay;
    EXPECT_EQ(mixer.Time(voice), 0.0);
    decode.set_value({Level(0.5f, 40), kRate});
    const auto after = Mix(mixer, 100);
    EXPECT_EQ(FirstSound(after), c.firstSound) << "delay " << c.delay << ", " << c.mixedBeforeDecode << " before";
    EXPECT_EQ(SoundingSamples(after), 40) << "the whole sound, from its top";
    EXPECT_FALSE(mixer.IsPlaying(voice));
  }
}

TEST(AudioMixer, AVoiceWhoseDecodeFailsOrIsStoppedWhileWaitingStaysSilent) {
  engine::AudioMixer mixer(kRate);
  const int failed = mixer.AddVoice(), stopped = mixer.AddVoice(), abandoned = mixer.AddVoice();
  std::promise<engine::AudioMixer::Sound> nothing, late;
  auto gone = std::make_unique<std::promise<engine::AudioMixer::Sound>>();
  mixer.PlayWhenDecoded(failed, nothing.get_future().share(), 0.0);
  mixer.PlayWhenDecoded(stopped, late.get_future().share(), 0.0);
  mixer.PlayWhenDecoded(abandoned, gone->get_future().share(), 0.0);
  mixer.Stop(stopped);
  nothing.set_value({});  // the file could not be decoded
  late.set_value({Level(0.5f, 40), kRate});
  gone.reset();  // the decoder went away with the game
  EXPECT_EQ(FirstSound(Mix(mixer, 50)), -1);
  for (int voice : {failed, stopped, abandoned}) EXPECT_FALSE(mixer.IsPlaying(voice)) << "voice " << voice;
}

// Unheard, a voice still moves on sample for sample: it ends, loops and reports its
// time where a mixed one does, in whatever chunks the frames hand over.
// The unheard side plays by the length alone, as a headless run nobody hears does.
// Rates a power of two apart from the output's are moved on without stepping through
// the samples; the others step as the mix does.
TEST(AudioMixer, AdvancingMovesVoicesOnExactlyAsMixingDoes) {
  const struct {
    const char* name;
    int frequency;
    double delay;
    float pitch;
    bool loop;
    bool pausedListener;
  } cases[] = {
      {"plain", 441, 0.0, 1.0f, false, false},
      {"delayed", 441, 0.137, 1.0f, false, false},
      {"pitched", 441, 0.0, 1.37f, false, false},
      {"looped and pitched", 441, 0.01, 0.73f, true, false},
      {"held by the listener's pause", 441, 0.0, 1.0f, false, true},
      {"at half the rate", 500, 0.0, 1.0f, false, false},
      {"at a quarter, an octave up, delayed", 250, 0.137, 2.0f, false, false},
      {"at half, an octave up", 500, 0.0, 2.0f, false, false},
      {"at half, looped", 500, 0.01, 1.0f, true, false},
      {"at half, pitched off the grid", 500, 0.0, 1.37f, false, false},
      {"at the output rate, looped", kRate, 0.0, 1.0f, true, false},
  };
  for (const auto& c : cases) {
    engine::AudioMixer heard(kRate), unheard(kRate);
    heard.AddVoice();
    unheard.AddVoice();
    for (engine::AudioMixer* mixer : {&heard, &unheard}) {
      mixer->SetSettings(0, {.pitch = c.pitch, .loop = c.loop});
      mixer->SetListenerPaused(c.pausedListener);
    }
    heard.Play(0, Level(0.5f, 333), c.frequency, c.delay);
    unheard.PlayUnheard(0, 333, c.frequency, c.delay);
    for (int chunk : {7, 120, 1, 333, 64, 500, 250}) {
      Mix(heard, chunk);
      unheard.Advance(chunk);
      EXPECT_EQ(unheard.IsPlaying(0), heard.IsPlaying(0)) << c.name << " after a chunk of " << chunk;
      EXPECT_EQ(unheard.Time(0), heard.Time(0)) << c.name << " after a chunk of " << chunk;
    }
    EXPECT_EQ(heard.IsPlaying(0), c.loop || c.pausedListener) << c.name;
  }
}

TEST(AudioMixer, AFreedVoiceSlotIsReused) {
  engine::AudioMixer mixer(kRate);
  const int a = mixer.AddVoice();
  mixer.AddVoice();
  mixer.RemoveVoice(a);
  EXPECT_EQ(mixer.VoiceCount(), 1);
  EXPECT_EQ(mixer.AddVoice(), a);
}

}  // namespace
