#pragma once
// The HUD's score popups. Showing them comes with the HUD; until then a score is
// only remembered as the last one shown.
#include "engine/Component.h"
#include "engine/Object.h"
#include "run/cGameModeManager.h"
#include "ui/IAwake.h"

#include <string>

namespace engine {
class Animator;
}

class cScoreGameplayPopup : public engine::Component, public IAwake {
public:
  void OnAwake() override;

  void SetScoreType(cGameModeManager::eScoreType type, int points) {
    m_LastType = type;
    m_nLastPoints = points;
  }
  void Reset() {
    m_LastType = cGameModeManager::eScoreType::NOT_SET;
    m_nLastPoints = 0;
  }

  void SetRedScoreAnimation(bool on) { m_bRedScoreAnimation = on; }

  // The red multiplier popup: its animator, its text and whether it is showing.
  engine::Handle<engine::Animator> m_RedScore;
  std::string m_RedScoreText;
  bool m_bRedScoreAnimation = false;
  cGameModeManager::eScoreType m_LastType = cGameModeManager::eScoreType::NOT_SET;
  int m_nLastPoints = 0;
};
