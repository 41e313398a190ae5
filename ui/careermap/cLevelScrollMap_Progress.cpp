// The career map's progress show: the line filling up to the next node, the marker's
// reward or gate, the skill tutorial, the star tap on a gate and the node stars.
#include "ui/careermap/cLevelScrollMap.h"

#include "core/Main.h"
#include "gameflow/cGameManager.h"
#include "core/save/cSaveDataComponent_Player.h"
#include "core/save/cSaveDataManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/animation/Animation.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "presentation/audio/cAudioManager.h"
#include "presentation/effects/cUIParticleSystem.h"
#include "progression/cTraitsUpgradeData.h"
#include "run/level/cLevelTRVK.h"
#include "services/cAnalyticsManager.h"
#include "ui/dialogue/cFtueDialogueScreen.h"
#include "ui/cUIManager.h"
#include "ui/careermap/CareerMapText.h"
#include "ui/careermap/cLevelNode.h"
#include "ui/careermap/cLevelSelectScreen.h"
#include "ui/careermap/cLevelSelectSidePanel.h"
#include "ui/popup/cGenericPopupScreen.h"
#include "ui/topbar/cTopBarScreen.h"

#include <fmt/format.h>

#include <algorithm>

namespace {
using Type = cLevelSelectLineNode::eType;
using P = cPage::ePage;

constexpr float kFillStartDelay = 0.5f;
constexpr float kRewardDelay = 1.0f;
constexpr float kMinNextNodeWait = 0.2f;

// Eased at both ends, with p clamped so v cannot leave the range from a to b. From 0 to 1, p =
// 0.25 gives 0.1875 - 0.03125, about 0.156.
float SmoothStep(float a, float b, float p) {
  p = std::clamp(p, 0.0f, 1.0f);
  return a + (b - a) * (3.0f * p * p - 2.0f * p * p * p);
}

// v is the line's fill from 0 to 1, taken as a share of the parent's width: 0.25 on a parent 400
// wide puts the particles at x = 100.
void PlaceParticles(cLevelNode& node, float v) {
  if (!node.m_LineParticles || !node.m_BackgroundLine) return;
  engine::Transform* line = node.m_BackgroundLine->transform().parent();
  auto* lineRect = line ? line->gameObject().GetComponent<engine::RectTransform>() : nullptr;
  auto* rect = node.m_LineParticles->GetComponent<engine::RectTransform>();
  if (!lineRect || !rect) return;
  // Along the line from its start to its end.
  rect->anchoredPosition.x = v * lineRect->canvasRect().size.x;
}
}  // namespace

// A fill stopped midway never reaches its last step, so m_bAnimationInterupted is still raised
// afterwards. Clearing the handle leaves a second call nothing to stop.
void cLevelScrollMap::StopFillup() {
  if (m_FillRoutine) StopRoutine(m_FillRoutine);
  m_FillRoutine = {};
}

void cLevelScrollMap::StartFillup(cLevelNode* node, cLevelNode* next, float startPercent) {
  StopFillup();
  m_FillRoutine = StartRoutine(LineFillup(node, next, startPercent));
}

// The popups of the fill open on the RATE_ME_SCREEN page, so that page going inactive lets it
// continue. A missing UI manager counts as closed too.
engine::Routine cLevelScrollMap::WaitForPopupToClose() {
  auto closed = engine::WaitUntil([] { return !Main::UIManager || !Main::UIManager->IsPageActive(P::RATE_ME_SCREEN); });
  co_await closed;
}

