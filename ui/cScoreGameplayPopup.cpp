/*
 * Each setter stores its value and then redraws, so the label's text is worked out in one place
 * from the type, the points and the red flag.
 */
#include "ui/cScoreGameplayPopup.h"

#include "core/Main.h"
#include "engine/Log.h"
#include "engine/render/Text.h"

void cScoreGameplayPopup::OnAwake() {
  Main::Register(Main::m_ScoreGameplayPopup, this, "m_ScoreGameplayPopup");
  RefreshLabel();
}

void cScoreGameplayPopup::SetScoreType(cGameModeManager::eScoreType type, int points) {
  m_LastType = type;
  m_nLastPoints = points;
  RefreshLabel();
}

void cScoreGameplayPopup::Reset() {
  m_LastType = cGameModeManager::eScoreType::NOT_SET;
  m_nLastPoints = 0;
  RefreshLabel();
}

void cScoreGameplayPopup::SetRedScoreAnimation(bool on) {
  m_bRedScoreAnimation = on;
  RefreshLabel();
}

void cScoreGameplayPopup::RefreshLabel() {
  engine::Text* label = m_ScoreLabel.get();
  if (!label) return;
  std::string text;
  // The red text wins only when it is not empty. Otherwise a set type with 250 points shows
  // "+250", and zero points show nothing.
  if (m_bRedScoreAnimation && !m_RedScoreText.empty()) text = m_RedScoreText;
  else if (m_LastType != cGameModeManager::eScoreType::NOT_SET && m_nLastPoints > 0)
    text = engine::Log::Format("+{0}", m_nLastPoints);
  label->SetEnabled(!text.empty());
  label->SetText(std::move(text));
}
