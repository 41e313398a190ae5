#pragma once
// The game's one audio object. Every sound is asked for by id through TryPlaySound or
// one of the shuffle-bag draws. Nothing is heard yet: each request is traced as a
// "sound" line with its id, so runs and tests can follow what would play.
#include "core/cShuffleBag.h"
#include "engine/Component.h"

#include <optional>
#include <string>

class cAudioManager : public engine::Component {
public:
  enum class eSound : int {
    NOT_SET = -1,
    BUTTON_PRESS = 0,
    HIT_COUNT = 4,
    // gameplay
    STAGE_START = 100, STAGE_FAILED, STAGE_COMPLETE, RUNNING, SPRINTING, JUMPING_01, JUMPING_02, SPINNING,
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
    THATS_GOTTA_HURT = 1200, OH, BIG_HIT, OH_NO, TAKEDOWN,
    OMG = 1300, SMOOTH, STYLIN, WOAH, NICE, AMAZING, AWESOME, NO_WAY, FLAWLESS, HES_HEATIN_UP, HES_ON_FIRE,
    HE_JUST_MADE_THAT_LOOK_EASY, THERES_NO_STOPPIN_HIM, HES_EXPLOSIVE, I_DONT_EVEN_HAVE_WORDS_FOR_THAT,
    CHECK_HIM_OUT, PERFECTION, THE_CROWD_CHEERING_ON_THE_ROOKIE, OKAY_OKAY, HE_EARNIN_STYLE_POINTS_NOW, OH_MAN,
    THAT_BOY_IS_GOOD,
    // stage announcements STAGE_001 .. STAGE_100 are 1399 + n
    STAGE_001 = 1400,
    STAGE_100 = 1499,
    COUNT = 1500,
  };
  enum class eMusic : int { NOT_SET = -1, MAIN_MENU = 0, COUNT = 1 };
  enum class eAmbient : int { NOT_SET = -1, CROWD_LOOP = 0, COUNT = 1 };
  enum class eAmbientTransitionType : int { FADE_IN_OUT = 0, CROSS_FADE = 1 };

  // The member name of an id ("STAGE_007" for 1406); the number for ids without one.
  static std::string SoundName(eSound sound);

  void Awake() override;

  // Plays through the registered audio manager; nothing when there is none.
  static void Play(eSound sound);

  void TryPlaySound(eSound sound, std::optional<float> delay = std::nullopt, bool allowDuplicates = true,
                    bool bypassReverb = true, float fPitch = 1.0f, std::optional<float> volume = std::nullopt,
                    bool bFadeIn = false);
  void StopSound(eSound sound, bool bFadeOut = false);
  // No sound plays yet, so none is ever playing.
  bool IsSoundPlaying(eSound sound) const;

  // Shuffle-bag draws: each plays the next id of its own bag.
  void GetCrowdCheerSound();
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

  void PlayMusic(eMusic music);
  void ChangeAmbient(eAmbient newAmbient, float fFadeTime = 0.0f,
                     eAmbientTransitionType transitionType = eAmbientTransitionType::FADE_IN_OUT);

private:
  cShuffleBag<eSound> m_CrowdCheer;
  cShuffleBag<eSound> m_CharacterSuccess;
  cShuffleBag<eSound> m_CharacterDodgedIncorrectly;
  cShuffleBag<eSound> m_EnteringSurgemode;
  cShuffleBag<eSound> m_TackledByDefender;
  cShuffleBag<eSound> m_DummiesImpact;
  cShuffleBag<eSound> m_CharacterRunning;
  cShuffleBag<eSound> m_CharacterSpin;
  cShuffleBag<eSound> m_CharacterJuke;
  cShuffleBag<eSound> m_CharacterJump;
  cShuffleBag<eSound> m_BreakableWall;
};
