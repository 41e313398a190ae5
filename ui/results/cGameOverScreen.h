#pragma once
// The game-over page of a lost run: the whole run score times its multiplier tallied on
// screen and granted as experience, and the game saved. It computes once per run, so
// showing it again for the same run grants nothing more.
#include "engine/Component.h"
#include "ui/IAwake.h"
#include "ui/results/cResultBackground.h"
#include "ui/results/cScoreTally.h"

namespace engine {
class GameObject;
}

class cGameOverScreen : public engine::Component, public IAwake {
public:
  void OnAwake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // The camera's view now into the page's background.
  void SetupRenderTextureBackground();

  static cGameOverScreen* Build(engine::GameObject& content);

  cScoreTally m_Tally;
  int m_nPlayCount = 0;  // the run count whose score was last granted
  cResultBackground m_Background;  // holds the page's render texture
};
