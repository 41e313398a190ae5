#pragma once
// Plays an animator controller on its object: keeps the parameter values, the
// current state and its time, follows transitions and raises the state hooks.
// Every enabled animator on an active object is advanced once per frame by the
// animation module, in scaled or unscaled time.
#include "engine/Component.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/StateMachineBehaviour.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

class Animator : public Component {
public:
  Animator();
  ~Animator() override;

  static int StringToHash(std::string_view name) { return AnimatorController::StringToHash(name); }

  // Starts over with the controller's parameter defaults and its hooks; the default
  // state is entered on the next advance.
  void SetController(std::shared_ptr<const AnimatorController> controller);
  const std::shared_ptr<const AnimatorController>& runtimeAnimatorController() const { return m_Controller; }

  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
  float speed = 1.0f;
  // On, a clip player moves the object by the clip's root motion.
  bool applyRootMotion = false;

  void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
  void SetTrigger(int hash);
  void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
  void ResetTrigger(int hash);
  void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
  void SetBool(int hash, bool value);
  bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
  bool GetBool(int hash) const;
  void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
  void SetFloat(int hash, float value);
  float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
  float GetFloat(int hash) const;
  void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
  void SetInteger(int hash, int value);
  int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
  int GetInteger(int hash) const;
  bool HasParameter(int hash) const;

  // Jumps to a state now, in that state's layer (exit and enter hooks run); false
  // for an unknown state.
  bool Play(std::string_view stateName, float normalizedTime = 0.0f);
  // The current state of a layer (0, the base, by default); an empty info (hash 0)
  // before the first advance.
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layerIndex = 0) const;
  bool IsInState(std::string_view stateName, int layerIndex = 0) const;

  // Layers: each runs its own state machine over the shared parameters; the weight
  // says how much of it shows over the layers below.
  int layerCount() const { return m_Controller ? m_Controller->layerCount() : 0; }
  int GetLayerIndex(std::string_view layerName) const { return m_Controller ? m_Controller->FindLayer(layerName) : -1; }
  float GetLayerWeight(int layerIndex) const;
  void SetLayerWeight(int layerIndex, float weight);

  // Hooks attached in code, in addition to the ones the controller names.
  void AddStateBehaviour(std::string_view stateName, std::unique_ptr<StateMachineBehaviour> behaviour);
  template <class T>
  T* GetBehaviour() const {
    for (const auto& list : m_Behaviours)
      for (const auto& b : list)
        if (auto* t = dynamic_cast<T*>(b.get())) return t;
    return nullptr;
  }

  // One animator step of `deltaTime` seconds (the module picks scaled or unscaled).
  void Advance(float deltaTime);

  // Every live animator, in creation order.
  static const std::vector<Animator*>& All();

private:
  struct Value {
    float f = 0.0f;
    int i = 0;
    bool b = false;
  };
  int ParameterIndex(int hash, const char* use) const;
  bool ConditionsHold(const AnimatorStateTransition& transition) const;
  const AnimatorStateTransition* FindTransition(int layer) const;
  void ChangeState(int state, float normalizedTime);
  void AdvanceLayer(int layer, float deltaTime);
  AnimatorStateInfo InfoFor(int state) const;
  template <class Hook>
  void RaiseHooks(int state, Hook hook);

  std::shared_ptr<const AnimatorController> m_Controller;
  std::vector<Value> m_Values;
  std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> m_Behaviours;  // per state
  // Per layer: the current state (-1 before the first advance), the seconds in it
  // (after speed) and the layer's weight.
  std::vector<int> m_States;
  std::vector<float> m_StateTimes;
  std::vector<float> m_LayerWeights;
};

}  // namespace engine
