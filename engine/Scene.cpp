/*
 * Keeps scene builders by name and turns load and unload requests into operations on the engine's
 * queue. ProcessSceneOps works through that queue later: it destroys scenes, runs builders and
 * completes the operations callers hold. The engine owns the scenes, so a Scene pointer is good
 * only until DestroyScene frees it. One extra scene, created on first need, holds the objects that
 * outlive single loads; it is left out of the loaded list and can be neither activated nor
 * unloaded by name.
 */
#include "engine/Scene.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Trace.h"

namespace engine {

// Roots already marked for destruction can still be in m_Roots, so they are filtered out here.
std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> roots;
  for (GameObject* g : m_Roots)
    if (!g->IsDestroying()) roots.push_back(g);
  return roots;
}

// A function-local static exists from its first use, so registration does not depend on the order
// in which globals are initialised.
std::map<std::string, SceneManager::Builder>& SceneManager::Registry() {
  static std::map<std::string, Builder> registry;
  return registry;
}

void SceneManager::RegisterScene(const std::string& name, Builder builder) { Registry()[name] = std::move(builder); }

bool SceneManager::IsRegistered(const std::string& name) { return Registry().count(name) > 0; }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
  if (!IsRegistered(name)) {
    Log::Error("Scene '{0}' couldn't be loaded because it has not been added to the build settings", name);
    return nullptr;
  }
  auto op = std::make_shared<AsyncOperation>();
  Engine::Current().m_SceneOps.push_back({Engine::PendingSceneOp::Load, name, static_cast<int>(mode), op});
  return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
  Engine& e = Engine::Current();
  Scene* scene = e.FindScene(name);
  if (!scene || !scene->m_bLoaded || name == kDontDestroyOnLoadScene) return nullptr;
  auto op = std::make_shared<AsyncOperation>();
  e.m_SceneOps.push_back({Engine::PendingSceneOp::Unload, name, 0, op});
  return op;
}

Scene* SceneManager::GetActiveScene() { return Engine::Current().m_ActiveScene; }

bool SceneManager::SetActiveScene(const std::string& name) {
  Engine& e = Engine::Current();
  Scene* scene = e.FindScene(name);
  // A scene counts as loaded only once its builder has returned, so one still being built is
  // refused.
  if (!scene || !scene->m_bLoaded || name == kDontDestroyOnLoadScene) return false;
  e.m_ActiveScene = scene;
  return true;
}

Scene* SceneManager::GetSceneByName(const std::string& name) {
  Scene* scene = Engine::Current().FindScene(name);
  return scene && scene->m_bLoaded ? scene : nullptr;
}

std::vector<Scene*> SceneManager::GetLoadedScenes() {
  std::vector<Scene*> scenes;
  for (auto& s : Engine::Current().m_Scenes)
    if (s->m_bLoaded && s->m_Name != kDontDestroyOnLoadScene) scenes.push_back(s.get());
  return scenes;
}

int SceneManager::sceneCount() { return static_cast<int>(GetLoadedScenes().size()); }

void SceneManager::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  if (object->transform().parent()) {
    Log::Warning("DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.");
    return;
  }
  Engine& e = Engine::Current();
  Scene* keep = e.FindScene(kDontDestroyOnLoadScene);
  if (!keep) {
    keep = e.CreateScene(kDontDestroyOnLoadScene);
    keep->m_bLoaded = true;
  }
  // Without this test a second call would take the object out of the roots and append it again,
  // changing their order.
  if (object->m_Scene == keep) return;
  if (object->m_Scene) std::erase(object->m_Scene->m_Roots, object);
  keep->m_Roots.push_back(object);
  // Every descendant has its own scene pointer, so the whole tree is walked; one left behind would
  // point at a scene that may be freed.
  std::vector<Transform*> stack{&object->transform()};
  while (!stack.empty()) {
    Transform* t = stack.back();
    stack.pop_back();
    t->gameObject().m_Scene = keep;
    for (int i = 0; i < t->childCount(); ++i) stack.push_back(t->GetChild(i));
  }
}

