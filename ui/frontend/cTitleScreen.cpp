#include "ui/frontend/cTitleScreen.h"

#include "core/Main.h"
#include "core/app/ZelApp_AndroidJava.h"
#include "core/save/cSaveDataComponent_Player.h"
#include "engine/GameObject.h"
#include "engine/render/Shader.h"
#include "platform/device/Activity.h"
#include "ui/cUIBackButtonManager.h"
#include "ui/cUIManager.h"

void cTitleScreen::OnAwake() { Main::Register(Main::m_TitleScreen, this, "m_TitleScreen"); }

// On the page's content, so these follow the page coming on and going off.
void cTitleScreen::OnEnable() {
  engine::Shader::SetGlobalFloat("_SurgeMode_Alpha", 0.0f);
  if (m_TriatsButton) {
    auto* player = Main::SaveDataPlayer();
    m_TriatsButton->SetActive(player && player->GetIsPlayerCreated());
  }
  RegisterBackButton();
}

void cTitleScreen::OnDisable() { DeregisterBackButton(); }

void cTitleScreen::RegisterBackButton() {
  if (Main::BackButtonManager) Main::BackButtonManager->RegisterBackButton(this);
}

void cTitleScreen::DeregisterBackButton() {
  if (Main::BackButtonManager) Main::BackButtonManager->DeRegisterBackButton(this);
}

bool cTitleScreen::BackButtonPressed() {
  // The title and the top bar are up together; the frame-rate overlay and the menus'
  // background do not count as lying over the title.
  using P = cPage::ePage;
  cUIManager* ui = Main::UIManager.get();
  if (!ui) return false;
  int limit = 2;
  if (ui->IsPageActive(P::FRAMERATE_OVERLAY_SCREEN)) ++limit;
  if (ui->IsPageActive(P::VIDEO_BACKGROUND_SCREEN)) ++limit;
  if (ui->GetActivePageCount() > limit) return false;
  if (auto activity = ZelApp_AndroidJava::GetCurrentActivity()) activity->moveTaskToBack(true);
  return true;
}
