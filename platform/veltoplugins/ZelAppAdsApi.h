#pragma once
// The C entry points of the maker's native advert library "zelappads-veltoplugin".
// The game never links against it: AdFrameworkInterface looks each one up by name and
// takes its type from here, so the two sides cannot drift apart. bool is a 32-bit 0 or
// 1; texts are NUL-terminated UTF-8, and a returned text stays the library's.
#include <cstdint>

extern "C" {
// Lifecycle and queue, called only by the binding.
void _AdFramework_init(const char* gameObjectName, const char* json, const char* uuid);
void _AdFramework_setRewardCallbacks(const char* callbackClass, const char* callbackRewardQueuedFunction,
                                     const char* callbackRewardFunction, const char* callbackPurchaseFunction,
                                     const char* callbackAdHasAudioFunction, const char* callbackBannerAdShowingFunction);
void _AdFramework_drainMessageQueue();
void _AdFramework_kill();

void _AdFramework_setNewData(const char* strData);
int32_t _AdFramework_showInterstitial(const char* pszLocation);
int32_t _AdFramework_canShowInterstitial(const char* pszLocation);
int32_t _AdFramework_showRewardedVideo(const char* pszLocation, const char* pszCurrency);
int32_t _AdFramework_canShowRewardedVideo(const char* pszLocation);
int32_t _AdFramework_isActive();
int32_t _AdFramework_showZMMessage(int32_t bForced);
int32_t _AdFramework_canShowZMMessage(int32_t bForced);
void _AdFramework_paymentMade(int32_t nValue);
void _AdFramework_setInterstitialBlockTime(int32_t nSeconds);
int32_t _AdFramework_getInterstitialBlockTime();
int32_t _AdFramework_getInterstitialSkipCount(const char* pszLocation);
int32_t _AdFramework_getInterstitialsRemaining(const char* pszLocation);

int32_t _AdFramework_hasInterstitialCache();
int32_t _AdFramework_hasRewardedVideoCache();
int32_t _AdFramework_hasZMMessageCache();
void _AdFramework_resetInterstitialShownCounter(const char* pszLocation, int32_t bUseRemoteOffset);
int32_t _AdFramework_getInterstitialAvailableTime(const char* pszLocation);
int32_t _AdFramework_getRewardedVideoAvailableTime(const char* pszLocation);
int32_t _AdFramework_getRewardedVideosRemaining(const char* pszLocation);
int32_t _AdFramework_getRewardForNonPremiumCurrency(const char* pszCurrency);
const char* _AdFramework_getRewardCurrencyForLocation(const char* pszLocation);
int32_t _AdFramework_getRewardValueForLocation(const char* pszLocation);
const char* _AdFramework_getRewardFallbackForLocation(const char* pszLocation);
int32_t _AdFramework_showOfferWall(const char* pszLocation);
int32_t _AdFramework_canShowOfferWall(const char* pszLocation);
void _AdFramework_enableOfferWallVCSCheck(int32_t bEnable, float fSetTickTimer);
void _AdFramework_enableVideoLogMessages(int32_t bEnable);
int32_t _AdFramework_showAdBanner(const char* pszLocation);
void _AdFramework_hideAdBanner();
void _AdFramework_setBannerBlockTime(int32_t nSeconds);
int32_t _AdFramework_getBannerBlockTime();
int32_t _AdFramework_getBannerPaymentBlock();
int32_t _AdFramework_getInterstitialPaymentBlock();
void _AdFramework_setDeviceOrientation(int32_t bPortrait);
}
