/*
 * Holds the player's progress, settings and profile, and the rules for changing them. The
 * component creates the record in Awake, swaps in a loaded one through ObjectToSaveData, and turns
 * store purchases into settings. Setters keep values in range and pass milestones to the
 * achievements component, which stores them until they are submitted. Some setters ask the save
 * manager to save at once, while others change memory only and rely on the caller to save later.
 * The member names in ToNrbf and FromNrbf form the file format and must agree.
 */
#include "core/save/cSaveDataComponent_Player.h"

#include "core/Main.h"
#include "core/save/Utf16Text.h"
#include "core/save/cSaveDataComponent_Achievements.h"
#include "core/save/cSaveDataManager.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "platform/virtualgoods/StoreEvents.h"

#include <algorithm>
#include <ctime>
#include <numeric>

namespace {
using Player = cSaveDataComponent_Player::cSaveDataPlayer;
using eAchievements = Zelmont::SaveData::cSaveDataComponent_Achievements::cAchievements::eAchievements;

// Progress is only recorded here; the statistics commit and the roster send it on.
void ReportAchievement(eAchievements achievement, float progress) {
  // Without a registered achievements component the report is dropped; it is not queued.
  if (auto* achievements = Main::SaveDataComponentAchievements.get())
    achievements->SetAchievementProgress(achievement, progress, false);
}

bool InLevelRange(int index) { return index >= 0 && index < Player::NUM_LEVELS; }

// The device's general date-time format ("G" in the US culture): 12/26/2026 7:05:09 AM.
std::string GeneralDateTime(std::chrono::system_clock::time_point when) {
  const std::time_t t = std::chrono::system_clock::to_time_t(when);
  // Uses the device's time zone, so the same moment gives different text in different places.
  std::tm local{};
  localtime_r(&t, &local);
  // Hour 0 becomes 12 (AM), 12 stays 12 (PM) and 13 becomes 1 (PM).
  const int hour12 = local.tm_hour % 12 == 0 ? 12 : local.tm_hour % 12;
  // tm_mon counts from 0 and tm_year from 1900, hence the two additions.
  return std::to_string(local.tm_mon + 1) + "/" + std::to_string(local.tm_mday) + "/" +
         std::to_string(local.tm_year + 1900) + " " + std::to_string(hour12) + ":" +
         (local.tm_min < 10 ? "0" : "") + std::to_string(local.tm_min) + ":" + (local.tm_sec < 10 ? "0" : "") +
         std::to_string(local.tm_sec) + (local.tm_hour < 12 ? " AM" : " PM");
}

int NowUnixSeconds() { return static_cast<int>(engine::Clock::UnixSeconds()); }
}  // namespace

// --- record

Player::cSaveDataPlayer() {
  // ResetToDefault, called at the end, sets most of these again. The sponsor challenges and their
  // expiry parts are set here and not there, so a later reset leaves them as they are.
  m_PlayerSettings.assign(m_NumPlayerSettings, false);
  m_nLevelStars.assign(NUM_LEVELS, 0);
  m_nLevelHighScores.assign(NUM_LEVELS, 0);
  m_SponsorChallenges.assign(3, Point3());
  m_nPlayerName.assign(PLAYER_NAME_MAX_LENGTH, u' ');
  m_bUnlockedTeams.assign(TEAMS_MAX_LENGTH, false);
  m_vHasCollectedChallenge.assign(3, false);
  m_vWaitingToBeCollectedChallenge.assign(3, false);
  m_nLevelAttempts.assign(NUM_LEVELS, 0);
  // -1 marks a slot that holds no challenge yet.
  m_nRecentSponsorChallengeTypes.assign(RECENT_SPONSOR_CHALLENGE_SIZE, -1);
  // -1 in any part means that no expiry date is set; GetCurrentSponsorChallengeExpireDate tests
  // for it.
  m_nSponsorChallenge_ExpireYear = m_nSponsorChallenge_ExpireMonth = m_nSponsorChallenge_ExpireDay = -1;
  m_nSponsorChallenge_ExpireHour = m_nSponsorChallenge_ExpireMinute = m_nSponsorChallenge_ExpireSecond = -1;
  m_nPlayerNumber = 24;
  ResetToDefault();
}

