/*
 * Converts a level to and from JSON and answers what a run asks of it: stars, time bonus, extra
 * time and missing skills. Load reads and parses the file in ReadFile, then Build passes the
 * result to FromJson, which fills the fields and ends with ReadLayout for the objects and danger
 * areas. FromFields takes the other path: it leaves the layout pending until LoadLayout fetches it
 * by m_Name. Readers and writers are tied together only by their key strings, so a field has to be
 * added or renamed on both sides.
 */
#include "run/level/cLevelTRVK.h"

#include "core/Main.h"
#include "core/save/cSaveDataComponent_Player.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "run/flow/cGameModeManager.h"
#include "run/level/cTeamData.h"

#include <algorithm>
#include <limits>
#include <tuple>

namespace {

using Json = cJsonIO::Json;

// Enums are stored as their numbers; one outside [0, count) keeps the default.
template <class E>
void ReadEnum(const Json& json, const char* key, E& out, int count) {
  // Seeded with the current value, so when the key gives no number the test below passes and the
  // same value is written back. With a count of 4, a stored 7 is refused with a warning.
  int value = static_cast<int>(out);
  cJsonIO::Read(json, key, value);
  if (value >= 0 && value < count) out = static_cast<E>(value);
  else engine::Log::Warning("[cLevelTRVK] \"{0}\" = {1} is not a known value; default kept", key, value);
}

// Writes the bare number that ReadEnum takes back, so reordering an enum's values changes the
// meaning of levels already saved.
template <class E>
Json EnumJson(E value) {
  return Json(static_cast<int>(value));
}

}  // namespace

// Writes each field even when it holds its default. The rotation goes out as stored, not through
// AsRotation, so the all-zero marker for no rotation is not replaced by a real one.
Json cLevelTRVK::sLevelFeature::ToJson() const {
  Json json = Json::object();
  json["m_Prefab"] = m_Prefab;
  json["m_InitialPosition"] = cJsonIO::Vector(m_InitialPosition);
  json["m_InitialRotation"] = cJsonIO::Quaternion(m_InitialRotation);
  json["m_InitialScale"] = cJsonIO::Vector(m_InitialScale);
  json["m_ConfigurationData"] = m_ConfigurationData;
  json["m_iParentHolderIndex"] = m_iParentHolderIndex;
  json["m_iConnectedIndex"] = m_iConnectedIndex;
  json["m_iGenericInt"] = m_iGenericInt;
  json["m_iGenericInt3"] = m_iGenericInt3;
  json["m_iGenericFloat"] = cJsonIO::Float(m_iGenericFloat);
  json["m_iGenericFloat2"] = cJsonIO::Float(m_iGenericFloat2);
  json["m_iGenericVector"] = cJsonIO::Vector(m_iGenericVector);
  json["m_objectType"] = EnumJson(m_objectType);
  return json;
}

// Starts from the defaults in the header and reads the known keys over them.
std::shared_ptr<cLevelTRVK::sLevelFeature> cLevelTRVK::sLevelFeature::FromJson(const Json& json) {
  auto feature = std::make_shared<sLevelFeature>();
  cJsonIO::Read(json, "m_Prefab", feature->m_Prefab);
  cJsonIO::Read(json, "m_InitialPosition", feature->m_InitialPosition);
  cJsonIO::Read(json, "m_InitialRotation", feature->m_InitialRotation);
  cJsonIO::Read(json, "m_InitialScale", feature->m_InitialScale);
  cJsonIO::Read(json, "m_ConfigurationData", feature->m_ConfigurationData);
  cJsonIO::Read(json, "m_iParentHolderIndex", feature->m_iParentHolderIndex);
  cJsonIO::Read(json, "m_iConnectedIndex", feature->m_iConnectedIndex);
  cJsonIO::Read(json, "m_iGenericInt", feature->m_iGenericInt);
  cJsonIO::Read(json, "m_iGenericInt3", feature->m_iGenericInt3);
  cJsonIO::Read(json, "m_iGenericFloat", feature->m_iGenericFloat);
  cJsonIO::Read(json, "m_iGenericFloat2", feature->m_iGenericFloat2);
  cJsonIO::Read(json, "m_iGenericVector", feature->m_iGenericVector);
  // The last argument is the number of accepted values, here 0 to 2. It has to grow with the enum,
  // or a newly added value would be refused and read back as the default; the other ReadEnum calls
  // follow the same rule.
  ReadEnum(json, "m_objectType", feature->m_objectType, 3);
  return feature;
}

Json cLevelTRVK::cDangerZone::ToJson() const {
  Json json = Json::object();
  json["vCreatePostion"] = cJsonIO::Vector(vCreatePostion);
  json["vPos0"] = cJsonIO::Vector(vPos0);
  json["vPos1"] = cJsonIO::Vector(vPos1);
  json["vPos2"] = cJsonIO::Vector(vPos2);
  json["vPos3"] = cJsonIO::Vector(vPos3);
  return json;
}

