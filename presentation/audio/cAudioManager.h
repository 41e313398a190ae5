/*
 * Takes sound requests by id and turns them into clips playing on engine audio sources. The editor
 * rows become tables keyed by id when the component is created, so the rows have to be in place by
 * then. Effects and voice lines go from the TryPlaySound family to a channel of the shared pool,
 * while music and ambience keep their own sources, fade fields and switch state. Fades are spread
 * over frames by the Step methods, which work from the elapsed time.
 */
#pragma once
// The game's one audio object: 32 sound channels taken in rotation, the sound table
// loaded at creation, the player's three switches, the pause of in-game sounds, and
// the music and stadium ambience, each on a pair of sources so one can fade out while
// the next fades in (in cAudioManager_Music.cpp). Every request is also traced as a
// "sound" line with its id.
#include "core/cShuffleBag.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

// Used here only through pointers and handles, so a forward declaration is enough. Code that
// touches its members must include the full definition.
class cIngameSound;

class cAudioManager : public engine::Component {
public:
  enum class eSound : int {
    NOT_SET = -1,
    BUTTON_PRESS = 0,
    HIT_COUNT = 4,
    // gameplay
    STAGE_START = 100, STAGE_FAILED, STAGE_COMPLETE, RUNNING, SPRINTING, JUMPING_01, JUMPING_02, SPINNING,
    // Members without a value count on from the one before: STAGE_START is 100, so JUKING_01 is
    // 108 and SCORE_100 is 111. Inserting a member in mid-block shifts the numbers after it, so
    // add new ones at the end of a block.
    JUKING_01, JUKING_02, LANDING, SCORE_100, SCORE_200, SCORE_500, SCORE_1000, SCORE_X2, TIMEGATE,
    ACQUIRING_SCORE, LOSING_SCORE, CORRECTDODGE_SMALL_V1, CORRECTDODGE_SMALL_V2, CORRECTDODGE_BIG_V1,
    CORRECTDODGE_BIG_V2, CORRECTDODGE_STING, INCORRECTDODGE_V1, INCORRECTDODGE_V2, INCORRECTDODGE_STING,
    REDZONE, RUNNING_01, RUNNING_02, RUNNING_03, RUNNING_04, RUNNING_05, RUNNING_06, RUNNING_07, SPRINT_01,
    SPRINT_02, SPRINT_03, SPRINT_04, SPRINT_05, SPRINT_06, SPRINT_07,
    // user interface
    UI_STAGE_COMPLETE = 200, UI_STAGE_FAILED, UI_GENERIC, UI_TOGGLE, UI_SCREEN_TRANSITION, UI_POPUP_ENTRY,
    UI_XP_LOOP, UI_UNLOCK_TRAITS, UI_UNLOCK_LEVEL, UI_COLLECT_REWARD, UI_STAR_1, UI_STAR_2, UI_STAR_3,
    UI_EARN_SP, UI_TEXTBOX_APPEAR, UI_LEVEL_UP, UI_SPEND_SP, UI_LOGO_TRANSITION,
    // tackles and impacts
    TRUCKTACKE_FULL = 500, TRUCKTACKE_HALF, DIVETACKLE_FULL, DIVETACKLE_HALF,
    RUNNINGINTO_WALL_01 = 600, RUNNINGINTO_WALL_02, RUNNINGINTO_JUMP, RUNNINGINTO_BAR, RUNNINGINTO_DUMMY_01,
    RUNNINGINTO_DUMMY_02, RUNNINGINTO_GENERIC,
    // voice
    VO_START = 1000, THREETWOONEGO = 1000, THREE = 1001, TWO, ONE, GO, TOUCHDOWN, OUT_OF_BOUNDS, NICE_DODGE,
    SURGEMODE, NEW_HIGH_SCORE, THREE_STARS, LEVEL_UP, GAME_OVER, SURGEMODE_PARTICLES,
    // VO_START and THREETWOONEGO are both 1000, so a map treats them as one key and a switch
    // cannot have a case for each. The ids of the blocks above end at 606, which leaves every
    // voice id at VO_START or higher.
    THATS_GOTTA_HURT = 1200, OH, BIG_HIT, OH_NO, TAKEDOWN,
    OMG = 1300, SMOOTH, STYLIN, WOAH, NICE, AMAZING, AWESOME, NO_WAY, FLAWLESS, HES_HEATIN_UP, HES_ON_FIRE,
    HE_JUST_MADE_THAT_LOOK_EASY, THERES_NO_STOPPIN_HIM, HES_EXPLOSIVE, I_DONT_EVEN_HAVE_WORDS_FOR_THAT,
    CHECK_HIM_OUT, PERFECTION, THE_CROWD_CHEERING_ON_THE_ROOKIE, OKAY_OKAY, HE_EARNIN_STYLE_POINTS_NOW, OH_MAN,
    THAT_BOY_IS_GOOD,
    // stage announcements STAGE_001 .. STAGE_100 are 1399 + n
    STAGE_001 = 1400,
    // The ids between 1400 and 1499 have no enumerators and are made by a cast, which is valid
    // because the underlying type is fixed as int. Stage 57 is 1399 + 57 = 1456.
    STAGE_100 = 1499,
    // One past the highest id, not the number of sounds, since the blocks leave gaps between them.
    COUNT = 1500,
  };
  // COUNT sizes m_Musiclips and is written out by hand, so a new track needs it raised too.
  // NOT_SET must be ruled out before an id is used as an index, because -1 cast to size_t is a
  // huge number.
  enum class eMusic : int { NOT_SET = -1, MAIN_MENU = 0, COUNT = 1 };
  enum class eAmbient : int { NOT_SET = -1, CROWD_LOOP = 0, COUNT = 1 };
  // CROSS_FADE has the old and new ambience sounding together, which is what takes two sources.
  enum class eAmbientTransitionType : int { FADE_IN_OUT = 0, CROSS_FADE = 1 };
  enum class eMusicSwitchState : int { FADE_OUT_THEN_IN = 0, FADE_IN = 1, FADE_OUT = 2, DONE = 3 };
  // Ambience has a RELOAD step that music lacks: its clip comes through m_AmbientRequest, whereas
  // music clips sit in an array.
  enum class eAmbientSwitchState : int { FADE_OUT = 0, RELOAD = 1, FADE_IN = 2, CROSS_FADE = 3, DONE = 4 };

