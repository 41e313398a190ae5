// Sources, clips and the stepped module inside an engine: what a frame of the game
// does to the sound, the files clips come from, and the capture of the mix.
#include "support/SoundFiles.h"

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Drives sources, clips and the audio module through whole engine frames, with the module in
// stepped mode, where the frames themselves do the mixing. At the output rate a frame of 1/60 s is
// 735 samples, so the expected times and file sizes follow from the number of frames run. What was
// heard is checked either through a source's state and time or by capturing the mix to a WAV file
// and reading it back. Clips come from Tone in memory or from files written into the fixture's
// temporary folder.
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kRate = engine::AudioMixer::kDefaultSampleRate;

// A constant level makes any sample of the mix show the gain applied to it, wherever it is taken;
// 0.5 s at 44100 gives 22050 samples.
std::shared_ptr<engine::AudioClip> Tone(float seconds, float level = 0.5f, int rate = kRate) {
  return engine::AudioClip::Create("tone", std::vector<float>(static_cast<size_t>(seconds * rate), level), rate);
}

// Gives an empty vector, and leaves the rate untouched, when the file cannot be opened; callers
// assert the size before indexing.
std::vector<float> ReadWav(const std::string& file, int* rate = nullptr) {
  SF_INFO info{};
  SNDFILE* sf = sf_open(file.c_str(), SFM_READ, &info);
  if (!sf) return {};
  std::vector<float> samples(static_cast<size_t>(info.frames * info.channels));
  sf_readf_float(sf, samples.data(), info.frames);
  sf_close(sf);
  if (rate) *rate = info.samplerate;
  return samples;
}

// googletest builds a new fixture for each test, so voices and sources do not carry over with the
// engine from one test to the next.
class AudioSourceTest : public TempContentTest {
protected:
  engine::AudioSource* NewSource(const std::string& name = "source") {
    return engine::GameObject::Create(name)->AddComponent<engine::AudioSource>();
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) m_Engine.Frame(kFrame);
  }

  engine::Engine m_Engine;
};

TEST_F(AudioSourceTest, FramesOfOneSixtiethMixExactlyTheOutputRateEachSecond) {
  // The fraction of a sample each frame leaves over is carried, not lost.
  engine::AudioModule::Ensure();
  Frames(60);
  // Exact on purpose: 60 frames of 735 samples are 44100, and losing a single sample would fail.
  EXPECT_EQ(engine::AudioModule::Ensure().mixedSamples(), kRate);
  EXPECT_EQ(engine::AudioModule::Ensure().output(), engine::AudioModule::Output::Stepped);
}

TEST_F(AudioSourceTest, ADelayedSourceCountsAsPlayingFromTheRequestAndFinishesAfterDelayAndLength) {
  auto* source = NewSource();
  source->SetClip(Tone(0.5f));
  source->PlayDelayed(0.25f);
  EXPECT_TRUE(source->isPlaying());
  Frames(44);  // 0.733 s: still sounding
  EXPECT_TRUE(source->isPlaying());
  Frames(2);  // 0.767 s: past 0.25 + 0.5
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PlaybackTimeFollowsThePitchAndPauseHoldsIt) {
  auto* source = NewSource();
  source->SetClip(Tone(2.0f));
  source->SetPitch(1.5f);
  source->Play();
  Frames(30);
  // 30 frames are 0.5 s of game time, and at pitch 1.5 the clip moves on 0.75 s: time() is the
  // place in the clip, not the time elapsed.
  EXPECT_NEAR(source->time(), 0.75f, 1e-3f);
  source->Pause();
  Frames(30);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.75f, 1e-3f);
  source->UnPause();
  Frames(10);
  // Ten more frames add 1/6 s × 1.5 = 0.25 s to the held 0.75, so the paused half second counted
  // for nothing.
  EXPECT_NEAR(source->time(), 1.0f, 1e-3f);
  source->Stop();
  EXPECT_EQ(source->time(), 0.0f);
}

TEST_F(AudioSourceTest, ASourceWithoutAClipOrWithAReleasedOneDoesNotPlay) {
  auto* source = NewSource();
  source->Play();
  EXPECT_FALSE(source->isPlaying());
  auto clip = Tone(1.0f);
  // Released before the source ever plays it, so there are no samples to hold; the next test
  // releases after Play instead.
  clip->UnloadAudioData();
  source->SetClip(clip);
  source->Play();
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, ReleasingAClipThatPlaysLetsItFinishOnTheSamplesTheSourceHolds) {
  auto* source = NewSource();
  auto clip = Tone(0.5f);
  source->SetClip(clip);
  source->Play();
  clip->UnloadAudioData();
  EXPECT_FALSE(clip->isLoaded());
  Frames(15);
  EXPECT_TRUE(source->isPlaying());
  // 35 frames in all are 0.583 s, past the clip's 0.5 s.
  Frames(20);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, DisablingOrDestroyingASourceSilencesIt) {
  auto* source = NewSource();
  source->SetClip(Tone(1.0f));
  // Looped, so it cannot fall silent by simply reaching its end.
  source->SetLoop(true);
  source->Play();
  source->SetEnabled(false);
  EXPECT_FALSE(source->isPlaying());
  // Counted after the disabling: a disabled source still keeps its voice, and only destroying it
  // gives the voice back.
  const int voices = engine::AudioModule::Ensure().mixer().VoiceCount();
  engine::Destroy(&source->gameObject());
  Frames(1);
  EXPECT_EQ(engine::AudioModule::Ensure().mixer().VoiceCount(), voices - 1);
}

