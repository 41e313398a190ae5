#pragma once
// The level service. For now the stadium and weather kinds that level data names;
// building levels into a stadium comes with the builder.
#include "engine/Component.h"

class cLevelManager : public engine::Component {
public:
  enum class LevelSceneEnum {
    DefaultStadium_Day = 0,
    DefaultStadium_Night = 1,
    DefaultStadium_Evening = 2,
    DefaultStadium_Overcast = 3,
  };
  enum class WeaterState { Snow = 0, Fog = 1, Rain = 2, Normal = 3 };
};