  // Editor rows.
  struct cSoundClipInfo {
    std::string name;
    eSound sound = eSound::NOT_SET;
    std::string filePath;
    bool looped = false;
    float delay = 0.0f;
    bool UISound = false;
    float volume = 1.0f;
  };
  struct cMusicClipInfo {
    std::string name;
    eMusic music = eMusic::NOT_SET;
    std::string filePath;
    bool looped = false;
    float volume = 1.0f;
  };
  struct cAmbientClipInfo {
    std::string name;
    eAmbient ambient = eAmbient::NOT_SET;
    std::string filePath;
    float volume = 1.0f;
  };
  // A loaded sound.
  struct cSoundData {
    eSound m_Type = eSound::NOT_SET;
    bool m_bLoop = false;
    std::shared_ptr<engine::AudioClip> m_AudioClip;
    float delay = 0.0f;
    float volume = 1.0f;
  };
  struct sSoundFade {
    float volume = 0.0f;  // the target
    int sound = 0;        // the channel
  };
  struct sQueue {
    eMusic m_Music = eMusic::NOT_SET;
    bool m_bOverrideFade = false;
    float m_fFadeTime = 0.0f;
    bool m_bFade = false;
    // Empty means no value was given, which is distinct from 0.
    std::optional<float> m_fFadeAfter;
  };

  // The member name of an id ("STAGE_007" for 1406); the number for ids without one.
  static std::string SoundName(eSound sound);
  // The id of a member name; none for a name that is no member.
  static std::optional<eSound> SoundFromName(const std::string& name);
  // The editor data as authored in content (content/audio/sound_table.json): the
  // channel count, the music fade and the three row lists. Rows naming no known id
  // are logged and left out.
  void ReadSettings(const nlohmann::json& table);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Plays through the registered audio manager; nothing when there is none.
  static void Play(eSound sound);

  // An empty delay or volume means the caller gave none, which differs from an explicit 0. The
  // defaults are positional, so passing a volume means spelling out every argument before it.
  void TryPlaySound(eSound sound, std::optional<float> delay = std::nullopt, bool allowDuplicates = true,
                    bool bypassReverb = true, float fPitch = 1.0f, std::optional<float> volume = std::nullopt,
                    bool bFadeIn = false);
  void TryPlaySoundPitched(eSound sound, float fPitch);
  void StopSound(eSound sound, bool bFadeOut = false);
  void StopAllSounds();
  bool IsSoundPlaying(eSound sound) const;
  void ChangeSoundVolume(eSound sound, float volume);

