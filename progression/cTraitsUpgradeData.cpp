/*
 * Loads the unlock levels, prices and effects of the skill tiers and moves the player up through
 * them. The player record holds the true tiers; the members are a cache that Initialize fills and
 * the Upgrade calls keep in step. Prices and effects are read through that cache, so Initialize
 * must run after loading: until then each skill reads as locked, costs 0 and is not for sale.
 */
#include "progression/cTraitsUpgradeData.h"

#include "core/Main.h"
#include "core/save/cSaveDataComponent_Player.h"
#include "core/save/cSaveDataManager.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "run/flow/cGameModeManager.h"

#include <algorithm>

namespace {

void RaiseTraitUnlockedFlag() {
  if (cGameModeManager* run = Main::GameModeManager.get()) run->m_bRateMeUnlockedNewTrait = true;
}

void SaveGame() {
  if (cSaveDataManager* save = Main::SaveDataManager.get()) save->SaveGame();
}

// Entries are matched to tiers by position. A list longer than the table is cut off, a shorter one
// leaves the remaining tiers at their defaults, and an entry that is not an object is passed over
// without shifting those after it. A tier left at its default costs 0, which IsForSale refuses.
// Each Entry type needs an m_Cost.
template <class Entry, class ReadFields>
void ReadTable(const cJsonIO::Json& json, const char* key, std::array<Entry, cTraitsUpgradeData::kTierCount>& table,
               ReadFields read) {
  const auto it = json.find(key);
  if (it == json.end()) return;
  if (!it->is_array()) {
    engine::Log::Warning("[cTraitsUpgradeData] (FromJson) '{0}' is not a list", key);
    return;
  }
  const size_t count = std::min(it->size(), table.size());
  for (size_t i = 0; i < count; ++i) {
    const auto& entry = (*it)[i];
    if (entry.is_object()) {
      read(entry, table[i]);
      cJsonIO::Read(entry, "m_Cost", table[i].m_Cost);
    }
  }
}

}  // namespace

// The result indexes arrays of kTierCount entries, so TRAIT_TIER_MAX, a changeable variable, must
// stay below that size.
size_t cTraitsUpgradeData::TierIndex(int tier) {
  return static_cast<size_t>(std::clamp(tier, 0, TRAIT_TIER_MAX));
}

void cTraitsUpgradeData::Initialize() {
  auto* record = Main::SaveDataPlayer();
  if (!record) return;
  m_nSurgeModeTier = record->GetSurgeModeTier();
  m_nTruckTier = record->GetTruckTier();
  m_nJumpTier = record->GetJumpTier();
  m_nSpinTier = record->GetSpinTier();
  const int unlocked = record->GetLevelUnlockedIndex();
  // Works on the tier just copied from the record. A tier of 0 or more returns early, so an
  // upgraded skill is not set back to 0 and the flag is raised only for a new unlock. With an
  // unlock level of 3, an unlocked index of 2 leaves the skill locked and 3 opens it.
  auto unlock = [&](int& tier, int level, void (cSaveDataComponent_Player::cSaveDataPlayer::*set)(int)) {
    if (tier >= 0 || unlocked < level) return;
    tier = 0;
    (record->*set)(0);
    RaiseTraitUnlockedFlag();
  };
  using Record = cSaveDataComponent_Player::cSaveDataPlayer;
  unlock(m_nSurgeModeTier, m_nSurgeModeUnlockLevel, &Record::SetSurgeModeTier);
  unlock(m_nTruckTier, m_nTruckUnlockLevel, &Record::SetTruckTier);
  unlock(m_nJumpTier, m_nJumpUnlockLevel, &Record::SetJumpTier);
  unlock(m_nSpinTier, m_nSpinUnlockLevel, &Record::SetSpinTier);
}

int cTraitsUpgradeData::GetTraitTier(eTrait trait) const {
  switch (trait) {
    case eTrait::JUMP: return m_nJumpTier;
    case eTrait::SURGE_MODE: return m_nSurgeModeTier;
    case eTrait::TRUCK: return m_nTruckTier;
    case eTrait::SPIN: return m_nSpinTier;
  }
  // An unknown trait reads as locked, which makes its cost 0 and keeps it from sale.
  return -1;
}

