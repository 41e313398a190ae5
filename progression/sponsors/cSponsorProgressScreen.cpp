/*
 * Fills the in-run bar from one slot of the sponsors manager and switches between its progress
 * look and its complete look. SetProgressData reads the slot, sets title and reward, then picks
 * the look. Both looks are made once by Build and toggled afterwards, so Build has to come first.
 */
#include "progression/sponsors/cSponsorProgressScreen.h"

#include "core/Main.h"
#include "progression/sponsors/SponsorWidgets.h"
#include "progression/sponsors/cSponsorChallengeScreen.h"
#include "progression/sponsors/cSponsorsManager.h"

#include <algorithm>

using namespace SponsorWidgets;

void cSponsorProgressScreen::OnAwake() {
  Main::Register(Main::m_SponsorProgressScreen, this, "m_SponsorProgressScreen");
  SetShown(m_XPBar, true);
  SetShown(m_CompleteBar, false);
}

// One flag drives both pairs in opposite directions, so just one reward kind is visible at a time.
void cSponsorProgressScreen::UseFanRewardIcons(bool FansReward) {
  SetShown(m_FansRewardAmount, FansReward);
  SetShown(m_FansRewardIcon, FansReward);
  SetShown(m_SurgePointsRewardAmount, !FansReward);
  SetShown(m_SurgemodeRewardIcon, !FansReward);
}

void cSponsorProgressScreen::SetProgressData(int index, bool complete) {
  cSponsorsManager* manager = Main::SponsorManager.get();
  if (!manager) return;
  const cSponsorsManager::sSponsorChallenge* challenge = manager->ChallengeAt(index);
  // A slot without a valid entry leaves the bar as it last was.
  if (!challenge) return;
  // Type and quantity are looked up by challenge numbers from 1, the description by slots from 0,
  // so slot 0 is asked for as 1, 1 and 0.
  cSponsorChallengeScreen::SetChallengeTitle(m_ChallengeText, manager->GetChallengeType(index + 1),
                                             manager->GetChallengeQuantity(index + 1),
                                             manager->GetChallengeDescription(index));
  const bool fans = challenge->m_RewardType == cSponsorsManager::eRewardType::XP;
  const std::string format = QuantityFormat();
  SetFormattedText(fans ? m_FansRewardAmount : m_SurgePointsRewardAmount, format, challenge->m_RewardAmount);
  UseFanRewardIcons(fans);
  // The complete look has no counts, so the progress text and width below are left alone.
  if (complete) {
    m_bWaitingToCollect = true;
    SetShown(m_XPBar, false);
    SetShown(m_CompleteBar, true);
    return;
  }
  SetShown(m_XPBar, true);
  SetShown(m_CompleteBar, false);
  const int progress = manager->m_CurrentSponsorChallenges()[static_cast<size_t>(index)].y;
  SetFormattedText(m_ProgressText, std::to_string(progress) + " / " + format, challenge->m_Quantity);
  // Progress 15 of 60 is a share of 0.25 and makes the fill 0.25 * 160 = 40 wide; the cap keeps a
  // progress above its quantity at the full width.
  if (m_ProgressBar)
    if (auto* rect = m_ProgressBar->gameObject().GetComponent<engine::RectTransform>())
      rect->sizeDelta = {std::min(manager->GetChallengeProgressNormalised(index + 1), 1.0f) *
                             cSponsorChallengeScreen::kProgressBarWidth,
                         kBarHeight};
}

cSponsorProgressScreen* cSponsorProgressScreen::Build(engine::GameObject& content) {
  auto& bar = Image(content.transform(), "Bar")->transform();
  auto* screen = content.AddComponent<cSponsorProgressScreen>();
  screen->m_ChallengeText = Label(bar, "ChallengeText");
  screen->m_XPBar = Widget(bar, "XPBar");
  auto& xp = screen->m_XPBar->transform();
  Image(xp, "Track");
  screen->m_ProgressBar = Image(xp, "Fill");
  screen->m_ProgressText = Label(xp, "ProgressText");
  screen->m_CompleteBar = Widget(bar, "CompleteBar");
  Label(screen->m_CompleteBar->transform(), "Label");
  screen->m_FansRewardIcon = Image(bar, "FansIcon");
  Label(screen->m_FansRewardIcon->transform(), "Label");
  screen->m_FansRewardAmount = Label(bar, "FansAmount");
  screen->m_SurgemodeRewardIcon = Image(bar, "SurgePointsIcon");
  Label(screen->m_SurgemodeRewardIcon->transform(), "Label");
  screen->m_SurgePointsRewardAmount = Label(bar, "SurgePointsAmount");
  return screen;
}
