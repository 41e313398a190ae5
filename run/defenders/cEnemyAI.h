#pragma once
// A defender: idles until the runner comes near, chases a point ahead of the runner
// along a navmesh path, trucks through an intercept point or lunges in a tackle,
// and recovers, goes down, gets up or celebrates as the run goes on.
#include "core/cTimer.h"
#include "engine/navigation/NavMeshPath.h"
#include "run/runner/cCharacterBase.h"
#include "run/defenders/cEnemyAttackData.h"

#include <glm/glm.hpp>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace engine {
class NavMeshAgent;
class Transform;
}  // namespace engine
namespace platform {
class MuscleCollisionBroadcaster;
}
class cAIJumping;
class cHoverIconLookAtTarget;

class cEnemyAI : public cCharacterBase {
public:
  enum class eState : int {
    NOT_SET = 0,
    GAMEOVER = 1,
    IDLE = 2,
    CHASESTART = 3,
    CHASING = 4,
    DOWN = 5,
    TRUCKING = 6,
    RECOVER_FROM_RUNNING = 7,
    JUMPING = 8,
    LANDING = 9,
    TACKLING_LOW = 10,
    TACKLING_HIGH = 11,
  };
  enum class EngageState : int { CanEngage = 0, Chasing = 1, CannotEngage = 2 };

  static constexpr float kMaxFacingAngle = 30.0f;  // degrees off the path it may attack or set off within

  engine::Handle<engine::GameObject> m_target;  // the runner, read through its transform
  std::shared_ptr<const cEnemyAttackData> m_AttackData;
  engine::Handle<cHoverIconLookAtTarget> m_HoverIcon;
  float m_fTimeInState = 0.0f;
  engine::Handle<engine::NavMeshAgent> m_agent;
  bool m_bChasing = false;
  engine::Handle<engine::GameObject> m_RootMuscle;
  engine::Handle<platform::MuscleCollisionBroadcaster> m_MuscleBroadCaster;
  engine::NavMeshPath m_Path;
  float m_fTurningDampner = 270.0f;
  float m_fCurrentSpeed = 0.0f;
  float m_fMaxCurrentSpeed = 0.0f;
  float m_fRequiredRotation = 0.0f;
  EngageState m_EngageState = EngageState::CanEngage;
  engine::Handle<cAIJumping> m_JumpingComponent;
  bool m_bLogState = false;
  glm::vec3 m_vAtackPos{0.0f};
  glm::vec3 m_vPlayerPercievedPosition{0.0f};
  glm::vec3 m_vStartPos{0.0f};  // where the level builder placed it
  bool m_bEnableRagdollOptimisation = true;
  bool m_bEnemyBroke = false;
  cTimer m_EnemyBrokeTimer{0.5f};

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Update() override;
  // Clip events: "Attack", "Jump", "EvaluateState".
  bool OnMessage(const std::string& method, const std::string& argument) override;

  static std::string StateName(eState state);
  // Who this defender is in the trace: its placed object's name and level feature index.
  nlohmann::json TraceIdentity();

  eState GetState() const { return m_eState; }
  // A request for the current state is ignored.
  void SetState(eState state);

  void BeginTrucking();
  void BeginTackling(cEnemyAttackData::AttackType type);
  void BeginRecovery();
  void SetPhysicsControl(bool physics);

  // Roots of a t² + b t + c = 0. With a = 0 the single root of the linear equation
  // comes back in both; false when there is no root.
  static bool SolveQuadratic(float a, float b, float c, float& t1, float& t2);

  // Ragdoll events.
  void OnKnockedDown();
  void GetupBack();
  void GetupFront();
  void RegainBalance();
  // Animation events.
  void Attack();
  void Jump();
  void EvaluateState();
  // Test helpers.
  void TestDownedState();
  void KnockDownTestWithForce();

  // The attack data in use: the asset's values when the builder gave none.
  const cEnemyAttackData& AttackData() const;

private:
  void EnterState(eState state, eState previous);
  void ExitState(eState state);
  void UpdateChase();
  void RotationStep();
  void MovementStep();
  float DistanceToRunner();
  engine::GameObject& PlacedObject();
  bool HasNextCorner() const { return m_Path.corners.size() >= 2; }
  void ClearPath() { m_Path.ClearCorners(); }
  void ImpulseLocal(const glm::vec3& worldImpulse);

  eState m_eState = eState::IDLE;
};
