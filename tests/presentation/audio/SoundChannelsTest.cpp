// The sound side of the audio object: channels in rotation, the commentary lock, the
// switches, the fades and the pauses, heard through the stepped mixer.
#include "AudioManagerFixture.h"

#include "engine/audio/AudioListener.h"
#include "presentation/audio/cIngameSound.h"
#include "services/AdFrameworkManager.h"

namespace audio_test {
namespace {

// No frame runs while the channels fill up, so the 32 two-second tones are all still playing when
// the cursor wraps from 31 to 0. The next sound then cuts off the one on channel 0.
TEST_F(AudioManagerFixture, ChannelsAreNamedInOrderAndThe33rdNonLoopingSoundTakesChannel0) {
  MakeDefault();
  ASSERT_EQ(audio->m_Channels.size(), 32u);
  EXPECT_EQ(Channel(0).gameObject().name(), "Channel_0");
  EXPECT_EQ(Channel(31).gameObject().name(), "Channel_31");
  for (int i = 0; i < 32; ++i) audio->TryPlaySound(S::SCORE_100);
  EXPECT_EQ(PlayingChannels(), 32);
  EXPECT_EQ(audio->m_NextFreeChannel, 0);
  audio->TryPlaySound(S::LANDING);
  EXPECT_EQ(Mark(0), S::LANDING);
  // The two clips differ in length, 0.2 s against 2 s, which proves that the clip was replaced and
  // not just the mark.
  EXPECT_EQ(Channel(0).clip()->length(), audio->m_SoundsLoaded[S::LANDING].m_AudioClip->length());
  EXPECT_EQ(audio->m_NextFreeChannel, 1);
}

TEST_F(AudioManagerFixture, ALoopingChannelAtTheCursorIsPassedForTheFirstSilentOneThenTheFirstNonLoopingOne) {
  struct Case {
    const char* what;
    int loops;        // channels 0..loops-1 play the loop, the rest play a long effect
    int busy;         // channels playing at all
    int expected;
  };
  // In the first case loops hold channels 0 to 2 and long effects 3 to 9, so the silent channel 10
  // wins over the non-looping 3. In the second nothing is silent and 5 is the first without a
  // loop. In the third no channel qualifies, and the sound takes 0, where the cursor stands.
  for (const Case c : {Case{"a silent channel after the busy ones", 3, 10, 10}, Case{"every channel busy", 5, 32, 5},
                       Case{"every channel looping", 32, 32, 0}}) {
    MakeDefault();
    for (int i = 0; i < c.busy; ++i) audio->TryPlaySound(i < c.loops ? S::RUNNING : S::SCORE_100);
    // Puts the cursor back on a looping channel; otherwise it would stand just after the last busy
    // one.
    audio->m_NextFreeChannel = 0;
    audio->TryPlaySound(S::LANDING);
    EXPECT_EQ(Mark(c.expected), S::LANDING) << c.what;
    // The object goes, with a frame to complete it, before the next case builds its own.
    engine::Destroy(&audio->gameObject());
    Frames(1);
  }
}

TEST_F(AudioManagerFixture, CommentaryBlocksEverySoundUntilItEnds) {
  MakeDefault();
  audio->TryPlaySound(S::OH);
  for (S blocked : {S::BUTTON_PRESS, S::SMOOTH, S::GO}) audio->TryPlaySound(blocked);
  EXPECT_EQ(PlayingChannels(), 1);
  // The blocked sounds did not even claim a channel: the cursor stands just after the commentary
  // on channel 0.
  EXPECT_EQ(audio->m_NextFreeChannel, 1);
  RunFor(2.05f);  // the two-second line is over
  audio->TryPlaySound(S::BUTTON_PRESS);
  EXPECT_EQ(Mark(1), S::BUTTON_PRESS);
  EXPECT_TRUE(audio->IsSoundPlaying(S::BUTTON_PRESS));
}

TEST_F(AudioManagerFixture, DuplicatesCanBeRefusedAndIsSoundPlayingLooksAtEveryChannelWithTheId) {
  MakeDefault();
  audio->TryPlaySound(S::LANDING);
  RunFor(0.1f);
  // The last argument refuses a sound that is already playing. At 0.1 s the first is halfway
  // through its 0.2 s; 0.15 s later it has ended and the same call goes through.
  audio->TryPlaySound(S::LANDING, std::nullopt, false);
  EXPECT_EQ(audio->m_NextFreeChannel, 1) << "refused while the first still plays";
  RunFor(0.15f);
  audio->TryPlaySound(S::LANDING, std::nullopt, false);
  EXPECT_EQ(Mark(1), S::LANDING);
  // Channel 0 has finished (still marked), channel 1 plays: the id is playing.
  EXPECT_FALSE(Channel(0).isPlaying());
  EXPECT_EQ(Mark(0), S::LANDING);
  // A look at only the first channel marked with the id would find the finished one and answer no.
  EXPECT_TRUE(audio->IsSoundPlaying(S::LANDING));
}

TEST_F(AudioManagerFixture, TheSoundEffectsSwitchClaimsChannelsSilentlyAndSparesVoiceAndTheVoiceSwitchStopsIt) {
  MakeDefault();
  // The voice takes channel 0 and the effect channel 1, which the checks below rely on.
  audio->TryPlaySound(S::GO);
  audio->TryPlaySound(S::SCORE_100);
  audio->ToggleSoundsGlobal(false);
  EXPECT_TRUE(Channel(0).isPlaying()) << "voice keeps playing";
  EXPECT_FALSE(Channel(1).isPlaying());
  // COUNT is the mark of a channel that belongs to no sound.
  EXPECT_EQ(Mark(1), S::COUNT);
  audio->TryPlaySound(S::GO);
  EXPECT_EQ(Mark(2), S::GO) << "claimed";
  EXPECT_FALSE(Channel(2).isPlaying()) << "but silent";
  audio->ToggleVOGlobal(false);
  EXPECT_FALSE(Channel(0).isPlaying());
  EXPECT_EQ(Mark(0), S::COUNT);
  audio->ToggleSoundsGlobal(true);
  audio->TryPlaySound(S::GO);
  // The claim on channel 2 had moved the cursor to 3, and it stays there even though the effects
  // are switched on again.
  EXPECT_EQ(audio->m_NextFreeChannel, 3) << "voice off: not even a channel";
}

TEST_F(AudioManagerFixture, AFadedStopFreesTheChannelAtOnceAndSilencesItOverAThirdOfASecond) {
  MakeDefault();
  audio->TryPlaySound(S::SCORE_100);
  audio->StopSound(S::SCORE_100, true);
  // The mark goes at once although the tone is still heard, so the channel can be taken during the
  // fade.
  EXPECT_EQ(Mark(0), S::COUNT);
  RunFor(0.3f);
  EXPECT_TRUE(Channel(0).isPlaying());
  // Full volume is lost in a third of a second, so 0.3 s takes off 0.9 and leaves 0.1.
  EXPECT_NEAR(Channel(0).volume(), 0.1f, 0.01f);
  RunFor(0.05f);
  EXPECT_FALSE(Channel(0).isPlaying());
}

TEST_F(AudioManagerFixture, ANewSoundOnAChannelStillFadingOutIsNotSilencedByTheFade) {
  MakeDefault();
  for (int i = 0; i < 32; ++i) audio->TryPlaySound(S::SCORE_100);
  audio->StopSound(S::SCORE_100, true);
  audio->TryPlaySound(S::LANDING);  // takes channel 0, still fading out
  EXPECT_EQ(Mark(0), S::LANDING);
  // Shorter than the 0.2 s tone, so it is still playing, but long enough for a leftover fade to
  // have pulled the volume down to about 0.55.
  RunFor(0.15f);
  EXPECT_TRUE(Channel(0).isPlaying());
  EXPECT_FLOAT_EQ(Channel(0).volume(), 1.0f);
}

TEST_F(AudioManagerFixture, AFadeInRisesToTheTableVolumeTimesTheFactor) {
  Make({Row(S::SCORE_100, "long.wav", false, false, 0.8f)});
  audio->TryPlaySound(S::SCORE_100, std::nullopt, true, true, 1.0f, 0.5f, true);
  EXPECT_EQ(Channel(0).volume(), 0.0f);
  RunFor(0.1f);
  // The volume rises by 3 a second whatever the target, so 0.1 s gives 0.3. The target is 0.8
  // times 0.5, or 0.4, reached after about 0.13 s and not exceeded.
  EXPECT_NEAR(Channel(0).volume(), 0.3f, 0.01f);
  RunFor(0.1f);
  EXPECT_FLOAT_EQ(Channel(0).volume(), 0.4f);
  // A finished fade must leave the list, or it would keep hold of the channel's volume.
  EXPECT_TRUE(audio->m_SoundsToFade.empty());
}

TEST_F(AudioManagerFixture, ADelayedSoundStartsLateAndThePitchIsSet) {
  MakeDefault();
  audio->TryPlaySoundPitched(S::BUTTON_PRESS, 0.6f);
  EXPECT_FLOAT_EQ(Channel(0).pitch(), 0.6f);
  audio->TryPlaySound(S::LANDING, 1.0f);
  // Half of the one-second delay. After 1.1 s in all the sound is about 0.1 s in, and the check
  // asks for half of that.
  RunFor(0.5f);
  EXPECT_EQ(Channel(1).time(), 0.0f) << "still waiting";
  RunFor(0.6f);
  EXPECT_GT(Channel(1).time(), 0.05f);
}

TEST_F(AudioManagerFixture, AnUnloadedSoundSaysSoAndPlaysNothing) {
  MakeDefault();
  // The usual rows hold no entry for this id.
  audio->TryPlaySound(S::TOUCHDOWN);
  EXPECT_EQ(PlayingChannels(), 0);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "Trying to play sound which was not loaded properly -> TOUCHDOWN. Check sounds list.");
}

TEST_F(AudioManagerFixture, StopAllSoundsFreesEveryChannel) {
  MakeDefault();
  for (S s : {S::RUNNING, S::SCORE_100, S::GO}) audio->TryPlaySound(s);
  audio->StopAllSounds();
  EXPECT_EQ(PlayingChannels(), 0);
  for (int c = 0; c < 3; ++c) EXPECT_EQ(Mark(c), S::COUNT);
  // Channel 0 played the loop. Its loop flag has to go too, because the search for a channel
  // passes over looping ones.
  EXPECT_FALSE(Channel(0).loop());
}

TEST_F(AudioManagerFixture, PausingInGameSoundsHoldsAllButInterfaceSoundsAndResumesExactlyThose) {
  MakeDefault();
  audio->TryPlaySound(S::SCORE_100);
  // Its row is marked as an interface sound, so it plays on through the pause.
  audio->TryPlaySound(S::UI_XP_LOOP);
  audio->PauseIngameSounds(true);
  EXPECT_FALSE(Channel(0).isPlaying());
  EXPECT_TRUE(Channel(1).isPlaying());
  const float held = Channel(0).time();
  RunFor(0.5f);
  EXPECT_EQ(Channel(0).time(), held);
  audio->PauseIngameSounds(false);
  EXPECT_TRUE(Channel(0).isPlaying());
  // A flag left set would mark a channel as still held by a pause that is over.
  EXPECT_TRUE(audio->m_ChannelAudioPaused == std::vector<bool>(32, false));
}

TEST_F(AudioManagerFixture, AnAdvertWithSoundHoldsTheListener) {
  MakeDefault();
  AdFrameworkManager::AdvertsHaveAudio(true);
  EXPECT_TRUE(engine::AudioListener::pause());
  AdFrameworkManager::AdvertsHaveAudio(false);
  EXPECT_FALSE(engine::AudioListener::pause());
  engine::Destroy(&audio->gameObject());
  Frames(1);
  // The event is static and outlives the object, so the destroyed object has to have taken its
  // handler off.
  EXPECT_EQ(AdFrameworkManager::AdvertsHaveAudio.count(), 0u);
}

TEST_F(AudioManagerFixture, ASceneSoundFollowsTheSwitchAndLeavesTheListWhenDestroyed) {
  MakeDefault();
  auto* object = engine::GameObject::Create("StadiumLoop");
  auto* source = object->AddComponent<engine::AudioSource>();
  // Clip and loop flag are set before the frame in which the scene sound starts by itself, as it
  // has nothing to play without them.
  source->SetClip(audio->m_SoundsLoaded[S::RUNNING].m_AudioClip);
  source->SetLoop(true);
  object->AddComponent<cIngameSound>();
  Frames(1);
  ASSERT_EQ(audio->m_IngameSounds.size(), 1u);
  EXPECT_TRUE(source->isPlaying()) << "auto-play";
  audio->ToggleSoundsGlobal(false);
  EXPECT_FALSE(source->isPlaying());
  audio->ToggleSoundsGlobal(true);
  audio->PauseIngameSounds(true);
  EXPECT_FALSE(source->isPlaying());
  audio->PauseIngameSounds(false);
  EXPECT_TRUE(source->isPlaying());
  engine::Destroy(object);
  Frames(1);
  EXPECT_TRUE(audio->m_IngameSounds.empty());
}

TEST_F(AudioManagerFixture, WithoutAListenerTheAttachmentIsLoggedAndWithOneTheObjectMovesUnderIt) {
  {
    // Built by hand, because Make turns off the attachment tested here. The first object finds no
    // listener; the second is created after the camera has one.
    engine::Engine::BuildScope build;
    audio = engine::GameObject::Create("AudioManager")->AddComponent<cAudioManager>();
  }
  Frames(1);
  EXPECT_NE(std::find(errors.begin(), errors.end(), "There is no Audio Listener in the scene!"), errors.end());
  auto* ears = engine::GameObject::Create("Camera");
  ears->AddComponent<engine::AudioListener>();
  ears->transform().SetPosition({4, 5, 6});
  {
    engine::Engine::BuildScope build;
    audio = engine::GameObject::Create("AudioManager2")->AddComponent<cAudioManager>();
  }
  Frames(1);
  // The world position matches the camera's as well, so the object sits right on the listener and
  // not at an offset from it.
  EXPECT_EQ(audio->transform().parent(), &ears->transform());
  EXPECT_EQ(audio->transform().position(), glm::vec3(4, 5, 6));
}

}  // namespace
}  // namespace audio_test
