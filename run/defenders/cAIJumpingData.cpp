/*
 * Reads a defender's jump tuning from JSON; Load hands the parsed asset to FromJson, and a missing
 * or unparsable one yields the constructor values, so callers get an object either way.
 */
#include "run/defenders/cAIJumpingData.h"

#include "engine/Resources.h"

std::shared_ptr<cAIJumpingData> cAIJumpingData::FromJson(const cJsonIO::Json& json) {
  auto data = std::make_shared<cAIJumpingData>();
  // The mask is authored as layer names, so it survives renumbered layers.
  if (auto it = json.find("m_JumpOverLayer"); it != json.end() && it->is_array()) {
    // An array replaces the default mask, so an empty one selects no layer.
    data->m_JumpOverLayer = 0u;
    for (const auto& name : *it) {
      const int layer = name.is_string() ? engine::LayerMask::NameToLayer(name.get<std::string>()) : -1;
      // Negative lookups add nothing; layers 0 and 3 together give 9.
      if (layer >= 0) data->m_JumpOverLayer.value |= 1u << layer;
    }
  }
  cJsonIO::Read(json, "m_fDistanceCheck", data->m_fDistanceCheck);
  cJsonIO::Read(json, "m_fDistanceCheckHeightOffset", data->m_fDistanceCheckHeightOffset);
  cJsonIO::Read(json, "m_fJumpUpForce", data->m_fJumpUpForce);
  cJsonIO::Read(json, "m_fJumpForwardForce", data->m_fJumpForwardForce);
  return data;
}

std::shared_ptr<cAIJumpingData> cAIJumpingData::Load(const std::string& path) {
  const auto text = engine::Resources::ReadText(path);
  if (!text) return std::make_shared<cAIJumpingData>();
  const auto json = cJsonIO::Parse(*text, path);
  return json ? FromJson(*json) : std::make_shared<cAIJumpingData>();
}
