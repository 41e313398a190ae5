#pragma once
// Builds scene objects out of primitives from authored JSON: placeholder art
// (fields, stands, characters, props) and an optional camera, without any
// modelling tool. Parts may name a colour slot that the caller fills (team kits).
//
// { "static": true,   (parts never move: merged into one mesh per material)
//   "camera": { "position": [x,y,z], "euler": [x,y,z], "fieldOfView": 60, "far": 500,
//               "background": [r,g,b,a], "tag": "MainCamera" },
//   "shapes": [ { "name": "Stripe", "shape": "Cube|Plane|Sphere|Capsule|Quad",
//                 "position": [..], "euler": [..], "scale": [..], "colour": [r,g,b,a],
//                 "shader": "Simple Lit", "slot": "kit",
//                 "repeat": { "count": 10, "step": [0,0,10], "colours": [[..], [..]] } } ] }
#include "engine/render/Color.h"

#include <nlohmann/json.hpp>

#include <map>
#include <string>

namespace engine {

class GameObject;
class Transform;

class ShapeAssembly {
public:
  using SlotColours = std::map<std::string, Color, std::less<>>;

  // A root object named `name` under `parent` holding every part; entries that do
  // not read are skipped with a warning.
  static GameObject* Build(const nlohmann::json& assembly, const std::string& name, Transform* parent = nullptr,
                           const SlotColours& slots = {});
  // The assembly of that name in a content file ("render/placeholders.json"); null
  // when the file or the entry is missing.
  static GameObject* BuildFromContent(const std::string& file, const std::string& entry, Transform* parent = nullptr,
                                      const SlotColours& slots = {});
};

}  // namespace engine
