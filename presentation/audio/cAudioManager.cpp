#include "presentation/audio/cAudioManager.h"

#include "core/Main.h"
#include "engine/Trace.h"

#include <array>
#include <fmt/format.h>
#include <utility>

namespace {

using S = cAudioManager::eSound;

// Names of the ranges, in value order from each range's first id.
constexpr const char* kGameplay[] = {
    "STAGE_START", "STAGE_FAILED", "STAGE_COMPLETE", "RUNNING", "SPRINTING", "JUMPING_01", "JUMPING_02",
    "SPINNING", "JUKING_01", "JUKING_02", "LANDING", "SCORE_100", "SCORE_200", "SCORE_500", "SCORE_1000",
    "SCORE_X2", "TIMEGATE", "ACQUIRING_SCORE", "LOSING_SCORE", "CORRECTDODGE_SMALL_V1", "CORRECTDODGE_SMALL_V2",
    "CORRECTDODGE_BIG_V1", "CORRECTDODGE_BIG_V2", "CORRECTDODGE_STING", "INCORRECTDODGE_V1", "INCORRECTDODGE_V2",
    "INCORRECTDODGE_STING", "REDZONE", "RUNNING_01", "RUNNING_02", "RUNNING_03", "RUNNING_04", "RUNNING_05",
    "RUNNING_06", "RUNNING_07", "SPRINT_01", "SPRINT_02", "SPRINT_03", "SPRINT_04", "SPRINT_05", "SPRINT_06",
    "SPRINT_07"};
constexpr const char* kInterface[] = {
    "UI_STAGE_COMPLETE", "UI_STAGE_FAILED", "UI_GENERIC", "UI_TOGGLE", "UI_SCREEN_TRANSITION", "UI_POPUP_ENTRY",
    "UI_XP_LOOP", "UI_UNLOCK_TRAITS", "UI_UNLOCK_LEVEL", "UI_COLLECT_REWARD", "UI_STAR_1", "UI_STAR_2",
    "UI_STAR_3", "UI_EARN_SP", "UI_TEXTBOX_APPEAR", "UI_LEVEL_UP", "UI_SPEND_SP", "UI_LOGO_TRANSITION"};
constexpr const char* kTackles[] = {"TRUCKTACKE_FULL", "TRUCKTACKE_HALF", "DIVETACKLE_FULL", "DIVETACKLE_HALF"};
constexpr const char* kImpacts[] = {"RUNNINGINTO_WALL_01", "RUNNINGINTO_WALL_02", "RUNNINGINTO_JUMP",
                                    "RUNNINGINTO_BAR",     "RUNNINGINTO_DUMMY_01", "RUNNINGINTO_DUMMY_02",
                                    "RUNNINGINTO_GENERIC"};
constexpr const char* kVoice[] = {"VO_START", "THREE",    "TWO",       "ONE",           "GO",
                                  "TOUCHDOWN", "OUT_OF_BOUNDS", "NICE_DODGE", "SURGEMODE", "NEW_HIGH_SCORE",
                                  "THREE_STARS", "LEVEL_UP", "GAME_OVER", "SURGEMODE_PARTICLES"};
constexpr const char* kHits[] = {"THATS_GOTTA_HURT", "OH", "BIG_HIT", "OH_NO", "TAKEDOWN"};
constexpr const char* kPraise[] = {
    "OMG", "SMOOTH", "STYLIN", "WOAH", "NICE", "AMAZING", "AWESOME", "NO_WAY", "FLAWLESS", "HES_HEATIN_UP",
    "HES_ON_FIRE", "HE_JUST_MADE_THAT_LOOK_EASY", "THERES_NO_STOPPIN_HIM", "HES_EXPLOSIVE",
    "I_DONT_EVEN_HAVE_WORDS_FOR_THAT", "CHECK_HIM_OUT", "PERFECTION", "THE_CROWD_CHEERING_ON_THE_ROOKIE",
    "OKAY_OKAY", "HE_EARNIN_STYLE_POINTS_NOW", "OH_MAN", "THAT_BOY_IS_GOOD"};

template <size_t N>
const char* InRange(int value, int first, const char* const (&names)[N]) {
  if (value >= first && value < first + static_cast<int>(N)) return names[value - first];
  return nullptr;
}

}  // namespace

std::string cAudioManager::SoundName(eSound sound) {
  const int v = static_cast<int>(sound);
  switch (sound) {
    case S::NOT_SET: return "NOT_SET";
    case S::BUTTON_PRESS: return "BUTTON_PRESS";
    case S::HIT_COUNT: return "HIT_COUNT";
    case S::COUNT: return "COUNT";
    default: break;
  }
  if (v >= 1400 && v <= 1499) return fmt::format("STAGE_{:03}", v - 1399);
  for (const char* name : {InRange(v, 100, kGameplay), InRange(v, 200, kInterface), InRange(v, 500, kTackles),
                           InRange(v, 600, kImpacts), InRange(v, 1000, kVoice), InRange(v, 1200, kHits),
                           InRange(v, 1300, kPraise)})
    if (name) return name;
  return std::to_string(v);
}

