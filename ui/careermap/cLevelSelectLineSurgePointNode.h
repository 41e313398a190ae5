#pragma once
// The Surge-point marker: one point, or a stack with its count ("x3").
#include "ui/careermap/cLevelSelectLineNode.h"

class cLevelSelectLineSurgePointNode : public cLevelSelectLineNode {
public:
  engine::GameObject* m_SingleSPHolder = nullptr;
  engine::GameObject* m_MultiSPHolder = nullptr;
  engine::Text* m_MultiplierText = nullptr;

  // Reads the reward of the level whose node holds the marker.
  void OnCreated() override;
  void ShowReward(int points);
};
