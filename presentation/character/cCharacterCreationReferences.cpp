/*
 * Holds one model's renderer sets and decides on start how it is dressed: by attack kind, at
 * random in the opponent's colours, or as the player. The look itself is made by the creation
 * manager, which calls back into ActivateCorrectMeshes to choose the visible variant before it
 * assigns materials. Models without an enemy AI also register with the replay manager, and the one
 * that has a player drives, records and replays its glow.
 */
#include "presentation/character/cCharacterCreationReferences.h"

#include "core/Main.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "presentation/character/cCharacterCreationManager.h"
#include "presentation/replay/cReplayManager.h"
#include "run/defenders/cEnemyAI.h"
#include "run/level/cLevelManager.h"
#include "run/level/cLevelTRVK.h"
#include "run/runner/cPawn.h"
#include "run/runner/cPlayerManager.h"

#include <string>

namespace {

// Switches the renderer's whole game object; an empty handle is ignored.
void SetActive(const engine::Handle<engine::MeshRenderer>& renderer, bool active) {
  if (engine::MeshRenderer* r = renderer.get()) r->gameObject().SetActive(active);
}

template <class F>
void ForEach(const cCharacterCreationReferences::Renderers& renderers, F f) {
  for (const auto& handle : renderers)
    if (engine::MeshRenderer* r = handle.get()) f(*r);
}

}  // namespace

// The enemy AI is looked up first because both the replay registration and the choice in
// Initialize depend on it.
void cCharacterCreationReferences::Start() {
  m_EnemyAI = GetComponent<cEnemyAI>();
  CreateFadeTimers();
  if (!Main::m_CharacterCreationManager)
    engine::Log::Error("cChearacterCreationReferences: Awake() failed because CharacterCreationManager is NULL!");
  if (!m_EnemyAI) {
    if (cReplayManager* replay = Main::ReplayManager.get()) {
      // The record is sized for the longest replay before registering, so it exists by the time
      // the replay manager can call back.
      CreateGlowRecord(replay->GetMaxReplayFrames());
      replay->Register(this, false);
      m_bRegistered = true;
    }
  }
  Initialize();
}

// A record left in the replay manager's list would outlive the model it points at.
void cCharacterCreationReferences::OnDestroy() {
  if (!m_bRegistered) return;
  // The flag makes a second call harmless, and the manager is checked again because it may be gone
  // before this model is.
  m_bRegistered = false;
  if (cReplayManager* replay = Main::ReplayManager.get()) replay->Unregister(this);
}

void cCharacterCreationReferences::Initialize() {
  // A kit by type needs an enemy AI to read the type from; without one the flag is passed over and
  // the next cases decide.
  if (m_EnemyAI && m_bKitBasedOnType) {
    InitializeBasedOnType();
    // Has to follow the dressing, as it writes into the materials the renderers hold at that
    // moment.
    UpdateSurgeModeColor();
  } else if (m_bRandomizeOnAwake) {
    InitializeAsRandom();
  } else {
    InitializeAsPlayer();
    SetGlow(0.0f);
  }
}

void cCharacterCreationReferences::InitializeBasedOnType() {
  cCharacterCreationManager* manager = Main::m_CharacterCreationManager.get();
  const cEnemyAI* ai = m_EnemyAI.get();
  if (!manager || !ai) return;
  // An enemy without attack data is dressed as the Truck kind.
  const auto type = ai->m_AttackData ? ai->m_AttackData->m_AttackTypes : cEnemyAttackData::AttackType::Truck;
  manager->SetupBasedOnEnemyType(*this, type);
}

// The team is resolved before anything is changed, so a missing level or team leaves the model as
// it was. Unlike the dressing by type, this colours drawn materials in the team's scheme.
void cCharacterCreationReferences::InitializeAsRandom() {
  cCharacterCreationManager* manager = Main::m_CharacterCreationManager.get();
  const cLevelManager* levels = Main::LevelManager.get();
  if (!levels) {
    engine::Log::Error("cChearacterCreationReferences: InitializeAsRandom() failed because LevelManager is NULL!");
    return;
  }
  const cLevelTRVK* level = levels->m_currentLevel.get();
  const std::shared_ptr<const cTeamData> team = level ? level->m_OpponentTeam : nullptr;
  if (!team) {
    engine::Log::Error("cChearacterCreationReferences: InitializeAsRandom() failed because team (team data) is NULL!");
    return;
  }
  if (!manager) return;
  manager->SetupCharacter(*this, eRace::NOOF, eBuild::NOOF, -1, -1);
  manager->ApplyTeamToCharacter(*this, *team);
}

