#pragma once
// The label of the game-service button: "Log In" until the agent reports a sign-in,
// then "Open". The agent is asked every m_CheckFrequency seconds of game time.
#include "engine/Component.h"

#include <string>

namespace engine {
class Text;
}

class cNativeSocialLoginStatusDisplay : public engine::Component {
public:
  void Start() override;
  void Update() override;

  // Reads the agent now rather than at the next poll.
  void ForceImmediateRefresh();
  void SetupDefault();
  void SetText(const std::string& text);

  float m_CheckFrequency = 0.5f;
  std::string m_NotLoggedInText = "Log In";
  std::string m_LoggedInText = "Open";
  std::string m_LoggingInText = "Logging In";
  engine::Text* m_PlainLoginTextComponent = nullptr;
  engine::Text* m_StyledLoginTextComponent = nullptr;
  float m_Timer = 0.0f;
  bool m_IsLoggedIn = false;

private:
  void Poll(float dt);
  bool m_bHasLabel = false;
};
