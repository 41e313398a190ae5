/*
 * Steps a layered state machine over a controller that several animators can share, while
 * parameter values, current states and clocks stay in this object. SetController sizes the
 * per-parameter, per-state and per-layer arrays, and the other methods index them in step with the
 * controller's tables. Each Advance takes the layers from the base up: a layer enters its default
 * state or moves its clock, then looks for one transition whose conditions hold. Play and
 * AdvanceLayer both go through ChangeState, which keeps the exit, switch and enter order. Hooks
 * can call back in and even swap the controller, so the stepping code looks again after they run.
 */
#include "engine/animation/Animator.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/animation/AnimationModule.h"

#include <algorithm>

namespace engine {

namespace {
// A function-local static is built on first use, so the list exists by the time the first
// constructor adds to it.
std::vector<Animator*>& Registry() {
  static std::vector<Animator*> animators;
  return animators;
}
}  // namespace

// When TryCurrent gives nothing, the animator is still listed, but no module is asked for.
Animator::Animator() {
  Registry().push_back(this);
  if (Engine::TryCurrent()) AnimationModule::Ensure();
}

Animator::~Animator() { std::erase(Registry(), this); }

// This is the live list, not a copy: creating or destroying an animator while walking it shifts or
// reallocates the elements.
const std::vector<Animator*>& Animator::All() { return Registry(); }

// The former states get no exit call. A null controller leaves all the arrays empty, and the range
// checks in the getters then answer with their defaults.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  m_Controller = std::move(controller);
  m_States.clear();
  m_StateTimes.clear();
  m_LayerWeights.clear();
  m_Values.clear();
  m_Behaviours.clear();
  if (!m_Controller) return;
  // layerCount() counts the base layer, so two added layers give three entries, all at -1 until
  // they are entered.
  m_States.assign(static_cast<size_t>(m_Controller->layerCount()), -1);
  m_StateTimes.assign(m_States.size(), 0.0f);
  m_LayerWeights.push_back(1.0f);  // the base layer always shows whole
  for (const auto& layer : m_Controller->layers) m_LayerWeights.push_back(layer.defaultWeight);
  // Entry i belongs to parameter i of the controller, so an index from FindParameter works for
  // both lists.
  for (const auto& p : m_Controller->parameters) m_Values.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
  m_Behaviours.resize(m_Controller->states.size());
  for (size_t i = 0; i < m_Controller->states.size(); ++i)
    for (const auto& typeName : m_Controller->states[i].behaviours) {
      // A type that can't be created is only logged; the state keeps its other hooks and still
      // plays.
      if (auto b = StateMachineBehaviour::Create(typeName)) m_Behaviours[i].push_back(std::move(b));
      else Log::Warning("Animator {0}: state hook '{1}' is not a known type", name(), typeName);
    }
}

// Gives -1 without a controller as well as for an unknown hash. A null `use` keeps it quiet, which
// lets HasParameter ask without a warning.
int Animator::ParameterIndex(int hash, const char* use) const {
  const int i = m_Controller ? m_Controller->FindParameter(hash) : -1;
  if (i < 0 && use) Log::Warning("Animator {0}: {1} of a parameter that does not exist ({2})", name(), use, hash);
  return i;
}

bool Animator::HasParameter(int hash) const { return ParameterIndex(hash, nullptr) >= 0; }

// The trigger stays set until a transition that tests it fires, ResetTrigger clears it or the
// controller is set again. Setting it twice before then counts once.
void Animator::SetTrigger(int hash) {
  if (int i = ParameterIndex(hash, "SetTrigger"); i >= 0) m_Values[static_cast<size_t>(i)].b = true;
}
void Animator::ResetTrigger(int hash) {
  if (int i = ParameterIndex(hash, "ResetTrigger"); i >= 0) m_Values[static_cast<size_t>(i)].b = false;
}
void Animator::SetBool(int hash, bool value) {
  if (int i = ParameterIndex(hash, "SetBool"); i >= 0) m_Values[static_cast<size_t>(i)].b = value;
}
bool Animator::GetBool(int hash) const {
  const int i = ParameterIndex(hash, "GetBool");
  return i >= 0 && m_Values[static_cast<size_t>(i)].b;
}
void Animator::SetFloat(int hash, float value) {
  if (int i = ParameterIndex(hash, "SetFloat"); i >= 0) m_Values[static_cast<size_t>(i)].f = value;
}
float Animator::GetFloat(int hash) const {
  const int i = ParameterIndex(hash, "GetFloat");
  return i >= 0 ? m_Values[static_cast<size_t>(i)].f : 0.0f;
}
void Animator::SetInteger(int hash, int value) {
  if (int i = ParameterIndex(hash, "SetInteger"); i >= 0) m_Values[static_cast<size_t>(i)].i = value;
}
int Animator::GetInteger(int hash) const {
  const int i = ParameterIndex(hash, "GetInteger");
  return i >= 0 ? m_Values[static_cast<size_t>(i)].i : 0;
}

