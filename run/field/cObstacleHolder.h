#pragma once
// A group holder: the pickups under it are one group; collecting one collects them
// all and hides the lines between them. It always stands at the world origin.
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
  void Update() override;
  void DrawLines(bool draw) { bDrawLines = draw; }
  void OnChildObjectEvent(childObjectEventType type);
};
