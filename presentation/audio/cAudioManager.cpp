/*
 * Plays the game's sounds over a fixed ring of channels and keeps the tables, switches and fades
 * around them. In Awake the settings rows become tables keyed by sound id, the sources are created
 * and the clips loaded. A request goes through TryPlaySound, which may refuse it, then PlaySound,
 * which takes a channel and starts the clip; Update moves the fades. Three lists indexed by
 * channel must stay in step: the sources, the id last played there and the paused flag. S::COUNT
 * in the id list marks a channel that answers for no sound.
 */
#include "presentation/audio/cAudioManager.h"

#include "core/Main.h"
#include "core/save/cSaveDataComponent_Player.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Mathf.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Trace.h"
#include "engine/audio/AudioListener.h"
#include "presentation/audio/cIngameSound.h"
#include "services/AdFrameworkManager.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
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

// The array's length sets the upper bound, so adding a name widens its range and inserting one
// shifts those after it. With kGameplay starting at 100, value 107 picks entry 7, SPINNING.
template <size_t N>
const char* InRange(int value, int first, const char* const (&names)[N]) {
  if (value >= first && value < first + static_cast<int>(N)) return names[value - first];
  return nullptr;
}

}  // namespace

// Tries the single names, then the numbered stages, then the ranges. A value with no name comes
// back as its number, which is how SoundFromName tells that it has none.
std::string cAudioManager::SoundName(eSound sound) {
  const int v = static_cast<int>(sound);
  switch (sound) {
    case S::NOT_SET: return "NOT_SET";
    case S::BUTTON_PRESS: return "BUTTON_PRESS";
    case S::HIT_COUNT: return "HIT_COUNT";
    case S::COUNT: return "COUNT";
    default: break;
  }
  // 1400 gives STAGE_001 and 1499 gives STAGE_100.
  if (v >= 1400 && v <= 1499) return fmt::format("STAGE_{:03}", v - 1399);
  for (const char* name : {InRange(v, 100, kGameplay), InRange(v, 200, kInterface), InRange(v, 500, kTackles),
                           InRange(v, 600, kImpacts), InRange(v, 1000, kVoice), InRange(v, 1200, kHits),
                           InRange(v, 1300, kPraise)})
    if (name) return name;
  return std::to_string(v);
}

std::optional<cAudioManager::eSound> cAudioManager::SoundFromName(const std::string& name) {
  // Built once, on the first lookup, by asking SoundName about the values from -1 to COUNT, so the
  // two directions cannot drift apart. A value whose name is just its number is skipped.
  static const std::map<std::string, eSound> byName = [] {
    std::map<std::string, eSound> names;
    for (int v = -1; v <= static_cast<int>(S::COUNT); ++v) {
      const std::string n = SoundName(static_cast<S>(v));
      if (n != std::to_string(v)) names.emplace(n, static_cast<S>(v));
    }
    // SoundName does not produce this spelling, so it is added by hand.
    names["THREETWOONEGO"] = S::THREETWOONEGO;
    return names;
  }();
  const auto it = byName.find(name);
  if (it == byName.end()) return std::nullopt;
  return it->second;
}

namespace {

// Covers commentary and the numbered stages too, since their ids start at 1200 and 1400.
bool IsVoice(S sound) { return static_cast<int>(sound) >= 1000; }
bool IsCommentary(S sound) { return static_cast<int>(sound) >= 1200 && static_cast<int>(sound) <= 1399; }

template <class E>
std::optional<E> EnumFromName(const std::string& name, std::initializer_list<std::pair<const char*, E>> members) {
  for (const auto& [member, value] : members)
    if (name == member) return value;
  return std::nullopt;
}

}  // namespace

