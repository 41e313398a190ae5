#include "ui/frontend/cTitleScreen.h"

#include "core/Main.h"
#include "core/app/ZelApp_AndroidJava.h"
#include "core/save/cSaveDataComponent_Player.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/render/Shader.h"
#include "platform/device/Activity.h"
#include "progression/freegift/cFreeGiftButton.h"
#include "social/widgets/FriendsBoard.h"
#include "ui/cButton.h"
#include "ui/cPageArt.h"
#include "ui/cUIBackButtonManager.h"
#include "ui/cUIManager.h"
#include "ui/frontend/cTapToPlay.h"
#include "ui/widgets/CallToAction.h"
#include "ui/widgets/cCareerButtonPulse.h"

cTitleScreen* cTitleScreen::Build(engine::GameObject& content) {
  using S = cGameManager::eState;
  // CAREER leads a new player through the sign-up or the welcome before the career map.
  auto* career = cButton::Create(content.transform(), "CareerButton", cButton::eButton::TITLE_PLAY_CAREER);
  cButton::Create(content.transform(), "SettingsButton", cButton::eButton::SETTINGS_SCREEN_ENTER);
  auto* skills = cButton::Create(content.transform(), "TraitsButton", cButton::eButton::SET_GAME_STATE, S::TRAITS);
  // The free gift: live when it is ready, counting down to it otherwise.
  auto* gift = cButton::Create(content.transform(), "GiftButton", cButton::eButton::FREE_GIFT_ENTER);
  gift->gameObject().AddComponent<cFreeGiftButton>();
  // Me and the friends by their best score, with the game service's buttons.
  const auto art = engine::Resources::LoadJson(cPageArt::kArtFile);
  const auto rowArt = [&art](const char* row) {
    const std::string pointer = "/pages/" + cPage::PageName(cPage::ePage::TITLE_SCREEN) + "/" + row;
    return art ? art->value(nlohmann::json::json_pointer(pointer), nlohmann::json::object()) : nlohmann::json::object();
  };
  FriendsBoard::Build(content.transform(), rowArt("friends_row"));
  // Beside it, the social network's friends who do not play yet, to invite.
  FriendsBoard::BuildInvites(content.transform(), rowArt("invite_row"));
  // The title comes with the top bar and the menus' background behind it.
  auto* tap = content.AddComponent<cTapToPlay>();
  tap->m_Pages = {cPage::ePage::TITLE_SCREEN, cPage::ePage::TOP_BAR_SCREEN, cPage::ePage::VIDEO_BACKGROUND_SCREEN};
  auto* title = content.AddComponent<cTitleScreen>();
  title->m_TriatsButton = &skills->gameObject();
  // A new player is pointed at CAREER a moment after the title comes up.
  title->m_CampaignPulseAnim = CallToAction::Add(career->gameObject());
  career->gameObject().AddComponent<cCareerButtonPulse>();
  return title;
}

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
