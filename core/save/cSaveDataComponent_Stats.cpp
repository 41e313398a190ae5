/*
 * Keeps three equally long lists of floats, indexed by stat number: values of the current run,
 * values of the run before, and saved totals. Gameplay sets or increases the run values; a commit
 * adds them to the totals, moves them to the previous run, clears them and saves the game. The
 * component creates the record in Awake, swaps in a loaded one through ObjectToSaveData and clears
 * its run values in AfterLoad.
 */
#include "core/save/cSaveDataComponent_Stats.h"

#include "core/Main.h"
#include "core/save/cSaveDataComponent_Achievements.h"
#include "core/save/cSaveDataManager.h"
#include "engine/Log.h"

#include <cmath>
#include <limits>
#include <string>

namespace {
using Stats = cSaveDataComponent_Stats::cSaveDataStats;

// The lists are m_NumStats long, so STAT_COUNT must not exceed that for this check to protect the
// indexing.
bool InStatRange(int stat) { return stat >= 0 && stat < cSaveDataComponent_Stats::STAT_COUNT; }

// Cut toward zero. Values come from files too, so ones beyond int (or not numbers at all)
// are held at the ends of the range instead of converting with undefined behaviour.
int TruncateToInt(float value) {
  // Must come first: NaN fails both comparisons below and would reach the cast.
  if (std::isnan(value)) return 0;
  // The limit is 2 to the power 31, which a float holds exactly; the largest int, one less, would
  // be rounded up to it.
  if (value >= 2147483648.f) return std::numeric_limits<int>::max();
  if (value <= -2147483648.f) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

void SaveGame() {
  if (auto* manager = Main::SaveDataManager.get()) manager->SaveGame();
}
}  // namespace

Stats::cSaveDataStats() {
  m_TempStats.assign(m_NumStats, 0.f);
  m_PreviousTempStats.assign(m_NumStats, 0.f);
  m_SaveStats.assign(m_NumStats, 0.f);
  // ResetToDefault doesn't touch these three, so -1 is set only here and the popup history
  // outlives a reset, as does m_nNumberOfBootups.
  m_nLastAllowNotificationPopupDay = -1;
  m_nLastAllowNotificationPopupStage = -1;
  m_nLastRateMePopupDay = -1;
  ResetToDefault();
}

NrbfObject Stats::ToNrbf() const {
  NrbfObject o = NewObject(kClassName);
  o.Add("m_TempStats", NrbfArray::FromPrimitives(m_TempStats));
  o.Add("m_PreviousTempStats", NrbfArray::FromPrimitives(m_PreviousTempStats));
  o.Add("m_nNumberOfCompletedRuns", m_nNumberOfCompletedRuns);
  o.Add("m_SaveStats", NrbfArray::FromPrimitives(m_SaveStats));
  o.Add("m_nNumberOfBootups", m_nNumberOfBootups);
  o.Add("m_nLastAllowNotificationPopupDay", m_nLastAllowNotificationPopupDay);
  o.Add("m_nLastAllowNotificationPopupStage", m_nLastAllowNotificationPopupStage);
  o.Add("m_nLastRateMePopupDay", m_nLastRateMePopupDay);
  o.Add("m_bCompletedTheGame", m_bCompletedTheGame);
  return o;
}

bool Stats::FromNrbf(const NrbfObject& s) {
  // The chain stops at the first field that fails, leaving the later ones unread, so a record that
  // returned false should not be used.
  return s.ReadArray("m_TempStats", m_TempStats) && s.ReadArray("m_PreviousTempStats", m_PreviousTempStats) &&
         s.Read("m_nNumberOfCompletedRuns", m_nNumberOfCompletedRuns) && s.ReadArray("m_SaveStats", m_SaveStats) &&
         s.Read("m_nNumberOfBootups", m_nNumberOfBootups) &&
         s.Read("m_nLastAllowNotificationPopupDay", m_nLastAllowNotificationPopupDay) &&
         s.Read("m_nLastAllowNotificationPopupStage", m_nLastAllowNotificationPopupStage) &&
         s.Read("m_nLastRateMePopupDay", m_nLastRateMePopupDay) && s.Read("m_bCompletedTheGame", m_bCompletedTheGame);
}

void Stats::SetTempStat(int stat, float value, bool bOverwriteSaveData) {
  if (!InStatRange(stat)) {
    engine::Log::Error("Trying to access an out of bounds stat");
    return;
  }
  m_TempStats[static_cast<size_t>(stat)] = value;
  if (bOverwriteSaveData) m_SaveStats[static_cast<size_t>(stat)] = value;
}

// Floats are exact for whole numbers up to 16777216; 16777217 would be stored as 16777216.
void Stats::SetTempStat(int stat, int value, bool overwriteSaveData) {
  SetTempStat(stat, static_cast<float>(value), overwriteSaveData);
}

void Stats::IncreaseTempStat(int stat, float increaseValue) {
  if (!InStatRange(stat)) {
    engine::Log::Error("Trying to access an out of bounds stat");
    return;
  }
  m_TempStats[static_cast<size_t>(stat)] += increaseValue;
}

void Stats::IncreaseTempStat(int stat, int increaseValue) { IncreaseTempStat(stat, static_cast<float>(increaseValue)); }

float Stats::GetStatAsFloat(int stat, int statType) const {
  const std::vector<float>* values = nullptr;
  switch (statType) {
    case TEMP_STAT: values = &m_TempStats; break;
    case SAVE_STAT: values = &m_SaveStats; break;
    case PREVIOUS_TEMP_STAT: values = &m_PreviousTempStats; break;
    default:
      engine::Log::Error("Trying to access an undefined stat: " + std::to_string(stat));
      return 0.f;
  }
  // An unknown stat reads as 0 without a log entry, unlike in the setters.
  return InStatRange(stat) ? (*values)[static_cast<size_t>(stat)] : 0.f;
}

int Stats::GetStatAsInt(int stat, int statType) const { return TruncateToInt(GetStatAsFloat(stat, statType)); }

void Stats::ResetTempStats(bool bResetPreviousTempStats) {
  for (size_t i = 0; i < static_cast<size_t>(m_NumStats); ++i) {
    // The copy has to precede the clearing. A run value of 7 becomes previous 7 and current 0, or
    // 0 in both when the flag is true.
    m_PreviousTempStats[i] = bResetPreviousTempStats ? 0.f : m_TempStats[i];
    m_TempStats[i] = 0.f;
  }
}

// Fractions are dropped at each commit, not carried over: two runs of 0.9 add nothing.
void Stats::AddRunValuesToTotals() {
  // Whole numbers only, cut toward zero (2.9 adds 2, -2.9 adds -2).
  for (size_t i = 0; i < static_cast<size_t>(m_NumStats); ++i)
    m_SaveStats[i] += static_cast<float>(TruncateToInt(m_TempStats[i]));
}

void Stats::CommitStatsToSaveData() {
  // Totals come first, since the reset zeroes the values they are built from, and the save comes
  // last so that it holds both changes.
  AddRunValuesToTotals();
  ResetTempStats(false);
  SaveGame();
}

void Stats::CommitStatsToSaveDataWithAchievements() {
  AddRunValuesToTotals();
  ++m_nNumberOfCompletedRuns;
  ResetTempStats(false);
  SaveGame();
  // By now the totals and the run count are updated, while this run's values are found under
  // PREVIOUS_TEMP_STAT.
  if (auto* achievements = Main::SaveDataComponentAchievements.get()) achievements->ResubmitCompletedAchievements();
}

void Stats::ResetToDefault() {
  m_nNumberOfCompletedRuns = 0;
  m_bCompletedTheGame = false;
  m_TempStats.assign(m_NumStats, 0.f);
  m_PreviousTempStats.assign(m_NumStats, 0.f);
  m_SaveStats.assign(m_NumStats, 0.f);
}

// The reset and commit loops index up to m_NumStats unchecked, so lists read from a file need this
// exact length first.
void Stats::RepairArrays() {
  Repair(m_TempStats, m_NumStats, 0.f);
  Repair(m_PreviousTempStats, m_NumStats, 0.f);
  Repair(m_SaveStats, m_NumStats, 0.f);
}

void cSaveDataComponent_Stats::Awake() {
  Main::Register(Main::SaveDataComponentStats, this, "SaveDataComponentStats");
  m_SaveData = std::make_unique<cSaveDataStats>();
}

// Run values are stored too; clearing both lists keeps those of an earlier session out of the next
// commit.
void cSaveDataComponent_Stats::AfterLoad() { GetSaveData().ResetTempStats(true); }

void cSaveDataComponent_Stats::BeforeDelete() { GetSaveData().ResetToDefault(); }

void cSaveDataComponent_Stats::AfterDelete() { OnStatsDeleted(); }

bool cSaveDataComponent_Stats::ObjectToSaveData(std::unique_ptr<cSaveData> object) {
  // A null or foreign object is refused and freed on return, and the current record stays in
  // place. The cast only looks at the pointer; ownership moves on the next line.
  if (!dynamic_cast<cSaveDataStats*>(object.get())) return false;
  m_SaveData = std::move(object);
  return true;
}
