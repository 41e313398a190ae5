#pragma once
// The menus' skills button: no skills can be bought before the player has signed up,
// so until then the button stays dead. It never makes the button live itself.
#include "engine/Component.h"
#include "ui/IAwake.h"

namespace engine {
class Button;
}

class cTraitsButton : public engine::Component, public IAwake {
public:
  void OnAwake() override;
  void Update() override;

  engine::Button* m_Button = nullptr;
};