// The time comes from the layer's clock, so the result is only right for the state its layer is in
// now. Time isn't wrapped for loops: 3 seconds into a 2 second state gives 1.5.
AnimatorStateInfo Animator::InfoFor(int state) const {
  if (!m_Controller || state < 0) return {};
  const auto& s = m_Controller->states[static_cast<size_t>(state)];
  // An empty clip has played out as soon as it starts.
  const float time = m_StateTimes[static_cast<size_t>(s.layer)];
  const float normalized = s.length > 0.0f ? time / s.length : 1.0f;
  return {s.nameHash, normalized, s.length, s.loop};
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layerIndex) const {
  if (layerIndex < 0 || layerIndex >= static_cast<int>(m_States.size())) return {};
  return InfoFor(m_States[static_cast<size_t>(layerIndex)]);
}

bool Animator::IsInState(std::string_view stateName, int layerIndex) const {
  if (!m_Controller || layerIndex < 0 || layerIndex >= static_cast<int>(m_States.size())) return false;
  const int state = m_States[static_cast<size_t>(layerIndex)];
  return state >= 0 && m_Controller->states[static_cast<size_t>(state)].nameHash == StringToHash(stateName);
}

float Animator::GetLayerWeight(int layerIndex) const {
  if (layerIndex < 0 || layerIndex >= static_cast<int>(m_LayerWeights.size())) return 0.0f;
  return m_LayerWeights[static_cast<size_t>(layerIndex)];
}

void Animator::SetLayerWeight(int layerIndex, float weight) {
  // The base layer's weight stays 1, as it has nothing below it to blend over.
  if (layerIndex <= 0 || layerIndex >= static_cast<int>(m_LayerWeights.size())) return;
  m_LayerWeights[static_cast<size_t>(layerIndex)] = std::clamp(weight, 0.0f, 1.0f);
}

// All the hooks get the same info, taken before the first one runs. `state` must not be negative,
// since the loop checks only the upper end.
template <class Hook>
void Animator::RaiseHooks(int state, Hook hook) {
  const AnimatorStateInfo info = InfoFor(state);
  // Index each time: a hook may add hooks or swap the controller.
  for (size_t i = 0; state < static_cast<int>(m_Behaviours.size()) && i < m_Behaviours[static_cast<size_t>(state)].size();
       ++i)
    hook(*m_Behaviours[static_cast<size_t>(state)][i], info);
}

// Needs a controller and a valid state index. Exit hooks run while the layer still holds the old
// state and its final time, enter hooks once the new state is in place. Entering the current state
// again runs both.
void Animator::ChangeState(int state, float normalizedTime) {
  // This copy keeps the old controller alive through the exit hooks and shows afterwards whether
  // they swapped it.
  const auto controller = m_Controller;
  const size_t layer = static_cast<size_t>(controller->states[static_cast<size_t>(state)].layer);
  if (m_States[layer] >= 0)
    RaiseHooks(m_States[layer], [this](StateMachineBehaviour& b, const AnimatorStateInfo& i) { b.OnStateExit(*this, i); });
  if (m_Controller != controller) return;  // an exit hook swapped the controller
  m_States[layer] = state;
  // The clock holds seconds: 0.25 of a 2 second state starts it at 0.5.
  m_StateTimes[layer] = normalizedTime * m_Controller->states[static_cast<size_t>(state)].length;
  RaiseHooks(state, [this](StateMachineBehaviour& b, const AnimatorStateInfo& i) { b.OnStateEnter(*this, i); });
}

// Also works before the first advance: there is no state to exit, and the layer then skips its
// default state.
bool Animator::Play(std::string_view stateName, float normalizedTime) {
  const int state = m_Controller ? m_Controller->FindState(StringToHash(stateName)) : -1;
  if (state < 0) {
    Log::Warning("Animator {0}: Play of a state that does not exist ({1})", name(), stateName);
    return false;
  }
  ChangeState(state, normalizedTime);
  return true;
}

