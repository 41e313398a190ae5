#pragma once
// A clip: its length, keyed local poses of named bones, and events at set times.
// Authored as JSON: {"name", "length", "loop", "events": [{"time", "function",
// "parameter"}], "tracks": [{"bone", "keys": [{"time", "position": [x,y,z],
// "rotation": [x,y,z] (Euler degrees), "scale": [x,y,z]}]}]}. Keys blend in straight
// lines (positions, scales) and arcs (rotations); a track that keys none of one of
// the three leaves that part of the bone alone. The bone "" is the animated object
// itself (a button that pulses, say).
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json_fwd.hpp>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct AnimationEvent {
  float time = 0.0f;
  std::string functionName;  // told to the components of the animator's object
  std::string stringParameter;
};

struct BoneKey {
  float time = 0.0f;
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 scale{1.0f};
};

struct BoneTrack {
  std::string bone;
  bool hasPosition = false;
  bool hasRotation = false;
  bool hasScale = false;
  std::vector<BoneKey> keys;  // by time
};

class AnimationClip {
public:
  std::string name;
  float length = 0.0f;
  bool loop = false;
  std::vector<AnimationEvent> events;  // by time
  std::vector<BoneTrack> tracks;

  // The track's pose at `time` (held beyond the first and last key).
  static void Sample(const BoneTrack& track, float time, glm::vec3& position, glm::quat& rotation);
  static void Sample(const BoneTrack& track, float time, glm::vec3& position, glm::quat& rotation, glm::vec3& scale);
  const BoneTrack* FindTrack(const std::string& bone) const;

  static std::shared_ptr<AnimationClip> FromJson(const nlohmann::json& json, std::string* error = nullptr);
};

// The clips of a character, by name: one JSON file {"clips": [...]}.
class AnimationClipLibrary {
public:
  std::map<std::string, std::shared_ptr<const AnimationClip>> clips;

  const AnimationClip* Find(const std::string& clip) const;
  static std::shared_ptr<AnimationClipLibrary> FromJson(const nlohmann::json& json, std::string* error = nullptr);
  // Loads content/<path> through the resource cache.
  static std::shared_ptr<const AnimationClipLibrary> Load(const std::string& path);
};

}  // namespace engine
