#pragma once
// Sponsor challenges. With no challenge list drawn yet nothing is ever complete or
// waiting, and the run counters are left alone.
#include "engine/Component.h"

class cSponsorsManager : public engine::Component {
public:
  void Awake() override;

  // Marks completed, uncollected challenges as waiting; true when any waits.
  bool CheckWaitingToBeCollected();
  int CheckChallengeWaitingCount() const;
  // Hands the run counters to the challenges; false when there are none.
  bool GetRunChallengeData(bool bResetTotal);
};