// Keys missing from the table keep the member's present value. Rows are appended to the lists, so
// this must run before Awake turns them into tables, and reading the same rows twice makes
// BuildTables report duplicates.
void cAudioManager::ReadSettings(const nlohmann::json& table) {
  m_AutoAttachToAudioListener = table.value("m_AutoAttachToAudioListener", m_AutoAttachToAudioListener);
  m_AudioChannels = table.value("m_AudioChannels", m_AudioChannels);
  m_MusicShouldFadeInOut = table.value("m_MusicShouldFadeInOut", m_MusicShouldFadeInOut);
  m_MusicFadeTime = table.value("m_MusicFadeTime", m_MusicFadeTime);
  for (const auto& row : table.value("m_SoundsList", nlohmann::json::array())) {
    const auto sound = SoundFromName(row.value("sound", ""));
    if (!sound) {
      engine::Log::Error("[AudioManager] (ReadSettings) Unknown sound '{0}' in the sound list", row.value("sound", ""));
      continue;
    }
    m_SoundsList.push_back({row.value("name", ""), *sound, row.value("filePath", ""), row.value("looped", false),
                            row.value("delay", 0.0f), row.value("UISound", false), row.value("volume", 1.0f)});
  }
  for (const auto& row : table.value("m_MusicList", nlohmann::json::array())) {
    const auto music = EnumFromName<eMusic>(row.value("music", ""), {{"MAIN_MENU", eMusic::MAIN_MENU}});
    if (!music) continue;
    m_MusicList.push_back(
        {row.value("name", ""), *music, row.value("filePath", ""), row.value("looped", false), row.value("volume", 1.0f)});
  }
  for (const auto& row : table.value("m_AmbientList", nlohmann::json::array())) {
    const auto ambient = EnumFromName<eAmbient>(row.value("ambient", ""), {{"CROWD_LOOP", eAmbient::CROWD_LOOP}});
    if (!ambient) continue;
    m_AmbientList.push_back({row.value("name", ""), *ambient, row.value("filePath", ""), row.value("volume", 1.0f)});
  }
}

// ---- creation ---------------------------------------------------------------

void cAudioManager::Awake() {
  // The handler captures this, so what Add returns is kept for OnDestroy to remove it with.
  m_AdvertsHandler = AdFrameworkManager::AdvertsHaveAudio.Add([this](bool hasAudio) { AdvertsHaveAudio(hasAudio); });
  Main::Register(Main::AudioManager, this, "AudioManager");
  // The order matters: the loaders read the tables that BuildTables fills.
  BuildTables();
  CreateSources();
  LoadSoundClips();
  LoadMusic();
  FillShuffleBags();
}

void cAudioManager::Start() {
  ReadSwitches();
  if (m_AutoAttachToAudioListener) AttachToAudioListener();
}

// Without this the event would go on calling a destroyed manager.
void cAudioManager::OnDestroy() { AdFrameworkManager::AdvertsHaveAudio.Remove(m_AdvertsHandler); }

void cAudioManager::BuildTables() {
  // A second row for an id is a configuration fault: the first row stands.
  for (const cSoundClipInfo& row : m_SoundsList) {
    if (row.sound == S::NOT_SET) continue;
    if (m_SoundsPath.contains(row.sound)) {
      engine::Log::Error("[AudioManager] (BuildTables) Sound {0} is listed twice", SoundName(row.sound));
      continue;
    }
    if (row.looped) m_SoundIsLooped.insert(row.sound);
    m_SoundVolume[row.sound] = row.volume;
    m_SoundsPath[row.sound] = row.filePath;
    // Stored only when positive, so a sound without an entry starts at once unless the caller
    // gives a delay.
    if (row.delay > 0.0f) m_SoundIsDelayed[row.sound] = row.delay;
    if (row.UISound) m_SoundIsUsedInUI.insert(row.sound);
  }
  for (const cMusicClipInfo& row : m_MusicList)
    if (row.music != eMusic::NOT_SET && !m_MusicClipInfo.emplace(row.music, row).second)
      engine::Log::Error("[AudioManager] (BuildTables) Music {0} is listed twice", static_cast<int>(row.music));
  for (const cAmbientClipInfo& row : m_AmbientList)
    if (row.ambient != eAmbient::NOT_SET && !m_AmbientClipInfo.emplace(row.ambient, row).second)
      engine::Log::Error("[AudioManager] (BuildTables) Ambience {0} is listed twice", static_cast<int>(row.ambient));
}

