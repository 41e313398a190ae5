/*
 * Takes one rewarded video from the request to its outcome. AttemptToWatchVideo stores who asked
 * and how many reward messages the advert manager has seen so far, then enables the component.
 * Update runs only while it is enabled, and waits for that count to move or for the timeout.
 * HandleOutcome then pays the reward or brings the asking page back, and clears the pending state.
 * m_ViewAttempted is true from a successful start until the outcome is handled, and it blocks a
 * second request.
 */
#include "services/cVideoAdsManager.h"

#include "core/Main.h"
#include "core/app/ZelApp.h"
#include "engine/Time.h"
#include "platform/localisation/Localisation.h"
#include "progression/cZelStoreManager.h"
#include "services/AdFrameworkInterface.h"
#include "services/AdFrameworkManager.h"
#include "services/cAnalyticsManager.h"
#include "ui/cUIManager.h"

#include <algorithm>
#include <limits>

namespace {
using P = cPage::ePage;
using S = cGameManager::eState;

std::string Term(const char* term) { return platform::Localisation::GetTranslation(term); }

bool AdvertOnScreen() { return Main::AdFrameworkManager && Main::AdFrameworkManager->IsActive(); }
}  // namespace

cVideoAdsManager::cVideoAdsManager() {
  m_AdsData = {
      {eAdType::NONE, {"", ""}},
      {eAdType::DISABLE_ADS, {"AdsPopup", "DisableAds"}},
      {eAdType::FREE_COINS, {"FreeCoins", "FreeCoins"}},
      {eAdType::CONTINUE_GAME, {"Continue", "Continue"}},
      {eAdType::LOCKERS, {"Lockers", "Lockers"}},
      {eAdType::DOUBLE_REWARD, {"FreeGift", "FreeGift"}},
  };
}

void cVideoAdsManager::Awake() {
  Main::Register(Main::VideoAdsManager, this, "VideoAdsManager");
  SetEnabled(false);
  m_AudioHandler = AdFrameworkManager::AdvertsHaveAudio.Add([this](bool hasAudio) { AdvertsHaveAudio(hasAudio); });
}

// The event is static and outlives this component, so the handler, which captured this, has to be
// removed here. The registration is cleared only while it still points at this object; a manager
// registered later keeps its place.
void cVideoAdsManager::OnDestroy() {
  AdFrameworkManager::AdvertsHaveAudio.Remove(m_AudioHandler);
  if (Main::VideoAdsManager.get() == this)
    Main::Register(Main::VideoAdsManager, static_cast<cVideoAdsManager*>(nullptr), "VideoAdsManager");
}

std::string cVideoAdsManager::GetLocation(eAdType type) const {
  auto it = m_AdsData.find(type);
  return it == m_AdsData.end() ? std::string() : it->second.m_Location;
}
std::string cVideoAdsManager::GetCurrency(eAdType type) const {
  auto it = m_AdsData.find(type);
  return it == m_AdsData.end() ? std::string() : it->second.m_Currency;
}

bool cVideoAdsManager::IsBusy() const { return AdvertOnScreen() || m_ViewAttempted; }

void cVideoAdsManager::AdvertsHaveAudio(bool hasAudio) {
  if (hasAudio) cUIManager::Hide(P::VIDEO_LOADING_SCREEN);
}

