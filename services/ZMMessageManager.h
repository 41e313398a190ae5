#pragma once
// The maker's house message: whether one may be shown now, and showing it. The advert
// library's own message comes first; only when it shows nothing does the game open its
// own page with the message the content network stored ("zm_message").
#include "engine/Component.h"

#include <string>

class ZMMessageManager : public engine::Component {
public:
  // Stored-settings keys of the launch counts.
  static constexpr const char* kNoUpdateCountKey = "crc_zm_message_no_update_count";
  static constexpr const char* kUpdatedCountKey = "crc_zm_message_updated_count";
  static constexpr const char* kLastP4Key = "crc_zm_message_last_p4_key";

  void Awake() override;
  void Start() override;

  // True while the house-message page is up.
  bool IsBusy() const;
  // A forced request (the house-message button) skips the run and launch gates and asks
  // only the advert library.
  bool CanShowInterstitial(bool forced) const;
  // True when a message was put on screen.
  bool ShowInterstitial(bool forced);

  // Counts this launch against the stored counts; the build is the app's build number.
  void CountLaunch(int build);

  std::string m_zm_message_noupdate_count = kNoUpdateCountKey;
  std::string m_zm_message_updated_count = kUpdatedCountKey;
  std::string m_zm_message_last_p4_key = kLastP4Key;
  bool m_bAppHasBeenUpdated = false;
  // Launches before this one in the count in use.
  int m_nSessions = 0;
  // The launch's run count when a message was last asked for; one message per run count.
  int m_LastSessionRunCount = -1;
};
