#pragma once
// The house-message button: lit while the advert library could show its message now,
// darkened (and not pressable) otherwise. It asks once a second of real time, so it
// keeps up while the game's time is stopped.
#include "engine/Component.h"
#include "engine/render/Color.h"

#include <array>

#include <string>

namespace engine {
class Button;
class Transform;
}  // namespace engine

class cZMMessageButton : public engine::Component {
public:
  // The menu button (ZM_MESSAGE_SHOW) with this component, under `parent`.
  static cZMMessageButton* Create(engine::Transform& parent, const char* name);

  void Awake() override;
  void OnEnable() override;
  void Update() override;

  // The look the button was last given: m_NormalTrigger or m_DarkenTrigger.
  const std::string& CurrentTrigger() const { return m_CurrentTrigger; }

  static constexpr float kCheckInterval = 1.0f;
  static constexpr float kFirstCheckDelay = 0.1f;

  bool m_bIsDarkened = false;
  engine::Button* m_Button = nullptr;
  std::string m_NormalTrigger = "Normal";
  std::string m_DarkenTrigger = "Darken";
  float m_CheckTimer = 0.0f;

private:
  static bool CanShow();
  void SetTrigger(const std::string& trigger);

  std::string m_CurrentTrigger;
  // The plate's and the label's own colours, while they are darkened.
  std::array<engine::Color, 2> m_NormalColours{};
};
