#pragma once
// The engine: owns scenes, objects, components, routines, timers and modules, and
// runs one frame at a time in this order:
//  1. modules sample input; native messages are delivered; pending scene and asset
//     operations are carried out;
//  2. fixed steps as the accumulated scaled time allows: FixedUpdate on every active
//     and enabled component, one physics step with its callbacks, routines waiting for it;
//  3. Start for new components, Update; routines waiting for the next frame or a
//     time resume; delayed and repeating calls fire;
//  4. animators advance;
//  5. LateUpdate; routines waiting for the end of the frame; render; after-render;
//  6. objects destroyed during the frame are removed; their handles read empty.
// Each phase walks only the components that are active and enabled, in creation order
// (a list kept as they are enabled and disabled), so a frame costs what is alive, not
// what was ever built.
// Exactly one engine is current at a time (the game runner's, or a test's).
#include "engine/FastCast.h"
#include "engine/Module.h"
#include "engine/Routine.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

class Component;
class GameObject;
class Object;
class Scene;

class Engine {
public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static Engine* TryCurrent();

  // Runs one frame of `unscaledDeltaTime` seconds.
  void Frame(float unscaledDeltaTime);

  template <class T>
  T* AddModule(std::unique_ptr<T> module) {
    T* raw = module.get();
    m_Modules.push_back(std::move(module));
    return raw;
  }
  template <class T>
  T* GetModule() const {
    for (const auto& m : m_Modules)
      if (auto* t = FastCast<T>(m.get())) return t;
    return nullptr;
  }

  // Thread-safe: a message to the scene object of that name, delivered on the next
  // frame on the main thread (Component::OnMessage on each of its components).
  void PostMessage(std::string objectName, std::string method, std::string argument);

  // App pause and resume, and quit: raised on every live component.
  void SetApplicationPaused(bool paused);
  bool isApplicationPaused() const { return m_bPaused; }
  void NotifyQuit();

  // While a build scope is open, new components wake only when the outermost scope
  // closes: a scene or prefab is wired up completely before any of it wakes.
  class BuildScope {
  public:
    BuildScope();
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
  };

  size_t liveComponentCount() const { return m_Components.size(); }
  // Components the frame's phases walk: awake, enabled and active in the hierarchy.
  size_t activeComponentCount() const { return m_nActive; }
  size_t liveObjectCount() const { return m_Objects.size(); }
  size_t runningRoutineCount() const;

private:
  friend class GameObject;
  friend class Component;
  friend class SceneManager;
  friend class Time;
  friend class Transform;
  friend class Routine;
  friend struct RoutineAccess;
  friend void Destroy(Object*);
  friend void Destroy(Object*, float);
  friend double detail::ScaledNow();
  friend double detail::UnscaledNow();
  friend void detail::PrepareWait(Routine::promise_type&, RoutineWait);

  struct RoutineEntry {
    uint64_t id;
    Component* owner;
    Routine::Handle handle;
    uint64_t parent = 0;  // the routine awaiting this one, if nested
    bool finished = false;
  };
  struct TimedCall {
    Component* owner;
    std::string name;
    std::function<void()> call;
    double at;
    float rate;  // < 0: once
    bool cancelled = false;
  };
  struct Message {
    std::string object, method, argument;
  };
  struct PendingSceneOp {
    enum Kind { Load, Unload } kind;
    std::string name;
    int mode;  // LoadSceneMode
    std::shared_ptr<class AsyncOperation> op;
    int stage = 0;
  };

  // objects and components
  GameObject* CreateObject(std::string name);
  void RegisterComponent(Component* component);
  void WakeComponent(Component* component);
  void WakeObjectTree(GameObject* object);
  void EnableComponent(Component* component);
  void DisableComponent(Component* component);
  void MarkForDestroy(Object* object);
  void MarkForDestroy(GameObject& object);
  void MarkForDestroy(Component& component);
  void DestroyNow(GameObject* object);
  void RemoveDestroyed();
  void RunPendingStarts();
  // Calls the hook on every active component that has one of its own (`idle`: the
  // component's mark for a class that leaves this hook to the base).
  void WalkActive(void (Component::*hook)(), uint8_t idle);
  // The index of the first in `list` (creation order) made after `order`.
  static size_t IndexAfter(const std::vector<Component*>& list, uint64_t order);
  void ListActive(Component* component);
  void UnlistActive(Component* component);

  // routines
  RoutineHandle StartRoutine(Component* owner, Routine routine, uint64_t parent = 0);
  void ResumeEntry(size_t index);
  void ResumeRoutines(RoutineWait phaseKind);
  void StopRoutines(Component* owner);
  void StopRoutineById(uint64_t id);
  void CompactRoutines();
  bool IsRoutineFinished(uint64_t id) const;

  // timed calls
  void FireTimedCalls();

  // scenes
  void ProcessSceneOps();
  Scene* FindScene(const std::string& name) const;
  Scene* CreateScene(const std::string& name);
  void DestroyScene(Scene* scene);

  void DeliverMessages();

  std::vector<std::unique_ptr<Module>> m_Modules;
  std::vector<std::unique_ptr<GameObject>> m_Objects;
  std::vector<Component*> m_Components;  // creation order
  // Per frame hook (FixedUpdate, Update, LateUpdate), the components it walks: those that
  // OnEnable ran for and OnDisable has not, in creation order, less those found to leave
  // that hook to the base (left out as the hook's walk ends, as they are found).
  static constexpr int kWalkedHooks = 3;
  std::vector<Component*> m_Walks[kWalkedHooks];
  size_t m_nActive = 0;  // OnEnable ran and OnDisable has not
  uint64_t m_NextOrder = 0;
  uint64_t m_ActiveVersion = 0;  // raised by every listing and unlisting
  std::vector<Component*> m_PendingStart;
  std::vector<Component*> m_PendingAwake;
  int m_BuildDepth = 0;
  bool m_bHasDestroyed = false;

  std::vector<RoutineEntry> m_Routines;
  uint64_t m_NextRoutineId = 1;
  uint64_t m_Stamp = 1;
  bool m_bRoutinesDirty = false;
  std::vector<TimedCall> m_TimedCalls;

  std::vector<std::unique_ptr<Scene>> m_Scenes;
  Scene* m_ActiveScene = nullptr;
  Scene* m_BuildScene = nullptr;
  std::deque<PendingSceneOp> m_SceneOps;

  std::mutex m_MessageLock;
  std::vector<Message> m_Messages;

  // time
  double m_Time = 0, m_UnscaledTime = 0, m_FixedTime = 0, m_Accumulator = 0;
  float m_DeltaTime = 0, m_UnscaledDeltaTime = 0, m_TimeScale = 1;
  float m_FixedDeltaTime = 0.02f, m_MaximumDeltaTime = 1.0f / 3.0f;
  int m_FrameCount = 0;
  bool m_bInFixedStep = false;
  bool m_bPaused = false;
};

}  // namespace engine