void cAudioManager::CreateSources() {
  // At least one channel, even for a setting of 0 or below, because TakeChannel and PlaySound take
  // remainders by the channel count.
  const int n = std::max(1, m_AudioChannels);
  m_AudioChannels = n;
  for (int i = 0; i < n; ++i) {
    // Created as children of the manager, so AttachToAudioListener moves them along with it.
    auto* channel = engine::GameObject::Create(fmt::format("Channel_{}", i), &transform());
    m_Channels.emplace_back(channel->AddComponent<engine::AudioSource>());
  }
  m_SoundsPlayedOnChannel.assign(static_cast<size_t>(n), S::COUNT);
  m_ChannelAudioPaused.assign(static_cast<size_t>(n), false);
  const char* ambientNames[] = {"Ambient_01", "Ambient_02"};
  for (int i = 0; i < 2; ++i) {
    auto* ambient = engine::GameObject::Create(ambientNames[i], &transform())->AddComponent<engine::AudioSource>();
    ambient->SetLoop(true);
    ambient->bypassReverbZones = false;
    ambient->SetIgnoreListenerVolume(true);
    m_Ambient[static_cast<size_t>(i)] = ambient;
    auto* music = engine::GameObject::Create(fmt::format("Music_{}", i), &transform())->AddComponent<engine::AudioSource>();
    music->SetIgnoreListenerVolume(true);
    music->bypassReverbZones = true;
    m_MusicSource[static_cast<size_t>(i)] = music;
  }
}

void cAudioManager::LoadSoundClips() {
  // Every row's clip is loaded here, before anything can ask for a sound; the engine
  // reads only each file's header now and decodes a clip the first time it plays.
  for (const auto& [sound, path] : m_SoundsPath) {
    // A row without a path gets no loaded entry; asking for that sound later ends in
    // TryPlaySound's error message.
    if (path.empty()) continue;
    cSoundData data;
    data.m_Type = sound;
    data.m_bLoop = m_SoundIsLooped.contains(sound);
    data.m_AudioClip = engine::AudioClip::Load(path);
    data.volume = m_SoundVolume[sound];
    m_SoundsLoaded[sound] = std::move(data);
  }
}

void cAudioManager::LoadMusic() {
  const auto row = m_MusicClipInfo.find(eMusic::MAIN_MENU);
  if (row != m_MusicClipInfo.end() && !row->second.filePath.empty())
    m_Musiclips[static_cast<size_t>(eMusic::MAIN_MENU)] = engine::AudioClip::Load(row->second.filePath);
}

void cAudioManager::FillShuffleBags() {
  // The bags hold ids, not clips. A drawn id still goes through TryPlaySound, so it needs a row
  // with a path in the sound list to be heard.
  for (S s : {S::RUNNING_01, S::RUNNING_02, S::RUNNING_03, S::RUNNING_04, S::RUNNING_05, S::RUNNING_06, S::RUNNING_07})
    m_CharacterRunning.Add(s);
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
  for (S s : {S::RUNNINGINTO_WALL_01, S::RUNNINGINTO_WALL_02}) m_BreakableWalls.Add(s);
  for (S s : {S::TAKEDOWN, S::OH_NO, S::BIG_HIT, S::THATS_GOTTA_HURT, S::OH}) m_TackledByDefender.Add(s);
  for (S s : {S::RUNNINGINTO_DUMMY_01, S::RUNNINGINTO_DUMMY_02}) m_DummiesImpact.Add(s);
  m_CharacterSpin.Add(S::SPINNING);
  for (S s : {S::JUKING_01, S::JUKING_02}) m_CharacterJuke.Add(s);
  for (S s : {S::JUMPING_01, S::JUMPING_02}) m_CharacterJump.Add(s);
}

void cAudioManager::ReadSwitches() {
  using P = cSaveDataComponent_Player;
  const P::cSaveDataPlayer* player = Main::SaveDataPlayer();
  if (!player) return;
  // The save stores what the player turned off, so each flag is inverted: a stored true for the
  // SFX setting leaves m_bSoundEnabled false. With no player the switches keep the values they
  // have.
  m_bMusicEnabled = !player->GetPlayerSetting(P::PLAYER_HAS_DISBLED_AUDIO);
  m_bSoundEnabled = !player->GetPlayerSetting(P::PLAYER_HAS_DISBLED_SFX);
  m_bVOEnabled = !player->GetPlayerSetting(P::PLAYER_HAS_DISABLED_VO);
}

void cAudioManager::AttachToAudioListener() {
  engine::AudioListener* listener = engine::AudioListener::Find();
  if (!listener) {
    engine::Log::Error("There is no Audio Listener in the scene!");
    return;
  }
  // Parented and then zeroed, the manager sits exactly on the listener and its channels travel
  // with it. When no listener is found it stays where it was.
  transform().SetParent(&listener->transform(), false);
  transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
}

