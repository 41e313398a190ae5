#include "services/cVideoAdsManager.h"

#include "core/Main.h"
#include "engine/Log.h"

void cVideoAdsManager::Awake() { Main::Register(Main::VideoAdsManager, this, "VideoAdsManager"); }

void cVideoAdsManager::AttemptToWatchVideo(eAdType type, cGameManager::eState onSuccessState, cPage::ePage controllingPage) {
  m_CurrentAdType = type;
  m_OnSuccessState = onSuccessState;
  m_ControllingPage = controllingPage;
  engine::Log::Info("[cVideoAdsManager] (AttemptToWatchVideo) No rewarded video available for type {0}",
                    static_cast<int>(type));
}
