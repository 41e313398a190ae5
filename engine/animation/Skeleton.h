#pragma once
// A character's bone hierarchy by name, with each bone's local pose (the bind pose).
// Authored as JSON: {"name", "bones": [{"name", "parent", "position": [x,y,z],
// "rotation": [x,y,z] (Euler degrees)}]}, parents before children.
#include "engine/Transform.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct SkeletonBone {
  std::string name;
  int parent = -1;  // index of the parent bone; -1 for a bone of the skeleton's root
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

class Skeleton {
public:
  std::string name;
  std::vector<SkeletonBone> bones;

  int FindBone(std::string_view bone) const;
  // Nothing and `error` for a bone named twice or a parent that does not come first.
  static std::shared_ptr<Skeleton> FromJson(const nlohmann::json& json, std::string* error = nullptr);
  // Loads content/<path> through the resource cache.
  static std::shared_ptr<const Skeleton> Load(const std::string& path);

  // Makes the bones as objects under `parent` in their bind pose; the transforms in bone order.
  std::vector<Transform*> Instantiate(Transform& parent) const;
};

}  // namespace engine