TEST_F(AudioSourceTest, TheListenersPauseStopsEverySoundButThoseThatIgnoreItAndItsVolumeSparesTheIgnorers) {
  auto* crowd = NewSource("crowd");
  auto* music = NewSource("music");
  music->SetIgnoreListenerVolume(true);
  for (auto* s : {crowd, music}) {
    s->SetClip(Tone(10.0f));
    s->Play();
  }
  engine::AudioListener::SetVolume(0.5f);
  const std::string capture = m_Dir + "/mix.wav";
  ASSERT_TRUE(engine::AudioModule::Ensure().StartCapture(capture));
  Frames(6);
  engine::AudioListener::SetPause(true);
  Frames(6);
  EXPECT_TRUE(engine::AudioListener::pause());
  engine::AudioModule::Ensure().StopCapture();
  const auto mix = ReadWav(capture);
  // Twelve frames of 735 samples: the six paused ones are written too, as silence, rather than
  // left out of the file.
  ASSERT_EQ(mix.size(), 8820u);
  // 0.5 × 0.5 for the crowd plus 0.5 for the music, then nothing at all.
  EXPECT_NEAR(mix[100], 0.75f, 1e-3f);
  // The pause begins at sample 4410 (6 × 735), so sample 8000 lies well inside it.
  EXPECT_NEAR(mix[8000], 0.0f, 1e-4f);
  EXPECT_NEAR(crowd->time(), 0.1f, 1e-3f);
}

