/*
 * Shows the score and multiplier when the run reports a change, and polls the time every frame.
 * OnEnable takes over the current values and subscribes; OnScoreChanged then compares against the
 * last values and starts routines that animate the labels. The stored score is the target of the
 * latest tally, not the digits on screen.
 */
#include "ui/hud/cScoreDisplay.h"

#include "core/Main.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Mathf.h"
#include "engine/Time.h"
#include "engine/animation/Animation.h"
#include "engine/render/Text.h"
#include "progression/cGlobalData.h"
#include "run/flow/cGameModeManager.h"
#include "run/level/cLevelManager.h"

#include <algorithm>
#include <string>

namespace {

std::string MultiplierText(int multiplier) { return engine::Log::Format("x{0}", multiplier); }

// Update calls this every frame, so SetActive is kept for real changes.
void SetActiveIfDiffers(engine::GameObject* object, bool active) {
  if (object && object->activeSelf() != active) object->SetActive(active);
}

}  // namespace

void cScoreDisplay::OnEnable() {
  m_bPulsedTimer = false;
  cGameModeManager* run = Main::GameModeManager.get();
  if (run)
    m_nScoreChangeHandler = run->OnScoreChange.Add([self = engine::Handle<cScoreDisplay>(this)] {
      if (cScoreDisplay* display = self.get()) display->OnScoreChanged();
    });
  m_nScoreValue = run ? run->GetScore() : 0;
  m_nMultiplierValue = run ? run->GetScoreMultiplier() : 1;
  // A scale animation cut short could have left a label enlarged.
  for (engine::Text* label : {m_ScoreValueText, m_ScoreMultiplierText})
    if (label) label->transform().SetLocalScale(glm::vec3(1.0f));
  if (m_ScoreValueText) m_ScoreValueText->SetText(std::to_string(m_nScoreValue));
  if (m_ScoreMultiplierText) m_ScoreMultiplierText->SetText(MultiplierText(m_nMultiplierValue));
}

void cScoreDisplay::OnDisable() {
  if (cGameModeManager* run = Main::GameModeManager.get(); run && m_nScoreChangeHandler)
    run->OnScoreChange.Remove(m_nScoreChangeHandler);
  // Zero means no subscription, so a second OnDisable removes nothing.
  m_nScoreChangeHandler = 0;
}

void cScoreDisplay::OnScoreChanged() {
  const cGameModeManager* run = Main::GameModeManager.get();
  if (!m_ScoreValueText || !run) return;
  const int score = run->GetScore();
  if (score != m_nScoreValue) {
    // The old routine is stopped first, or two would write to the same label.
    StopRoutine(m_ScoreScaleRoutine);
    m_ScoreScaleRoutine = StartRoutine(ScaleAnimation(&m_ScoreValueText->transform(), m_fTallyUpDuration));
    StopRoutine(m_ScoreTallyeRoutine);
    // Takes the old score as its start, so m_nScoreValue may only be overwritten afterwards.
    m_ScoreTallyeRoutine = StartRoutine(TallyAnimation(m_ScoreValueText, m_nScoreValue, score, m_fTallyUpDuration));
    m_nScoreValue = score;
  }
  const int multiplier = run->GetScoreMultiplier();
  if (multiplier != m_nMultiplierValue) {
    if (m_ScoreMultiplierText) {
      m_ScoreMultiplierText->SetText(MultiplierText(multiplier));
      StopRoutine(m_MultiplierScaleRoutine);
      m_MultiplierScaleRoutine = StartRoutine(ScaleAnimation(&m_ScoreMultiplierText->transform(), m_fTallyUpDuration));
    }
    m_nMultiplierValue = multiplier;
  }
}

// Jumps to the large scale, then eases back to 1: from 2.5, halfway through, it stands at 1.75.
// Unscaled time keeps it moving when game time is slowed or stopped.
engine::Routine cScoreDisplay::ScaleAnimation(engine::Transform* item, float duration) {
  item->SetLocalScale(glm::vec3(m_fChangeScale));
  float timer = duration;
  while (timer > 0.0f) {
    timer -= engine::Time::unscaledDeltaTime();
    const float p = engine::Mathf::Clamp01(1.0f - timer / duration);
    item->SetLocalScale(glm::vec3(engine::Mathf::SmoothStep(m_fChangeScale, 1.0f, p)));
    co_await engine::NextFrame();
  }
}

engine::Routine cScoreDisplay::TallyAnimation(engine::Text* text, int fromValue, int toValue, float duration) {
  float timer = duration;
  while (timer > 0.0f) {
    timer -= engine::Time::unscaledDeltaTime();
    const float p = engine::Mathf::Clamp01(1.0f - timer / duration);
    const float shown = engine::Mathf::SmoothStep(static_cast<float>(fromValue), static_cast<float>(toValue), p);
    text->SetText(std::to_string(static_cast<int>(shown)));
    co_await engine::NextFrame();
  }
  // Writes the integer itself, because a float can't hold every large score exactly. With a
  // duration of zero the loop is skipped, and this line alone sets the text.
  text->SetText(std::to_string(toValue));
}

void cScoreDisplay::Update() {
  const cLevelManager* levels = Main::LevelManager.get();
  const auto& level = levels ? levels->m_currentLevel : nullptr;
  if (!level) return;
  const float limit = level->m_fTimeLimit;
  // A limit of zero or less means no limit; exactly one of the icon and the time panel is then on.
  SetActiveIfDiffers(m_InfiniteTimeValueObject, limit <= 0.0f);
  engine::GameObject* timeParent =
      m_TimeValueText && m_TimeValueText->transform().parent() ? &m_TimeValueText->transform().parent()->gameObject() : nullptr;
  SetActiveIfDiffers(timeParent, limit > 0.0f);
  if (limit <= 0.0f || !m_TimeValueText) return;
  const cGameModeManager* run = Main::GameModeManager.get();
  // The countdown may step just past zero in its last frame; the label stays at zero.
  const float seconds = std::max(0.0f, run ? run->m_fCountdownTimer : 0.0f);
  cGlobalData::SetFormattedTime(m_TimeValueText, seconds, false, true, true);
  // Fires at 4.9 seconds but not at 5.0, and only once until OnEnable clears the flag.
  if (seconds < kTimePulseBelow && !m_bPulsedTimer) {
    if (m_TimeTextAnimation) m_TimeTextAnimation->Play();
    m_bPulsedTimer = true;
  }
}