void cCharacterCreationReferences::InitializeAsPlayer() {
  cCharacterCreationManager* manager = Main::m_CharacterCreationManager.get();
  if (!manager) return;
  // BLACK is only a fallback: a valid skin index brings its own race and overrides it. It counts
  // when the lookup has no skins and the index is -1. The build is fixed to slim and the straps
  // are off.
  manager->SetupCharacter(*this, eRace::BLACK, eBuild::SLIM, 0, manager->PlayerSkinColourIndex());
  const cPlayerManager* players = Main::PlayerManager.get();
  // The player manager's team takes precedence; the saved team serves when there is no such
  // manager.
  const std::shared_ptr<const cTeamData> team = players ? players->m_PlayerTeamData() : manager->PlayerTeam();
  if (team) manager->ApplyTeamToCharacter(*this, *team);
}

// Expects a settled race and build. The current sets treat anything but WHITE as black and
// anything but LARGE as slim, while the switching below needs an exact match, so NOOF would select
// sets that stay hidden.
void cCharacterCreationReferences::ActivateCorrectMeshes(eRace race, eBuild build) {
  const bool large = build == eBuild::LARGE;
  m_CurrentKit = large ? m_KitRenderersXL : m_KitRenderersS;
  if (race == eRace::WHITE)
    m_CurrentBody = large ? m_WhiteBodyRenderersXL : m_WhiteBodyRendererS;
  else
    m_CurrentBody = large ? m_BlackBodyRenderersXL : m_BlackBodyRenderersS;
  const bool slim = build == eBuild::SLIM;
  // Every variant is set at each level of detail, on or off, so a model that is dressed again
  // loses its former body and kit.
  for (int i = 0; i < m_nLODs; ++i) {
    auto at = [i](const Renderers& set) {
      // A set shorter than m_nLODs yields an empty handle, which SetActive skips.
      return static_cast<size_t>(i) < set.size() ? set[static_cast<size_t>(i)] : engine::Handle<engine::MeshRenderer>();
    };
    SetActive(at(m_KitRenderersS), slim);
    SetActive(at(m_KitRenderersXL), large);
    SetActive(at(m_WhiteBodyRendererS), race == eRace::WHITE && slim);
    SetActive(at(m_WhiteBodyRenderersXL), race == eRace::WHITE && large);
    SetActive(at(m_BlackBodyRenderersS), race == eRace::BLACK && slim);
    SetActive(at(m_BlackBodyRenderersXL), race == eRace::BLACK && large);
  }
}

// Reaches only the current kit and body sets and the helmet, so ActivateCorrectMeshes must have
// run before.
void cCharacterCreationReferences::UpdateSurgeModeColor() {
  auto black = [](engine::MeshRenderer& r) {
    for (const auto& material : r.materials())
      if (material) material->SetColor("_SurgeMode_Colour", engine::Color::black());
  };
  ForEach(m_CurrentKit, black);
  ForEach(m_CurrentBody, black);
  ForEach(m_HelmetRenderers, black);
}

// Fills the sets by child name, the level being the suffix: the helmet's first entry is
// "Generic_Helmet_LOD0".
void cCharacterCreationReferences::AutoAssignVariables() {
  auto find = [this](const std::string& pattern, Renderers& into) {
    into.clear();
    for (int i = 0; i < m_nLODs; ++i) {
      const std::string path = pattern + std::to_string(i);
      engine::Transform* t = transform().Find(path);
      // A missing child still adds a null entry, so a position in the set always equals its level
      // of detail.
      into.emplace_back(t ? t->gameObject().GetComponent<engine::MeshRenderer>() : nullptr);
    }
  };
  find("Character_Generic_LOD", m_KitRenderersS);
  find("Character_Generic_XL_LOD", m_KitRenderersXL);
  find("Generic_Body_Caucasian_LOD", m_WhiteBodyRendererS);
  find("Generic_Body_XL_Caucasian_LOD", m_WhiteBodyRenderersXL);
  find("Generic_Body_Black_LOD", m_BlackBodyRenderersS);
  find("Generic_Body_XL_Black_LOD", m_BlackBodyRenderersXL);
  find("Generic_Helmet_LOD", m_HelmetRenderers);
}

void cCharacterCreationReferences::Update() {
  // Without a player the glow is not stepped, which leaves enemies and other models out.
  if (const cPawn* player = m_Player.get()) StepGlowFade(player->IsInSurgemode());
}

void cCharacterCreationReferences::OnReplayStart() {
  if (m_Player) m_State = SurgeModeState::Replay;
}

void cCharacterCreationReferences::OnReplayStop() {
  // The state returns to Off whatever it was before the replay began.
  if (m_Player) m_State = SurgeModeState::Off;
}

void cCharacterCreationReferences::OnReplayRecordFrame(cReplayManager::sReplayData data) {
  // Registered models without a player get these callbacks too, and the check keeps them from
  // recording or playing a glow.
  if (m_Player) RecordGlow(data);
}

void cCharacterCreationReferences::OnReplayUpdate(cReplayManager::sReplayData data) {
  if (m_Player) PlayGlow(data);
}