// ---- sounds -----------------------------------------------------------------

bool cAudioManager::ChannelPlays(int channel) const {
  // A null source counts as not playing. This check is needed beside the id list because an id
  // stays there after its clip has run out.
  const engine::AudioSource* source = Channel(channel);
  return source && source->isPlaying();
}

void cAudioManager::TryPlaySound(eSound sound, std::optional<float> delay, bool allowDuplicates, bool bypassReverb,
                                 float fPitch, std::optional<float> volume, bool bFadeIn) {
  // The request is traced before the checks, so the trace also shows sounds that were then
  // refused.
  nlohmann::json fields{{"id", static_cast<int>(sound)}, {"name", SoundName(sound)}};
  if (delay) fields["delay"] = *delay;
  if (fPitch != 1.0f) fields["pitch"] = fPitch;
  if (volume) fields["volume"] = *volume;
  engine::Trace::Write("sound", std::move(fields));

  const auto loaded = m_SoundsLoaded.find(sound);
  const cSoundData data = loaded != m_SoundsLoaded.end() ? loaded->second : cSoundData{};
  const int n = static_cast<int>(m_Channels.size());
  // Refuses a sound that some channel is still playing. A leftover id on a silent channel does not
  // block it.
  if (!allowDuplicates)
    for (int c = 0; c < n; ++c)
      if (m_SoundsPlayedOnChannel[static_cast<size_t>(c)] == sound && ChannelPlays(c)) return;
  // While commentary plays nothing else starts, commentary included.
  for (int c = 0; c < n; ++c)
    if (IsCommentary(m_SoundsPlayedOnChannel[static_cast<size_t>(c)]) && ChannelPlays(c)) return;
  // Comes after the refusals above, so a missing clip is not reported while commentary plays.
  if (!data.m_AudioClip) {
    engine::Log::Error("Trying to play sound which was not loaded properly -> " + SoundName(sound) +
                       ". Check sounds list.");
    return;
  }
  if (IsVoice(sound) && !m_bVOEnabled) return;
  // The caller's delay wins, even an explicit 0; the table's delay fills in when none was given.
  if (!delay) {
    const auto tableDelay = m_SoundIsDelayed.find(sound);
    if (tableDelay != m_SoundIsDelayed.end()) delay = tableDelay->second;
  }
  // The caller's volume scales the row's: a row of 0.5 asked for at 0.8 plays at 0.4.
  const float finalVolume = data.volume * volume.value_or(1.0f);
  PlaySound(data.m_AudioClip, sound, data.m_bLoop, delay, finalVolume, bypassReverb, fPitch, bFadeIn);
}

// Shortcut for callers without a manager at hand; it does nothing while none is registered.
void cAudioManager::Play(eSound sound) {
  if (cAudioManager* audio = Main::AudioManager.get()) audio->TryPlaySound(sound);
}

void cAudioManager::TryPlaySoundPitched(eSound sound, float fPitch) {
  TryPlaySound(sound, std::nullopt, true, true, fPitch);
}

// Picks the channel for the next sound, starting at the cursor. A one-shot still playing there is
// taken as it is and gets cut off; the search is for the case where a playing loop holds that
// channel, so that loops survive while another channel can serve.
int cAudioManager::TakeChannel() {
  const int n = static_cast<int>(m_Channels.size());
  int c = m_NextFreeChannel;
  const auto loopsAndPlays = [this](int channel) {
    const engine::AudioSource* source = Channel(channel);
    return source && source->loop() && source->isPlaying();
  };
  if (loopsAndPlays(c)) {
    bool found = false;
    // Looks for a channel that is not playing. With 4 channels and a loop on 2, it tries 3, 0 and
    // 1, then 2 itself.
    for (int i = 0; i < n && !found; ++i) {
      c = (c + 1) % n;
      m_NextFreeChannel = c;
      found = !ChannelPlays(c);
    }
    if (!found) {
      // Every channel plays: the first that does not loop gives way, else the one at the cursor.
      for (int i = 0; i < n; ++i) {
        // The first pass went full circle, so c is back where it began. If all channels loop, this
        // pass ends there again and that loop is the one replaced.
        c = (c + 1) % n;
        m_NextFreeChannel = c;
        const engine::AudioSource* source = Channel(c);
        if (source && !source->loop()) break;
      }
    }
  }
  return c;
}

