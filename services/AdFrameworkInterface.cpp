/*
 * Carries calls between the game and the native advert library. The AdFramework_* statics turn
 * their arguments into C types, call one library function by name and turn the answer back; the
 * component's own methods forward to them. Awake brings up the shared service, initialises the
 * library and then hands over the callback names. OnMessage and Update together turn the library's
 * requests into at most one drain a frame. OnApplicationQuit and OnDestroy share m_bTrunkClient,
 * so the service is released once for each Awake, whichever of them comes first.
 */
#include "services/AdFrameworkInterface.h"

#include "core/Main.h"
#include "core/app/ZelApp.h"
#include "core/app/ZelAppTrunkInterface.h"
#include "platform/veltoplugins/ZelAppAdsApi.h"

#include <cstdint>

// The entry point `fn` of the library, typed from its declaration.
#define ADS(fn, ...) Library().Call<decltype(&_AdFramework_##fn)>("_AdFramework_" #fn __VA_OPT__(, ) __VA_ARGS__)

namespace {
// Booleans cross the library boundary as 32-bit integers, 1 or 0. In the other direction the
// statics compare with 0, so any nonzero answer counts as true.
int32_t Flag(bool value) { return value ? 1 : 0; }
// Building a std::string from a null pointer is undefined, so null becomes nullopt first. An empty
// text is still a value: the caller can tell "no text" from "empty text".
std::optional<std::string> Copy(const char* text) {
  if (!text) return std::nullopt;
  return std::string(text);
}
}  // namespace

// ---------------------------------------------------------------- lifecycle

void AdFrameworkInterface::Awake() {
  Main::Register(Main::AdFrameworkInterface, this, "AdFrameworkInterface");
  // The shared service is up before the library's first call.
  ZelAppTrunkInterface::clientAwake();
  // Remembers that clientAwake has been called and still needs its clientDestroy; the quit and
  // destroy paths both test it.
  m_bTrunkClient = true;
  const std::string uuid = ZelApp::GetUniqueID();
  // The object's name is passed as it stands now; renaming the object later is not passed on to
  // the library.
  AdFramework_init(name(), m_Google_InitialiserJSON, uuid);
  // Plain texts from the editor, so the compiler can't check them: renaming a receiving method
  // means changing the matching string too.
  AdFramework_setRewardCallbacks(m_RewardCallbackObject, m_RewardQueuedFunction, m_RewardGivenFunction,
                                 m_AdvertPurchaseFunction, m_AdvertHasAudioFunction, m_BannerAdShowingFunction);
}

// Requests between two frames give one drain.
void AdFrameworkInterface::Update() {
  // The flag is cleared before the drain, so a request that arrives during the drain is kept for
  // the next frame instead of being wiped. Three requests before one Update still lead to a single
  // drain.
  if (!m_MessageQueueNeedsDraining) return;
  m_MessageQueueNeedsDraining = false;
  AdFramework_drainMessageQueue();
}

// Only notes the request; the drain itself waits for Update, outside the call that delivered the
// message. The argument is ignored, and false tells the sender that the method isn't handled here.
bool AdFrameworkInterface::OnMessage(const std::string& method, const std::string&) {
  if (method != kDrainMessage) return false;
  m_MessageQueueNeedsDraining = true;
  return true;
}

// The pause goes to the shared service alone; the advert library gets no call of its own from
// here.
void AdFrameworkInterface::OnApplicationPause(bool paused) { ZelAppTrunkInterface::clientPause(paused); }

// Reverse order of Awake: the library is stopped while the shared service is still up, and only
// then is the service released. Clearing the flag keeps a later OnDestroy from releasing it a
// second time.
void AdFrameworkInterface::OnApplicationQuit() {
  AdFramework_kill();
  if (m_bTrunkClient) ZelAppTrunkInterface::clientDestroy();
  m_bTrunkClient = false;
}

void AdFrameworkInterface::OnDestroy() {
  // Torn down without a quit (a scene unloaded, a test's engine ending): leave the
  // shared service's count as it was found.
  if (m_bTrunkClient) ZelAppTrunkInterface::clientDestroy();
  m_bTrunkClient = false;
  // The slot is emptied only if it still holds this object, so a binding that has registered since
  // then is kept. The cast gives the null pointer the type that Register needs.
  if (Main::AdFrameworkInterface.get() == this) Main::Register(Main::AdFrameworkInterface, static_cast<AdFrameworkInterface*>(nullptr), "AdFrameworkInterface");
}

