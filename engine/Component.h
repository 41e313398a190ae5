#pragma once
// A behaviour attached to a scene object. The engine calls the life hooks in the
// frame order: Awake at creation (after the whole scene or prefab is built),
// OnEnable, Start before the first update, FixedUpdate/Update/LateUpdate every frame,
// OnDisable and OnDestroy at the end.
#include "engine/GameObject.h"
#include "engine/Routine.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

class Collider;
struct Collision;

class Component : public Object {
public:
  Component();
  ~Component() override;
  std::string ToString() const override;

  GameObject& gameObject() const { return *m_GameObject; }
  Transform& transform() const { return m_GameObject->transform(); }
  const std::string& name() const { return m_GameObject->name(); }

  bool enabled() const { return m_bEnabled; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const { return m_bEnabled && m_GameObject->activeInHierarchy(); }

  template <class T>
  T* GetComponent() const { return m_GameObject->GetComponent<T>(); }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    return m_GameObject->GetComponentInChildren<T>(includeInactive);
  }
  template <class T>
  T* GetComponentInParent() const { return m_GameObject->GetComponentInParent<T>(); }

  // Frame-stepped routines. A routine runs to its first wait at once, resumes in the
  // frame phases, and stops when its object is deactivated or its component destroyed.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

  // Delayed and repeating calls in scaled time, named so they can be cancelled.
  void Invoke(std::string name, std::function<void()> call, float delay);
  void InvokeRepeating(std::string name, std::function<void()> call, float delay, float rate);
  void CancelInvoke(const std::string& name);
  void CancelInvoke();
  bool IsInvoking(const std::string& name) const;

  // Life hooks
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The base frame hooks do nothing. The first call marks the component, and the
  // frame's walks pass it by from then on (its class never changes), so a frame costs
  // what the components that do something each frame do.
  virtual void FixedUpdate() { m_nIdleHooks |= kIdleFixedUpdate; }
  virtual void Update() { m_nIdleHooks |= kIdleUpdate; }
  virtual void LateUpdate() { m_nIdleHooks |= kIdleLateUpdate; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  // A message from native code by method name; return true when handled.
  virtual bool OnMessage(const std::string& /*method*/, const std::string& /*argument*/) { return false; }
  // Physics callbacks, raised by the physics module after each step.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}

  bool HasAwoken() const { return m_bAwoken; }
  bool HasStarted() const { return m_bStarted; }

private:
  friend class Engine;
  friend class GameObject;
  static constexpr uint8_t kIdleFixedUpdate = 1, kIdleUpdate = 2, kIdleLateUpdate = 4;
  GameObject* m_GameObject = nullptr;
  uint8_t m_nIdleHooks = 0;  // the frame hooks this component's class leaves to the base
  bool m_bEnabled = true;
  bool m_bAwoken = false;
  bool m_bStarted = false;
  bool m_bEnabledCalled = false;  // OnEnable ran and OnDisable has not yet
  bool m_bQueuedForStart = false;
  uint64_t m_nOrder = 0;  // creation order, the order the frame walks them in
};

}  // namespace engine
