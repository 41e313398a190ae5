#pragma once
// The tutorial and narrative dialogue page. Its bubbles come with the dialogue
// screen; for now it remembers the dialogue it was given.
#include "engine/Component.h"
#include "ui/IAwake.h"

#include <string>

class cFtueDialogueScreen : public engine::Component, public IAwake {
public:
  void OnAwake() override;
  void Setup(const std::string& dialogue) { m_Dialogue = dialogue; }

  std::string m_Dialogue;
};
