#pragma once
// Position, rotation and scale of a scene object in its parent's space, with the
// hierarchy of children. Left-handed, Y up, Z forward. The world pose is kept once
// worked out and worked out again only after this transform or one above it changed.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

class Transform {
public:
  explicit Transform(GameObject& owner) : m_GameObject(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return m_GameObject; }

  // Hierarchy
  Transform* parent() const { return m_Parent; }
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(m_Children.size()); }
  Transform* GetChild(int index) const;
  // A child by name, or a path of names separated by '/'.
  Transform* Find(std::string_view path) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  Transform* root();
  bool IsChildOf(const Transform& other) const;

  // Local pose
  const glm::vec3& localPosition() const { return m_LocalPosition; }
  const glm::quat& localRotation() const { return m_LocalRotation; }
  const glm::vec3& localScale() const { return m_LocalScale; }
  void SetLocalPosition(const glm::vec3& p) {
    m_LocalPosition = p;
    m_bLocalStale = true;
    Invalidate();
  }
  void SetLocalRotation(const glm::quat& q) {
    m_LocalRotation = q;
    m_bLocalStale = true;
    Invalidate();
  }
  void SetLocalScale(const glm::vec3& s) {
    m_LocalScale = s;
    m_bLocalStale = true;
    Invalidate();
  }
  glm::vec3 localEulerAngles() const;
  void SetLocalEulerAngles(const glm::vec3& degrees);

  // World pose
  glm::vec3 position() const;
  glm::quat rotation() const;
  glm::vec3 lossyScale() const;
  void SetPosition(const glm::vec3& p);
  void SetRotation(const glm::quat& q);
  void SetPositionAndRotation(const glm::vec3& p, const glm::quat& q);
  glm::vec3 eulerAngles() const;
  void SetEulerAngles(const glm::vec3& degrees);
  glm::mat4 localToWorldMatrix() const;
  glm::mat4 worldToLocalMatrix() const;

  glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
  glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
  glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

  glm::vec3 TransformPoint(const glm::vec3& p) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& p) const;
  glm::vec3 TransformDirection(const glm::vec3& d) const { return rotation() * d; }
  glm::vec3 InverseTransformDirection(const glm::vec3& d) const { return glm::inverse(rotation()) * d; }

  void Translate(const glm::vec3& worldDelta) { SetPosition(position() + worldDelta); }
  void Rotate(const glm::vec3& eulerDegrees);  // in local space
  void LookAt(const glm::vec3& target, const glm::vec3& worldUp = glm::vec3(0, 1, 0));

private:
  friend class GameObject;
  friend class Engine;
  void DetachChild(Transform* child);

  // What of the world pose must be worked out again. A transform with all of it stale
  // has all of it stale below it too (working any of it out goes through the parents
  // first), so marking stops there.
  enum : uint8_t { kMatrix = 1, kInverse = 2, kRotation = 4, kScale = 8, kAllStale = 15 };
  void Invalidate() {
    if (m_Stale != kAllStale) InvalidateBelow();
  }
  void InvalidateBelow();
  const glm::mat4& WorldMatrix() const;
  const glm::mat4& InverseWorldMatrix() const;

  GameObject& m_GameObject;
  Transform* m_Parent = nullptr;
  std::vector<Transform*> m_Children;
  glm::vec3 m_LocalPosition{0.0f};
  glm::quat m_LocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 m_LocalScale{1.0f};

  mutable uint8_t m_Stale = kAllStale;
  // The local pose as a matrix, kept apart from the world one: when only a parent
  // moved (a character carried by its body), only the product is worked out again.
  mutable bool m_bLocalStale = true;
  mutable glm::mat4 m_Local{1.0f};
  mutable glm::mat4 m_World{1.0f};
  mutable glm::mat4 m_WorldInverse{1.0f};
  mutable glm::quat m_WorldRotation{1.0f, 0.0f, 0.0f, 0.0f};
  mutable glm::vec3 m_WorldScale{1.0f};
};

}  // namespace engine