// Runs over many frames, so state read late can differ from state at the start. node must not be
// null; next may be, and then the closing step is only a short pause. startPercent is 0.5 when a
// tapped gate resumes its line from the middle.
engine::Routine cLevelScrollMap::LineFillup(cLevelNode* node, cLevelNode* next, float startPercent) {
  // 1. Start.
  m_bAnimationInterupted = true;
  if (m_LevelSelectScreen) m_LevelSelectScreen->ShowTraits(false);
  node->SetLineProgress(startPercent);
  co_await engine::WaitForSeconds(kFillStartDelay);

  // 2. Set-up.
  cLevelSelectLineNode* marker = node->m_LineNode;
  const bool hasMarker = marker != nullptr;
  const bool isGate = hasMarker && marker->m_Type == Type::StarGate;
  bool passBy = false, turnToButton = false;
  const float duration = m_fLineRevealDuration;
  float timer = duration;
  float limit = 1.0f;
  if (isGate) {
    const cLevelTRVK* level = LevelAt(node->m_Index);
    const int r = level ? level->m_nStarRequiredToProgress : 0;
    // Enough stars alone do not let the line through. With 40 needed and 42 collected,
    // turnToButton is true, but passBy drops to false while this gate is the stored locked one;
    // the line then stops at 0.5 and the gate becomes a button.
    turnToButton = passBy = m_nCollectedStars >= r;
    // The gate waiting for its tap stops the line until it is tapped.
    if (node->m_Index == GetLockedStargateLevelIndex()) passBy = false;
    timer = passBy ? duration : duration * 0.5f;
    limit = passBy ? 1.0f : 0.5f;
  }
  bool doneAnim = false;
  if (node->m_LineParticles) {
    if (!node->m_LineParticles->gameObject().activeSelf()) node->m_LineParticles->gameObject().SetActive(true);
    node->m_LineParticles->SetEmission(true);
  }

  // 3. The fill; a reveal of no time still takes its one step, to the end.
  do {
    timer = std::max(0.0f, timer - engine::Time::deltaTime());
    // Time left turned into progress: 0.5 s left of 2 s gives p = 0.75. A duration of zero counts
    // as finished, which avoids dividing by it.
    const float p = duration > 0.0f ? 1.0f - timer / duration : 1.0f;
    const float v = SmoothStep(startPercent, limit, p);
    node->SetLineProgress(v);
    PlaceParticles(*node, v);
    // Fires once, on the first step that reaches halfway. A fill resumed at 0.5 meets this at
    // once, so a tapped gate opens on its first step; a gate that holds the line is handled below
    // instead.
    if (hasMarker && (!isGate || passBy) && !doneAnim && v >= 0.5f) {
      doneAnim = true;
      if (isGate) marker->TriggerStargateTapUnlock();
      else marker->PlayReveal();
    }
    // True only in the last step, since the loop ends when the timer reaches 0. The gate settles
    // here as a button or as locked.
    if (timer <= 0.0f && isGate && !passBy) {
      if (turnToButton) {
        marker->SetLockedState(false);
        marker->SetStargateButton(true);
        if (marker->m_Animation) marker->m_Animation->Play(cLevelSelectLineNode::kRevealClip);
      } else {
        marker->SetLockedState(true);
      }
    }
    if (timer > 0.0f) co_await engine::NextFrame();
  } while (timer > 0.0f);

  // 4. The reward.
  if (node->m_LineParticles) node->m_LineParticles->SetEmission(false);
  bool popupShown = false, traitUnlocked = false;
  auto* player = Main::SaveDataPlayer();
  if (hasMarker && marker->m_Type != Type::StarGate && marker->m_Type != Type::SurgePoint) {
    co_await engine::WaitForSeconds(kRewardDelay);
    // Marker kinds 0 to 3 become unlock values 1 to 4, so both enums must keep the same order,
    // shifted by one.
    const auto trait = static_cast<cTraitsUpgradeData::eTraitUnlock>(static_cast<int>(marker->m_Type) + 1);
    if (Main::m_GenericPopupScreen) Main::m_GenericPopupScreen->SetupTraitUnlockedPopup(trait);
    cUIManager::Show(P::RATE_ME_SCREEN);
    popupShown = traitUnlocked = true;
  } else if (hasMarker && marker->m_Type == Type::SurgePoint) {
    co_await engine::WaitForSeconds(kRewardDelay);
    const cLevelTRVK* level = LevelAt(node->m_Index);
    const int n = level ? level->m_RewardSurgePoints : 0;
    cTopBarScreen::GiveSurgePoints(n);
    if (player && !player->GetShownSurgePointFTUEPopup()) {
      // Raised before SaveGame below, so the explanation is stored as shown; later rewards give
      // their points without a popup.
      player->SetShownSurgePointFTUEPopup(true);
      if (Main::m_GenericPopupScreen) Main::m_GenericPopupScreen->SetupSurgePointFTUEPopup(n);
      cUIManager::Show(P::RATE_ME_SCREEN);
      popupShown = true;
    }
    if (Main::SaveDataManager) Main::SaveDataManager->SaveGame();
    if (Main::AnalyticsManager) Main::AnalyticsManager->LogReceivedSurgePoints(n, "Surge Point Node");
  }

  // 5. Wait for the popup.
  co_await engine::WaitForEndOfFrame();
  if (popupShown) co_await WaitForPopupToClose();

  // 6. The truck skill's tutorial, when the line passes its level.
  player = Main::SaveDataPlayer();
  // With the default of 30 this matches m_Index 28: the node after it has index 29, which the
  // player sees as stage 30. The game manager's flag lets cLevelSelectScreen bring the tutorial
  // look back when it is enabled again.
  if (player && !player->GetHasShownTruckTraitUpgrade() && node->m_Index + 2 == m_nTruckTraitFTUELevelUnlock) {
    if (Main::GameManager) Main::GameManager->m_bTraitUpgradeFTUEActive = true;
    OnTraitFtueActive(true);
    if (Main::m_FtueDialogueScreen) Main::m_FtueDialogueScreen->Setup(m_TraitUpgradeFtueDialogue);
    if (m_LevelSelectScreen) m_LevelSelectScreen->ForceShowForFtue();
    cUIManager::Show(P::NARRATIVE_SCREEN);
  }

  // 7. The next node comes in.
  if (next && next->m_Animation && !(isGate && !passBy)) {
    // A gate that holds the line holds back the next node too. Its call to action waits until the
    // reveal has run its length.
    next->PlayReveal();
    const float length = next->RevealLength();
    co_await engine::WaitForSeconds(length);
    next->SetCallToAction(true);
    // Tops a short reveal up to 0.2 s: one of 0.05 s waits another 0.15 s.
    if (length < kMinNextNodeWait) co_await engine::WaitForSeconds(kMinNextNodeWait - length);
  } else {
    co_await engine::WaitForSeconds(kMinNextNodeWait);
  }

  // 8. End.
  if (m_LevelSelectScreen) {
    // Refreshed before ShowTraits, which shows the button only if m_bUnlocked is set; a skill
    // unlocked since the last refresh would otherwise stay hidden.
    m_LevelSelectScreen->RefreshTraitsButton();
    m_LevelSelectScreen->ShowTraits(true);
    if (traitUnlocked) m_LevelSelectScreen->SetTraitsCallToAction(true);
  }
  m_bAnimationInterupted = false;
}

