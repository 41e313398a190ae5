#pragma once
// The event system's input module: turns touches into pointer events for it.
#include "engine/Component.h"

namespace engine {

class StandaloneInputModule : public Component {
public:
  // Process input even when the app is not focused.
  bool forceModuleActive = false;
};

}  // namespace engine
