/*
 * Drives the frame and keeps the lists it works on: components, routines, timed calls and
 * messages. Game hooks run in the middle of these walks and may change the same lists, so the code
 * walks copies, swapped-out batches or indexes, and marks entries first and erases them later.
 * Destroying only sets a flag; RemoveDestroyed runs the last hooks and frees the memory at the end
 * of the frame. Raw component pointers therefore stay valid through the frame's phases.
 */
#include "engine/Engine.h"

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Trace.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <stdexcept>

namespace engine {
namespace {
Engine* g_Current = nullptr;
}

Engine::Engine() {
  // Thrown before g_Current is set, so a failed second engine leaves the first one current.
  if (g_Current) throw std::logic_error("Only one engine may run at a time");
  g_Current = this;
}

Engine::~Engine() {
  // Everything is destroyed with its hooks, as at the end of the app.
  for (auto& object : m_Objects)
    if (!object->IsDestroying()) MarkForDestroy(*object);
  // Runs while modules, routines and g_Current are still in place, because OnDisable and OnDestroy
  // may call Engine::Current().
  RemoveDestroyed();
  for (auto& entry : m_Routines)
    if (entry.handle) entry.handle.destroy();
  m_Routines.clear();
  m_Modules.clear();
  g_Current = nullptr;
}

Engine& Engine::Current() {
  if (!g_Current) throw std::logic_error("No engine is running");
  return *g_Current;
}

Engine* Engine::TryCurrent() { return g_Current; }

// ---------------------------------------------------------------- the frame

void Engine::Frame(float unscaledDeltaTime) {
  ++m_FrameCount;
  m_UnscaledDeltaTime = std::max(unscaledDeltaTime, 0.0f);
  m_UnscaledTime += m_UnscaledDeltaTime;
  // Only scaled time is capped. A 1 s hitch at scale 1 adds 1 s to the unscaled time but 0.333 s
  // to the scaled time, which limits the fixed steps that follow to 16 at the default 0.02 s.
  m_DeltaTime = std::min(m_UnscaledDeltaTime, m_MaximumDeltaTime) * m_TimeScale;
  m_Time += m_DeltaTime;

  // 1. input, native messages, scene and asset operations
  for (auto& module : m_Modules) module->OnInput();
  DeliverMessages();
  ProcessSceneOps();
  Resources::ProcessPendingUnloads();

  // 2. fixed steps
  RunPendingStarts();
  m_Accumulator += m_DeltaTime;
  const double step = m_FixedDeltaTime;
  // The small tolerance lets a sum that falls just short of a step through rounding still count as
  // one. What is left over stays in the accumulator for the next frame.
  while (m_Accumulator + 1e-9 >= step) {
    m_Accumulator -= step;
    m_FixedTime += step;
    m_bInFixedStep = true;
    WalkActive(&Component::FixedUpdate, Component::kIdleFixedUpdate);
    for (auto& module : m_Modules) module->OnPhysicsStep(m_FixedDeltaTime);
    m_bInFixedStep = false;
    ResumeRoutines(RoutineWait::FixedStep);
  }

  // 3. updates, routines, delayed calls
  RunPendingStarts();
  WalkActive(&Component::Update, Component::kIdleUpdate);
  ResumeRoutines(RoutineWait::NextFrame);
  FireTimedCalls();

  // 4. animation
  for (auto& module : m_Modules) module->OnAnimate(m_DeltaTime, m_UnscaledDeltaTime);

  // 5. late updates, end of frame, render
  WalkActive(&Component::LateUpdate, Component::kIdleLateUpdate);
  ResumeRoutines(RoutineWait::EndOfFrame);
  for (auto& module : m_Modules) module->OnRender();
  for (auto& module : m_Modules) module->OnAfterRender();

  // 6. removal of destroyed objects
  RemoveDestroyed();
  for (auto& module : m_Modules) module->OnFrameEnd();
}

namespace {
// The walk of a hook by its idle mark (one bit per hook).
int WalkIndex(uint8_t idle) { return std::countr_zero(idle); }
}  // namespace

// Finds the place by order and not by pointer, so it works even when that component has left the
// list. With orders 3, 5 and 9, after 5 gives index 2 and after 4 gives index 1.
size_t Engine::IndexAfter(const std::vector<Component*>& list, uint64_t order) {
  const auto at = std::upper_bound(list.begin(), list.end(), order,
                                   [](uint64_t o, const Component* c) { return o < c->m_nOrder; });
  return static_cast<size_t>(at - list.begin());
}

void Engine::WalkActive(void (Component::*hook)(), uint8_t idle) {
  // Hooks may enable, disable, create or destroy components: after a change the walk
  // goes on after the one just called, by creation order, as if it walked every
  // component and asked each whether it is active when it came to it.
  std::vector<Component*>& walk = m_Walks[WalkIndex(idle)];
  bool foundIdle = false;
  for (size_t i = 0; i < walk.size();) {
    Component* c = walk[i];
    // A base hook does nothing, and so changes nothing the walk depends on.
    if (c->m_nIdleHooks & idle) {
      foundIdle = true;
      ++i;
      continue;
    }
    // Read before the hook, which may take the component off the list or shift its index.
    const uint64_t order = c->m_nOrder;
    const uint64_t version = m_ActiveVersion;
    // The list also holds components that wait for Start, and destroyed ones until the end of the
    // frame; neither may get the hook.
    if (c->m_bStarted && c->m_bEnabled && !c->IsDestroying() && c->m_GameObject->m_bActiveInHierarchy) {
      (c->*hook)();
      // Components are freed only at the end of the frame: `c` is still there.
      foundIdle = foundIdle || (c->m_nIdleHooks & idle) != 0;
    }
    // If the component at index 2 disables itself, the next one slides into index 2. A plain
    // increment would skip it; the search by order lands on it.
    if (m_ActiveVersion == version) ++i;
    else i = IndexAfter(walk, order);
  }
  // Those the walk passes by for good leave it now, between walks, where no index moves.
  if (foundIdle) std::erase_if(walk, [idle](const Component* c) { return (c->m_nIdleHooks & idle) != 0; });
}

// Called only through EnableComponent, whose flag ensures that a component is listed once.
void Engine::ListActive(Component* c) {
  ++m_nActive;
  for (int w = 0; w < kWalkedHooks; ++w) {
    // Bit w matches the idle marks 1, 2 and 4, so a class known to lack this hook is not listed
    // for it again.
    if (c->m_nIdleHooks & (1u << w)) continue;
    std::vector<Component*>& walk = m_Walks[w];
    // Most are enabled in creation order: the end of the list is the usual place.
    const auto at = walk.empty() || walk.back()->m_nOrder < c->m_nOrder
                        ? walk.end()
                        : walk.begin() + static_cast<std::ptrdiff_t>(IndexAfter(walk, c->m_nOrder));
    walk.insert(at, c);
  }
  // Tells a walk in progress that its index may be out of date.
  ++m_ActiveVersion;
}

void Engine::UnlistActive(Component* c) {
  --m_nActive;
  for (std::vector<Component*>& walk : m_Walks) {
    const auto at = std::lower_bound(walk.begin(), walk.end(), c->m_nOrder,
                                     [](const Component* a, uint64_t o) { return a->m_nOrder < o; });
    // The component may be missing here, because a walk drops those that leave its hook to the
    // base.
    if (at != walk.end() && *at == c) walk.erase(at);
  }
  ++m_ActiveVersion;
}

// ---------------------------------------------------------------- objects

GameObject* Engine::CreateObject(std::string name) {
  auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
  GameObject* raw = object.get();
  // While a scene is being built its objects belong to it, even if another scene is active.
  Scene* scene = m_BuildScene ? m_BuildScene : m_ActiveScene;
  if (!scene) {
    // Objects made before any scene was loaded (tests, tools) go to an untitled scene.
    scene = CreateScene("Untitled");
    scene->m_bLoaded = true;
    m_ActiveScene = scene;
  }
  raw->m_Scene = scene;
  scene->m_Roots.push_back(raw);
  m_Objects.push_back(std::move(object));
  return raw;
}

// Orders only grow and components are appended, so m_Components stays sorted by creation. Inside a
// build scope waking is put off; on an inactive object nothing wakes here.
void Engine::RegisterComponent(Component* component) {
  component->m_nOrder = m_NextOrder++;
  m_Components.push_back(component);
  if (m_BuildDepth > 0) m_PendingAwake.push_back(component);
  else if (component->m_GameObject->m_bActiveInHierarchy) WakeComponent(component);
}

void Engine::WakeComponent(Component* c) {
  if (c->m_bAwoken || c->IsDestroying()) return;
  // Set before the hook, so waking again from inside Awake returns at once.
  c->m_bAwoken = true;
  c->Awake();
  // Checked again after Awake, which may have disabled, deactivated or destroyed the component. If
  // Awake already enabled it through SetEnabled, EnableComponent returns early.
  if (c->m_bEnabled && c->m_GameObject->m_bActiveInHierarchy && !c->IsDestroying()) EnableComponent(c);
}

void Engine::EnableComponent(Component* c) {
  if (c->m_bEnabledCalled) return;
  c->m_bEnabledCalled = true;
  // Listed before OnEnable, so that a hook which disables its own component finds it on the list
  // and takes it off again.
  ListActive(c);
  c->OnEnable();
  // Start runs once in a lifetime; the queued flag prevents a second entry when a component is
  // toggled before its Start.
  if (!c->m_bStarted && !c->m_bQueuedForStart) {
    c->m_bQueuedForStart = true;
    m_PendingStart.push_back(c);
  }
}

void Engine::DisableComponent(Component* c) {
  // Pairs each OnDisable with an earlier OnEnable, so a component that was never enabled gets
  // neither.
  if (!c->m_bEnabledCalled) return;
  c->m_bEnabledCalled = false;
  UnlistActive(c);
  c->OnDisable();
}

void Engine::RunPendingStarts() {
  while (!m_PendingStart.empty()) {
    std::vector<Component*> batch;
    // Start may enable new components, which go to the emptied member list and not the batch being
    // walked. The outer loop then starts them in this same call.
    batch.swap(m_PendingStart);
    for (Component* c : batch) {
      c->m_bQueuedForStart = false;
      if (c->IsDestroying() || c->m_bStarted) continue;
      // Still disabled: it is queued again when it is next enabled.
      if (!c->m_bEnabledCalled) continue;
      c->m_bStarted = true;
      c->Start();
    }
  }
}

Engine::BuildScope::BuildScope() { ++Engine::Current().m_BuildDepth; }

Engine::BuildScope::~BuildScope() {
  Engine& e = Engine::Current();
  // Only the outermost scope wakes anything: closing an inner one takes the depth from 2 to 1 and
  // returns.
  if (--e.m_BuildDepth > 0) return;
  std::vector<Component*> pending;
  // Swapped out first, because an Awake may open a build scope of its own and fill the member list
  // again.
  pending.swap(e.m_PendingAwake);
  for (Component* c : pending)
    if (c->m_GameObject->m_bActiveInHierarchy) e.WakeComponent(c);
}

void Engine::MarkForDestroy(Object* object) {
  // An object is a scene object or a component; below the first, the classes are known.
  if (auto* go = FastCast<GameObject>(object)) MarkForDestroy(*go);
  else if (auto* c = dynamic_cast<Component*>(object)) MarkForDestroy(*c);
}

// Marks the object, its components and its whole subtree, but frees nothing. The early return
// makes a second destroy harmless.
void Engine::MarkForDestroy(GameObject& object) {
  if (object.m_bDestroying) return;
  object.m_bDestroying = true;
  m_bHasDestroyed = true;
  for (auto& c : object.m_Components) MarkForDestroy(*c);
  for (Transform* child : object.m_Transform.m_Children) MarkForDestroy(child->gameObject());
}

void Engine::MarkForDestroy(Component& c) {
  if (c.m_bDestroying) return;
  c.m_bDestroying = true;
  m_bHasDestroyed = true;
  // Routines and timed calls end as soon as the component is marked; OnDisable and OnDestroy wait
  // for RemoveDestroyed.
  StopRoutines(&c);
  for (auto& call : m_TimedCalls)
    if (call.owner == &c) call.cancelled = true;
}

void Engine::RemoveDestroyed() {
  // OnDestroy may destroy more objects; keep going until nothing new is marked.
  while (m_bHasDestroyed) {
    // Cleared before the hooks run, so that anything they mark sets it again and asks for another
    // pass.
    m_bHasDestroyed = false;
    // A separate list, because the hooks below may create components and so grow m_Components.
    std::vector<Component*> dying;
    for (Component* c : m_Components)
      if (c->IsDestroying()) dying.push_back(c);
    for (Component* c : dying) {
      if (!c->m_Life->alive) continue;
      DisableComponent(c);
      // A component that never woke is removed without OnDestroy.
      if (c->m_bAwoken) c->OnDestroy();
      c->m_Life->alive = false;
    }
    // Routine frames and every raw pointer in the lists below must go before the components they
    // refer to are freed.
    CompactRoutines();
    std::erase_if(m_Components, [](Component* c) { return !c->m_Life->alive; });
    std::erase_if(m_PendingStart, [](Component* c) { return !c->m_Life->alive; });
    std::erase_if(m_PendingAwake, [](Component* c) { return !c->m_Life->alive; });
    std::erase_if(m_TimedCalls, [](const TimedCall& call) { return call.cancelled; });
    // An OnDestroy above destroyed more: their components must have their hooks (next
    // pass) before any object, and the components it owns, is freed.
    if (m_bHasDestroyed) continue;

    // Lone components go from their objects; objects go from their parents and scenes.
    for (auto& object : m_Objects) {
      if (object->IsDestroying()) continue;
      std::erase_if(object->m_Components, [](const auto& c) { return !c->m_Life->alive; });
    }
    for (auto& object : m_Objects) {
      if (!object->IsDestroying()) continue;
      object->m_Life->alive = false;
      Transform* parent = object->m_Transform.m_Parent;
      // Detached only from a parent that stays; a dying parent goes in the same sweep.
      if (parent && !parent->gameObject().IsDestroying()) parent->DetachChild(&object->m_Transform);
      if (!parent && object->m_Scene) std::erase(object->m_Scene->m_Roots, object.get());
    }
    // The actual freeing, left to the end because the loop above still reads parents that are
    // themselves being removed.
    std::erase_if(m_Objects, [](const auto& object) { return object->IsDestroying(); });
  }
}

// ---------------------------------------------------------------- routines

namespace detail {
// Records when the routine went to sleep, by stamp and by frame, which ResumeRoutines compares.
// The old condition is cleared so it cannot leak into the new wait.
void PrepareWait(Routine::promise_type& promise, RoutineWait wait) {
  Engine& e = Engine::Current();
  promise.wait = wait;
  promise.suspendStamp = e.m_Stamp++;
  promise.suspendFrame = e.m_FrameCount;
  promise.predicate = nullptr;
}
double ScaledNow() { return Engine::Current().m_Time; }
double UnscaledNow() { return Engine::Current().m_UnscaledTime; }
}  // namespace detail

struct RoutineAccess {
  static Engine::RoutineEntry* Find(Engine& e, uint64_t id) {
    for (auto& entry : e.m_Routines)
      if (entry.id == id) return &entry;
    return nullptr;
  }
  static RoutineHandle StartNested(Engine& e, Component* owner, Routine routine, uint64_t parent) {
    return e.StartRoutine(owner, std::move(routine), parent);
  }
  static bool Finished(Engine& e, uint64_t id) { return e.IsRoutineFinished(id); }
};

// Returning false lets the parent run on without sleeping, which happens when the child could not
// start or has already finished.
bool Routine::Awaiter::await_suspend(Handle parent) {
  Engine& e = Engine::Current();
  auto& promise = parent.promise();
  Engine::RoutineEntry* entry = RoutineAccess::Find(e, promise.id);
  if (!entry) return false;
  detail::PrepareWait(promise, RoutineWait::Child);
  // Starting the child appends to m_Routines and may move it, so `entry` must not be used after
  // this line.
  const RoutineHandle child = RoutineAccess::StartNested(e, entry->owner, std::move(routine), promise.id);
  if (!child || RoutineAccess::Finished(e, child.id)) return false;  // ran to its end at once
  promise.child = child.id;
  return true;
}

RoutineHandle Engine::StartRoutine(Component* owner, Routine routine, uint64_t parent) {
  if (!owner || owner->IsDestroying()) return {};
  if (!owner->m_GameObject->m_bActiveInHierarchy) {
    Log::Warning("Coroutine couldn't be started because the the game object '{0}' is inactive!",
                 owner->m_GameObject->name());
    return {};
  }
  Routine::Handle handle = routine.Release();
  if (!handle) return {};
  const uint64_t id = m_NextRoutineId++;
  // The id and the entry must exist before the first resume, since a nested await looks up its
  // parent by id.
  handle.promise().id = id;
  m_Routines.push_back({id, owner, handle, parent});
  // Runs the routine to its first wait before the caller gets the handle back.
  ResumeEntry(m_Routines.size() - 1);
  return {id};
}

void Engine::ResumeEntry(size_t index) {
  Routine::Handle handle = m_Routines[index].handle;
  if (m_Routines[index].finished) return;
  handle.resume();
  // The vector may have grown during the resume: index again.
  if (handle.done()) {
    RoutineEntry& entry = m_Routines[index];
    // An error also ends up here: it is logged, the frame goes on, and a parent waiting for this
    // routine resumes as if it had ended normally.
    entry.finished = true;
    m_bRoutinesDirty = true;
    if (auto error = handle.promise().error) {
      try {
        std::rethrow_exception(error);
      } catch (const std::exception& ex) {
        Log::Error("Routine of {0} stopped by an error: {1}", entry.owner->ToString(), ex.what());
      } catch (...) {
        Log::Error("Routine of {0} stopped by an error", entry.owner->ToString());
      }
    }
  }
}

void Engine::ResumeRoutines(RoutineWait phase) {
  const uint64_t phaseStamp = m_Stamp++;
  // Routines started during this phase lie beyond the count and are left for a later phase.
  const size_t count = m_Routines.size();
  for (size_t i = 0; i < count; ++i) {
    if (m_Routines[i].finished) continue;
    auto& p = m_Routines[i].handle.promise();
    // A routine that already went back to sleep in this phase has a newer stamp. With phase stamp
    // 10 it gets 11 or more and is passed over, so it cannot resume twice in one phase.
    if (p.suspendStamp >= phaseStamp) continue;
    bool ready = false;
    // A routine that goes to sleep in the Update of frame 7 is not ready in the same frame's
    // routine phase, but in frame 8.
    const bool laterFrame = p.suspendFrame < m_FrameCount;
    if (phase == RoutineWait::NextFrame) {
      switch (p.wait) {
        case RoutineWait::NextFrame: ready = laterFrame; break;
        case RoutineWait::ScaledTime: ready = laterFrame && m_Time >= p.resumeAt; break;
        case RoutineWait::UnscaledTime: ready = laterFrame && m_UnscaledTime >= p.resumeAt; break;
        case RoutineWait::Until: ready = laterFrame && p.predicate && p.predicate(); break;
        // A child always lies after its parent in the list. If it ends in this phase the parent
        // has been passed and resumes next frame; if it ends in a fixed step the parent resumes in
        // the same frame.
        case RoutineWait::Child: ready = IsRoutineFinished(p.child); break;
        default: break;
      }
    } else {
      ready = p.wait == phase;
    }
    if (ready) ResumeEntry(i);
  }
  // Left until after the loop, since erasing would shift the indexes.
  CompactRoutines();
}

void Engine::StopRoutineById(uint64_t id) {
  for (auto& entry : m_Routines) {
    if (entry.id != id || entry.finished) continue;
    // Only marked, because a routine may stop itself and its frame must not be destroyed while it
    // runs.
    entry.finished = true;
    m_bRoutinesDirty = true;
    // Nested routines go with the one that awaits them.
    for (auto& child : m_Routines)
      if (child.parent == id && !child.finished) StopRoutineById(child.id);
    return;
  }
}

// Nested routines are started with the same owner, so they are caught here without following
// parent links.
void Engine::StopRoutines(Component* owner) {
  for (auto& entry : m_Routines)
    if (entry.owner == owner && !entry.finished) {
      entry.finished = true;
      m_bRoutinesDirty = true;
    }
}

bool Engine::IsRoutineFinished(uint64_t id) const {
  for (const auto& entry : m_Routines)
    if (entry.id == id) return entry.finished;
  // An unknown id counts as finished, so a parent still resumes after its child's entry has been
  // swept away.
  return true;
}

void Engine::CompactRoutines() {
  if (!m_bRoutinesDirty) return;
  m_bRoutinesDirty = false;
  // A routine's frame is only destroyed here, never while it runs.
  std::erase_if(m_Routines, [](RoutineEntry& entry) {
    if (!entry.finished) return false;
    if (entry.handle) entry.handle.destroy();
    return true;
  });
}

size_t Engine::runningRoutineCount() const {
  return static_cast<size_t>(std::count_if(m_Routines.begin(), m_Routines.end(),
                                           [](const RoutineEntry& e) { return !e.finished; }));
}

// ---------------------------------------------------------------- delayed calls

void Engine::FireTimedCalls() {
  // Calls added while others fire wait for the next frame, even with a delay of 0.
  const size_t count = m_TimedCalls.size();
  for (size_t i = 0; i < count; ++i) {
    if (m_TimedCalls[i].cancelled || m_Time < m_TimedCalls[i].at) continue;
    // Copy first: the call may add calls and move the vector.
    auto call = m_TimedCalls[i].call;
    // A single call is marked before it runs, so IsInvoking no longer counts it. A repeat keeps
    // its rhythm: due at 1.0 with rate 0.5 and fired at 1.02, it is next due at 1.5. Fired at 1.6,
    // it is next due just after 1.6, so missed beats are dropped.
    if (m_TimedCalls[i].rate < 0.0f) m_TimedCalls[i].cancelled = true;
    else m_TimedCalls[i].at = std::max(m_TimedCalls[i].at + m_TimedCalls[i].rate, m_Time + 1e-9);
    call();
  }
  std::erase_if(m_TimedCalls, [](const TimedCall& call) { return call.cancelled; });
}

// ---------------------------------------------------------------- messages

void Engine::PostMessage(std::string objectName, std::string method, std::string argument) {
  std::lock_guard guard(m_MessageLock);
  m_Messages.push_back({std::move(objectName), std::move(method), std::move(argument)});
}

void Engine::DeliverMessages() {
  std::vector<Message> messages;
  {
    std::lock_guard guard(m_MessageLock);
    // Swapped under the lock and delivered outside it: a receiver may post again without a
    // deadlock, and that message arrives next frame.
    messages.swap(m_Messages);
  }
  for (const Message& m : messages) {
    GameObject* target = GameObject::Find(m.object);
    if (!target) {
      Log::Warning("SendMessage: object {0} not found!", m.object);
      continue;
    }
    Trace::Write("native_message", {{"object", m.object}, {"method", m.method}, {"argument", m.argument}});
    bool handled = false;
    std::vector<Component*> receivers;
    // Copied, because OnMessage may add components to the target. Each awake receiver gets the
    // message, even after another has handled it.
    for (auto& c : target->m_Components) receivers.push_back(c.get());
    for (Component* c : receivers)
      if (!c->IsDestroying() && c->m_bAwoken) handled = c->OnMessage(m.method, m.argument) || handled;
    if (!handled) Log::Warning("SendMessage {0} has no receiver!", m.method);
  }
}

// ---------------------------------------------------------------- pause and quit

void Engine::SetApplicationPaused(bool paused) {
  m_bPaused = paused;
  // Walks a copy, since a hook may add components. Disabled ones are called too, as long as they
  // have woken and are not being destroyed.
  std::vector<Component*> live(m_Components);
  for (Component* c : live)
    if (c->m_bAwoken && !c->IsDestroying()) c->OnApplicationPause(paused);
}

void Engine::NotifyQuit() {
  std::vector<Component*> live(m_Components);
  for (Component* c : live)
    if (c->m_bAwoken && !c->IsDestroying()) c->OnApplicationQuit();
}

}  // namespace engine