void cLevelScrollMap::UpdateLevelStars(int levelIndex, int stars) {
  const int count = static_cast<int>(m_Nodes.size());
  if (levelIndex < 0 || levelIndex >= count) {
    engine::Log::Error("[cLevelScrollMap] (UpdateLevelStars) Level index {0} is invalid! The index should be in the range of [0,{1}]",
                       levelIndex, count - 1);
    return;
  }
  cLevelNode* node = m_Nodes[static_cast<size_t>(levelIndex)];
  if (!node) return;
  // One index walks both lists, so m_StarsEmpty must be at least as long as m_StarsFull. With 2
  // stars the empty ones are all on and full ones 0 and 1 join them; with 0 both kinds are off.
  for (size_t i = 0; i < node->m_StarsFull.size(); ++i) {
    if (node->m_StarsEmpty[i]) node->m_StarsEmpty[i]->SetActive(stars > 0);
    if (node->m_StarsFull[i]) node->m_StarsFull[i]->SetActive(stars > 0 && static_cast<int>(i) < stars);
  }
  if (node->m_LabelGold) node->m_LabelGold->gameObject().SetActive(stars > 2);
  if (node->m_LabelDefault) node->m_LabelDefault->gameObject().SetActive(stars <= 2);
  auto* player = Main::SaveDataPlayer();
  if (stars <= 0 || !player || !m_TraitsUpgradeData) return;
  using U = cTraitsUpgradeData::eTraitUnlock;
  // A tier below 0 marks a skill not yet opened. Only then is it set to 0, so calling this again
  // for the same level keeps a higher tier.
  switch (m_TraitsUpgradeData->GetLevelIndexTraitUnlock(levelIndex)) {
    case U::Jump:
      if (player->GetJumpTier() < 0) player->SetJumpTier(0);
      break;
    case U::SurgeMode:
      if (player->GetSurgeModeTier() < 0) player->SetSurgeModeTier(0);
      break;
    case U::Truck:
      if (player->GetTruckTier() < 0) player->SetTruckTier(0);
      break;
    case U::Spin:
      if (player->GetSpinTier() < 0) player->SetSpinTier(0);
      break;
    case U::None: break;
  }
}

