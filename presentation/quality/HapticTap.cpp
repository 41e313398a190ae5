/*
 * Decides whether a haptic request reaches the phone. Awake registers the object as the shared
 * instance and records whether the phone can vibrate, Start reads the player's choice from the
 * save, and Trigger passes a request on only when both allow it and its generator is wanted.
 * Setting up, preparing and releasing a generator only write to the log, in debug mode.
 */
#include "presentation/quality/HapticTap.h"

#include "core/Main.h"
#include "core/save/cSaveDataComponent_Player.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "presentation/quality/HapticFeedback_Android.h"

namespace {
constexpr int kGeneratorCount = 5;  // ids 0 to 3 are the impacts, 4 the notifications
}

HapticTap* HapticTap::Instance() {
  if (HapticTap* live = _instance.get()) return live;
  engine::Log::Warning("No HapticTap instance available. Creating one.");
  return engine::GameObject::Create("HapticTap")->AddComponent<HapticTap>();
}

bool HapticTap::IsGeneratorWanted(int id) const {
  switch (id) {
    case 0: return usedFeedbackTypes.SelectionChange;
    case 1: return usedFeedbackTypes.ImpactLight;
    case 2: return usedFeedbackTypes.ImpactMedium;
    case 3: return usedFeedbackTypes.ImpactHeavy;
    case 4: return usedFeedbackTypes.Notifications();
    default: return false;
  }
}

void HapticTap::Awake() {
  _instance = this;
  for (int id = 0; id < kGeneratorCount; ++id)
    if (IsGeneratorWanted(id)) InstantiateFeedbackGenerator(id);
  m_bUseHapticFeedback = HapticFeedback_Android::CanVibrate();
}

void HapticTap::Start() {
  // The save holds the opposite, that haptics are disabled, hence the negation. Without a save
  // record the preference stays as it was.
  if (auto* record = Main::SaveDataPlayer())
    m_bPlayerUseHaptic = !record->GetPlayerSetting(cSaveDataComponent_Player::PLAYER_HAS_DISABLED_HAPTIC);
}

void HapticTap::OnDestroy() {
  for (int id = 0; id < kGeneratorCount; ++id)
    if (IsGeneratorWanted(id)) ReleaseFeedbackGenerator(id);
}

void HapticTap::Trigger(iOSFeedbackType feedbackType) {
  if (!m_bUseHapticFeedback || !m_bPlayerUseHaptic) return;
  const int type = static_cast<int>(feedbackType);
  // Types 4, 5 and 6 share generator 4, so one enabled notification setting admits all three.
  // None, being 7, fails the test and is logged as an error.
  const bool set = type <= 3 ? IsGeneratorWanted(type)
                             : type <= static_cast<int>(iOSFeedbackType::Failure) && IsGeneratorWanted(4);
  // The type is passed on, not the generator id, so that the three notifications keep their own
  // patterns.
  if (type >= 0 && set) TriggerFeedbackGenerator(type, false);
  else engine::Log::Error("You cannot trigger a feedback generator without instantiating it first");
}

// The phone's own generators need no set-up on Android: only the trigger does work.
void HapticTap::InstantiateFeedbackGenerator(int id) {
  if (debug) engine::Log::Info("Instantiate iOS feedback generator {0}", id);
}

void HapticTap::PrepareFeedbackGenerator(int id) {
  if (debug) engine::Log::Info("Prepare iOS feedback generator {0}", id);
}

void HapticTap::TriggerFeedbackGenerator(int id, bool advanced) {
  if (debug) engine::Log::Info("Trigger iOS feedback generator {0}, advanced mode: {1}", id, advanced);
  HapticFeedback_Android::_triggerFeedbackGenerator(id, advanced);
}

void HapticTap::ReleaseFeedbackGenerator(int id) {
  if (debug) engine::Log::Info("Release iOS feedback generator {0}", id);
}
