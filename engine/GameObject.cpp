/*
 * Creates scene objects through the running engine, looks them up by name or tag, and passes
 * changes of the active state on to their components. An object's effective state combines its own
 * flag with its parent's and is cached in m_bActiveInHierarchy; SetActive starts a refresh that
 * walks down the tree where that value changes. Both Destroy functions leave the object in place:
 * one marks it with the engine, the other queues a timed call that marks it later.
 */
#include "engine/GameObject.h"

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Scene.h"

namespace engine {

GameObject::GameObject(std::string name) : m_Name(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
  GameObject* object = Engine::Current().CreateObject(std::move(name));
  if (parent) object->transform().SetParent(parent, false);
  return object;
}

GameObject* GameObject::Find(std::string_view name) {
  Engine* engine = Engine::TryCurrent();
  if (!engine) return nullptr;
  for (const auto& object : engine->m_Objects)
    if (object->m_Name == name && object->m_bActiveInHierarchy && !object->IsDestroying()) return object.get();
  return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> found;
  for (Scene* scene : SceneManager::GetLoadedScenes())
    for (GameObject* root : scene->GetRootGameObjects()) root->CollectTagged(tag, found);
  return found;
}

std::vector<GameObject*> GameObject::FindTaggedInChildren(std::string_view tag) {
  std::vector<GameObject*> found;
  CollectTagged(tag, found);
  return found;
}

void GameObject::CollectTagged(std::string_view tag, std::vector<GameObject*>& out) {
  if (CompareTag(tag) && !IsDestroying()) out.push_back(this);
  for (int i = 0; i < m_Transform.childCount(); ++i) m_Transform.GetChild(i)->gameObject().CollectTagged(tag, out);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  // The owner is set and the component stored before registration, so code reached from
  // RegisterComponent already finds both.
  raw->m_GameObject = this;
  m_Components.push_back(std::move(component));
  Engine::Current().RegisterComponent(raw);
}

void GameObject::SetActive(bool active) {
  if (m_bActiveSelf == active) return;
  m_bActiveSelf = active;
  // An object without a parent is refreshed as if under an active one, so its own flag decides
  // alone.
  const Transform* parent = m_Transform.parent();
  RefreshActiveInHierarchy(parent ? parent->gameObject().activeInHierarchy() : true);
}

void GameObject::RefreshActiveInHierarchy(bool parentActive) {
  const bool nowActive = parentActive && m_bActiveSelf;
  // Children depend on this object only through this value, so when it stays the same the whole
  // subtree is already right. Switching on a child of an inactive parent ends here: false before,
  // false after.
  if (nowActive == m_bActiveInHierarchy) return;
  m_bActiveInHierarchy = nowActive;
  Engine& engine = Engine::Current();
  // Index loops: hooks may add components to this object.
  for (size_t i = 0; i < m_Components.size(); ++i) {
    Component* c = m_Components[i].get();
    if (c->IsDestroying()) continue;
    if (nowActive) {
      if (!c->m_bAwoken) {
        // While m_BuildDepth is not zero, a component that has not awoken is passed over here.
        if (engine.m_BuildDepth == 0) engine.WakeComponent(c);
      } else if (c->m_bEnabled) {
        engine.EnableComponent(c);
      }
    } else {
      engine.DisableComponent(c);
      // Deactivating an object stops its routines.
      engine.StopRoutines(c);
    }
  }
  for (int i = 0; i < m_Transform.childCount(); ++i)
    m_Transform.GetChild(i)->gameObject().RefreshActiveInHierarchy(nowActive);
}

void Destroy(Object* object) {
  if (!object) return;
  if (Engine* engine = Engine::TryCurrent()) engine->MarkForDestroy(object);
}

void Destroy(Object* object, float seconds) {
  if (!object) return;
  Engine* engine = Engine::TryCurrent();
  if (!engine) return;
  if (seconds <= 0.0f) return Destroy(object);
  // The lambda's copy of the shared token outlives the object, so the raw pointer is used only
  // while `alive` still holds. Called at time 10 with 2.5 seconds, the entry is due at 12.5.
  auto life = object->LifeToken();
  engine->m_TimedCalls.push_back({nullptr, "Destroy", [object, life] {
                                    if (life->alive) Destroy(object);
                                  },
                                  engine->m_Time + seconds, -1.0f});
}

}  // namespace engine