void cAudioManager::ReleaseFades(int channel) {
  // A channel taken for a new sound drops what was fading on it, or the old fade
  // would silence the new sound.
  std::erase(m_SoundsToFadeOut, channel);
  // The member called sound holds a channel number here, not a sound id.
  std::erase_if(m_SoundsToFade, [channel](const sSoundFade& fade) { return fade.sound == channel; });
}

void cAudioManager::PlaySound(const std::shared_ptr<engine::AudioClip>& clip, eSound sound, bool loop,
                              std::optional<float> delay, float volume, bool bypassReverb, float fPitch, bool bFadeIn) {
  // TakeChannel may hand back a channel that is still busy, so the old clip is stopped and its
  // fades dropped before the channel gets its new id and clip.
  const int c = TakeChannel();
  engine::AudioSource* source = Channel(c);
  if (!source) return;
  if (source->isPlaying() && m_bSoundEnabled) source->Stop();
  ReleaseFades(c);
  m_SoundsPlayedOnChannel[static_cast<size_t>(c)] = sound;
  source->SetClip(clip);
  // With sounds off the channel is still claimed and given its id and clip, but nothing starts.
  if (m_bSoundEnabled) {
    if (bFadeIn) {
      m_SoundsToFade.push_back({volume, c});
      source->SetVolume(0.0f);
    } else {
      source->SetVolume(volume);
    }
    source->bypassReverbZones = bypassReverb;
    source->SetPitch(fPitch);
    if (delay)
      source->PlayDelayed(*delay);
    else
      source->Play();
  }
  source->SetLoop(loop);
  // The cursor moves past the channel just used, wrapping from the last to 0, so successive sounds
  // spread over the ring.
  m_NextFreeChannel = (c + 1) % static_cast<int>(m_Channels.size());
}

// Stops the channels marked with the sound, either at once or by handing them to StepFadeOuts. A
// sound that was not loaded is traced and then ignored.
void cAudioManager::StopSound(eSound sound, bool bFadeOut) {
  engine::Trace::Write("sound_stop", {{"id", static_cast<int>(sound)}, {"name", SoundName(sound)}});
  if (!m_SoundsLoaded.contains(sound)) return;
  for (int c = 0; c < static_cast<int>(m_Channels.size()); ++c) {
    if (m_SoundsPlayedOnChannel[static_cast<size_t>(c)] != sound) continue;
    if (bFadeOut) {
      // A pending fade towards a volume is removed first, or StepFades would pull against the
      // fade-out in the same frame. The check after it keeps a channel from being listed twice,
      // which would double the speed of its fade.
      const auto fade =
          std::find_if(m_SoundsToFade.begin(), m_SoundsToFade.end(), [c](const sSoundFade& f) { return f.sound == c; });
      if (fade != m_SoundsToFade.end()) m_SoundsToFade.erase(fade);
      if (std::find(m_SoundsToFadeOut.begin(), m_SoundsToFadeOut.end(), c) == m_SoundsToFadeOut.end())
        m_SoundsToFadeOut.push_back(c);
    } else if (engine::AudioSource* source = Channel(c)) {
      source->Stop();
      source->SetLoop(false);
    }
    // The id goes at once, even while the channel is still fading. IsSoundPlaying then no longer
    // counts that channel, and a new request is not taken for a duplicate of it.
    m_SoundsPlayedOnChannel[static_cast<size_t>(c)] = S::COUNT;
  }
}

void cAudioManager::StopAllSounds() {
  for (int c = 0; c < static_cast<int>(m_Channels.size()); ++c) {
    m_ChannelAudioPaused[static_cast<size_t>(c)] = false;
    const S sound = m_SoundsPlayedOnChannel[static_cast<size_t>(c)];
    // StopSound clears all channels with this id, so a later channel holding the same sound is
    // already COUNT and is skipped. Channels in the middle of a fade-out have lost their id and
    // finish fading.
    if (sound != S::COUNT) StopSound(sound, false);
  }
}

