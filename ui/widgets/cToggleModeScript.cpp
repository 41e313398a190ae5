/*
 * Checks each frame for touches that ended, maps their position to a corner button and switches
 * the two scene objects to match.
 */
#include "ui/widgets/cToggleModeScript.h"

#include "engine/GameObject.h"
#include "engine/input/Input.h"

cToggleModeScript::eArea cToggleModeScript::AreaAt(glm::vec2 point, glm::vec2 screen) {
  // Both buttons are a fifth of the screen wide and high, in its bottom corners.
  const glm::vec2 size = screen * 0.2f;
  // On a 1000 by 500 screen the buttons are 200 by 100: x 0 to 200 is Cheap, 800 to 1000 is
  // Normal.
  if (point.y < 0.0f || point.y > size.y) return eArea::None;
  if (point.x >= 0.0f && point.x <= size.x) return eArea::Cheap;
  if (point.x >= screen.x - size.x && point.x <= screen.x) return eArea::Normal;
  return eArea::None;
}

void cToggleModeScript::Choose(eArea area) {
  // A touch outside both buttons keeps the current mode.
  if (area == eArea::None) return;
  const bool cheap = area == eArea::Cheap;
  if (m_CheapModeObject) m_CheapModeObject->SetActive(cheap);
  if (m_NormalModeObject) m_NormalModeObject->SetActive(!cheap);
}

void cToggleModeScript::Update() {
  const glm::vec2 screen(engine::Input::screenSize());
  // If several touches end in one frame, the last one on a button decides.
  for (int i = 0; i < engine::Input::touchCount(); ++i) {
    const engine::Touch touch = engine::Input::GetTouch(i);
    if (touch.phase == engine::TouchPhase::Ended) Choose(AreaAt(touch.position, screen));
  }
}