// The strings are the names in existing files, odd spellings included. Renaming one makes older
// files read as if that member were missing. A new member needs a line here and one in FromNrbf.
NrbfObject Player::ToNrbf() const {
  NrbfObject o = NewObject(kClassName);
  o.Add("m_PlayerSettings", NrbfArray::FromPrimitives(m_PlayerSettings));
  o.Add("m_HighScore", m_HighScore);
  o.Add("m_LastFreeGiftGiven", m_LastFreeGiftGiven);
  o.Add("m_LastFreeGiftIndex", m_LastFreeGiftIndex);
  o.Add("m_FreeGiftsRecieved", m_FreeGiftsRecieved);
  o.Add("m_nFreeCoinsThreshold", m_nFreeCoinsThreshold);
  o.Add("m_nFreeCoinsGameCount", m_nFreeCoinsGameCount);
  o.Add("m_nExperienceLevel", m_nExperienceLevel);
  o.Add("m_nExperiencePoints", m_nExperiencePoints);
  o.Add("m_nLevelUnlockedIndex", m_nLevelUnlockedIndex);
  o.Add("m_nLevelStars", NrbfArray::FromPrimitives(m_nLevelStars));
  o.Add("m_nLevelHighScores", NrbfArray::FromPrimitives(m_nLevelHighScores));
  o.Add("m_nStarsCollected", m_nStarsCollected);
  o.Add("m_nSurgeModeTraitTier", m_nSurgeModeTraitTier);
  o.Add("m_nTruckTraitTier", m_nTruckTraitTier);
  o.Add("m_nJumpTraitTier", m_nJumpTraitTier);
  o.Add("m_nSpinTraitTier", m_nSpinTraitTier);
  o.Add("m_nLastDailyLoginDate", m_nLastDailyLoginDate);
  o.Add("m_nDailyCount", m_nDailyCount);
  o.Add("m_nSponsorChallenge_ExpireYear", m_nSponsorChallenge_ExpireYear);
  o.Add("m_nSponsorChallenge_ExpireMonth", m_nSponsorChallenge_ExpireMonth);
  o.Add("m_nSponsorChallenge_ExpireDay", m_nSponsorChallenge_ExpireDay);
  o.Add("m_nSponsorChallenge_ExpireHour", m_nSponsorChallenge_ExpireHour);
  o.Add("m_nSponsorChallenge_ExpireMinute", m_nSponsorChallenge_ExpireMinute);
  o.Add("m_nSponsorChallenge_ExpireSecond", m_nSponsorChallenge_ExpireSecond);
  o.Add("m_SponsorChallenges", Point3Array(m_SponsorChallenges));
  o.Add("m_SponsorChallengesRewardCollected", m_SponsorChallengesRewardCollected);
  o.Add("m_SponsorsCompleted", m_SponsorsCompleted);
  o.Add("m_nSurgePoints", m_nSurgePoints);
  o.Add("m_nPlayerNumber", m_nPlayerNumber);
  o.Add("m_nPlayerTeam", m_nPlayerTeam);
  o.Add("m_nPlayerSkinColour", m_nPlayerSkinColour);
  o.Add("m_nPlayerName", NrbfArray::FromPrimitives(m_nPlayerName));
  o.Add("m_bUnlockedTeams", NrbfArray::FromPrimitives(m_bUnlockedTeams));
  o.Add("m_bPlayerCreated", m_bPlayerCreated);
  o.Add("m_bShowedKelvarWelcomDialogue", m_bShowedKelvarWelcomDialogue);
  o.Add("m_bShowedTruckTraitUpgradeFTUE", m_bShowedTruckTraitUpgradeFTUE);
  o.Add("m_bShownSurgePointPopupFTUE", m_bShownSurgePointPopupFTUE);
  o.Add("m_vHasCollectedChallenge", NrbfArray::FromPrimitives(m_vHasCollectedChallenge));
  o.Add("m_vWaitingToBeCollectedChallenge", NrbfArray::FromPrimitives(m_vWaitingToBeCollectedChallenge));
  o.Add("m_nLevelAttempts", NrbfArray::FromPrimitives(m_nLevelAttempts));
  o.Add("m_nLockedStargateLevelIndex", m_nLockedStargateLevelIndex);
  o.Add("m_nRecentSponsorChallengeTypes", NrbfArray::FromPrimitives(m_nRecentSponsorChallengeTypes));
  return o;
}

