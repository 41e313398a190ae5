#pragma once
// The credits' version line: the app's version and its build number.
#include "engine/Component.h"

namespace engine {
class Text;
}

namespace Zelmont::UI {

class cGetVersionForCredits : public engine::Component {
public:
  void OnEnable() override;

  engine::Text* m_CreditsText = nullptr;  // the own label when not set
};

}  // namespace Zelmont::UI
