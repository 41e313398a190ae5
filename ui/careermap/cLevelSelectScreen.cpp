#include "ui/careermap/cLevelSelectScreen.h"

#include "core/Main.h"
#include "gameflow/cGameManager.h"
#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "progression/cTraitsUpgradeData.h"
#include "ui/careermap/cLevelNode.h"

void cLevelSelectScreen::OnAwake() { Main::Register(Main::m_LevelSelectScreen, this, "m_LevelSelectScreen"); }

void cLevelSelectScreen::OnEnable() {
  if (m_HomeButton) m_HomeButton->SetActive(true);
  RefreshTraitsButton();
  ShowTraits(true);
  if (Main::GameManager && Main::GameManager->m_bTraitUpgradeFTUEActive) ForceShowForFtue();
}

void cLevelSelectScreen::OnDisable() { SetTraitsCallToAction(false); }

void cLevelSelectScreen::ShowTraits(bool show) {
  if (m_TraitsButton) m_TraitsButton->SetActive(show && m_bUnlocked);
}

void cLevelSelectScreen::ForceShowForFtue() {
  if (m_TraitsButton) m_TraitsButton->SetActive(true);
  SetTraitsCallToAction(true);
  // The way home is closed while the skill tutorial waits.
  if (m_HomeButton) m_HomeButton->SetActive(false);
}

void cLevelSelectScreen::RefreshTraitsButton() {
  if (!m_TraitsUpgradeData) return;
  m_TraitsUpgradeData->Initialize();
  m_bUnlocked = m_TraitsUpgradeData->HasAnyTraitUnlocked();
}

void cLevelSelectScreen::SetTraitsCallToAction(bool on) {
  // Set even before the button is on screen: the page shows it, and its pulse, after this.
  if (m_TraitButtonAnimator) m_TraitButtonAnimator->SetBool(cLevelNode::ANIM_CALL_TO_ACTION_BOOL, on);
}
