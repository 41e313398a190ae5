/*
 * Emits, moves and draws billboard particles, and lists the enabled systems. Start may call Play;
 * Update feeds a time step to Simulate, which ages and moves the particles and then asks Emit for
 * new ones; Draw turns the living ones into quads facing the camera. Positions are kept in the
 * simulation space, and PositionOf turns them into drawing coordinates. Objects with a
 * RectTransform use canvas coordinates, where no rotation is applied.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

std::vector<ParticleSystem*>& Systems() {
  static std::vector<ParticleSystem*> systems;
  return systems;
}

Material& DefaultParticleMaterial() {
  // Never deleted, and shared by the systems that have no material of their own.
  static auto* material = new Material("Particles/Default");
  return *material;
}

}  // namespace

const std::vector<ParticleSystem*>& ParticleSystem::allSystems() { return Systems(); }

bool ParticleSystem::onCanvas() const { return GetComponent<RectTransform>() != nullptr; }

glm::vec3 ParticleSystem::Origin() const {
  if (auto* rect = GetComponent<RectTransform>()) {
    const UIRect r = rect->canvasRect();
    return glm::vec3(r.min + r.size * 0.5f, 0.0f);
  }
  return transform().position();
}

glm::vec3 ParticleSystem::ToWorldDirection(const glm::vec3& local) const {
  return onCanvas() ? local : transform().rotation() * local;
}

glm::vec3 ParticleSystem::PositionOf(const Particle& particle) const {
  if (simulationSpace == SimulationSpace::World) return particle.position;
  return onCanvas() ? Origin() + particle.position : transform().TransformPoint(particle.position);
}

void ParticleSystem::Play() {
  if (!m_bPlaying) m_fTime = 0.0f;
  m_bPlaying = m_bEmitting = true;
}

void ParticleSystem::Stop(bool clear) {
  m_bPlaying = m_bEmitting = false;
  m_fEmitDue = 0.0f;
  if (clear) Clear();
}

void ParticleSystem::Emit(int count) {
  // Seeded at the first emission, so randomSeed has to be set before it.
  if (!m_bSeeded) {
    m_Random.seed(randomSeed);
    m_bSeeded = true;
  }
  std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
  for (int i = 0; i < count && particleCount() < maxParticles; ++i) {
    glm::vec3 point, direction;
    if (shapeType == ShapeType::Sphere) {
      // A point inside the ball, moving away from its centre.
      do point = {unit(m_Random), unit(m_Random), unit(m_Random)};
      while (glm::dot(point, point) > 1.0f || glm::dot(point, point) < 1e-6f);
      // Taken before radius and shapeScale, so the speed stays startSpeed whatever the shape's
      // size. Points too near the centre were rejected above because they have no usable
      // direction.
      direction = glm::normalize(point);
      point *= radius;
    } else {
      point = glm::vec3(unit(m_Random), unit(m_Random), unit(m_Random)) * 0.5f;
      direction = {0.0f, 0.0f, 1.0f};
    }
    point *= shapeScale;
    Particle p;
    p.lifetime = std::max(startLifetime, 1e-4f);
    p.size = startSize;
    p.color = startColor;
    if (!startColors.empty())
      p.color = startColors[std::uniform_int_distribution<size_t>(0, startColors.size() - 1)(m_Random)];
    if (simulationSpace == SimulationSpace::Local) {
      p.position = point;
      p.velocity = direction * startSpeed;
    } else {
      // Placed in the world once, so particles already out do not follow the object.
      p.position = onCanvas() ? Origin() + point : transform().TransformPoint(point);
      p.velocity = ToWorldDirection(direction) * startSpeed;
    }
    m_Particles.push_back(p);
  }
}

void ParticleSystem::Simulate(float dt) {
  if (dt <= 0.0f) return;
  glm::vec3 extra(0.0f);
  if (velocityOverLifetimeEnabled) {
    extra = velocityOverLifetime;
    if (velocityOverLifetimeSpace != simulationSpace) {
      // Goes through world space: local to world rotates, world to local rotates back, since
      // PositionOf applies the rotation again later. On a canvas both are the same.
      const glm::vec3 world = velocityOverLifetimeSpace == SimulationSpace::Local ? ToWorldDirection(extra) : extra;
      extra = simulationSpace == SimulationSpace::World ? world
              : onCanvas()                              ? world
                                                        : glm::inverse(transform().rotation()) * world;
    }
  }
  for (Particle& p : m_Particles) {
    p.age += dt;
    p.position += (p.velocity + extra) * dt;
  }
  // Done before the emission below, so dead particles free their places under maxParticles and new
  // ones start at age 0.
  std::erase_if(m_Particles, [](const Particle& p) { return p.age >= p.lifetime; });

  if (!isEmitting()) {
    if (m_Particles.empty()) m_bPlaying = false;
    return;
  }
  float step = dt;
  if (!loop && m_fTime + step >= duration) {
    // Only the time left counts: duration 1 at 0.95 with a step of 0.1 emits for 0.05.
    step = std::max(0.0f, duration - m_fTime);
    m_bEmitting = false;
  }
  m_fTime += step;
  // 5.2 of 5 wraps to 0.2; a duration of zero would make fmod return NaN.
  if (loop && m_fTime >= duration && duration > 0.0f) m_fTime = std::fmod(m_fTime, duration);
  if (emissionEnabled && rateOverTime > 0.0f) {
    // The fraction is carried over: at 10 a second and steps of 0.016 s, 0.16 builds up each time
    // and the seventh step emits one.
    m_fEmitDue += rateOverTime * step;
    // A hair of tolerance: ten steps of a tenth of a second at 10 a second give 10.
    const int due = static_cast<int>(m_fEmitDue + 1e-4f);
    m_fEmitDue -= static_cast<float>(due);
    Emit(due);
  }
}

void ParticleSystem::Start() {
  if (playOnAwake && !m_bPlaying) Play();
}

void ParticleSystem::Update() { Simulate(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void ParticleSystem::Draw(const Camera& camera) {
  if (m_Particles.empty()) return;
  const glm::quat facing = camera.transform().rotation();
  // The camera's axes make the quads parallel to its image, so the mesh is rebuilt on each call.
  const glm::vec3 right = facing * glm::vec3(1, 0, 0), up = facing * glm::vec3(0, 1, 0);
  std::vector<glm::vec3> vertices;
  std::vector<glm::vec2> uv;
  std::vector<Color> colors;
  std::vector<uint32_t> triangles;
  for (const Particle& p : m_Particles) {
    const glm::vec3 c = PositionOf(p);
    const glm::vec3 r = right * (p.size * 0.5f), u = up * (p.size * 0.5f);
    const auto base = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {c - r - u, c - r + u, c + r + u, c + r - u});
    uv.insert(uv.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    colors.insert(colors.end(), 4, p.color);
    triangles.insert(triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  m_Mesh.Clear();
  m_Mesh.SetVertices(std::move(vertices));
  m_Mesh.SetUVs(std::move(uv));
  m_Mesh.SetColors(std::move(colors));
  m_Mesh.SetTriangles(std::move(triangles));
  MaterialPropertyBlock block;
  if (texture) block.SetTexture("_MainTex", texture);
  // The vertices are already placed, so the model matrix is the identity.
  Graphics::DrawMesh(m_Mesh, glm::mat4(1.0f), material ? *material : DefaultParticleMaterial(), &block);
}

void ParticleSystem::OnEnable() { Systems().push_back(this); }
void ParticleSystem::OnDisable() { std::erase(Systems(), this); }
// Erasing again after OnDisable does nothing; this covers a system destroyed while still listed.
ParticleSystem::~ParticleSystem() { std::erase(Systems(), this); }

}  // namespace engine
