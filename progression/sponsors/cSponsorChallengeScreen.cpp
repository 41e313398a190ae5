/*
 * Shows the current sponsor challenges, one panel per slot, with progress, reward and time left,
 * and pays out a reward when it is collected. The challenges and their flags belong to the
 * manager, which may be absent; the screen keeps its widgets, two timers and a copy of the
 * progress shares. OnEnable runs Setup, which fills the panels and that copy, and Update then
 * reveals the complete panels from the copy once the opening delay is over. Collecting works on
 * the manager's record and does not read the panels.
 */
#include "progression/sponsors/cSponsorChallengeScreen.h"

#include "core/Main.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Text.h"
#include "progression/cExperienceManager.h"
#include "progression/sponsors/SponsorWidgets.h"
#include "progression/sponsors/cSponsorLogoImage.h"
#include "progression/sponsors/cSponsorProgressScreen.h"
#include "core/save/cSaveDataComponent_Player.h"
#include "presentation/audio/cAudioManager.h"
#include "services/cAnalyticsManager.h"
#include "ui/topbar/cTopBarScreen.h"

#include <algorithm>

namespace {

using Kind = cSponsorsManager::eChallengeTypes;
using namespace SponsorWidgets;

cSponsorsManager* Manager() { return Main::SponsorManager.get(); }

}  // namespace

void cSponsorChallengeScreen::OnAwake() {
  Main::Register(Main::m_SponsorChallengeScreen, this, "m_SponsorChallengeScreen");
}

void cSponsorChallengeScreen::OnEnable() {
  cSponsorsManager* manager = Manager();
  if (!manager) return;
  manager->m_bDisplayAtNextRequest = false;
  m_OpenDelayTimer = kOpenDelay;
  Setup();
  // Setup has just shown the panel of each finished slot. Hiding them again lets Update bring them
  // back only after kOpenDelay has run out.
  for (sPanel& panel : m_Panels) SetShown(panel.m_ChallengeCompletePanel, false);
  if ((manager->m_bDebugChallenges || manager->SponsorChallengeRefreshRequired()) && manager->CanReplaceSet())
    manager->ResetTotalSponsorChallenges();
  // Written after both places that may replace the set, Setup and the check above, so the texts
  // belong to the set now held.
  for (int slot = 0; slot < cSponsorsManager::kSlots; ++slot)
    if (engine::Text* description = m_Panels[static_cast<size_t>(slot)].m_SponsorDescription)
      description->SetText(manager->GetChallengeDescription(slot));
}

void cSponsorChallengeScreen::Update() {
  cSponsorsManager* manager = Manager();
  if (!manager) return;
  // Rebuilt every frame without allocating; the label takes a copy only when it changes.
  const std::string_view left = manager->GetChallengeTimeRemainingString();
  if (m_TimeRemaingHolder && m_TimeRemaingHolder->text() != left) m_TimeRemaingHolder->SetText(std::string(left));
  // Unscaled time keeps the delay running while the game's time scale is 0. The frame that uses up
  // the delay still returns; the panels appear on the next one.
  if (m_OpenDelayTimer > 0.0f) {
    m_OpenDelayTimer -= engine::Time::unscaledDeltaTime();
    return;
  }
  if (m_ProgressBarLerpTimer < 1.0f) m_ProgressBarLerpTimer = 1.0f;
  // These shares date from the last SetupOnce, so progress made since then does not show until the
  // page is set up again.
  for (int slot = 0; slot < cSponsorsManager::kSlots; ++slot)
    if (m_ChallengeProgress[static_cast<size_t>(slot)].y >= 1.0f)
      SetShown(m_Panels[static_cast<size_t>(slot)].m_ChallengeCompletePanel, true);
}

void cSponsorChallengeScreen::Setup() { SetupOnce(true); }

