#include "ui/results/cScoreTally.h"

#include "core/Main.h"
#include "engine/render/Text.h"
#include "progression/cExperienceManager.h"

#include <algorithm>

float cScoreTally::SmoothStep(float from, float to, float p) {
  p = std::clamp(p, 0.0f, 1.0f);
  return from + (to - from) * (3.0f * p * p - 2.0f * p * p * p);
}

void cScoreTally::Begin(int score) {
  m_nScore = score;
  Show(0);
  if (m_nScore <= 0) {
    m_fTallyUpTimer = 0.0f;
    return;
  }
  m_fTallyUpTimer = m_fTallyUpDuration;
  // Without a tally time there is nothing to count up: the total stands at once.
  if (m_fTallyUpTimer <= 0.0f) Show(m_nScore);
  if (cExperienceManager* experience = Main::m_ExperienceManager.get()) {
    experience->AddExperience(m_nScore, false);
    experience->SaveToSaveData(false);
  }
}

bool cScoreTally::Step(float deltaTime) {
  if (m_fTallyUpTimer <= 0.0f) return false;
  m_fTallyUpTimer = std::max(0.0f, m_fTallyUpTimer - deltaTime);
  Show(ShownScore());
  if (m_fTallyUpTimer > 0.0f) return false;
  if (cExperienceManager* experience = Main::m_ExperienceManager.get()) {
    // The experience bar animates the gain, with its looping sound, and asks for the
    // level-up page when its fill ends. With no bar on screen there is nothing to
    // animate (and nobody to end the sound): the rise is shown now.
    if (experience->m_SubscribedDisplaysList.empty()) experience->QueueLevelUpScreen();
    else experience->UpdateSubscribedDisplays(false);
  }
  return true;
}

int cScoreTally::ShownScore() const {
  if (m_fTallyUpDuration <= 0.0f || m_fTallyUpTimer <= 0.0f) return m_nScore;
  const float p = 1.0f - m_fTallyUpTimer / m_fTallyUpDuration;
  return static_cast<int>(SmoothStep(0.0f, static_cast<float>(m_nScore), p));
}

void cScoreTally::Show(int value) {
  if (m_ScoreDisplayText) m_ScoreDisplayText->SetText(std::to_string(value));
}
