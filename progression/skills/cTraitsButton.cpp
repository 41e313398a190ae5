/*
 * Clears the button's interactable flag on every update while the record has no created player,
 * overriding whatever enabled it.
 */
#include "progression/skills/cTraitsButton.h"

#include "core/Main.h"
#include "core/save/cSaveDataComponent_Player.h"
#include "engine/ui/Button.h"

void cTraitsButton::OnAwake() { m_Button = GetComponent<engine::Button>(); }

void cTraitsButton::Update() {
  const auto* player = Main::SaveDataPlayer();
  if (m_Button && player && !player->GetIsPlayerCreated()) m_Button->interactable = false;
}