void cLevelScrollMap::OnStargatePressed(int levelIndex) {
  engine::Log::Info("Stargate with index {0} was pressed.", levelIndex);
  const cLevelTRVK* level = LevelAt(levelIndex);
  const auto* player = Main::SaveDataPlayer();
  if (!level || !player || levelIndex < 0 || levelIndex >= static_cast<int>(m_Nodes.size())) return;
  const int missing = std::max(0, level->m_nStarRequiredToProgress - m_nCollectedStars);
  const int s = player->GetLevelStars(levelIndex);
  const int g = GetLockedStargateLevelIndex();
  if (s > 0 && missing == 0 && levelIndex == g) {
    const int last = std::min(LevelCount() - 1, levelIndex + 1);
    // The fill must see the gate index that is set further down. It does, because LineFillup waits
    // out its start delay before reading that index, and so lets the line pass.
    StartFillup(m_Nodes[static_cast<size_t>(levelIndex)],
                last >= 0 && last < static_cast<int>(m_Nodes.size()) ? m_Nodes[static_cast<size_t>(last)] : nullptr, 0.5f);
    // Stays at NUM_LEVELS when no later level needs a star. Saving right after the change keeps
    // the gate open even if the fill is cut short.
    int nextGate = NUM_LEVELS;
    for (int k = levelIndex + 1; k < LevelCount(); ++k)
      if (const cLevelTRVK* later = LevelAt(k); later && later->m_nStarRequiredToProgress >= 1) {
        nextGate = k;
        break;
      }
    SetLockedStargateLevelIndex(nextGate);
    if (Main::SaveDataManager) Main::SaveDataManager->SaveGame();
  } else if (missing > 0 && player->GetLevelUnlockedIndex() == levelIndex + 1) {
    // Only the gate one below the unlocked level index answers with a count: 40 needed and 37
    // collected asks for 3 more stars. Other taps pass silently.
    const std::string text =
        fmt::format(fmt::runtime(careermap::Text("UI/LevelSelect/StarsRequired", "You require {0} more star{1} to progress.")),
                    missing, missing == 1 ? "" : "s");
    if (Main::m_GenericPopupScreen)
      Main::m_GenericPopupScreen->SetupGeneric(text, nullptr, {}, {}, ePopupText::Text, ePopupItem::None,
                                               ePopupButtons::Ok);
    cUIManager::Show(P::RATE_ME_SCREEN);
  }
}

// Only the start of the tutorial has an effect, sliding out an open side panel; false changes
// nothing.
void cLevelScrollMap::SetTraitFTUE(bool active) {
  if (active && m_LevelSidePanel && m_LevelSidePanel->gameObject().activeSelf()) m_LevelSidePanel->Hide(false);
}