// The corners are told apart by key alone. They run in order around the area, so swapping two
// neighbours would make the outline cross itself.
std::shared_ptr<cLevelTRVK::cDangerZone> cLevelTRVK::cDangerZone::FromJson(const Json& json) {
  auto zone = std::make_shared<cDangerZone>();
  cJsonIO::Read(json, "vCreatePostion", zone->vCreatePostion);
  cJsonIO::Read(json, "vPos0", zone->vPos0);
  cJsonIO::Read(json, "vPos1", zone->vPos1);
  cJsonIO::Read(json, "vPos2", zone->vPos2);
  cJsonIO::Read(json, "vPos3", zone->vPos3);
  return zone;
}

// Only an exactly all-zero value is replaced, by the identity with w first; it has no length and
// cannot act as a rotation. Other values pass through unchanged and are not normalised.
glm::quat cLevelTRVK::AsRotation(const glm::quat& stored) {
  return stored == glm::quat(0.0f, 0.0f, 0.0f, 0.0f) ? glm::quat(1.0f, 0.0f, 0.0f, 0.0f) : stored;
}

// Tests the highest threshold first, and reaching one exactly is enough. With the defaults 0, 250
// and 1000, a score of 249 gives 1 star, 250 gives 2 and a negative score gives none.
int cLevelTRVK::GetStarsForScore(int score) const {
  if (score >= m_nThirdStarScore) return 3;
  if (score >= m_nSecondStarScore) return 2;
  if (score >= m_nFirstStarScore) return 1;
  return 0;
}

// Picks the tightest limit the time still meets, so the list need not be sorted. With 500 points
// for 30 seconds and 200 for 45, a time of 30 gives 500, 40 gives 200 and 50 gives 0. Of two
// entries with the same time, the first one wins.
int cLevelTRVK::GetTimeBonus(float time) const {
  float best = std::numeric_limits<float>::max();
  int result = 0;
  for (const sTimeBonus& bonus : m_TimeBonusses) {
    if (bonus.m_fTime < best && time <= bonus.m_fTime) {
      best = bonus.m_fTime;
      result = bonus.m_nScore;
    }
  }
  return result;
}

void cLevelTRVK::AddTimeFlagBonus(float bonusTime) const {
  // A limit of 0 or less does not count down, so adding to it would start a clock
  // on a level that has none.
  if (m_fTimeLimit <= 0.0f) return;
  // Adds to the running countdown and not to the level's own limit, so the level data stays as
  // loaded. Without a game mode manager nothing happens.
  if (cGameModeManager* run = Main::GameModeManager.get()) run->m_fCountdownTimer += bonusTime;
}

bool cLevelTRVK::GetPlayerLackingRequiredTrait(int& levelReq, eTrait& trait) const {
  const auto* player = Main::SaveDataPlayer();
  // Negative tiers are raised to 0, as is a missing player record. Otherwise a tier of -1 would
  // fail even a minimum of 0, which stands for no requirement.
  const int surge = player ? std::max(player->GetSurgeModeTier(), 0) : 0;
  const int truck = player ? std::max(player->GetTruckTier(), 0) : 0;
  const int jump = player ? std::max(player->GetJumpTier(), 0) : 0;
  // The order of the entries decides which skill is reported when several fall short. With truck
  // at 1 of 2 and jump at 0 of 1, the result is TRUCK with level 2, and jump is not mentioned.
  for (auto [tier, minimum, skill] : {std::tuple{surge, m_nMinSurgeModeTierRequired, eTrait::SURGE_MODE},
                                      std::tuple{truck, m_nMinTruckTierRequired, eTrait::TRUCK},
                                      std::tuple{jump, m_nMinJumpTierRequired, eTrait::JUMP}}) {
    if (tier < minimum) {
      trait = skill;
      levelReq = minimum;
      return true;
    }
  }
  return false;
}

