#pragma once
// A hook on an animator state: told when the state is entered, on every later
// animator update while it is current (with its normalised time) and when it is
// left. Controllers name their hooks; game code registers the type under that name.
#include <functional>
#include <memory>
#include <string>

namespace engine {

class Animator;

struct AnimatorStateInfo {
  int shortNameHash = 0;
  float normalizedTime = 0.0f;
  float length = 0.0f;
  bool loop = false;
  bool IsName(const std::string& name) const;
};

class StateMachineBehaviour {
public:
  virtual ~StateMachineBehaviour() = default;
  virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
  virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
  virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}

  using Factory = std::function<std::unique_ptr<StateMachineBehaviour>()>;
  // Registering a name again replaces its factory.
  static void RegisterType(const std::string& name, Factory factory);
  template <class T>
  static void RegisterType(const std::string& name) {
    RegisterType(name, [] { return std::make_unique<T>(); });
  }
  // Nothing for a name nobody registered.
  static std::unique_ptr<StateMachineBehaviour> Create(const std::string& name);
};

}  // namespace engine