bool cAudioManager::IsSoundPlaying(eSound sound) const {
  if (!m_SoundsLoaded.contains(sound)) return false;
  // Any channel with the id counts, not only the first one marked with it.
  for (int c = 0; c < static_cast<int>(m_Channels.size()); ++c)
    if (m_SoundsPlayedOnChannel[static_cast<size_t>(c)] == sound && ChannelPlays(c)) return true;
  return false;
}

void cAudioManager::ChangeSoundVolume(eSound sound, float volume) {
  if (!m_SoundsLoaded.contains(sound)) return;
  // Scales the table's volume and not the present one, so repeated calls do not compound: a row of
  // 0.8 with 0.5 aims at 0.4 both times. StepFades then moves the channel there.
  const float target = m_SoundVolume[sound] * volume;
  for (int c = 0; c < static_cast<int>(m_Channels.size()); ++c) {
    if (m_SoundsPlayedOnChannel[static_cast<size_t>(c)] != sound) continue;
    if (std::any_of(m_SoundsToFade.begin(), m_SoundsToFade.end(), [c](const sSoundFade& f) { return f.sound == c; }))
      return;
    m_SoundsToFade.push_back({target, c});
  }
}

void cAudioManager::StepFadeOuts(float dt) {
  for (auto it = m_SoundsToFadeOut.begin(); it != m_SoundsToFadeOut.end();) {
    engine::AudioSource* source = Channel(*it);
    if (!source) {
      it = m_SoundsToFadeOut.erase(it);
      continue;
    }
    // Falls by 3.0 per second, so a channel at volume 1 is silent after a third of a second.
    source->SetVolume(std::max(0.0f, source->volume() - 3.0f * dt));
    if (source->volume() <= 0.0f) {
      // Stopping the clip and clearing the loop flag frees the channel for TakeChannel.
      source->Stop();
      source->SetLoop(false);
      m_SoundsPlayedOnChannel[static_cast<size_t>(*it)] = S::COUNT;
      it = m_SoundsToFadeOut.erase(it);
    } else {
      ++it;
    }
  }
}

void cAudioManager::StepFades(float dt) {
  for (auto it = m_SoundsToFade.begin(); it != m_SoundsToFade.end();) {
    engine::AudioSource* source = Channel(it->sound);
    if (!source) {
      it = m_SoundsToFade.erase(it);
      continue;
    }
    const float v = source->volume();
    const float step = 3.0f * dt;
    // min and max stop the step at the target from either side: from 0.2 towards 0.25 with a step
    // of 0.15 it lands on 0.25, not 0.35.
    source->SetVolume(v < it->volume ? std::min(it->volume, v + step) : std::max(it->volume, v - step));
    if (engine::Mathf::Approximately(source->volume(), it->volume)) {
      source->SetVolume(it->volume);
      it = m_SoundsToFade.erase(it);
    } else {
      ++it;
    }
  }
}

void cAudioManager::Update() {
  const float dt = engine::Time::deltaTime();
  // Ambience is not stepped while in-game sounds are paused; music and the channel fades go on.
  if (!m_bSoundsPaused) StepAmbient(dt);
  StepMusic(dt);
  StepFadeOuts(dt);
  StepFades(dt);
  StepMusicQueue();
}

// Despite their names these return nothing: each draws the next id from its bag and asks for it.
// The draw comes first, so a request that TryPlaySound refuses has still drawn.
void cAudioManager::GetCharacterRunningSound() { TryPlaySound(m_CharacterRunning.GetNext()); }
void cAudioManager::GetCrowdCheerSound() { TryPlaySound(m_CrowdCheer.GetNext()); }
void cAudioManager::GetCharacterSuccessDodgeSound() { TryPlaySound(m_CharacterSuccess.GetNext()); }
void cAudioManager::GetCharacterIncorrectDodgeSound() { TryPlaySound(m_CharacterDodgedIncorrectly.GetNext()); }
void cAudioManager::GetCharacterSurgemodeSound() { TryPlaySound(m_EnteringSurgemode.GetNext()); }
void cAudioManager::GetBreakableWallSound() { TryPlaySound(m_BreakableWalls.GetNext()); }
void cAudioManager::GetVOKnockedoutSound() { TryPlaySound(m_TackledByDefender.GetNext()); }
void cAudioManager::GetDummyImpactSound() { TryPlaySound(m_DummiesImpact.GetNext()); }
void cAudioManager::GetCharacterSpinSound() { TryPlaySound(m_CharacterSpin.GetNext()); }
void cAudioManager::GetCharacterJukeSound() { TryPlaySound(m_CharacterJuke.GetNext()); }
void cAudioManager::GetCharacterJumpSound() { TryPlaySound(m_CharacterJump.GetNext()); }

