#pragma once
// The free gift's two notifications, set each time the app goes to the background: one
// when the gift will be ready (a gift nearly ready is announced after three minutes),
// and a reminder some hours after that. A gift already ready gets the reminder only.
#include "engine/Component.h"

#include <string>
#include <vector>

class cLocalNotificationFreeGift : public engine::Component {
public:
  static constexpr int kShortWait = 30;        // a wait below this many seconds is announced after...
  static constexpr int kShortWaitShown = 180;  // ...this many
  static constexpr const char* kTitleTerm = "Notification/FreeGift";

  void OnApplicationPause(bool paused) override;

  std::vector<std::string> m_NotificationOptions = {"Notification/FreeGift/Ready01", "Notification/FreeGift/Ready02",
                                                    "Notification/FreeGift/Ready03"};
  int m_SecondRequestTime = 10800;  // three hours
};
