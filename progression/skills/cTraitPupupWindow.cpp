/*
 * Runs the skill popup from showing to hiding. ShowLocked and ShowUnlocked both start with Show,
 * which activates the object, sets the icon and plays the in-clip, and then switch the holders and
 * fill the texts. Hide either closes at once or starts the out-clip and a timer that Update runs
 * down before closing. Show hides the top bar's home button, and each way of closing through Hide
 * or Update brings it back.
 */
#include "progression/skills/cTraitPupupWindow.h"

#include "core/Main.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/animation/Animation.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "progression/cTraitsUpgradeData.h"
#include "progression/skills/TopBarHomeButton.h"
#include "run/level/cLevelManager.h"

#include <fmt/format.h>

namespace {
// A trait outside the four cases gives 0, which any current level of 0 or more satisfies.
int UnlockLevel(const cTraitsUpgradeData& data, eTrait trait) {
  switch (trait) {
    case eTrait::JUMP: return data.m_nJumpUnlockLevel;
    case eTrait::SURGE_MODE: return data.m_nSurgeModeUnlockLevel;
    case eTrait::TRUCK: return data.m_nTruckUnlockLevel;
    case eTrait::SPIN: return data.m_nSpinUnlockLevel;
  }
  return 0;
}

void SetShown(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}
}  // namespace

std::string cTraitPupupWindow::TraitDisplayName(eTrait trait) {
  switch (trait) {
    case eTrait::JUMP: return "JUMP";
    case eTrait::SURGE_MODE: return "SURGE MODE";
    case eTrait::TRUCK: return "TRUCK";
    case eTrait::SPIN: return "SPIN";
  }
  return "";
}

const char* cTraitPupupWindow::Description(eTrait trait) {
  switch (trait) {
    case eTrait::JUMP: return "Increase this skill to jump higher and further.";
    case eTrait::SURGE_MODE: return "Increase this skill to stay in Surge Mode for longer.";
    case eTrait::TRUCK: return "Increase this skill to truck faster and with more force.";
    case eTrait::SPIN: return "Increase this skill to spin further and faster.";
  }
  return "";
}

std::string cTraitPupupWindow::NextTierLine(int cost) {
  // A cost of 1 gives "1 surge point to level up", 3 gives "3 surge points to level up", and 0
  // gives "Skill maxed".
  if (cost < 1) return "Skill maxed";
  return fmt::format("{0} surge point{1} to level up", cost, cost == 1 ? "" : "s");
}

// Clearing the timer keeps a countdown from an earlier hide from closing a popup that has just
// been switched on.
void cTraitPupupWindow::OnEnable() { m_fTimer = 0.0f; }
void cTraitPupupWindow::OnDisable() { m_fTimer = 0.0f; }

void cTraitPupupWindow::Update() {
  // Zero means that no hide is pending, so an open popup stays until Hide sets the timer.
  if (m_fTimer <= 0.0f) return;
  // Menus run while the game is paused: the popup counts real time.
  m_fTimer -= engine::Time::unscaledDeltaTime();
  if (m_fTimer > 0.0f) return;
  TopBarHomeButton::Show();
  gameObject().SetActive(false);
}

void cTraitPupupWindow::Show(eTrait trait) {
  gameObject().SetActive(true);
  // The trait's value is the array index, so it must stay within the four icons.
  if (m_TraitIcon) m_TraitIcon->SetSprite(m_TraitIcons[static_cast<size_t>(trait)]);
  if (m_Animation) {
    // Stopping first lets the in-clip start from its beginning even if a clip is still playing.
    m_Animation->Stop();
    m_Animation->Play(m_TransIn);
  }
  TopBarHomeButton::Hide();
}

void cTraitPupupWindow::ShowLocked(eTrait trait) {
  Show(trait);
  SetShown(m_LockedHolder, true);
  SetShown(m_UnlockedHolder, false);
  // Without upgrade data the level is 0, so the comparison below normally leaves the title empty
  // instead of asking for level 0.
  const int level = m_TraitsUnlockData ? UnlockLevel(*m_TraitsUnlockData, trait) : 0;
  const int current = Main::LevelManager ? Main::LevelManager->m_iCurrentLevelIndex : 0;
  if (current >= level) {
    if (m_TitleText) m_TitleText->SetText("");
    return;
  }
  if (m_TitleText) m_TitleText->SetText(fmt::format("Level {0} required", level));
  if (m_LockedText) m_LockedText->SetText(fmt::format("This trait will be unlocked at stage {0}", level));
}

void cTraitPupupWindow::ShowUnlocked(eTrait trait) {
  Show(trait);
  SetShown(m_LockedHolder, false);
  SetShown(m_UnlockedHolder, true);
  if (m_TitleText) m_TitleText->SetText(TraitDisplayName(trait));
  if (m_UnLockedText) m_UnLockedText->SetText(Description(trait));
  const int cost = m_TraitsUnlockData ? m_TraitsUnlockData->GetTraitCost(trait) : 0;
  if (m_SurgePointsToLevelUpText) m_SurgePointsToLevelUpText->SetText(NextTierLine(cost));
}

void cTraitPupupWindow::Hide(bool instantly) {
  if (instantly) {
    if (m_Animation) {
      if (engine::AnimationState* out = m_Animation->GetState(m_TransOut)) {
        // Posed at the out-clip's end, as it would be had it played.
        m_Animation->Stop();
        out->enabled = true;
        out->weight = 1.0f;
        out->time = out->length;
        m_Animation->Sample();
        // The state was enabled only for this one sample.
        out->enabled = false;
      }
    }
    TopBarHomeButton::Show();
    gameObject().SetActive(false);
    return;
  }
  // The length stays 0 when there is no animation, the clip does not play or its state is not
  // found; the popup then closes at once instead of waiting for a timer that Update would ignore.
  float length = 0.0f;
  if (m_Animation && m_Animation->Play(m_TransOut))
    if (const engine::AnimationState* out = m_Animation->GetState(m_TransOut)) length = out->length;
  m_fTimer = length;
  if (m_fTimer <= 0.0f) {
    TopBarHomeButton::Show();
    gameObject().SetActive(false);
  }
}

bool cTraitPupupWindow::IsShown() const { return gameObject().activeSelf(); }
