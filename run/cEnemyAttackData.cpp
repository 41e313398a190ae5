/*
 * Gives each attack kind its printable name.
 */
#include "run/cEnemyAttackData.h"

const char* cEnemyAttackData::AttackTypeName(AttackType type) {
  switch (type) {
    case AttackType::Truck: return "Truck";
    case AttackType::TackleLow: return "TackleLow";
    case AttackType::TackleHigh: return "TackleHigh";
  }
  // Reached only by a value outside the enum.
  return "Truck";
}
