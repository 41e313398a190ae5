#pragma once
// Sponsor challenges: three timed challenges, one per difficulty, fed by the run
// counters. Drawing sets, their expiry and the remote list override come with the
// challenge pages; until a set is drawn nothing is complete or waiting, and the run
// counters are left alone.
#include "core/Point3.h"
#include "engine/Component.h"

#include <array>
#include <vector>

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

  static constexpr int kSlots = 3;
  // The in-run bar shows a challenge completed in play after this delay.
  static constexpr float kCompletedBarDelay = 0.5f;
  static constexpr float kProgressBarShownTime = 4.0f;

  void Awake() override;
  void Update() override;

  // Marks completed, uncollected challenges as waiting; true when any waits.
  bool CheckWaitingToBeCollected();
  int CheckChallengeWaitingCount() const;
  // Folds the run counters into the current set; false when there is none.
  bool GetRunChallengeData(bool bResetTotal);
  // An obstacle passed: counted on the run counters by its kind.
  void CheckObjectCollisionType(eChallengeTypes type);
  bool HasChallenges() const;
  bool IsChallengeComplete(int currentChallengeIndex);
  int GetChallengeClosestToComplete() const;
  bool HasCompletedAllChallenges() const;
  void StartProgressBarIn(float time);
  void StartProgressBarOut(float time);
  cSponsorProgressScreen* m_SponsorProgressScreen() const;

  std::vector<sSponsorChallenge> m_SponsorChallenges;  // the challenge list
  int m_nSponsorChallengeCount = 0;
  // Slot i holds the challenge of difficulty i: x list index, y progress, z last-seen progress.
  std::array<Point3, kSlots> m_CurrentSponsorChallenges{};
  std::array<bool, kSlots> m_vHasCollectedChallenge{};
  std::array<bool, kSlots> m_vCompletedChallenge{};
  std::array<bool, kSlots> m_vWaitingToBeCollected{};
  bool m_bDisplayAtNextRequest = true;
  bool m_bProgressBarIn = false;
  bool m_bProgressBarOut = false;
  float m_fTimeUntilSponsorProgressHides = 2.0f;

private:
  const sSponsorChallenge* ChallengeAt(int slot) const;
  void StoreSetInPlayerRecord() const;
};
