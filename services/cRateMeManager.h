#pragma once
// The rate prompt's status, kept in the stored setting "RateMeStatus". No asking
// rules are configured yet, so the prompt is never due.
#include "engine/Component.h"

class cRateMeManager : public engine::Component {
public:
  enum class eRateMeStatus { NOT_ASKED = -1, RATED = 0, DENIED = 1 };

  void Awake() override;

  bool IsWaitingToBeAsked() const;
  bool HasRatingBeenGiven() const;
  bool TryShowRateMePopupAndClearConditions();
  // Rated: the status is stored and the app's store page opens.
  void PlayerResponse_DoRateMe();
  void PlayerResponse_DontRateMe();

  static constexpr const char* kStatusKey = "RateMeStatus";

private:
  eRateMeStatus Status() const;
};
