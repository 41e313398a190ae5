#include "ui/results/ResultPageParts.h"

#include "core/Main.h"
#include "engine/GameObject.h"
#include "engine/render/Image.h"
#include "engine/render/RawImage.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "ui/cUIManager.h"

namespace ResultPageParts {

engine::GameObject* AddWidget(engine::Transform& parent, const char* name) {
  auto* object = engine::GameObject::Create(name, &parent);
  object->AddComponent<engine::RectTransform>();
  return object;
}

engine::Text* AddText(engine::Transform& parent, const char* name) {
  return AddWidget(parent, name)->AddComponent<engine::Text>();
}

engine::Image* AddImage(engine::Transform& parent, const char* name) {
  return AddWidget(parent, name)->AddComponent<engine::Image>();
}

engine::RawImage* AddBackground(engine::Transform& parent) {
  auto* object = AddWidget(parent, "Background");
  object->GetComponent<engine::RectTransform>()->Fill();
  auto* image = object->AddComponent<engine::RawImage>();
  image->raycastTarget = false;
  image->SetEnabled(false);
  // Dims the view so the page reads over it.
  auto* shade = AddImage(parent, "Shade");
  shade->GetComponent<engine::RectTransform>()->Fill();
  shade->raycastTarget = false;
  return image;
}

engine::Button* AddMenuButton(engine::Transform& parent, const char* name, cButton::eButton id) {
  auto* object = AddWidget(parent, name);
  auto* button = object->AddComponent<engine::Button>();
  auto* menu = object->AddComponent<cButton>();
  menu->m_Button = id;
  menu->m_bAccessButtonGlobally = true;
  return button;
}

void HideRunPages() {
  cUIManager* ui = Main::UIManager.get();
  if (!ui) return;
  for (cPage::ePage page : {cPage::ePage::REPLAY_SCREEN, cPage::ePage::TAP_TO_SKIP_SCREEN})
    if (ui->IsPageActive(page)) ui->HidePage(page);
}

}  // namespace ResultPageParts
