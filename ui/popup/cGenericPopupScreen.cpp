/*
 * Turns each request for a popup into a cPopupContent record and passes it through QueuePopup and
 * PokeQueue to PresentPopup, which dresses the shared page and shows it. The record's eState is
 * kept in m_State while the popup is up. It decides what OnShowPopup records or plays, and who
 * hears the answer in OnResponseButtonPressed. An answer hides the page, and OnDisable then
 * schedules the poke that brings the next record. Only one popup's state and callbacks are held at
 * a time, so a record must stay queued until the page is free.
 */
#include "ui/popup/cGenericPopupScreen.h"

#include "core/Main.h"
#include "core/save/DateTimeTicks.h"
#include "core/save/cSaveDataComponent_Player.h"
#include "core/save/cSaveDataComponent_Stats.h"
#include "core/save/cSaveDataManager.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "platform/localisation/Localisation.h"
#include "presentation/audio/cAudioManager.h"
#include "progression/skills/cTraitsScreen.h"
#include "run/flow/cGameModeManager.h"
#include "services/cRateMeManager.h"
#include "services/cUserNotificationManager.h"
#include "ui/cButton.h"
#include "ui/cUIManager.h"
#include "ui/signup/cUniformSelector.h"

#include <fmt/format.h>

namespace {
using P = cPage::ePage;

// Looks the term up when the popup is set up, not when it is shown, so a queued popup keeps the
// wording it was queued with.
std::string Term(const std::string& term) { return platform::Localisation::GetTranslation(term); }

// The search resumes after the inserted text, so a replacement that itself contains the
// placeholder is not expanded again. With "[kit]" replaced by "Red", "Buy [kit]?" matches at 4,
// becomes "Buy Red?" and the search goes on from 7. The placeholder must not be empty, because an
// empty one matches everywhere and the loop would not end.
std::string ReplaceAll(std::string text, const std::string& what, const std::string& with) {
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
  return text;
}

// The player's local day as a number within the year; both saved "last popup day" values use it,
// so they must be compared with a day counted the same way.
int TodayDayOfYear() { return DateTimeTicks::LocalDayOfYear(engine::Clock::Now()); }

void SaveGame() {
  if (Main::SaveDataManager) Main::SaveDataManager->SaveGame();
}

// Both overloads accept null, so a page built without some widget can still be dressed. The
// component version switches the whole object that carries the component, children included, not
// just the component.
void SetShown(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}
void SetShown(engine::Component* component, bool shown) {
  if (component) component->gameObject().SetActive(shown);
}

// Messages come in every length: they wrap to the label's width and are set smaller
// when they would still run past its height.
void FitMessage(engine::Text* label) {
  // Best fit lowers the font size only as far as the minimum set here.
  if (!label) return;
  label->horizontalOverflow = engine::HorizontalWrapMode::Wrap;
  label->resizeTextForBestFit = true;
  label->resizeTextMinSize = cGenericPopupScreen::kMessageMinFontSize;
}
}  // namespace

// Registering in Main is what lets other screens, such as the level-up page, reach this one to
// queue a popup.
void cGenericPopupScreen::OnAwake() {
  Main::Register(Main::m_GenericPopupScreen, this, "m_GenericPopupScreen");
  // The No button's label is made when the page is dressed, after the template.
  if (!m_NoButtonText && m_NoButton) m_NoButtonText = m_NoButton->GetComponentInChildren<engine::Text>(true);
  FitMessage(m_TopText);
  FitMessage(m_MiddleText);
}

void cGenericPopupScreen::OnDisable() {
  // The page's content went off: the next popup follows a little later, so two
  // popups never read as one.
  if (gameObject().IsDestroying()) return;
  // The poke is skipped for an object being destroyed, as there will be no page left to show the
  // next popup on.
  Invoke("PokeQueue", [this] { PokeQueue(); }, m_fOnDisablePokeQueueDelay);
}

// Carries no callbacks: the answer is routed by eState::Notifications to the notification manager.
void cGenericPopupScreen::SetupNotificationPopup() {
  cPopupContent content;
  content.m_State = eState::Notifications;
  content.m_Text = Term("UI/PopUp/AllowNotifications");
  content.m_TextLayout = ePopupText::Text;
  content.m_ItemLayout = ePopupItem::None;
  content.m_ButtonsLayout = ePopupButtons::YesNO;
  QueuePopup(std::move(content));
}

