/*
 * Builds a bone list from JSON, shares it through the resource cache and turns it into a tree of
 * game objects. Bones refer to their parent by index, and FromJson accepts a parent only when it
 * already stands in the list, so a parent's index is smaller than its child's. Instantiate relies
 * on that order to make the tree in one pass.
 */
#include "engine/animation/Skeleton.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Mathf.h"
#include "engine/Resources.h"

#include <nlohmann/json.hpp>

namespace engine {

int Skeleton::FindBone(std::string_view bone) const {
  for (size_t i = 0; i < bones.size(); ++i)
    if (bones[i].name == bone) return static_cast<int>(i);
  return -1;
}

std::shared_ptr<Skeleton> Skeleton::FromJson(const nlohmann::json& json, std::string* error) {
  auto fail = [&](const std::string& why) -> std::shared_ptr<Skeleton> {
    if (error) *error = why;
    return nullptr;
  };
  try {
    auto skeleton = std::make_shared<Skeleton>();
    skeleton->name = json.value("name", "");
    for (const auto& b : json.at("bones")) {
      SkeletonBone bone;
      bone.name = b.at("name").get<std::string>();
      // Parents are looked up by name, so a second bone of the same name would make that lookup
      // ambiguous.
      if (skeleton->FindBone(bone.name) >= 0) return fail("bone named twice: " + bone.name);
      const std::string parent = b.value("parent", "");
      if (!parent.empty()) {
        // The bone itself is not in the list yet, so one that names itself as its parent fails
        // here too.
        bone.parent = skeleton->FindBone(parent);
        if (bone.parent < 0) return fail("bone " + bone.name + " comes before its parent " + parent);
      }
      if (b.contains("position")) {
        const auto& p = b["position"];
        bone.position = {p.at(0).get<float>(), p.at(1).get<float>(), p.at(2).get<float>()};
      }
      if (b.contains("rotation")) {
        const auto& r = b["rotation"];
        bone.rotation = Mathf::Euler(r.at(0).get<float>(), r.at(1).get<float>(), r.at(2).get<float>());
      }
      skeleton->bones.push_back(std::move(bone));
    }
    return skeleton;
  } catch (const nlohmann::json::exception& ex) {
    // A missing "bones" or "name", a value of the wrong type or a vector with fewer than three
    // numbers ends here, and the half-built skeleton is dropped.
    return fail(ex.what());
  }
}

std::shared_ptr<const Skeleton> Skeleton::Load(const std::string& path) {
  return Resources::Load<const Skeleton>(path, [&path](const std::filesystem::path&) -> std::shared_ptr<const Skeleton> {
    auto json = Resources::LoadJson(path);
    if (!json) return nullptr;
    std::string error;
    auto skeleton = FromJson(*json, &error);
    if (!skeleton) Log::Error("Skeleton {0} is not valid: {1}", path, error);
    return skeleton;
  });
}

std::vector<Transform*> Skeleton::Instantiate(Transform& parent) const {
  std::vector<Transform*> made;
  made.reserve(bones.size());
  for (const SkeletonBone& bone : bones) {
    // The parent was made in an earlier turn of this loop, so its entry exists.
    Transform* under = bone.parent >= 0 ? made[static_cast<size_t>(bone.parent)] : &parent;
    Transform& t = GameObject::Create(bone.name, under)->transform();
    t.SetLocalPosition(bone.position);
    t.SetLocalRotation(bone.rotation);
    made.push_back(&t);
  }
  return made;
}

}  // namespace engine