// Leaves out m_Name and m_bLayoutPending. A level whose layout is still pending has empty lists
// and would be written that way, so call LoadLayout first.
Json cLevelTRVK::ToJson() const {
  Json json = Json::object();
  json["m_bHasFTUEData"] = m_bHasFTUEData;
  json["m_FtueSprite"] = m_FtueSprite;
  json["m_CameraController"] = m_CameraController;
  json["m_FtueDialogue"] = m_FtueDialogue;
  json["m_ResultDialogue"] = m_ResultDialogue;
  json["m_bShowLeaderboard"] = m_bShowLeaderboard;
  json["m_nMinSurgeModeTierRequired"] = m_nMinSurgeModeTierRequired;
  json["m_nMinTruckTierRequired"] = m_nMinTruckTierRequired;
  json["m_nMinJumpTierRequired"] = m_nMinJumpTierRequired;
  json["m_PlayerCharacterType"] = EnumJson(m_PlayerCharacterType);
  // No team becomes an empty name, which FromJson accepts without an error.
  json["m_OpponentTeam"] = m_OpponentTeam ? m_OpponentTeam->m_InternalName : std::string();
  json["m_nStarRequiredToProgress"] = m_nStarRequiredToProgress;
  json["m_RewardSurgePoints"] = m_RewardSurgePoints;
  json["m_LeaderboardLayout"] = m_LeaderboardLayout;
  json["m_eEnvironmentScene"] = EnumJson(m_eEnvironmentScene);
  json["m_eWeatherState"] = EnumJson(m_eWeatherState);
  json["m_nFirstStarScore"] = m_nFirstStarScore;
  json["m_nSecondStarScore"] = m_nSecondStarScore;
  json["m_nThirdStarScore"] = m_nThirdStarScore;
  json["m_fTimeLimit"] = cJsonIO::Float(m_fTimeLimit);
  Json bonuses = Json::array();
  for (const sTimeBonus& bonus : m_TimeBonusses)
    bonuses.push_back(Json{{"m_fTime", cJsonIO::Float(bonus.m_fTime)}, {"m_nScore", bonus.m_nScore}});
  json["m_TimeBonusses"] = std::move(bonuses);
  Json features = Json::array();
  // An empty slot is written as a default feature and not skipped, because parent objects and
  // connections refer to features by their place in the list, and skipping would shift those after
  // it.
  for (const auto& feature : m_LevelFeatures) features.push_back(feature ? feature->ToJson() : sLevelFeature().ToJson());
  json["m_LevelFeatures"] = std::move(features);
  json["m_vSpawnPosition"] = cJsonIO::Vector(m_vSpawnPosition);
  json["m_qSpawnRotation"] = cJsonIO::Quaternion(m_qSpawnRotation);
  Json zones = Json::array();
  for (const auto& zone : m_DangerZones) zones.push_back(zone ? zone->ToJson() : cDangerZone().ToJson());
  json["m_DangerZones"] = std::move(zones);
  return json;
}

std::string cLevelTRVK::ToText() const { return cJsonIO::Dump(ToJson()); }

std::shared_ptr<cLevelTRVK> cLevelTRVK::FromJson(const Json& json, const TeamResolver& teams) {
  // The only fault that rejects the whole level. Problems with single fields, such as an unknown
  // team or enum value, are logged and loading goes on.
  if (!json.is_object()) {
    engine::Log::Error("[cLevelTRVK] level data is not an object");
    return nullptr;
  }
  auto level = std::make_shared<cLevelTRVK>();
  cJsonIO::Read(json, "m_bHasFTUEData", level->m_bHasFTUEData);
  cJsonIO::Read(json, "m_FtueSprite", level->m_FtueSprite);
  cJsonIO::Read(json, "m_CameraController", level->m_CameraController);
  cJsonIO::Read(json, "m_FtueDialogue", level->m_FtueDialogue);
  cJsonIO::Read(json, "m_ResultDialogue", level->m_ResultDialogue);
  cJsonIO::Read(json, "m_bShowLeaderboard", level->m_bShowLeaderboard);
  cJsonIO::Read(json, "m_nMinSurgeModeTierRequired", level->m_nMinSurgeModeTierRequired);
  cJsonIO::Read(json, "m_nMinTruckTierRequired", level->m_nMinTruckTierRequired);
  cJsonIO::Read(json, "m_nMinJumpTierRequired", level->m_nMinJumpTierRequired);
  ReadEnum(json, "m_PlayerCharacterType", level->m_PlayerCharacterType, 2);
  std::string team;
  cJsonIO::Read(json, "m_OpponentTeam", team);
  if (!team.empty()) {
    // Calling an empty std::function would throw, so a missing resolver is treated like an unknown
    // team: an error is logged and the level is left without an opponent.
    level->m_OpponentTeam = teams ? teams(team) : nullptr;
    if (!level->m_OpponentTeam) engine::Log::Error("[cLevelTRVK] unknown opponent team \"{0}\"", team);
  }
  cJsonIO::Read(json, "m_nStarRequiredToProgress", level->m_nStarRequiredToProgress);
  cJsonIO::Read(json, "m_RewardSurgePoints", level->m_RewardSurgePoints);
  cJsonIO::Read(json, "m_LeaderboardLayout", level->m_LeaderboardLayout);
  ReadEnum(json, "m_eEnvironmentScene", level->m_eEnvironmentScene, 4);
  ReadEnum(json, "m_eWeatherState", level->m_eWeatherState, 4);
  cJsonIO::Read(json, "m_nFirstStarScore", level->m_nFirstStarScore);
  cJsonIO::Read(json, "m_nSecondStarScore", level->m_nSecondStarScore);
  cJsonIO::Read(json, "m_nThirdStarScore", level->m_nThirdStarScore);
  cJsonIO::Read(json, "m_fTimeLimit", level->m_fTimeLimit);
  // Anything but an array is passed over and leaves the level without bonuses. Entries keep the
  // order of the file.
  if (auto it = json.find("m_TimeBonusses"); it != json.end() && it->is_array()) {
    for (const Json& entry : *it) {
      sTimeBonus bonus;
      cJsonIO::Read(entry, "m_fTime", bonus.m_fTime);
      cJsonIO::Read(entry, "m_nScore", bonus.m_nScore);
      level->m_TimeBonusses.push_back(bonus);
    }
  }
  cJsonIO::Read(json, "m_vSpawnPosition", level->m_vSpawnPosition);
  cJsonIO::Read(json, "m_qSpawnRotation", level->m_qSpawnRotation);
  // When the fields come without a layout, as for FromFields, this finds neither key and leaves
  // both lists empty.
  level->ReadLayout(json);
  return level;
}

