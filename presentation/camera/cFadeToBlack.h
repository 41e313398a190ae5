#pragma once
// The full-screen black fade: towards black (which ends the intro timeline once it
// is nearly black) or towards clear (asking the game flow to release unused assets
// while it runs), at the camera's fade speed.
#include "engine/Component.h"
#include "engine/render/Color.h"

namespace engine {
class Image;
}

class cFadeToBlack : public engine::Component {
public:
  enum class eFadeState : int { FADE_IN = 0, FADE_OUT = 1, NORMAL = 2 };

  void Awake() override;
  void Start() override;
  void Update() override;
  // "SetFadeState" from timeline signals and animation events, by name or number.
  bool OnMessage(const std::string& method, const std::string& argument) override;

  void SetFadeState(eFadeState state) { m_currentState = state; }
  void SetFadeSpeed(float speed) { m_fFadeSpeed = speed < 0.0f ? 0.0f : speed; }
  // One frame of the fade, `deltaTime` seconds long.
  void Step(float deltaTime);

  eFadeState m_currentState = eFadeState::NORMAL;
  engine::Handle<engine::Image> m_Blackscreen;
  engine::Color m_OriginalColor;  // its alpha is the fade value
  float m_fFadeSpeed = 3.0f;
  bool m_bCleanupRequested = false;  // this fade to clear has asked for the clean-up
};