// LaterYes uses the same two buttons as a yes/no question, with the No button relabelled "Later".
// Pressing it still counts as a refusal in OnResponseButtonPressed.
void cGenericPopupScreen::SetupRateMe() {
  cPopupContent content;
  content.m_State = eState::RateMe;
  content.m_Text = Term("UI/RateMeScreen/RateMe");
  content.m_TextLayout = ePopupText::TextAndItem;
  content.m_ItemLayout = ePopupItem::Stars;
  content.m_ButtonsLayout = ePopupButtons::LaterYes;
  QueuePopup(std::move(content));
}

// The cost and the trait's name are for display only. On a yes, OnPurchaseConfirm is called
// without arguments, so the traits screen itself has to remember which trait is being bought until
// the answer comes.
void cGenericPopupScreen::SetupTraitPurchaseConfirmation(int cost, const std::string& trait) {
  cPopupContent content;
  content.m_State = eState::TraitPurchase;
  content.m_Text = ReplaceAll(Term("UI/PopUp/ConfirmTraitPurchase"), "[trait]", trait);
  content.m_SurgepointText = std::to_string(cost);
  content.m_TextLayout = ePopupText::TextAndItem;
  content.m_ItemLayout = ePopupItem::SurgePointCost;
  content.m_ButtonsLayout = ePopupButtons::YesNO;
  QueuePopup(std::move(content));
}

// As with traits, the record does not say which kit to buy: ConfirmPurchaseSelectedTeam acts on
// the selection the uniform selector holds when the answer comes.
void cGenericPopupScreen::SetupKitPurchaseConfirmation(int cost, const std::string& kit) {
  cPopupContent content;
  content.m_State = eState::KitPurchase;
  content.m_Text = ReplaceAll(Term("UI/PopUp/ConfirmKitPurchase"), "[kit]", kit);
  content.m_SurgepointText = std::to_string(cost);
  content.m_TextLayout = ePopupText::TextAndItem;
  content.m_ItemLayout = ePopupItem::SurgePointCost;
  content.m_ButtonsLayout = ePopupButtons::YesNO;
  QueuePopup(std::move(content));
}

// A notice without callbacks, so its answer does nothing but close the page.
void cGenericPopupScreen::SetupInsufficientSurgePoints(const std::string& item) {
  cPopupContent content;
  content.m_State = eState::InsufficientSurgePoints;
  content.m_Text = ReplaceAll(Term("UI/PopUp/InsufficientSurgeoints"), "[item]", item);
  content.m_TextLayout = ePopupText::Text;
  content.m_ItemLayout = ePopupItem::None;
  content.m_ButtonsLayout = ePopupButtons::Ok;
  QueuePopup(std::move(content));
}

void cGenericPopupScreen::SetupQuitConfirmation() {
  cPopupContent content;
  content.m_State = eState::Quit;
  content.m_Text = Term("UI/PopUp/ConfirmQuitGame");
  content.m_TextLayout = ePopupText::Text;
  content.m_ItemLayout = ePopupItem::None;
  content.m_ButtonsLayout = ePopupButtons::YesNO;
  QueuePopup(std::move(content));
}

// Each unlock has a complete sentence of its own instead of a placeholder. This is the one state
// for which OnShowPopup plays a sound.
void cGenericPopupScreen::SetupTraitUnlockedPopup(cTraitsUpgradeData::eTraitUnlock trait) {
  using U = cTraitsUpgradeData::eTraitUnlock;
  std::string text;
  switch (trait) {
    case U::Jump: text = Term("UI/PopUp/JumpTraitUnlocked"); break;
    case U::SurgeMode: text = Term("UI/PopUp/SurgeModeTraitUnlocked"); break;
    case U::Truck: text = Term("UI/PopUp/TruckTraitUnlocked"); break;
    case U::Spin: text = Term("UI/PopUp/SpinTraitUnlocked"); break;
    default: break;
  }
  cPopupContent content;
  content.m_State = eState::TraitUnlocked;
  content.m_Text = std::move(text);
  content.m_TextLayout = ePopupText::Text;
  content.m_ItemLayout = ePopupItem::None;
  content.m_ButtonsLayout = ePopupButtons::Ok;
  QueuePopup(std::move(content));
}

