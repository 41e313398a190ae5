/*
 * Turns score events into two popups, gold and red, each with a running total. SetScoreType is the
 * way in; Animate picks the colour, updates the total, replays the popup and writes its label. The
 * animator hooks feed back into this class: they keep the count that PlayAnimation reads and clear
 * the totals on fade-out.
 */
#include "ui/hud/cScoreGameplayPopup.h"

#include "core/Main.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/render/Text.h"
#include "presentation/audio/cAudioManager.h"
#include "ui/hud/cGameplayUIScoreHooks.h"

namespace {
using Type = cGameModeManager::eScoreType;
using Colour = cScoreGameplayPopup::eCurrentScoreType;

// Reads the flag that SetPopup changes together with the object's active state.
bool IsOn(const engine::Animator* animator) { return animator && animator->enabled(); }
}  // namespace

// A type that isn't listed gives NONE, and Animate then shows nothing, so a new score type needs a
// case here.
Colour cScoreGameplayPopup::PopupFor(Type type) {
  switch (type) {
    case Type::JUKE:
    case Type::SPIN:
    case Type::TRUCK:
    case Type::JUMP:
    case Type::BONUS_OBSTACLE: return Colour::GOLD;
    case Type::OBSTACLE_SUCCESS:
    case Type::TRUCK_OBSTACLE:
    case Type::TRUCK_IN_SURGEMODE:
    case Type::TOUCHDOWN:
    case Type::ZONE: return Colour::RED;
    default: return Colour::NONE;
  }
}

void cScoreGameplayPopup::RegisterHooks() {
  engine::StateMachineBehaviour::RegisterType<cGameplayUIScoreFadeIn>("cGameplayUIScoreFadeIn");
  engine::StateMachineBehaviour::RegisterType<cGameplayUIPulseScore>("cGameplayUIPulseScore");
  engine::StateMachineBehaviour::RegisterType<cGameplayUIScoreFadeOut>("cGameplayUIScoreFadeOut");
}

void cScoreGameplayPopup::OnAwake() {
  Main::Register(Main::m_ScoreGameplayPopup, this, "m_ScoreGameplayPopup");
  m_nLastRedScore = m_nLastGoldScore = -1;
}

// With both popups hidden and none counted as active, the next event takes the restart branch.
void cScoreGameplayPopup::OnEnable() {
  SetRedScoreAnimation(false);
  SetGoldScoreAnimation(false);
  eLastScoreType = eCurrentScoreType::NONE;
  m_nNumberOfActiveAnimations = 0;
}

void cScoreGameplayPopup::SetScoreType(Type newType, int nScorePoint) {
  if (newType == Type::NOT_SET || newType == Type::TIME_BONUS) return;
  m_CurrentScoreType = newType;
  eLastScoreType = eNewScoreType;
  PlayAnimation(nScorePoint);
}

void cScoreGameplayPopup::PlayAnimation(int points) {
  if (eNewScoreType == eLastScoreType && m_nNumberOfActiveAnimations != 0) PulseAnimation(points);
  else RestartAnimation(points);
}

void cScoreGameplayPopup::PulseAnimation(int points) { Animate(points, false); }
void cScoreGameplayPopup::RestartAnimation(int points) { Animate(points, true); }

void cScoreGameplayPopup::Animate(int points, bool restart) {
  const Type type = m_CurrentScoreType;
  // Drops values at or past COUNT, which name no score type.
  if (static_cast<int>(type) >= static_cast<int>(Type::COUNT)) return;
  const Colour colour = PopupFor(type);
  if (colour == Colour::NONE) return;
  const cGameModeManager* run = Main::GameModeManager.get();
  const bool doubled = run && run->HasCollectedx2Bonus;
  const bool gold = colour == Colour::GOLD;
  const bool zoneOrTouchdown = type == Type::TOUCHDOWN || type == Type::ZONE;
  engine::Animator* animator = gold ? m_GoldScore.get() : m_RedScore.get();

  if (gold) {
    // Every gold event shows the pass bonus, whatever the move itself scored.
    const int bonus = run ? run->m_ObstaclePassBonusScore : 0;
    // With a bonus of 100, a restart shows +100 and a pulse after it +200. The points passed in
    // play no part for gold.
    if (restart) {
      m_nGoldScore = bonus;
      SetGoldScoreAnimation(true);
    } else {
      if (!IsOn(animator)) SetGoldScoreAnimation(true);
      m_nGoldScore += bonus;
    }
  } else if (!zoneOrTouchdown) {
    if (restart) {
      m_nRedScore = points;
      SetRedScoreAnimation(true);
    } else {
      if (!IsOn(animator)) SetRedScoreAnimation(true);
      m_nRedScore += points;
    }
  } else {
    // Zones and touchdowns add to the red total even on a restart, so it begins at zero only after
    // ResetScores. From zero, a restart with 100 points and the x2 bonus shows "x2   +200".
    if (!IsOn(animator)) SetRedScoreAnimation(true);
    m_nRedScore += restart && doubled ? points * 2 : points;
  }

  // Comes after the popup has been switched on above, and replays the entry for pulses as well as
  // restarts.
  if (animator) animator->Play(kTransInState, 0.0f);
  if (cAudioManager* audio = Main::AudioManager.get())
    audio->TryPlaySound(gold ? cAudioManager::eSound::SCORE_500 : cAudioManager::eSound::SCORE_100, std::nullopt, true,
                        true, 1.0f);
  eNewScoreType = gold ? Colour::GOLD : Colour::RED;

  engine::Text* label = gold ? m_GoldScoreText.get() : m_RedScoreText.get();
  const int value = gold ? m_nGoldScore : m_nRedScore;
  int& lastWritten = gold ? m_nLastGoldScore : m_nLastRedScore;
  // An inactive label is not written and lastWritten stays as it was, so the next event tries
  // again.
  if (label && value != lastWritten && label->gameObject().activeInHierarchy()) {
    const char* format = zoneOrTouchdown && doubled ? "x2   +{0}" : "+{0}";
    label->SetText(engine::Log::Format(format, value));
    lastWritten = value;
  }
}

// The reference gives each colour its own record of the number last written. Setting it to -1
// makes the next event write the label even if the total is the same as before. A null animator or
// label is skipped.
void cScoreGameplayPopup::SetPopup(engine::Animator* animator, engine::Text* label, int& lastWritten, bool on) {
  if (animator) {
    animator->gameObject().SetActive(on);
    animator->SetEnabled(on);
  }
  if (label) label->SetEnabled(on);
  lastWritten = -1;
}

void cScoreGameplayPopup::SetRedScoreAnimation(bool state) {
  SetPopup(m_RedScore.get(), m_RedScoreText.get(), m_nLastRedScore, state);
}

void cScoreGameplayPopup::SetGoldScoreAnimation(bool state) {
  SetPopup(m_GoldScore.get(), m_GoldScoreText.get(), m_nLastGoldScore, state);
}

void cScoreGameplayPopup::ResetAnimations() {
  SetRedScoreAnimation(false);
  SetGoldScoreAnimation(false);
}

// Clears the totals and the written records together, without hiding a popup.
void cScoreGameplayPopup::ResetScores() {
  m_nLastRedScore = m_nLastGoldScore = -1;
  m_nRedScore = m_nGoldScore = 0;
}

// Hides both popups and then clears their totals, where ResetAnimations alone would keep the
// totals.
void cScoreGameplayPopup::Reset() {
  ResetAnimations();
  ResetScores();
}