// Gives the price of the next tier, not the current one: at tier 2 it reads entry 3. The price in
// entry 0 is never read here, as tier 0 comes with the unlock.
int cTraitsUpgradeData::GetTraitCost(eTrait trait) const {
  const int tier = GetTraitTier(trait);
  // At the top tier the next index would lie past the end of the table.
  if (tier < 0 || tier >= TRAIT_TIER_MAX) return 0;
  const size_t next = static_cast<size_t>(tier + 1);
  switch (trait) {
    case eTrait::JUMP: return m_JumpUpgrades[next].m_Cost;
    case eTrait::SURGE_MODE: return m_SurgeModeUpgrades[next].m_Cost;
    case eTrait::TRUCK: return m_TruckUpgrades[next].m_Cost;
    case eTrait::SPIN: return m_SpinUpgrades[next].m_Cost;
  }
  return 0;
}

bool cTraitsUpgradeData::IsForSale(eTrait trait) const {
  const int tier = GetTraitTier(trait);
  return tier >= 0 && tier < TRAIT_TIER_MAX && GetTraitCost(trait) >= 1;
}

namespace {
using Record = cSaveDataComponent_Player::cSaveDataPlayer;

// The caller has taken the price. The tier is read from the record afresh: the cache
// may be stale, and a locked or maxed skill has no next tier to sell.
void Upgrade(int& cachedTier, int (Record::*get)() const, void (Record::*set)(int), const char* skill) {
  Record* record = Main::SaveDataPlayer();
  if (!record) return;
  const int tier = (record->*get)();
  if (tier < 0 || tier >= cTraitsUpgradeData::TRAIT_TIER_MAX) {
    engine::Log::Error("[cTraitsUpgradeData] {0} at tier {1} has no tier to buy", skill, tier);
    // Bringing a stale cache in line with the record makes GetTraitCost return 0 and IsForSale
    // false from here on.
    cachedTier = tier;
    return;
  }
  // Cache and record change together, and the save comes last so that it includes the new tier.
  cachedTier = tier + 1;
  (record->*set)(cachedTier);
  SaveGame();
}
}  // namespace

// The cached field, getter and setter in each of these calls must belong to the same skill, or one
// skill's tier would overwrite another's.
void cTraitsUpgradeData::UpgradeJumpTrait() { Upgrade(m_nJumpTier, &Record::GetJumpTier, &Record::SetJumpTier, "JUMP"); }
void cTraitsUpgradeData::UpgradeSurgeModeTrait() {
  Upgrade(m_nSurgeModeTier, &Record::GetSurgeModeTier, &Record::SetSurgeModeTier, "SURGE MODE");
}
void cTraitsUpgradeData::UpgradeTruckTrait() {
  Upgrade(m_nTruckTier, &Record::GetTruckTier, &Record::SetTruckTier, "TRUCK");
}
void cTraitsUpgradeData::UpgradeSpinTrait() { Upgrade(m_nSpinTier, &Record::GetSpinTier, &Record::SetSpinTier, "SPIN"); }

// These getters return copies, so a result kept across an upgrade still holds the old tier's
// values.
cTraitsUpgradeData::sSurgeMode cTraitsUpgradeData::GetSurgeModeTraits() const {
  return m_SurgeModeUpgrades[TierIndex(m_nSurgeModeTier)];
}
cTraitsUpgradeData::sTruck cTraitsUpgradeData::GetTruckTraits() const {
  return m_TruckUpgrades[TierIndex(m_nTruckTier)];
}
cTraitsUpgradeData::sJump cTraitsUpgradeData::GetJumpTraits() const {
  return m_JumpUpgrades[TierIndex(m_nJumpTier)];
}
cTraitsUpgradeData::sSpin cTraitsUpgradeData::GetSpinTraits() const {
  return m_SpinUpgrades[TierIndex(m_nSpinTier)];
}

