/*
 * Replaces the runner and its football on each spawn and gives other code access to the current
 * runner. Awake finds the controller on the same object, and from then on the controller's
 * possessed pawn is the runner that CurrentRunner and RunnerOf report. SpawnPlayer removes the old
 * objects, builds the ball and the model, places them, then announces the new runner and leaves it
 * idle with controls off. Whoever starts the run has to enable the controls afterwards.
 */
#include "run/runner/cPlayerManager.h"

#include "core/Main.h"
#include "engine/Log.h"
#include "engine/physics/Collider.h"
#include "platform/ragdoll/PropHolder.h"
#include "platform/ragdoll/Ragdoll.h"
#include "platform/ragdoll/RagdollProp.h"
#include "presentation/character/cCharacterCreationManager.h"
#include "presentation/quality/cQualityManager.h"
#include "progression/cTraitsUpgradeData.h"
#include "run/level/cLevelManager.h"
#include "run/level/cLevelTRVK.h"
#include "run/runner/cPawn.h"
#include "run/runner/cPlayerController.h"

namespace {

// Depth-first search that tests the starting transform too and returns the first match, or null
// when the name is nowhere below.
engine::Transform* FindBelow(engine::Transform& t, std::string_view name) {
  if (t.gameObject().name() == name) return &t;
  for (int i = 0; i < t.childCount(); ++i)
    if (engine::Transform* found = FindBelow(*t.GetChild(i), name)) return found;
  return nullptr;
}

}  // namespace

cPawn* cPlayerManager::CurrentRunner() {
  const cPlayerManager* players = Main::PlayerManager.get();
  return players ? players->m_CharacterPawn.get() : nullptr;
}

// Only a collider on the pawn's own object matches; one on a child object, such as a limb, gives
// null.
cPawn* cPlayerManager::RunnerOf(const engine::Collider& collider) {
  cPawn* runner = CurrentRunner();
  return runner && &collider.gameObject() == &runner->gameObject() ? runner : nullptr;
}

// The controller's handle is the one source while a controller exists. The local handle is read
// only without one.
cPawn* cPlayerManager::PawnProperty::get() const {
  if (const cPlayerController* controller = m_Owner.m_PlayerController.get()) return controller->m_PossessedPawn.get();
  return m_Unpossessed.get();
}

// Chooses the same place as get(), so a value written is the value read back. A pawn assigned
// before the controller is found stays in the local handle and is not carried over.
cPlayerManager::PawnProperty& cPlayerManager::PawnProperty::operator=(cPawn* pawn) {
  if (cPlayerController* controller = m_Owner.m_PlayerController.get())
    controller->m_PossessedPawn = pawn;
  else
    m_Unpossessed = pawn;
  return *this;
}

void cPlayerManager::Awake() {
  Main::Register(Main::PlayerManager, this, "PlayerManager");
  // An asset assigned beforehand is kept, but Initialize runs on it either way.
  if (!m_TraitUpgradeData) m_TraitUpgradeData = cTraitsUpgradeData::Load();
  m_TraitUpgradeData->Initialize();
  m_PlayerController = GetComponent<cPlayerController>();
}

