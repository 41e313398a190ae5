/*
 * Steps through the kits with two indices: m_nOriginalTeamIndex is the kit the record wears,
 * m_nSelectedTeamIndex the one on show. A held arrow sets a direction, Update moves the selection,
 * and each step redraws the preview and the texts. Buying takes two calls: TryPurchaseSelectedTeam
 * notes the kit and fills a popup, and ConfirmPurchaseSelectedTeam later checks again, pays and
 * unlocks. A browsed kit stays in the record only when OnDisable finds it changed and unlocked.
 */
#include "ui/signup/cUniformSelector.h"

#include "core/Main.h"
#include "core/save/cSaveDataComponent_Player.h"
#include "core/save/cSaveDataManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "presentation/audio/cAudioManager.h"
#include "services/cAnalyticsManager.h"
#include "ui/cButton.h"
#include "ui/cUIManager.h"
#include "ui/popup/cGenericPopupScreen.h"
#include "ui/signup/cCharacterPreview.h"
#include "ui/topbar/cTopBarScreen.h"

#include <algorithm>
#include <string>

namespace {
constexpr float kDeniedPitch = 0.6f;

void SaveGame() {
  if (Main::SaveDataManager) Main::SaveDataManager->SaveGame();
}
}  // namespace

// A refusal uses the same press sound at a lower pitch.
void cUniformSelector::Click(bool denied) {
  if (Main::AudioManager)
    Main::AudioManager->TryPlaySound(cAudioManager::eSound::BUTTON_PRESS, std::nullopt, true, true, denied ? kDeniedPitch : 1.0f);
}

void cUniformSelector::OnAwake() { Main::Register(Main::m_TraitUniformSelector, this, "m_TraitUniformSelector"); }

// Without a player record every kit counts as locked, so OnDisable never tries to wear one.
bool cUniformSelector::IsUnlocked(int index) const {
  const auto* player = Main::SaveDataPlayer();
  return player && player->GetTeamUnlocked(index);
}

const cTeamData* cUniformSelector::SelectedTeam() const { return cCharacterPreview::Team(m_nSelectedTeamIndex); }

void cUniformSelector::OnEnable() {
  // The last index is worked out while it is still negative, then kept. With no teams it stays at
  // -1, which Update takes as nothing to browse.
  if (m_nLastTeamIndex < 0) m_nLastTeamIndex = cCharacterPreview::TeamCount() - 1;
  const auto* player = Main::SaveDataPlayer();
  // Both indices start on the worn kit, so closing without browsing writes and saves nothing.
  m_nOriginalTeamIndex = m_nSelectedTeamIndex = player ? player->GetPlayerTeam() : 0;
  m_nPressedState = 0;
  RefreshModel();
  RefreshUI();
}

void cUniformSelector::OnDisable() {
  m_nPressedState = 0;
  // A locked kit left on show is dropped here without any undo: RefreshModel has already put the
  // original team back in the record.
  if (m_nSelectedTeamIndex == m_nOriginalTeamIndex || !IsUnlocked(m_nSelectedTeamIndex)) return;
  if (auto* player = Main::SaveDataPlayer()) player->SetPlayerTeam(m_nSelectedTeamIndex);
  SaveGame();
  m_nOriginalTeamIndex = m_nSelectedTeamIndex;
  // The name is written in the team's colour.
  cCharacterPreview::GeneratePlayerNameTexture();
  // The top bar writes the emblem once after sign-up; a new kit would leave it showing
  // the old team's for the rest of the session.
  if (Main::m_TopBarScreen) Main::m_TopBarScreen->SetTeam(SelectedTeam());
}

void cUniformSelector::RefreshModel() {
  auto* player = Main::SaveDataPlayer();
  // Without a preview the record must not be touched, as the swap below has no other use.
  if (!player || !m_Character) return;
  // The preview dresses from the record: the browsed kit is put on it only for that.
  player->SetPlayerTeam(m_nSelectedTeamIndex);
  m_Character->InitializeAsPlayer();
  // The worn kit must go back at once, or a save made while browsing would store a kit that may be
  // locked. Wearing 2 and browsing 5, the record holds 5 during InitializeAsPlayer and 2 again
  // afterwards.
  player->SetPlayerTeam(m_nOriginalTeamIndex);
}