void cAudioManager::Awake() {
  Main::Register(Main::AudioManager, this, "AudioManager");
  for (S s : {S::CORRECTDODGE_SMALL_V1, S::CORRECTDODGE_SMALL_V2, S::CORRECTDODGE_BIG_V1, S::CORRECTDODGE_BIG_V2,
              S::CORRECTDODGE_STING})
    m_CrowdCheer.Add(s);
  for (S s : {S::NICE_DODGE, S::SMOOTH, S::STYLIN, S::WOAH, S::OMG, S::NICE, S::AMAZING, S::AWESOME, S::NO_WAY,
              S::FLAWLESS, S::HE_JUST_MADE_THAT_LOOK_EASY, S::THERES_NO_STOPPIN_HIM, S::HES_EXPLOSIVE,
              S::I_DONT_EVEN_HAVE_WORDS_FOR_THAT, S::CHECK_HIM_OUT, S::PERFECTION,
              S::THE_CROWD_CHEERING_ON_THE_ROOKIE, S::OKAY_OKAY, S::HE_EARNIN_STYLE_POINTS_NOW, S::OH_MAN})
    m_CharacterSuccess.Add(s);
  for (S s : {S::INCORRECTDODGE_V1, S::INCORRECTDODGE_V2}) m_CharacterDodgedIncorrectly.Add(s);
  for (S s : {S::HES_HEATIN_UP, S::HES_ON_FIRE, S::SURGEMODE}) m_EnteringSurgemode.Add(s);
  for (S s : {S::TAKEDOWN, S::OH_NO, S::BIG_HIT, S::THATS_GOTTA_HURT, S::OH}) m_TackledByDefender.Add(s);
  for (S s : {S::RUNNINGINTO_DUMMY_01, S::RUNNINGINTO_DUMMY_02}) m_DummiesImpact.Add(s);
  for (S s : {S::RUNNING_01, S::RUNNING_02, S::RUNNING_03, S::RUNNING_04, S::RUNNING_05, S::RUNNING_06, S::RUNNING_07})
    m_CharacterRunning.Add(s);
  m_CharacterSpin.Add(S::SPINNING);
  for (S s : {S::JUKING_01, S::JUKING_02}) m_CharacterJuke.Add(s);
  for (S s : {S::JUMPING_01, S::JUMPING_02}) m_CharacterJump.Add(s);
  for (S s : {S::RUNNINGINTO_WALL_01, S::RUNNINGINTO_WALL_02}) m_BreakableWall.Add(s);
}

void cAudioManager::TryPlaySound(eSound sound, std::optional<float> delay, bool, bool, float fPitch,
                                 std::optional<float> volume, bool) {
  nlohmann::json fields{{"id", static_cast<int>(sound)}, {"name", SoundName(sound)}};
  if (delay) fields["delay"] = *delay;
  if (fPitch != 1.0f) fields["pitch"] = fPitch;
  if (volume) fields["volume"] = *volume;
  engine::Trace::Write("sound", std::move(fields));
}

void cAudioManager::StopSound(eSound sound, bool) {
  engine::Trace::Write("sound_stop", {{"id", static_cast<int>(sound)}, {"name", SoundName(sound)}});
}

bool cAudioManager::IsSoundPlaying(eSound) const { return false; }

void cAudioManager::Play(eSound sound) {
  if (cAudioManager* audio = Main::AudioManager.get()) audio->TryPlaySound(sound);
}

void cAudioManager::GetCrowdCheerSound() { TryPlaySound(m_CrowdCheer.GetNext()); }
void cAudioManager::GetCharacterSuccessDodgeSound() { TryPlaySound(m_CharacterSuccess.GetNext()); }
void cAudioManager::GetCharacterIncorrectDodgeSound() { TryPlaySound(m_CharacterDodgedIncorrectly.GetNext()); }
void cAudioManager::GetCharacterSurgemodeSound() { TryPlaySound(m_EnteringSurgemode.GetNext()); }
void cAudioManager::GetVOKnockedoutSound() { TryPlaySound(m_TackledByDefender.GetNext()); }
void cAudioManager::GetDummyImpactSound() { TryPlaySound(m_DummiesImpact.GetNext()); }
void cAudioManager::GetCharacterRunningSound() { TryPlaySound(m_CharacterRunning.GetNext()); }
void cAudioManager::GetCharacterSpinSound() { TryPlaySound(m_CharacterSpin.GetNext()); }
void cAudioManager::GetCharacterJukeSound() { TryPlaySound(m_CharacterJuke.GetNext()); }
void cAudioManager::GetCharacterJumpSound() { TryPlaySound(m_CharacterJump.GetNext()); }
void cAudioManager::GetBreakableWallSound() { TryPlaySound(m_BreakableWall.GetNext()); }

void cAudioManager::PlayMusic(eMusic music) { engine::Trace::Write("music", {{"music", static_cast<int>(music)}}); }

void cAudioManager::ChangeAmbient(eAmbient newAmbient, float fFadeTime, eAmbientTransitionType) {
  engine::Trace::Write("ambience", {{"ambient", static_cast<int>(newAmbient)}, {"fadeTime", fFadeTime}});
}
