#pragma once
// The toolkit's event system: while enabled it is the current one, through which
// touches reach buttons. Switching it off switches the interface's input off.
#include "engine/Component.h"

namespace engine {

class EventSystem : public Component {
public:
  // The last event system enabled that is still enabled; null when none is.
  static EventSystem* current();

  void OnEnable() override;
  void OnDisable() override;
  ~EventSystem() override;
};

}  // namespace engine
