/*
 * PhysicsScene owns an engine with a physics world, Box and Ball put shapes into it, and
 * ContactLog records what touches what. Create the scene before any shape, then call Steps to let
 * contacts happen and read the log.
 */
#pragma once
// Shared by the physics tests: an engine with a physics world, shape builders and a
// component that writes down the callbacks it receives.
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <memory>
#include <string>
#include <vector>

namespace physics_test {

// Fifty steps make one second: Steps(50) advances 50 x 0.02 = 1.0 s.
constexpr float kStep = 0.02f;

struct PhysicsScene {
  engine::Engine engine;
  engine::PhysicsWorld* world;
  // The engine takes ownership of the world and world is only a view of it. engine must stay
  // declared above world, because this initializer uses it.
  PhysicsScene() : world(engine.AddModule(std::make_unique<engine::PhysicsWorld>())) {
    // The fixed step equals the frame length given in Steps; with another value a frame could run
    // no step or several.
    engine::Time::SetFixedDeltaTime(kStep);
  }
  // One frame of one fixed step each.
  void Steps(int count) {
    for (int i = 0; i < count; ++i) engine.Frame(kStep);
  }
};

// Adds a collider but no Rigidbody; a test that wants the box to move adds one itself.
inline engine::GameObject* Box(const std::string& name, const glm::vec3& position, const glm::vec3& size) {
  engine::GameObject* object = engine::GameObject::Create(name);
  object->transform().SetPosition(position);
  object->AddComponent<engine::BoxCollider>()->SetSize(size);
  return object;
}

// Returns the body rather than the object, ready for setting velocity or reading motion.
inline engine::Rigidbody* Ball(const std::string& name, const glm::vec3& position, float radius, float mass = 1.0f) {
  engine::GameObject* object = engine::GameObject::Create(name);
  object->transform().SetPosition(position);
  object->AddComponent<engine::SphereCollider>()->SetRadius(radius);
  auto* body = object->AddComponent<engine::Rigidbody>();
  body->SetMass(mass);
  return body;
}

// Events keep their order of arrival as text, such as "trigger enter floor". Only collision enters
// also store the Collision, so indexes in the two lists differ once a trigger or an exit is
// logged.
class ContactLog : public engine::Component {
public:
  std::vector<std::string> events;
  std::vector<engine::Collision> collisions;
  void OnTriggerEnter(engine::Collider& other) override { events.push_back("trigger enter " + other.name()); }
  void OnTriggerExit(engine::Collider& other) override { events.push_back("trigger exit " + other.name()); }
  void OnCollisionEnter(const engine::Collision& collision) override {
    events.push_back("collision enter " + collision.gameObject->name());
    collisions.push_back(collision);
  }
  void OnCollisionExit(const engine::Collision& collision) override {
    events.push_back("collision exit " + collision.gameObject->name());
  }
};

}  // namespace physics_test
