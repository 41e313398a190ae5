/*
 * Switches the truck tutorial's overlay by turning two object lists opposite ways. OnEnable
 * follows the game manager's flag, and SetFtueActive also brings the home button into line.
 */
#include "progression/skills/cTraitFtueSubScreen.h"

#include "core/Main.h"
#include "gameflow/cGameManager.h"
#include "engine/GameObject.h"
#include "progression/skills/TopBarHomeButton.h"

void cTraitFtueSubScreen::OnAwake() { SetFtueActive(false); }

void cTraitFtueSubScreen::OnEnable() {
  const bool armed = Main::GameManager && Main::GameManager->m_bTraitUpgradeFTUEActive;
  if (armed != m_bShowingFtue) SetFtueActive(armed);
}

void cTraitFtueSubScreen::OnDisable() {
  // While the object is being destroyed, the listed objects are left alone.
  if (m_bShowingFtue && !gameObject().IsDestroying()) SetFtueActive(false);
}

void cTraitFtueSubScreen::SetFtueActive(bool active) {
  m_bShowingFtue = active;
  for (engine::GameObject* object : m_FtueShownObjects)
    if (object) object->SetActive(active);
  for (engine::GameObject* object : m_FtueHiddenObjects)
    if (object) object->SetActive(!active);
  // Both home button calls are skipped when the button is already in the wanted state.
  if (active && m_bHideHomeButtonWhenActive && TopBarHomeButton::IsShown()) TopBarHomeButton::Hide();
  if (!active && m_bShowHomeButtonOnDisable && !TopBarHomeButton::IsShown()) TopBarHomeButton::Show();
}
