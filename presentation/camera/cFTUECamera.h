#pragma once
// The tutorial camera rig of a level: a list of camera positions, each looking at its
// first child. The tutorial puts the game camera on the first and the dialogue moves
// it on; the rig goes when the tutorial ends.
#include "engine/Component.h"

#include <vector>

class cFTUECamera : public engine::Component {
public:
  void StartFtueState();
  void SetCameraTarget(int iIndex);
  void IncrementCameraTarget() { SetCameraTarget(m_iCurrentTarget + 1); }
  void DecrementCameraTarget() { SetCameraTarget(m_iCurrentTarget - 1); }
  void DisableFtueCamera();
  void EndFtueCamera();

  std::vector<engine::Transform*> m_vCamPostions;  // children of the rig, live as long as it
  int m_iCurrentTarget = 0;
};
