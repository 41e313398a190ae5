/*
 * Assembles the runner and his football in code rather than from a stored scene. Build makes a
 * holder with two children, the animated runner and the ragdoll root, and ties their components
 * together through the pawn's fields. The order counts: the layer pass, the art and the ragdoll
 * setup all work on the runner's transform tree, so the skeleton goes in first. A missing
 * skeleton, animator or ragdoll is logged and the build goes on, so the holder comes back in each
 * case.
 */
#include "run/runner/cRunnerModel.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Skeleton.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ShapeAssembly.h"
#include "platform/ragdoll/PropHolder.h"
#include "platform/ragdoll/PuppetBehaviour.h"
#include "platform/ragdoll/Ragdoll.h"
#include "platform/ragdoll/RagdollDefinition.h"
#include "platform/ragdoll/RagdollProp.h"
#include "presentation/character/cCharacterCreationReferences.h"
#include "presentation/character/cCharacterModel.h"
#include "presentation/replay/cReplayBall.h"
#include "run/runner/cKelvarSurgeMode.h"
#include "run/runner/cPawn.h"

namespace {

constexpr const char* kFootballArt = "runner/football.json";

// Sets the object itself and then its children, depth first. It reaches only what hangs below at
// the time of the call, so objects added later aren't covered.
void SetLayerTree(engine::Transform& t, int layer) {
  t.gameObject().SetLayer(layer);
  for (int i = 0; i < t.childCount(); ++i) SetLayerTree(*t.GetChild(i), layer);
}

}  // namespace

engine::GameObject* cRunnerModel::Build(bool kelvar) {
  // A slot is named only while its name is empty, so names set elsewhere stay and repeated builds
  // change nothing.
  if (engine::LayerMask::LayerToName(kFloorLayer).empty()) engine::LayerMask::SetLayerName(kFloorLayer, "Floor");
  if (engine::LayerMask::LayerToName(kRunnerLayer).empty()) engine::LayerMask::SetLayerName(kRunnerLayer, "Player");
  // Stays open until the function returns, so the pawn and look fields assigned after AddComponent
  // are still set inside it.
  engine::Engine::BuildScope build;
  engine::GameObject* holder = engine::GameObject::Create(kelvar ? "Kelvar model" : "Runner model");
  engine::GameObject* runner = engine::GameObject::Create(kelvar ? "Kelvar" : "Runner", &holder->transform());

  if (auto skeleton = engine::Skeleton::Load(kSkeletonPath))
    skeleton->Instantiate(runner->transform());
  else
    engine::Log::Error("[cRunnerModel] (Build) No character skeleton at '{0}'", kSkeletonPath);
  // Has to follow the skeleton: before it, there would be no bones below the runner to put on the
  // layer.
  SetLayerTree(runner->transform(), kRunnerLayer);
  // Every look of the generic character; the appearance builder dresses it as the
  // player when it starts.
  cCharacterModel::BuildArt(runner->transform());

  // The centre at 0.9 is half the height of 1.8, which stands the capsule on the runner's origin;
  // change the two together.
  auto* capsule = runner->AddComponent<engine::CapsuleCollider>();
  capsule->SetRadius(0.3f);
  capsule->SetHeight(1.8f);
  capsule->SetCenter({0, 0.9f, 0});
  auto* body = runner->AddComponent<engine::Rigidbody>();
  body->SetMass(kBodyMass);
  // Contacts may push the body but not tip it over, so the capsule stays upright.
  body->SetFreezeRotation(true);
  cCharacterBase::RegisterAnimatorHooks();
  auto* animator = runner->AddComponent<engine::Animator>();
  if (auto controller = engine::AnimatorController::Load(kAnimatorPath))
    animator->SetController(controller);
  else
    engine::Log::Error("[cRunnerModel] (Build) No runner animator at '{0}'", kAnimatorPath);

  auto* clips = runner->AddComponent<engine::ClipPlayer>();
  clips->SetClips(engine::AnimationClipLibrary::Load(kClipsPath));

  auto* pawn = runner->AddComponent<cPawn>();
  pawn->m_Rigidbody = body;
  pawn->m_Animator = animator;
  // A mask with one bit per layer, not the layer's index: 1 << 8 is 256.
  pawn->m_FloorLayer = engine::LayerMask(1u << kFloorLayer);

  auto* look = runner->AddComponent<cCharacterCreationReferences>();
  look->m_bKitBasedOnType = false;
  look->m_bRandomizeOnAwake = false;
  look->AutoAssignVariables();
  // The featured athlete's glow has its own controller; the generic runner's model fades it.
  if (kelvar)
    runner->AddComponent<cKelvarSurgeMode>()->m_Player = pawn;
  else
    look->m_Player = pawn;

  engine::GameObject* ragdollRoot = engine::GameObject::Create(platform::Ragdoll::kRootName, &holder->transform());
  ragdollRoot->SetLayer(kRunnerLayer);
  auto* ragdoll = ragdollRoot->AddComponent<platform::Ragdoll>();
  const auto definition = engine::Resources::LoadJson(kRagdollPath);
  // A missing definition skips Setup, and a failed Setup takes the same else branch. In both cases
  // the pawn's ragdoll fields are not assigned here, while the ragdoll root object exists all the
  // same.
  if (definition && ragdoll->Setup(runner->transform(), platform::RagdollDefinition::FromJson(*definition))) {
    ragdoll->SetOwner(pawn);
    // The muscles are set up from the same body the capsule encloses; without this the two would
    // push each other apart.
    ragdoll->IgnoreCollisionsWith(*capsule);
    pawn->m_Ragdoll = ragdoll;
    pawn->m_RagdollBehaviour = ragdoll->behaviour();
    pawn->m_PickupPropHolder = ragdoll->propHolder();
    ragdoll->behaviour()->groundLayers = pawn->m_FloorLayer;
    // A runner brought down has lost his run: he lies there until the next one.
    ragdoll->behaviour()->canGetUp = false;
    // Without a muscle of this name the pawn's field is left as it was.
    if (const platform::RagdollMuscle* pelvisMuscle = ragdoll->GetMuscle("Bip01 Pelvis"))
      pawn->m_DeadTargetRoot = pelvisMuscle->object;
  } else {
    engine::Log::Error("[cRunnerModel] (Build) No runner ragdoll at '{0}'", kRagdollPath);
  }
  // The holder, not the runner, so that the caller moves or destroys the runner and the ragdoll
  // root together.
  return holder;
}

engine::GameObject* cRunnerModel::BuildFootball() {
  engine::Engine::BuildScope build;
  engine::GameObject* ball = engine::GameObject::Create("Football");
  ball->AddComponent<engine::SphereCollider>()->SetRadius(0.12f);
  ball->AddComponent<engine::Rigidbody>()->SetMass(0.4f);
  ball->AddComponent<platform::RagdollProp>();
  ball->AddComponent<cReplayBall>();
  // Laid along the forearm that carries it: its long axis is its own Y.
  engine::ShapeAssembly::BuildFromContent(kFootballArt, "football", &ball->transform());
  return ball;
}
