#pragma once
// The player service: spawns a new runner model with its football for every run and
// every reset, keeps the skill tiers asset and the player controller, and exposes the
// runner and the ragdoll pelvis the camera frames.
#include "engine/Component.h"
#include "engine/Event.h"

#include <functional>
#include <memory>

namespace engine {
class Collider;
}

class cCharacterBase;
class cPawn;
class cTeamData;
class cPlayerController;
class cTraitsUpgradeData;

class cPlayerManager : public engine::Component {
public:
  using Template = std::function<engine::GameObject*()>;

  // The runner under control: the controller's possessed runner.
  class PawnProperty {
  public:
    explicit PawnProperty(cPlayerManager& owner) : m_Owner(owner) {}
    cPawn* get() const;
    cPawn* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    PawnProperty& operator=(cPawn* pawn);
    void reset() { *this = nullptr; }

  private:
    cPlayerManager& m_Owner;
    engine::Handle<cPawn> m_Unpossessed;  // kept while there is no controller
  };

  // The runner of the registered player manager; none when there is no manager or runner.
  static cPawn* CurrentRunner();
  // The current runner when `collider` is on its object; none otherwise.
  static cPawn* RunnerOf(const engine::Collider& collider);

  void Awake() override;

  void SpawnPlayer();
  void SetupInternalCollisions(cCharacterBase& character) const;
  void EnablePlayerControls(bool enabled);
  engine::Transform* GetRagdollPelvis() const;
  engine::Transform* GetRagdollTorso() const;
  // The player's team: the appearance builder's team at the saved team index (the
  // starter team when the saved index is out of range); none without the builder.
  std::shared_ptr<const cTeamData> m_PlayerTeamData() const;

  std::shared_ptr<cTraitsUpgradeData> m_TraitUpgradeData;
  engine::Handle<cPlayerController> m_PlayerController;
  engine::Handle<engine::GameObject> m_CharacterHolder;  // the runner model's root
  engine::Handle<engine::GameObject> m_RagdollPelvis;
  engine::Handle<engine::GameObject> m_RagdollTorso;
  Template m_CharacterPrefab;
  Template m_KelvarPrefab;
  Template m_FootballProp;
  engine::Event<> m_PlayerCreated;
  bool m_bDisableDeath = true;
  PawnProperty m_CharacterPawn{*this};

private:
  engine::Handle<engine::GameObject> m_Football;  // the ball of the current runner
};