// The chain stops at the first member of another type and leaves the record partly filled, which
// is fine because Deserialize then discards it. A member that the file lacks becomes zero, not a
// new record's value: a missing m_nPlayerNumber gives 0, not 24.
bool Player::FromNrbf(const NrbfObject& s) {
  return s.ReadArray("m_PlayerSettings", m_PlayerSettings) && s.Read("m_HighScore", m_HighScore) &&
         s.Read("m_LastFreeGiftGiven", m_LastFreeGiftGiven) && s.Read("m_LastFreeGiftIndex", m_LastFreeGiftIndex) &&
         s.Read("m_FreeGiftsRecieved", m_FreeGiftsRecieved) && s.Read("m_nFreeCoinsThreshold", m_nFreeCoinsThreshold) &&
         s.Read("m_nFreeCoinsGameCount", m_nFreeCoinsGameCount) && s.Read("m_nExperienceLevel", m_nExperienceLevel) &&
         s.Read("m_nExperiencePoints", m_nExperiencePoints) && s.Read("m_nLevelUnlockedIndex", m_nLevelUnlockedIndex) &&
         s.ReadArray("m_nLevelStars", m_nLevelStars) && s.ReadArray("m_nLevelHighScores", m_nLevelHighScores) &&
         s.Read("m_nStarsCollected", m_nStarsCollected) && s.Read("m_nSurgeModeTraitTier", m_nSurgeModeTraitTier) &&
         s.Read("m_nTruckTraitTier", m_nTruckTraitTier) && s.Read("m_nJumpTraitTier", m_nJumpTraitTier) &&
         s.Read("m_nSpinTraitTier", m_nSpinTraitTier) && s.Read("m_nLastDailyLoginDate", m_nLastDailyLoginDate) &&
         s.Read("m_nDailyCount", m_nDailyCount) &&
         s.Read("m_nSponsorChallenge_ExpireYear", m_nSponsorChallenge_ExpireYear) &&
         s.Read("m_nSponsorChallenge_ExpireMonth", m_nSponsorChallenge_ExpireMonth) &&
         s.Read("m_nSponsorChallenge_ExpireDay", m_nSponsorChallenge_ExpireDay) &&
         s.Read("m_nSponsorChallenge_ExpireHour", m_nSponsorChallenge_ExpireHour) &&
         s.Read("m_nSponsorChallenge_ExpireMinute", m_nSponsorChallenge_ExpireMinute) &&
         s.Read("m_nSponsorChallenge_ExpireSecond", m_nSponsorChallenge_ExpireSecond) &&
         ReadPoint3Array(s, "m_SponsorChallenges", m_SponsorChallenges) &&
         s.Read("m_SponsorChallengesRewardCollected", m_SponsorChallengesRewardCollected) &&
         s.Read("m_SponsorsCompleted", m_SponsorsCompleted) && s.Read("m_nSurgePoints", m_nSurgePoints) &&
         s.Read("m_nPlayerNumber", m_nPlayerNumber) && s.Read("m_nPlayerTeam", m_nPlayerTeam) &&
         s.Read("m_nPlayerSkinColour", m_nPlayerSkinColour) && s.ReadArray("m_nPlayerName", m_nPlayerName) &&
         s.ReadArray("m_bUnlockedTeams", m_bUnlockedTeams) && s.Read("m_bPlayerCreated", m_bPlayerCreated) &&
         s.Read("m_bShowedKelvarWelcomDialogue", m_bShowedKelvarWelcomDialogue) &&
         s.Read("m_bShowedTruckTraitUpgradeFTUE", m_bShowedTruckTraitUpgradeFTUE) &&
         s.Read("m_bShownSurgePointPopupFTUE", m_bShownSurgePointPopupFTUE) &&
         s.ReadArray("m_vHasCollectedChallenge", m_vHasCollectedChallenge) &&
         s.ReadArray("m_vWaitingToBeCollectedChallenge", m_vWaitingToBeCollectedChallenge) &&
         s.ReadArray("m_nLevelAttempts", m_nLevelAttempts) &&
         s.Read("m_nLockedStargateLevelIndex", m_nLockedStargateLevelIndex) &&
         s.ReadArray("m_nRecentSponsorChallengeTypes", m_nRecentSponsorChallengeTypes);
}

// Asks the manager for a save of the game; with no manager registered the change stays in memory.
void Player::Save() {
  if (auto* manager = Main::SaveDataManager.get()) manager->SaveGame();
}

