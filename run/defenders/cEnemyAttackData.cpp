/*
 * Builds the list of defender kinds from JSON. LoadAll reads and parses the text, then passes each
 * object in the array to FromJson, which starts from a default-constructed kind and reads the
 * fields over it by key. No text gives an empty list silently, while text that is not a JSON array
 * gives an empty list and a warning.
 */
#include "run/defenders/cEnemyAttackData.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/render/Material.h"

const char* cEnemyAttackData::AttackTypeName(AttackType type) {
  switch (type) {
    case AttackType::Truck: return "Truck";
    case AttackType::TackleLow: return "TackleLow";
    case AttackType::TackleHigh: return "TackleHigh";
  }
  // Reached only by a value outside the three enumerators, such as a cast 7, which is then named
  // as a truck.
  return "Truck";
}

std::shared_ptr<cEnemyAttackData> cEnemyAttackData::FromJson(const cJsonIO::Json& json) {
  auto data = std::make_shared<cEnemyAttackData>();
  cJsonIO::Read(json, "m_Name", data->m_Name);
  int type = static_cast<int>(data->m_AttackTypes);
  cJsonIO::Read(json, "m_AttackTypes", type);
  // The cast happens only for 0 to 2, so a 3 or a -1 leaves the default in place. The bound is the
  // last enumerator: a kind added after TackleHigh is refused until this test names it.
  if (type >= 0 && type <= static_cast<int>(AttackType::TackleHigh)) data->m_AttackTypes = static_cast<AttackType>(type);
  int target = static_cast<int>(data->m_AttackTarget);
  cJsonIO::Read(json, "m_AttackTarget", target);
  if (target == 0 || target == 1) data->m_AttackTarget = static_cast<AttackTarget>(target);
  // The icon is a flat colour on the placeholder art.
  glm::vec4 colour(1.0f);
  cJsonIO::Read(json, "m_AttackIconColour", colour);
  // Each kind makes its own material, so colouring one icon does not tint another.
  data->m_AttackIconMaterial = std::make_shared<engine::Material>("Unlit/Color");
  data->m_AttackIconMaterial->SetColor(engine::Color(colour));
  cJsonIO::Read(json, "m_fChaseDistance", data->m_fChaseDistance);
  cJsonIO::Read(json, "m_fLoseInterestDistance", data->m_fLoseInterestDistance);
  cJsonIO::Read(json, "m_fReEngageRange", data->m_fReEngageRange);
  cJsonIO::Read(json, "m_fAttackDistance", data->m_fAttackDistance);
  cJsonIO::Read(json, "m_fMinimumPercievedPlayerSpeed", data->m_fMinimumPercievedPlayerSpeed);
  cJsonIO::Read(json, "m_fTargetAheadFarDistance", data->m_fTargetAheadFarDistance);
  cJsonIO::Read(json, "m_fTargetAheadNearDistance", data->m_fTargetAheadNearDistance);
  cJsonIO::Read(json, "m_fMinimumTargetingAhead", data->m_fMinimumTargetingAhead);
  cJsonIO::Read(json, "m_fTruckAnimStartDistance", data->m_fTruckAnimStartDistance);
  cJsonIO::Read(json, "m_fTruckingOverShootDistance", data->m_fTruckingOverShootDistance);
  cJsonIO::Read(json, "m_fTackleDistance", data->m_fTackleDistance);
  cJsonIO::Read(json, "m_fTackleHeight", data->m_fTackleHeight);
  return data;
}

std::vector<std::shared_ptr<const cEnemyAttackData>> cEnemyAttackData::LoadAll(const std::string& path) {
  std::vector<std::shared_ptr<const cEnemyAttackData>> list;
  const auto text = engine::Resources::ReadText(path);
  if (!text) return list;
  const auto json = cJsonIO::Parse(*text, path);
  if (!json || !json->is_array()) {
    engine::Log::Warning("[cEnemyAttackData] (LoadAll) '{0}' is not a list of defender kinds", path);
    return list;
  }
  // Entries that are not objects are skipped, so an index in the result can be lower than the
  // entry's index in the JSON.
  for (const auto& entry : *json)
    if (entry.is_object()) list.push_back(FromJson(entry));
  return list;
}
