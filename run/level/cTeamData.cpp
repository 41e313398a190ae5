/*
 * Converts teams to and from JSON text and looks them up by internal name. LoadAll reads a file
 * and hands its text to ListFromText, which builds each entry through FromJson; ListToText is the
 * way back through ToJson.
 */
#include "run/level/cTeamData.h"

#include "engine/Log.h"
#include "engine/Resources.h"

namespace {
using Json = cJsonIO::Json;
}

// The keys here are the ones FromJson reads, so a new field has to be added to both under the same
// key.
Json cTeamData::ToJson() const {
  Json json = Json::object();
  json["m_DisplayName"] = m_DisplayName;
  json["m_InternalName"] = m_InternalName;
  json["m_Emblem"] = m_Emblem;
  json["m_TeamPrice"] = m_TeamPrice;
  json["m_ColourScheme"] = m_ColourScheme.ToJson();
  json["m_KitMaterial"] = m_KitMaterial;
  json["m_GlovesMaterial"] = m_GlovesMaterial;
  json["m_BootsMaterial"] = m_BootsMaterial;
  json["m_HelmetMaterial"] = m_HelmetMaterial;
  return json;
}

std::shared_ptr<cTeamData> cTeamData::FromJson(const Json& json) {
  auto team = std::make_shared<cTeamData>();
  cJsonIO::Read(json, "m_DisplayName", team->m_DisplayName);
  cJsonIO::Read(json, "m_InternalName", team->m_InternalName);
  cJsonIO::Read(json, "m_Emblem", team->m_Emblem);
  cJsonIO::Read(json, "m_TeamPrice", team->m_TeamPrice);
  // An entry without a colour scheme keeps the default one.
  if (json.is_object())
    if (auto it = json.find("m_ColourScheme"); it != json.end()) team->m_ColourScheme.ReadJson(*it);
  cJsonIO::Read(json, "m_KitMaterial", team->m_KitMaterial);
  cJsonIO::Read(json, "m_GlovesMaterial", team->m_GlovesMaterial);
  cJsonIO::Read(json, "m_BootsMaterial", team->m_BootsMaterial);
  cJsonIO::Read(json, "m_HelmetMaterial", team->m_HelmetMaterial);
  return team;
}

std::string cTeamData::ListToText(const TeamList& teams) {
  Json list = Json::array();
  // Null entries are left out, so the written list can be shorter than the one passed in.
  for (const auto& team : teams)
    if (team) list.push_back(team->ToJson());
  return cJsonIO::Dump(Json{{"m_Teams", std::move(list)}});
}

cTeamData::TeamList cTeamData::ListFromText(const std::string& text) {
  TeamList teams;
  auto json = cJsonIO::Parse(text, "teams");
  if (!json) return teams;
  // A top level that is not an object takes the same error path as a missing list.
  auto it = json->is_object() ? json->find("m_Teams") : json->end();
  if (it == json->end() || !it->is_array()) {
    engine::Log::Error("[cTeamData] the teams file has no \"m_Teams\" list");
    return teams;
  }
  // FromJson never returns null, so each entry adds one team and the file's order is kept.
  for (const Json& entry : *it) teams.push_back(FromJson(entry));
  return teams;
}

cTeamData::TeamList cTeamData::LoadAll(const std::string& file) {
  auto text = engine::Resources::ReadText(file);
  if (!text) {
    engine::Log::Error("[cTeamData] {0} not found", file);
    return {};
  }
  return ListFromText(*text);
}

// With duplicate internal names the first in the list wins.
std::shared_ptr<const cTeamData> cTeamData::Find(const TeamList& teams, const std::string& internalName) {
  for (const auto& team : teams)
    if (team && team->m_InternalName == internalName) return team;
  return nullptr;
}