// Tests the array's real size as well as the setting count, so it can be called before the arrays
// are repaired, as AfterLoad does. An unknown setting reads as false.
bool Player::GetPlayerSetting(int setting) const {
  return setting >= 0 && setting < cSaveDataComponent_Player::PLAYER_SETTINGS_COUNT &&
         static_cast<size_t>(setting) < m_PlayerSettings.size() && m_PlayerSettings[static_cast<size_t>(setting)];
}

// Saves on each accepted call, even when the value was already the same. Out-of-range settings are
// ignored without a log entry.
void Player::SetPlayerSetting(int setting, bool value) {
  if (setting < 0 || setting >= cSaveDataComponent_Player::PLAYER_SETTINGS_COUNT ||
      static_cast<size_t>(setting) >= m_PlayerSettings.size())
    return;
  m_PlayerSettings[static_cast<size_t>(setting)] = value;
  Save();
}

// An equal score is not a new record. Nothing is saved here; the caller uses the result to decide
// what follows.
bool Player::TrySetHighScore(int score) {
  if (score <= m_HighScore) return false;
  m_HighScore = score;
  return true;
}

int Player::GetHighscoreForLevel(int levelIndex) const {
  if (!InLevelRange(levelIndex)) {
    engine::Log::Error(
        "[PlayerSaveData] (GetHighscoreFromLevel) The level index '{0}' is not in the range of [0, {1}[. Returning "
        "'-1'...",
        levelIndex, NUM_LEVELS);
    // A new record's scores start at 0, so -1 stands apart from "not played yet".
    return -1;
  }
  return m_nLevelHighScores[static_cast<size_t>(levelIndex)];
}

bool Player::TrySetHighscoreForLevel(int levelIndex, int score) {
  if (!InLevelRange(levelIndex)) {
    engine::Log::Error(
        "[PlayerSaveData] (GetHighscoreFromLevel) The level index '{0}' is not in the range of [0, {1}[. Returning "
        "out of the function without saving...",
        levelIndex, NUM_LEVELS);
    return false;
  }
  int& stored = m_nLevelHighScores[static_cast<size_t>(levelIndex)];
  // As with the overall high score, an equal score changes nothing and returns false.
  if (score <= stored) return false;
  stored = score;
  return true;
}

// The unlocked level can only go up; an equal or lower index returns before anything is reported.
void Player::SetLevelUnlockedIndex(int index) {
  if (index <= m_nLevelUnlockedIndex) return;
  // Indexes count from 0 and stages from 1. Index 4 means stage 5 is reached: that is 5/5, or 100
  // percent, of REACH_STAGE_5 and 5/15, about 33 percent, of REACH_STAGE_15.
  const float reached = static_cast<float>(index) + 1.f;
  ReportAchievement(eAchievements::REACH_STAGE_80, reached / 80.f);
  ReportAchievement(eAchievements::REACH_STAGE_60, reached / 60.f);
  ReportAchievement(eAchievements::REACH_STAGE_50, reached / 50.f);
  ReportAchievement(eAchievements::REACH_STAGE_25, reached / 25.f);
  ReportAchievement(eAchievements::REACH_STAGE_15, reached / 15.f);
  ReportAchievement(eAchievements::REACH_STAGE_5, reached / 5.f);
  // The reports above use the index as given, and the achievements component caps them at 100
  // percent. The stored index must stay a valid level, since CalculateTotalCollectedStars builds
  // its range from it.
  m_nLevelUnlockedIndex = std::clamp(index, 0, NUM_LEVELS - 1);
}

int Player::GetLevelStars(int levelIndex) const {
  // Reading clamps a bad index to the nearest level, whereas SetLevelStars ignores it.
  return m_nLevelStars[static_cast<size_t>(std::clamp(levelIndex, 0, NUM_LEVELS - 1))];
}

void Player::SetLevelStars(int levelIndex, int stars) {
  // A bad index must not land on a neighbouring level.
  if (!InLevelRange(levelIndex)) {
    engine::Log::Warning("[PlayerSaveData] (SetLevelStars) The level index '{0}' is not in the range of [0, {1}[. "
                         "Nothing is changed",
                         levelIndex, NUM_LEVELS);
    return;
  }
  m_nLevelStars[static_cast<size_t>(levelIndex)] = std::clamp(stars, 0, 3);
}