// The sprint and juke levels are not considered. Pass numbers from 1: 0 would match each skill
// whose unlock level is 0.
bool cTraitsUpgradeData::HasLevelNumberTraitUnlock(int number) const {
  return m_nSurgeModeUnlockLevel == number || m_nJumpUnlockLevel == number || m_nTruckUnlockLevel == number ||
         m_nSpinUnlockLevel == number;
}

// Takes a 0-based index, so index 4 looks for level 5. When skills share a level only the first in
// this order is reported.
cTraitsUpgradeData::eTraitUnlock cTraitsUpgradeData::GetLevelIndexTraitUnlock(int index) const {
  const int number = index + 1;
  if (m_nSurgeModeUnlockLevel == number) return eTraitUnlock::SurgeMode;
  if (m_nJumpUnlockLevel == number) return eTraitUnlock::Jump;
  if (m_nTruckUnlockLevel == number) return eTraitUnlock::Truck;
  if (m_nSpinUnlockLevel == number) return eTraitUnlock::Spin;
  return eTraitUnlock::None;
}

bool cTraitsUpgradeData::HasAnyTraitUnlocked() const {
  const auto* record = Main::SaveDataPlayer();
  if (!record) return false;
  return record->GetSurgeModeTier() >= 0 || record->GetTruckTier() >= 0 || record->GetJumpTier() >= 0 ||
         record->GetSpinTier() >= 0;
}

// Fills only the asset's data; the cached tiers stay at -1 until Initialize runs.
std::shared_ptr<cTraitsUpgradeData> cTraitsUpgradeData::FromJson(const cJsonIO::Json& json) {
  auto data = std::make_shared<cTraitsUpgradeData>();
  cJsonIO::Read(json, "m_nSurgeModeUnlockLevel", data->m_nSurgeModeUnlockLevel);
  cJsonIO::Read(json, "m_nTruckUnlockLevel", data->m_nTruckUnlockLevel);
  cJsonIO::Read(json, "m_nJumpUnlockLevel", data->m_nJumpUnlockLevel);
  cJsonIO::Read(json, "m_nSpinUnlockLevel", data->m_nSpinUnlockLevel);
  cJsonIO::Read(json, "m_nSprintUnlockLevel", data->m_nSprintUnlockLevel);
  cJsonIO::Read(json, "m_nJukeUnlockLevel", data->m_nJukeUnlockLevel);
  ReadTable(json, "m_SurgeModeUpgrades", data->m_SurgeModeUpgrades,
            [](const cJsonIO::Json& e, sSurgeMode& t) { cJsonIO::Read(e, "m_fDuration", t.m_fDuration); });
  ReadTable(json, "m_TruckUpgrades", data->m_TruckUpgrades, [](const cJsonIO::Json& e, sTruck& t) {
    cJsonIO::Read(e, "m_fSpeedMultiplier", t.m_fSpeedMultiplier);
    cJsonIO::Read(e, "m_fStrengthMultiplier", t.m_fStrengthMultiplier);
  });
  ReadTable(json, "m_JumpUpgrades", data->m_JumpUpgrades, [](const cJsonIO::Json& e, sJump& t) {
    cJsonIO::Read(e, "m_fSpeedMultiplier", t.m_fSpeedMultiplier);
    cJsonIO::Read(e, "m_fHeightMultiplier", t.m_fHeightMultiplier);
  });
  ReadTable(json, "m_SpinUpgrades", data->m_SpinUpgrades, [](const cJsonIO::Json& e, sSpin& t) {
    cJsonIO::Read(e, "m_fSpeedMultiplier", t.m_fSpeedMultiplier);
    cJsonIO::Read(e, "m_fDistanceMultiplier", t.m_fDistanceMultiplier);
  });
  return data;
}

// Never returns null. A file that is missing or does not parse yields the defaults, where all
// prices are 0 and so nothing can be bought.
std::shared_ptr<cTraitsUpgradeData> cTraitsUpgradeData::Load(const std::string& path) {
  const auto text = engine::Resources::ReadText(path);
  if (!text) return std::make_shared<cTraitsUpgradeData>();
  const auto json = cJsonIO::Parse(*text, path);
  return json ? FromJson(*json) : std::make_shared<cTraitsUpgradeData>();
}