// The caller picks the layouts, and they have to agree: a picture appears only with TextAndItem
// and Generic together. The callbacks may wait in the queue behind other popups and run much
// later, so whatever they capture must still be alive by then.
void cGenericPopupScreen::SetupGeneric(const std::string& text, std::shared_ptr<engine::Sprite> picture,
                                       Callback positiveCallback, Callback negativeCallback, ePopupText textLayout,
                                       ePopupItem itemLayout, ePopupButtons buttonLayout) {
  cPopupContent content;
  content.m_State = eState::Generic;
  content.m_Text = text;
  content.m_Sprite = std::move(picture);
  content.m_PosCallback = std::move(positiveCallback);
  content.m_NegCallback = std::move(negativeCallback);
  content.m_TextLayout = textLayout;
  content.m_ItemLayout = itemLayout;
  content.m_ButtonsLayout = buttonLayout;
  QueuePopup(std::move(content));
}

void cGenericPopupScreen::SetupRequireTraitLevelPopup(const std::string& text, eTrait trait, Callback positiveCallback,
                                                      Callback negativeCallback) {
  const auto index = static_cast<size_t>(trait);
  cPopupContent content;
  content.m_State = eState::TraitUpgradeRequired;
  content.m_Text = text;
  // A trait beyond the sprite list gives a null sprite instead of reading past the end; the popup
  // is still queued.
  content.m_Sprite = index < m_TraitSprites.size() ? m_TraitSprites[index] : nullptr;
  content.m_PosCallback = std::move(positiveCallback);
  content.m_NegCallback = std::move(negativeCallback);
  content.m_TextLayout = ePopupText::TextAndItem;
  content.m_ItemLayout = ePopupItem::Generic;
  content.m_ButtonsLayout = ePopupButtons::YesNO;
  QueuePopup(std::move(content));
}

// Negative amounts are shown as zero. 1 gives "a Surge Point" with "+1", and 3 gives "Surge
// Points" with "+3". The sentence itself carries no number, so the amount is read from the item
// label alone.
void cGenericPopupScreen::SetupSurgePointFTUEPopup(int surgePointsEarned) {
  const int n = std::max(0, surgePointsEarned);
  cPopupContent content;
  content.m_State = eState::RecieveSurgePoint;
  content.m_Text = fmt::format(
                  "You've collected {0}!\n You can spend Surge Points to improve your skills or buy new kits.",
                  n == 1 ? "a Surge Point" : "Surge Points");
  content.m_SurgepointText = fmt::format("+{0}", n);
  content.m_TextLayout = ePopupText::TextAndItem;
  content.m_ItemLayout = ePopupItem::SurgePointCost;
  content.m_ButtonsLayout = ePopupButtons::Ok;
  QueuePopup(std::move(content));
}

// Even a popup that can be shown at once goes through the queue, so it cannot overtake one that is
// already waiting. When the page is free, the front record is presented before this call returns.
void cGenericPopupScreen::QueuePopup(cPopupContent content) {
  m_PopupQueue.push_back(std::move(content));
  PokeQueue();
}

void cGenericPopupScreen::PokeQueue() {
  // Does nothing while the page is up, so it may be called at any time. The waiting records stay
  // put and are tried again by the poke that follows the page's closing.
  if (!Main::UIManager || m_PopupQueue.empty() || Main::UIManager->IsPageActive(P::RATE_ME_SCREEN)) return;
  // The record leaves the queue before the page is shown, so a poke made during the presentation
  // cannot present it a second time.
  cPopupContent next = std::move(m_PopupQueue.front());
  m_PopupQueue.pop_front();
  PresentPopup(std::move(next));
}

// Everything is written before the page is shown, so it never appears with the previous popup's
// contents. OnShowPopup and the answer both branch on m_State, which is why it is set first.
void cGenericPopupScreen::PresentPopup(cPopupContent content) {
  m_State = content.m_State;
  // Must come before SetTextLayout, which may switch the item off again; in the other order a
  // text-only popup could still show one.
  SetItemLayout(content.m_ItemLayout);
  // A text-only popup never shows an item.
  SetTextLayout(content.m_TextLayout);
  SetButtonLayout(content.m_ButtonsLayout);
  SetText(content);
  // Assigned even when empty, so a popup without callbacks cannot run those of the one before it.
  m_PositiveCallback = std::move(content.m_PosCallback);
  m_NegativeCallback = std::move(content.m_NegCallback);
  cUIManager::Show(P::RATE_ME_SCREEN);
  OnShowPopup();
}

