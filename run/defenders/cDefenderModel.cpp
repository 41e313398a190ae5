/*
 * Assembles a complete defender in code under the placed object. The body comes first, with its
 * skeleton, collider, movement parts and AI, because the ragdoll is then set up on the finished
 * body transform. The hover icon and the ragdoll are siblings of the body, tied to it by handles
 * and callbacks, not by parenting. A missing skeleton or animator is logged and building goes on,
 * while a failed ragdoll ends the build early.
 */
#include "run/defenders/cDefenderModel.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Skeleton.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ShapeAssembly.h"
#include "platform/ragdoll/PropHolder.h"
#include "platform/ragdoll/PuppetBehaviour.h"
#include "platform/ragdoll/Ragdoll.h"
#include "platform/ragdoll/RagdollDefinition.h"
#include "presentation/character/cCharacterCreationReferences.h"
#include "presentation/character/cCharacterModel.h"
#include "run/defenders/cAIJumping.h"
#include "run/defenders/cEnemyAI.h"
#include "run/defenders/cHoverIconLookAtTarget.h"
#include "run/runner/cRunnerModel.h"

namespace {

constexpr const char* kArt = "render/placeholders.json";

// The ragdoll's events reach the AI only while it lives.
template <class F>
std::function<void()> OnDefender(cEnemyAI* ai, F call) {
  // The callback holds a handle, not the raw pointer, so an event that arrives after the AI is
  // destroyed finds nothing and does nothing.
  return [defender = engine::Handle<cEnemyAI>(ai), call] {
    if (cEnemyAI* d = defender.get()) (d->*call)();
  };
}

}  // namespace

void cDefenderModel::Build(engine::GameObject& placed) {
  // The layer is named only while it has no name, so further defenders, or a name set elsewhere,
  // leave it alone.
  if (engine::LayerMask::LayerToName(kDefenderLayer).empty())
    engine::LayerMask::SetLayerName(kDefenderLayer, "Defender");
  engine::GameObject* body = engine::GameObject::Create("Defender", &placed.transform());

  if (auto skeleton = engine::Skeleton::Load(cRunnerModel::kSkeletonPath))
    skeleton->Instantiate(body->transform());
  else
    engine::Log::Error("[cDefenderModel] (Build) No character skeleton at '{0}'", cRunnerModel::kSkeletonPath);
  cCharacterModel::BuildArt(body->transform());

  auto* capsule = body->AddComponent<engine::CapsuleCollider>();
  capsule->SetRadius(0.4f);
  capsule->SetHeight(1.8f);
  // Half the height, so the capsule spans 0 to 1.8 and its bottom sits at the body's origin, at
  // the feet.
  capsule->SetCenter({0.0f, 0.9f, 0.0f});
  // The body the AI steers: agent, kinematic until a tackle or a jump, animator.
  auto* agent = body->AddComponent<engine::NavMeshAgent>();
  agent->SetSpeed(4.5f);
  agent->SetAcceleration(6.0f);
  agent->SetStoppingDistance(0.5f);
  auto* rigidbody = body->AddComponent<engine::Rigidbody>();
  // While kinematic the body ignores forces, and the agent alone moves it;
  // cEnemyAI::SetPhysicsControl switches the two.
  rigidbody->SetKinematic(true);
  rigidbody->SetFreezeRotation(true);
  rigidbody->SetMass(kBodyMass);
  // The hooks have to be registered before the controller below is loaded.
  cCharacterBase::RegisterAnimatorHooks();
  auto* animator = body->AddComponent<engine::Animator>();
  if (auto controller = engine::AnimatorController::Load(kAnimatorPath))
    animator->SetController(controller);
  else
    engine::Log::Error("[cDefenderModel] (Build) No defender animator at '{0}'", kAnimatorPath);
  body->AddComponent<engine::ClipPlayer>()->SetClips(engine::AnimationClipLibrary::Load(cRunnerModel::kClipsPath));

  auto* ai = body->AddComponent<cEnemyAI>();
  ai->m_Rigidbody = rigidbody;
  ai->m_Animator = animator;
  ai->m_FloorLayer = engine::LayerMask(1u << cRunnerModel::kFloorLayer);
  body->AddComponent<cAIJumping>();
  // Dressed by its attack kind in the level's opposing team when it starts.
  body->AddComponent<cCharacterCreationReferences>()->AutoAssignVariables();

  // The attack-kind icon rides above the head, on a point of the body.
  engine::GameObject* hoverPoint = engine::GameObject::Create("HoverPoint", &body->transform());
  hoverPoint->transform().SetLocalPosition({0.0f, kHoverHeight, 0.0f});
  // Kept outside the body, so the icon does not inherit its turning; it gets the hover point as
  // its target instead.
  engine::GameObject* icon = engine::GameObject::Create("HoverIcon", &placed.transform());
  engine::ShapeAssembly::BuildFromContent(kArt, "hover_icon", &icon->transform());
  auto* hover = icon->AddComponent<cHoverIconLookAtTarget>();
  hover->m_HoverTransform = hoverPoint;
  ai->m_HoverIcon = hover;

  engine::GameObject* ragdollRoot = engine::GameObject::Create(platform::Ragdoll::kRootName, &placed.transform());
  auto* ragdoll = ragdollRoot->AddComponent<platform::Ragdoll>();
  const auto definition = engine::Resources::LoadJson(kRagdollPath);
  if (!definition || !ragdoll->Setup(body->transform(), platform::RagdollDefinition::FromJson(*definition))) {
    engine::Log::Error("[cDefenderModel] (Build) No defender ragdoll at '{0}'", kRagdollPath);
    // The defender stays in the level without a ragdoll: the AI's ragdoll handles remain unset,
    // and it tests each before use.
    return;
  }
  ragdoll->SetMuscleLayer(kDefenderLayer);
  ragdoll->SetOwner(ai);
  // The muscles lie inside the body's own capsule and would otherwise push against it.
  ragdoll->IgnoreCollisionsWith(*capsule);
  platform::PuppetBehaviour* behaviour = ragdoll->behaviour();
  behaviour->groundLayers = ai->m_FloorLayer;
  // These four events carry a fall from start to end: losing balance enters DOWN, the get-up
  // events pick a clip, and regaining balance returns to IDLE.
  behaviour->onLoseBalance = OnDefender(ai, &cEnemyAI::OnKnockedDown);
  behaviour->onGetUpProne = OnDefender(ai, &cEnemyAI::GetupFront);
  behaviour->onGetUpSupine = OnDefender(ai, &cEnemyAI::GetupBack);
  behaviour->onRegainBalance = OnDefender(ai, &cEnemyAI::RegainBalance);
  ai->m_Ragdoll = ragdoll;
  ai->m_RagdollBehaviour = behaviour;
  ai->m_PickupPropHolder = ragdoll->propHolder();
  // The first muscle counts as the root; the check is needed because front() on an empty list is
  // undefined.
  if (!ragdoll->muscles().empty()) ai->m_RootMuscle = ragdoll->muscles().front().object;
}