void Player::SetStarsCollected(int stars) { m_nStarsCollected = std::clamp(stars, 0, GetMaxStarCount()); }

// Recounts the total from the levels and overwrites the stored one, so a value given to
// SetStarsCollected lasts until the next recount.
int Player::CalculateTotalCollectedStars() {
  const int last = std::clamp(m_nLevelUnlockedIndex, 0, NUM_LEVELS - 1);
  // Levels beyond the unlocked one are left out. The end of the range is exclusive, hence the + 1:
  // with index 4 unlocked, the five entries 0 to 4 are added.
  m_nStarsCollected = std::accumulate(m_nLevelStars.begin(), m_nLevelStars.begin() + last + 1, 0);
  return m_nStarsCollected;
}

namespace {
// Shared by the four trait setters; `stored` refers to the trait's field inside `record`. Tier -1
// means not unlocked and 0 is the first tier owned.
void SetTier(Player& record, int32_t& stored, int tier, eAchievements unlock, const char* word) {
  // Comes before the check for a lower tier, so the unlock is reported even if the new tier is
  // then refused.
  if (tier >= 0) ReportAchievement(unlock, 1.f);
  // An equal tier passes, so setting the current tier again refreshes the upgrade progress.
  if (tier < stored) {
    engine::Log::Error(std::string("Trying to set ") + word + " trait to a lower level then current level");
    return;
  }
  stored = std::clamp(tier, -1, Player::kTraitTierMax);
  // Must follow the assignment, because the sum is taken from the stored tiers.
  record.CheckMaxUpgrades();
}
}  // namespace

void Player::SetSurgeModeTier(int tier) {
  SetTier(*this, m_nSurgeModeTraitTier, tier, eAchievements::UNLOCK_SURGEMODE, "surgemode");
}
void Player::SetTruckTier(int tier) { SetTier(*this, m_nTruckTraitTier, tier, eAchievements::UNLOCK_TRUCK, "truck"); }
void Player::SetJumpTier(int tier) { SetTier(*this, m_nJumpTraitTier, tier, eAchievements::UNLOCK_JUMP, "jump"); }
void Player::SetSpinTier(int tier) { SetTier(*this, m_nSpinTraitTier, tier, eAchievements::UNLOCK_SPIN, "spin"); }

void Player::CheckMaxUpgrades() {
  // A locked trait holds -1 and is counted as 0, so that it does not take away from the others.
  const float sum = static_cast<float>(std::max(m_nSurgeModeTraitTier, 0) + std::max(m_nTruckTraitTier, 0) +
                                       std::max(m_nJumpTraitTier, 0) + std::max(m_nSpinTraitTier, 0));
  // Two traits at the top tier and two still locked give 0.5, reported as 50 percent; all four at
  // the top give 100.
  ReportAchievement(eAchievements::MAX_UPGRADES, sum / static_cast<float>(Player::kTraitTierMax * 4));
}

// Amounts outside 0 to 999 are cut to the nearest limit without notice.
void Player::SetSurgePoints(int amount) { m_nSurgePoints = std::clamp(amount, 0, 999); }

std::string Player::GetPlayerName() const {
  // The name is kept as a fixed number of UTF-16 units padded with spaces, so it is converted and
  // then trimmed at both ends. Spaces inside the name stay.
  const std::string name = Utf16Text::ToUtf8(std::u16string(m_nPlayerName.begin(), m_nPlayerName.end()));
  constexpr const char* kWhite = " \t\n\v\f\r";
  const size_t first = name.find_first_not_of(kWhite);
  // A name of blanks alone has no first character; without this return, substr would throw.
  if (first == std::string::npos) return {};
  // "Zelmont" followed by padding has its first letter at 0 and its last at 6, which gives a
  // length of 7.
  return name.substr(first, name.find_last_not_of(kWhite) - first + 1);
}

void Player::SetPlayerName(const std::string& name) {
  // The limit counts UTF-16 units, not characters, so an emoji outside the basic plane uses two.
  std::u16string units = Utf16Text::FromUtf8(name);
  const auto length = static_cast<size_t>(PLAYER_NAME_MAX_LENGTH);
  if (units.size() > length) {
    // Cut between characters: half an emoji would come back as a replacement character.
    const bool splitsAPair = units[length - 1] >= 0xD800 && units[length - 1] <= 0xDBFF;
    units.resize(splitsAPair ? length - 1 : length);
  }
  // Pads short names, so that the array keeps its fixed length and no letters of a longer, earlier
  // name remain.
  units.resize(length, u' ');
  m_nPlayerName.assign(units.begin(), units.end());
}

