/*
 * Holds per-stat numbers as floats in three arrays inside a nested record, and wraps that record
 * in a component which passes gameplay calls straight on to it. A caller names a stat by index
 * and, when reading, also the set it wants; the forwarding methods check neither. The counters,
 * popup days and completion flag live in the same record, beside the arrays. The forwarding calls
 * dereference the record, so it must exist before the first of them runs.
 */
#pragma once
// The statistics save record: boot-ups, completed runs, whether the game was completed
// and the days the allow-notifications and rate popups were last shown, plus per-kind
// statistics for the current run, the previous run and the saved totals.
#include "core/save/cSaveDataComponent.h"
#include "engine/Event.h"

#include <string_view>
#include <vector>

class cSaveDataComponent_Stats : public cSaveDataComponent {
public:
  // Plain enumerators convert to the int parameters below, so the compiler does not stop a caller
  // from passing some other number. STAT_COUNT is one past the last stat, 7, and is not a stat
  // itself.
  enum eStats {
    PLAYER_SCORE = 0,
    POINTS_DISTANCE = 1,
    VIDEO_CONTINUE = 2,
    LOCKER_GAMES_PLAYED = 3,
    LOCKER_GAMES_SINCE_WIN = 4,
    LOCKER_KEYS_COLLECTED = 5,
    VIDEO_LOCKER = 6,
    LEVELS_COMPLETED = 7,
    STAT_COUNT = 8,
  };
  // The numbers do not follow the order in which the arrays are declared: the previous run is 2
  // here, while its array stands second, ahead of the saved totals.
  enum eStatType {
    TEMP_STAT = 0,
    SAVE_STAT = 1,
    PREVIOUS_TEMP_STAT = 2,
  };

  class cSaveDataStats : public cSaveData {
  public:
    // The plus sign is the .NET notation for a nested type: outer class first, then the record.
    static constexpr std::string_view kClassName = "cSaveDataComponent_Stats+cSaveDataStats";
    static constexpr int m_NumStats = 50;

    cSaveDataStats();

    std::string_view ClassName() const override { return kClassName; }
    NrbfObject ToNrbf() const override;
    bool FromNrbf(const NrbfObject& stored) override;

    int GetNumberOfCompletedRuns() const { return m_nNumberOfCompletedRuns; }
    void SetNumberOfCompletedRuns(int nValue) { m_nNumberOfCompletedRuns = nValue; }
    int GetNumberOfBootups() const { return m_nNumberOfBootups; }
    void SetNumberOfBootups(int boots) { m_nNumberOfBootups = boots; }
    bool GetHasCompletedTheGame() const { return m_bCompletedTheGame; }
    void SetHasCompletedTheGame(bool bWon) { m_bCompletedTheGame = bWon; }
    int GetLastAllowNotificationsPopupDay() const { return m_nLastAllowNotificationPopupDay; }
    void SetLastAllowNotificationsPopupDay(int day) { m_nLastAllowNotificationPopupDay = day; }
    // The value is the unlocked-level index at the time.
    int GetLastAllowNotificationsPopupStage() const { return m_nLastAllowNotificationPopupStage; }
    void SetLastAllowNotificationsPopupStage(int day) { m_nLastAllowNotificationPopupStage = day; }
    int GetLastRateMePopupDay() const { return m_nLastRateMePopupDay; }
    void SetLastRateMePopupDay(int day) { m_nLastRateMePopupDay = day; }

    // An int or a float argument selects its overload exactly. A double such as 1.5 converts
    // equally well to both and does not compile, so write 1.5f.
    void SetTempStat(int stat, float value, bool bOverwriteSaveData);
    void SetTempStat(int stat, int value, bool overwriteSaveData);
    void IncreaseTempStat(int stat, float increaseValue);
    void IncreaseTempStat(int stat, int increaseValue);
    float GetStatAsFloat(int stat, int statType) const;
    // The arrays store floats, so a whole number is kept exactly only up to 16,777,216; one more,
    // 16,777,217, rounds back to it.
    int GetStatAsInt(int stat, int statType) const;
    void ResetTempStats(bool bResetPreviousTempStats);
    void CommitStatsToSaveData();
    void CommitStatsToSaveDataWithAchievements();
    void ResetToDefault();
    void FixSaveData() {}
    void RepairArrays() override;

    // Compares the base part and every member, vectors by length and then by element, so a newly
    // added member joins in by itself. A NaN in an array makes a record unequal even to its own
    // copy.
    bool operator==(const cSaveDataStats&) const = default;

    // Stored members, in declared order.
    std::vector<float> m_TempStats;
    std::vector<float> m_PreviousTempStats;
    int32_t m_nNumberOfCompletedRuns = 0;
    std::vector<float> m_SaveStats;
    int32_t m_nNumberOfBootups = 0;
    int32_t m_nLastAllowNotificationPopupDay = 0;
    int32_t m_nLastAllowNotificationPopupStage = 0;
    int32_t m_nLastRateMePopupDay = 0;
    bool m_bCompletedTheGame = false;

  private:
    void AddRunValuesToTotals();
  };

  void Awake() override;
  // The cast is unchecked: m_SaveData must point to a cSaveDataStats. The method is const, yet it
  // hands out a mutable record, because the constness of the component does not reach through the
  // pointer.
  cSaveDataStats& GetSaveData() const { return static_cast<cSaveDataStats&>(*m_SaveData); }

  // Passing false leaves the previous run's values out of the reset; a caller that wants those
  // cleared too goes to the record with true.
  void ResetTempStats() { GetSaveData().ResetTempStats(false); }
  void CommitStatsToSaveDataWithAchievements() { GetSaveData().CommitStatsToSaveDataWithAchievements(); }
  void CommitStatsToSaveData() { GetSaveData().CommitStatsToSaveData(); }
  void SetTempStat(int stat, float value, bool overWriteSaveData) { GetSaveData().SetTempStat(stat, value, overWriteSaveData); }
  void SetTempStat(int stat, int value, bool overWriteSaveData) { GetSaveData().SetTempStat(stat, value, overWriteSaveData); }
  void IncreaseTempStat(int stat, float increaseValue) { GetSaveData().IncreaseTempStat(stat, increaseValue); }
  void IncreaseTempStat(int stat, int increaseValue) { GetSaveData().IncreaseTempStat(stat, increaseValue); }
  int GetStatAsInt(int stat, int statType) const { return GetSaveData().GetStatAsInt(stat, statType); }
  float GetStatAsFloat(int stat, int statType) const { return GetSaveData().GetStatAsFloat(stat, statType); }
  int GetNumberOfCompletedRuns() const { return GetSaveData().GetNumberOfCompletedRuns(); }

  void BeforeSave() override {}
  void AfterLoad() override;
  void BeforeDelete() override;
  void AfterDelete() override;
  // Taking the unique_ptr by value means the caller gives up the object whatever the returned bool
  // says.
  bool ObjectToSaveData(std::unique_ptr<cSaveData> object) override;

  // Raised after the statistics were deleted, for the social player to forget its own.
  static constinit inline engine::Event<> OnStatsDeleted;
};
