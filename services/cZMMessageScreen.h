#pragma once
// The house-message page: the stored title and text, and either one button (nothing to
// open) or two (close, or open the message's link). Showing the page marks the stored
// message as shown, so each message comes up once.
#include "engine/Component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class cZMMessageScreen : public engine::Component {
public:
  // The panel, the two labels and the two button layouts under a page's content.
  static cZMMessageScreen* Build(engine::GameObject& content);

  void OnEnable() override;

  static constexpr int kBodyMinFontSize = 20;

  engine::Text* m_Title = nullptr;
  engine::Text* m_Body = nullptr;
  engine::GameObject* m_OneButtonLayout = nullptr;
  engine::GameObject* m_TwoButtonLayout = nullptr;
};
