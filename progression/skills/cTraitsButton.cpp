#include "progression/skills/cTraitsButton.h"

#include "core/Main.h"
#include "core/save/cSaveDataComponent_Player.h"
#include "engine/GameObject.h"
#include "engine/render/RectTransform.h"
#include "engine/ui/Button.h"
#include "ui/cButton.h"

void cTraitsButton::OnAwake() { m_Button = GetComponent<engine::Button>(); }

void cTraitsButton::Update() {
  const auto* player = Main::SaveDataPlayer();
  if (m_Button && player && !player->GetIsPlayerCreated()) m_Button->interactable = false;
}

cTraitsButton* cTraitsButton::Build(engine::Transform& parent, const char* name) {
  auto* object = engine::GameObject::Create(name, &parent);
  object->AddComponent<engine::RectTransform>();
  object->AddComponent<engine::Button>();
  auto* button = object->AddComponent<cButton>();
  button->m_Button = cButton::eButton::SET_GAME_STATE;
  button->m_ToGameState = cGameManager::eState::TRAITS;
  button->m_bAccessButtonGlobally = true;
  return object->AddComponent<cTraitsButton>();
}
