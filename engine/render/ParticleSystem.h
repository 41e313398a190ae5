#pragma once
// A small particle emitter. While playing it emits `rateOverTime` particles a second
// from its shape (a sphere of `radius`, or a unit box, both stretched by `shapeScale`),
// moving outwards (the sphere) or along the object's forward axis (the box) at the
// start speed, plus the constant velocity over lifetime when that is on; each lives
// its start lifetime. Particles live in the object's space (they move with it) or in
// the world (they stay where they were emitted). A system in the scene is drawn by
// every camera as quads facing it; a system on a canvas (an object with a rectangle)
// is drawn by its UIParticleRenderer in canvas units, from its rectangle's centre.
#include "engine/Component.h"
#include "engine/render/Color.h"
#include "engine/render/Mesh.h"

#include <glm/glm.hpp>

#include <memory>
#include <random>
#include <vector>

namespace engine {

class Camera;
class Material;
class Texture;

class ParticleSystem final : public Component {
public:
  enum class SimulationSpace { Local, World };
  enum class ShapeType { Sphere, Box };
  struct Particle {
    glm::vec3 position{0.0f};  // in the simulation space
    glm::vec3 velocity{0.0f};  // start velocity, in the simulation space
    float age = 0.0f, lifetime = 1.0f, size = 1.0f;
    Color color = Color::white();
  };

  // Main
  float duration = 5.0f;
  bool loop = true;
  bool playOnAwake = true;
  float startLifetime = 5.0f, startSpeed = 5.0f, startSize = 1.0f;
  Color startColor = Color::white();
  // When set, each particle takes one of these at random instead of the start colour
  // (confetti of several colours from one emitter).
  std::vector<Color> startColors;
  int maxParticles = 1000;
  SimulationSpace simulationSpace = SimulationSpace::Local;
  bool useUnscaledTime = false;
  uint32_t randomSeed = 0;
  // Emission
  bool emissionEnabled = true;
  float rateOverTime = 10.0f;
  // Shape
  ShapeType shapeType = ShapeType::Sphere;
  float radius = 1.0f;
  glm::vec3 shapeScale{1.0f};
  // Velocity over lifetime, in its own space
  bool velocityOverLifetimeEnabled = false;
  glm::vec3 velocityOverLifetime{0.0f};
  SimulationSpace velocityOverLifetimeSpace = SimulationSpace::Local;
  // Null: "Particles/Default" (the texture tinted by each particle's colour).
  std::shared_ptr<Material> material;
  std::shared_ptr<Texture> texture;

  void Play();
  // Stops emitting; the particles already out live on unless `clear`.
  void Stop(bool clear = false);
  void Clear() { m_Particles.clear(); }
  // Emits now, whether playing or not.
  void Emit(int count);
  bool isPlaying() const { return m_bPlaying; }
  bool isEmitting() const { return m_bPlaying && m_bEmitting; }
  // Still emitting, or particles still out.
  bool IsAlive() const { return isEmitting() || !m_Particles.empty(); }
  int particleCount() const { return static_cast<int>(m_Particles.size()); }
  const std::vector<Particle>& particles() const { return m_Particles; }
  float time() const { return m_fTime; }
  // Where a particle is: world units for a scene system, canvas units on a canvas.
  glm::vec3 PositionOf(const Particle& particle) const;
  // Steps the simulation (Update does it with the frame time).
  void Simulate(float deltaTime);

  void Start() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;
  ~ParticleSystem() override;

  // The camera pass: quads facing the camera.
  void Draw(const Camera& camera);
  static const std::vector<ParticleSystem*>& allSystems();
  // On a canvas: positions in canvas units from the rectangle's centre.
  bool onCanvas() const;

private:
  glm::vec3 Origin() const;
  glm::vec3 ToWorldDirection(const glm::vec3& local) const;

  std::vector<Particle> m_Particles;
  bool m_bPlaying = false, m_bEmitting = false;
  float m_fTime = 0.0f, m_fEmitDue = 0.0f;
  std::mt19937 m_Random;
  bool m_bSeeded = false;
  Mesh m_Mesh;
};

}  // namespace engine
