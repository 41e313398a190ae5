#pragma once
// A scene object: name, tag, layer, active flag, its transform and its components.
#include "engine/FastCast.h"
#include "engine/Object.h"
#include "engine/Transform.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Component;
class Scene;

class GameObject final : public Object {
public:
  // Creates an object in the scene being built, else the active scene.
  static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
  // The first active object with this name in any loaded scene (native messages use it).
  static GameObject* Find(std::string_view name);
  // Every object with this tag in the loaded scenes, parents before children. Objects
  // already being destroyed are left out, so destroying each of them is safe.
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
  // The same below this object (itself included).
  std::vector<GameObject*> FindTaggedInChildren(std::string_view tag);

  ~GameObject() override;
  std::string ToString() const override { return m_Name; }

  const std::string& name() const { return m_Name; }
  void SetName(std::string name) { m_Name = std::move(name); }
  const std::string& tag() const { return m_Tag; }
  void SetTag(std::string tag) { m_Tag = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return m_Tag == tag; }
  int layer() const { return m_Layer; }
  void SetLayer(int layer) { m_Layer = layer; }

  bool activeSelf() const { return m_bActiveSelf; }
  bool activeInHierarchy() const { return m_bActiveInHierarchy; }
  void SetActive(bool active);

  Transform& transform() { return m_Transform; }
  const Transform& transform() const { return m_Transform; }
  Scene* scene() const { return m_Scene; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Attach(std::move(component));
    return raw;
  }

  template <class T>
  T* GetComponent() const {
    for (const auto& c : m_Components)
      if (auto* t = FastCast<T>(c.get()); t && !t->IsDestroying()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    AppendComponents(out);
    return out;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !m_bActiveInHierarchy) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const Transform* child : m_Transform.m_Children)
      if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = &m_Transform; t; t = t->parent())
      if (T* c = t->gameObject().GetComponent<T>()) return c;
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return m_Components; }

private:
  friend class Engine;
  friend class Scene;
  friend class SceneManager;
  friend class Transform;
  explicit GameObject(std::string name);

  void Attach(std::unique_ptr<Component> component);
  void RefreshActiveInHierarchy(bool parentActive);
  void CollectTagged(std::string_view tag, std::vector<GameObject*>& out);
  template <class T>
  void AppendComponents(std::vector<T*>& out) const {
    for (const auto& c : m_Components)
      if (auto* t = FastCast<T>(c.get()); t && !t->IsDestroying()) out.push_back(t);
  }
  // Straight into `out`: a page's walk passes thousands of objects, most with nothing to add.
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !m_bActiveInHierarchy) return;
    AppendComponents(out);
    for (const Transform* child : m_Transform.m_Children) child->gameObject().CollectInChildren(out, includeInactive);
  }

  std::string m_Name;
  std::string m_Tag = "Untagged";
  int m_Layer = 0;
  bool m_bActiveSelf = true;
  bool m_bActiveInHierarchy = true;
  Transform m_Transform{*this};
  Scene* m_Scene = nullptr;
  std::vector<std::unique_ptr<Component>> m_Components;
};

// Destroys an object or component at the end of the frame (with all children).
void Destroy(Object* object);
// Destroys it once `seconds` of scaled time have passed.
void Destroy(Object* object, float seconds);

}  // namespace engine
