#pragma once
// Base of the collision shapes. A solid collider on an object with a Rigidbody
// becomes part of that body; any other collider (a trigger, or one without a body
// of its own) is a separate collision object that follows its transform each step.
#include "engine/Component.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

class btCollisionObject;
class btCollisionShape;

namespace engine {

class PhysicsWorld;
class Rigidbody;

class Collider : public Component {
public:
  Collider();
  ~Collider() override;

  bool isTrigger() const { return m_bTrigger; }
  void SetTrigger(bool trigger);
  const glm::vec3& center() const { return m_Center; }
  void SetCenter(const glm::vec3& center);

  // The body on this object or above it, when it is enabled.
  Rigidbody* attachedRigidbody() const;

  void OnEnable() override;
  void OnDisable() override;

protected:
  // The shape in the object's local space, scaled by the object's world scale;
  // null when there is nothing to collide with yet.
  virtual std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) const = 0;
  // Solid mesh colliders cannot join a moving body.
  virtual bool CanJoinBody() const { return true; }
  // The object's scale went from `built` (the shape's) to `scale`: the shape follows.
  virtual void Rescale(btCollisionShape& shape, const glm::vec3& built, const glm::vec3& scale) const;
  // Rebuilds the shape after a change of its parameters.
  void Refresh();

private:
  friend class PhysicsWorld;
  friend class Rigidbody;

  PhysicsWorld* m_World = nullptr;  // set while registered
  bool m_bTrigger = false;
  glm::vec3 m_Center{0.0f};

  std::unique_ptr<btCollisionShape> m_Shape;
  std::unique_ptr<btCollisionObject> m_Object;  // when standalone
  Rigidbody* m_Body = nullptr;  // when part of a body
  int m_ChildIndex = -1;  // index in the body's compound shape
  int m_CachedLayer = 0;
  glm::vec3 m_BuiltScale{1.0f};  // the object's scale when the shape was made
  glm::vec3 m_FollowedScale{1.0f};  // and the scale the shape has now
  glm::vec3 m_SyncedPosition{0.0f};
  glm::quat m_SyncedRotation{1.0f, 0.0f, 0.0f, 0.0f};
  bool m_bSynced = false;
  std::vector<int> m_IgnoredWith;  // instance ids of colliders it never touches, sorted
};

}  // namespace engine
