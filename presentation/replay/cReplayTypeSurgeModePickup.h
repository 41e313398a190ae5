#pragma once
// One replay key of a Surge pickup.
struct cReplayTypeSurgeModePickup {
  bool bMeshEnabled = false;
  bool bActive = false;
};
