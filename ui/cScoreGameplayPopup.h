#pragma once
// The HUD's score popups. Their animations come with the HUD; until then the label
// shows the last score ("+N"), or the red popup's text while the red popup is on.
#include "engine/Component.h"
#include "engine/Object.h"
#include "run/flow/cGameModeManager.h"
#include "ui/IAwake.h"

#include <string>

namespace engine {
class Animator;
class Text;
}  // namespace engine

class cScoreGameplayPopup : public engine::Component, public IAwake {
public:
  void OnAwake() override;

  void SetScoreType(cGameModeManager::eScoreType type, int points);
  void Reset();
  void SetRedScoreAnimation(bool on);

  // The red multiplier popup: its animator, its text and whether it is showing.
  engine::Handle<engine::Animator> m_RedScore;
  std::string m_RedScoreText;
  bool m_bRedScoreAnimation = false;
  cGameModeManager::eScoreType m_LastType = cGameModeManager::eScoreType::NOT_SET;
  int m_nLastPoints = 0;
  // The popup's label; off while it has nothing to show.
  engine::Handle<engine::Text> m_ScoreLabel;

private:
  void RefreshLabel();
};
