/*
 * Checks a folder of level files and returns what is wrong as lines of text, an empty list meaning
 * that nothing was found. ValidateFolder drives the work: it reads the catalogue, the teams and
 * the level list, then parses each listed level and passes it to Validate. ReadCatalogue fills the
 * field sizes, templates and attack data names that the other checks compare against, so it has to
 * run before Validate is called directly. Problems are collected rather than ending the run; only
 * a missing level list stops it early.
 */
#include "run/level/cLevelValidator.h"

#include "core/save/cSaveDataComponent_Player.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "progression/cTraitsUpgradeData.h"
#include "run/level/cLevelListTRVK.h"
#include "run/field/cTriangluator.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

using Json = cJsonIO::Json;
using ObjectType = cEditableObstacle::ObjectType;

// The all-zero quaternion is accepted along with unit ones. The tolerance of 0.001 allows for
// rounding in the text: a length of 0.9995 passes and 0.99 does not.
bool IsZeroOrUnit(const glm::quat& q) {
  const float length = glm::length(glm::vec4(q.x, q.y, q.z, q.w));
  return length == 0.0f || std::fabs(length - 1.0f) < 1e-3f;
}

// Corners of a danger area in world space, in their order around the area.
std::vector<glm::vec2> WorldCorners(const cLevelTRVK::cDangerZone& zone) {
  // The 2D vectors here hold world x and z, so `y` in them is the position along the field, not
  // the height. The corners are offsets: an area created at (10, 0, 20) with a corner of (-2, 3)
  // has that corner at (8, 23).
  const glm::vec2 origin(zone.vCreatePostion.x, zone.vCreatePostion.z);
  return {origin + zone.vPos0, origin + zone.vPos1, origin + zone.vPos2, origin + zone.vPos3};
}

// Counts the edges crossed by a line from the point towards +x; an odd number means inside. For a
// square from 0 to 4, the point (2, 1) crosses only the right side and is inside, while (5, 1)
// crosses none.
bool InsidePolygon(const glm::vec2& p, const std::vector<glm::vec2>& polygon) {
  bool inside = false;
  // `j` trails `i` by one and starts at the last corner, which closes the polygon.
  for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const glm::vec2& a = polygon[i];
    const glm::vec2& b = polygon[j];
    // The first test passes only if the edge's ends lie on different sides of the point's y, so it
    // also keeps the division from being by zero on a level edge.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

bool Uses(const cLevelValidator::sTemplate& t, const char* field) {
  return std::find(t.m_Uses.begin(), t.m_Uses.end(), field) != t.m_Uses.end();
}

std::string Vec(const glm::vec3& v) { return fmt::format("({}, {}, {})", v.x, v.y, v.z); }

}  // namespace

// Returns false for text that is not a JSON object, leaving the earlier catalogue as it was, and
// also for a catalogue without templates. Field sizes that are not given keep their present
// values, while the two lists are replaced.
bool cLevelValidator::ReadCatalogue(const std::string& text) {
  auto json = cJsonIO::Parse(text, "level catalogue");
  if (!json || !json->is_object()) return false;
  if (auto it = json->find("m_Field"); it != json->end()) {
    cJsonIO::Read(*it, "m_fHalfWidth", m_Field.m_fHalfWidth);
    cJsonIO::Read(*it, "m_fGoalLine", m_Field.m_fGoalLine);
    cJsonIO::Read(*it, "m_fEndZoneDepth", m_Field.m_fEndZoneDepth);
    cJsonIO::Read(*it, "m_fMaxHeight", m_Field.m_fMaxHeight);
  }
  m_Templates.clear();
  if (auto it = json->find("m_Templates"); it != json->end() && it->is_array()) {
    for (const Json& entry : *it) {
      sTemplate t;
      cJsonIO::Read(entry, "m_Name", t.m_Name);
      // Starts from the template's default, so an entry without a type keeps it.
      int type = static_cast<int>(t.m_eObjectType);
      cJsonIO::Read(entry, "m_eObjectType", type);
      // The clamp keeps the cast within the enum's range: 7 becomes 2 and -4 becomes 0.
      t.m_eObjectType = static_cast<ObjectType>(std::clamp(type, 0, 2));
      cJsonIO::Read(entry, "m_Tag", t.m_Tag);
      if (auto uses = entry.find("m_Uses"); uses != entry.end() && uses->is_array())
        for (const Json& use : *uses)
          if (use.is_string()) t.m_Uses.push_back(use.get<std::string>());
      cJsonIO::Read(entry, "m_nRequired", t.m_nRequired);
      m_Templates.push_back(std::move(t));
    }
  }
  m_AttackData.clear();
  if (auto it = json->find("m_AttackData"); it != json->end() && it->is_array())
    for (const Json& name : *it)
      if (name.is_string()) m_AttackData.push_back(name.get<std::string>());
  return !m_Templates.empty();
}

