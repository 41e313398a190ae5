// Clips loaded in a window decode on the decoder's threads: the game's thread never
// decodes, and a source played before its clip is there starts when it is.
#include "support/TestTempDir.h"

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <chrono>
#include <thread>
#include <vector>

namespace {

constexpr int kRate = engine::AudioMixer::kDefaultSampleRate;

void WriteOgg(const std::filesystem::path& file, float seconds, float level) {
  SF_INFO info{};
  info.samplerate = kRate;
  info.channels = 1;
  info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
  SNDFILE* sf = sf_open(file.string().c_str(), SFM_WRITE, &info);
  ASSERT_NE(sf, nullptr) << sf_strerror(nullptr);
  const std::vector<float> samples(static_cast<size_t>(seconds * kRate), level);
  sf_writef_float(sf, samples.data(), static_cast<sf_count_t>(samples.size()));
  sf_close(sf);
}

class AudioDecoderThreadsTest : public ::testing::Test {
protected:
  void SetUp() override {
    m_ContentPath = engine::Application::contentPath();
    m_Dir = TestTempDir();
    engine::Application::SetContentPath(m_Dir);
    engine::Resources::ClearCache();
    engine::Application::SetHeadless(false);
  }
  void TearDown() override {
    engine::Application::SetHeadless(true);
    engine::Resources::ClearCache();
    engine::Application::SetContentPath(m_ContentPath);
  }
  static bool WaitForDecode(const engine::AudioClip& clip) {
    for (int i = 0; i < 500 && !clip.isDecoded(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return clip.isDecoded();
  }

  std::string m_ContentPath;
  std::string m_Dir;
  engine::Engine m_Engine;
};

TEST_F(AudioDecoderThreadsTest, ClipsLoadedInAWindowDecodeOnTheDecodersThreadsToTheSameSamples) {
  WriteOgg(m_Dir + "/music.ogg", 3.0f, 0.25f);
  WriteOgg(m_Dir + "/tap.ogg", 0.1f, 0.5f);
  auto music = engine::AudioClip::Load("music.ogg");
  auto tap = engine::AudioClip::Load("tap.ogg");
  ASSERT_TRUE(music && tap);
  EXPECT_TRUE(music->isLoaded());
  ASSERT_TRUE(WaitForDecode(*music) && WaitForDecode(*tap));
  EXPECT_NEAR(music->length(), 3.0f, 1e-3f);
  EXPECT_NEAR((*music->data())[kRate], 0.25f, 0.02f);
  EXPECT_NEAR(tap->length(), 0.1f, 1e-3f);
  // Once taken, the samples are the clip's own: no decode is left to wait for.
  EXPECT_FALSE(music->decoding().valid());
  EXPECT_EQ(music, engine::AudioClip::Load("music.ogg"));
}

TEST_F(AudioDecoderThreadsTest, ASourcePlayedBeforeItsClipIsDecodedSoundsOnceItIs) {
  WriteOgg(m_Dir + "/crowd.ogg", 2.0f, 0.5f);
  auto clip = engine::AudioClip::Load("crowd.ogg");
  auto* source = engine::GameObject::Create("source")->AddComponent<engine::AudioSource>();
  source->SetClip(clip);
  source->Play();  // most likely before the decode is done; either way it must sound
  EXPECT_TRUE(source->isPlaying());
  ASSERT_TRUE(WaitForDecode(*clip));
  std::vector<float> out(4096);
  engine::AudioModule::Ensure().sharedMixer()->Mix(out.data(), static_cast<int>(out.size()));
  EXPECT_NEAR(out[100], 0.5f, 0.05f);
  EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioDecoderThreadsTest, AFileThatFailsToDecodeOnTheThreadsPlaysAsSilence) {
  // The right first bytes pass the load's check; the rest is no sound.
  std::FILE* f = std::fopen((m_Dir + "/broken.ogg").c_str(), "w");
  std::fputs("OggS and nothing more", f);
  std::fclose(f);
  auto clip = engine::AudioClip::Load("broken.ogg");
  ASSERT_TRUE(clip);
  auto* source = engine::GameObject::Create("source")->AddComponent<engine::AudioSource>();
  source->SetClip(clip);
  source->Play();
  ASSERT_TRUE(WaitForDecode(*clip));
  std::vector<float> out(256);
  engine::AudioModule::Ensure().sharedMixer()->Mix(out.data(), static_cast<int>(out.size()));
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(clip->samples(), 0);
}

}  // namespace
