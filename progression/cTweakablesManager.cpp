/*
 * Holds the tweakable values, overwrites them from the remote set and tells the registered
 * listeners. Start subscribes to the remote data and to the end of the first poll, and both paths
 * finish in UpdateTweakables. Current lets other code read the values even when no manager is
 * registered.
 */
#include "progression/cTweakablesManager.h"

#include "core/Main.h"
#include "progression/ITweakable.h"
#include "services/cRemoteDataManager.h"
#include "services/remote/cRemoteData.h"

// The reference may be to the static defaults if taken before the manager registers, so ask again
// rather than keep it.
const sTweakables& cTweakablesManager::Current() {
  static const sTweakables defaults;
  const cTweakablesManager* live = Main::TweakablesManager.get();
  return live ? static_cast<const sTweakables&>(*live) : defaults;
}

void cTweakablesManager::Awake() { Main::Register(Main::TweakablesManager, this, "TweakablesManager"); }

void cTweakablesManager::Start() {
  m_RemoteHandler = cRemoteDataManager::RegisterComponent(
      [this](const cRemoteData& set, const std::string& name) { onRemoteDataProcessed(set, name); }, kRemoteCRCName);
  // When the first poll ends without reporting the set (no network), the listeners
  // that wait for the network's word hear that the built-in values stand.
  m_PollSettledHandler = cRemoteDataManager::OnFirstPollSettled.Add([this] { UpdateTweakables(); });
}

// Both callbacks capture this, so they must be removed before the object goes away.
void cTweakablesManager::OnDestroy() {
  cRemoteDataManager::UnregisterComponent(m_RemoteHandler);
  cRemoteDataManager::OnFirstPollSettled.Remove(m_PollSettledHandler);
}

void cTweakablesManager::RegisterForTweakablesUpdate(ITweakable* listener) {
  if (!listener) return;
  m_TweakablesToUpdate.push_back(listener);
  // Told at once, so a listener that registers after the remote values arrived still picks them
  // up. The bare pointer is kept, so the listener must stay alive for later updates.
  listener->UpdateTweakables();
}

void cTweakablesManager::UpdateTweakables() {
  // A listener may register another while being told; index so the list can grow.
  for (size_t i = 0; i < m_TweakablesToUpdate.size(); ++i) m_TweakablesToUpdate[i]->UpdateTweakables();
}

void cTweakablesManager::onRemoteDataProcessed(const cRemoteData& remoteData, const std::string& crcName) {
  if (crcName != kRemoteCRCName) return;
  const pugi::xml_node node = remoteData.GetNodeFromXML("tweakables");
  // Without the element every read has no node and gives the current value back.
  auto readInt = [&](const char* key, int& field) {
    // The fallback is the field's present value, not its built-in default, so a key left out of a
    // later set keeps what an earlier set gave it.
    field = node ? remoteData.GetIntFromXml(key, node, field) : field;
  };
  auto readFloat = [&](const char* key, float& field) {
    field = node ? remoteData.GetFloatFromXml(key, node, field) : field;
  };
  // The keys are the remote set's own spelling and often differ from the field names, so renaming
  // a field must leave its key alone.
  readInt("numberOfRunsForRateMe", m_NumberOfRunsForRateMe);
  readInt("rateMeReward", m_RateMeRewardAmount);
  readInt("ZMMessageAfterRuns", m_NumberOfRunsBeforeZMMessage);
  readInt("ZMMessageAfterSessions", m_NumberOfSessionsBeforeZMMessage);
  readInt("ZMMessageAfterUpdateSessions", m_NumberOfPostUpdateSessionsBeforeZMMessage);
  readInt("disableAdsPopupTime", m_DisableAdsPopupTime);
  readInt("numberOfRunsBeforeFirstInterstitial", m_nNumberOfRunsBeforeFirstInterstitial);
  readInt("FreeCoinsFirstThreshold", m_FreeCoinsFirstThreshold);
  readInt("FreeCoinsWatchedOneVideoThreshold", m_FreeCoinsWatchedOneVideoThreshold);
  readInt("FreeCoinsContinuingThreshold", m_FreeCoinsContinuingThreshold);
  readInt("initialCoins", m_nInitialCoins);
  readFloat("androidLowDeviceScore", m_fAndroidLowDeviceScore);
  readFloat("androidHighDeviceScore", m_fAndroidHighDeviceScore);
  // Runs after the last read, so listeners never see a half-applied set; it also runs when the
  // element is absent and nothing changed.
  UpdateTweakables();
}