  // Shuffle-bag draws: each plays the next id of its own bag.
  void GetCrowdCheerSound();
  // These return nothing, so a caller cannot learn which id was drawn.
  void GetCharacterSuccessDodgeSound();
  void GetCharacterIncorrectDodgeSound();
  void GetCharacterSurgemodeSound();
  void GetVOKnockedoutSound();
  void GetDummyImpactSound();
  void GetCharacterRunningSound();
  void GetCharacterSpinSound();
  void GetCharacterJukeSound();
  void GetCharacterJumpSound();
  void GetBreakableWallSound();

  void ToggleSoundsGlobal(bool enabled);
  void ToggleVOGlobal(bool enabled);
  void ToggleMusicGlobal(bool bEnabled);
  // Reports the switch alone. m_bSoundsPaused is not consulted, so true does not mean that
  // anything can be heard.
  bool IsAudioEnabled() const { return m_bSoundEnabled; }
  bool IsMusicEnabled() const { return m_bMusicEnabled; }
  bool IsVOEnabled() const { return m_bVOEnabled; }

  void RegisterInGameSound(cIngameSound* sound);
  void UnregisterInGameSound(cIngameSound* sound);
  void PauseIngameSounds(bool paused);
  // An advert that plays sound holds all of the game's.
  void AdvertsHaveAudio(bool hasAudio);

  // Music and ambience.
  void PlayMusic(eMusic music);
  void PlayMusic(eMusic music, float fFadeTime);
  void StopMusic();
  void StopMusic(float fFadeOutTime, bool clearQueue = false);
  void QueueMusic(eMusic music, float fFadeTime, std::optional<float> fFadeAfter = std::nullopt);
  // This overload needs the fade time as well: QueueMusic(music, false) has too few arguments for
  // it and picks the one above, with false converted to a fade time of 0. With the float form,
  // pass the third argument as a std::optional, since two plain floats match both overloads
  // equally well.
  void QueueMusic(eMusic music, bool bFade, float fFadeTime, std::optional<float> fFadeAfter = std::nullopt);
  // Empties the waiting list only; m_BatchQueue, the current track and a fade in progress are left
  // as they are.
  void ClearQueue() { m_MusicQueue.clear(); }
  void ChangeAmbient(eAmbient newAmbient, float fFadeTime = 0.0f,
                     eAmbientTransitionType transitionType = eAmbientTransitionType::FADE_IN_OUT);
  void StopAmbient(float fFadeOutTime);

  // Editor settings.
  bool m_AutoAttachToAudioListener = true;
  int m_AudioChannels = 32;
  std::vector<cSoundClipInfo> m_SoundsList;
  std::vector<cMusicClipInfo> m_MusicList;
  std::vector<cAmbientClipInfo> m_AmbientList;
  bool m_MusicShouldFadeInOut = true;
  float m_MusicFadeTime = 0.5f;

  // Tables built at creation.
  std::set<eSound> m_SoundIsLooped;
  // Look ids up with find: operator[] on a missing id would insert a volume of 0, not the row
  // default of 1.
  std::map<eSound, float> m_SoundVolume;
  std::map<eSound, std::string> m_SoundsPath;
  std::map<eSound, float> m_SoundIsDelayed;
  std::set<eSound> m_SoundIsUsedInUI;
  std::map<eSound, cSoundData> m_SoundsLoaded;
  std::map<eMusic, cMusicClipInfo> m_MusicClipInfo;
  std::map<eAmbient, cAmbientClipInfo> m_AmbientClipInfo;

  // Channels.
  std::vector<engine::Handle<engine::AudioSource>> m_Channels;
  std::vector<eSound> m_SoundsPlayedOnChannel;
  std::vector<bool> m_ChannelAudioPaused;
  int m_NextFreeChannel = 0;
  std::vector<int> m_SoundsToFadeOut;
  // Entries name a channel, not a sound. Channels are reused in rotation, so an entry left behind
  // would act on the next clip there; ReleaseFades takes the channel number for this reason.
  std::vector<sSoundFade> m_SoundsToFade;

