#pragma once
// An object seen in the editor but not in the game: its mesh is not drawn, while the
// object itself stays active (its colliders and children keep working).
#include "engine/Component.h"

class cHideOnAwake : public engine::Component {
public:
  void Start() override;
};
