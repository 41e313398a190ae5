#pragma once
// On every character model: its variant renderers by level of detail, how it is
// dressed when it starts (a defender by its attack kind, an opposing player as a
// random member of the level's opposing team, the runner and previews as the player),
// and the runner's Surge glow with its replay record.
#include "engine/Component.h"
#include "presentation/character/cCharacterCreationTypes.h"
#include "presentation/character/cSurgeGlowFade.h"
#include "presentation/replay/iReplayObject.h"

#include <vector>

namespace engine {
class MeshRenderer;
}
class cEnemyAI;
class cPawn;

class cCharacterCreationReferences : public engine::Component, public iReplayObject, public cSurgeGlowFade {
public:
  using Renderers = std::vector<engine::Handle<engine::MeshRenderer>>;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void Initialize();
  void InitializeBasedOnType();
  void InitializeAsRandom();
  // Also how the sign-up and kit screens refresh their preview.
  void InitializeAsPlayer();
  void ActivateCorrectMeshes(eRace race, eBuild build);
  // A defender never glows: every material it wears gets a black glow colour.
  void UpdateSurgeModeColor();
  // Fills the renderer arrays from the variants' object names.
  void AutoAssignVariables();

  const Renderers& m_CurrentBodyRenderers() const { return m_CurrentBody; }
  const Renderers& m_CurrentKitRenderers() const { return m_CurrentKit; }

  // iReplayObject
  void OnReplayStart() override;
  void OnReplayStop() override;
  void OnReplayRecordFrame(cReplayManager::sReplayData data) override;
  void OnReplayUpdate(cReplayManager::sReplayData data) override;

  int m_nLODs = 3;
  bool m_bKitBasedOnType = true;
  engine::Handle<cEnemyAI> m_EnemyAI;
  bool m_bRandomizeOnAwake = true;
  engine::Handle<cPawn> m_Player;
  Renderers m_KitRenderersS, m_KitRenderersXL;
  Renderers m_WhiteBodyRendererS, m_WhiteBodyRenderersXL;
  Renderers m_BlackBodyRenderersS, m_BlackBodyRenderersXL;
  Renderers m_HelmetRenderers;

private:
  Renderers m_CurrentBody, m_CurrentKit;
  bool m_bRegistered = false;
};