// The day is recorded when the popup appears, so it counts even if the player never answers. The
// save to disk comes with the answer, which calls SaveGame for both of these states.
void cGenericPopupScreen::OnShowPopup() {
  switch (m_State) {
    case eState::TraitUnlocked:
      if (Main::AudioManager) Main::AudioManager->TryPlaySound(cAudioManager::eSound::UI_UNLOCK_TRAITS);
      break;
    case eState::Notifications:
      if (auto* stats = Main::SaveDataStats()) {
        stats->SetLastAllowNotificationsPopupDay(TodayDayOfYear());
        if (auto* player = Main::SaveDataPlayer()) stats->SetLastAllowNotificationsPopupStage(player->GetLevelUnlockedIndex());
      }
      if (Main::GameModeManager) Main::GameModeManager->m_bRateMeReachedLevel10 = false;
      break;
    case eState::RateMe:
      if (auto* stats = Main::SaveDataStats()) stats->SetLastRateMePopupDay(TodayDayOfYear());
      if (Main::GameModeManager) {
        // Cleared once the question is on screen, so these flags have to be set anew before they
        // can count again.
        Main::GameModeManager->m_bRateMeNewPersonalBest = false;
        Main::GameModeManager->m_bRateMeReachedNewLevel = false;
      }
      break;
    default: break;
  }
}

// The two labels share one message, and the layout lights just one of them: the top one leaves
// room for an item, the middle one stands alone.
void cGenericPopupScreen::SetTextLayout(ePopupText layout) {
  SetShown(m_TopText, layout == ePopupText::TextAndItem);
  SetShown(m_MiddleText, layout == ePopupText::Text);
  if (layout == ePopupText::Text) SetItemLayout(ePopupItem::None);
}

void cGenericPopupScreen::SetItemLayout(ePopupItem layout) {
  SetShown(m_GenericImageHolder, layout == ePopupItem::Generic);
  SetShown(m_StarsHolder, layout == ePopupItem::Stars);
  SetShown(m_SurgePointsHolder, layout == ePopupItem::SurgePointCost);
}

void cGenericPopupScreen::SetButtonLayout(ePopupButtons layout) {
  // An Ok popup also gets "Later" written here, which does not show because the button is switched
  // off just below.
  if (m_NoButtonText) m_NoButtonText->SetText(layout == ePopupButtons::YesNO ? "No" : "Later");
  const bool question = layout == ePopupButtons::YesNO || layout == ePopupButtons::LaterYes;
  SetShown(m_NoButton, question);
  SetShown(m_YesButton, question);
  SetShown(m_OkButton, layout == ePopupButtons::Ok);
}

// Both labels get the message, since the layout alone decides which is seen. Empty cost text and a
// null sprite are written too, which clears what the last popup left.
void cGenericPopupScreen::SetText(const cPopupContent& content) {
  if (m_TopText) m_TopText->SetText(content.m_Text);
  if (m_MiddleText) m_MiddleText->SetText(content.m_Text);
  if (m_SurgePointsCostText) m_SurgePointsCostText->SetText(content.m_SurgepointText);
  if (m_GenericImage) m_GenericImage->SetSprite(content.m_Sprite);
}

// States with a fixed owner are answered by that owner, and the remaining ones by the callbacks in
// the record. Refusing a purchase or a quit only closes the page, while both answers to the rating
// and notification questions are passed on and saved.
void cGenericPopupScreen::OnResponseButtonPressed(bool accept) {
  switch (m_State) {
    case eState::RateMe:
      if (Main::RateMeManager) {
        if (accept) Main::RateMeManager->PlayerResponse_DoRateMe();
        else Main::RateMeManager->PlayerResponse_DontRateMe();
      }
      SaveGame();
      break;
    case eState::Notifications:
      if (Main::UserNotificationManager) {
        if (accept) Main::UserNotificationManager->PlayerResponse_AllowNotifications();
        else Main::UserNotificationManager->PlayerResponse_DenyNotifications();
      }
      SaveGame();
      break;
    case eState::Quit:
      if (accept && Main::GameModeManager) Main::GameModeManager->EndGameToLevelSelect();
      break;
    case eState::TraitPurchase:
      if (accept && Main::m_TraitsScreen) Main::m_TraitsScreen->OnPurchaseConfirm();
      break;
    case eState::KitPurchase:
      if (accept && Main::m_TraitUniformSelector) Main::m_TraitUniformSelector->ConfirmPurchaseSelectedTeam();
      break;
    default:
      if (accept && m_PositiveCallback) m_PositiveCallback();
      if (!accept && m_NegativeCallback) m_NegativeCallback();
      break;
  }
  // Hiding comes last: a popup queued by a callback above finds the page still active, so it waits
  // for the delayed poke instead of replacing this one in the middle of its answer.
  cUIManager::Hide(P::RATE_ME_SCREEN);
}
