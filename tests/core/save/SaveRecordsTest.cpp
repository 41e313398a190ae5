/*
 * Checks the rules that the player, stats and achievement records keep: their defaults, clamps and
 * refusals, which calls save, and what reaches the achievement agent. Tests on free-standing
 * values need no setup, while those that save, or that report progress to the achievement record,
 * call Build() first. Saves are counted by the manager's data version, read after Flush() so that
 * the save has finished. Progress goes from the player's setters into the achievement record as a
 * percentage and leaves in batches when submitted.
 */
#include "support/SaveTestFixture.h"

#include "core/save/Utf16Text.h"
#include "platform/virtualgoods/StoreEvents.h"

#include <cmath>
#include <limits>
#include <set>

using namespace savetest;
using engine::LogLevel;
using Player = cSaveDataComponent_Player::cSaveDataPlayer;
using Stats = cSaveDataComponent_Stats::cSaveDataStats;

namespace {
// The agent's batches are keyed by these identifiers, so tests that look into a batch go through
// this lookup.
const std::string& Id(eAchievements a) { return Achievements::cAchievements::achievementIDs()[a]; }
// Reads the scene's achievement record through Main, so Build() must have run. The value is a
// percentage from 0 to 100, not the fraction that SetAchievementProgress takes.
float Progress(eAchievements a) { return Main::SaveDataAchievements()->m_AchievementProgressData[a]; }
}  // namespace

using PlayerRecord = SaveFixture;
using StatsRecord = SaveFixture;
using AchievementsRecord = SaveFixture;

TEST_F(PlayerRecord, NewRecordDefaults) {
  const Player p;
  EXPECT_EQ(p.GetLevelUnlockedIndex(), 0);
  for (int level = 0; level < 80; ++level) EXPECT_EQ(p.GetLevelStars(level), 0);
  EXPECT_EQ(p.GetSurgeModeTier(), -1);
  EXPECT_EQ(p.GetTruckTier(), -1);
  EXPECT_EQ(p.GetJumpTier(), -1);
  EXPECT_EQ(p.GetSpinTier(), -1);
  EXPECT_EQ(p.GetSurgePoints(), 0);
  EXPECT_EQ(p.GetPlayerNumber(), 24);
  EXPECT_EQ(p.GetPlayerSkinColour(), 1);
  EXPECT_EQ(p.GetExperienceLevel(), 1);
  EXPECT_EQ(p.GetPlayerName(), "Zelmont");
  // The list has five slots from the start, and -1 marks an empty one.
  EXPECT_EQ(p.m_nRecentSponsorChallengeTypes, std::vector<int32_t>(5, -1));
  EXPECT_EQ(p.GetFreeCoinsThreshold(), -1);
  EXPECT_EQ(p.GetLockedStarGateLevelIndex(), -1);
  // The first day of year 1 is the answer when no valid expiry date is stored.
  EXPECT_EQ(p.GetCurrentSponsorChallengeExpireDate(), std::chrono::sys_days{std::chrono::year(1) / 1 / 1});
  // Three stars at most on each of 80 levels: 3 * 80 = 240.
  EXPECT_EQ(p.GetMaxStarCount(), 240);
}

TEST_F(PlayerRecord, NameIsTwelveCharactersPaddedWithBlanks) {
  struct Case {
    std::string set, stored, read;
  };
  // The length counts UTF-16 units, and reading trims blanks at both ends, so the leading blank of
  // " Kel " is stored but not returned. In the last case eleven letters and an emoji make 13
  // units; the cut would keep half the emoji, so that half goes too and a blank fills the twelfth
  // place.
  const std::vector<Case> cases = {
      {"ABCDEFGHIJKLMNOP", "ABCDEFGHIJKL", "ABCDEFGHIJKL"},
      {" Kel ", " Kel        ", "Kel"},
      {"", "            ", ""},
      {"Zo\xC3\xAB", "Zo\xC3\xAB         ", "Zo\xC3\xAB"},
      // An emoji is two units; the cut at twelve never splits one.
      {"Kel\xF0\x9F\x98\x80", "Kel\xF0\x9F\x98\x80       ", "Kel\xF0\x9F\x98\x80"},
      {"ABCDEFGHIJ\xF0\x9F\x98\x80", "ABCDEFGHIJ\xF0\x9F\x98\x80", "ABCDEFGHIJ\xF0\x9F\x98\x80"},
      {"ABCDEFGHIJK\xF0\x9F\x98\x80", "ABCDEFGHIJK ", "ABCDEFGHIJK"},
  };
  for (const Case& c : cases) {
    Player p;
    p.SetPlayerName(c.set);
    // The field holds UTF-16 units, so it is converted before it can be compared with the UTF-8
    // literals.
    EXPECT_EQ(Utf16Text::ToUtf8(std::u16string(p.m_nPlayerName.begin(), p.m_nPlayerName.end())), c.stored) << c.set;
    EXPECT_EQ(p.m_nPlayerName.size(), 12u);
    EXPECT_EQ(p.GetPlayerName(), c.read) << c.set;
  }
}

