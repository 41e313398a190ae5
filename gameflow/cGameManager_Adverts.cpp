// cGameManager: the advert decision. Whether a run may end in an interstitial, and
// whether the offer to turn adverts off is shown before it.
#include "gameflow/cGameManager.h"

#include "core/Main.h"
#include "core/save/cSaveDataComponent_Player.h"
#include "core/save/cSaveDataComponent_Stats.h"
#include "engine/Clock.h"
#include "progression/cTweakablesManager.h"
#include "progression/cZelStoreManager.h"
#include "services/AdFrameworkInterface.h"
#include "services/AdFrameworkManager.h"
#include "ui/cUIManager.h"

#include <chrono>

namespace {
using P = cPage::ePage;
using S = cGameManager::eState;
}  // namespace

// Starts at StartStateAfterAds, which remembers the location and the follow-on state, then asks
// ShouldShowAdverts. A refusal there goes straight to the follow-on state; otherwise the flow
// enters either the offer page or the interstitial state, depending on how recently
// SetAdsPageClosedTime was called and on the counts kept for the location. Missing stats refuse
// adverts, while a missing player save, store or advert interface only skips its own check.
bool cGameManager::ShouldShowAdverts() const {
  const int runsBeforeFirst = cTweakablesManager::Current().m_nNumberOfRunsBeforeFirstInterstitial;
  const auto* stats = Main::SaveDataStats();
  if (!stats || stats->GetNumberOfCompletedRuns() < runsBeforeFirst) return false;
  const auto* player = Main::SaveDataPlayer();
  if (player && player->GetPlayerSetting(cSaveDataComponent_Player::PLAYER_HAS_DISABLED_ADVERTS)) return false;
  if (Main::ZelStoreManager && Main::ZelStoreManager->GetItemBalance("remove_adverts_01") != 0) return false;
  if (Main::AdFrameworkInterface && Main::AdFrameworkInterface->GetInterstitialBlockTime() >= 1) return false;
  return true;
}

void cGameManager::SetAdsPageClosedTime() { m_BlockAdsPopupShownTime = engine::Clock::Now(); }

void cGameManager::StartStateAfterAds(const std::string& location, eState followOnState) {
  m_AdsLocation = location;
  m_AdsFollowOnState = followOnState;
  if (!ShouldShowAdverts()) {
    StartState(followOnState, false);
    return;
  }
  // Set once adverts are allowed, before either advert state starts, so HasShownAds is already
  // true when their entry code runs.
  m_bShowedAds = true;
  const DateTime now = engine::Clock::Now();
  const int popupTime = cTweakablesManager::Current().m_DisableAdsPopupTime;
  const bool offerShown = Main::UIManager && Main::UIManager->GetPageShownCount(P::DISABLE_ADS_SCREEN) > 0;
  // With a popup time of 300 seconds, an offer closed 240 seconds ago still counts as recent and
  // one closed 360 seconds ago does not. The 1970 default counts as long ago.
  const bool offerClosedRecently = m_BlockAdsPopupShownTime >= now - std::chrono::seconds(popupTime);
  auto* ads = Main::AdFrameworkInterface.get();
  const bool straightToInterstitial =
      (offerShown && offerClosedRecently) || (ads && ads->GetInterstitialSkipCount(location) != 0);
  // With no advert interface, or none remaining here, control falls through to the interstitial
  // branch.
  if (!straightToInterstitial && ads && ads->GetInterstitialsRemaining(location) != 0) {
    StartState(S::SHOWING_ADS, false);
    return;
  }
  if (Main::AdFrameworkManager) Main::AdFrameworkManager->ShowInterstitial(m_AdsLocation);
  StartState(S::ADS_SHOW_INTERSTITIAL_THEN_CARRY_ON, false);
}