void cSponsorChallengeScreen::SetupOnce(bool mayRedraw) {
  cSponsorsManager* manager = Manager();
  if (!manager) return;
  manager->GetRunChallengeData(false);
  m_ProgressBarLerpTimer = 1.0f;
  const std::string format = QuantityFormat();
  int complete = 0;
  for (int slot = 0; slot < cSponsorsManager::kSlots; ++slot) {
    sPanel& panel = m_Panels[static_cast<size_t>(slot)];
    const cSponsorsManager::sSponsorChallenge* challenge = manager->ChallengeAt(slot);
    const Point3 progress = manager->m_CurrentSponsorChallenges()[static_cast<size_t>(slot)];
    const int quantity = challenge ? challenge->m_Quantity : 0;
    SetFormattedText(panel.m_RewardAmountText, format, challenge ? challenge->m_RewardAmount : 0);
    // The progress is put into the format itself and only the quantity fills the placeholder: with
    // 3 of 10 done and a term of "{0}", the label reads "3 / 10".
    SetFormattedText(panel.m_ChallengeProgressText, std::to_string(progress.y) + " / " + format, quantity);
    glm::vec2& shares = m_ChallengeProgress[static_cast<size_t>(slot)];
    // These two getters count slots from 1, unlike ChallengeAt. x is the share last seen, y the
    // share now.
    shares = {manager->GetChallengeLastSeenProgressNormalised(slot + 1), manager->GetChallengeProgressNormalised(slot + 1)};
    // The share can pass 1 when the player overshoots, so the width is capped: 0.5 gives half of
    // kPanelBarWidth, 1.3 the full width.
    if (panel.m_ChallengeProgressImage)
      if (auto* rect = panel.m_ChallengeProgressImage->gameObject().GetComponent<engine::RectTransform>())
        rect->sizeDelta = {std::min(shares.y, 1.0f) * kPanelBarWidth, m_bChallengeProcessBarHeight};
    if (shares.x != shares.y) m_ProgressBarLerpTimer = 0.0f;
    // An empty slot (nothing could be drawn for it) shows as done.
    const bool done = !challenge || shares.y >= 1.0f;
    SetShown(panel.m_ChallengeCompletePanel, done);
    // The list is typed as Component* because the parts have different classes. The XP bar is a
    // GameObject and takes the other SetShown overload.
    for (engine::Component* part : std::initializer_list<engine::Component*>{
             panel.m_FanIcon, panel.m_RewardText, panel.m_RewardAmountText, panel.m_ChallengeProgressText,
             panel.m_ChallengeProgressImage})
      SetShown(part, !done);
    SetShown(panel.m_XPBar, !done);
    if (!done) SetShown(panel.m_SponsorDescription, true);
    if (done) ++complete;
  }
  // A set with every slot done is not replaced here even if a refresh is due, so its complete
  // panels stay up.
  if (complete == cSponsorsManager::kSlots) {
    m_ProgressBarLerpTimer = 1.0f;
  } else if (mayRedraw && manager->SponsorChallengeRefreshRequired() && manager->CanReplaceSet()) {
    // Once: a refresh time of 0 would otherwise draw for ever.
    manager->ResetTotalSponsorChallenges();
    // The nested call fills all panels again from the new set and also does the closing steps
    // below, hence the return.
    SetupOnce(false);
    return;
  }
  if (manager->LogoOf(0))
    for (int slot = 0; slot < cSponsorsManager::kSlots; ++slot)
      if (cSponsorLogoImage* image = m_Panels[static_cast<size_t>(slot)].m_SponsorImage)
        if (const auto* logo = manager->LogoOf(slot)) image->SetLogo(*logo);
  manager->m_bDisplayAtNextRequest = false;
  // Comes after the loop has compared the last seen shares with the current ones; stored earlier,
  // the two would already match.
  manager->StoreLastSeenValues();
}

// i2value is the format that takes the quantity. For a kind out of range or SHOWBOAT_FOR_SECONDS
// the label keeps its text.
void cSponsorChallengeScreen::SetChallengeTitle(engine::Text* challengeText, cSponsorsManager::eChallengeTypes challenge,
                                                int quantity, const std::string& i2value) {
  const int kind = static_cast<int>(challenge);
  if (kind < static_cast<int>(Kind::AVOID_TACKLES) || kind > static_cast<int>(Kind::RUN_THROUGH_TIME_GATES) ||
      challenge == Kind::SHOWBOAT_FOR_SECONDS)
    return;
  SetFormattedText(challengeText, i2value, quantity);
}

