#pragma once
// The binding of the maker's native advert library "zelappads-veltoplugin": it wakes
// the shared native service, initialises the library with where to send its callbacks,
// drains the library's message queue once in the frame after the library asks
// ("DrainMessageQueue" to this object), and kills the library when the app quits.
// The AdFramework_* statics are the library's entry points (the advert manager calls
// them directly); every other caller uses the forwarding operations, which add nothing.
// A missing library answers false, 0 and null texts (NativeLibrary).
#include "engine/Component.h"
#include "services/NativeLibrary.h"

#include <optional>
#include <string>

class AdFrameworkInterface : public engine::Component {
public:
  static constexpr const char* FRAMEWORK_DLL = "zelappads-veltoplugin";
  static constexpr const char* kDrainMessage = "DrainMessageQueue";

  // Editor-set. Only the Google initialiser is passed; the library reads it, the game never does.
  std::string m_IOS_InitialiserJSON = "{}";
  std::string m_Google_InitialiserJSON = "{}";
  std::string m_Amazon_InitialiserJSON = "{}";
  // The scene object and its methods that receive the library's callbacks.
  std::string m_RewardCallbackObject;
  std::string m_RewardQueuedFunction;
  std::string m_RewardGivenFunction;
  std::string m_AdvertPurchaseFunction;
  std::string m_AdvertHasAudioFunction;
  std::string m_BannerAdShowingFunction;
  bool m_MessageQueueNeedsDraining = false;

  void Awake() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;
  bool OnMessage(const std::string& method, const std::string& argument) override;

  // Forwarding operations. The four virtual ones are what the game flow and the input
  // manager ask, and what their tests stand in for.
  void SetNewData(const std::string& data);
  bool ShowInterstitial(const std::string& location);
  bool CanShowInterstitial(const std::string& location);
  bool ShowRewardedVideo(const std::string& location, const std::string& currency);
  bool CanShowRewardedVideo(const std::string& location);
  virtual bool IsActive() const;
  bool ShowZMMessage(bool forced);
  bool CanShowZMMessage(bool forced);
  void SetPaymentMade(int value);
  void SetInterstitialBlockTime(int seconds);
  virtual int GetInterstitialBlockTime() const;  // seconds
  virtual int GetInterstitialSkipCount(const std::string& location) const;
  virtual int GetInterstitialsRemaining(const std::string& location) const;
  bool HasInterstitialCache();
  bool HasRewardedVideoCache();
  bool HasZMMessageCache();
  void ResetInterstitialShownCounter(const std::string& location, bool useRemoteOffset);
  int GetInterstitialAvailableTime(const std::string& location);
  int GetRewardedVideoAvailableTime(const std::string& location);
  int GetRewardedVideosRemaining(const std::string& location);
  int GetRewardForNonPremiumCurrency(const std::string& currency);
  std::optional<std::string> GetRewardCurrencyForLocation(const std::string& location);
  int GetRewardValueForLocation(const std::string& location);
  std::optional<std::string> GetRewardFallbackForLocation(const std::string& location);
  bool ShowOfferWall(const std::string& location);
  bool CanShowOfferWall(const std::string& location);
  void EnableOfferWallVCSCheck(bool enable, float tickTimer);
  void EnableVideoLogMessages(bool enable);
  bool ShowBanner(const std::string& location);
  void HideBanner();
  void SetBannerBlockTime(int seconds);
  int GetBannerBlockTime();
  bool GetBannerPaymentBlock();
  bool GetInterstitialPaymentBlock();
  void SetDeviceOrientation(bool portrait);

  // The entry points. Texts go as NUL-terminated UTF-8; a returned text is copied.
  static NativeLibrary& Library();
  static void AdFramework_init(const std::string& gameObjectName, const std::string& json, const std::string& uuid);
  static void AdFramework_setRewardCallbacks(const std::string& callbackClass, const std::string& rewardQueued,
                                             const std::string& reward, const std::string& purchase,
                                             const std::string& adHasAudio, const std::string& bannerAdShowing);
  static void AdFramework_drainMessageQueue();
  static void AdFramework_kill();
  static void AdFramework_setNewData(const std::string& data);
  static bool AdFramework_showInterstitial(const std::string& location);
  static bool AdFramework_canShowInterstitial(const std::string& location);
  static bool AdFramework_showRewardedVideo(const std::string& location, const std::string& currency);
  static bool AdFramework_canShowRewardedVideo(const std::string& location);
  static bool AdFramework_isActive();
  static bool AdFramework_showZMMessage(bool forced);
  static bool AdFramework_canShowZMMessage(bool forced);
  static void AdFramework_paymentMade(int value);
  static void AdFramework_setInterstitialBlockTime(int seconds);
  static int AdFramework_getInterstitialBlockTime();
  static int AdFramework_getInterstitialSkipCount(const std::string& location);
  static int AdFramework_getInterstitialsRemaining(const std::string& location);
  static bool AdFramework_hasInterstitialCache();
  static bool AdFramework_hasRewardedVideoCache();
  static bool AdFramework_hasZMMessageCache();
  static void AdFramework_resetInterstitialShownCounter(const std::string& location, bool useRemoteOffset);
  static int AdFramework_getInterstitialAvailableTime(const std::string& location);
  static int AdFramework_getRewardedVideoAvailableTime(const std::string& location);
  static int AdFramework_getRewardedVideosRemaining(const std::string& location);
  static int AdFramework_getRewardForNonPremiumCurrency(const std::string& currency);
  static std::optional<std::string> AdFramework_getRewardCurrencyForLocation(const std::string& location);
  static int AdFramework_getRewardValueForLocation(const std::string& location);
  static std::optional<std::string> AdFramework_getRewardFallbackForLocation(const std::string& location);
  static bool AdFramework_showOfferWall(const std::string& location);
  static bool AdFramework_canShowOfferWall(const std::string& location);
  static void AdFramework_enableOfferWallVCSCheck(bool enable, float tickTimer);
  static void AdFramework_enableVideoLogMessages(bool enable);
  static bool AdFramework_showAdBanner(const std::string& location);
  static void AdFramework_hideAdBanner();
  static void AdFramework_setBannerBlockTime(int seconds);
  static int AdFramework_getBannerBlockTime();
  static bool AdFramework_getBannerPaymentBlock();
  static bool AdFramework_getInterstitialPaymentBlock();
  static void AdFramework_setDeviceOrientation(bool portrait);

private:
  bool m_bTrunkClient = false;
};
