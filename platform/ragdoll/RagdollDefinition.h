#pragma once
// How a character's ragdoll is made: one capsule muscle per named bone, jointed to
// its parent muscle, and the bone that holds props. Authored as JSON.
#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace platform {

struct RagdollMuscleDefinition {
  std::string bone;  // a bone anywhere below the character root
  std::string parent;  // the muscle it hangs from; empty for the root muscle
  glm::vec3 axis{0.0f, 1.0f, 0.0f};  // along the capsule, in the bone's space
  float length = 0.3f;  // capsule length from the bone's origin, caps included
  float radius = 0.08f;
  float mass = 5.0f;
  float twist = 20.0f, swing1 = 40.0f, swing2 = 40.0f;  // joint limits in degrees
};

// How a fallen body comes to rest: unpinned, the muscles get these settings.
struct RagdollRestDefinition {
  float drag = 0.0f;  // linear drag, per second
  float angularDrag = 0.5f;  // per second
  float inertiaFloor = 0.0f;  // least principal moment, as a fraction of the largest
  float sweep = 0.0f;  // fast muscles are swept as a ball of this fraction of their radius
  float sleepSpeed = 0.0f;  // every muscle under this (m/s) ...
  float sleepAngularSpeed = 0.0f;  // ... and this (radians/s) ...
  float sleepTime = 0.0f;  // ... this long (s), and the body sleeps; 0: Bullet's own rule
};

struct RagdollDefinition {
  std::vector<RagdollMuscleDefinition> muscles;  // parents before children
  RagdollRestDefinition rest;
  std::string propBone;  // the muscle that carries props; empty for none
  glm::vec3 propOffset{0.0f};  // where a held prop sits on it

  // Reads {"muscles":[{"bone","parent","axis":[x,y,z],"length","radius","mass",
  // "twist","swing1","swing2"}...],"rest":{"drag","angularDrag","inertiaFloor","sweep",
  // "sleepSpeed","sleepAngularSpeed","sleepTime"},"propBone","propOffset"}; throws on
  // malformed data.
  static RagdollDefinition FromJson(const nlohmann::json& json);
};

}  // namespace platform
