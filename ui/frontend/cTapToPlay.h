#pragma once
// Tap anywhere to play: on its pages, a tap that lands on none of their buttons and
// away from the screen's top and bottom edges starts the current level's run. Taps
// are ignored for a moment after the page comes up, and while the level's stadium is
// not loaded (there is nothing to start then).
#include "engine/Component.h"
#include "ui/cPage.h"

#include <glm/vec2.hpp>

#include <vector>

namespace engine {
class RectTransform;
}

class cTapToPlay : public engine::Component {
public:
  void OnEnable() override;
  void Update() override;

  bool InputTriggered();
  bool TappedToPlay(float inputPos_x, float inputPos_y);

  std::vector<cPage::ePage> m_Pages;
  int m_nPageCount = 0;
  std::vector<engine::Handle<engine::RectTransform>> m_Buttons;
  float m_fInputDelayTime = 0.5f;
  float m_fDelayTimer = 0.0f;
  glm::vec2 m_InputStart{0.0f};

private:
  bool m_bButtonsBuilt = false;
};
