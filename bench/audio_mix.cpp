// The mixer's cost of one 60 Hz frame of sound (735 output samples at 44.1 kHz) with
// every channel of the game's audio object playing: 32 looping clips at the game's
// 22.05 kHz, each at its own pitch, so every sample is resampled. Figures (one core of
// the build machine, RelWithDebInfo, other builds running): 88 us per frame with 32
// channels, 3.6 us with one; the budget is well under 500 us.
#include "engine/audio/AudioMixer.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

void BM_MixOneFrame(benchmark::State& state) {
  const int voices = static_cast<int>(state.range(0));
  engine::AudioMixer mixer;
  auto clip = std::make_shared<engine::AudioMixer::Samples>(22050);
  for (size_t i = 0; i < clip->size(); ++i) (*clip)[i] = 0.02f * std::sin(static_cast<float>(i) * 0.05f);
  for (int v = 0; v < voices; ++v) {
    const int voice = mixer.AddVoice();
    mixer.SetSettings(voice, {.volume = 0.5f, .pitch = 0.8f + 0.02f * static_cast<float>(v), .loop = true});
    mixer.Play(voice, clip, 22050, 0.0);
  }
  const int frame = engine::AudioMixer::kDefaultSampleRate / 60;
  std::vector<float> out(static_cast<size_t>(frame));
  for (auto _ : state) {
    mixer.Mix(out.data(), frame);
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_MixOneFrame)->Arg(32)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
