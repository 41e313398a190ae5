/*
 * Thin helpers over PageBuilder, cButton and the managers in Main, so that the pages after a run
 * are put together the same way. They keep no state of their own; the pages store the returned
 * components and drive them.
 */
#include "ui/results/ResultPageParts.h"

#include "core/Main.h"
#include "engine/GameObject.h"
#include "engine/render/Image.h"
#include "engine/render/RawImage.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "social/cSocialPlayerManager.h"
#include "ui/PageBuilder.h"
#include "ui/cUIManager.h"

namespace ResultPageParts {

using PageBuilder::eTouch;

engine::Text* AddText(engine::Transform& parent, const char* name) {
  return PageBuilder::AddText(parent, name, eTouch::Takes);
}

engine::Image* AddImage(engine::Transform& parent, const char* name) {
  return PageBuilder::AddImage(parent, name, eTouch::Takes);
}

// The view is created before the shade, so the shade lies over it. Both are stretched to fill the
// parent.
engine::RawImage* AddBackground(engine::Transform& parent) {
  auto* object = AddWidget(parent, "Background");
  object->GetComponent<engine::RectTransform>()->Fill();
  auto* image = object->AddComponent<engine::RawImage>();
  // The picture lets taps through, and it stays disabled because it has no texture to show yet.
  image->raycastTarget = false;
  image->SetEnabled(false);
  // Dims the view so the page reads over it.
  PageBuilder::AddImage(parent, "Shade")->GetComponent<engine::RectTransform>()->Fill();
  return image;
}

engine::Button* AddMenuButton(engine::Transform& parent, const char* name, cButton::eButton id) {
  return cButton::Create(parent, name, id)->GetComponent<engine::Button>();
}

engine::Button* AddContinueButton(engine::Transform& parent) {
  return cButton::CreateWayBack(parent, "ContinueButton", cButton::eButton::RESULT_CONTINUE)->GetComponent<engine::Button>();
}

// Meant to be called every frame, as the game-over page does: a run page that comes up later is
// put down again, and inactive ones are left alone.
void HideRunPages() {
  cUIManager* ui = Main::UIManager.get();
  if (!ui) return;
  for (cPage::ePage page : {cPage::ePage::REPLAY_SCREEN, cPage::ePage::TAP_TO_SKIP_SCREEN})
    if (ui->IsPageActive(page)) ui->HidePage(page);
}

void SubmitRunScore(int score) {
  // The run's score is Me's on the "Main" leaderboard; a new best also goes to the game
  // service when Me is signed in there.
  if (cSocialPlayerManager* registry = Main::SocialPlayerManager.get()) registry->UpdateMyScore(score, "Main", 0, -1);
}

}  // namespace ResultPageParts