// The first entry of a name wins, and an unknown name gives null. The pointer leads into
// m_Templates, so the next ReadCatalogue makes it invalid.
const cLevelValidator::sTemplate* cLevelValidator::FindTemplate(const std::string& name) const {
  for (const sTemplate& t : m_Templates)
    if (t.m_Name == name) return &t;
  return nullptr;
}

bool cLevelValidator::OnField(const glm::vec3& p) const {
  // The field is centred on the origin, so half its length is the goal line plus the end zone: 50
  // and 10 would give 60. The limits themselves count as on the field, the small slack below 0
  // allows for rounding, and a NaN coordinate fails.
  const float halfLength = m_Field.m_fGoalLine + m_Field.m_fEndZoneDepth;
  return std::fabs(p.x) <= m_Field.m_fHalfWidth && std::fabs(p.z) <= halfLength && p.y >= -0.01f &&
         p.y <= m_Field.m_fMaxHeight;
}

// `index` is the level's place in the list counted from 0; only the star gate check uses it.
std::vector<std::string> cLevelValidator::Validate(const cLevelTRVK& level, int index) const {
  std::vector<std::string> problems;
  auto add = [&](std::string text) { problems.push_back(std::move(text)); };

  if (!level.m_OpponentTeam) add("has no known opponent team");
  // Equal neighbours pass, so 0 / 0 / 0 is accepted; only a negative first score or a drop is
  // reported.
  if (level.m_nFirstStarScore < 0 || level.m_nFirstStarScore > level.m_nSecondStarScore ||
      level.m_nSecondStarScore > level.m_nThirdStarScore)
    add(fmt::format("star scores {} / {} / {} do not rise from 0 or more", level.m_nFirstStarScore,
                    level.m_nSecondStarScore, level.m_nThirdStarScore));
  // Kept for the features below, where a time flag makes sense only on a level with a limit.
  const bool limited = level.m_fTimeLimit > 0.0f;
  if (!limited && level.m_fTimeLimit != -1.0f)
    add(fmt::format("m_fTimeLimit {} is neither -1 (no limit) nor above 0", level.m_fTimeLimit));
  for (const auto& bonus : level.m_TimeBonusses)
    if (bonus.m_fTime <= 0.0f || bonus.m_nScore < 0)
      add(fmt::format("time bonus ({}, {}) needs a time above 0 and a score of 0 or more", bonus.m_fTime,
                      bonus.m_nScore));
  for (auto [tier, field] : {std::pair{level.m_nMinSurgeModeTierRequired, "m_nMinSurgeModeTierRequired"},
                             std::pair{level.m_nMinTruckTierRequired, "m_nMinTruckTierRequired"},
                             std::pair{level.m_nMinJumpTierRequired, "m_nMinJumpTierRequired"}})
    if (tier < 0 || tier > cTraitsUpgradeData::TRAIT_TIER_MAX)
      add(fmt::format("{} {} is outside 0 to {}", field, tier, cTraitsUpgradeData::TRAIT_TIER_MAX));
  // A level gives up to 3 stars. At index 2 the levels 1 to 3 give 9, so a gate of 9 passes and 10
  // is reported.
  if (level.m_nStarRequiredToProgress > 3 * (index + 1))
    add(fmt::format("star gate {} is more than the {} stars levels 1 to {} give", level.m_nStarRequiredToProgress,
                    3 * (index + 1), index + 1));
  if (level.m_RewardSurgePoints < 0) add("m_RewardSurgePoints is below 0");
  if (level.m_bHasFTUEData && level.m_FtueDialogue.empty()) add("has tutorial data but no tutorial dialogue");
  if (!OnField(level.m_vSpawnPosition)) add("spawn position " + Vec(level.m_vSpawnPosition) + " is off the field");
  if (!IsZeroOrUnit(level.m_qSpawnRotation)) add("spawn rotation is neither zero nor a unit quaternion");

  // Holders are counted in a pass of their own, because a feature may name a holder that comes
  // later in the list. The parent index counts holders, not features: with 3 holders it may be 0
  // to 2.
  int holders = 0;
  for (const auto& feature : level.m_LevelFeatures)
    if (feature && feature->m_objectType == ObjectType::Holder) ++holders;

  std::map<std::string, int> counts;
  const int count = static_cast<int>(level.m_LevelFeatures.size());
  for (int i = 0; i < count; ++i) {
    // An empty slot is skipped but keeps its number, so the indices in messages and connections
    // still match the list.
    if (!level.m_LevelFeatures[static_cast<size_t>(i)]) continue;
    const cLevelTRVK::sLevelFeature& f = *level.m_LevelFeatures[static_cast<size_t>(i)];
    auto addFeature = [&](const std::string& text) {
      add(fmt::format("feature {} ({}): {}", i, f.m_Prefab.empty() ? "no template" : f.m_Prefab, text));
    };
    // An unknown template does not end the checks: those that need only the feature's own data
    // still run, and the rest stop at the second test of `t`.
    const sTemplate* t = FindTemplate(f.m_Prefab);
    if (!t) {
      addFeature("unknown template");
    } else {
      ++counts[t->m_Name];
      if (f.m_objectType != t->m_eObjectType)
        addFeature(fmt::format("object type {} does not match its template's {}", static_cast<int>(f.m_objectType),
                               static_cast<int>(t->m_eObjectType)));
    }
    // Goes by the type the feature states, even where the template's differs.
    const bool holder = f.m_objectType == ObjectType::Holder;

    if (holder && f.m_InitialPosition != glm::vec3(0.0f))
      addFeature("a group holder stands at the world origin, not at " + Vec(f.m_InitialPosition));
    else if (!OnField(f.m_InitialPosition))
      addFeature("position " + Vec(f.m_InitialPosition) + " is off the field");
    if (!IsZeroOrUnit(f.m_InitialRotation)) addFeature("rotation is neither zero nor a unit quaternion");
    if (f.m_InitialScale.x <= 0.0f || f.m_InitialScale.y <= 0.0f || f.m_InitialScale.z <= 0.0f)
      addFeature("scale " + Vec(f.m_InitialScale) + " is not above 0 on every axis");

    if (holder && f.m_iParentHolderIndex != -1) addFeature("a group holder cannot sit in another holder");
    // The value -1 means no holder.
    if (!holder && f.m_iParentHolderIndex != -1 && (f.m_iParentHolderIndex < 0 || f.m_iParentHolderIndex >= holders))
      addFeature(fmt::format("holder {} does not exist (the level has {})", f.m_iParentHolderIndex, holders));
    // The range is tested before the index is used to reach the partner. A partner in an empty
    // slot is not reported.
    if (f.m_iConnectedIndex != -1) {
      if (f.m_iConnectedIndex < 0 || f.m_iConnectedIndex >= count)
        addFeature(fmt::format("connected feature {} does not exist", f.m_iConnectedIndex));
      else if (f.m_iConnectedIndex == i)
        addFeature("is connected to itself");
      else if (const auto& partner = level.m_LevelFeatures[static_cast<size_t>(f.m_iConnectedIndex)];
               holder || (partner && partner->m_objectType == ObjectType::Holder))
        addFeature("a connector cannot join a group holder");
    }

    if (!t) continue;
    // A field counts as set when it differs from its default of -1, zero or empty, so a value
    // equal to the default cannot be told from one left out.
    auto unused = [&](const char* field, bool set) {
      if (set && !Uses(*t, field)) addFeature(fmt::format("sets {}, which this template does not read", field));
    };
    unused("m_iGenericInt", f.m_iGenericInt != -1);
    unused("m_iGenericInt3", f.m_iGenericInt3 != -1);
    unused("m_iGenericFloat", f.m_iGenericFloat != -1.0f);
    unused("m_iGenericFloat2", f.m_iGenericFloat2 != -1.0f);
    unused("m_iGenericVector", f.m_iGenericVector != glm::vec3(0.0f));
    unused("m_ConfigurationData", !f.m_ConfigurationData.empty());
    // A template that reads attack data must be given some, so an empty name is reported too,
    // unless the catalogue lists one.
    if (Uses(*t, "m_ConfigurationData") &&
        std::find(m_AttackData.begin(), m_AttackData.end(), f.m_ConfigurationData) == m_AttackData.end())
      addFeature("needs attack data, one of the catalogue's m_AttackData, not \"" + f.m_ConfigurationData + "\"");
    if (Uses(*t, "m_iGenericInt")) {
      // A row built from the data has 2 to 10 dummies; its falling dummy counts from 1.
      if (f.m_iGenericInt < 2 || f.m_iGenericInt > 10)
        addFeature(fmt::format("a dummy row needs 2 to 10 dummies, not {}", f.m_iGenericInt));
      else if (f.m_iGenericInt3 != -1 && (f.m_iGenericInt3 < 1 || f.m_iGenericInt3 > f.m_iGenericInt))
        addFeature(fmt::format("falling dummy {} is not -1 (random) or 1 to {}", f.m_iGenericInt3, f.m_iGenericInt));
    }
    if (Uses(*t, "m_iGenericFloat") && f.m_iGenericFloat != -1.0f && f.m_iGenericFloat <= 0.0f)
      addFeature(fmt::format("movement speed {} is not above 0", f.m_iGenericFloat));
    // A template that reads the second float but not the first is taken to be a time flag; one
    // that reads both is left out here.
    if (Uses(*t, "m_iGenericFloat2") && !Uses(*t, "m_iGenericFloat")) {
      // A time flag left at -1 would take a second off the clock.
      if (f.m_iGenericFloat2 <= 0.0f) addFeature(fmt::format("bonus seconds {} are not above 0", f.m_iGenericFloat2));
      if (!limited) addFeature("a time flag on a level without a time limit gives nothing");
    }
  }
  // The count must match exactly, so too many are reported as well as too few. The lookup adds a 0
  // for a template that no feature used, and a required number of 0 asks for nothing.
  for (const sTemplate& t : m_Templates)
    if (t.m_nRequired > 0 && counts[t.m_Name] != t.m_nRequired)
      add(fmt::format("needs {} {}, has {}", t.m_nRequired, t.m_Name, counts[t.m_Name]));

  const glm::vec2 spawn(level.m_vSpawnPosition.x, level.m_vSpawnPosition.z);
  for (size_t i = 0; i < level.m_DangerZones.size(); ++i) {
    if (!level.m_DangerZones[i]) continue;
    const auto& zone = *level.m_DangerZones[i];
    auto addZone = [&](const std::string& text) { add(fmt::format("danger area {}: {}", i, text)); };
    if (!OnField(zone.vCreatePostion)) addZone("position " + Vec(zone.vCreatePostion) + " is off the field");
    const auto corners = WorldCorners(zone);
    // Corners have no height of their own, so they are tested at ground level.
    for (size_t c = 0; c < corners.size(); ++c)
      if (!OnField({corners[c].x, 0.0f, corners[c].y})) addZone(fmt::format("corner {} is off the field", c));
    // The spawn test runs only for a properly shaped area, since inside and outside mean little
    // for one that has collapsed to a line.
    if (cTriangluator::HasCollinearOrCoincidentCorners(zone)) addZone("has collinear or coincident corners");
    else if (InsidePolygon(spawn, corners)) addZone("covers the spawn position");
  }
  return problems;
}

