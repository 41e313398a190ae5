#pragma once
// Haptic feedback. For now the calls the run makes, which vibrate nothing; the
// vibration patterns come with the haptics themselves.
#include "engine/Component.h"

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

  // The one haptics object, or none before it is created.
  static HapticTap* Instance() { return _instance.get(); }
  void Trigger(iOSFeedbackType /*type*/) {}

  void Awake() override { _instance = this; }

private:
  static inline engine::Handle<HapticTap> _instance;
};
