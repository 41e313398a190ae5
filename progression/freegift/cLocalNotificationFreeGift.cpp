/*
 * When the app is paused, this turns the remaining gift wait into up to two notifications. The
 * wait decides the delay of the first, and the reminder's delay is built on top of the first
 * one's. The two texts are drawn at random from one list, with the second moved on if it repeats
 * the first.
 */
#include "progression/freegift/cLocalNotificationFreeGift.h"

#include "core/Main.h"
#include "engine/Random.h"
#include "platform/localisation/Localisation.h"
#include "progression/freegift/cFreeGiftManager.h"
#include "services/cUserNotificationManager.h"

void cLocalNotificationFreeGift::OnApplicationPause(bool paused) {
  cUserNotificationManager* notifications = Main::UserNotificationManager.get();
  cFreeGiftManager* gifts = Main::FreeGiftManager.get();
  if (!paused || !notifications || !gifts) return;
  // The running wait, before the record recomputes it.
  const float running = gifts->m_TimeRemaining;
  if (!notifications->CanScheduleNotifications() || m_NotificationOptions.empty()) return;
  const int wait = static_cast<int>(gifts->GetTimeTillNextFreeGift(true));
  // A 20 second wait becomes 180, so the reminder gets 180 + 10800 = 10980. A wait of 30 or more
  // is kept as it is.
  int t = running <= 0.0f ? 0 : wait;
  if (t >= 1 && t < kShortWait) t = kShortWaitShown;
  const std::string title = platform::Localisation::GetTranslation(kTitleTerm);
  const int options = static_cast<int>(m_NotificationOptions.size());
  int first = engine::Random::Range(0, options);
  if (running > 0.0f && t != 0)
    notifications->ScheduleNotification(title, notifications->GetTranslatedMessage(m_NotificationOptions[static_cast<size_t>(first)]),
                                        t, true);
  else
    first = -1;  // no first message to differ from
  if (!notifications->CanScheduleNotifications()) return;
  int second = engine::Random::Range(0, options);
  // With three options, a repeated 2 wraps to 0. A list of one wraps back to itself, so both
  // notifications then share the text.
  if (second == first) second = second + 1 >= options ? 0 : second + 1;
  notifications->ScheduleNotification(
      title, notifications->GetTranslatedMessage(m_NotificationOptions[static_cast<size_t>(second)]), t + m_SecondRequestTime, true);
}
