#pragma once
// Plays an input script into the running game: device entries (touches, back key)
// are fed to the engine's input just before their frame, button presses are made at
// the start of their frame. Every entry carried out is traced ("input").
#include "app/InputScript.h"
#include "engine/Module.h"

#include <cstddef>

class InputScriptPlayer final : public engine::Module {
public:
  explicit InputScriptPlayer(InputScript script) : m_Script(std::move(script)) {}

  // Hands over the device entries of the first frame; call before the first frame.
  void Prime();
  void OnInput() override;
  void OnFrameEnd() override;
  bool finished() const { return m_nNextDevice >= m_Script.entries().size() && m_nNextDispatch >= m_Script.entries().size(); }

private:
  // Carries out the entries of `frame` of one sort (device or dispatch), from `next` on.
  void Play(int frame, bool deviceInput, size_t& next);

  InputScript m_Script;
  size_t m_nNextDevice = 0;
  size_t m_nNextDispatch = 0;
};
