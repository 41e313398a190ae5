#pragma once
// An animator controller asset: parameters with defaults, states with clip lengths,
// transitions on parameters and exit time, and the names of the state hooks each
// state carries. Shared read-only by every animator that uses it.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

struct AnimatorControllerParameter {
  std::string name;
  int nameHash = 0;
  AnimatorControllerParameterType type = AnimatorControllerParameterType::Trigger;
  float defaultFloat = 0.0f;
  int defaultInt = 0;
  bool defaultBool = false;
};

struct AnimatorState {
  std::string name;
  int nameHash = 0;
  float length = 0.0f;  // clip length in seconds; 0 is an empty clip (done at once)
  float speed = 1.0f;
  bool loop = false;
  std::vector<std::string> behaviours;  // hook types, created per animator
  std::string clip;  // the clip a clip player plays in this state; empty for none
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
  int parameter = -1;  // index into the parameters
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  float threshold = 0.0f;
};

struct AnimatorStateTransition {
  int from = -1;  // state index; -1 is any state
  int to = -1;
  std::vector<AnimatorCondition> conditions;
  std::optional<float> exitTime;  // normalised time the source state must reach
};

class AnimatorController {
public:
  static int StringToHash(std::string_view name);

  // Builders, for controllers made in code. Return the new index.
  int AddParameter(std::string name, AnimatorControllerParameterType type);
  int AddState(std::string name, float length, bool loop = false, std::vector<std::string> behaviours = {});
  // `from` empty means any state. Unknown names are rejected (returns false).
  bool AddTransition(const std::string& from, const std::string& to, std::vector<AnimatorCondition> conditions = {},
                     std::optional<float> exitTime = std::nullopt);
  AnimatorCondition Condition(const std::string& parameter, AnimatorConditionMode mode, float threshold = 0.0f) const;

  // From authored JSON (see docs/animation.md); nothing and `error` on a bad asset.
  static std::shared_ptr<AnimatorController> FromJson(const nlohmann::json& json, std::string* error = nullptr);
  // Loads content/<path> through the resource cache.
  static std::shared_ptr<const AnimatorController> Load(const std::string& path);

  std::string name;
  int defaultState = 0;
  std::vector<AnimatorControllerParameter> parameters;
  std::vector<AnimatorState> states;
  std::vector<AnimatorStateTransition> transitions;

  int FindParameter(int nameHash) const;
  int FindState(int nameHash) const;
};

}  // namespace engine
