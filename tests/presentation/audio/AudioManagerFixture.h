/*
 * Builds an audio object over short generated sound files and steps the engine by hand, so tests
 * can compare volumes and play times with worked-out numbers. SetUp writes the files and collects
 * error logs, a test then calls Make or MakeDefault to create the object, and RunFor moves time on
 * in whole frames. The accessors read the object's own channel lists, so they are valid only after
 * one of the Make calls.
 */
#pragma once
// An audio object over tones written for the test, in an engine with the stepped
// mixer: every length and volume below is the test's own, so timings are exact.
#include "support/SoundFiles.h"

#include "app/StandardModules.h"
#include "core/Main.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/audio/AudioModule.h"
#include "presentation/audio/cAudioManager.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <string>
#include <vector>

namespace audio_test {

using S = cAudioManager::eSound;
constexpr float kFrame = 1.0f / 60.0f;

// Each sample has the same value, level, in a single channel. At 22050 samples a second, 0.2 s
// gives 4410 samples.
inline void WriteTone(const std::string& file, float seconds, float level = 0.5f) {
  WriteSoundFile(file, SF_FORMAT_WAV | SF_FORMAT_FLOAT, 1, std::vector<float>(static_cast<size_t>(seconds * 22050), level));
}

class AudioManagerFixture : public TempContentTest {
protected:
  // The base runs first, because the files below go into its m_Dir.
  void SetUp() override {
    TempContentTest::SetUp();
    WriteTone(m_Dir + "/short.wav", 0.2f);
    WriteTone(m_Dir + "/long.wav", 2.0f);
    WriteTone(m_Dir + "/loop.wav", 0.5f);
    WriteTone(m_Dir + "/music.wav", 4.0f);
    WriteTone(m_Dir + "/crowd.wav", 1.0f);
    AddStandardModules(engine, {.input = false, .physics = false, .navigation = false, .device = false,
                                .animation = false});
    m_Sink = engine::Log::AddSink([this](engine::LogLevel level, const std::string& text) {
      if (level == engine::LogLevel::Error) errors.push_back(text);
    });
  }
  void TearDown() override {
    engine::Log::RemoveSink(m_Sink);
    TempContentTest::TearDown();
  }

  static cAudioManager::cSoundClipInfo Row(S sound, const char* file, bool looped = false, bool ui = false,
                                           float volume = 1.0f) {
    return {cAudioManager::SoundName(sound), sound, file, looped, 0.0f, ui, volume};
  }
  // The audio object with these rows (and the music and crowd rows), woken and started.
  cAudioManager& Make(std::vector<cAudioManager::cSoundClipInfo> rows) {
    {
      // The lists are filled in while the build scope is open, so they are in place before the
      // component wakes. Setting them after the scope would be too late for whatever it loads on
      // waking.
      engine::Engine::BuildScope build;
      audio = engine::GameObject::Create("AudioManager")->AddComponent<cAudioManager>();
      // There is no listener in this scene, and looking for one would log an error and upset the
      // tests that check the errors list.
      audio->m_AutoAttachToAudioListener = false;
      audio->m_SoundsList = std::move(rows);
      audio->m_MusicList = {{"Main Menu", cAudioManager::eMusic::MAIN_MENU, "music.wav", true, 0.6f}};
      audio->m_AmbientList = {{"Crowd", cAudioManager::eAmbient::CROWD_LOOP, "crowd.wav", 0.5f}};
    }
    Frames(1);
    return *audio;
  }
  // The usual rows: short and long effects, a loop, voice, commentary, an interface click.
  cAudioManager& MakeDefault() {
    return Make({Row(S::BUTTON_PRESS, "short.wav", false, true), Row(S::LANDING, "short.wav"),
                 Row(S::SCORE_100, "long.wav"), Row(S::RUNNING, "loop.wav", true), Row(S::GO, "long.wav"),
                 Row(S::OH, "long.wav"), Row(S::SMOOTH, "short.wav"), Row(S::UI_XP_LOOP, "loop.wav", true, true)});
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Frame(kFrame);
  }
  // Rounds to the nearest frame, since the division may land just under a whole number: 0.25 s is
  // 15 frames and 0.55 s is 33.
  void RunFor(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }

  engine::AudioSource& Channel(int c) const { return *audio->m_Channels[static_cast<size_t>(c)].get(); }
  S Mark(int c) const { return audio->m_SoundsPlayedOnChannel[static_cast<size_t>(c)]; }
  int PlayingChannels() const {
    int n = 0;
    for (size_t c = 0; c < audio->m_Channels.size(); ++c) n += audio->m_Channels[c]->isPlaying();
    return n;
  }

  engine::Engine engine;
  // Set by Make and null until then. The component belongs to its game object, so the pointer must
  // not be used after that object is destroyed.
  cAudioManager* audio = nullptr;
  std::vector<std::string> errors;

private:
  int m_Sink = 0;
};

}  // namespace audio_test
