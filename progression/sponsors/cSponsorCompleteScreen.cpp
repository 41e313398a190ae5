/*
 * Presents one finished, unpaid challenge at a time and pays it when its button is pressed.
 * UpdateSponsorScreen picks the slot and leaves it in m_nSponsorToCollect, which OnCollectPressed
 * hands to the challenge page; the update therefore has to come before the press, or slot 0 is the
 * one tried. After a press the screen either fills itself with the next waiting challenge or gives
 * control back to the game manager.
 */
#include "progression/sponsors/cSponsorCompleteScreen.h"

#include "core/Main.h"
#include "gameflow/cGameManager.h"
#include "core/save/cSaveDataComponent_Player.h"
#include "core/save/cSaveDataManager.h"
#include "engine/ui/Button.h"
#include "presentation/audio/cAudioManager.h"
#include "progression/sponsors/SponsorWidgets.h"
#include "progression/sponsors/cSponsorChallengeScreen.h"
#include "progression/sponsors/cSponsorLogoImage.h"
#include "ui/cButton.h"

using namespace SponsorWidgets;

void cSponsorCompleteScreen::OnAwake() {
  Main::Register(Main::m_SponsorCompleteScreen, this, "m_SponsorCompleteScreen");
}

void cSponsorCompleteScreen::OnEnable() {
  if (Main::SaveDataManager) Main::SaveDataManager->SaveGame();
}

void cSponsorCompleteScreen::UpdateSponsorScreen() {
  cSponsorsManager* manager = Main::SponsorManager.get();
  if (!manager) return;
  const std::vector<bool>& collected = manager->m_vHasCollectedChallenge();
  for (int slot = 0; slot < cSponsorsManager::kSlots; ++slot) {
    // A complete slot has a valid entry, so the challenge pointer below needs no null check.
    if (!manager->IsChallengeComplete(slot) || collected[static_cast<size_t>(slot)]) continue;
    const cSponsorsManager::sSponsorChallenge* challenge = manager->ChallengeAt(slot);
    if (m_RewardAmount) m_RewardAmount->SetText(std::to_string(challenge->m_RewardAmount));
    // Anything but XP gets the Surge icon, so a further reward type would need its own branch
    // here.
    if (m_XPIcon) m_XPIcon->SetLogo(challenge->m_RewardType == cSponsorsManager::eRewardType::XP ? m_FanIcon : m_SurgemodeIcon);
    if (m_ChallengeDesc) m_ChallengeDesc->SetText(manager->GetChallengeDescription(slot));
    if (m_SponsorIcon)
      if (const auto* logo = manager->LogoOf(slot)) m_SponsorIcon->SetLogo(*logo);
    m_nSponsorToCollect = slot;
    break;
  }
  // When no slot qualified, the sponsor icon keeps its former logo and the backgrounds repeat it.
  if (m_SponsorIcon && m_SponsorIcon->GetLogo())
    for (cSponsorLogoImage* background : m_BackgroundIcons)
      if (background) background->SetLogo(*m_SponsorIcon->GetLogo());
}

void cSponsorCompleteScreen::OnCollectPressed() {
  cSponsorChallengeScreen* page = Main::m_SponsorChallengeScreen.get();
  cSponsorsManager* manager = Main::SponsorManager.get();
  // CollectReward refuses a slot already collected, so a repeated press neither counts a second
  // sponsor nor plays the sound.
  if (page && page->CollectReward(m_nSponsorToCollect)) {
    if (Main::AudioManager) Main::AudioManager->TryPlaySound(cAudioManager::eSound::UI_COLLECT_REWARD);
    if (auto* player = Main::SaveDataPlayer()) player->IncrementSponsorsCompleted();
    if (Main::SaveDataManager) Main::SaveDataManager->SaveGame();
  }
  // Asked after the payment, because only then is the paid slot out of the waiting ones: with two
  // waiting, the first press brings up the second.
  if (manager && manager->CheckWaitingToBeCollected()) UpdateSponsorScreen();
  else if (Main::GameManager) Main::GameManager->StartStateInteruptedByCollection();
}

cSponsorCompleteScreen* cSponsorCompleteScreen::Build(engine::GameObject& content) {
  auto* screen = content.AddComponent<cSponsorCompleteScreen>();
  auto& root = content.transform();
  screen->m_BackgroundIcons.push_back(cSponsorLogoImage::Build(root, "BackgroundLeft"));
  screen->m_BackgroundIcons.push_back(cSponsorLogoImage::Build(root, "BackgroundRight"));
  auto& card = Image(root, "Card")->transform();
  screen->m_SponsorIcon = cSponsorLogoImage::Build(card, "Sponsor");
  screen->m_ChallengeDesc = Label(card, "Description");
  Label(card, "RewardText");
  screen->m_XPIcon = cSponsorLogoImage::Build(card, "RewardIcon");
  screen->m_RewardAmount = Label(card, "RewardAmount");
  // The page art places, colours and labels the button.
  auto* button = Widget(card, "CollectButton");
  button->AddComponent<engine::Button>();
  button->AddComponent<cButton>()->m_Button = cButton::eButton::COLLECT_SPONSOR_REWARD;
  return screen;
}
