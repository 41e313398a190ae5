#pragma once
// The label of the social-network login button: "Log In" or "Log Out", read from the
// client twice a second (in game time, so it rests while the game is paused).
#include "engine/Component.h"

#include <string>

namespace engine {
class Text;
}

class cFBLoginStatusDisplay : public engine::Component {
public:
  void Start() override;
  void Update() override;
  void SetupDefault();
  void ForceImmediateRefresh();

  float m_CheckFrequency = 0.5f;
  float m_Timer = 0.0f;
  std::string m_NotLoggedInText = "Log In";
  std::string m_LoggedInText = "Log Out";
  engine::Text* m_PlainLoginTextComponent = nullptr;
  // The styled label kind of the text package; this game draws every label plainly.
  engine::Text* m_StyledLoginTextComponent = nullptr;
  bool m_IsLoggedIn = false;

private:
  void Poll();
  void Show(const std::string& text);
  bool m_Running = false;
};
