/*
 * Declares one component and the record it looks after: the component owns the record through the
 * base class's m_SaveData, and callers reach it with GetSaveData. Gameplay code then reads and
 * changes the record through its getters and setters, while ToNrbf and FromNrbf turn it into a
 * stored object and back. Setters with a body here only assign to memory, with no range check and
 * no save, so their callers must pass sound values and see to the saving. Several getters return
 * references to the record's own lists, so edits through them change the save data directly.
 */
#pragma once
// The player's save record: settings flags, progress through the levels, skill tiers,
// experience, Surge points, daily-login and free-gift times, sponsor challenges, the
// character made at sign-up, unlocked kits and tutorial flags.
#include "core/Point3.h"
#include "core/save/cSaveDataComponent.h"
#include "engine/Event.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class cSaveDataComponent_Player : public cSaveDataComponent {
public:
  // These numbers are the setting argument of GetPlayerSetting and SetPlayerSetting, and the flags
  // are stored as a plain list. Give a new setting the next free number and raise
  // PLAYER_SETTINGS_COUNT with it; renumbering an old one would make flags in existing saves mean
  // something else.
  enum ePlayerSettings {
    PLAYER_SETTINGS_HAS_SPENT_REAL_MONEY = 0,
    PLAYER_HAS_DISABLED_ADVERTS = 1,
    PLAYER_HAS_DISBLED_AUDIO = 2,
    PLAYER_HAS_ENABLED_REPLAYKIT = 3,
    PLAYER_HAS_LIKED_FB_PAGE = 4,
    PLAYER_HAS_RECEIVED_INITIAL_COINS = 5,
    PLAYER_HAS_DISBLED_SFX = 6,
    PLAYER_HAS_DISABLED_TILT = 7,
    PLAYER_HAS_DISABLED_HAPTIC = 8,
    PLAYER_HAS_DISABLED_VO = 9,
    PLAYER_SETTINGS_COUNT = 10,
  };

  class cSaveDataPlayer : public cSaveData {
  public:
    // The plus sign is how .NET writes the name of a nested class. ClassName returns this text as
    // the record's type name, so it must stay the same for records that are already stored.
    static constexpr std::string_view kClassName = "cSaveDataComponent_Player+cSaveDataPlayer";
    // Larger than PLAYER_SETTINGS_COUNT: settings 0 to 9 have names, and 10 to 49 are still free
    // below this limit.
    static constexpr int m_NumPlayerSettings = 50;
    static inline int NUM_LEVELS = 80;
    static inline int PLAYER_NAME_MAX_LENGTH = 12;
    static inline int TEAMS_MAX_LENGTH = 31;
    static inline int RECENT_SPONSOR_CHALLENGE_SIZE = 5;
    // A stored skill tier runs from -1 (locked) to this.
    static constexpr int kTraitTierMax = 6;

    cSaveDataPlayer();

    std::string_view ClassName() const override { return kClassName; }
    NrbfObject ToNrbf() const override;
    bool FromNrbf(const NrbfObject& stored) override;

    bool GetPlayerSetting(int setting) const;
    void SetPlayerSetting(int setting, bool value);
    int GetHighScore() const { return m_HighScore; }
    bool TrySetHighScore(int score);
    int GetHighscoreForLevel(int levelIndex) const;
    bool TrySetHighscoreForLevel(int levelIndex, int score);
    int GetLevelUnlockedIndex() const { return m_nLevelUnlockedIndex; }
    void SetLevelUnlockedIndex(int index);
    int GetLevelStars(int levelIndex) const;
    void SetLevelStars(int levelIndex, int stars);
    // Three stars for each level, worked out at each call because NUM_LEVELS is a variable: 80
    // levels give 240.
    int GetMaxStarCount() const { return NUM_LEVELS * 3; }
    int GetStarsCollected() const { return m_nStarsCollected; }
    void SetStarsCollected(int stars);
    // Moves the running total only. The per-level stars in m_nLevelStars stay as they are, there
    // is no cap at GetMaxStarCount, and a negative amount lowers the total.
    void IncreaseStarsCollected(int stars) { m_nStarsCollected += stars; }
    int CalculateTotalCollectedStars();
    int GetSurgeModeTier() const { return m_nSurgeModeTraitTier; }
    int GetTruckTier() const { return m_nTruckTraitTier; }
    int GetJumpTier() const { return m_nJumpTraitTier; }
    int GetSpinTier() const { return m_nSpinTraitTier; }
    void SetSurgeModeTier(int tier);
    void SetTruckTier(int tier);
    void SetJumpTier(int tier);
    void SetSpinTier(int tier);
    void CheckMaxUpgrades();
    int GetExperienceLevel() const { return m_nExperienceLevel; }
    void SetExperienceLevel(int newLevel) { m_nExperienceLevel = newLevel; }
    int GetExperiencePoints() const { return m_nExperiencePoints; }
    void SetExperiencePoints(int newPoints) { m_nExperiencePoints = newPoints; }
    int64_t GetLastDailyLoginDate() const { return m_nLastDailyLoginDate; }
    void SetLastDailyLoginDate(int64_t time) { m_nLastDailyLoginDate = time; }
    int GetDailyCount() const { return m_nDailyCount; }
    void SetDailyCount(int count) { m_nDailyCount = count; }
    int GetSurgePoints() const { return m_nSurgePoints; }
    void SetSurgePoints(int amount);
    int GetPlayerNumber() const { return m_nPlayerNumber; }
    void SetPlayerNumber(int num) { m_nPlayerNumber = num; }
    int GetPlayerTeam() const { return m_nPlayerTeam; }
    void SetPlayerTeam(int team) { m_nPlayerTeam = team; }
    int GetPlayerSkinColour() const { return m_nPlayerSkinColour; }
    void SetPlayerSkinColour(int colour) { m_nPlayerSkinColour = colour; }
    std::string GetPlayerName() const;
    void SetPlayerName(const std::string& name);
    bool GetIsPlayerCreated() const { return m_bPlayerCreated; }
    void SetIsPlayerCreated(bool created) { m_bPlayerCreated = created; }
    bool GetTeamUnlocked(int index) const;
    void SetTeamUnlocked(int index, bool bUnlocked);
    // Results come back through the three references, in the order time, elapsed time, index. The
    // first two are both plain ints next to each other, so swapped arguments would still compile.
    void GetLastFreeGiftData(int& lastGivenTime, int& timeSinceLastGift, int& lastGivenIndex) const;
    void SetLastFreeGiftData(int lastGivenIndex);
    int GetFreeGiftRecievedCount() const { return m_FreeGiftsRecieved; }
    void IncreaseFreeGiftRecieved() { ++m_FreeGiftsRecieved; }
    int GetFreeCoinsGameCount() const { return m_nFreeCoinsGameCount; }
    // Clears the count but leaves m_nFreeCoinsThreshold alone; a new threshold has to be set
    // separately.
    void ResetFreeCoinsGameCount() { m_nFreeCoinsGameCount = 0; }
    void IncreaseFreeCoinsGameCount() { ++m_nFreeCoinsGameCount; }
    int GetFreeCoinsThreshold() const { return m_nFreeCoinsThreshold; }
    void SetFreeCoinsThreshold(int threshold) { m_nFreeCoinsThreshold = threshold; }
    // Hands out the live list, not a copy. Don't keep iterators or element references across a
    // call that replaces or resizes the list.
    std::vector<Point3>& GetSponsorChallenges() { return m_SponsorChallenges; }
    void SetSponsorChallenges(std::vector<Point3> challenges);
    // Date-times without a time zone, to the second; the zero date-time is 0001-01-01.
    std::chrono::sys_seconds GetCurrentSponsorChallengeExpireDate() const;
    void SetSponsorChallengeExpireDate(std::chrono::sys_seconds expireDate);
    bool GetSponsorChallengeRewardCollected() const { return m_SponsorChallengesRewardCollected; }
    void SetSponsorChallengeRewardCollected(bool collected);
    void IncrementSponsorsCompleted();
    int GetSponsorsCompleted() const { return m_SponsorsCompleted; }
    // Elements of a vector of bool are proxies: auto flag = list[i] still refers to the stored
    // bit, so write bool flag to get a copy. SetChallengeComplete replaces the whole list, length
    // included, and leaves the waiting list untouched.
    std::vector<bool>& GetChallengeCompleted() { return m_vHasCollectedChallenge; }
    void SetChallengeComplete(std::vector<bool> challenges) { m_vHasCollectedChallenge = std::move(challenges); }
    std::vector<bool>& GetChallengeWaitingToBeCollected() { return m_vWaitingToBeCollectedChallenge; }
    void SetChallengeWaiting(std::vector<bool> challenges) { m_vWaitingToBeCollectedChallenge = std::move(challenges); }
    bool GetHasShownKelvarWelcomeDialogue() const { return m_bShowedKelvarWelcomDialogue; }
    void SetHasShownKelvarWelcomeDialogue(bool shown) { m_bShowedKelvarWelcomDialogue = shown; }
    bool GetHasShownTruckTraitUpgrade() const { return m_bShowedTruckTraitUpgradeFTUE; }
    void SetHasShownTruckTraitUpgrade(bool shown) { m_bShowedTruckTraitUpgradeFTUE = shown; }
    bool GetShownSurgePointFTUEPopup() const { return m_bShownSurgePointPopupFTUE; }
    void SetShownSurgePointFTUEPopup(bool shown) { m_bShownSurgePointPopupFTUE = shown; }
    void IncreaseAttemptCount(int level);
    int GetAttemptCount(int level) const;
    int GetLockedStarGateLevelIndex() const { return m_nLockedStargateLevelIndex; }
    void SetLockedStarGateLevelIndex(int index) { m_nLockedStargateLevelIndex = index; }
    std::vector<int32_t>& GetRecentSponsorChallengesArray() { return m_nRecentSponsorChallengeTypes; }
    void AddRecentSponsorChallenge(int challenge);
    void ResetToDefault();
    void FixSaveData();
    void RepairArrays() override;

    // Compares the base part and then each member, lists by length and content. A member added
    // below joins the comparison by itself, but it must have an equality operator of its own.
    bool operator==(const cSaveDataPlayer&) const = default;

    // Stored members, in declared order.
    std::vector<bool> m_PlayerSettings;
    int32_t m_HighScore = 0;
    int32_t m_LastFreeGiftGiven = 0;
    int32_t m_LastFreeGiftIndex = 0;
    int32_t m_FreeGiftsRecieved = 0;
    int32_t m_nFreeCoinsThreshold = 0;
    int32_t m_nFreeCoinsGameCount = 0;
    int32_t m_nExperienceLevel = 0;
    int32_t m_nExperiencePoints = 0;
    int32_t m_nLevelUnlockedIndex = 0;
    std::vector<int32_t> m_nLevelStars;
    std::vector<int32_t> m_nLevelHighScores;
    int32_t m_nStarsCollected = 0;
    // The initial 0 is one step above locked, since -1 is the locked value. The same holds for the
    // three tiers that follow.
    int32_t m_nSurgeModeTraitTier = 0;
    int32_t m_nTruckTraitTier = 0;
    int32_t m_nJumpTraitTier = 0;
    int32_t m_nSpinTraitTier = 0;
    int64_t m_nLastDailyLoginDate = 0;
    int32_t m_nDailyCount = 0;
    // The expiry moment is kept as six separate numbers, which belong together and should change
    // together. The zeros set here are not a calendar date, as months and days count from 1.
    int32_t m_nSponsorChallenge_ExpireYear = 0;
    int32_t m_nSponsorChallenge_ExpireMonth = 0;
    int32_t m_nSponsorChallenge_ExpireDay = 0;
    int32_t m_nSponsorChallenge_ExpireHour = 0;
    int32_t m_nSponsorChallenge_ExpireMinute = 0;
    int32_t m_nSponsorChallenge_ExpireSecond = 0;
    std::vector<Point3> m_SponsorChallenges;
    bool m_SponsorChallengesRewardCollected = false;
    int32_t m_SponsorsCompleted = 0;
    int32_t m_nSurgePoints = 0;
    int32_t m_nPlayerNumber = 0;
    int32_t m_nPlayerTeam = 0;
    int32_t m_nPlayerSkinColour = 0;
    // UTF-16 units, while GetPlayerName and SetPlayerName work with std::string, so the text is
    // converted on the way in and out. A character beyond the basic plane, such as an emoji, takes
    // two units here.
    std::vector<char16_t> m_nPlayerName;
    std::vector<bool> m_bUnlockedTeams;
    bool m_bPlayerCreated = false;
    bool m_bShowedKelvarWelcomDialogue = false;
    bool m_bShowedTruckTraitUpgradeFTUE = false;
    bool m_bShownSurgePointPopupFTUE = false;
    std::vector<bool> m_vHasCollectedChallenge;
    std::vector<bool> m_vWaitingToBeCollectedChallenge;
    std::vector<int32_t> m_nLevelAttempts;
    int32_t m_nLockedStargateLevelIndex = 0;
    std::vector<int32_t> m_nRecentSponsorChallengeTypes;

  private:
    // Setters that save the game themselves.
    static void Save();
  };

  void Awake() override;
  void OnDestroy() override;
  // The cast is unchecked: m_SaveData must be set and must hold a cSaveDataPlayer. Though the
  // method is const, the record it returns can be changed.
  cSaveDataPlayer& GetSaveData() const { return static_cast<cSaveDataPlayer&>(*m_SaveData); }
  void ResetData();

  // Nothing is gathered just before a save, so a value has to be in the record already to be
  // written.
  void BeforeSave() override {}
  void AfterLoad() override;
  void BeforeDelete() override;
  // Taking the pointer by value means the caller gives up the object whatever the result.
  bool ObjectToSaveData(std::unique_ptr<cSaveData> object) override;
  // The virtual-goods package's completed-market-purchase event.
  void onMarketPurchase(const std::string& itemId, const std::string& purchaseToken, const std::string& extra);

  static constexpr const char* kFirstBootTimeKey = "FirstBootTime";
  static constexpr const char* kRemoveAdvertsItemId = "remove_adverts_01";
  // Raised when the record learns that the player paid to remove the adverts (at load and
  // at the purchase), for the advert library to hear.
  static constinit inline engine::Event<> OnPaymentMade;

private:
  int m_nMarketPurchaseHandler = 0;
};