// Has to name the same keys that ReadLayout reads; a key known to only one of the two would be
// sorted wrongly between fields and layout.
bool cLevelTRVK::IsLayoutKey(const std::string& key) { return key == "m_LevelFeatures" || key == "m_DangerZones"; }

// Clears both lists first, so reading again replaces the layout and does not add to it. A key that
// is missing or not an array leaves its list empty.
void cLevelTRVK::ReadLayout(const Json& json) {
  m_LevelFeatures.clear();
  m_DangerZones.clear();
  if (auto it = json.find("m_LevelFeatures"); it != json.end() && it->is_array())
    for (const Json& entry : *it) m_LevelFeatures.push_back(sLevelFeature::FromJson(entry));
  if (auto it = json.find("m_DangerZones"); it != json.end() && it->is_array())
    for (const Json& entry : *it) m_DangerZones.push_back(cDangerZone::FromJson(entry));
}

std::shared_ptr<cLevelTRVK> cLevelTRVK::FromFields(const Json& fields, const std::string& name, const TeamResolver& teams) {
  auto level = FromJson(fields, teams);
  if (!level) return nullptr;
  // LoadLayout builds the file path from this name, so it has to be the asset name without the
  // extension.
  level->m_Name = name;
  level->m_bLayoutPending = true;
  return level;
}

void cLevelTRVK::LoadLayout() {
  if (!m_bLayoutPending) return;
  // Cleared before the read, so a missing or broken file is tried and logged once and later calls
  // return at once.
  m_bLayoutPending = false;
  const sLevelFile file = ReadFile(m_Name);
  if (!file.text) engine::Log::Error("[cLevelTRVK] levels/{0}.json not found", m_Name);
  else if (!file.json) cJsonIO::Parse(*file.text, "level " + m_Name);  // logs why
  else ReadLayout(*file.json);
}

std::shared_ptr<cLevelTRVK> cLevelTRVK::FromText(const std::string& text, const std::string& name,
                                                 const TeamResolver& teams) {
  // A parse failure ends here with null. The name passed along only labels the message and,
  // further down, the level.
  auto json = cJsonIO::Parse(text, "level " + name);
  if (!json) return nullptr;
  auto level = FromJson(*json, teams);
  if (level) level->m_Name = name;
  return level;
}

std::shared_ptr<cLevelTRVK> cLevelTRVK::Load(const std::string& name, const TeamResolver& teams) {
  return Build(ReadFile(name), name, teams);
}

// The result has three states: no text when the file was not found, text without json when it did
// not parse, and both when it did. Build and LoadLayout tell them apart in that order.
cLevelTRVK::sLevelFile cLevelTRVK::ReadFile(const std::string& name) {
  sLevelFile file;
  file.text = engine::Resources::ReadText("levels/" + name + ".json");
  if (file.text) {
    // With the last argument false, the parser returns a discarded value for bad input where it
    // would otherwise throw, and the json member is then left empty.
    Json json = Json::parse(*file.text, nullptr, false);
    if (!json.is_discarded()) file.json = std::move(json);
  }
  return file;
}

// Works only from what ReadFile returned and does not touch the disk again. The messages are
// logged here, so they appear in the order in which levels are built, whatever order the files
// were read in.
std::shared_ptr<cLevelTRVK> cLevelTRVK::Build(const sLevelFile& file, const std::string& name,
                                              const TeamResolver& teams) {
  if (!file.text) {
    engine::Log::Error("[cLevelTRVK] levels/{0}.json not found", name);
    return nullptr;
  }
  // Not JSON: parsed again to log why.
  if (!file.json) return FromText(*file.text, name, teams);
  auto level = FromJson(*file.json, teams);
  if (level) level->m_Name = name;
  return level;
}
