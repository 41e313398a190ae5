/*
 * Decides when the game may ask for the notification permission, and counts free gifts towards the
 * next request. The two pass rules only read the save data. The gift count lives in PlayerPrefs as
 * a step in the gap list and a counter within that step.
 */
#include "progression/freegift/cLocalNotificationRules.h"

#include "core/Main.h"
#include "core/save/DateTimeTicks.h"
#include "core/save/cSaveDataComponent_Player.h"
#include "core/save/cSaveDataComponent_Stats.h"
#include "engine/Clock.h"
#include "engine/PlayerPrefs.h"

#include <algorithm>

int cLocalNotificationRules::Today() {
  const auto wall = DateTimeTicks::WallClock(engine::Clock::Now());
  return DateTimeTicks::DayOfYear(std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(wall)));
}

bool cLocalNotificationRules::AnotherDayThanLastOffered() {
  const auto* stats = Main::SaveDataStats();
  const int day = stats ? stats->GetLastAllowNotificationsPopupDay() : -1;
  // A missing stats record gives -1, and a day below 1 never passes the rule.
  return day >= 1 && day != Today();
}

void cLocalNotificationRules::SetupRules() {
  // Existing values are kept, so calling this again does not restart the count.
  if (engine::PlayerPrefs::HasKey(m_FreeGiftIndexKey)) return;
  engine::PlayerPrefs::SetInt(m_FreeGiftIndexKey, 0);
  engine::PlayerPrefs::SetInt(m_FreeGiftCounterKey, 0);
}

bool cLocalNotificationRules::PassRulesForFirstRequest() {
  const auto* player = Main::SaveDataPlayer();
  if (player && player->GetSponsorsCompleted() > 2) return true;
  if (AnotherDayThanLastOffered()) return true;
  return player && player->GetLevelUnlockedIndex() > 4;
}

bool cLocalNotificationRules::PassRulesForReRequest() {
  const auto* player = Main::SaveDataPlayer();
  const auto* stats = Main::SaveDataStats();
  // With the last request at stage 12, index 41 gives 29 and fails, while 42 gives 30 and passes.
  if (player && stats && player->GetLevelUnlockedIndex() - stats->GetLastAllowNotificationsPopupStage() > 29) return true;
  return AnotherDayThanLastOffered();
}

void cLocalNotificationRules::SetFreeGiftGiven() {
  if (m_GiftsBetweenRequests.empty()) return;
  const int last = static_cast<int>(m_GiftsBetweenRequests.size()) - 1;
  // A stored step past the list (the list was shortened) is its last step.
  int step = std::clamp(engine::PlayerPrefs::GetInt(m_FreeGiftIndexKey, 0), 0, last);
  int counter = engine::PlayerPrefs::GetInt(m_FreeGiftCounterKey, 0) + 1;
  // With gaps {2, 5}, the second gift queues the popup, then every fifth one after it. A gift that
  // does not complete a gap clears the flag.
  if (counter < m_GiftsBetweenRequests[static_cast<size_t>(step)]) {
    m_QueuePopup = false;
  } else {
    m_QueuePopup = true;
    // This can store a step one past the list; the clamp on the next call turns it back into the
    // last gap, which then repeats.
    ++step;
    counter = 0;
  }
  engine::PlayerPrefs::SetInt(m_FreeGiftCounterKey, counter);
  engine::PlayerPrefs::SetInt(m_FreeGiftIndexKey, step);
  engine::PlayerPrefs::Save();
}