TEST_F(PlayerRecord, UnlockedLevelOnlyRisesAndReportsStages) {
  Build();
  Player& p = *Main::SaveDataPlayer();
  p.SetLevelUnlockedIndex(4);
  // The index counts from zero, so index 4 means five stages reached: 5 of 5 is 100 percent, 5 of
  // 80 is 6.25.
  EXPECT_EQ(Progress(eAchievements::REACH_STAGE_5), 100.f);
  EXPECT_FLOAT_EQ(Progress(eAchievements::REACH_STAGE_80), 5.f / 80.f * 100.f);
  EXPECT_FLOAT_EQ(Progress(eAchievements::REACH_STAGE_15), 5.f / 15.f * 100.f);
  // Clears the marks left by the first call, so that any mark found below must come from the call
  // with the lower level.
  achievements->m_bAchievementChanged.fill(false);
  p.SetLevelUnlockedIndex(2);
  EXPECT_EQ(p.GetLevelUnlockedIndex(), 4);
  EXPECT_FALSE(std::count(achievements->m_bAchievementChanged.begin(), achievements->m_bAchievementChanged.end(), true));
  // An index past the end is clamped to 79, the last level, which completes every stage
  // achievement at once.
  p.SetLevelUnlockedIndex(200);
  EXPECT_EQ(p.GetLevelUnlockedIndex(), 79);
  for (auto a : {eAchievements::REACH_STAGE_5, eAchievements::REACH_STAGE_15, eAchievements::REACH_STAGE_25,
                 eAchievements::REACH_STAGE_50, eAchievements::REACH_STAGE_60, eAchievements::REACH_STAGE_80})
    EXPECT_EQ(Progress(a), 100.f) << a;
  EXPECT_TRUE(agent().batches.empty());  // reported, not sent
}

TEST_F(PlayerRecord, SkillTiersRiseClampAndReport) {
  Build();
  Player& p = *Main::SaveDataPlayer();
  p.SetJumpTier(3);
  // Wiping the progress by hand shows that a refused call still reports: tier 2 is turned down and
  // the tier stays 3, yet the achievement is back at 100 percent afterwards.
  achievements->GetSaveData().m_AchievementProgressData[eAchievements::UNLOCK_JUMP] = 0.f;
  p.SetJumpTier(2);
  EXPECT_TRUE(Logged(LogLevel::Error, "Trying to set jump trait to a lower level then current level"));
  EXPECT_EQ(p.GetJumpTier(), 3);
  EXPECT_EQ(Progress(eAchievements::UNLOCK_JUMP), 100.f);
  p.SetJumpTier(9);
  EXPECT_EQ(p.GetJumpTier(), 6);

  struct Case {
    int surge, truck, jump, spin;
    float maxUpgrades;
  };
  // An untouched tier of -1 counts as no upgrade, the same as 0, so the first case gives 0 + 0 + 3
  // + 6 = 9 of 24 steps, or 37.5 percent. Four tiers of 6 make the full 24.
  for (const Case c : {Case{-1, 0, 3, 6, 9.f / 24.f * 100.f}, Case{6, 6, 6, 6, 100.f}}) {
    // This record is not part of the scene, but its setters still report to the scene's
    // achievement record, which is why Build() has to come first.
    Player fresh;
    fresh.SetSurgeModeTier(c.surge);
    fresh.SetTruckTier(c.truck);
    fresh.SetJumpTier(c.jump);
    fresh.SetSpinTier(c.spin);
    EXPECT_FLOAT_EQ(Progress(eAchievements::MAX_UPGRADES), c.maxUpgrades);
  }
  for (const char* word : {"surgemode", "truck", "spin"}) {
    Player fresh;
    // The fields are written directly, past the setters, so the only setter call in each round is
    // the one to be refused.
    fresh.m_nSurgeModeTraitTier = fresh.m_nTruckTraitTier = fresh.m_nSpinTraitTier = 5;
    logs.clear();
    if (std::string(word) == "surgemode") fresh.SetSurgeModeTier(1);
    if (std::string(word) == "truck") fresh.SetTruckTier(1);
    if (std::string(word) == "spin") fresh.SetSpinTier(1);
    EXPECT_TRUE(Logged(LogLevel::Error, std::string("Trying to set ") + word + " trait to a lower level then current level"));
  }
}

