#pragma once
// A defender kind: how it attacks and from how far. Authored data; the constructor
// holds the values a new asset starts with.
#include <string>

class cEnemyAttackData {
public:
  enum class AttackType : int { Truck = 0, TackleLow = 1, TackleHigh = 2 };

  static const char* AttackTypeName(AttackType type);

  std::string m_Name;  // the asset's name, by which level data refers to it
  AttackType m_AttackTypes = AttackType::Truck;
  float m_fAttackDistance = 4.5f;
  float m_fTruckAnimStartDistance = 30.0f;
};
