#pragma once
// The weather overlay over a run: rain streaks (left out on the lowest quality) or a
// frosted edge in snow; in fog and fair weather the overlay switches itself off.
#include "engine/Component.h"

namespace engine {
class GameObject;
}

class cEffectsScreen : public engine::Component {
public:
  static constexpr int kRainStreaks = 6;

  // The page's content came on: the current level's weather.
  void OnEnable() override;

  // The rain and ice holders under a page's content, with this screen.
  static cEffectsScreen* Build(engine::GameObject& content);

  engine::GameObject* m_RainHolder = nullptr;
  engine::GameObject* m_IceHolder = nullptr;
};
