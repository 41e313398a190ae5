// Clips loaded in a window decode on the decoder's threads: the game's thread never
// decodes, and a source played before its clip is there starts when it is.
#include "support/SoundFiles.h"

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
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

void WriteOgg(const std::string& file, float seconds, float level) {
  WriteSoundFile(file, SF_FORMAT_OGG | SF_FORMAT_VORBIS, 1,
                 std::vector<float>(static_cast<size_t>(seconds * kRate), level), kRate);
}

// In a window: clips decode on the decoder's threads as they load.
class AudioDecoderThreadsTest : public TempContentTest {
protected:
  void SetUp() override {
    TempContentTest::SetUp();
    engine::Application::SetHeadless(false);
  }
  void TearDown() override {
    engine::Application::SetHeadless(true);
    TempContentTest::TearDown();
  }
  static bool WaitForDecode(const engine::AudioClip& clip) {
    for (int i = 0; i < 500 && !clip.isDecoded(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return clip.isDecoded();
  }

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
