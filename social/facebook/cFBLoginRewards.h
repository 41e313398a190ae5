#pragma once
// Store items given for free 5 s (of game time) after the client finds the player
// logged in at start-up, once per reward version and device: consumables on the first
// such start of a version, non-consumables whenever their balance is 0 again.
#include "engine/Component.h"
#include "engine/Event.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

class cFBLoginRewards : public engine::Component {
public:
  enum class eRewardType { REWARD_CONSUMABLE = 0, REWARD_NON_CONSUMABLE = 1 };
  enum class eRewardStatus { IDLE = 0, REQUESTED = 1, REWARDED = 2 };

  class cFBLoginReward {
  public:
    std::string m_StoreItemID;
    int m_Amount = 1;
    eRewardType m_RewardType = eRewardType::REWARD_CONSUMABLE;
    std::function<void()> m_RewardGivenAction;
    void GiveReward(bool firstLogin) const;
  };

  static constexpr const char* m_PrefRewardCount = "FBLoginRewardCounter";
  // Set with the counter at every award, so a version of 0 or below is known as given too.
  static constexpr const char* kPrefRewardGiven = "FBLoginRewardGiven";
  static constexpr float m_AwardDelay = 5.0f;
  static constexpr const char* kRewardReason = "Facebook Login Reward";

  void Awake() override;
  void Update() override;

  void GiveReward(bool firstLogin);
  bool ShouldRequestRewards() const { return m_RewardStatus == eRewardStatus::IDLE; }
  bool HaveRewardsBeenRequested() const { return m_RewardStatus == eRewardStatus::REQUESTED; }
  bool HaveRewardsBeenProcessed() const { return m_RewardStatus == eRewardStatus::REWARDED; }
  int GetRewardCount() const { return m_RewardCount; }
  void SetRewardCount(int count);
  void GetRewardCountForSync(std::map<std::string, int>& dict) const { dict.emplace("rewards", m_RewardCount); }
  void SetRewardCountFromSync(const std::map<std::string, int>&) {}
  // Reads a table of {"item", "amount", "type": "consumable" | "non_consumable"} entries.
  void ReadRewards(const std::string& json);

  int m_RewardVersion = 1;
  std::vector<cFBLoginReward> m_LoginRewards;
  int m_RewardCount = 0;
  float m_AwardDelayTimer = 0.0f;
  eRewardStatus m_RewardStatus = eRewardStatus::IDLE;

private:
  bool m_Awarding = false;
  bool m_AwardFirstLogin = false;
  size_t m_AwardCount = 0;
  bool m_EndNextFrame = false;
};
