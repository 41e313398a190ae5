/*
 * Runs the HUD shown during a run. OnEnable picks the touch or tilt layout, decides which move
 * buttons the player has earned and restores tutorial highlights that were requested early. Update
 * then shrinks the Surge bar and replays the highlights at a fixed interval. ShowSurgeModeBar and
 * HideSurgeModeBar share an out-timer with Update, and ShowFTUEButtons and HideFTUEButtons share
 * the list of current highlights with Update and OnEnable.
 */
#include "ui/hud/cGameplayScreen.h"

#include "core/Main.h"
#include "core/save/cSaveDataComponent_Player.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Mathf.h"
#include "engine/Time.h"
#include "engine/animation/Animation.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RectTransform.h"
#include "progression/cTraitsUpgradeData.h"
#include "run/level/cLevelManager.h"
#include "run/runner/cPawn.h"
#include "run/runner/cPlayerManager.h"
#include "ui/hud/cScoreGameplayPopup.h"

#include <algorithm>

namespace {

void SetActive(engine::GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

// Animations set this way keep advancing even while their object is not visible; a missing object
// or animation is skipped.
void AlwaysAnimate(engine::GameObject* object) {
  if (!object) return;
  if (auto* clips = object->GetComponent<engine::Animation>()) clips->cullingType = engine::AnimationCullingType::AlwaysAnimate;
}

// A control that unlocks at a level number: shown once that level is unlocked, once
// it has stars, or while it is the level being played.
bool UnlockedAt(int unlockLevel, int unlockedLevelIndex, int starsOfUnlockLevel, int currentLevelIndex) {
  // Unlock levels count from 1 while the current level index counts from 0, hence the + 1. With an
  // unlock level of 3, playing index 2 shows the control even if the unlocked index is 1 and the
  // level has no stars.
  return unlockLevel <= unlockedLevelIndex || starsOfUnlockLevel > 0 || currentLevelIndex + 1 == unlockLevel;
}

}  // namespace

// Works from its arguments alone, without reading Main or changing the screen. A skill tier of 0
// already shows its button; a negative tier hides it.
cGameplayScreen::sMoveButtons cGameplayScreen::MoveButtonsFor(const sPlayerProgress& p, int sprintUnlockLevel,
                                                              int jukeUnlockLevel) {
  sMoveButtons shown;
  shown.jump = p.jumpTier >= 0;
  shown.truck = p.truckTier >= 0;
  shown.spin = p.spinTier >= 0;
  shown.surge = p.surgeTier >= 0;
  shown.sprint = UnlockedAt(sprintUnlockLevel, p.unlockedLevelIndex, p.starsOfSprintUnlockLevel, p.currentLevelIndex);
  shown.juke = UnlockedAt(jukeUnlockLevel, p.unlockedLevelIndex, p.starsOfJukeUnlockLevel, p.currentLevelIndex);
  // Showboating needs no skill.
  shown.showboat = true;
  return shown;
}

void cGameplayScreen::OnAwake() {
  // The designed width is taken as the full bar and must be read before Update or HideSurgeModeBar
  // writes to it.
  if (m_SurgeModeBar) m_fSurgeModeBarWidth = m_SurgeModeBar->sizeDelta.x;
  // Entries may be null; OnEnable skips them when it switches the highlights off.
  m_FTUEAnims = {m_FTUEJumpAnim,  m_FTUETruckAnim, m_FTUESprintAnim, m_FTUESpinLAnim, m_FTUESpinRAnim,
                 m_FTUEJukeLAnim, m_FTUEJukeRAnim, m_FTUETiltAnim,   m_FTUETimerAnim};
  Main::Register(Main::m_GameplayScreen, this, "m_GameplayScreen");
}

void cGameplayScreen::OnEnable() {
  // A tutorial bubble may point at a control before the page comes in (the run's
  // tutorial starts as the intro ends, just before the HUD shows): its highlight stays.
  if (m_CurrentAnimations.empty()) m_bShowHideAnimObjects = false;
  const auto* player = Main::SaveDataPlayer();
  // A player who turned tilt off gets the touch layout; with no player record the tilt layout is
  // used.
  m_bUseTouchLayout = player && player->GetPlayerSetting(cSaveDataComponent_Player::PLAYER_HAS_DISABLED_TILT);
  if (m_SurgeModeBarObject && m_SurgeModeBarObject->activeSelf()) m_SurgeModeBarObject->SetActive(false);
  SetActive(m_TouchLayout, m_bUseTouchLayout);
  SetActive(m_TiltLayout, !m_bUseTouchLayout);

  const cLevelManager* levels = Main::LevelManager.get();
  // Without a player record or a current level, the move buttons keep whatever state they already
  // had.
  if (player && levels && levels->m_currentLevel) {
    const cPlayerManager* players = Main::PlayerManager.get();
    // The reference below may bind to this object, so it has to be declared first and live as long
    // as the reference does.
    const cTraitsUpgradeData defaults;
    const cTraitsUpgradeData& traits = players && players->m_TraitUpgradeData ? *players->m_TraitUpgradeData : defaults;
    sPlayerProgress progress;
    progress.jumpTier = player->GetJumpTier();
    progress.truckTier = player->GetTruckTier();
    progress.spinTier = player->GetSpinTier();
    progress.surgeTier = player->GetSurgeModeTier();
    progress.unlockedLevelIndex = player->GetLevelUnlockedIndex();
    progress.starsOfSprintUnlockLevel = player->GetLevelStars(traits.m_nSprintUnlockLevel);
    progress.starsOfJukeUnlockLevel = player->GetLevelStars(traits.m_nJukeUnlockLevel);
    progress.currentLevelIndex = levels->m_iCurrentLevelIndex;
    const sMoveButtons shown = MoveButtonsFor(progress, traits.m_nSprintUnlockLevel, traits.m_nJukeUnlockLevel);
    SetActive(m_JumpButton, shown.jump);
    SetActive(m_TruckButton, shown.truck);
    SetActive(m_SpinLButton, shown.spin);
    SetActive(m_SpinRButton, shown.spin);
    SetActive(m_SprintButton, shown.sprint);
    SetActive(m_JukeLButton, shown.juke);
    SetActive(m_JukeRButton, shown.juke);
    SetActive(m_ShowboatButton, shown.showboat);
    SetActive(m_SurgeButton, shown.surge);
    for (engine::GameObject* copy : {m_FakeTruckButton, m_FakeSprintButton, m_FakeSpinLButton, m_FakeSpinRButton,
                                     m_FakeJukeLButton, m_FakeJukeRButton})
      AlwaysAnimate(copy);
  }
  // All highlights go off before the current ones are handled. The other order would switch a
  // running tutorial's highlight off again, because the current ones are in this list too.
  for (engine::Animation* highlight : m_FTUEAnims)
    if (highlight) highlight->gameObject().SetActive(false);
  for (engine::Animation* highlight : m_CurrentAnimations) {
    if (!highlight) continue;
    if (m_bShowHideAnimObjects) highlight->gameObject().SetActive(true);
    highlight->Play();
  }
}

void cGameplayScreen::Update() {
  // Scaled time, unlike the settings page, so the out-timer and the pulses stand still while the
  // game's time scale is zero.
  const float dt = engine::Time::deltaTime();
  if (m_SurgeModeBarObject) {
    const cPawn* runner = cPlayerManager::CurrentRunner();
    if (m_SurgeModeBarObject->activeSelf() && runner && runner->IsInSurgeMode()) {
      const float f = runner->GetSurgeModePercentage();
      // The percentage is the share already used. With a full width of 400 and f at 0.25 the bar
      // is 300 wide; as f nears 1 the width stops at kSurgeModeBarMinWidth instead of reaching
      // zero.
      SetSurgeModeBarWidth(std::max(m_fSurgeModeBarWidth * (1.0f - f), kSurgeModeBarMinWidth));
      UpdateSurgeModeBarParticles(f);
    }
    // Zero means no hide is waiting. HideSurgeModeBar sets the timer to the out-clip's length, and
    // the object is switched off here once that has run down.
    if (m_fSurgeModeOutTimer > 0.0f) {
      m_fSurgeModeOutTimer -= dt;
      if (m_fSurgeModeOutTimer <= 0.0f) m_SurgeModeBarObject->SetActive(false);
    }
  }
  if (!m_CurrentAnimations.empty()) {
    m_AnimationTimer -= dt;
    if (m_AnimationTimer <= 0.0f)
      for (engine::Animation* highlight : m_CurrentAnimations) {
        if (!highlight) continue;
        // Each entry writes the same value, so a pair such as the left and right juke highlights
        // restarts in the same frame and stays in step.
        m_AnimationTimer = m_FTUEPulseTime;
        highlight->cullingType = engine::AnimationCullingType::AlwaysAnimate;
        highlight->Play();
      }
  }
}

void cGameplayScreen::UpdateSurgeModeBarParticles(float fInterp) {
  // The clamp keeps t within 0 to 1, so the unclamped interpolations below cannot run past their
  // end values.
  const float t = engine::Mathf::Clamp01(fInterp);
  using engine::Mathf::LerpUnclamped;
  // The emitter narrows with the bar: with a maximum of 8 and t at 0.25 it is 6 wide, and at t = 1
  // it is 0.
  if (m_SurgeModeBarOrbs) m_SurgeModeBarOrbs->shapeScale = {LerpUnclamped(m_SurgeModeBarOrbSizeMax, 0.0f, t), 1.0f, 0.0f};
  if (m_SurgeModeBarGlintsTx) {
    // The glints shrink to a scale of 1, not 0, and slide between the two stored positions as the
    // bar empties.
    m_SurgeModeBarGlintsTx->transform().SetLocalScale({LerpUnclamped(m_SurgeModeBarGlintTxScaleMax, 1.0f, t), 1.0f, 1.0f});
    m_SurgeModeBarGlintsTx->anchoredPosition.x =
        LerpUnclamped(m_SurgeModeBarGlintTxPosLerp.x, m_SurgeModeBarGlintTxPosLerp.y, t);
  }
  if (m_SurgeModeBarGlints) {
    const float vx = LerpUnclamped(m_SurgeModeBarGlintLifetimeVelA.x, m_SurgeModeBarGlintLifetimeVelA.y, t);
    m_SurgeModeBarGlints->velocityOverLifetime.x = vx;
  }
}

void cGameplayScreen::ShowSurgeModeBar() {
  if (!m_SurgeModeBarObject) return;
  m_SurgeModeBarObject->SetActive(true);
  PlaySurgeModeClip(m_SurgeModeTransIn);
  // The previous hide left the width at zero, so the full width is put back.
  SetSurgeModeBarWidth(m_fSurgeModeBarWidth);
  // Cancels a hide that is still counting down; otherwise Update would switch off the bar just
  // shown.
  m_fSurgeModeOutTimer = 0.0f;
  UpdateSurgeModeBarParticles(0.0f);
}

void cGameplayScreen::HideSurgeModeBar() {
  if (!m_SurgeModeBarObject) return;
  // The clip's length decides how long the object must stay active. A missing animation or clip
  // gives zero, which leads to the immediate switch-off at the end.
  const engine::AnimationState* out = m_SurgeModeAnimation ? m_SurgeModeAnimation->GetState(m_SurgeModeTransOut) : nullptr;
  m_fSurgeModeOutTimer = out ? out->length : 0.0f;
  PlaySurgeModeClip(m_SurgeModeTransOut);
  SetSurgeModeBarWidth(0.0f);
  // With no out-clip there is nothing to wait for.
  if (m_fSurgeModeOutTimer <= 0.0f) m_SurgeModeBarObject->SetActive(false);
}

void cGameplayScreen::PlaySurgeModeClip(const std::string& clip) {
  if (!m_SurgeModeAnimation) return;
  m_SurgeModeAnimation->Play(clip);
  // Off and on again, so the clip starts from its first pose this frame.
  m_SurgeModeAnimation->SetEnabled(false);
  m_SurgeModeAnimation->SetEnabled(true);
}

void cGameplayScreen::SetSurgeModeBarWidth(float width) {
  if (m_SurgeModeBar) m_SurgeModeBar->sizeDelta.x = width;
}

// Highlights are added to those already showing, not swapped for them, and stay until
// HideFTUEButtons clears the list. The show/hide flag is one for the whole list, so the latest
// call decides it.
void cGameplayScreen::ShowFTUEButtons(eFTUEButton button) {
  auto add = [this](std::initializer_list<engine::Animation*> highlights, bool showHideObjects) {
    m_CurrentAnimations.insert(m_CurrentAnimations.end(), highlights);
    m_bShowHideAnimObjects = showHideObjects;
  };
  switch (button) {
    case eFTUEButton::SPRINT: add({m_FTUESprintAnim}, true); break;
    case eFTUEButton::JUKE: add({m_FTUEJukeLAnim, m_FTUEJukeRAnim}, true); break;
    case eFTUEButton::JUMP: add({m_FTUEJumpAnim}, true); break;
    case eFTUEButton::SPIN: add({m_FTUESpinLAnim, m_FTUESpinRAnim}, true); break;
    case eFTUEButton::TILT: add({m_FTUETiltAnim}, true); break;
    case eFTUEButton::TRUCK: add({m_FTUETruckAnim}, true); break;
    case eFTUEButton::TIMER: add({m_FTUETimerAnim}, false); break;
    // An unknown value adds nothing, but highlights already in the list are still replayed and the
    // timer restarted below.
    default: engine::Log::Error("Trying to show invalid FTUEButtons state!"); break;
  }
  for (engine::Animation* highlight : m_CurrentAnimations) {
    if (!highlight) continue;
    if (m_bShowHideAnimObjects) highlight->gameObject().SetActive(true);
    highlight->Play();
  }
  // The clips have just been started, so Update waits one full pulse time before replaying them.
  m_AnimationTimer = m_FTUEPulseTime;
}

void cGameplayScreen::HideFTUEButtons() {
  for (engine::Animation* highlight : m_CurrentAnimations) {
    if (!highlight) continue;
    // Must still hold the value used when the highlights were shown: it tells whether to switch
    // the objects off or to leave them on and rewind them.
    if (m_bShowHideAnimObjects) {
      highlight->gameObject().SetActive(false);
    } else {
      // Back to the first pose.
      for (const engine::AnimationState& state : highlight->states())
        if (state.enabled)
          if (engine::AnimationState* current = highlight->GetState(state.name)) current->time = 0.0f;
      // Sample applies the rewound time to the object, so it has to come after the times are set
      // to zero and before Stop. Without it the object would stay in the pose it had reached.
      highlight->Sample();
      highlight->Stop();
    }
  }
  // Emptying the list ends the pulses in Update and lets the next OnEnable reset the show/hide
  // flag.
  m_CurrentAnimations.clear();
}

cScoreGameplayPopup* cGameplayScreen::m_ScorePopup() const { return Main::m_ScoreGameplayPopup.get(); }
