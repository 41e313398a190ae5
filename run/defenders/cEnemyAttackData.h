#pragma once
// A defender kind: how it attacks and from how far. Authored data; the constructor
// holds the values a new asset starts with.
#include "core/cJsonIO.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Material;
}

class cEnemyAttackData {
public:
  enum class AttackType : int { Truck = 0, TackleLow = 1, TackleHigh = 2 };
  // What the attack distances are measured to.
  enum class AttackTarget : int { PlayerPos = 0, PathEnd = 1 };

  static constexpr const char* kPath = "characters/enemy_attack_data.json";

  static const char* AttackTypeName(AttackType type);

  std::string m_Name;  // the asset's name, by which level data refers to it
  AttackType m_AttackTypes = AttackType::Truck;
  AttackTarget m_AttackTarget = AttackTarget::PlayerPos;
  std::shared_ptr<engine::Material> m_AttackIconMaterial;
  float m_fChaseDistance = 20.0f;
  float m_fLoseInterestDistance = 100.0f;
  float m_fReEngageRange = 15.0f;
  float m_fAttackDistance = 4.5f;
  float m_fMinimumPercievedPlayerSpeed = 2.0f;
  float m_fTargetAheadFarDistance = 20.0f;
  float m_fTargetAheadNearDistance = 10.0f;
  float m_fMinimumTargetingAhead = 2.0f;
  float m_fTruckAnimStartDistance = 30.0f;
  float m_fTruckingOverShootDistance = 4.0f;
  float m_fTackleDistance = 500.0f;
  float m_fTackleHeight = 200.0f;

  static std::shared_ptr<cEnemyAttackData> FromJson(const cJsonIO::Json& json);
  // Every kind in the asset list below the content folder; none when it is missing.
  static std::vector<std::shared_ptr<const cEnemyAttackData>> LoadAll(const std::string& path = kPath);
};