void cUniformSelector::RefreshUI() {
  const cTeamData* team = SelectedTeam();
  const bool locked = !IsUnlocked(m_nSelectedTeamIndex);
  if (m_LockedHolder) m_LockedHolder->SetActive(locked);
  if (locked && team) {
    // This is the price TryPurchaseSelectedTeam compares and shows. An unlocked kit leaves the
    // previous price in place, but the buy button is then hidden along with the locked holder.
    m_nTeamPrice = team->m_TeamPrice;
    if (m_CostText) m_CostText->SetText(std::to_string(m_nTeamPrice));
  }
  if (m_TeamNameText) m_TeamNameText->SetText(team ? team->m_DisplayName : "");
  // Indices count from 0 and the label from 1: index 0 with a last index of 31 reads "1/32".
  if (m_ArrayIndexText)
    m_ArrayIndexText->SetText(std::to_string(m_nSelectedTeamIndex + 1) + "/" + std::to_string(m_nLastTeamIndex + 1));
}

void cUniformSelector::OnHoldDownStarted(int dir) {
  m_nPressedState = dir;
  // A timer at zero makes the next Update step at once, so the first move does not wait for an
  // interval.
  m_fIntervalTimer = 0.0f;
  m_nHoldCount = 0;
}

void cUniformSelector::OnHoldDownEnded() {
  m_nPressedState = 0;
  RefreshModel();
  RefreshUI();
}

void cUniformSelector::Update() {
  if (m_nPressedState == 0 || m_nLastTeamIndex < 0) return;
  m_fIntervalTimer -= engine::Time::deltaTime();
  if (m_fIntervalTimer > 0.0f) return;
  // The first three steps are each followed by m_fShortHoldInterval, which by default is the
  // longer wait, and later ones by m_fLongHoldInterval. With 1.0 and 0.2 the steps fall at about
  // 0, 1, 2, 3, 3.2 and 3.4 seconds.
  m_fIntervalTimer = m_nHoldCount < 3 ? m_fShortHoldInterval : m_fLongHoldInterval;
  Click(false);
  m_nSelectedTeamIndex += m_nPressedState;
  // The selection wraps at both ends. With a last index of 31, a step left from 0 gives -1 and
  // lands on 31, and a step right from 31 gives 32 and lands on 0.
  if (m_nSelectedTeamIndex < 0) m_nSelectedTeamIndex = m_nLastTeamIndex;
  if (m_nSelectedTeamIndex > m_nLastTeamIndex) m_nSelectedTeamIndex = 0;
  RefreshModel();
  RefreshUI();
  ++m_nHoldCount;
}

void cUniformSelector::TryPurchaseSelectedTeam() {
  engine::Log::Info("Try purchase selected team button pressed");
  const auto* player = Main::SaveDataPlayer();
  const cTeamData* team = SelectedTeam();
  cGenericPopupScreen* popup = Main::m_GenericPopupScreen.get();
  if (!player || !team || !popup) return;
  // The kit is noted apart from the selection, so the popup's answer applies to the kit it named
  // even if the selection has moved since.
  m_nPurchaseTeamIndex = m_nSelectedTeamIndex;
  // Having exactly the price is enough: 10 points for a price of 10 leads to the confirmation.
  if (player->GetSurgePoints() < m_nTeamPrice) {
    Click(true);
    popup->SetupInsufficientSurgePoints(team->m_DisplayName);
  } else {
    Click(false);
    popup->SetupKitPurchaseConfirmation(m_nTeamPrice, team->m_DisplayName);
  }
  cUIManager::Show(cPage::ePage::RATE_ME_SCREEN);
}

