// The music and the crowd: each on a pair of sources, faded by the audio object's
// step, the crowd loaded asynchronously and released when it fades out.
#include "AudioManagerFixture.h"

namespace audio_test {
namespace {

using M = cAudioManager::eMusic;
using A = cAudioManager::eAmbient;
using MS = cAudioManager::eMusicSwitchState;
using AS = cAudioManager::eAmbientSwitchState;

engine::AudioSource& Music(cAudioManager& audio, int i) { return *audio.m_MusicSource[static_cast<size_t>(i)].get(); }
engine::AudioSource& Crowd(cAudioManager& audio, int i) { return *audio.m_Ambient[static_cast<size_t>(i)].get(); }

// The default fade lasts 0.5 s and ends at the 0.6 of the music row.
TEST_F(AudioManagerFixture, TheThemeFadesInOverHalfASecondAndAskingAgainAtFullVolumeDoesNothing) {
  MakeDefault();
  audio->PlayMusic(M::MAIN_MENU);
  EXPECT_EQ(audio->m_MusicSwitchState, MS::FADE_IN);
  RunFor(0.25f);
  // Halfway through the fade the volume is half of 0.6. The tolerance of 0.02 is one frame's
  // worth, 0.6 over 30 frames.
  EXPECT_NEAR(Music(*audio, 0).volume(), 0.3f, 0.02f);
  RunFor(0.3f);
  EXPECT_EQ(audio->m_MusicSwitchState, MS::DONE);
  EXPECT_FLOAT_EQ(Music(*audio, 0).volume(), 0.6f);
  // No frame runs between this reading and the comparison, so the play position could differ only
  // if the second request had restarted the track.
  const float played = Music(*audio, 0).time();
  audio->PlayMusic(M::MAIN_MENU);
  EXPECT_EQ(audio->m_MusicSwitchState, MS::DONE);
  EXPECT_EQ(Music(*audio, 0).time(), played);
  EXPECT_TRUE(Music(*audio, 0).ignoreListenerVolume());
}

TEST_F(AudioManagerFixture, StopMusicFadesOutOverHalfASecondThenStops) {
  MakeDefault();
  audio->PlayMusic(M::MAIN_MENU);
  // Lets the fade-in finish, so that the fade-out starts from the full 0.6 and is at 0.3 after a
  // quarter of a second.
  RunFor(0.6f);
  audio->StopMusic();
  EXPECT_EQ(audio->m_MusicSwitchState, MS::FADE_OUT);
  RunFor(0.25f);
  EXPECT_NEAR(Music(*audio, 0).volume(), 0.3f, 0.02f);
  RunFor(0.3f);
  EXPECT_FALSE(Music(*audio, 0).isPlaying());
  EXPECT_EQ(audio->m_MusicSwitchState, MS::DONE);
}

TEST_F(AudioManagerFixture, TheThemeAskedForWhileFadingInFadesOutThenInOnTheOtherSource) {
  MakeDefault();
  // The current source starts at 0, and a start without a fade moves to the other one at the full
  // row volume.
  audio->PlayMusic(M::MAIN_MENU, 0.0f);  // without a fade: straight onto the other source
  EXPECT_EQ(audio->m_CurrentMusicSource, 1);
  EXPECT_TRUE(Music(*audio, 1).isPlaying());
  EXPECT_FLOAT_EQ(Music(*audio, 1).volume(), 0.6f);
  audio->StopMusic(0.0f);
  // After the immediate stop the theme comes back on the same source 1, this time over a full
  // second, so it stands at 0.3 after half of it.
  audio->PlayMusic(M::MAIN_MENU, 1.0f);
  RunFor(0.5f);
  EXPECT_NEAR(Music(*audio, 1).volume(), 0.3f, 0.02f);
  audio->PlayMusic(M::MAIN_MENU, 1.0f);  // playing, but not yet done
  EXPECT_EQ(audio->m_MusicSwitchState, MS::FADE_OUT_THEN_IN);
  RunFor(0.5f);
  // The fade-out starts from the level reached, 0.3, and not from 0.6: half of its second leaves
  // 0.15.
  EXPECT_NEAR(Music(*audio, 1).volume(), 0.15f, 0.02f);
  // Covers the remaining half second and three frames more, enough for the switch to source 0 but
  // far from the end of its one-second fade-in.
  RunFor(0.55f);
  EXPECT_EQ(audio->m_CurrentMusicSource, 0);
  EXPECT_EQ(audio->m_MusicSwitchState, MS::FADE_IN);
  EXPECT_FALSE(Music(*audio, 1).isPlaying());
  RunFor(1.05f);
  EXPECT_EQ(audio->m_MusicSwitchState, MS::DONE);
  EXPECT_FLOAT_EQ(Music(*audio, 0).volume(), 0.6f);
}

TEST_F(AudioManagerFixture, TheMusicSwitchFreezesTheFadeAndRestartsTheTrackButPlaysNothingWithNoTrackChosen) {
  MakeDefault();
  // Turning the switch off and on before a track was requested must neither start a source nor log
  // an error.
  audio->ToggleMusicGlobal(false);
  audio->ToggleMusicGlobal(true);  // no track asked for yet
  EXPECT_FALSE(Music(*audio, 0).isPlaying());
  EXPECT_FALSE(Music(*audio, 1).isPlaying());
  EXPECT_TRUE(errors.empty());
  audio->PlayMusic(M::MAIN_MENU);
  RunFor(0.2f);
  audio->ToggleMusicGlobal(false);
  EXPECT_FALSE(Music(*audio, 0).isPlaying());
  const float frozen = audio->m_fMusicFadeTimer;
  // Twice the length of the whole fade, so a timer that was still running would show.
  RunFor(1.0f);
  EXPECT_EQ(audio->m_fMusicFadeTimer, frozen);
  // The switch went off 0.2 s into the half-second fade, so there is still fading left to do and
  // the state is FADE_IN again.
  audio->ToggleMusicGlobal(true);
  EXPECT_TRUE(Music(*audio, 0).isPlaying());
  EXPECT_EQ(audio->m_MusicSwitchState, MS::FADE_IN);
}

TEST_F(AudioManagerFixture, TheQueueWaitsForTheMusicToBeDoneAndPastTheFadeAfterTimeOrSilent) {
  MakeDefault();
  audio->PlayMusic(M::MAIN_MENU);
  // The last argument holds the entry back until the current track has played 1.5 s. After 1.0 s
  // the fade is long done but that time is not reached, so the entry stays; at 1.6 s it is taken.
  audio->QueueMusic(M::MAIN_MENU, 0.0f, std::optional<float>(1.5f));
  RunFor(1.0f);
  EXPECT_EQ(audio->m_MusicQueue.size(), 1u);
  RunFor(0.6f);
  // Taken once the theme had played 1.5 s; the same theme at full volume plays on.
  EXPECT_TRUE(audio->m_MusicQueue.empty());
  EXPECT_EQ(audio->m_CurrentMusicSource, 0);
  // A restarted track would be close to zero here.
  EXPECT_GT(Music(*audio, 0).time(), 1.5f);
  audio->StopMusic(0.0f);
  // With the music silent there is nothing to wait for: a single frame takes the entry and starts
  // its fade-in.
  audio->QueueMusic(M::MAIN_MENU, 0.5f);
  Frames(1);
  EXPECT_TRUE(audio->m_MusicQueue.empty());
  EXPECT_EQ(audio->m_MusicSwitchState, MS::FADE_IN);
  EXPECT_TRUE(Music(*audio, 0).isPlaying());
  // Cleared before any frame runs, so the entry cannot have been taken by the step instead.
  audio->QueueMusic(M::MAIN_MENU, true, 0.5f);
  audio->ClearQueue();
  EXPECT_TRUE(audio->m_MusicQueue.empty());
}

TEST_F(AudioManagerFixture, TheCrowdLoadsOnTheNextFrameAndFadesInOverHalfASecond) {
  MakeDefault();
  audio->ChangeAmbient(A::CROWD_LOOP);
  // The request alone only marks the reload; the source starts on the next frame, at volume zero.
  EXPECT_EQ(audio->m_AmbientSwitchState, AS::RELOAD);
  Frames(1);
  EXPECT_EQ(audio->m_AmbientSwitchState, AS::FADE_IN);
  EXPECT_TRUE(Crowd(*audio, 0).isPlaying());
  EXPECT_TRUE(Crowd(*audio, 0).loop());
  EXPECT_EQ(Crowd(*audio, 0).volume(), 0.0f);
  RunFor(0.25f);
  // Half of the 0.5 in the crowd row, after half of the fade.
  EXPECT_NEAR(Crowd(*audio, 0).volume(), 0.25f, 0.02f);
  RunFor(0.3f);
  EXPECT_EQ(audio->m_AmbientSwitchState, AS::DONE);
  EXPECT_FLOAT_EQ(Crowd(*audio, 0).volume(), 0.5f);
  audio->ChangeAmbient(A::CROWD_LOOP);  // the same again: nothing
  EXPECT_EQ(audio->m_AmbientSwitchState, AS::DONE);
}

TEST_F(AudioManagerFixture, NoAmbienceSilencesTheCrowdAtOnceAndReleasesItsClip) {
  MakeDefault();
  audio->ChangeAmbient(A::CROWD_LOOP);
  RunFor(1.0f);
  // Holds on to the clip itself, so that its loaded state can still be checked once the source has
  // let go of it.
  const auto clip = Crowd(*audio, 0).clip();
  audio->ChangeAmbient(A::NOT_SET);
  Frames(1);
  EXPECT_FALSE(Crowd(*audio, 0).isPlaying());
  EXPECT_FALSE(Crowd(*audio, 0).clip());
  EXPECT_FALSE(clip->isLoaded());
  // The clip goes on the first frame, and the state is checked as DONE after one more.
  Frames(1);
  EXPECT_EQ(audio->m_AmbientSwitchState, AS::DONE);
}

TEST_F(AudioManagerFixture, ACrossFadeBringsTheSecondSourceUpAtHalfAVolumeASecondAndMakesItTheActiveOne) {
  MakeDefault();
  // Once the current row is relabelled below, this second row still carries the CROWD_LOOP id, so
  // the next request has something to find.
  audio->m_AmbientList.push_back({"Crowd", A::CROWD_LOOP, "crowd.wav", 0.5f});
  audio->ChangeAmbient(A::CROWD_LOOP);
  RunFor(1.0f);
  // Asked for a row that is not the current one: pretend the current is another loop.
  audio->m_CurrentAmbient->ambient = A::COUNT;
  // The rise has to start from silence for the volumes below to hold.
  Crowd(*audio, 1).SetVolume(0.0f);
  audio->ChangeAmbient(A::CROWD_LOOP, 0.0f, cAudioManager::eAmbientTransitionType::CROSS_FADE);
  Frames(1);  // the load lands
  EXPECT_TRUE(Crowd(*audio, 1).isPlaying());
  RunFor(0.5f);
  // Both sources move by 0.5 a second: after half a second the second has risen from 0 to 0.25 and
  // the first has dropped from 0.5 to 0.25. The full change takes one second, which the next run
  // passes by three frames.
  EXPECT_NEAR(Crowd(*audio, 1).volume(), 0.25f, 0.02f);
  EXPECT_NEAR(Crowd(*audio, 0).volume(), 0.25f, 0.02f);
  RunFor(0.55f);
  EXPECT_EQ(audio->m_AmbientSwitchState, AS::DONE);
  EXPECT_EQ(audio->m_nActiveAmbient, 1);
  EXPECT_FALSE(Crowd(*audio, 0).clip());
  // No ambience resets the active index; the fade-out finds source 0 empty and silences 1.
  audio->ChangeAmbient(A::NOT_SET);
  EXPECT_EQ(audio->m_nActiveAmbient, 0);
  Frames(1);
  EXPECT_FALSE(Crowd(*audio, 1).isPlaying());
  EXPECT_FALSE(Crowd(*audio, 1).clip());
}

TEST_F(AudioManagerFixture, PausedInGameSoundsHoldTheCrowdsFade) {
  MakeDefault();
  audio->ChangeAmbient(A::CROWD_LOOP);
  // The load has to land first, so that the pause catches the fade and not the reload.
  Frames(1);
  audio->PauseIngameSounds(true);
  // Twice the length of the fade, yet the state must not move. After the pause the fade still
  // needs its half second, which 0.55 s covers.
  RunFor(1.0f);
  EXPECT_EQ(audio->m_AmbientSwitchState, AS::FADE_IN);
  audio->PauseIngameSounds(false);
  RunFor(0.55f);
  EXPECT_EQ(audio->m_AmbientSwitchState, AS::DONE);
}

}  // namespace
}  // namespace audio_test