// An index outside the team range reads as locked.
bool Player::GetTeamUnlocked(int index) const {
  return index >= 0 && index < TEAMS_MAX_LENGTH && m_bUnlockedTeams[static_cast<size_t>(index)];
}

void Player::SetTeamUnlocked(int index, bool bUnlocked) {
  // A bad index must not unlock a neighbouring kit.
  if (index < 0 || index >= TEAMS_MAX_LENGTH) {
    engine::Log::Warning("[PlayerSaveData] (SetTeamUnlocked) The team index '{0}' is not in the range of [0, {1}[. "
                         "Nothing is changed",
                         index, TEAMS_MAX_LENGTH);
    return;
  }
  m_bUnlockedTeams[static_cast<size_t>(index)] = bUnlocked;
}

void Player::GetLastFreeGiftData(int& lastGivenTime, int& timeSinceLastGift, int& lastGivenIndex) const {
  lastGivenTime = m_LastFreeGiftGiven;
  // Before the first gift the stored time is -1, so the difference is the current time plus one
  // second: a very long wait, not zero.
  timeSinceLastGift = NowUnixSeconds() - m_LastFreeGiftGiven;
  lastGivenIndex = m_LastFreeGiftIndex;
}

// Stamps the gift with the current time and saves at once, so the wait for the next gift also
// counts across a restart.
void Player::SetLastFreeGiftData(int lastGivenIndex) {
  m_LastFreeGiftIndex = lastGivenIndex;
  m_LastFreeGiftGiven = NowUnixSeconds();
  Save();
}

void Player::SetSponsorChallenges(std::vector<Point3> challenges) {
  m_SponsorChallenges = std::move(challenges);
  Save();
}

// Puts the six stored parts back together. If a part is -1 or the day does not exist, such as 31
// April, the result is the first day of year 1, which any current time has passed.
std::chrono::sys_seconds Player::GetCurrentSponsorChallengeExpireDate() const {
  using namespace std::chrono;
  const int parts[] = {m_nSponsorChallenge_ExpireYear, m_nSponsorChallenge_ExpireMonth,
                       m_nSponsorChallenge_ExpireDay,  m_nSponsorChallenge_ExpireHour,
                       m_nSponsorChallenge_ExpireMinute, m_nSponsorChallenge_ExpireSecond};
  // Building a year_month_day from impossible numbers does not throw; ok() reports it afterwards.
  const year_month_day date{year(m_nSponsorChallenge_ExpireYear), month(static_cast<unsigned>(m_nSponsorChallenge_ExpireMonth)),
                            day(static_cast<unsigned>(m_nSponsorChallenge_ExpireDay))};
  // Both tests are needed: ok() looks only at the date, and the search for -1 also covers the time
  // of day.
  if (std::find(std::begin(parts), std::end(parts), -1) != std::end(parts) || !date.ok())
    return sys_days{year(1) / January / 1};
  return sys_days{date} + hours(m_nSponsorChallenge_ExpireHour) + minutes(m_nSponsorChallenge_ExpireMinute) +
         seconds(m_nSponsorChallenge_ExpireSecond);
}

// Splits the moment into the six parts that the file stores. It does not save.
void Player::SetSponsorChallengeExpireDate(std::chrono::sys_seconds expireDate) {
  using namespace std::chrono;
  // Rounding down to whole days leaves the time of day as the remainder. 90005 seconds is day 1
  // plus 3605 seconds, which becomes 1 hour, 0 minutes and 5 seconds on 2 January 1970.
  const auto days = floor<std::chrono::days>(expireDate);
  const year_month_day date{days};
  const hh_mm_ss time{expireDate - days};
  m_nSponsorChallenge_ExpireYear = static_cast<int>(date.year());
  m_nSponsorChallenge_ExpireMonth = static_cast<int>(static_cast<unsigned>(date.month()));
  m_nSponsorChallenge_ExpireDay = static_cast<int>(static_cast<unsigned>(date.day()));
  m_nSponsorChallenge_ExpireHour = static_cast<int>(time.hours().count());
  m_nSponsorChallenge_ExpireMinute = static_cast<int>(time.minutes().count());
  m_nSponsorChallenge_ExpireSecond = static_cast<int>(time.seconds().count());
}