// ---------------------------------------------------------------- entry points

NativeLibrary& AdFrameworkInterface::Library() {
  // Created on the first call and shared from then on, so the statics work without a component in
  // the scene. C++ makes this initialisation happen once even if several threads arrive together.
  static NativeLibrary library(FRAMEWORK_DLL);
  return library;
}

// The pointers from c_str() are good only while the strings live, which is guaranteed no longer
// than this call.
void AdFrameworkInterface::AdFramework_init(const std::string& gameObjectName, const std::string& json, const std::string& uuid) {
  ADS(init, gameObjectName.c_str(), json.c_str(), uuid.c_str());
}
// All six arguments have the same type, so two swapped ones would still compile. The order is
// callback object, reward queued, reward given, purchase, advert has audio, banner showing.
void AdFrameworkInterface::AdFramework_setRewardCallbacks(const std::string& callbackClass, const std::string& rewardQueued,
                                                          const std::string& reward, const std::string& purchase,
                                                          const std::string& adHasAudio, const std::string& bannerAdShowing) {
  ADS(setRewardCallbacks, callbackClass.c_str(), rewardQueued.c_str(), reward.c_str(), purchase.c_str(), adHasAudio.c_str(),
      bannerAdShowing.c_str());
}
void AdFrameworkInterface::AdFramework_drainMessageQueue() { ADS(drainMessageQueue); }
void AdFrameworkInterface::AdFramework_kill() { ADS(kill); }
void AdFrameworkInterface::AdFramework_setNewData(const std::string& data) { ADS(setNewData, data.c_str()); }
// True is what AdFrameworkManager takes as "an advert has started": it then blocks the game's
// input.
bool AdFrameworkInterface::AdFramework_showInterstitial(const std::string& location) {
  return ADS(showInterstitial, location.c_str()) != 0;
}
bool AdFrameworkInterface::AdFramework_canShowInterstitial(const std::string& location) {
  return ADS(canShowInterstitial, location.c_str()) != 0;
}
// Takes the currency as well as the location; the matching can-show question below asks by
// location alone.
bool AdFrameworkInterface::AdFramework_showRewardedVideo(const std::string& location, const std::string& currency) {
  return ADS(showRewardedVideo, location.c_str(), currency.c_str()) != 0;
}
bool AdFrameworkInterface::AdFramework_canShowRewardedVideo(const std::string& location) {
  return ADS(canShowRewardedVideo, location.c_str()) != 0;
}
bool AdFrameworkInterface::AdFramework_isActive() { return ADS(isActive) != 0; }
bool AdFrameworkInterface::AdFramework_showZMMessage(bool forced) { return ADS(showZMMessage, Flag(forced)) != 0; }
bool AdFrameworkInterface::AdFramework_canShowZMMessage(bool forced) { return ADS(canShowZMMessage, Flag(forced)) != 0; }
// The braces refuse a narrowing conversion, so a platform whose int is wider than 32 bits would
// stop the build here rather than cut the value.
void AdFrameworkInterface::AdFramework_paymentMade(int value) { ADS(paymentMade, int32_t{value}); }
void AdFrameworkInterface::AdFramework_setInterstitialBlockTime(int seconds) { ADS(setInterstitialBlockTime, int32_t{seconds}); }
// Numbers come back unchanged, with no conversion to mark a failure. A 0 from a missing library
// therefore looks the same as a real 0.
int AdFrameworkInterface::AdFramework_getInterstitialBlockTime() { return ADS(getInterstitialBlockTime); }
int AdFrameworkInterface::AdFramework_getInterstitialSkipCount(const std::string& location) {
  return ADS(getInterstitialSkipCount, location.c_str());
}
int AdFrameworkInterface::AdFramework_getInterstitialsRemaining(const std::string& location) {
  return ADS(getInterstitialsRemaining, location.c_str());
}
bool AdFrameworkInterface::AdFramework_hasInterstitialCache() { return ADS(hasInterstitialCache) != 0; }
bool AdFrameworkInterface::AdFramework_hasRewardedVideoCache() { return ADS(hasRewardedVideoCache) != 0; }
bool AdFrameworkInterface::AdFramework_hasZMMessageCache() { return ADS(hasZMMessageCache) != 0; }
// The location goes as text and the switch as 1 or 0, in the order of the library's declaration.
void AdFrameworkInterface::AdFramework_resetInterstitialShownCounter(const std::string& location, bool useRemoteOffset) {
  ADS(resetInterstitialShownCounter, location.c_str(), Flag(useRemoteOffset));
}
int AdFrameworkInterface::AdFramework_getInterstitialAvailableTime(const std::string& location) {
  return ADS(getInterstitialAvailableTime, location.c_str());
}
int AdFrameworkInterface::AdFramework_getRewardedVideoAvailableTime(const std::string& location) {
  return ADS(getRewardedVideoAvailableTime, location.c_str());
}
int AdFrameworkInterface::AdFramework_getRewardedVideosRemaining(const std::string& location) {
  return ADS(getRewardedVideosRemaining, location.c_str());
}
int AdFrameworkInterface::AdFramework_getRewardForNonPremiumCurrency(const std::string& currency) {
  return ADS(getRewardForNonPremiumCurrency, currency.c_str());
}
// nullopt means the library returned no text at all; callers have to test for it before reading
// the currency.
std::optional<std::string> AdFrameworkInterface::AdFramework_getRewardCurrencyForLocation(const std::string& location) {
  return Copy(ADS(getRewardCurrencyForLocation, location.c_str()));
}
// The amount comes from a call separate from the currency's, so a location without a reward has to
// be recognised through the currency or the value, not through an error.
int AdFrameworkInterface::AdFramework_getRewardValueForLocation(const std::string& location) {
  return ADS(getRewardValueForLocation, location.c_str());
}
std::optional<std::string> AdFrameworkInterface::AdFramework_getRewardFallbackForLocation(const std::string& location) {
  return Copy(ADS(getRewardFallbackForLocation, location.c_str()));
}
bool AdFrameworkInterface::AdFramework_showOfferWall(const std::string& location) { return ADS(showOfferWall, location.c_str()) != 0; }
bool AdFrameworkInterface::AdFramework_canShowOfferWall(const std::string& location) {
  return ADS(canShowOfferWall, location.c_str()) != 0;
}
// The switch becomes 1 or 0 while the timer stays a float, as the two travel to the library
// differently.
void AdFrameworkInterface::AdFramework_enableOfferWallVCSCheck(bool enable, float tickTimer) {
  ADS(enableOfferWallVCSCheck, Flag(enable), tickTimer);
}
void AdFrameworkInterface::AdFramework_enableVideoLogMessages(bool enable) { ADS(enableVideoLogMessages, Flag(enable)); }
bool AdFrameworkInterface::AdFramework_showAdBanner(const std::string& location) { return ADS(showAdBanner, location.c_str()) != 0; }
void AdFrameworkInterface::AdFramework_hideAdBanner() { ADS(hideAdBanner); }
void AdFrameworkInterface::AdFramework_setBannerBlockTime(int seconds) { ADS(setBannerBlockTime, int32_t{seconds}); }
int AdFrameworkInterface::AdFramework_getBannerBlockTime() { return ADS(getBannerBlockTime); }
bool AdFrameworkInterface::AdFramework_getBannerPaymentBlock() { return ADS(getBannerPaymentBlock) != 0; }
bool AdFrameworkInterface::AdFramework_getInterstitialPaymentBlock() { return ADS(getInterstitialPaymentBlock) != 0; }
void AdFrameworkInterface::AdFramework_setDeviceOrientation(bool portrait) { ADS(setDeviceOrientation, Flag(portrait)); }