TEST_F(PlayerRecord, ClampsAndNeutralAnswers) {
  Build();
  Player& p = *Main::SaveDataPlayer();
  p.SetSurgePoints(1500);
  EXPECT_EQ(p.GetSurgePoints(), 999);
  p.SetSurgePoints(-5);
  EXPECT_EQ(p.GetSurgePoints(), 0);
  p.SetStarsCollected(300);
  EXPECT_EQ(p.GetStarsCollected(), 240);
  p.SetLevelStars(5, 7);
  EXPECT_EQ(p.GetLevelStars(5), 3);
  p.IncreaseAttemptCount(3);
  p.IncreaseAttemptCount(3);
  p.IncreaseAttemptCount(79);
  p.IncreaseAttemptCount(80);
  EXPECT_EQ(p.GetAttemptCount(3), 2);
  // An index outside 0 to 79 is answered with a fixed 3. It can't be mistaken for the count of
  // level 3, which is 2 here.
  EXPECT_EQ(p.GetAttemptCount(-1), 3);
  EXPECT_EQ(p.GetAttemptCount(80), 3);
  EXPECT_EQ(p.GetHighscoreForLevel(80), -1);
  EXPECT_TRUE(Logged(LogLevel::Error, "[PlayerSaveData] (GetHighscoreFromLevel) The level index '80' is not in the range "
                                      "of [0, 80[. Returning '-1'..."));
  EXPECT_FALSE(p.TrySetHighscoreForLevel(-1, 50));
  EXPECT_TRUE(p.TrySetHighscoreForLevel(0, 50));
  // Only a higher score is accepted; an equal one returns false. The overall high score below
  // follows the same rule.
  EXPECT_FALSE(p.TrySetHighscoreForLevel(0, 50));
  EXPECT_TRUE(p.TrySetHighScore(10));
  EXPECT_FALSE(p.TrySetHighScore(10));
  EXPECT_FALSE(p.GetTeamUnlocked(31));
  EXPECT_FALSE(p.GetPlayerSetting(-1));
  // Unlocked index 2 means that levels 0 to 2 count: 3 + 0 + 2 = 5. The three stars given to level
  // 5 above are left out as well.
  p.SetLevelUnlockedIndex(2);
  p.SetLevelStars(0, 3);
  p.SetLevelStars(2, 2);
  p.SetLevelStars(3, 3);  // beyond the unlocked level: not counted
  EXPECT_EQ(p.CalculateTotalCollectedStars(), 5);
  // The calculation also stores its sum, replacing the 240 left by the clamp above.
  EXPECT_EQ(p.GetStarsCollected(), 5);
}

TEST_F(PlayerRecord, SettersGivenABadIndexChangeNothing) {
  Build();
  Player& p = *Main::SaveDataPlayer();
  // A copy of the whole record, so that a change to any compared field shows up, not just to the
  // ones the setters aim at.
  const Player before = p;
  p.SetLevelStars(80, 2);
  p.SetLevelStars(-1, 2);
  p.SetTeamUnlocked(31, true);
  p.SetTeamUnlocked(-3, true);
  EXPECT_EQ(p, before);  // not the clamped neighbours 79, 0, 30 and 0
  EXPECT_EQ(logs.Count(LogLevel::Warning), 4);
}