void cPlayerManager::SpawnPlayer() {
  if (engine::GameObject* old = m_CharacterHolder.get()) engine::Destroy(old);
  m_CharacterHolder.reset();
  // The old runner's ball goes with it rather than lying on the field from run to run.
  if (engine::GameObject* ball = m_Football.get()) engine::Destroy(ball);
  m_Football.reset();

  platform::RagdollProp* football = nullptr;
  if (m_FootballProp) {
    if (engine::GameObject* ball = m_FootballProp()) {
      ball->transform().SetPositionAndRotation(glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
      football = ball->GetComponentInChildren<platform::RagdollProp>();
      // Remembered at once, so the next spawn can destroy this ball even if no runner model gets
      // built below.
      m_Football = ball;
    }
  }

  const cLevelManager* levels = Main::LevelManager.get();
  const cLevelTRVK* level = levels ? levels->m_currentLevel.get() : nullptr;
  const bool kelvar = level && level->m_PlayerCharacterType == ePlayerCharacterType::Kelvar;
  // A Kelvar level without a Kelvar model falls back to the normal one. SetIsKelvar below repeats
  // both conditions so that the flag agrees with the model in use.
  const Template& prefab = kelvar && m_KelvarPrefab ? m_KelvarPrefab : m_CharacterPrefab;
  // The old runner is already destroyed here, so a failed spawn leaves the game without one.
  if (!prefab) {
    engine::Log::Error("[cPlayerManager] (SpawnPlayer) No runner model to spawn");
    return;
  }
  const glm::vec3 spawn = (level ? level->m_vSpawnPosition : glm::vec3(0.0f)) + glm::vec3(0.0f, 0.1f, 0.0f);
  glm::quat rotation = level ? level->m_qSpawnRotation : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  // Level data writes "no rotation" as all zeros.
  if (glm::dot(rotation, rotation) < 1e-12f) rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  engine::GameObject* model = prefab();
  if (!model) return;
  // Normalizing relies on the all-zero case having been replaced above, as a zero quaternion has
  // no direction to keep.
  model->transform().SetPositionAndRotation(spawn, glm::normalize(rotation));
  m_CharacterHolder = model;

  cPawn* runner = model->GetComponentInChildren<cPawn>();
  m_CharacterPawn = runner;
  if (runner) {
    // The runner's body keeps its own pose when only its parent moves: place it itself.
    runner->transform().SetPositionAndRotation(spawn, glm::normalize(rotation));
    runner->SetIsKelvar(kelvar && m_KelvarPrefab);
    runner->SetSpawnPos(spawn);
    // Must follow the placement of the runner, because the ragdoll is moved to the pose read back
    // from its transform.
    if (platform::Ragdoll* ragdoll = runner->m_Ragdoll.get())
      ragdoll->Teleport(runner->transform().position(), runner->transform().rotation());
    SetupInternalCollisions(*runner);
    if (platform::PropHolder* holder = runner->m_PickupPropHolder.get(); holder && football) holder->SetProp(football);
    // Cleared first, so a model lacking the bone leaves no pelvis. The ragdoll root is looked up
    // under the runner's parent, beside the runner rather than below it.
    m_RagdollPelvis.reset();
    if (engine::Transform* parent = runner->transform().parent())
      if (engine::Transform* root = parent->Find(platform::Ragdoll::kRootName))
        if (engine::Transform* pelvis = FindBelow(*root, "Bip01 Pelvis")) m_RagdollPelvis = &pelvis->gameObject();
  }
  // Listeners can already reach the new runner through m_CharacterPawn. A state they set, or
  // controls they enable, is overridden by the two steps that follow.
  if (m_PlayerCreated.count() > 0) m_PlayerCreated();
  if (runner) runner->SetState(cPawn::eState::IDLE);
  EnablePlayerControls(false);
}

// Self-collision is on only above MEDIUM quality, and off when there is no quality manager.
void cPlayerManager::SetupInternalCollisions(cCharacterBase& character) const {
  const cQualityManager* quality = Main::QualityManager.get();
  const bool high = quality && quality->GetQualityLevel() > cQualityManager::eQuality::MEDIUM;
  if (platform::Ragdoll* ragdoll = character.m_Ragdoll.get()) ragdoll->SetInternalCollisions(high);
}

std::shared_ptr<const cTeamData> cPlayerManager::m_PlayerTeamData() const {
  const cCharacterCreationManager* characters = Main::m_CharacterCreationManager.get();
  return characters ? characters->PlayerTeam() : nullptr;
}

void cPlayerManager::EnablePlayerControls(bool enabled) {
  if (cPlayerController* controller = m_PlayerController.get()) controller->SetPlayerInputEnabled(enabled);
}

engine::Transform* cPlayerManager::GetRagdollPelvis() const {
  return m_RagdollPelvis ? &m_RagdollPelvis->transform() : nullptr;
}

engine::Transform* cPlayerManager::GetRagdollTorso() const {
  return m_RagdollTorso ? &m_RagdollTorso->transform() : nullptr;
}