  // Switches.
  bool m_bSoundEnabled = true;
  bool m_bVOEnabled = true;
  bool m_bMusicEnabled = true;
  bool m_bSoundsPaused = false;

  std::vector<engine::Handle<cIngameSound>> m_IngameSounds;

  // Music.
  std::array<engine::Handle<engine::AudioSource>, 2> m_MusicSource;
  std::array<std::shared_ptr<engine::AudioClip>, static_cast<size_t>(eMusic::COUNT)> m_Musiclips;
  eMusic m_CurrentMusic = eMusic::NOT_SET;
  int m_CurrentMusicSource = 0;
  eMusicSwitchState m_MusicSwitchState = eMusicSwitchState::DONE;
  // There is one set of fade fields for both music sources, not one per source.
  float m_fCurrentMusicFadeTime = 0.0f;
  float m_fMusicFadeTimer = 0.0f;
  float m_fMusicFadeStartVolume = 0.0f;
  float m_fMusicFadeEndVolume = 0.0f;
  std::vector<sQueue> m_MusicQueue;
  sQueue m_BatchQueue;

  // Ambience.
  std::array<engine::Handle<engine::AudioSource>, 2> m_Ambient;
  int m_nActiveAmbient = 0;
  // Holds its own copy of the row, so later edits to m_AmbientClipInfo do not reach it. Empty when
  // no ambience is set.
  std::optional<cAmbientClipInfo> m_CurrentAmbient;
  std::shared_ptr<engine::AudioClipRequest> m_AmbientRequest;
  eAmbientSwitchState m_AmbientSwitchState = eAmbientSwitchState::DONE;
  float m_fCurrentAmbientFadeTime = 0.0f;
  float m_fAmbientFadeTimer = 0.0f;
  float m_fAmbientStartVolume = 0.0f;

private:
  void BuildTables();
  void CreateSources();
  void LoadSoundClips();
  void LoadMusic();
  void FillShuffleBags();
  void ReadSwitches();
  void AttachToAudioListener();

  // The volume is settled by this point and is a plain float, while the delay may still be empty.
  void PlaySound(const std::shared_ptr<engine::AudioClip>& clip, eSound sound, bool loop, std::optional<float> delay,
                 float volume, bool bypassReverb, float fPitch, bool bFadeIn);
  // Rotation wraps: with 32 channels, index 0 follows 31.
  int TakeChannel();
  bool ChannelPlays(int channel) const;
  // The index is not checked, so it must lie between 0 and m_Channels.size() - 1.
  engine::AudioSource* Channel(int channel) const { return m_Channels[static_cast<size_t>(channel)].get(); }
  void ReleaseFades(int channel);
  void StepFadeOuts(float dt);
  void StepFades(float dt);

  void PlayMusicFaded(eMusic music, bool fade, float fadeTime);
  // Unchecked as well: only 0 and 1 are valid.
  engine::AudioSource* MusicSource(int index) const { return m_MusicSource[static_cast<size_t>(index)].get(); }
  void StepMusic(float dt);
  void StepMusicQueue();
  engine::AudioSource* AmbientSource(int index) const { return m_Ambient[static_cast<size_t>(index)].get(); }
  void StepAmbient(float dt);
  // Takes a reference, so the pointer from AmbientSource must be known to be non-null before it is
  // dereferenced for this call.
  void ReleaseAmbientSource(engine::AudioSource& source);

  int m_AdvertsHandler = 0;
  std::vector<int> m_PausedChannels;

  // Each group has a bag of its own, so drawing from one does not disturb the order of another.
  cShuffleBag<eSound> m_CharacterRunning;
  cShuffleBag<eSound> m_CrowdCheer;
  cShuffleBag<eSound> m_CharacterSuccess;
  cShuffleBag<eSound> m_CharacterDodgedIncorrectly;
  cShuffleBag<eSound> m_EnteringSurgemode;
  cShuffleBag<eSound> m_BreakableWalls;
  cShuffleBag<eSound> m_TackledByDefender;
  cShuffleBag<eSound> m_DummiesImpact;
  cShuffleBag<eSound> m_CharacterSpin;
  cShuffleBag<eSound> m_CharacterJuke;
  cShuffleBag<eSound> m_CharacterJump;
};