TEST_F(PlayerRecord, RecentChallengesAndSponsors) {
  Build();
  Player& p = *Main::SaveDataPlayer();
  for (int kind : {4, 7, 2}) p.AddRecentSponsorChallenge(kind);
  // The newest entry goes to the front and pushes the older ones back, so the order is the reverse
  // of the calls.
  EXPECT_EQ(p.m_nRecentSponsorChallengeTypes, (std::vector<int32_t>{2, 7, 4, -1, -1}));
  for (int i = 0; i < 3; ++i) p.IncrementSponsorsCompleted();
  EXPECT_EQ(p.GetSponsorsCompleted(), 3);
  // Three completed sponsors are 3 of 3, 3 of 15 and 3 of 30, which gives 100, 20 and 10 percent.
  EXPECT_EQ(Progress(eAchievements::COMPLETE_3_SPONSORS), 100.f);
  EXPECT_FLOAT_EQ(Progress(eAchievements::COMPLETE_15_SPONSORS), 20.f);
  EXPECT_FLOAT_EQ(Progress(eAchievements::COMPLETE_30_SPONSORS), 10.f);
  using namespace std::chrono;
  const sys_seconds expiry = sys_days{year(2027) / 1 / 31} + hours(23) + minutes(59) + seconds(58);
  p.SetSponsorChallengeExpireDate(expiry);
  EXPECT_EQ(p.m_nSponsorChallenge_ExpireMonth, 1);
  EXPECT_EQ(p.m_nSponsorChallenge_ExpireSecond, 58);
  EXPECT_EQ(p.GetCurrentSponsorChallengeExpireDate(), expiry);
  // The date is stored in separate parts, and a single negative one makes the whole date count as
  // unset.
  p.m_nSponsorChallenge_ExpireMinute = -1;
  EXPECT_EQ(p.GetCurrentSponsorChallengeExpireDate(), sys_days{year(1) / 1 / 1});
}