// ---- switches and pauses ----------------------------------------------------

void cAudioManager::ToggleSoundsGlobal(bool enabled) {
  // Channels are cleared just on the change from on to off, which is why m_bSoundEnabled is
  // updated after the loop.
  if (m_bSoundEnabled && !enabled) {
    // Voice keeps its own switch.
    for (int c = 0; c < static_cast<int>(m_Channels.size()); ++c) {
      engine::AudioSource* source = Channel(c);
      const S sound = m_SoundsPlayedOnChannel[static_cast<size_t>(c)];
      const bool hasClip = source && source->clip();
      // Ids from 1000 up are voice and play on.
      if (hasClip && static_cast<int>(sound) >= 1000) continue;
      if (hasClip) source->Stop();
      m_SoundsPlayedOnChannel[static_cast<size_t>(c)] = S::COUNT;
    }
  }
  m_bSoundEnabled = enabled;
  for (const auto& handle : m_IngameSounds)
    if (cIngameSound* sound = handle.get()) sound->SetSoundEnabled(enabled);
  if (engine::AudioSource* ambient = AmbientSource(m_nActiveAmbient)) {
    if (enabled)
      ambient->Play();
    else
      ambient->Stop();
  }
}

void cAudioManager::ToggleVOGlobal(bool enabled) {
  // Turning voice off silences ids from 1000 up and clears their marks. Turning it on starts
  // nothing; it lets later voice requests through TryPlaySound.
  if (m_bVOEnabled && !enabled) {
    for (int c = 0; c < static_cast<int>(m_Channels.size()); ++c) {
      if (static_cast<int>(m_SoundsPlayedOnChannel[static_cast<size_t>(c)]) < 1000) continue;
      if (engine::AudioSource* source = Channel(c); source && source->clip()) source->Stop();
      m_SoundsPlayedOnChannel[static_cast<size_t>(c)] = S::COUNT;
    }
  }
  m_bVOEnabled = enabled;
}

// Kept as a handle, so a sound destroyed without unregistering reads as null in the loops over
// this list.
void cAudioManager::RegisterInGameSound(cIngameSound* sound) { m_IngameSounds.emplace_back(sound); }

void cAudioManager::UnregisterInGameSound(cIngameSound* sound) {
  std::erase_if(m_IngameSounds, [sound](const engine::Handle<cIngameSound>& h) { return !h || h.get() == sound; });
}

void cAudioManager::PauseIngameSounds(bool paused) {
  if (!m_bSoundEnabled) return;
  for (const auto& handle : m_IngameSounds)
    if (cIngameSound* sound = handle.get()) sound->SetSoundPaused(paused);
  engine::AudioSource* ambient = m_CurrentAmbient ? AmbientSource(m_nActiveAmbient) : nullptr;
  if (paused) {
    if (ambient) ambient->Pause();
    m_PausedChannels.clear();
    for (int c = 0; c < static_cast<int>(m_Channels.size()); ++c) {
      // UI sounds keep playing through a pause. A silent channel is not recorded either, so the
      // resume below touches just the channels that were stopped here.
      if (!ChannelPlays(c) || m_SoundIsUsedInUI.contains(m_SoundsPlayedOnChannel[static_cast<size_t>(c)])) continue;
      Channel(c)->Pause();
      m_ChannelAudioPaused[static_cast<size_t>(c)] = true;
      m_PausedChannels.push_back(c);
    }
  } else {
    if (ambient) ambient->UnPause();
    for (int c : m_PausedChannels) {
      if (engine::AudioSource* source = Channel(c)) source->UnPause();
      m_ChannelAudioPaused[static_cast<size_t>(c)] = false;
    }
    m_PausedChannels.clear();
  }
  m_bSoundsPaused = paused;
}

// Pauses the listener itself, which covers what is heard through it, for as long as an advert has
// its own audio; called through the handler added in Awake.
void cAudioManager::AdvertsHaveAudio(bool hasAudio) { engine::AudioListener::SetPause(hasAudio); }
