#pragma once
// A character on the navmesh. The game steers it: it asks for paths and moves the
// agent by a vector each frame; the agent keeps the move on the mesh. Switched off
// (while physics moves the body) it lets go; switched on again it snaps back onto
// the mesh where the body was left.
#include "engine/Component.h"
#include "engine/navigation/NavMeshPath.h"

#include <glm/glm.hpp>

#include <cstdint>

namespace engine {

class NavMesh;

class NavMeshAgent : public Component {
public:
  float speed() const { return m_fSpeed; }
  void SetSpeed(float speed) { m_fSpeed = speed; }
  float acceleration() const { return m_fAcceleration; }
  void SetAcceleration(float acceleration) { m_fAcceleration = acceleration; }
  float angularSpeed() const { return m_fAngularSpeed; }
  void SetAngularSpeed(float degreesPerSecond) { m_fAngularSpeed = degreesPerSecond; }
  float stoppingDistance() const { return m_fStoppingDistance; }
  void SetStoppingDistance(float distance) { m_fStoppingDistance = distance; }
  // Whether the agent writes its moves to the transform, and turns it (unused by moves).
  bool updatePosition() const { return m_bUpdatePosition; }
  void SetUpdatePosition(bool update) { m_bUpdatePosition = update; }
  bool updateRotation() const { return m_bUpdateRotation; }
  void SetUpdateRotation(bool update) { m_bUpdateRotation = update; }

  bool isOnNavMesh() const { return m_Polygon != 0; }
  // Where the agent stands on the mesh.
  const glm::vec3& nextPosition() const { return m_Position; }

  // A path from where the agent stands; false when there is none.
  bool CalculatePath(const glm::vec3& target, NavMeshPath& path);
  // Moves by `offset`, sliding along the mesh's edges instead of leaving it.
  void Move(const glm::vec3& offset);
  // Places the agent on the mesh point nearest `position`.
  bool Warp(const glm::vec3& position);

  void OnEnable() override;
  void OnDisable() override;

private:
  // Re-finds the agent's polygon when the body was moved by something else.
  bool Locate();
  void Place();

  float m_fSpeed = 3.5f;
  float m_fAcceleration = 8.0f;
  float m_fAngularSpeed = 120.0f;
  float m_fStoppingDistance = 0.0f;
  bool m_bUpdatePosition = true;
  bool m_bUpdateRotation = true;
  uint64_t m_Polygon = 0;
  glm::vec3 m_Position{0.0f};
  glm::vec3 m_WrittenPosition{0.0f};  // the transform as the agent last left it
};

}  // namespace engine