void Player::SetSponsorChallengeRewardCollected(bool collected) {
  m_SponsorChallengesRewardCollected = collected;
  Save();
}

// Each completion moves all three goals: the third one gives 10, 20 and 100 percent. Later ones
// leave the smallest goal at 100, because the achievements component clamps it. The new count is
// not saved here.
void Player::IncrementSponsorsCompleted() {
  ++m_SponsorsCompleted;
  const auto n = static_cast<float>(m_SponsorsCompleted);
  ReportAchievement(eAchievements::COMPLETE_30_SPONSORS, n / 30.f);
  ReportAchievement(eAchievements::COMPLETE_15_SPONSORS, n / 15.f);
  ReportAchievement(eAchievements::COMPLETE_3_SPONSORS, n / 3.f);
}

void Player::IncreaseAttemptCount(int level) {
  // A level outside the range is ignored without a log entry.
  if (InLevelRange(level)) ++m_nLevelAttempts[static_cast<size_t>(level)];
}

// An index outside the range, such as -1, gives the attempts of all levels together.
int Player::GetAttemptCount(int level) const {
  if (InLevelRange(level)) return m_nLevelAttempts[static_cast<size_t>(level)];
  return std::accumulate(m_nLevelAttempts.begin(), m_nLevelAttempts.end(), 0);
}

// Keeps the newest challenge first and drops the oldest, with the length unchanged.
void Player::AddRecentSponsorChallenge(int challenge) {
  // On an empty list the rotation below would step past the end.
  if (m_nRecentSponsorChallengeTypes.empty()) return;
  // Through reverse iterators this turns the list right by one, which brings the oldest entry to
  // the front to be overwritten: adding 9 to 5, 3, 7 gives 7, 5, 3 and then 9, 5, 3.
  std::rotate(m_nRecentSponsorChallengeTypes.rbegin(), m_nRecentSponsorChallengeTypes.rbegin() + 1,
              m_nRecentSponsorChallengeTypes.rend());
  m_nRecentSponsorChallengeTypes[0] = challenge;
}

// Serves both a new record and a deleted save. It changes memory only and leaves the sponsor
// challenges, their expiry and their reward flag alone. A new member that should start over after
// a delete needs a line here.
void Player::ResetToDefault() {
  m_PlayerSettings.assign(m_NumPlayerSettings, false);
  m_LastFreeGiftGiven = -1;
  m_LastFreeGiftIndex = -1;
  m_FreeGiftsRecieved = 0;
  m_nFreeCoinsThreshold = -1;
  m_nFreeCoinsGameCount = 0;
  m_HighScore = 0;
  m_nExperienceLevel = 1;
  m_nExperiencePoints = 0;
  m_nLevelUnlockedIndex = 0;
  m_nLevelStars.assign(NUM_LEVELS, 0);
  m_nLevelHighScores.assign(NUM_LEVELS, 0);
  m_nLevelAttempts.assign(NUM_LEVELS, 0);
  m_nStarsCollected = 0;
  // -1 is "not unlocked"; 0 would already count as an owned tier in SetTier.
  m_nSurgeModeTraitTier = m_nTruckTraitTier = m_nJumpTraitTier = m_nSpinTraitTier = -1;
  m_nLastDailyLoginDate = 0;
  m_nDailyCount = 0;
  m_nSurgePoints = 0;
  m_nPlayerNumber = 24;
  m_nPlayerTeam = 0;
  m_nPlayerSkinColour = 1;
  m_bPlayerCreated = false;
  m_bShowedKelvarWelcomDialogue = false;
  m_bShowedTruckTraitUpgradeFTUE = false;
  m_vHasCollectedChallenge.assign(3, false);
  m_vWaitingToBeCollectedChallenge.assign(3, false);
  SetPlayerName("Zelmont");
  m_bUnlockedTeams.assign(TEAMS_MAX_LENGTH, false);
  m_SponsorsCompleted = 0;
  m_nLockedStargateLevelIndex = -1;
  m_nRecentSponsorChallengeTypes.assign(RECENT_SPONSOR_CHALLENGE_SIZE, -1);
}

// Loading has already repaired every array (RepairArrays); kept for the after-load hook.
void Player::FixSaveData() { RepairArrays(); }