void cVideoAdsManager::AttemptToWatchVideo(eAdType type, cGameManager::eState onSuccessState, cPage::ePage controllingPage) {
  // A second press while one is pending, or any advert up, is ignored without a word.
  if (AdvertOnScreen() || m_ViewAttempted) return;
  m_CurrentAdType = type;
  m_OnSuccessState = onSuccessState;
  m_ControllingPage = controllingPage;
  AdFrameworkManager* adverts = Main::AdFrameworkManager.get();
  // Taken before the video is asked for, so that a message arriving during the call still counts
  // as news. With 3 messages at the start, Update reads 3 as no answer yet and 4 as this video's
  // answer.
  m_RewardMessagesAtStart = adverts ? adverts->GetRewardMessageCount() : 0;
  m_fWaitedForOutcome = 0.0f;
  m_ViewAttempted = adverts && adverts->ShowRewardedVideo(GetLocation(type), GetCurrency(type));
  if (m_ViewAttempted) {
    cUIManager::Show(P::VIDEO_LOADING_SCREEN);
    if (controllingPage != P::NOT_SET) cUIManager::Hide(controllingPage);
    SetEnabled(true);
    return;
  }
  // Nothing was started: the controlling page was not hidden, and VideoOutcome is not raised for
  // this request.
  if (Main::AnalyticsManager) Main::AnalyticsManager->LogVideoUnavailable(GetLocation(type));
  if (Main::ZelApp)
    Main::ZelApp->ShowNativeAlert(ZelApp::NATIVE_MESSAGE_STANDARD, Term("UI/Video/UnavailableTitle"),
                                  Term("UI/Video/UnavailableDescription"), Term("UI/General/OKButton"));
  // The free gift's doubling greys its buttons while it asks; give them back.
  if (cPage* gift = Main::UIManager ? Main::UIManager->TryGetPage(P::FREE_GIFT_SCREEN) : nullptr; gift && gift->IsPageActive())
    gift->SetButtonsInteractable(true);
  SetEnabled(false);
}

void cVideoAdsManager::Update() {
  // Time with an advert up does not count. If 6 seconds pass before the video appears, the wait
  // starts again from 0 once it has gone.
  if (!m_ViewAttempted || AdvertOnScreen()) {
    m_fWaitedForOutcome = 0.0f;
    return;
  }
  // The library may end a video before its reward message has been drained to us (or
  // before it has even put the video up): wait for this video's own message, for a while.
  const AdFrameworkManager* adverts = Main::AdFrameworkManager.get();
  if (adverts && adverts->GetRewardMessageCount() == m_RewardMessagesAtStart) {
    m_fWaitedForOutcome += engine::Time::unscaledDeltaTime();
    if (m_fWaitedForOutcome < kOutcomeTimeout) return;
    HandleOutcome(0);
    return;
  }
  HandleOutcome(adverts ? adverts->GetRewardOfLastMessage(GetCurrency(m_CurrentAdType)) : 0);
}

// Only FREE_COINS and DISABLE_ADS are paid out here; for the other kinds the effect is left to the
// success state and to listeners of VideoOutcome.
void cVideoAdsManager::HandleOutcome(int amount) {
  cUIManager::Hide(P::VIDEO_LOADING_SCREEN);
  const std::string location = GetLocation(m_CurrentAdType);
  if (amount <= 0) {
    if (Main::AnalyticsManager) Main::AnalyticsManager->LogVideoNotComplete(location);
    if (m_ControllingPage != P::NOT_SET) cUIManager::Show(m_ControllingPage);
  } else {
    if (m_CurrentAdType == eAdType::FREE_COINS && Main::ZelStoreManager) {
      Main::ZelStoreManager->GiveItemForFree("currency_coins", amount, "Video Reward", false);
    } else if (m_CurrentAdType == eAdType::DISABLE_ADS) {
      // The reward is in minutes.
      const int seconds = std::min(amount, std::numeric_limits<int>::max() / 60) * 60;
      // The cap on the minutes keeps the product inside an int: a reward of 30 gives 1800 seconds,
      // and anything above 35791394 minutes gives 2147483640.
      if (Main::AdFrameworkInterface) Main::AdFrameworkInterface->SetInterstitialBlockTime(seconds);
      else AdFrameworkInterface::AdFramework_setInterstitialBlockTime(seconds);
      if (Main::AnalyticsManager) Main::AnalyticsManager->LogAdvertRemovalScreen(cAnalyticsManager::eAdvertRemoval::Video);
    }
    if (Main::AnalyticsManager) Main::AnalyticsManager->LogVideoWatched(location);
    if (m_OnSuccessState != S::NONE && Main::GameManager) Main::GameManager->StartState(m_OnSuccessState, false);
  }
  // The pending state is cleared before the event goes out, so a listener may ask for another
  // video at once. Disabling after the event would stop the Update that new video relies on.
  m_ViewAttempted = false;
  SetEnabled(false);
  VideoOutcome(m_CurrentAdType, amount);
}
