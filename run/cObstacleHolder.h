#pragma once
// A group holder: the pickups under it are one group. For now its numbers and the
// display flag; collecting the group comes with the pickups.
#include "engine/Component.h"

class cEditableObstacle;

class cObstacleHolder : public engine::Component {
public:
  enum class childObjectEventType { ScoreZoneCollection = 0 };

  int m_iHolderIndex = -1;  // the number the level builder gives it
  int m_iSaveIndex = -1;    // its number when the layout is saved
  bool bDrawLines = false;
  cEditableObstacle* m_EditableObstacle = nullptr;

  void Awake() override;
  void DrawLines(bool draw) { bDrawLines = draw; }
};