// ---------------------------------------------------------------- engine side

Scene* Engine::FindScene(const std::string& name) const {
  for (auto& s : m_Scenes)
    if (s->m_Name == name) return s.get();
  return nullptr;
}

Scene* Engine::CreateScene(const std::string& name) {
  m_Scenes.push_back(std::make_unique<Scene>());
  m_Scenes.back()->m_Name = name;
  return m_Scenes.back().get();
}

// The objects are dealt with while their scene still exists, since they point back to it. If the
// active scene goes, the first other loaded one in creation order takes over, or none.
void Engine::DestroyScene(Scene* scene) {
  for (GameObject* root : scene->m_Roots) MarkForDestroy(*root);
  RemoveDestroyed();
  if (m_ActiveScene == scene) m_ActiveScene = nullptr;
  std::erase_if(m_Scenes, [scene](const auto& s) { return s.get() == scene; });
  if (!m_ActiveScene)
    for (auto& s : m_Scenes)
      if (s->m_bLoaded && s->m_Name != SceneManager::kDontDestroyOnLoadScene) {
        m_ActiveScene = s.get();
        break;
      }
}

// A load reads for one frame (progress 0.9) and is built on the next; an unload
// happens on the frame after it was asked for.
void Engine::ProcessSceneOps() {
  // The count is fixed first, so operations queued during this pass wait for the next. With load A
  // and unload B queued, A moves to stage 1 behind B, B is unloaded, and A is built on the next
  // call.
  const size_t count = m_SceneOps.size();
  for (size_t i = 0; i < count && !m_SceneOps.empty(); ++i) {
    PendingSceneOp op = std::move(m_SceneOps.front());
    m_SceneOps.pop_front();
    if (op.kind == PendingSceneOp::Load && op.stage == 0) {
      op.stage = 1;
      op.op->m_fProgress = 0.9f;
      m_SceneOps.push_back(std::move(op));
      continue;
    }
    if (op.kind == PendingSceneOp::Load) {
      const bool single = op.mode == static_cast<int>(LoadSceneMode::Single);
      if (single) {
        // DestroyScene erases from m_Scenes, so the scenes to remove are collected before the
        // first one goes.
        std::vector<Scene*> old;
        for (auto& s : m_Scenes)
          if (s->m_Name != SceneManager::kDontDestroyOnLoadScene) old.push_back(s.get());
        for (Scene* s : old) {
          // Copied because the scene and its name are freed before the trace is written.
          const std::string oldName = s->m_Name;
          DestroyScene(s);
          Trace::Write("scene", {{"event", "unloaded"}, {"name", oldName}});
        }
      }
      Scene* scene = CreateScene(op.name);
      // Set before the builder runs, so code in the builder already sees the new scene as active
      // after a single load.
      if (single || !m_ActiveScene) m_ActiveScene = scene;
      Trace::Write("scene", {{"event", "loading"}, {"name", op.name}, {"mode", single ? "single" : "additive"}});
      {
        Scene* previousBuild = m_BuildScene;
        m_BuildScene = scene;
        BuildScope scope;
        SceneManager::Registry()[op.name](*scene);
        m_BuildScene = previousBuild;
      }
      scene->m_bLoaded = true;
      op.op->m_fProgress = 1.0f;
      op.op->m_bDone = true;
      Trace::Write("scene", {{"event", "loaded"}, {"name", op.name}, {"mode", single ? "single" : "additive"}});
    } else {
      // Looked up again because the scene may have gone since the request; the operation completes
      // either way.
      if (Scene* scene = FindScene(op.name)) DestroyScene(scene);
      op.op->m_fProgress = 1.0f;
      op.op->m_bDone = true;
      Trace::Write("scene", {{"event", "unloaded"}, {"name", op.name}});
    }
  }
}

}  // namespace engine
