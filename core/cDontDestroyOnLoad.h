#pragma once
// Marker: the object carrying it (with its children) survives the loading of other scenes.
#include "engine/Component.h"

class cDontDestroyOnLoad : public engine::Component {
public:
  void Awake() override;
};
