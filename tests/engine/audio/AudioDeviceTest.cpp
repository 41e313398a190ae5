// The device path: SDL's audio thread pulls the same mix the frames would step. SDL's
// "disk" driver stands in for a sound card and writes what it was given to a file.
#include "support/TestTempDir.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>
#include <vector>

namespace {

std::vector<float> ReadFloats(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<float> samples;
  float s = 0;
  while (in.read(reinterpret_cast<char*>(&s), sizeof s)) samples.push_back(s);
  return samples;
}

TEST(AudioDevice, SdlsDiskDriverReceivesTheMixAndTheCaptureTheSameSamples) {
  const std::string dir = TestTempDir();
  const std::string disk = dir + "/device.raw";
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", disk.c_str(), 1);
  setenv("SDL_DISKAUDIODELAY", "0", 1);
  {
    engine::Engine e;
    auto* module = e.AddModule(std::make_unique<engine::AudioModule>(engine::AudioModule::Output::Device));
    ASSERT_EQ(module->output(), engine::AudioModule::Output::Device);
    ASSERT_TRUE(module->StartCapture(dir + "/capture.wav"));
    auto* source = engine::GameObject::Create("tone")->AddComponent<engine::AudioSource>();
    source->SetClip(engine::AudioClip::Create("tone", std::vector<float>(4410, 0.5f), 44100));
    source->SetLoop(true);
    source->Play();
    // The device's thread mixes on its own clock, from the moment it opens: some
    // silence may come before the capture and the tone start. Frames of the game
    // change nothing.
    const int64_t atPlay = module->mixedSamples();
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (module->mixedSamples() < atPlay + 8192 + 2048 && std::chrono::steady_clock::now() < until) {
      e.Frame(1.0f / 60.0f);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_GE(module->mixedSamples(), atPlay + 8192 + 2048);
  }
  unsetenv("SDL_AUDIODRIVER");
  unsetenv("SDL_DISKAUDIOFILE");
  unsetenv("SDL_DISKAUDIODELAY");
  const auto firstSound = [](const std::vector<float>& samples) {
    return static_cast<size_t>(std::find_if(samples.begin(), samples.end(), [](float v) { return v != 0.0f; }) -
                               samples.begin());
  };
  const auto written = ReadFloats(disk);
  const size_t toneAt = firstSound(written);
  ASSERT_GE(written.size(), toneAt + 8192) << "the device got too little of the tone";
  for (size_t i : {0u, 4409u, 4410u, 8191u}) EXPECT_FLOAT_EQ(written[toneAt + i], 0.5f) << i;
  auto capture = engine::AudioClip::Decode(dir + "/capture.wav");
  ASSERT_TRUE(capture);
  const std::vector<float>& captured = *capture->data();
  const size_t capturedToneAt = firstSound(captured);
  ASSERT_GE(captured.size(), capturedToneAt + 8192);
  ASSERT_GE(toneAt, capturedToneAt) << "the capture started after the device";
  // The capture is the device's stream from the moment it began.
  const size_t offset = toneAt - capturedToneAt;
  for (size_t i = 0; i < capturedToneAt + 8192; i += 97)
    EXPECT_NEAR(captured[i], written[i + offset], 1.0f / 32768) << i;
}

}  // namespace
