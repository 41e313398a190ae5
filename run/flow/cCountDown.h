#pragma once
// The 3-2-1 countdown on the in-game HUD. After an optional silent delay it counts
// three numbers, each fading out within its step; GO starts the play at the moment
// the "1" ends, and the widget switches itself off in the same step.
#include "engine/Component.h"
#include "ui/IAwake.h"

#include <cstdint>

namespace engine {
class Image;
class Text;
}  // namespace engine

class cCountDown : public engine::Component, public IAwake {
public:
  enum class eState : uint8_t { DELAY = 0, THREE = 1, TWO = 2, ONE = 3, GO = 4, OFF = 5 };

  void OnAwake() override;
  void Update() override;

  void SetCountdownState(eState state);
  void StartCountDown();
  void UpdateCounter();
  void SetAlpha(float alpha);
  void UpdateAlpha();
  void OnGo();

  float m_fStartDelay = 2.0f;
  float m_fTimeScale = 1.0f;
  float m_fTimer = 0.0f;
  eState m_State = eState::OFF;
  engine::Handle<engine::Image> m_CircleImage;
  engine::Handle<engine::Text> m_CountDownText;
};
