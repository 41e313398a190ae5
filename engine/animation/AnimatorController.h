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
  int layer = 0;     // the layer whose state machine holds this state
};

// A layer runs a state machine of its own over the shared parameters (an upper
// body reacting while the legs run, say). Layer 0 is the base layer.
struct AnimatorControllerLayer {
  std::string name;
  int defaultState = 0;
  float defaultWeight = 1.0f;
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
  int layer = 0;  // the layer it belongs to (the states' layer; for any-state ones, the target's)
};

class AnimatorController {
public:
  static int StringToHash(std::string_view name);

  // Builders, for controllers made in code. Return the new index.
  int AddParameter(std::string name, AnimatorControllerParameterType type);
  int AddState(std::string name, float length, bool loop = false, std::vector<std::string> behaviours = {},
               int layer = 0);
  // A layer after the base one; returns its index. Its default state is its first state.
  int AddLayer(std::string name, float weight = 1.0f);
  // `from` empty means any state of the target's layer. Unknown names, and states
  // of two layers, are rejected (returns false).
  bool AddTransition(const std::string& from, const std::string& to, std::vector<AnimatorCondition> conditions = {},
                     std::optional<float> exitTime = std::nullopt);
  AnimatorCondition Condition(const std::string& parameter, AnimatorConditionMode mode, float threshold = 0.0f) const;

  // From authored JSON (see docs/animation.md); nothing and `error` on a bad asset.
  static std::shared_ptr<AnimatorController> FromJson(const nlohmann::json& json, std::string* error = nullptr);
  // Loads content/<path> through the resource cache.
  static std::shared_ptr<const AnimatorController> Load(const std::string& path);

  std::string name;
  int defaultState = 0;  // of the base layer
  std::vector<AnimatorControllerLayer> layers;  // the layers after the base one
  std::vector<AnimatorControllerParameter> parameters;
  std::vector<AnimatorState> states;
  std::vector<AnimatorStateTransition> transitions;

  int layerCount() const { return 1 + static_cast<int>(layers.size()); }
  int LayerDefaultState(int layer) const { return layer == 0 ? defaultState : layers[static_cast<size_t>(layer - 1)].defaultState; }
  int FindLayer(std::string_view layerName) const;
  int FindParameter(int nameHash) const;
  int FindState(int nameHash) const;
};

}  // namespace engine
