#include "services/ZMMessageManager.h"

#include "core/Main.h"
#include "ui/cPage.h"
#include "ui/cUIManager.h"

void ZMMessageManager::Awake() { Main::Register(Main::ZMMessageManager, this, "ZMMessageManager"); }

bool ZMMessageManager::IsBusy() const {
  return Main::UIManager && Main::UIManager->IsPageActive(cPage::ePage::ZELMONT_MESSAGE_SCREEN);
}

bool ZMMessageManager::ShowInterstitial(bool) { return false; }