void cUniformSelector::ConfirmPurchaseSelectedTeam() {
  auto* player = Main::SaveDataPlayer();
  const int index = m_nPurchaseTeamIndex;
  // The noted kit is cleared before any check, so none of the early returns below leaves a stale
  // request behind.
  m_nPurchaseTeamIndex = -1;
  const cTeamData* team = cCharacterPreview::Team(index);
  if (!player || !team) return;
  // The price and the lock are those of now: the points may have gone, or the kit come,
  // while the popup was up.
  if (player->GetTeamUnlocked(index) || player->GetSurgePoints() < team->m_TeamPrice) {
    Click(true);
    RefreshUI();
    return;
  }
  // The price is the team's own, not m_nTeamPrice, which follows the kit on show. Points and
  // unlock are both set before SaveGame, so one save holds the whole purchase.
  player->SetSurgePoints(std::max(0, player->GetSurgePoints() - team->m_TeamPrice));
  player->SetTeamUnlocked(index, true);
  cTopBarScreen::RefreshSurgePoints();
  if (Main::AudioManager) Main::AudioManager->TryPlaySound(cAudioManager::eSound::UI_SPEND_SP);
  SaveGame();
  if (Main::AnalyticsManager) Main::AnalyticsManager->LogKitPurchase(team->m_DisplayName, team->m_TeamPrice);
  // Redrawing hides the locked holder if the bought kit is still on show. The worn index is
  // unchanged, so OnDisable still sees a difference and puts the kit on.
  RefreshUI();
}

// ------------------------------------------------------------ building

namespace {
engine::GameObject* AddWidget(engine::Transform& parent, const std::string& name) {
  auto* object = engine::GameObject::Create(name, &parent);
  object->AddComponent<engine::RectTransform>();
  return object;
}

engine::Text* AddText(engine::Transform& parent, const std::string& name) {
  auto* text = AddWidget(parent, name)->AddComponent<engine::Text>();
  // Labels ignore the pointer, so one lying over an arrow does not take its presses.
  text->raycastTarget = false;
  return text;
}

engine::GameObject* AddArrow(engine::Transform& parent, const std::string& name, cUniformSelector* selector, int dir) {
  auto* arrow = AddWidget(parent, name);
  arrow->AddComponent<engine::Image>();
  auto* trigger = arrow->AddComponent<engine::EventTrigger>();
  // The callbacks keep a plain pointer to the selector. Build puts the arrows below the selector's
  // own object, so they belong to the same tree.
  trigger->onPointerDown.Add([selector, dir](const engine::PointerEventData&) { selector->OnHoldDownStarted(dir); });
  trigger->onPointerUp.Add([selector](const engine::PointerEventData&) { selector->OnHoldDownEnded(); });
  AddText(arrow->transform(), "Label");
  return arrow;
}
}  // namespace

cUniformSelector* cUniformSelector::Build(engine::GameObject& parent) {
  auto* object = AddWidget(parent.transform(), "UniformSelector");
  object->GetComponent<engine::RectTransform>()->Fill();
  engine::Transform& root = object->transform();
  // The selector is added before its parts exist. The refresh methods test each part for null and
  // so can run on a half-built selector.
  auto* selector = object->AddComponent<cUniformSelector>();
  selector->m_Character = cCharacterPreview::Build(root);
  selector->m_TeamNameText = AddText(root, "TeamName");
  selector->m_ArrayIndexText = AddText(root, "Index");
  AddArrow(root, "LeftArrow", selector, -1);
  AddArrow(root, "RightArrow", selector, 1);
  selector->m_LockedHolder = AddWidget(root, "Locked");
  selector->m_LockedHolder->AddComponent<engine::Image>()->raycastTarget = false;
  engine::Transform& locked = selector->m_LockedHolder->transform();
  AddText(locked, "Label");
  AddWidget(locked, "Icon")->AddComponent<engine::Image>()->raycastTarget = false;
  selector->m_CostText = AddText(locked, "Cost");
  auto* buy = AddWidget(locked, "BuyButton");
  buy->AddComponent<engine::Button>();
  auto* buyAction = buy->AddComponent<cButton>();
  // The arrows get callbacks here, but this button is recognised by its m_Button value.
  buyAction->m_Button = cButton::eButton::CHARACTER_SELECT_HIDE_KEYBOARD;
  buyAction->m_bAccessButtonGlobally = true;
  return selector;
}