TEST_F(PlayerRecord, FreeGiftTimesInUnixSeconds) {
  // The clock is fixed so that the stored time and the elapsed seconds can be compared exactly.
  engine::Clock::SetFixed(std::chrono::system_clock::time_point{} + std::chrono::seconds(1'800'000'000));
  Build();
  Player& p = *Main::SaveDataPlayer();
  int given = 0, since = 0, index = 0;
  p.GetLastFreeGiftData(given, since, index);
  EXPECT_EQ(given, -1);
  // With no gift yet, the stored time of -1 enters the subtraction like any other: 1,800,000,000 -
  // (-1) = 1,800,000,001.
  EXPECT_EQ(since, 1'800'000'001);
  EXPECT_EQ(index, -1);
  // The setter takes only the index; the time it stores comes from the clock.
  p.SetLastFreeGiftData(2);
  manager->Flush();
  EXPECT_EQ(manager->GetSaveDataVersion(), 1);  // saves
  engine::Clock::SetFixed(std::chrono::system_clock::time_point{} + std::chrono::seconds(1'800'000'090));
  p.GetLastFreeGiftData(given, since, index);
  EXPECT_EQ(given, 1'800'000'000);
  EXPECT_EQ(since, 90);
  EXPECT_EQ(index, 2);
}

TEST_F(PlayerRecord, OnlyFourSettersSave) {
  Build();
  Player& p = *Main::SaveDataPlayer();
  struct Case {
    const char* what;
    std::function<void()> call;
    int saves;
  };
  // All cases act on the same record in turn. The two bad setting numbers and the plain setters
  // must add no save, while each of the other four calls adds exactly one.
  const std::vector<Case> cases = {
      {"setting 12", [&] { p.SetPlayerSetting(12, true); }, 0},
      {"setting -1", [&] { p.SetPlayerSetting(-1, true); }, 0},
      {"tilt setting", [&] { p.SetPlayerSetting(cSaveDataComponent_Player::PLAYER_HAS_DISABLED_TILT, true); }, 1},
      {"challenges", [&] { p.SetSponsorChallenges({Point3(1, 2, 3), Point3(), Point3()}); }, 1},
      {"reward collected", [&] { p.SetSponsorChallengeRewardCollected(true); }, 1},
      {"free gift", [&] { p.SetLastFreeGiftData(1); }, 1},
      {"plain setters", [&] { p.SetSurgePoints(5); p.SetPlayerTeam(3); p.SetIsPlayerCreated(true); }, 0},
  };
  for (const Case& c : cases) {
    // Earlier cases have already raised the version, so each case is measured by the difference.
    const int before = manager->GetSaveDataVersion();
    c.call();
    manager->Flush();
    EXPECT_EQ(manager->GetSaveDataVersion() - before, c.saves) << c.what;
  }
  // It was set to true in the first case, yet reads false: a number out of range is neither stored
  // nor saved.
  EXPECT_FALSE(p.GetPlayerSetting(12));
  EXPECT_TRUE(p.GetPlayerSetting(cSaveDataComponent_Player::PLAYER_HAS_DISABLED_TILT));
}

TEST_F(PlayerRecord, MarketPurchaseMarksSpendingAndTheAdFreeItem) {
  Build();
  // Any purchase marks the player as having spent money, but a coin pack must not switch the
  // adverts off.
  player->onMarketPurchase("coins_pack_01", "token", "");
  Player& p = *Main::SaveDataPlayer();
  EXPECT_TRUE(p.GetPlayerSetting(cSaveDataComponent_Player::PLAYER_SETTINGS_HAS_SPENT_REAL_MONEY));
  EXPECT_FALSE(p.GetPlayerSetting(cSaveDataComponent_Player::PLAYER_HAS_DISABLED_ADVERTS));
  // The package's completed-market-purchase event reaches the record.
  platform::virtualgoods::VirtualItem removeAdverts;
  removeAdverts.ItemId = "remove_adverts_01";
  removeAdverts.Kind = platform::virtualgoods::eItemKind::LifetimeGood;
  platform::virtualgoods::StoreEvents::OnMarketPurchase(removeAdverts, "token", "");
  EXPECT_TRUE(p.GetPlayerSetting(cSaveDataComponent_Player::PLAYER_HAS_DISABLED_ADVERTS));
  manager->Flush();
  EXPECT_EQ(manager->GetSaveDataVersion(), 2);
  // A destroyed record no longer listens.
  const size_t listening = platform::virtualgoods::StoreEvents::OnMarketPurchase.count();
  // Starting the engine anew takes down the one that held the record. The count is compared with
  // one taken just before, so other listeners don't matter.
  StartEngine();
  EXPECT_EQ(platform::virtualgoods::StoreEvents::OnMarketPurchase.count(), listening - 1);
}

TEST_F(StatsRecord, NewRecordAndResetKeepTheCountersThatSurvive) {
  const Stats fresh;
  EXPECT_EQ(fresh.GetNumberOfCompletedRuns(), 0);
  EXPECT_EQ(fresh.GetNumberOfBootups(), 0);
  EXPECT_EQ(fresh.GetLastAllowNotificationsPopupDay(), -1);
  EXPECT_EQ(fresh.GetLastAllowNotificationsPopupStage(), -1);
  EXPECT_EQ(fresh.GetLastRateMePopupDay(), -1);
  EXPECT_FALSE(fresh.GetHasCompletedTheGame());
  Stats s;
  s.SetNumberOfBootups(9);
  s.SetLastRateMePopupDay(12);
  s.SetLastAllowNotificationsPopupDay(40);
  s.SetNumberOfCompletedRuns(3);
  s.SetHasCompletedTheGame(true);
  s.SetTempStat(cSaveDataComponent_Stats::VIDEO_LOCKER, 4, true);
  // The boot count and the popup days outlive a reset; the completed runs, the finished-game flag
  // and the saved totals do not.
  s.ResetToDefault();
  EXPECT_EQ(s.GetNumberOfBootups(), 9);
  EXPECT_EQ(s.GetLastRateMePopupDay(), 12);
  EXPECT_EQ(s.GetLastAllowNotificationsPopupDay(), 40);
  EXPECT_EQ(s.GetNumberOfCompletedRuns(), 0);
  EXPECT_FALSE(s.GetHasCompletedTheGame());
  EXPECT_EQ(s.GetStatAsInt(cSaveDataComponent_Stats::VIDEO_LOCKER, cSaveDataComponent_Stats::SAVE_STAT), 0);
}

TEST_F(StatsRecord, CommitsCutRunValuesTowardZeroAndSave) {
  Build();
  Stats& s = *Main::SaveDataStats();
  // Committing drops the fraction, so 2.9 becomes 2 and -2.9 becomes -2, where rounding down would
  // give -3. The uncut value moves to the previous run, and the current run starts again at zero.
  s.SetTempStat(cSaveDataComponent_Stats::PLAYER_SCORE, 2.9f, false);
  s.SetTempStat(cSaveDataComponent_Stats::POINTS_DISTANCE, -2.9f, false);
  s.CommitStatsToSaveData();
  using S = cSaveDataComponent_Stats;
  EXPECT_EQ(s.GetStatAsFloat(S::PLAYER_SCORE, S::SAVE_STAT), 2.f);
  EXPECT_EQ(s.GetStatAsFloat(S::POINTS_DISTANCE, S::SAVE_STAT), -2.f);
  EXPECT_FLOAT_EQ(s.GetStatAsFloat(S::PLAYER_SCORE, S::PREVIOUS_TEMP_STAT), 2.9f);
  EXPECT_EQ(s.GetStatAsFloat(S::PLAYER_SCORE, S::TEMP_STAT), 0.f);
  // The plain commit saves but doesn't count a completed run; the commit with achievements,
  // further down, does both.
  EXPECT_EQ(s.GetNumberOfCompletedRuns(), 0);
  manager->Flush();
  EXPECT_EQ(manager->GetSaveDataVersion(), 1);

  achievements->SetAchievementProgress(eAchievements::UNLOCK_TRUCK, 1.f, false);
  stats->CommitStatsToSaveDataWithAchievements();
  stats->CommitStatsToSaveDataWithAchievements();
  EXPECT_EQ(stats->GetNumberOfCompletedRuns(), 2);
  manager->Flush();
  // One save from the first commit and one from each of the two later ones. Setting the progress
  // in between did not save.
  EXPECT_EQ(manager->GetSaveDataVersion(), 3);
  ASSERT_EQ(agent().batches.size(), 2u);  // each commit resends what is stored
  EXPECT_EQ(agent().batches[1], (std::map<std::string, double>{{Id(eAchievements::UNLOCK_TRUCK), 100.0}}));
}

TEST_F(StatsRecord, OutOfRangeStatsAndTypes) {
  Stats s;
  using S = cSaveDataComponent_Stats;
  s.SetTempStat(S::STAT_COUNT, 1, true);
  s.IncreaseTempStat(-1, 2.f);
  EXPECT_EQ(CountLogged("Trying to access an out of bounds stat"), 2);
  // Both refused calls must leave the record equal to a new one.
  EXPECT_EQ(s, Stats());
  EXPECT_EQ(s.GetStatAsInt(S::LEVELS_COMPLETED, 3), 0);
  EXPECT_TRUE(Logged(LogLevel::Error, "Trying to access an undefined stat: 7"));
  EXPECT_EQ(s.GetStatAsFloat(S::STAT_COUNT, S::TEMP_STAT), 0.f);
  s.IncreaseTempStat(S::LOCKER_KEYS_COLLECTED, 2);
  s.IncreaseTempStat(S::LOCKER_KEYS_COLLECTED, 0.5f);
  // The sum is 2.5; reading it as an integer drops the fraction.
  EXPECT_EQ(s.GetStatAsInt(S::LOCKER_KEYS_COLLECTED, S::TEMP_STAT), 2);
  // Totals read from a file may hold anything a float can.
  s.m_SaveStats[S::PLAYER_SCORE] = 1e30f;
  s.m_SaveStats[S::POINTS_DISTANCE] = std::nanf("");
  s.m_SaveStats[S::VIDEO_CONTINUE] = -1e30f;
  // Converting such a float straight to int is undefined in C++, so the getter has to handle it:
  // values too large or too small stop at the limits of int, and NaN reads as 0.
  EXPECT_EQ(s.GetStatAsInt(S::PLAYER_SCORE, S::SAVE_STAT), std::numeric_limits<int>::max());
  EXPECT_EQ(s.GetStatAsInt(S::POINTS_DISTANCE, S::SAVE_STAT), 0);
  EXPECT_EQ(s.GetStatAsInt(S::VIDEO_CONTINUE, S::SAVE_STAT), std::numeric_limits<int>::min());
}

TEST_F(StatsRecord, LoadedRecordStartsWithZeroRunAndPreviousValues) {
  Build();
  using S = cSaveDataComponent_Stats;
  stats->SetTempStat(S::PLAYER_SCORE, 5.f, false);
  stats->GetSaveData().ResetTempStats(false);
  // With true as the last argument the value reaches the saved totals without a commit, which is
  // why the 3 is still there after the restart.
  stats->SetTempStat(S::LEVELS_COMPLETED, 3.f, true);
  manager->SaveGame();
  Restart();
  // Only the saved totals carry over; the run and previous values must be zero for every stat
  // after loading.
  for (int k = 0; k < S::STAT_COUNT; ++k) {
    EXPECT_EQ(stats->GetStatAsFloat(k, S::PREVIOUS_TEMP_STAT), 0.f) << k;
    EXPECT_EQ(stats->GetStatAsFloat(k, S::TEMP_STAT), 0.f) << k;
  }
  EXPECT_EQ(stats->GetStatAsFloat(S::LEVELS_COMPLETED, S::SAVE_STAT), 3.f);
}

TEST_F(AchievementsRecord, ProgressIsStoredAsPercentAndSentWhenChanged) {
  Build();
  EXPECT_TRUE(achievements->SetAchievementProgress(eAchievements::REACH_STAGE_5, 0.4f, false));
  EXPECT_EQ(Progress(eAchievements::REACH_STAGE_5), 40.f);
  // Setting the same value again reports no change, but the mark from the first call stays until
  // the progress is submitted.
  EXPECT_FALSE(achievements->SetAchievementProgress(eAchievements::REACH_STAGE_5, 0.4f, false));
  EXPECT_TRUE(achievements->m_bAchievementChanged[eAchievements::REACH_STAGE_5]);
  achievements->SubmitAchievements();
  ASSERT_EQ(agent().batches.size(), 1u);
  EXPECT_EQ(agent().batches[0], (std::map<std::string, double>{{Id(eAchievements::REACH_STAGE_5), 40.0}}));
  EXPECT_TRUE(agent().notifications[0]);
  EXPECT_FALSE(achievements->m_bAchievementChanged[eAchievements::REACH_STAGE_5]);
  // Nothing is marked as changed any more, so no second batch goes out.
  achievements->SubmitAchievements();
  EXPECT_EQ(agent().batches.size(), 1u);

  // A fraction above 1 is clamped to 100 percent, and true sends the batch at once instead of
  // waiting for a submission.
  EXPECT_TRUE(achievements->SetAchievementProgress(eAchievements::UNLOCK_JUMP, 1.7f, true));
  ASSERT_EQ(agent().batches.size(), 2u);
  EXPECT_EQ(agent().batches[1], (std::map<std::string, double>{{Id(eAchievements::UNLOCK_JUMP), 100.0}}));
  EXPECT_FALSE(achievements->SetAchievementProgress(eAchievements::ACHIEVEMENT_COUNT, 1.f, true));
  EXPECT_FALSE(achievements->SetAchievementProgress(-1, 1.f, false));
  EXPECT_EQ(agent().batches.size(), 2u);
}

TEST_F(AchievementsRecord, ResubmissionSendsEverythingFromOnePercent) {
  Build();
  achievements->ResubmitCompletedAchievements();
  EXPECT_TRUE(agent().batches.empty());  // a new record resubmits nothing
  // This is 0.5 percent, just under the limit of 1 percent for resubmission; the next call lands
  // right on it.
  achievements->SetAchievementProgress(eAchievements::MAX_UPGRADES, 0.005f, false);
  achievements->SetAchievementProgress(eAchievements::COMPLETE_3_SPONSORS, 0.01f, false);
  achievements->ResubmitCompletedAchievements();
  ASSERT_EQ(agent().batches.size(), 1u);
  EXPECT_EQ(agent().batches[0].size(), 1u);
  // 0.01 has no exact float value, so the percentage is compared with a tolerance.
  EXPECT_NEAR(agent().batches[0].at(Id(eAchievements::COMPLETE_3_SPONSORS)), 1.0, 1e-5);
  EXPECT_TRUE(achievements->m_bAchievementChanged[eAchievements::MAX_UPGRADES]);  // flags left as they were
  // Normal submission goes by the change marks and has no lower limit, so the 0.5 percent is sent
  // here together with the 1 percent.
  achievements->SubmitAchievements();
  ASSERT_EQ(agent().batches.size(), 2u);
  EXPECT_NEAR(agent().batches[1].at(Id(eAchievements::MAX_UPGRADES)), 0.5, 1e-5);
  EXPECT_EQ(agent().batches[1].size(), 2u);
}

TEST_F(AchievementsRecord, IdentifierTableKeepsItsShape) {
  const auto& ids = Achievements::cAchievements::achievementIDs();
  // The last entry is a placeholder without the usual length, so the loop below stops one short of
  // it.
  EXPECT_EQ(ids.back(), "invalid");
  for (size_t i = 0; i + 1 < ids.size(); ++i) EXPECT_EQ(ids[i].size(), 18u) << i;
  // A set drops duplicates, so equal sizes prove that the identifiers are all distinct. Batches
  // are maps keyed by identifier, where two achievements sharing one would collapse into a single
  // entry.
  EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), ids.size());
}
