#pragma once
// Switches its object off on the platforms and builds it is not meant for. The game is
// its Android build; it is never the store's build when built for the desktop.
#include "engine/Component.h"

namespace Zelmont::UI {

class cDisableOnDevice : public engine::Component {
public:
  static constexpr bool kStoreBuild = false;

  void Awake() override;

  bool m_DisableOnAndroid = false;
  bool m_DisableOniOS = false;  // not read on Android
  bool m_DisableOnStoreBuild = false;
};

}  // namespace Zelmont::UI