// `levelCount` may be null. It counts the levels that could be parsed, whether or not they have
// problems, and not those that are missing or unreadable.
std::vector<std::string> cLevelValidator::ValidateFolder(const std::filesystem::path& folder, int* levelCount) {
  std::vector<std::string> problems;
  // "content/levels/" names the same folder as "content/levels".
  const auto levelsFolder = folder.has_filename() ? folder : folder.parent_path();
  if (levelCount) *levelCount = 0;
  auto catalogue = engine::Resources::ReadFile(levelsFolder / "LevelCatalogue.json");
  // The run goes on after this, so a bad catalogue can also bring many messages about unknown
  // templates.
  if (!catalogue || !ReadCatalogue(*catalogue)) problems.push_back("LevelCatalogue.json is missing or has no templates");

  // The teams folder lies beside the levels folder: content/levels leads to
  // content/teams/Teams.json.
  const auto teamsPath = levelsFolder.parent_path() / "teams" / "Teams.json";
  auto teamsText = engine::Resources::ReadFile(teamsPath);
  // The list is kept in a member because the resolver further down looks up each level's opponent
  // in it.
  m_Teams = teamsText ? cTeamData::ListFromText(*teamsText) : cTeamData::TeamList();
  if (m_Teams.empty()) problems.push_back(teamsPath.string() + " is missing or holds no teams");
  std::set<std::string> teamNames;
  for (const auto& team : m_Teams) {
    if (!teamNames.insert(team->m_InternalName).second)
      problems.push_back("team \"" + team->m_InternalName + "\" is listed twice");
    if (team->m_DisplayName.empty()) problems.push_back("team \"" + team->m_InternalName + "\" has no display name");
    if (team->m_TeamPrice < 0) problems.push_back("team \"" + team->m_InternalName + "\" has a price below 0");
  }
  // The text must match exactly, so even a difference in spacing or key order is reported. A
  // missing file has been reported above and is not compared.
  if (teamsText && cTeamData::ListToText(m_Teams) != *teamsText)
    problems.push_back("Teams.json is not in saved form: loading and saving it would change it");

  auto listText = engine::Resources::ReadFile(levelsFolder / "LevelList.json");
  if (!listText) {
    problems.push_back("LevelList.json is missing");
    // The list gives the names and the order of the levels, so without it there is nothing further
    // to check.
    return problems;
  }
  const auto names = cLevelListTRVK::NamesFromText(*listText);
  const int kept = cSaveDataComponent_Player::cSaveDataPlayer::NUM_LEVELS;
  if (static_cast<int>(names.size()) > kept)
    problems.push_back(fmt::format("the list holds {} levels; the save record keeps {}", names.size(), kept));
  std::set<std::string> listed;
  for (const auto& name : names)
    if (!listed.insert(name).second) problems.push_back("level " + name + " is listed twice");
  // The reverse check: finds level files that the list does not name. Only this folder is
  // searched, not those below it, and the stem of "Intro.json" is compared as "Intro".
  for (const auto& entry : std::filesystem::directory_iterator(levelsFolder)) {
    const auto file = entry.path().filename().string();
    if (entry.path().extension() != ".json" || file == "LevelList.json" || file == "LevelCatalogue.json") continue;
    if (!listed.count(entry.path().stem().string())) problems.push_back(file + " is not in the level list");
  }

  auto resolve = [this](const std::string& name) { return cTeamData::Find(m_Teams, name); };
  // The place in the list, not the file, gives a level its number, so a name listed twice is
  // checked at both places, each with its own star gate limit.
  for (size_t index = 0; index < names.size(); ++index) {
    const std::string& name = names[index];
    auto text = engine::Resources::ReadFile(levelsFolder / (name + ".json"));
    if (!text) {
      problems.push_back(name + ": file " + name + ".json is missing");
      continue;
    }
    auto level = cLevelTRVK::FromText(*text, name, resolve);
    if (!level) {
      problems.push_back(name + ": is not valid level data");
      continue;
    }
    if (levelCount) ++*levelCount;
    // Writing the parsed level out again must give the same text, which also shows up keys that
    // loading ignores.
    if (level->ToText() != *text) problems.push_back(name + ": not in saved form: loading and saving it would change it");
    // Each problem gets the file's name and its number counted from 1, so the entry at index 0 is
    // shown as level 1.
    for (const auto& problem : Validate(*level, static_cast<int>(index)))
      problems.push_back(fmt::format("{} (level {}): {}", name, index + 1, problem));
  }
  return problems;
}
