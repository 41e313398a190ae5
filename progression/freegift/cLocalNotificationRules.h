#pragma once
// This game's rules for asking the notification permission, and its count of free gifts
// between requests (kept in stored settings).
#include "services/cLocalNotificationManagerRules.h"

#include <vector>

class cLocalNotificationRules : public cLocalNotificationManagerRules {
public:
  static constexpr const char* m_FreeGiftIndexKey = "pref_notif_Index";
  static constexpr const char* m_FreeGiftCounterKey = "pref_free_gift_counter";

  void SetupRules() override;
  // More than 2 sponsor challenges completed, a day other than the one last offered, or
  // an unlocked level index above 4.
  bool PassRulesForFirstRequest() override;
  // 30 levels further than at the last request, or a day other than it.
  bool PassRulesForReRequest() override;
  void SetFreeGiftGiven();

  std::vector<int> m_GiftsBetweenRequests = {2, 5};
  bool m_QueuePopup = false;

private:
  static int Today();
  static bool AnotherDayThanLastOffered();
};
