/*
 * Turns the totals held by the experience manager into a bar, either snapped into place or run
 * from a start value to a target by a timer. m_nFromLevel is the level being drawn and may lag
 * behind m_nToLevel, the real one. UpdateData sets up one run and Update plays it out; a run that
 * ends on a level crossing sets up the next, so several levels are filled one after another. Both
 * routes draw through UpdateUiComponents.
 */
#include "ui/topbar/cExperienceDisplay.h"

#include "core/Main.h"
#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/Time.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Text.h"
#include "presentation/audio/cAudioManager.h"
#include "progression/cExperienceManager.h"
#include "progression/cGlobalData.h"

#include <algorithm>

std::string cExperienceDisplay::ExperienceToText(int exp) {
  // Below 1000 there is no separator to place, so one format serves both ranges.
  cSpeedString& text = cGlobalData::SpeedString();
  // The text object belongs to cGlobalData, so the result is copied into a new string before
  // another call can reuse it.
  cGlobalData::FormatNumber(exp, text);
  return std::string(text.ToString());
}

void cExperienceDisplay::OnEnable() {
  if (!Main::m_ExperienceManager) return;
  Main::m_ExperienceManager->Subscribe(this);
  UpdateDataInstantly();
}

void cExperienceDisplay::OnDisable() {
  if (Main::m_ExperienceManager) Main::m_ExperienceManager->Unsubscribe(this);
}

void cExperienceDisplay::UpdateDataInstantly() {
  const cExperienceManager* experience = Main::m_ExperienceManager.get();
  if (!experience) return;
  m_nFromLevel = m_nToLevel = experience->m_nCurrentLevel;
  m_bLevelCrossOver = false;
  m_nRequiredExp = experience->GetRequiredExperienceForLevel(m_nFromLevel);
  m_nFromExp = m_nToExp = experience->m_nCurrentExp;
  m_fLerpTimer = 0.0f;
  m_fLerpPercent = 0.0f;
  UpdateUiComponents(experience->m_nCurrentExp);
}

void cExperienceDisplay::UpdateData(bool bDontSetFromExp) {
  const cExperienceManager* experience = Main::m_ExperienceManager.get();
  if (!experience) return;
  m_nToLevel = experience->m_nCurrentLevel;
  m_bLevelCrossOver = m_nToLevel != m_nFromLevel;
  m_nRequiredExp = experience->GetRequiredExperienceForLevel(m_nFromLevel);
  // Must come before m_nToExp changes: a run from 100 to 200 caught at 0.5 goes on from 150. After
  // a level crossing the caller has set the start to 0, and this step would replace it with the
  // old target.
  if (!bDontSetFromExp)
    m_nFromExp = static_cast<int>(engine::Mathf::Lerp(static_cast<float>(m_nFromExp), static_cast<float>(m_nToExp), m_fLerpPercent));
  m_nToExp = m_bLevelCrossOver ? m_nRequiredExp : experience->m_nCurrentExp;
  m_fLerpTimer = m_fLerpDuration;
  UpdateUiComponents(m_nFromExp);
}

void cExperienceDisplay::Update() {
  if (m_fLerpTimer <= 0.0f) return;
  m_fLerpTimer = std::max(0.0f, m_fLerpTimer - engine::Time::deltaTime());
  // With 0.125 of 0.5 seconds left, the curve is read at 0.75.
  m_fLerpPercent = m_LerpCurve.Evaluate(1.0f - m_fLerpTimer / m_fLerpDuration);
  const int shown =
      static_cast<int>(engine::Mathf::Lerp(static_cast<float>(m_nFromExp), static_cast<float>(m_nToExp), m_fLerpPercent));
  if (m_fLerpTimer > 0.0f) {
    UpdateUiComponents(shown);
    return;
  }
  if (m_bLevelCrossOver) {
    // Raised before UpdateData, which looks up the required experience for this level.
    ++m_nFromLevel;
    m_nFromExp = 0;
    UpdateData(true);
    if (Main::m_ExperienceManager) Main::m_ExperienceManager->QueueLevelUpScreen();
  } else {
    UpdateUiComponents(shown);
  }
  if (Main::AudioManager) Main::AudioManager->StopSound(cAudioManager::eSound::UI_XP_LOOP);
}

void cExperienceDisplay::UpdateUiComponents(int exp) {
  // A requirement of 0 gives an empty bar instead of a division by zero.
  const float fraction =
      m_nRequiredExp > 0 ? std::clamp(static_cast<float>(exp) / static_cast<float>(m_nRequiredExp), 0.0f, 1.0f) : 0.0f;
  if (m_CurrentLevelText) m_CurrentLevelText->SetText(std::to_string(m_nFromLevel));
  if (m_CurrentExperienceText) m_CurrentExperienceText->SetText(ExperienceToText(m_nFromExp));
  if (m_RequiredExperienceText) m_RequiredExperienceText->SetText(ExperienceToText(m_nRequiredExp));
  if (m_AllInOneExperienceText)
    m_AllInOneExperienceText->SetText(ExperienceToText(exp) + "/" + ExperienceToText(m_nRequiredExp));
  if (m_ExperienceFillImage) m_ExperienceFillImage->SetFillAmount(fraction);
  if (m_ExperienceFillBarRectTrans && m_BackgroundRectTrans) {
    // The fill bar slides in from the left: at width 400 and fraction 0.25 it sits at -300.
    const float width = m_BackgroundRectTrans->canvasRect().size.x;
    m_ExperienceFillBarRectTrans->anchoredPosition.x = engine::Mathf::Lerp(-width, 0.0f, fraction);
  }
  if (!gameObject().activeInHierarchy() && Main::m_ExperienceManager) Main::m_ExperienceManager->QueueLevelUpScreen();
}
