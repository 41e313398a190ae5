// The device path: SDL's audio thread pulls the same mix the frames would step. SDL's
// "disk" driver stands in for a sound card and writes what it was given to a file.
#include "support/TestTempDir.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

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
    // The device's thread mixes on its own clock; frames of the game change nothing.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (module->mixedSamples() < 8192 && std::chrono::steady_clock::now() < until) {
      e.Frame(1.0f / 60.0f);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_GE(module->mixedSamples(), 8192);
  }
  unsetenv("SDL_AUDIODRIVER");
  unsetenv("SDL_DISKAUDIOFILE");
  unsetenv("SDL_DISKAUDIODELAY");
  const auto written = ReadFloats(disk);
  ASSERT_GE(written.size(), 8192u);
  EXPECT_FLOAT_EQ(written[0], 0.5f);
  EXPECT_FLOAT_EQ(written[8000], 0.5f);
  auto capture = engine::AudioClip::Decode(dir + "/capture.wav");
  ASSERT_TRUE(capture);
  ASSERT_GE(capture->data()->size(), 8192u);
  for (size_t i : {0u, 4409u, 4410u, 8191u}) EXPECT_NEAR((*capture->data())[i], written[i], 1.0f / 32768) << i;
}

}  // namespace
