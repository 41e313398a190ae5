#pragma once
// The skill tiers asset: unlock levels and the records of each tier. Tiers run from -1
// (locked) through 0 to TRAIT_TIER_MAX.
class cTraitsUpgradeData {
public:
  static inline int TRAIT_TIER_MAX = 6;
};
