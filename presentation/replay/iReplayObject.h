#pragma once
// Everything the tackle replay shows: the replay manager hands each object its clock,
// and the object keeps its own records per key slot.
#include "presentation/replay/cReplayManager.h"

class iReplayObject {
public:
  virtual ~iReplayObject() = default;
  // Playback begins: the object stops its live behaviour.
  virtual void OnReplayStart() = 0;
  virtual void OnReplayStop() = 0;
  // Store the object's state in slot nKey0.
  virtual void OnReplayRecordFrame(cReplayManager::sReplayData data) = 0;
  // Show the state between slots nKey0 and nKey1 at fInterpolationTime.
  virtual void OnReplayUpdate(cReplayManager::sReplayData data) = 0;
};
