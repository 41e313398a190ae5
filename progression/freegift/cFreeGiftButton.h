#pragma once
// The title's gift button: live with "FREE GIFT!" once the gift is ready, otherwise shut
// and counting down to it.
#include "engine/Component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class cFreeGiftButton : public engine::Component {
public:
  void OnEnable() override { Refresh(); }
  void Update() override { Refresh(); }
  void Refresh();

  engine::Button* m_Button = nullptr;
  engine::Text* m_Label = nullptr;  // the button's own label when not set

private:
  int m_nShownSeconds = -2;  // the label is rewritten only when the whole second changes
};
