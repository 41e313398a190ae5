/*
 * Records the player's answer to a rate popup through one shared manager lookup, so a press with
 * no manager is logged and changes nothing.
 */
#include "services/rateme/cRateMeButtonResponder.h"

#include "core/Main.h"
#include "engine/Log.h"
#include "services/cRateMeManager.h"

namespace {
cRateMeManager* Manager() {
  cRateMeManager* manager = Main::RateMeManager.get();
  if (!manager) engine::Log::Error("[cRateMeButtonResponder] Trying to access cRateMeManager, but it's null!");
  return manager;
}
}  // namespace

void cRateMeButtonResponder::DoRateMe() {
  if (cRateMeManager* manager = Manager()) {
    // The status is stored before the URL is opened.
    manager->UpdateStatus(cRateMeManager::eRateMeStatus::RATED);
    manager->OpenRateMeViaURL();
  }
}

void cRateMeButtonResponder::DontRateMe() {
  if (cRateMeManager* manager = Manager()) manager->UpdateStatus(cRateMeManager::eRateMeStatus::DENIED);
}
