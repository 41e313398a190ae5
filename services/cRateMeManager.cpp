#include "services/cRateMeManager.h"

#include "core/Main.h"
#include "core/app/URLBuilder.h"
#include "engine/Application.h"
#include "engine/PlayerPrefs.h"

void cRateMeManager::Awake() { Main::Register(Main::RateMeManager, this, "RateMeManager"); }

cRateMeManager::eRateMeStatus cRateMeManager::Status() const {
  return static_cast<eRateMeStatus>(
      engine::PlayerPrefs::GetInt(kStatusKey, static_cast<int>(eRateMeStatus::NOT_ASKED)));
}

bool cRateMeManager::IsWaitingToBeAsked() const { return Status() == eRateMeStatus::NOT_ASKED; }

bool cRateMeManager::HasRatingBeenGiven() const { return Status() == eRateMeStatus::RATED; }

bool cRateMeManager::TryShowRateMePopupAndClearConditions() { return false; }

void cRateMeManager::PlayerResponse_DontRateMe() {
  engine::PlayerPrefs::SetInt(kStatusKey, static_cast<int>(eRateMeStatus::DENIED));
}

void cRateMeManager::PlayerResponse_DoRateMe() {
  engine::PlayerPrefs::SetInt(kStatusKey, static_cast<int>(eRateMeStatus::RATED));
  const std::string link = URLBuilder::GetAppInStoreURL(Main::ZelApp.get());
  if (!link.empty()) engine::Application::OpenURL(link);
}
