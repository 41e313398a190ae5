/*
 * Builds the tables an Animator runs on, from code through the Add methods or from JSON through
 * FromJson, which uses the same methods. Names are resolved to vector positions while building, so
 * order matters: layers come before the states placed in them, and parameters and states before
 * the transitions that use them. Animators keep those positions, so entries must not be moved or
 * removed afterwards. Load wraps FromJson in the resource cache and logs why an asset was refused.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/Resources.h"
#include "engine/Log.h"

#include <algorithm>

namespace engine {

int AnimatorController::StringToHash(std::string_view name) {
  // FNV-1a: stable across runs and builds, so hashes can be kept in data.
  uint32_t h = 2166136261u;
  // Bytes are read as unsigned, since a signed char above 127 would extend its sign and change the
  // hash.
  for (unsigned char c : name) {
    h ^= c;
    h *= 16777619u;
  }
  // The upper half of the unsigned range comes out negative, so a negative hash is a normal value
  // and no sign of failure.
  return static_cast<int>(h);
}

// The hash is taken before the name is moved away. A repeated name is appended again, but lookups
// keep finding the first one.
int AnimatorController::AddParameter(std::string paramName, AnimatorControllerParameterType type) {
  AnimatorControllerParameter p;
  p.nameHash = StringToHash(paramName);
  p.name = std::move(paramName);
  p.type = type;
  parameters.push_back(std::move(p));
  return static_cast<int>(parameters.size()) - 1;
}

// The base layer is not in `layers`, so the new size is already the index: the first added layer
// is 1 and sits at layers[0]. Its default state of -1 means it has no state yet.
int AnimatorController::AddLayer(std::string layerName, float weight) {
  layers.push_back({std::move(layerName), -1, weight});
  return static_cast<int>(layers.size());
}

// An empty name and "Base Layer" both mean layer 0; other names give their place in `layers` plus
// one, or -1.
int AnimatorController::FindLayer(std::string_view layerName) const {
  if (layerName.empty() || layerName == "Base Layer") return 0;
  for (size_t i = 0; i < layers.size(); ++i)
    if (layers[i].name == layerName) return static_cast<int>(i) + 1;
  return -1;
}

int AnimatorController::AddState(std::string stateName, float length, bool loop, std::vector<std::string> behaviours,
                                 int layer) {
  AnimatorState s;
  s.layer = std::clamp(layer, 0, layerCount() - 1);
  s.nameHash = StringToHash(stateName);
  s.name = std::move(stateName);
  s.length = length;
  s.loop = loop;
  s.behaviours = std::move(behaviours);
  states.push_back(std::move(s));
  const int index = static_cast<int>(states.size()) - 1;
  if (layer > 0 && layers[static_cast<size_t>(layer - 1)].defaultState < 0)
    layers[static_cast<size_t>(layer - 1)].defaultState = index;
  return index;
}

// Everything is checked before the transition is appended, so a refused call leaves the controller
// as it was.
bool AnimatorController::AddTransition(const std::string& from, const std::string& to,
                                       std::vector<AnimatorCondition> conditions, std::optional<float> exitTime) {
  const int fromIndex = from.empty() ? -1 : FindState(StringToHash(from));
  const int toIndex = FindState(StringToHash(to));
  // An empty `from` and an unknown one both give -1; only the unknown one is refused.
  if ((!from.empty() && fromIndex < 0) || toIndex < 0) return false;
  const int layer = states[static_cast<size_t>(toIndex)].layer;
  if (fromIndex >= 0 && states[static_cast<size_t>(fromIndex)].layer != layer) return false;
  // Animator indexes its values with these positions unchecked, so a bad one has to be stopped
  // here.
  for (const auto& c : conditions)
    if (c.parameter < 0 || c.parameter >= static_cast<int>(parameters.size())) return false;
  transitions.push_back({fromIndex, toIndex, std::move(conditions), exitTime, layer});
  return true;
}

// An unknown name gives a condition with parameter -1, which AddTransition then rejects.
AnimatorCondition AnimatorController::Condition(const std::string& parameter, AnimatorConditionMode mode,
                                                float threshold) const {
  return {FindParameter(StringToHash(parameter)), mode, threshold};
}

int AnimatorController::FindParameter(int nameHash) const {
  for (size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].nameHash == nameHash) return static_cast<int>(i);
  return -1;
}

// Searches the states of all layers and returns the first match, so a name used twice reaches only
// the earlier state.
int AnimatorController::FindState(int nameHash) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].nameHash == nameHash) return static_cast<int>(i);
  return -1;
}

namespace {
// Matching is exact and in lower case; anything else gives no value, so the caller can report the
// text it found.
std::optional<AnimatorControllerParameterType> ParseType(const std::string& text) {
  if (text == "float") return AnimatorControllerParameterType::Float;
  if (text == "int") return AnimatorControllerParameterType::Int;
  if (text == "bool") return AnimatorControllerParameterType::Bool;
  if (text == "trigger") return AnimatorControllerParameterType::Trigger;
  return std::nullopt;
}
std::optional<AnimatorConditionMode> ParseMode(const std::string& text) {
  if (text == "if") return AnimatorConditionMode::If;
  if (text == "if_not") return AnimatorConditionMode::IfNot;
  if (text == "greater") return AnimatorConditionMode::Greater;
  if (text == "less") return AnimatorConditionMode::Less;
  if (text == "equals") return AnimatorConditionMode::Equals;
  if (text == "not_equal") return AnimatorConditionMode::NotEqual;
  return std::nullopt;
}
}  // namespace

// Reads parameters and layers first, then states, default states and last the transitions, as each
// step looks up names from those before it. The first problem ends the read, and the half-built
// controller is dropped.
std::shared_ptr<AnimatorController> AnimatorController::FromJson(const nlohmann::json& json, std::string* error) {
  auto fail = [&](const std::string& why) -> std::shared_ptr<AnimatorController> {
    if (error) *error = why;
    return nullptr;
  };
  try {
    auto c = std::make_shared<AnimatorController>();
    c->name = json.value("name", "");
    for (const auto& p : json.value("parameters", nlohmann::json::array())) {
      const auto type = ParseType(p.at("type").get<std::string>());
      if (!type) return fail("unknown parameter type " + p.at("type").dump());
      const int i = c->AddParameter(p.at("name").get<std::string>(), *type);
      auto& param = c->parameters[static_cast<size_t>(i)];
      // A default on a trigger is ignored, so a trigger starts unset.
      if (p.contains("default")) {
        if (*type == AnimatorControllerParameterType::Float) param.defaultFloat = p["default"].get<float>();
        if (*type == AnimatorControllerParameterType::Int) param.defaultInt = p["default"].get<int>();
        if (*type == AnimatorControllerParameterType::Bool) param.defaultBool = p["default"].get<bool>();
      }
    }
    for (const auto& l : json.value("layers", nlohmann::json::array()))
      c->AddLayer(l.at("name").get<std::string>(), l.value("weight", 1.0f));
    for (const auto& s : json.at("states")) {
      const float length = s.value("length", 0.0f);
      if (length < 0.0f) return fail("negative clip length in state " + s.at("name").get<std::string>());
      const int layer = c->FindLayer(s.value("layer", ""));
      if (layer < 0) return fail("unknown layer in state " + s.at("name").get<std::string>());
      const int i = c->AddState(s.at("name").get<std::string>(), length, s.value("loop", false),
                                s.value("behaviours", std::vector<std::string>{}), layer);
      // AddState takes no speed or clip, so they are filled in through the index it returned.
      c->states[static_cast<size_t>(i)].speed = s.value("speed", 1.0f);
      c->states[static_cast<size_t>(i)].clip = s.value("clip", "");
    }
    if (c->states.empty()) return fail("a controller needs at least one state");
    // The base layer starts in its first state unless the asset names one.
    const auto firstBase = std::find_if(c->states.begin(), c->states.end(), [](const auto& st) { return st.layer == 0; });
    if (firstBase == c->states.end()) return fail("the base layer needs at least one state");
    // With an upper-layer state at 0 and a base state at 1, the default becomes 1; the field's
    // initial 0 would point into the wrong layer.
    c->defaultState = static_cast<int>(firstBase - c->states.begin());
    // A second pass over the layers, because a default state can only be looked up once the states
    // exist.
    for (const auto& l : json.value("layers", nlohmann::json::array())) {
      const int index = c->FindLayer(l.at("name").get<std::string>());
      auto& layer = c->layers[static_cast<size_t>(index - 1)];
      if (l.contains("default_state")) {
        layer.defaultState = c->FindState(StringToHash(l["default_state"].get<std::string>()));
        if (layer.defaultState < 0 || c->states[static_cast<size_t>(layer.defaultState)].layer != index)
          return fail("unknown default state of layer " + l.dump());
      }
      // Left at -1, the layer would hand ChangeState an invalid index on its first advance.
      if (layer.defaultState < 0) return fail("layer " + layer.name + " has no states");
    }
    // The named state must belong to the base layer, or that layer would enter a state whose clock
    // is kept elsewhere.
    if (json.contains("default_state")) {
      c->defaultState = c->FindState(StringToHash(json["default_state"].get<std::string>()));
      if (c->defaultState < 0 || c->states[static_cast<size_t>(c->defaultState)].layer != 0)
        return fail("unknown default state " + json["default_state"].dump());
    }
    for (const auto& t : json.value("transitions", nlohmann::json::array())) {
      std::vector<AnimatorCondition> conditions;
      for (const auto& cond : t.value("conditions", nlohmann::json::array())) {
        // A condition without a mode is "if" and one without a threshold compares with 0, so a
        // trigger needs only its parameter name.
        const auto mode = ParseMode(cond.value("mode", "if"));
        if (!mode) return fail("unknown condition mode " + cond.at("mode").dump());
        auto condition = c->Condition(cond.at("parameter").get<std::string>(), *mode, cond.value("threshold", 0.0f));
        if (condition.parameter < 0) return fail("unknown parameter " + cond.at("parameter").dump());
        conditions.push_back(condition);
      }
      std::optional<float> exitTime;
      if (t.contains("exit_time")) exitTime = t["exit_time"].get<float>();
      const std::string from = t.value("from", "");
      // Both "any" and an absent `from` mean any state, so a state named "any" can't be given as a
      // source. States from two different layers end in this same error.
      if (!c->AddTransition(from == "any" ? "" : from, t.at("to").get<std::string>(), std::move(conditions), exitTime))
        return fail("unknown state in transition " + t.dump());
    }
    return c;
  } catch (const nlohmann::json::exception& ex) {
    // Absent required keys and values of the wrong type are thrown by the JSON library and become
    // an ordinary failure here.
    return fail(ex.what());
  }
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(const std::string& path) {
  return Resources::Load<const AnimatorController>(
      path, [&path](const std::filesystem::path&) -> std::shared_ptr<const AnimatorController> {
        auto json = Resources::LoadJson(path);
        // Only an asset that was read but refused is logged below; without JSON this returns
        // nothing and adds no message.
        if (!json) return nullptr;
        std::string error;
        auto controller = FromJson(*json, &error);
        if (!controller) Log::Error("Animator controller {0} is not valid: {1}", path, error);
        return controller;
      });
}

}  // namespace engine
