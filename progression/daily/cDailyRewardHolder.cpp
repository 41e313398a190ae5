/*
 * Turns a cell's reward, day number and state into which of its child objects are on and what its
 * texts read. SetReward picks the row for the kind of reward, SetDay writes the heading, and
 * SetState moves the two groups, the overlay, the animator and the button together. Each pointer
 * is tested before use, so a partly wired cell draws what it has.
 */
#include "progression/daily/cDailyRewardHolder.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"

#include <string>

namespace {
void SetActive(engine::GameObject* object, bool active) {
  if (object) object->SetActive(active);
}
}  // namespace

void cDailyRewardHolder::OnAwake() {
  if (m_Reward) SetReward(*m_Reward);
  // Nothing is drawn until the page sets a state.
  m_State = eState::LOCKED;
}

// Both texts get the amount, but only the holder of the matching kind is switched on.
void cDailyRewardHolder::SetReward(const cDailyReward& reward) {
  m_Reward = reward;
  SetActive(m_FansRewardHolder, reward.m_RewardType == cDailyReward::eReward::FANS);
  SetActive(m_SurgePointsRewardHolder, reward.m_RewardType == cDailyReward::eReward::SURGE_POINTS);
  const std::string amount = std::to_string(reward.m_nAmount);
  if (m_FansValueText) m_FansValueText->SetText(amount);
  if (m_SurgePointsValueText) m_SurgePointsValueText->SetText(amount);
}

void cDailyRewardHolder::SetDay(int day) {
  if (m_DayCounterText) m_DayCounterText->SetText("DAY " + std::to_string(day));
}

void cDailyRewardHolder::SetState(eState newState) {
  m_State = newState;
  const bool unlocked = newState == eState::UNLOCKED;
  if (m_Animator) m_Animator->SetBool(kCallToAction, unlocked);
  switch (newState) {
    case eState::LOCKED:
    case eState::UNLOCKED:
      SetActive(m_UnclaimedHolder, true);
      SetActive(m_ClaimedHolder, false);
      // LOCKED and UNLOCKED share this branch and differ only in the overlay, the highlight and
      // whether the button takes presses.
      SetActive(m_DarkOverlayHolder, !unlocked);
      SetActive(m_CollectButtonHolder, true);
      if (m_CollectButton) m_CollectButton->gameObject().SetActive(true);
      SetActive(m_CollectButtonHighlight, unlocked);
      break;
    case eState::CLAIMED:
      SetActive(m_UnclaimedHolder, false);
      SetActive(m_ClaimedHolder, true);
      SetActive(m_DarkOverlayHolder, true);
      SetActive(m_CollectButtonHolder, false);
      if (m_CollectButton) m_CollectButton->gameObject().SetActive(false);
      SetActive(m_CollectButtonHighlight, false);
      break;
    default:
      engine::Log::Error("UNHANDLED 'DAILY REWARD HOLDER' STATE!");
      break;
  }
  // Set after the switch, so a value outside the three states also leaves the button shut.
  if (m_CollectButton) m_CollectButton->interactable = unlocked;
}