// ---------------------------------------------------------------- forwarding

void AdFrameworkInterface::SetNewData(const std::string& data) { AdFramework_setNewData(data); }
// Goes straight to the library. The game-state checks and the input blocker belong to
// AdFrameworkManager::ShowInterstitial, so a caller that uses this one gets neither.
bool AdFrameworkInterface::ShowInterstitial(const std::string& location) { return AdFramework_showInterstitial(location); }
bool AdFrameworkInterface::CanShowInterstitial(const std::string& location) { return AdFramework_canShowInterstitial(location); }
// Also without the input blocker, which AdFrameworkManager::ShowRewardedVideo raises when the
// video starts.
bool AdFrameworkInterface::ShowRewardedVideo(const std::string& location, const std::string& currency) {
  return AdFramework_showRewardedVideo(location, currency);
}
bool AdFrameworkInterface::CanShowRewardedVideo(const std::string& location) { return AdFramework_canShowRewardedVideo(location); }
// Virtual, and the manager asks through the registered binding first, so an override decides what
// the game sees.
bool AdFrameworkInterface::IsActive() const { return AdFramework_isActive(); }
bool AdFrameworkInterface::ShowZMMessage(bool forced) { return AdFramework_showZMMessage(forced); }
bool AdFrameworkInterface::CanShowZMMessage(bool forced) { return AdFramework_canShowZMMessage(forced); }
// Passes the caller's value on, whereas the manager reports a payment with a fixed 1 through the
// static.
void AdFrameworkInterface::SetPaymentMade(int value) { AdFramework_paymentMade(value); }
void AdFrameworkInterface::SetInterstitialBlockTime(int seconds) { AdFramework_setInterstitialBlockTime(seconds); }
// Virtual like the two counts below; the manager reads it when it logs why an interstitial did not
// start.
int AdFrameworkInterface::GetInterstitialBlockTime() const { return AdFramework_getInterstitialBlockTime(); }
// The manager's gate rests on this answer: 0 blocks an interstitial as long as the offer page has
// not been shown.
int AdFrameworkInterface::GetInterstitialSkipCount(const std::string& location) const {
  return AdFramework_getInterstitialSkipCount(location);
}
int AdFrameworkInterface::GetInterstitialsRemaining(const std::string& location) const {
  return AdFramework_getInterstitialsRemaining(location);
}
bool AdFrameworkInterface::HasInterstitialCache() { return AdFramework_hasInterstitialCache(); }
bool AdFrameworkInterface::HasRewardedVideoCache() { return AdFramework_hasRewardedVideoCache(); }
bool AdFrameworkInterface::HasZMMessageCache() { return AdFramework_hasZMMessageCache(); }
// Returns nothing, so a caller that needs the result has to read the counts again afterwards.
void AdFrameworkInterface::ResetInterstitialShownCounter(const std::string& location, bool useRemoteOffset) {
  AdFramework_resetInterstitialShownCounter(location, useRemoteOffset);
}
int AdFrameworkInterface::GetInterstitialAvailableTime(const std::string& location) {
  return AdFramework_getInterstitialAvailableTime(location);
}
int AdFrameworkInterface::GetRewardedVideoAvailableTime(const std::string& location) {
  return AdFramework_getRewardedVideoAvailableTime(location);
}
int AdFrameworkInterface::GetRewardedVideosRemaining(const std::string& location) {
  return AdFramework_getRewardedVideosRemaining(location);
}
int AdFrameworkInterface::GetRewardForNonPremiumCurrency(const std::string& currency) {
  return AdFramework_getRewardForNonPremiumCurrency(currency);
}
// Keeps the difference between no text (nullopt) and an empty one on its way to the caller.
std::optional<std::string> AdFrameworkInterface::GetRewardCurrencyForLocation(const std::string& location) {
  return AdFramework_getRewardCurrencyForLocation(location);
}
int AdFrameworkInterface::GetRewardValueForLocation(const std::string& location) {
  return AdFramework_getRewardValueForLocation(location);
}
std::optional<std::string> AdFrameworkInterface::GetRewardFallbackForLocation(const std::string& location) {
  return AdFramework_getRewardFallbackForLocation(location);
}
bool AdFrameworkInterface::ShowOfferWall(const std::string& location) { return AdFramework_showOfferWall(location); }
bool AdFrameworkInterface::CanShowOfferWall(const std::string& location) { return AdFramework_canShowOfferWall(location); }
void AdFrameworkInterface::EnableOfferWallVCSCheck(bool enable, float tickTimer) { AdFramework_enableOfferWallVCSCheck(enable, tickTimer); }
void AdFrameworkInterface::EnableVideoLogMessages(bool enable) { AdFramework_enableVideoLogMessages(enable); }
// The library calls this showAdBanner; the shorter name exists only on the game's side, and the
// same goes for HideBanner.
bool AdFrameworkInterface::ShowBanner(const std::string& location) { return AdFramework_showAdBanner(location); }
void AdFrameworkInterface::HideBanner() { AdFramework_hideAdBanner(); }
void AdFrameworkInterface::SetBannerBlockTime(int seconds) { AdFramework_setBannerBlockTime(seconds); }
int AdFrameworkInterface::GetBannerBlockTime() { return AdFramework_getBannerBlockTime(); }
bool AdFrameworkInterface::GetBannerPaymentBlock() { return AdFramework_getBannerPaymentBlock(); }
bool AdFrameworkInterface::GetInterstitialPaymentBlock() { return AdFramework_getInterstitialPaymentBlock(); }
void AdFrameworkInterface::SetDeviceOrientation(bool portrait) { AdFramework_setDeviceOrientation(portrait); }
