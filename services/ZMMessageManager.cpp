/*
 * Decides when the house message may appear and puts it on screen. Start counts the launch in one
 * of two stored counters, depending on whether a build change has ever been seen. The unforced
 * gate compares that count, and this launch's runs, with tunable minimums. ShowInterstitial asks
 * the gate itself, so callers need not ask first.
 */
#include "services/ZMMessageManager.h"

#include "core/Main.h"
#include "core/app/ZelApp.h"
#include "engine/PlayerPrefs.h"
#include "progression/cGlobalData.h"
#include "progression/cTweakablesManager.h"
#include "run/input/cInputManager.h"
#include "services/AdFrameworkInterface.h"
#include "services/AdFrameworkManager.h"
#include "services/cRemoteDataManager.h"
#include "ui/cPage.h"
#include "ui/cUIManager.h"

namespace {
int RunsThisLaunch() { return engine::PlayerPrefs::GetInt(cGlobalData::PREFS_KEY_RUNS_PER_SESSION, 0); }
}  // namespace

void ZMMessageManager::Awake() { Main::Register(Main::ZMMessageManager, this, "ZMMessageManager"); }

void ZMMessageManager::Start() { CountLaunch(Main::ZelApp ? Main::ZelApp->GetP4Version() : 0); }

// Three launches on build 7 give 0, 1 and 2 sessions; the first on build 8 starts the updated
// count at 0, and the next gives 1 whatever its build.
void ZMMessageManager::CountLaunch(int build) {
  using engine::PlayerPrefs;
  if (!PlayerPrefs::HasKey(m_zm_message_last_p4_key)) {
    PlayerPrefs::SetInt(m_zm_message_noupdate_count, 0);
    m_bAppHasBeenUpdated = false;
    m_nSessions = 0;
  } else if (PlayerPrefs::HasKey(m_zm_message_updated_count)) {
    // Once an update has been seen its count is used for good: later updates neither
    // restart it nor go back to the other count.
    m_nSessions = PlayerPrefs::GetInt(m_zm_message_updated_count, 0) + 1;
    PlayerPrefs::SetInt(m_zm_message_updated_count, m_nSessions);
    m_bAppHasBeenUpdated = true;
  } else if (PlayerPrefs::GetInt(m_zm_message_last_p4_key, 0) == build) {
    m_nSessions = PlayerPrefs::GetInt(m_zm_message_noupdate_count, 0) + 1;
    PlayerPrefs::SetInt(m_zm_message_noupdate_count, m_nSessions);
    m_bAppHasBeenUpdated = false;
  } else {
    PlayerPrefs::SetInt(m_zm_message_updated_count, 0);
    m_nSessions = 0;
    m_bAppHasBeenUpdated = true;
  }
  // Written last, because the branches above need the previous launch's build, and its absence
  // marks a first launch.
  PlayerPrefs::SetInt(m_zm_message_last_p4_key, build);
}

bool ZMMessageManager::IsBusy() const {
  return Main::UIManager && Main::UIManager->IsPageActive(cPage::ePage::ZELMONT_MESSAGE_SCREEN);
}

bool ZMMessageManager::CanShowInterstitial(bool forced) const {
  // Holds for forced requests too: nothing may open over a message or advert already up.
  if (IsBusy() || (Main::AdFrameworkManager && Main::AdFrameworkManager->IsActive())) return false;
  if (!forced) {
    const int runs = RunsThisLaunch();
    const sTweakables& tunables = cTweakablesManager::Current();
    // After a request at run 3 the next can pass at run 4. The initial -1 lets even run 0 through
    // if the minimum allows it.
    if (runs < tunables.m_NumberOfRunsBeforeZMMessage || runs <= m_LastSessionRunCount) return false;
    const int launches = m_bAppHasBeenUpdated ? tunables.m_NumberOfPostUpdateSessionsBeforeZMMessage
                                              : tunables.m_NumberOfSessionsBeforeZMMessage;
    if (m_nSessions < launches) return false;
    // A stored message is enough by itself; the advert library is then not asked.
    if (Main::RemoteDataManager && Main::RemoteDataManager->HasGotNewZMMessage()) return true;
  }
  return Main::AdFrameworkInterface && Main::AdFrameworkInterface->CanShowZMMessage(forced);
}

bool ZMMessageManager::ShowInterstitial(bool forced) {
  if (!CanShowInterstitial(forced)) return false;
  // Noted before either attempt, so a forced request also uses up this run count for unforced
  // ones.
  m_LastSessionRunCount = RunsThisLaunch();
  if (Main::AdFrameworkInterface && Main::AdFrameworkInterface->ShowZMMessage(forced)) {
    // The input manager lifts the blocker itself once the library has nothing on screen.
    if (Main::InputManager) Main::InputManager->SetInputBlockerActive(cInputManager::AdFramework, true);
    return true;
  }
  // Tested again because the gate may have passed on the library's answer alone.
  if (!forced && Main::RemoteDataManager && Main::RemoteDataManager->HasGotNewZMMessage()) {
    cUIManager::Show(cPage::ePage::ZELMONT_MESSAGE_SCREEN);
    return true;
  }
  return false;
}
