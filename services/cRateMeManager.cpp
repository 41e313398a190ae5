/*
 * Decides when the player may be asked to rate the app and keeps the answer in the settings. Start
 * builds the rules, loads the stored answer, time and build, and resets them when the build has
 * changed. A caller then asks TryShowRateMePopupAndClearConditions, shows the prompt itself on
 * true, and hands the answer to one of the PlayerResponse methods. The Update methods write a
 * member and its stored key together.
 */
#include "services/cRateMeManager.h"

#include "core/Main.h"
#include "core/app/URLBuilder.h"
#include "core/app/ZelApp.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/PlayerPrefs.h"

namespace {
int NowSeconds() { return static_cast<int>(engine::Clock::UnixSeconds()); }

// The stored integer, or `fallback` stored first when the key is missing.
int ReadOrCreate(const char* key, int fallback) {
  if (!engine::PlayerPrefs::HasKey(key)) engine::PlayerPrefs::SetInt(key, fallback);
  return engine::PlayerPrefs::GetInt(key, fallback);
}
}  // namespace

void cRateMeManager::Awake() { Main::Register(Main::RateMeManager, this, "RateMeManager"); }

void cRateMeManager::Start() {
  m_RateMeRules = std::make_unique<cRateMeRules>();
  // The rules object must exist by now, because a changed build calls its OnVersionUpgraded from
  // in here. Without an app object the build counts as 0.
  SetupRateMeManager(Main::ZelApp ? Main::ZelApp->GetP4Version() : 0);
  m_RateMeRules->SetupRules();
  // Nothing to do per frame.
  SetEnabled(false);
}

void cRateMeManager::SetupRateMeManager(int build) {
  m_Build = build;
  m_RateMeLastAsked = ReadOrCreate(m_RateMeLastAskedKey, 0);
  // With no build stored yet, the current one is stored and read back, so a first start is not
  // taken for an update.
  m_RateMeVersion = ReadOrCreate(m_RateMeVersionKey, build);
  const int status = ReadOrCreate(m_RateMeStatusKey, static_cast<int>(eRateMeStatus::NOT_ASKED));
  // A stored value outside the three answers reads as never asked.
  m_Status = status == 0 ? eRateMeStatus::RATED : status == 1 ? eRateMeStatus::DENIED : eRateMeStatus::NOT_ASKED;
  // Any difference counts, a lower build too: stored 120 with build 130 or 110 clears the answer
  // and the time.
  if (build == m_RateMeVersion) return;
  m_IsAppUpdate = true;
  UpdateStatus(eRateMeStatus::NOT_ASKED);
  m_RateMeLastAsked = 0;
  engine::PlayerPrefs::SetInt(m_RateMeLastAskedKey, 0);
  if (m_RateMeRules) m_RateMeRules->OnVersionUpgraded();
  // Without this, each later start on the new build would reset the answer again.
  UpdateVersionAsked();
}

bool cRateMeManager::TryShowRateMePopupAndClearConditions() {
  if (!m_RateMeRules || !CheckRules()) return false;
  // The status is left alone here; it changes only once the player's answer arrives.
  UpdateTimeAsked();
  UpdateVersionAsked();
  return true;
}

bool cRateMeManager::CheckRules() const {
  return AskRules(&cRateMeRules::PassRulesForFirstRequest, &cRateMeRules::PassRulesForReRequest);
}

bool cRateMeManager::CanShowRateMePopup() const {
  return AskRules(&cRateMeRules::HasPassedRulesForFirstRequest, &cRateMeRules::HasPassedRulesForReRequest);
}

// Never asked: the first rule; declined: the repeat rule; rated: never.
bool cRateMeManager::AskRules(Rule first, Rule again) const {
  if (!m_RateMeRules) return false;
  switch (m_Status) {
    case eRateMeStatus::NOT_ASKED: return (m_RateMeRules.get()->*first)();
    case eRateMeStatus::DENIED: return (m_RateMeRules.get()->*again)();
    case eRateMeStatus::RATED: break;
  }
  return false;
}

void cRateMeManager::PlayerResponse_DoRateMe() {
  // Stored before the page opens, so the answer stands even when there is no link to open.
  UpdateStatus(eRateMeStatus::RATED);
  OpenRateMeViaURL();
}

void cRateMeManager::PlayerResponse_DontRateMe() { UpdateStatus(eRateMeStatus::DENIED); }

void cRateMeManager::OpenRateMeViaURL() {
  const std::string link = URLBuilder::GetAppInStoreURL(Main::ZelApp.get());
  if (!link.empty()) engine::Application::OpenURL(link);
}

void cRateMeManager::UpdateStatus(eRateMeStatus status) {
  m_Status = status;
  engine::PlayerPrefs::SetInt(m_RateMeStatusKey, static_cast<int>(status));
}

void cRateMeManager::UpdateTimeAsked() {
  m_RateMeLastAsked = NowSeconds();
  engine::PlayerPrefs::SetInt(m_RateMeLastAskedKey, m_RateMeLastAsked);
}

void cRateMeManager::UpdateVersionAsked() {
  m_RateMeVersion = m_Build;
  engine::PlayerPrefs::SetInt(m_RateMeVersionKey, m_RateMeVersion);
}

// Before the first request the stored time is 0, so this gives the whole Unix time, not 0.
int cRateMeManager::GetTimeSinceLastAsked() const { return NowSeconds() - m_RateMeLastAsked; }
