#include "services/AdFrameworkManager.h"

#include "core/Main.h"
#include "core/save/cSaveDataComponent_Player.h"
#include "gameflow/cGameManager.h"
#include "engine/Log.h"
#include "services/AdFrameworkInterface.h"
#include "ui/cPage.h"
#include "ui/cUIManager.h"

namespace {
[[maybe_unused]] const int g_PaymentHook = cSaveDataComponent_Player::OnPaymentMade.Add([] {
  if (auto* adverts = Main::AdFrameworkManager.get()) adverts->SetPaymentMade();
});
}  // namespace

void AdFrameworkManager::Awake() { Main::Register(Main::AdFrameworkManager, this, "AdFrameworkManager"); }

bool AdFrameworkManager::IsActive() const { return Main::AdFrameworkInterface && Main::AdFrameworkInterface->IsActive(); }

bool AdFrameworkManager::ShowInterstitial(const std::string& location) {
  if (!Main::GameManager || !Main::GameManager->ShouldShowAdverts()) {
    engine::Log::Info("AdFramework - Show Interstitial failed - interstitials currently blocked");
    return false;
  }
  const int skipCount = Main::AdFrameworkInterface ? Main::AdFrameworkInterface->GetInterstitialSkipCount(location) : 0;
  const bool offerShown = Main::UIManager && Main::UIManager->GetPageShownCount(cPage::ePage::DISABLE_ADS_SCREEN) > 0;
  if (offerShown || skipCount != 0) {
    engine::Log::Info("AdFramework - Show Interstitial started");
    // No native library to show one yet: report why nothing came up.
    engine::Log::Info("Skip location for {0} = {1}", location, skipCount);
    engine::Log::Info("Interstitial block time = {0}",
                      Main::AdFrameworkInterface ? Main::AdFrameworkInterface->GetInterstitialBlockTime() : 0);
    return false;
  }
  engine::Log::Info("AdFramework - Show Interstitial failed - block ads popup not shown yet");
  return false;
}

void AdFrameworkManager::SetPaymentMade() { AdFrameworkInterface::AdFramework_paymentMade(1); }
