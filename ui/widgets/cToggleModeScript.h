#pragma once
// A debug switch between a cheap and a normal set-up of a scene: a touch that ends on
// the bottom-left fifth of the screen ("CHEAP MODE") or the bottom-right fifth
// ("NORMAL MODE") switches one object on and the other off.
#include "engine/Component.h"

#include <glm/glm.hpp>

namespace engine {
class GameObject;
}

class cToggleModeScript : public engine::Component {
public:
  enum class eArea { None, Cheap, Normal };

  void Update() override;
  // Which button a screen point (pixels from the bottom left) is on.
  static eArea AreaAt(glm::vec2 point, glm::vec2 screen);
  void Choose(eArea area);

  engine::GameObject* m_CheapModeObject = nullptr;
  engine::GameObject* m_NormalModeObject = nullptr;
};
