#pragma once
// Sponsor challenges: three timed challenges, one per difficulty, drawn from the
// challenge list and fed by the run counters. The set, its progress, its expiry and the
// collected and waiting flags live in the player record only: every use reads the record
// afresh through Main, so a load that replaces the record is seen at once. The manager
// keeps what is not saved: the list, the logos, the descriptions and the bar's timer.
#include "core/Point3.h"
#include "engine/Component.h"
#include "engine/render/Color.h"
#include "services/cUserNotificationManager.h"
#include "ui/widgets/cSpeedString.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <vector>

class cRemoteData;
class cSponsorChallengeScreen;
class cSponsorCompleteScreen;
class cSponsorProgressScreen;

class cSponsorsManager : public engine::Component {
public:
  enum class eChallengeTypes : int {
    NONE = -1,
    AVOID_TACKLES = 0,
    TRUCK_UNDER_BARS = 1,
    JUMP_OBSTACLES = 2,
    TOTAL_POINT_SCORE = 3,
    RUSH_YARDS = 4,
    SHOWBOAT_FOR_SECONDS = 5,
    KNOCKOUT_DEFENDERS = 6,
    EARN_STARS = 7,
    SPIN_DODGE_TACKLES = 8,
    JUKE_DODGE_TACKLES = 9,
    JUMP_DODGE_TACKLES = 10,
    ACTIVE_SURGEMODE = 11,
    SMASH_THROUGH_GATES = 12,
    SCORE_TOUCHDOWNS = 13,
    BEAT_MOVING_DUMMIES = 14,
    BEAT_FALLING_DUMMIES = 15,
    RUN_THROUGH_TIME_GATES = 16,
  };
  enum class eDifficulty : int { EASY = 0, MEDIUM = 1, HARD = 2 };
  enum class eRewardType : int { XP = 0, SurgePoints = 1 };

  struct sSponsorChallenge {
    eChallengeTypes m_ChallengeType = eChallengeTypes::AVOID_TACKLES;
    int m_Quantity = 0;
    eDifficulty m_Difficulty = eDifficulty::EASY;
    eRewardType m_RewardType = eRewardType::XP;
    int m_RewardAmount = 0;
    bool m_TutorialChallenge = false;
    bool m_Day1Challenge = false;
  };

  // A sponsor's placeholder logo: its name on a panel of its colours.
  struct sSponsorLogo {
    std::string m_Name;
    engine::Color m_Colour;
    engine::Color m_TextColour;
  };

  using cLocalNotificationContents = cUserNotificationManager::cLocalNotification::cLocalNotificationContents;

  static constexpr int kSlots = 3;
  // A slot the draw found nothing for names no list entry; it counts as collected.
  static constexpr int kNoChallenge = -1;
  static constexpr int kNoLogo = -1;
  // The in-run bar shows a challenge completed in play after this delay.
  static constexpr float kCompletedBarDelay = 0.5f;
  static constexpr float kProgressBarShownTime = 4.0f;
  static constexpr int kTimeRemainingCapacity = 24;
  // The content file: the challenge list, the logos and the reminder texts.
  static constexpr const char* kContentFile = "sponsors/sponsors.json";

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

  // --- the set and its progress
  void ResetTotalSponsorChallenges();
  // Folds the run counters into the current set; false when there is none.
  bool GetRunChallengeData(bool bResetTotal);
  // An obstacle passed: counted on the run counters by its kind.
  void CheckObjectCollisionType(eChallengeTypes type);
  bool CanSelectChallenge(eChallengeTypes challengeType) const;
  bool HasChallenges() const;
  bool IsChallengeComplete(int currentChallengeIndex);
  void StoreLastSeenValues();
  // 1-based slots.
  eChallengeTypes GetChallengeType(int challengeNumber) const;
  int GetChallengeQuantity(int challengeNumber) const;
  float GetChallengeProgressNormalised(int challengeNumber) const;
  float GetChallengeLastSeenProgressNormalised(int challengeNumber) const;
  float GetChallengeProgressQuantityRemaining(int challengeNumber) const;
  int GetChallengeClosestToComplete() const;
  // 0-based slot: the kind's description with "[num]" as the quantity.
  std::string GetChallengeDescription(int index) const;
  // The list entry of a 0-based slot; none for an empty slot or a stale index.
  const sSponsorChallenge* ChallengeAt(int index) const;