// Slots count from 0. False means nothing was paid and no flag changed.
bool cSponsorChallengeScreen::CollectReward(int numToCollect) {
  cSponsorsManager* manager = Manager();
  if (!manager || numToCollect < 0 || numToCollect >= cSponsorsManager::kSlots) return false;
  // The record's flags are the only ones: paying twice needs the collected flag unset.
  // Only a challenge that is complete pays.
  std::vector<bool>& collected = manager->m_vHasCollectedChallenge();
  if (collected[static_cast<size_t>(numToCollect)] || !manager->IsChallengeComplete(numToCollect)) return false;
  CheckRewardType(numToCollect);
  collected[static_cast<size_t>(numToCollect)] = true;
  manager->m_vWaitingToBeCollected()[static_cast<size_t>(numToCollect)] = false;
  if (cSponsorProgressScreen* bar = manager->m_SponsorProgressScreen()) bar->SetProgressData(numToCollect, true);
  return true;
}

// Pays without looking at completion or the collected flag, so a second call pays again;
// CollectReward makes those tests first. An empty slot pays nothing.
void cSponsorChallengeScreen::CheckRewardType(int index) {
  cSponsorsManager* manager = Manager();
  const cSponsorsManager::sSponsorChallenge* challenge = manager ? manager->ChallengeAt(index) : nullptr;
  if (!challenge) return;
  const int amount = challenge->m_RewardAmount;
  switch (challenge->m_RewardType) {
    case cSponsorsManager::eRewardType::XP:
      if (cExperienceManager* experience = Main::m_ExperienceManager.get()) {
        experience->AddExperience(amount, true);
        // Into the record, so the save that follows the collection keeps the fans.
        experience->SaveToSaveData(false);
      }
      break;
    case cSponsorsManager::eRewardType::SurgePoints:
      cTopBarScreen::GiveSurgePoints(amount);
      if (Main::AnalyticsManager) Main::AnalyticsManager->LogReceivedSurgePoints(amount, "Sponsor Challenge");
      break;
  }
}

// ---------------------------------------------------------------- the page's objects

cSponsorChallengeScreen* cSponsorChallengeScreen::Build(engine::GameObject& content) {
  auto* screen = content.AddComponent<cSponsorChallengeScreen>();
  auto& root = content.transform();
  screen->m_TimeRemaingHolder = Label(root, "TimeRemaining");
  auto& panels = Widget(root, "Panels")->transform();
  // One name per slot, so kSlots must not exceed the three given here. The page art finds the
  // widgets by these names, so a rename has to be made there too.
  const char* names[] = {"One", "Two", "Three"};
  for (int slot = 0; slot < cSponsorsManager::kSlots; ++slot) {
    sPanel& panel = screen->m_Panels[static_cast<size_t>(slot)];
    auto* frame = Image(panels, names[slot]);
    auto& t = frame->transform();
    panel.m_SponsorImage = cSponsorLogoImage::Build(t, "Sponsor");
    panel.m_SponsorDescription = Label(t, "Description");
    panel.m_FanIcon = Image(t, "FanIcon");
    Label(panel.m_FanIcon->transform(), "Label");
    panel.m_RewardText = Label(t, "RewardText");
    panel.m_RewardAmountText = Label(t, "RewardAmount");
    panel.m_XPBar = &Image(t, "XPBar")->gameObject();
    // A child of the XP bar, so hiding the bar hides the fill as well.
    panel.m_ChallengeProgressImage = Image(panel.m_XPBar->transform(), "Fill");
    panel.m_ChallengeProgressText = Label(t, "ProgressText");
    panel.m_ChallengeCompletePanel = &Image(t, "CompletePanel")->gameObject();
    Label(panel.m_ChallengeCompletePanel->transform(), "Label");
  }
  return screen;
}
