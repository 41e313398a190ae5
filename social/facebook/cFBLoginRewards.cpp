/*
 * Hands out the login rewards in steps spread over frames. GiveReward only records a request;
 * Update lets the delay run, gives the batch in one frame, then stores the version and a marker in
 * PlayerPrefs. Those two stored values decide on a later start whether consumables are due again.
 * ReadRewards has to fill the table before the request, because the entry count is taken then.
 */
#include "social/facebook/cFBLoginRewards.h"

#include "core/Main.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Time.h"
#include "progression/cZelStoreManager.h"

#include <nlohmann/json.hpp>

// firstLogin matters to consumables alone. A non-consumable goes by the store's balance, so one
// still owned isn't given twice.
void cFBLoginRewards::cFBLoginReward::GiveReward(bool firstLogin) const {
  cZelStoreManager* store = Main::ZelStoreManager.get();
  bool give = false;
  if (m_RewardType == eRewardType::REWARD_CONSUMABLE)
    give = firstLogin;
  else
    give = store && store->GetItemBalance(m_StoreItemID) == 0;
  if (!give) return;
  if (store) store->GiveItemForFree(m_StoreItemID, m_Amount, kRewardReason, false);
  if (m_RewardGivenAction) m_RewardGivenAction();
}

void cFBLoginRewards::Awake() {
  if (engine::PlayerPrefs::HasKey(m_PrefRewardCount)) {
    m_RewardCount = engine::PlayerPrefs::GetInt(m_PrefRewardCount);
  } else {
    engine::PlayerPrefs::SetInt(m_PrefRewardCount, 0);
    m_RewardCount = 0;
  }
}

void cFBLoginRewards::GiveReward(bool firstLogin) {
  if (m_AwardDelayTimer != 0.0f || m_Awarding) return;
  m_RewardStatus = eRewardStatus::REQUESTED;
  const size_t count = m_LoginRewards.size();
  // The consumables go out once per version: on the first award of this version on
  // the device, whatever the version's number.
  const bool givenForThisVersion =
      m_RewardCount == m_RewardVersion && (m_RewardCount != 0 || engine::PlayerPrefs::GetInt(kPrefRewardGiven) == 1);
  // A count of 0 may be just the default written by Awake, so it needs the marker too. With
  // version 1 and count 0 firstLogin is forced to true; after the award the count is 1 and the
  // caller's value stands.
  if (!givenForThisVersion) firstLogin = true;
  m_AwardDelayTimer = 0.0f;
  m_Awarding = true;
  m_AwardFirstLogin = firstLogin;
  m_AwardCount = count;
}

void cFBLoginRewards::Update() {
  if (m_EndNextFrame) {
    m_EndNextFrame = false;
    m_Awarding = false;
    return;
  }
  if (!m_Awarding || m_RewardStatus == eRewardStatus::REWARDED) return;
  if (m_AwardDelayTimer < m_AwardDelay) {
    m_AwardDelayTimer += engine::Time::deltaTime();
    if (m_AwardDelayTimer < m_AwardDelay) return;
  }
  // Bounded by the current size as well, in case the table was read again and got shorter during
  // the delay.
  for (size_t i = 0; i < m_AwardCount && i < m_LoginRewards.size(); ++i) m_LoginRewards[i].GiveReward(m_AwardFirstLogin);
  SetRewardCount(m_RewardVersion);
  engine::PlayerPrefs::SetInt(kPrefRewardGiven, 1);
  engine::PlayerPrefs::Save();
  m_AwardDelayTimer = 0.0f;
  m_RewardStatus = eRewardStatus::REWARDED;
  m_EndNextFrame = true;
}

void cFBLoginRewards::SetRewardCount(int count) {
  m_RewardCount = count;
  engine::PlayerPrefs::SetInt(m_PrefRewardCount, count);
}

void cFBLoginRewards::ReadRewards(const std::string& json) {
  const auto table = nlohmann::json::parse(json, nullptr, false);
  // Malformed text parses to a discarded value, which isn't an object either, so the previous
  // table and version stay in force.
  if (!table.is_object()) {
    engine::Log::Error("Facebook login rewards: the table is not a JSON object");
    return;
  }
  if (table.contains("version") && table["version"].is_number_integer()) m_RewardVersion = table["version"];
  m_LoginRewards.clear();
  for (const auto& entry : table.value("rewards", nlohmann::json::array())) {
    if (!entry.is_object() || !entry.value("item", nlohmann::json()).is_string()) continue;
    cFBLoginReward reward;
    reward.m_StoreItemID = entry["item"];
    reward.m_Amount = entry.value("amount", 1);
    reward.m_RewardType = entry.value("type", "") == "non_consumable" ? eRewardType::REWARD_NON_CONSUMABLE
                                                                      : eRewardType::REWARD_CONSUMABLE;
    m_LoginRewards.push_back(std::move(reward));
  }
}
