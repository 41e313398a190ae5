#pragma once
// The app shell, scene object "ZelApp": the build's version record, connectivity,
// native alerts and their follow-up, the share sheet and screenshot, the install id,
// the app key, store links, the Facebook app check, the notification-permission
// check and the screen's safe area. Native code reaches it by message by name; all
// of it runs on the main thread. The other platform's features (screen recording,
// search terms, badges, review prompt) do nothing here.
#include "engine/Component.h"
#include "engine/Event.h"
#include "platform/device/Reachability.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Texture2D;
}

class ZelApp : public engine::Component {
public:
  enum eOnlineStatus { ONLINE_STATUS_NONE = 0, ONLINE_STATUS_WIFI = 1, ONLINE_STATUS_3G = 2 };
  enum eNativeMessageType {
    NATIVE_MESSAGE_STANDARD = 0,
    NATIVE_MESSAGE_GO_TO_SETTINGS = 1,
    NATIVE_MESSAGE_FORCE_UPDATE_VERSION = 2,
    NATIVE_MESSAGE_SUGGEST_UPDATE_VERSION = 3,
    NATIVE_MESSAGE_NO_CONNECTION_FOR_PURCHASE = 4,
  };
  struct cCoreSpotlightSetup {
    std::string m_Title;
    std::vector<std::string> m_AlternateNames;
    std::string m_description;
    std::vector<std::string> m_Keywords;
    std::string m_Image = "AppIcon76x76";
  };

  static constexpr float kReachabilityPollSeconds = 3.0f;
  static constexpr float kNotificationCheckDelaySeconds = 4.0f;
  static constexpr const char* kInstallIdFile = "zauid.txt";
  static constexpr const char* kFacebookPackage = "com.facebook.katana";

  void Awake() override;
  bool OnMessage(const std::string& method, const std::string& argument) override;

  // Version, ids and state
  int GetP4Version() const { return m_P4Version; }
  const std::string& GetBundleVersion() const { return m_BundleVersion; }
  void UpdateBundleVersion() {}
  const std::string& GetAppID() const { return m_iOS_AppID; }
  static std::string GetUniqueID();
  // The key of every encrypted envelope as Base64 (32 bytes), derived from the bundle
  // identifier and cached for the life of the process; never stored in a file.
  static std::string GetUniqueGameID();
  // The derivation itself: CRC-32 of the ASCII identifier seeds MT19937; key byte i is
  // bits 5 to 12 of output i.
  static std::string MakeUniqueGameID(std::string_view bundleIdentifier);
  // The app's package name, an app setting in content/.
  static std::string GetBundleIdentifier();
  bool IsOnline() const { return m_OnlineStatus != ONLINE_STATUS_NONE; }
  eOnlineStatus GetOnlineStatus() const { return m_OnlineStatus; }
  bool IsShowingNativeMessage() const { return m_ShowingNativeMessage; }
  eNativeMessageType GetLastShownNativeMessage() const { return m_LastNativeMessageType; }
  int GetIOSMajorVersionNumber() const;
  // The first number of a version at the end of an OS description, -1 without one.
  static int MajorVersionAtEnd(const std::string& description);
  bool IsOtherAudioPlaying() const { return false; }

  // Alerts
  void ShowNativeAlert(eNativeMessageType messageType, const std::string& title, const std::string& message,
                       const std::string& cancelButton);
  void ShowNativeAlert(eNativeMessageType messageType, const std::string& title, const std::string& message,
                       const std::string& cancelButton, const std::string& otherButton);
  void ShowVersionUpdate();
  void ShowVersionForceUpdate();
  void ShowReplayKitError();
  void ShowReplayKitUnavailable();
  static void _ShowNativeAlert(const std::string& title, const std::string& message, const std::string& cancelButton);
  static void _ShowNativeAlertTwoButtons(const std::string& title, const std::string& message,
                                         const std::string& cancelButton, const std::string& otherButton);
  static bool _CanOpenSettings() { return true; }
  static void _OpenSettings();

  // Sharing and screenshots
  engine::Texture2D* TakeScreenshot();
  void ShowShareSheet(const std::string& title, const std::string& subject, const engine::Texture2D* texture,
                      const std::string& url);
  static void _ShowShareSheet(const std::string& title, const std::string& subject,
                              std::span<const uint8_t> encodedImage, const std::string& url);
  void SaveTextureToCameraRoll(const engine::Texture2D*) {}

  // Links, checks and notifications
  std::string APP_IN_STORE_URL() const;
  std::string RATE_APP_URL() const { return APP_IN_STORE_URL(); }
  std::string SHARE_APP_URL() const;
  static void OpenZelmontOnAppStore();
  bool IsFacebookAppInstalled(bool forceRefresh);
  static bool _IsFacebookAppInstalled();
  void RegisterUserNotificationService(bool bRespondToNoPermissions);
  engine::Routine CheckNotificationPermissions_Delay(bool bRespondToNoPermissions);
  void _CheckUserNotificationPermissions(bool respondToNoPermissions);
  void _EnableUserNotification(bool) {}
  void ClearNotificationBadges() {}
  void EnableScreenEdgeProtection(bool) {}
  void SpotlightRegisterSearchTerms() {}
  bool RequestNativeAppReview() { return false; }
  bool IsReplayKitAvailable() const { return false; }
  bool IsReplayKitRecording() const { return false; }
  void ToggleReplayKit(bool) {}
  void ReplayKitStartRecording(bool) {}
  void ReplayKitStopRecording() {}
  static void TimestampLog(const std::string& message);

  void ReadVersionXML();
  void VeltoReachabilityCheck();

  // Fields, in the order the shell declares them.
  bool m_UseLocTransalation = true;
  eOnlineStatus m_OnlineStatus = ONLINE_STATUS_NONE;
  std::string m_BundleVersion;
  std::shared_ptr<const std::string> m_VersionXML;  // the version record (XML), set by the scene
  int m_P4Version = 0;
  std::string m_iOS_AppID = "000000000";
  static inline std::string m_UniqueGameID;
  eNativeMessageType m_LastNativeMessageType = NATIVE_MESSAGE_STANDARD;
  bool m_CanAccessOSSettings = false;
  std::string m_GameName = "Skelder";
  std::vector<cCoreSpotlightSetup> m_CoreSpotlightSetup;
  bool m_ShowingNativeMessage = false;
  platform::NetworkReachability m_AppReachability = platform::NetworkReachability::NotReachable;
  bool m_FacebookAppInstalled = false;
  bool m_HasCheckedForFacebookAppInstalled = false;
  // (status, wasOffline)
  static inline engine::Event<eOnlineStatus, bool> OnReachabilityChanged;
  // (top, bottom, left, right) in pixels, each time the device reports its safe area.
  static constinit inline engine::Event<float, float, float, float> OnSafeAreaChanged;
  std::unique_ptr<engine::Texture2D> m_ScreenshotTexture;

  static constexpr const char* kAppSettingsPath = "app/app_settings.json";

  ZelApp();
  ~ZelApp() override;

private:
  // The alert text: the translation of `term` when translating and there is one.
  std::string Text(const std::string& term, const std::string& defaultText, bool alwaysTranslate = false) const;
  void onReachabilityChanged(const std::string& text);
  void onSafeAreaChanged(const std::string& text);
  void onDontHaveUserNotificationPermissions();
  void onImageSaveFailed();
  void onNativeAlertCallback(const std::string& text);
};