TEST_F(AudioSourceTest, ClipsDecodeFromWavFlacAndOggAndStereoBecomesOneChannel) {
  std::vector<float> stereo;
  // Interleaved pairs, left then right: 2205 pairs at 22050 Hz last 0.1 s, and their mean, (0.5 +
  // 0.25) / 2 = 0.375, is what the single channel must hold. The tolerance leaves room for Vorbis,
  // which is lossy.
  for (int i = 0; i < 2205; ++i) {
    stereo.push_back(0.5f);
    stereo.push_back(0.25f);
  }
  WriteSoundFile(m_Dir + "/a.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2, stereo);
  WriteSoundFile(m_Dir + "/a.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 2, stereo);
  WriteSoundFile(m_Dir + "/a.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 2, stereo);
  for (const char* name : {"a.wav", "a.flac", "a.ogg"}) {
    auto clip = engine::AudioClip::Load(name);
    ASSERT_TRUE(clip) << name;
    EXPECT_EQ(clip->frequency(), 22050) << name;
    EXPECT_NEAR(clip->length(), 0.1f, 2e-3f) << name;
    EXPECT_NEAR((*clip->data())[1000], 0.375f, 0.02f) << name;
  }
  // Loaded twice, decoded once.
  EXPECT_EQ(engine::AudioClip::Load("a.ogg"), engine::AudioClip::Load("a.ogg"));
  // Its length asked for before anything else decodes it too (the rate comes with it).
  engine::Resources::ClearCache();
  // With the cache emptied this is a fresh clip, and length() is the first thing asked of it.
  EXPECT_NEAR(engine::AudioClip::Load("a.flac")->length(), 0.1f, 2e-3f);
}

TEST_F(AudioSourceTest, AMissingOrBrokenFileLoadsNoClipAndSaysWhich) {
  std::vector<std::string> errors;
  // The sink writes to a local vector by reference, so it has to be removed before the test
  // returns.
  const int sink = engine::Log::AddSink([&](engine::LogLevel level, const std::string& line) {
    if (level == engine::LogLevel::Error) errors.push_back(line);
  });
  std::FILE* f = std::fopen((m_Dir + "/broken.ogg").c_str(), "w");
  std::fputs("not a sound", f);
  std::fclose(f);
  EXPECT_FALSE(engine::AudioClip::Load("missing.wav"));
  EXPECT_FALSE(engine::AudioClip::Load("broken.ogg"));
  engine::Log::RemoveSink(sink);
  // One error for each failed load, in order, so errors[1] belongs to the broken file.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[1].find("broken.ogg"), std::string::npos);
}

TEST_F(AudioSourceTest, AHeadlessAsynchronousLoadIsDoneOnTheFrameAfterTheRequestAndSharesTheCache) {
  WriteSoundFile(m_Dir + "/crowd.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 1, std::vector<float>(22050, 0.1f));
  auto request = engine::AudioClipRequest::Start("crowd.ogg");
  EXPECT_FALSE(request->isDone());
  EXPECT_FALSE(request->asset());
  Frames(1);
  ASSERT_TRUE(request->isDone());
  ASSERT_TRUE(request->asset());
  EXPECT_NEAR(request->asset()->length(), 1.0f, 1e-3f);
  // Compares the clip itself, not its contents: a later plain load must give the object the
  // request made.
  EXPECT_EQ(request->asset(), engine::AudioClip::Load("crowd.ogg"));

  auto missing = engine::AudioClipRequest::Start("none.ogg");
  Frames(1);
  // Done does not mean loaded: a missing file finishes its request with no asset, so a caller has
  // to check both.
  EXPECT_TRUE(missing->isDone());
  EXPECT_FALSE(missing->asset());
}

TEST_F(AudioSourceTest, AHeadlessClipNobodyHearsEndsByItsHeaderAndIsDecodedOnlyOnceHeard) {
  // The flag belongs to the application, not to this engine, so the former value is kept and put
  // back at the end.
  const bool headless = engine::Application::isHeadless();
  engine::Application::SetHeadless(true);
  WriteSoundFile(m_Dir + "/hit.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 1, std::vector<float>(2205, 0.5f));
  const auto loaded = engine::AudioClip::Load("hit.ogg");
  // Decode gives the samples at once and serves as the reference for the clip that has only its
  // header's figures so far.
  const auto decoded = engine::AudioClip::Decode(m_Dir + "/hit.ogg");
  ASSERT_TRUE(loaded);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(loaded->samples(), decoded->samples());
  EXPECT_EQ(loaded->frequency(), decoded->frequency());
  auto* unheard = NewSource("unheard");
  auto* reference = NewSource("decoded");
  unheard->SetClip(loaded);
  reference->SetClip(decoded);
  unheard->Play();
  reference->Play();
  // Compared before each step, so frame 0 covers the state right after Play. The clip lasts 2205 /
  // 22050 = 0.1 s, about six frames, and the rest check that both stay ended alike.
  for (int frame = 0; frame < 30; ++frame) {
    EXPECT_EQ(unheard->isPlaying(), reference->isPlaying()) << "frame " << frame;
    EXPECT_EQ(unheard->time(), reference->time()) << "frame " << frame;
    Frames(1);
  }
  EXPECT_FALSE(unheard->isPlaying());
  EXPECT_TRUE(loaded->awaitsDecode()) << "nobody heard it, so it was never decoded";
  // Heard (a capture), the next play decodes it.
  ASSERT_TRUE(engine::AudioModule::Ensure().StartCapture(m_Dir + "/capture.wav"));
  unheard->Play();
  // No frame has run since Play, so it is the play itself that decodes, not a later mix.
  EXPECT_FALSE(loaded->awaitsDecode());
  ASSERT_TRUE(loaded->data());
  EXPECT_EQ(*loaded->data(), *decoded->data());
  engine::AudioModule::Ensure().StopCapture();
  engine::Application::SetHeadless(headless);
}

TEST_F(AudioSourceTest, TheCaptureHoldsWhatTheMixerPlayedAtItsRate) {
  auto* source = NewSource();
  source->SetClip(Tone(0.1f, 0.5f, 22050));  // resampled up to the output rate
  source->SetVolume(0.5f);
  const std::string capture = m_Dir + "/capture.wav";
  // Begun before the play, so the delay's silence is in the file and sample positions count from
  // the request.
  ASSERT_TRUE(engine::AudioModule::Ensure().StartCapture(capture));
  source->PlayDelayed(0.05f);
  Frames(12);
  engine::AudioModule::Ensure().StopCapture();
  int rate = 0;
  const auto mix = ReadWav(capture, &rate);
  EXPECT_EQ(rate, kRate);
  ASSERT_EQ(mix.size(), 8820u);
  int first = -1, last = -1;
  // Finds the first and last audible samples; anything within 1e-4 of zero counts as silence.
  for (size_t i = 0; i < mix.size(); ++i)
    if (std::fabs(mix[i]) > 1e-4f) {
      if (first < 0) first = static_cast<int>(i);
      last = static_cast<int>(i);
    }
  // The 0.05 s delay is 2205 samples at 44100. The tone's 2205 samples at 22050 Hz become 4410 at
  // the output rate, and the end may be off by two because of the resampling.
  EXPECT_EQ(first, 2205);
  EXPECT_NEAR(last, 2205 + 4410, 2);
  EXPECT_NEAR(mix[4000], 0.25f, 1e-3f);
}

TEST_F(AudioSourceTest, ACaptureThatCannotBeOpenedIsRefused) {
  EXPECT_FALSE(engine::AudioModule::Ensure().StartCapture(m_Dir + "/no/such/folder/x.wav"));
}

TEST_F(AudioSourceTest, TheFirstLiveListenerIsFound) {
  EXPECT_EQ(engine::AudioListener::Find(), nullptr);
  auto* listener = engine::GameObject::Create("ears")->AddComponent<engine::AudioListener>();
  EXPECT_EQ(engine::AudioListener::Find(), listener);
}

}  // namespace
