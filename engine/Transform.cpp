/*
 * Keeps a tree of transforms and works out world poses from local ones on demand. Setters change
 * the local pose and mark the cached world values stale here and below; a getter that finds its
 * value stale asks the parent first, then stores the result and clears that value's bit. World
 * setters convert into the parent's space and go through the local setters, so they need no
 * marking of their own. SetParent keeps both ends of the link, the scene's roots and the scene
 * pointers below in step.
 */
#include "engine/Transform.h"

#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/Scene.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace engine {

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return m_Children[static_cast<size_t>(index)];
}

// Takes the first child that matches each name and doesn't go back to try a namesake. For
// "Arm/Hand" the first pass leaves "Hand" and the second leaves an empty path, which ends the
// loop; a path that is empty from the start gives this transform.
Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* child : at->m_Children)
      if (child->gameObject().name() == part) {
        next = child;
        break;
      }
    if (!next) return nullptr;
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(at);
}


int Transform::GetSiblingIndex() const {
  if (m_Parent) {
    auto it = std::find(m_Parent->m_Children.begin(), m_Parent->m_Children.end(), this);
    return static_cast<int>(it - m_Parent->m_Children.begin());
  }
  return 0;
}

void Transform::SetSiblingIndex(int index) {
  if (!m_Parent) return;
  auto& list = m_Parent->m_Children;
  list.erase(std::find(list.begin(), list.end(), this));
  // The list is one shorter now, so the index counts places without this child: in A, B, C, moving
  // A to 2 gives B, C, A. SetAsLastSibling passes 3 there, which is clamped to 2.
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, this);
}

void Transform::SetAsLastSibling() {
  if (m_Parent) SetSiblingIndex(static_cast<int>(m_Parent->m_Children.size()));
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->m_Parent) t = t->m_Parent;
  return t;
}

bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->m_Parent)
    if (t == &other) return true;
  return false;
}

void Transform::DetachChild(Transform* child) {
  std::erase(m_Children, child);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  // Parenting to itself or to something below it would make a loop, and the walks up the parents
  // would never end.
  if (parent == m_Parent || parent == this || (parent && parent->IsChildOf(*this))) return;
  // Read before the link changes, since all three go through the old parent.
  const glm::vec3 worldPos = position();
  const glm::quat worldRot = rotation();
  const glm::vec3 worldScale = lossyScale();

  GameObject& self = m_GameObject;
  if (m_Parent) {
    m_Parent->DetachChild(this);
  } else if (self.m_Scene) {
    std::erase(self.m_Scene->m_Roots, &self);
  }
  m_Parent = parent;
  Invalidate();
  if (parent) {
    parent->m_Children.push_back(this);
    // A child lives in its parent's scene.
    Scene* scene = parent->gameObject().scene();
    std::vector<Transform*> stack{this};
    while (!stack.empty()) {
      Transform* t = stack.back();
      stack.pop_back();
      t->m_GameObject.m_Scene = scene;
      for (Transform* c : t->m_Children) stack.push_back(c);
    }
  } else if (self.m_Scene) {
    self.m_Scene->m_Roots.push_back(&self);
  }

  // The new parent is in place and the caches are stale, so these setters convert into its space.
  // A world scale of 2 under a parent scale of 4 gives a local 0.5; an axis where the parent has 0
  // gets 0 instead of a division by zero.
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    const glm::vec3 parentScale = parent ? parent->lossyScale() : glm::vec3(1.0f);
    SetLocalScale(glm::vec3(parentScale.x != 0 ? worldScale.x / parentScale.x : 0,
                            parentScale.y != 0 ? worldScale.y / parentScale.y : 0,
                            parentScale.z != 0 ? worldScale.z / parentScale.z : 0));
  }
  self.RefreshActiveInHierarchy(parent ? parent->gameObject().activeInHierarchy() : true);
}

