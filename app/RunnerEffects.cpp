/*
 * Builds a small object tree under the runner model: a root with the follower, animator, clip
 * player and cPlayerEffects, and below it a sphere and a particle burst. Attach makes the root
 * first, because both children are parented to it, then hands them to cPlayerEffects by pointer.
 * Both start idle: the sphere is inactive, and the burst neither plays on awake nor loops.
 */
#include "app/RunnerEffects.h"

#include "engine/GameObject.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "presentation/effects/cObjectFollower.h"
#include "presentation/effects/cPlayerEffects.h"

#include <memory>

namespace {

// The glow: an orange shell a little wider than the runner, centred on his chest.
constexpr float kSphereSize = 2.6f;
// Shared by the sphere and the burst, so the two stay centred on the same point.
constexpr float kSphereHeight = 1.0f;
const engine::Color kGlow(1.0f, 0.55f, 0.1f, 0.3f);
const engine::Color kSparks(1.0f, 0.8f, 0.3f, 1.0f);

engine::GameObject* BuildSphere(engine::GameObject& parent) {
  auto* sphere = engine::GameObject::Create("SurgeSphere", &parent.transform());
  sphere->transform().SetLocalPosition({0.0f, kSphereHeight, 0.0f});
  sphere->transform().SetLocalScale(glm::vec3(kSphereSize));
  sphere->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Mesh::GetPrimitive(engine::PrimitiveType::Sphere));
  auto material = std::make_shared<engine::Material>("Particles/Default");
  material->SetColor(kGlow);
  sphere->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::move(material));
  sphere->SetActive(false);
  return sphere;
}

// Sparks thrown out from the runner for a quarter of a second, falling as they fade.
engine::ParticleSystem* BuildBurst(engine::GameObject& parent) {
  auto* burst = engine::GameObject::Create("SurgeBurst", &parent.transform());
  burst->transform().SetLocalPosition({0.0f, kSphereHeight, 0.0f});
  auto* sparks = burst->AddComponent<engine::ParticleSystem>();
  sparks->playOnAwake = false;
  sparks->loop = false;
  sparks->duration = 0.25f;
  // 240 a second for 0.25 s gives about 60 sparks; the last of them fade about 0.95 s after the
  // start.
  sparks->rateOverTime = 240.0f;
  sparks->startLifetime = 0.7f;
  sparks->startSpeed = 6.0f;
  sparks->startSize = 0.08f;
  sparks->radius = 0.6f;
  sparks->startColor = kSparks;
  // Sparks already thrown stay behind in the world instead of being carried along with the runner.
  sparks->simulationSpace = engine::ParticleSystem::SimulationSpace::World;
  sparks->velocityOverLifetimeEnabled = true;
  // A steady downward speed, not an acceleration: over a full 0.7 s life it lowers a spark by 3.5
  // units.
  sparks->velocityOverLifetime = {0.0f, -5.0f, 0.0f};
  sparks->velocityOverLifetimeSpace = engine::ParticleSystem::SimulationSpace::World;
  sparks->randomSeed = 2123;
  return sparks;
}

}  // namespace

engine::GameObject* RunnerEffects::Attach(engine::GameObject& model) {
  auto* effects = engine::GameObject::Create("PlayerEffects", &model.transform());
  effects->SetTag("RemoveOnLevelStart");
  effects->AddComponent<cObjectFollower>()->m_FollowTarget = cObjectFollower::FollowTarget::Player;
  auto* animator = effects->AddComponent<engine::Animator>();
  animator->SetController(engine::AnimatorController::Load(kAnimatorController));
  effects->AddComponent<engine::ClipPlayer>()->SetClips(engine::AnimationClipLibrary::Load(kClips));
  auto* surge = effects->AddComponent<cPlayerEffects>();
  surge->m_sphereEffect = BuildSphere(*effects);
  surge->m_BurstParticles = BuildBurst(*effects);
  return effects;
}