  // --- collection
  // Marks completed, uncollected challenges as waiting; true when any waits.
  bool CheckWaitingToBeCollected();
  int CheckChallengeWaitingCount() const;
  bool HasCompletedAllChallenges() const;
  // Whether a new set may replace this one: not while a completed challenge's reward is
  // uncollected. Those are marked waiting, so the game flow's next stop collects them,
  // and the set stays until then.
  bool CanReplaceSet();

  // --- time
  bool SponsorChallengeRefreshRequired() const;
  double GetSponsorChallengeTimeRemaining() const;
  // "05h 07m": hours within the day and minutes; "0h : 0m" once expired.
  std::string_view GetChallengeTimeRemainingString();
  void ScheduleNotifications();

  // --- the in-run bar
  void StartProgressBarIn(float time);
  void StartProgressBarOut(float time);
  void SponsorProgressTimer(bool active);

  // --- other
  void GetRandomSponsorIcon(int slot);
  const sSponsorLogo* LogoOf(int slot) const;
  void onRemoteDataProcessed(const cRemoteData& remoteData, const std::string& crcName);
  bool DisplaySponsorChallengeScreen();
  void SetTutorialChallenges();
  void SetDay1Challenges();
  void AutoCompleteSponsorChallenge(int index);
  void ResetChallenge(int challenge);
  // Seeds the draw's own generator (the draw and the logos keep off the engine's sequence).
  void SeedRandom(uint32_t seed) { m_Random.seed(seed); }

  cSponsorProgressScreen* m_SponsorProgressScreen() const;
  cSponsorChallengeScreen* m_SponsorChallengeScreen() const;
  cSponsorCompleteScreen* m_SponsorCompleteScreen() const;

  // The player record's set (slot i: x list index, y progress, z last-seen progress) and
  // its collected and waiting flags; a stand-in of an empty set while there is no record.
  std::vector<Point3>& m_CurrentSponsorChallenges() const;
  std::vector<bool>& m_vHasCollectedChallenge() const;
  std::vector<bool>& m_vWaitingToBeCollected() const;

  // The expiry as the record holds it (local wall clock), and its date-time ticks (0: none).
  std::chrono::sys_seconds m_SponsorChallengeExpireTime() const;
  int64_t m_SponsorChallengeExpireTicks() const;

  bool m_bDebugChallenges = false;
  std::array<int, kSlots> m_currentImgSponsors{kNoLogo, kNoLogo, kNoLogo};  // into m_SponsorIcons
  std::vector<sSponsorLogo> m_SponsorIcons;
  std::vector<sSponsorChallenge> m_SponsorChallenges;  // the challenge list
  int m_nSponsorChallengeCount = 0;
  // One bit per kind of the set (bit: kind AND 31).
  uint32_t m_CurrentSponsorChallengesFlags = 0;
  std::array<bool, kSlots> m_vCompletedChallenge{};
  std::map<eChallengeTypes, std::string> m_dDescriptions;
  cSpeedString m_TimeRemainingString{kTimeRemainingCapacity};
  bool m_bDisplayAtNextRequest = true;
  bool m_bProgressBarIn = false;
  bool m_bProgressBarOut = false;
  float m_fTimeUntilSponsorProgressHides = 2.0f;
  std::vector<cLocalNotificationContents> m_Notifications;

  static uint32_t KindBit(eChallengeTypes kind) { return 1u << (static_cast<uint32_t>(kind) & 31u); }
  // The bits of the kinds a set names.
  uint32_t KindsMaskOf(const std::vector<Point3>& set) const;

private:
  Point3* SlotAt(int index) const;
  void StoreSetInPlayerRecord() const;
  int RandomIndex(int count);
  // Installs a set that is not drawn (tutorial, first day): expiry, flags, store.
  void InstallSet(const std::vector<Point3>& set);
  void SetExpiryFromNow() const;

  std::mt19937 m_Random;
  int m_RemoteHandler = 0;
};