// Brings each array to the length that the indexed getters and setters rely on. Longer arrays are
// cut and shorter ones filled at the end: two stored challenge flags become three, the last one
// false. The fill values match those of the constructor, so an array missing from the file looks
// like a new one.
void Player::RepairArrays() {
  Repair(m_PlayerSettings, m_NumPlayerSettings, false);
  Repair(m_nLevelStars, NUM_LEVELS, 0);
  Repair(m_nLevelHighScores, NUM_LEVELS, 0);
  Repair(m_SponsorChallenges, 3, Point3());
  Repair(m_nPlayerName, PLAYER_NAME_MAX_LENGTH, u' ');
  Repair(m_bUnlockedTeams, TEAMS_MAX_LENGTH, false);
  Repair(m_vHasCollectedChallenge, 3, false);
  Repair(m_vWaitingToBeCollectedChallenge, 3, false);
  Repair(m_nLevelAttempts, NUM_LEVELS, 0);
  Repair(m_nRecentSponsorChallengeTypes, RECENT_SPONSOR_CHALLENGE_SIZE, -1);
}

// --- component

void cSaveDataComponent_Player::Awake() {
  Main::Register(Main::SaveDataComponentPlayer, this, "SaveDataComponentPlayer");
  // Replaces any earlier record, so a load has to come after Awake.
  m_SaveData = std::make_unique<cSaveDataPlayer>();
  // The handle is kept because OnDestroy needs it to remove this same handler.
  m_nMarketPurchaseHandler = platform::virtualgoods::StoreEvents::OnMarketPurchase.Add(
      [this](const platform::virtualgoods::VirtualItem& item, const std::string& purchaseToken, const std::string& extra) {
        onMarketPurchase(item.ItemId, purchaseToken, extra);
      });
}

void cSaveDataComponent_Player::OnDestroy() {
  // The handler captures `this`; if it stayed registered, a purchase after destruction would call
  // into a dead object.
  platform::virtualgoods::StoreEvents::OnMarketPurchase.Remove(m_nMarketPurchaseHandler);
}

void cSaveDataComponent_Player::ResetData() { GetSaveData().ResetToDefault(); }

// Also runs when the file was missing or unreadable, in which case it works on the record that was
// already there.
void cSaveDataComponent_Player::AfterLoad() {
  cSaveDataPlayer& record = GetSaveData();
  // A loaded record brings no purchase event with it, so the bought state is announced again after
  // each load.
  if (record.GetPlayerSetting(PLAYER_HAS_DISABLED_ADVERTS)) OnPaymentMade();
  record.FixSaveData();
  // Written once and then left alone, so it keeps the time of the first load that found no entry.
  if (!engine::PlayerPrefs::HasKey(kFirstBootTimeKey))
    engine::PlayerPrefs::SetString(kFirstBootTimeKey, GeneralDateTime(engine::Clock::Now()));
}

// Removing the file does not touch memory; without the reset, the next save would write the old
// progress back.
void cSaveDataComponent_Player::BeforeDelete() { ResetData(); }

// Takes the object only if it is a player record; otherwise the live record stays and LoadFile
// treats the file as unreadable.
bool cSaveDataComponent_Player::ObjectToSaveData(std::unique_ptr<cSaveData> object) {
  if (!dynamic_cast<cSaveDataPlayer*>(object.get())) return false;
  m_SaveData = std::move(object);
  return true;
}

void cSaveDataComponent_Player::onMarketPurchase(const std::string& itemId, const std::string&, const std::string&) {
  cSaveDataPlayer& record = GetSaveData();
  // Any purchase sets this flag. The test avoids another save on later purchases, because
  // SetPlayerSetting saves each time.
  if (!record.GetPlayerSetting(PLAYER_SETTINGS_HAS_SPENT_REAL_MONEY))
    record.SetPlayerSetting(PLAYER_SETTINGS_HAS_SPENT_REAL_MONEY, true);
  // The flag is tested first, so a repeated event for the same item neither saves nor calls
  // OnPaymentMade again.
  if (!record.GetPlayerSetting(PLAYER_HAS_DISABLED_ADVERTS) && itemId == kRemoveAdvertsItemId) {
    record.SetPlayerSetting(PLAYER_HAS_DISABLED_ADVERTS, true);
    OnPaymentMade();
  }
}
