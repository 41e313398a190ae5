/*
 * Turns the authored JSON into a RagdollDefinition. Optional keys fall back to the struct's own
 * defaults, so those are written in one place, the header.
 */
#include "platform/ragdoll/RagdollDefinition.h"

#include <nlohmann/json.hpp>

namespace platform {
namespace {

// Elements past the third are ignored; an array with fewer than three throws from at().
glm::vec3 ReadVector(const nlohmann::json& json, const char* key, const glm::vec3& fallback) {
  if (!json.contains(key)) return fallback;
  const auto& v = json.at(key);
  return glm::vec3(v.at(0).get<float>(), v.at(1).get<float>(), v.at(2).get<float>());
}

}  // namespace

RagdollDefinition RagdollDefinition::FromJson(const nlohmann::json& json) {
  RagdollDefinition definition;
  // "muscles" and each "bone" are required and throw when absent. The order is kept, as
  // Ragdoll::Setup links a muscle only to parents listed before it.
  for (const auto& m : json.at("muscles")) {
    RagdollMuscleDefinition muscle;
    muscle.bone = m.at("bone").get<std::string>();
    muscle.parent = m.value("parent", std::string());
    muscle.axis = ReadVector(m, "axis", muscle.axis);
    muscle.length = m.value("length", muscle.length);
    muscle.radius = m.value("radius", muscle.radius);
    muscle.mass = m.value("mass", muscle.mass);
    muscle.twist = m.value("twist", muscle.twist);
    muscle.swing1 = m.value("swing1", muscle.swing1);
    muscle.swing2 = m.value("swing2", muscle.swing2);
    definition.muscles.push_back(std::move(muscle));
  }
  // Without "rest" a fallen body keeps the default settings, and sleepTime stays 0, which makes
  // Ragdoll::Settle do nothing.
  if (json.contains("rest")) {
    const auto& r = json.at("rest");
    RagdollRestDefinition& rest = definition.rest;
    rest.drag = r.value("drag", rest.drag);
    rest.angularDrag = r.value("angularDrag", rest.angularDrag);
    rest.inertiaFloor = r.value("inertiaFloor", rest.inertiaFloor);
    rest.sweep = r.value("sweep", rest.sweep);
    rest.sleepSpeed = r.value("sleepSpeed", rest.sleepSpeed);
    rest.sleepAngularSpeed = r.value("sleepAngularSpeed", rest.sleepAngularSpeed);
    rest.sleepTime = r.value("sleepTime", rest.sleepTime);
  }
  definition.propBone = json.value("propBone", std::string());
  definition.propOffset = ReadVector(json, "propOffset", definition.propOffset);
  return definition;
}

}  // namespace platform