glm::vec3 Transform::localEulerAngles() const { return Mathf::ToEuler(m_LocalRotation); }
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(Mathf::Euler(degrees)); }

void Transform::InvalidateBelow() {
  // Once everything is stale, further moves stop at the check in Invalidate until a cached value
  // is worked out again.
  m_Stale = kAllStale;
  for (Transform* child : m_Children) child->Invalidate();
}

// glm's small operators (a column times a float, a matrix product) stay calls at -O2;
// the hot paths of the pose are flattened so they run inline: the same operations in
// the same order, so the same results.
[[gnu::flatten]] const glm::mat4& Transform::WorldMatrix() const {
  if (m_Stale & kMatrix) {
    if (m_bLocalStale) {
      m_Local = glm::translate(glm::mat4(1.0f), m_LocalPosition) * glm::mat4_cast(m_LocalRotation) *
                glm::scale(glm::mat4(1.0f), m_LocalScale);
      m_bLocalStale = false;
    }
    // The parent's call leaves its matrix bit clear, which keeps the rule that nothing fresh sits
    // below a wholly stale transform; Invalidate relies on that to stop early.
    m_World = m_Parent ? m_Parent->WorldMatrix() * m_Local : m_Local;
    m_Stale &= ~kMatrix;
  }
  return m_World;
}

[[gnu::flatten]] const glm::mat4& Transform::InverseWorldMatrix() const {
  if (m_Stale & kInverse) {
    m_WorldInverse = glm::inverse(WorldMatrix());
    m_Stale &= ~kInverse;
  }
  return m_WorldInverse;
}

glm::mat4 Transform::localToWorldMatrix() const { return WorldMatrix(); }

glm::mat4 Transform::worldToLocalMatrix() const { return InverseWorldMatrix(); }

glm::vec3 Transform::position() const {
  return m_Parent ? m_Parent->TransformPoint(m_LocalPosition) : m_LocalPosition;
}

[[gnu::flatten]] glm::quat Transform::rotation() const {
  if (m_Stale & kRotation) {
    m_WorldRotation = m_Parent ? m_Parent->rotation() * m_LocalRotation : m_LocalRotation;
    m_Stale &= ~kRotation;
  }
  return m_WorldRotation;
}

glm::vec3 Transform::lossyScale() const {
  if (m_Stale & kScale) {
    m_WorldScale = m_Parent ? m_Parent->lossyScale() * m_LocalScale : m_LocalScale;
    m_Stale &= ~kScale;
  }
  return m_WorldScale;
}

void Transform::SetPosition(const glm::vec3& p) {
  SetLocalPosition(m_Parent ? m_Parent->InverseTransformPoint(p) : p);
}

[[gnu::flatten]] void Transform::SetRotation(const glm::quat& q) {
  // World rotation is parent times local, so local is the parent's inverse times q. Normalizing
  // keeps rounding errors from building up over repeated calls.
  SetLocalRotation(m_Parent ? glm::normalize(glm::inverse(m_Parent->rotation()) * q) : q);
}

void Transform::SetPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
  SetPosition(p);
  SetRotation(q);
}

glm::vec3 Transform::eulerAngles() const { return Mathf::ToEuler(rotation()); }
void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(Mathf::Euler(degrees)); }

[[gnu::flatten]] glm::vec3 Transform::TransformPoint(const glm::vec3& p) const {
  return glm::vec3(WorldMatrix() * glm::vec4(p, 1.0f));
}

[[gnu::flatten]] glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
  return glm::vec3(InverseWorldMatrix() * glm::vec4(p, 1.0f));
}

void Transform::Rotate(const glm::vec3& eulerDegrees) {
  // Multiplying on the right turns about the transform's own axes; on the left it would turn about
  // the parent's.
  SetLocalRotation(glm::normalize(m_LocalRotation * Mathf::Euler(eulerDegrees)));
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
  SetRotation(Mathf::LookRotation(target - position(), worldUp));
}

}  // namespace engine