void Animator::AddStateBehaviour(std::string_view stateName, std::unique_ptr<StateMachineBehaviour> behaviour) {
  const int state = m_Controller ? m_Controller->FindState(StringToHash(stateName)) : -1;
  if (state < 0 || !behaviour) {
    Log::Warning("Animator {0}: no state {1} for a hook", name(), stateName);
    return;
  }
  // Joins behind the hooks already there and runs after them. If the state is current, its enter
  // call has passed, so the hook first sees an update or exit.
  m_Behaviours[static_cast<size_t>(state)].push_back(std::move(behaviour));
}

// All conditions must hold, so an empty list passes and leaves only the exit time to wait for.
bool Animator::ConditionsHold(const AnimatorStateTransition& t) const {
  for (const auto& c : t.conditions) {
    const auto& p = m_Controller->parameters[static_cast<size_t>(c.parameter)];
    const Value& v = m_Values[static_cast<size_t>(c.parameter)];
    // Integers are compared as floats, which is exact up to 16777216.
    const float number = p.type == AnimatorControllerParameterType::Float ? v.f : static_cast<float>(v.i);
    bool holds = false;
    switch (c.mode) {
      case AnimatorConditionMode::If: holds = v.b; break;
      case AnimatorConditionMode::IfNot: holds = !v.b; break;
      case AnimatorConditionMode::Greater: holds = number > c.threshold; break;
      case AnimatorConditionMode::Less: holds = number < c.threshold; break;
      case AnimatorConditionMode::Equals: holds = number == c.threshold; break;
      case AnimatorConditionMode::NotEqual: holds = number != c.threshold; break;
    }
    if (!holds) return false;
  }
  // Measured on the layer's current state, also for any-state transitions: 0.9 on a 2 second state
  // is reached at 1.8 seconds.
  if (t.exitTime && InfoFor(m_States[static_cast<size_t>(t.layer)]).normalizedTime < *t.exitTime) return false;
  return true;
}

// Needs an entered layer, as a current state of -1 would match the any-state entries in the second
// loop. An any-state transition to the current state is passed over, or it would restart that
// state on each step while its conditions hold.
const AnimatorStateTransition* Animator::FindTransition(int layer) const {
  // Any-state transitions come first, then the current state's, in authored order.
  const int current = m_States[static_cast<size_t>(layer)];
  for (const auto& t : m_Controller->transitions)
    if (t.from < 0 && t.layer == layer && t.to != current && ConditionsHold(t)) return &t;
  for (const auto& t : m_Controller->transitions)
    if (t.from == current && ConditionsHold(t)) return &t;
  return nullptr;
}

void Animator::Advance(float deltaTime) {
  if (!m_Controller || m_Controller->states.empty()) return;
  // Layers advance from the base up; a hook may swap the controller on the way.
  const auto controller = m_Controller;
  // After a swap the remaining layers wait for the next Advance, which starts on the new
  // controller.
  for (int layer = 0; layer < controller->layerCount() && m_Controller == controller; ++layer)
    AdvanceLayer(layer, deltaTime);
}

void Animator::AdvanceLayer(int layer, float deltaTime) {
  const size_t l = static_cast<size_t>(layer);
  bool entered = false;
  if (m_States[l] < 0) {
    ChangeState(m_Controller->LayerDefaultState(layer), 0.0f);
    entered = true;
  } else {
    // With a step of 0.1, an animator speed of 2 and a state speed of 0.5, the clock moves 0.1
    // seconds.
    m_StateTimes[l] += deltaTime * speed * m_Controller->states[static_cast<size_t>(m_States[l])].speed;
  }
  // An enter hook may have set another controller or none, so nothing read before it still counts.
  if (!m_Controller || l >= m_States.size() || m_States[l] < 0) return;
  // Triggers are cleared before the state changes, so one set again by a hook is kept for a later
  // step. The values are shared, so a trigger used by a lower layer is gone for the layers above.
  if (const AnimatorStateTransition* t = FindTransition(layer)) {
    // A trigger is used up by the transition that fired on it.
    for (const auto& c : t->conditions)
      if (m_Controller->parameters[static_cast<size_t>(c.parameter)].type == AnimatorControllerParameterType::Trigger)
        m_Values[static_cast<size_t>(c.parameter)].b = false;
    ChangeState(t->to, 0.0f);
    return;
  }
  // A state entered in this step gets its first update on the next one.
  if (!entered)
    RaiseHooks(m_States[l], [this](StateMachineBehaviour& b, const AnimatorStateInfo& i) { b.OnStateUpdate(*this, i); });
}

}  // namespace engine
