#pragma once
// Haptic feedback: short vibrations for button presses, taps and hits, when the
// phone can vibrate and the player has not switched haptics off. One per app.
#include "engine/Component.h"

#include <array>

class HapticTap : public engine::Component {
public:
  enum class iOSFeedbackType : int {
    SelectionChange = 0,
    ImpactLight = 1,
    ImpactMedium = 2,
    ImpactHeavy = 3,
    Success = 4,
    Warning = 5,
    Failure = 6,
    None = 7,
  };

  // Which feedback generators to set up.
  struct iOSFeedbackTypeSettings {
    bool SelectionChange = true;
    bool ImpactLight = true;
    bool ImpactMedium = true;
    bool ImpactHeavy = true;
    bool NotificationSuccess = true;
    bool NotificationWarning = true;
    bool NotificationFailure = true;
    bool Notifications() const { return NotificationSuccess || NotificationWarning || NotificationFailure; }
  };

  // The one haptics object; made on the spot (with a warning) when there is none.
  static HapticTap* Instance();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void Trigger(iOSFeedbackType feedbackType);
  void SetWantUseHaptic(bool use) { m_bPlayerUseHaptic = use; }
  bool GetWantUseHaptic() const { return m_bPlayerUseHaptic; }
  bool GetCanUseHaptic() const { return m_bUseHapticFeedback; }

  void InstantiateFeedbackGenerator(int id);
  void PrepareFeedbackGenerator(int id);
  void TriggerFeedbackGenerator(int id, bool advanced);
  void ReleaseFeedbackGenerator(int id);

  bool m_bUseHapticFeedback = false;
  bool m_bPlayerUseHaptic = true;
  iOSFeedbackTypeSettings usedFeedbackTypes;
  bool debug = false;

private:
  // Whether generator id 0 to 4 is set up (4 stands for the notifications).
  bool IsGeneratorWanted(int id) const;

  static inline engine::Handle<HapticTap> _instance;
};
