/*
 * Takes the player through opening the gift box, as a state machine stepped by Update. A press
 * draws the prize and starts the box animation; the clip's event moves on to crediting and showing
 * the prize, and a second event records the gift and brings in the buttons. The waiting states do
 * nothing in Update and are left only by AnimationCompleted, PrizeAnimationCompleted or a button.
 * For coins, a watched video adds the same amount again and replays the prize animation, so
 * PRIZE_DISPLAYED can be passed twice in one visit.
 */
#include "progression/freegift/cFreeGiftScreen.h"

#include "core/EnumNames.h"
#include "core/Main.h"
#include "core/cUtils.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Trace.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "platform/localisation/Localisation.h"
#include "presentation/audio/cAudioManager.h"
#include "progression/ZelStore.h"
#include "progression/cZelStoreManager.h"
#include "progression/freegift/cFreeGiftManager.h"
#include "run/input/cInputManager.h"
#include "services/cVideoAdsManager.h"
#include "ui/PageBuilder.h"
#include "ui/cButton.h"
#include "ui/cPage.h"
#include "ui/cUIManager.h"
#include "ui/topbar/cCoinsDisplay.h"
#include "ui/topbar/cTapesDisplay.h"
#include "ui/topbar/cTopBarScreen.h"

#include <algorithm>
#include <array>

namespace {

// Looked up by the number of the state, so the order here has to follow eState and not the order
// of play: PRIZE_ANIMIATE runs before PRIZE_DISPLAYED.
constexpr std::array<const char*, 8> kStateNames = {
    "PREPARE", "WAIT_TO_OPEN_GIFT", "OPEN_GIFT", "GET_PRIZE", "DISPLAY_PRIZE", "PRIZE_DISPLAYED", "PRIZE_ANIMIATE",
    "WAIT_FOR_PLAYER_TO_EXIT_SCREEN"};

std::string Term(const char* term) { return platform::Localisation::GetTranslation(term); }

void SetPageButtonsInteractable(bool interactable) {
  if (cUIManager* ui = Main::UIManager.get())
    if (cPage* page = ui->TryGetPage(cPage::ePage::FREE_GIFT_SCREEN)) page->SetButtonsInteractable(interactable);
}

}  // namespace

std::string cFreeGiftScreen::StateName(eState state) { return EnumNames::NameOf(kStateNames, static_cast<int>(state)); }

void cFreeGiftScreen::OnAwake() {
  // Leaves the manager a handle to this screen.
  if (cFreeGiftManager* gifts = Main::FreeGiftManager.get()) gifts->m_FreeGiftScreen = this;
  FindDisplays();
  // Holds the coin counter back, since the coins are credited before the prize animation has
  // played; RefreshWithoutDelay brings it up to date once the prize is displayed.
  if (m_CoinDisplay) m_CoinDisplay->SetDelayedForAnimation(true);
}

void cFreeGiftScreen::OnDisable() {
  cVideoAdsManager::VideoOutcome.Remove(m_VideoHandler);
  // Zero marks the handler as removed, which lets the next OnEnable add it again.
  m_VideoHandler = 0;
}

void cFreeGiftScreen::FindDisplays() {
  // The page shows the prize landing on the top bar's counters.
  if (cTopBarScreen* bar = Main::m_TopBarScreen.get()) {
    // Filled only while empty, so displays assigned earlier are kept and a later call can find a
    // top bar that was not there at OnAwake.
    if (!m_CoinDisplay) m_CoinDisplay = bar->m_CoinsDisplay;
    if (!m_TapeDisplay) m_TapeDisplay = bar->m_TapesDisplay;
  }
}

void cFreeGiftScreen::OnEnable() {
  // Only the outcome of the video this page started doubles its prize; the page stays up
  // under the video.
  if (m_VideoHandler == 0)
    m_VideoHandler = cVideoAdsManager::VideoOutcome.Add([this](cVideoAdsManager::eAdType type, int amount) {
      // The flag is cleared on the first matching outcome, so a repeated one is ignored. An amount
      // of zero or less counts as no reward.
      if (!m_bWaitingForVideo || type != cVideoAdsManager::eAdType::DOUBLE_REWARD) return;
      m_bWaitingForVideo = false;
      AdvertSeen(amount > 0);
    });
  SetState(eState::PREPARE);
  if (m_Animator) {
    m_Animator->SetEnabled(true);
    // A trigger left set from an earlier visit would otherwise fire as soon as the closed-box
    // state plays.
    m_Animator->ResetTrigger(kOpenBoxTrigger);
    m_Animator->ResetTrigger(kShowPrizeTrigger);
    m_Animator->Play(kBoxClosedState);
  }
  if (m_ButtonsAnimator) {
    m_ButtonsAnimator->ResetTrigger(m_TapeButtonsTrigger);
    m_ButtonsAnimator->ResetTrigger(m_CoinsButtonsTrigger);
    m_ButtonsAnimator->Play(kButtonsHiddenState);
  }
  // State of the last visit is wiped here, since the same screen object can be enabled again. A
  // flag left true would stop the new gift from being recorded or doubled.
  m_bDoubleReward = false;
  m_bCollectionRecorded = false;
  m_bWaitingForVideo = false;
  m_StoreItemIDToGive.clear();
  m_NumItemsToGive = 0;
  m_nCredited = 0;
  if (m_DoubleButton && !m_DoubleButton->activeSelf()) m_DoubleButton->SetActive(true);
  // The buttons pop in with the prize.
  for (engine::GameObject* button : {m_NextButtonRight, m_NextButtonCentre, m_DoubleButton})
    if (button) button->SetActive(false);
  if (m_TapToOpen) m_TapToOpen->SetActive(true);
  // The box until it has opened, the prize from then on.
  if (m_Box) m_Box->SetActive(true);
  if (m_Prize) m_Prize->SetActive(false);
  if (m_RewardText) m_RewardText->SetText("");
  FindDisplays();
  // Presses are ignored until this has run down.
  m_InputTimer = m_InputDelay;
  SetState(eState::WAIT_TO_OPEN_GIFT);
}

void cFreeGiftScreen::SetState(eState state) {
  m_State = state;
  engine::Trace::Write("free_gift", {{"state", StateName(state)}});
}

void cFreeGiftScreen::Update() {
  // At most one state is handled per call; a state set inside a case is acted on in the next
  // Update.
  switch (m_State) {
    case eState::PREPARE:
      if (m_RewardText) m_RewardText->SetText("");
      break;
    case eState::WAIT_TO_OPEN_GIFT: {
      if (m_RewardText) m_RewardText->SetText("");
      m_InputTimer = std::max(0.0f, m_InputTimer - engine::Time::deltaTime());
      const cInputManager* input = Main::InputManager.get();
      if (m_InputTimer > 0.0f || !input || !input->m_bPressed) break;
      if (m_Animator) m_Animator->SetTrigger(kOpenBoxTrigger);
      if (m_TapToOpen) m_TapToOpen->SetActive(false);
      // Drawn without giving: the credit waits for DISPLAY_PRIZE and the record for
      // PRIZE_DISPLAYED, so the balance does not move while the box is opening.
      if (cFreeGiftManager* gifts = Main::FreeGiftManager.get())
        gifts->GetAndAwardFreeGift(m_StoreItemIDToGive, m_NumItemsToGive, false);
      m_bRewardIsTapes = m_StoreItemIDToGive == ZelStore::LOCKER_KEYS_CURRENCY_ITEM_ID;
      if (m_bRewardIsTapes && m_TapeDisplay) {
        m_TapeDisplay->Refresh(false);  // the row as the balance stands now
        // Limits the keys to the unlit places in the row, which is why the row is refreshed first.
        // A draw of 3 with two places free becomes 2, and with none free it becomes 0 and nothing
        // is credited.
        m_NumItemsToGive = std::min(m_NumItemsToGive, m_TapeDisplay->IconInactiveCount());
      }
      if (Main::AudioManager) Main::AudioManager->TryPlaySound(cAudioManager::eSound::BUTTON_PRESS);
      SetState(eState::OPEN_GIFT);
      break;
    }
    // Waits for the box clip to call AnimationCompleted.
    case eState::OPEN_GIFT:
      break;
    case eState::GET_PRIZE:
      if (m_Box) m_Box->SetActive(false);
      SetState(eState::DISPLAY_PRIZE);
      break;
    case eState::DISPLAY_PRIZE:
      // The state moves on in this same step, so the prize is credited once; the replay after a
      // video re-enters at PRIZE_ANIMIATE and skips this.
      m_nCredited = cFreeGiftManager::CreditPrize(m_StoreItemIDToGive, m_NumItemsToGive);
      engine::Trace::Write("free_gift", {{"state", StateName(m_State)},
                                         {"item", m_StoreItemIDToGive},
                                         {"amount", m_NumItemsToGive},
                                         {"credited", m_nCredited}});
      FillRewardText();
      if (m_Prize) m_Prize->SetActive(true);
      if (m_Animator) m_Animator->SetTrigger(kShowPrizeTrigger);
      SetState(eState::PRIZE_ANIMIATE);
      break;
    // Waits for the prize clip to call PrizeAnimationCompleted.
    case eState::PRIZE_ANIMIATE:
      break;
    case eState::PRIZE_DISPLAYED:
      // Recorded once, however often the prize comes up; a prize that reached no balance
      // (keys at the cap) is no gift: the wait stays over.
      if (!m_bCollectionRecorded && m_nCredited > 0)
        if (cFreeGiftManager* gifts = Main::FreeGiftManager.get()) gifts->CollectedFreeGift();
      // Set even when nothing was credited, so the question is settled on the first pass and the
      // replay after a video does not raise it again.
      m_bCollectionRecorded = true;
      if (m_TapeDisplay) {
        m_TapeDisplay->SetNoEffect(false);
        if (m_bRewardIsTapes) m_TapeDisplay->Refresh(true);  // the new keys light up with their burst
      }
      // Keys get the centre button alone, as they cannot be doubled; coins get the right-hand one
      // next to the doubling button.
      if (m_bRewardIsTapes) {
        if (m_ButtonsAnimator) m_ButtonsAnimator->SetTrigger(m_TapeButtonsTrigger);
        if (m_NextButtonCentre) m_NextButtonCentre->SetActive(true);
      } else {
        // On the second pass, after doubling, the buttons are already up and the doubling button
        // must stay hidden, so only the counter is refreshed.
        if (!m_bDoubleReward) {
          if (m_ButtonsAnimator) m_ButtonsAnimator->SetTrigger(m_CoinsButtonsTrigger);
          if (m_NextButtonRight) m_NextButtonRight->SetActive(true);
          if (m_DoubleButton) m_DoubleButton->SetActive(true);
        }
        if (m_CoinDisplay) m_CoinDisplay->RefreshWithoutDelay();
      }
      SetState(eState::WAIT_FOR_PLAYER_TO_EXIT_SCREEN);
      break;
    case eState::WAIT_FOR_PLAYER_TO_EXIT_SCREEN:
      break;
  }
}

// Receives the clip events by name. The answer tells the sender whether the name was one of this
// screen's.
bool cFreeGiftScreen::OnMessage(const std::string& method, const std::string& /*argument*/) {
  if (method == "AnimationCompleted") {
    AnimationCompleted();
    return true;
  }
  if (method == "PrizeAnimationCompleted") {
    PrizeAnimationCompleted();
    return true;
  }
  return false;
}

void cFreeGiftScreen::AnimationCompleted() {
  // The state test drops an event that comes at another time, so a stray one cannot skip a step or
  // bring the credit round again.
  if (m_State == eState::OPEN_GIFT) SetState(eState::GET_PRIZE);
}

void cFreeGiftScreen::PrizeAnimationCompleted() {
  if (m_State == eState::PRIZE_ANIMIATE) SetState(eState::PRIZE_DISPLAYED);
}

void cFreeGiftScreen::FillRewardText() {
  if (!m_RewardText) return;
  // An amount of 0 also takes the singular wording. The sentence is shared by both kinds of prize,
  // and the currency name is put in afterwards.
  const bool one = m_NumItemsToGive < 2;
  std::string text = Term(one ? "UI/FreeGiftScreen/RewardKey" : "UI/FreeGiftScreen/RewardKeys");
  const char* currency = m_bRewardIsTapes ? (one ? "UI/Currency/LockerKey" : "UI/Currency/LockerKeys")
                                          : (one ? "UI/Currency/Coin" : "UI/Currency/Coins");
  cUtils::ReplaceAll(text, "[currency]", Term(currency));
  cUtils::ReplaceAll(text, "{0}", std::to_string(m_NumItemsToGive));
  m_RewardText->SetText(text);
}

void cFreeGiftScreen::OnDoublePressed() {
  // Accepted only once the prize has settled, and neither while a video is pending nor after the
  // prize has been doubled.
  if (m_State != eState::WAIT_FOR_PLAYER_TO_EXIT_SCREEN || m_bDoubleReward || m_bWaitingForVideo) return;
  if (Main::AudioManager) Main::AudioManager->TryPlaySound(cAudioManager::eSound::BUTTON_PRESS);
  cVideoAdsManager* videos = Main::VideoAdsManager.get();
  if (!videos || videos->IsBusy()) return;  // another advert's outcome is not ours
  // The page stays up under the video; its buttons wait for the outcome.
  SetPageButtonsInteractable(false);
  // Raised before the request, because the outcome handler ignores anything that arrives while it
  // is false, even during the call itself.
  m_bWaitingForVideo = true;
  videos->AttemptToWatchVideo(cVideoAdsManager::eAdType::DOUBLE_REWARD, cGameManager::eState::NONE, cPage::ePage::NOT_SET);
  // No video to show: the manager has said so and given the buttons back; nothing doubles.
  if (!videos->m_ViewAttempted) {
    // No outcome is to be waited for, so the flag is lowered by hand and the same path as an
    // unrewarded video gives the buttons back.
    m_bWaitingForVideo = false;
    AdvertSeen(false);
  }
}

// Ends the wait for a video. The buttons come back whatever the outcome; without a reward the page
// stays as it was, and the player can try again or leave.
void cFreeGiftScreen::AdvertSeen(bool bReceiveReward) {
  SetPageButtonsInteractable(true);
  if (!bReceiveReward) return;
  // A key prize is never doubled; a coin prize once.
  if (!m_bRewardIsTapes && !m_bDoubleReward) {
    // The first credit has already been made, so adding the same number again makes the double: a
    // prize of 20 becomes 40 in all.
    if (cZelStoreManager* store = Main::ZelStoreManager.get())
      store->GiveItemForFree(ZelStore::COINS_CURRENCY_ITEM_ID, m_NumItemsToGive, kDoubledReason, false);
  }
  // Set before the replay, because PRIZE_DISPLAYED reads it to leave the buttons alone.
  m_bDoubleReward = true;
  if (m_RewardText) m_RewardText->SetText(Term("UI/FreeGiftScreen/AwardDoubled"));
  if (m_DoubleButton) m_DoubleButton->SetActive(false);
  // Plays the prize animation again, and its closing event leads back to PRIZE_DISPLAYED.
  if (m_Animator) m_Animator->SetTrigger(kShowPrizeTrigger);
  SetState(eState::PRIZE_ANIMIATE);
}

// ---------------------------------------------------------------- the page's objects

cFreeGiftScreen* cFreeGiftScreen::Build(engine::GameObject& content) {
  // Puts the screen, the main animator and its clip player on the content object itself, with the
  // box, prize and buttons below it. The pointers stored on the way are the ones OnEnable and
  // Update switch.
  auto& root = content.transform();
  auto* screen = content.AddComponent<cFreeGiftScreen>();
  // The box and the prize are bones of the page's own animator, whose clip events reach
  // this screen.
  auto& box = PageBuilder::AddWidget(root, "Box")->transform();
  screen->m_Box = &box.gameObject();
  PageBuilder::AddImage(box, "Body");
  PageBuilder::AddImage(box, "Ribbon");
  PageBuilder::AddImage(PageBuilder::AddWidget(box, "Lid")->transform(), "Top");
  auto& prize = PageBuilder::AddWidget(root, "Prize")->transform();
  screen->m_Prize = &prize.gameObject();
  PageBuilder::AddImage(prize, "Glow");
  screen->m_RewardText = PageBuilder::AddText(prize, "RewardText");
  screen->m_TapToOpen = &PageBuilder::AddText(root, "TapToOpen")->gameObject();
  screen->m_Animator = content.AddComponent<engine::Animator>();
  screen->m_Animator->SetController(engine::AnimatorController::Load(kAnimatorController));
  // Unscaled time keeps the animation running when game time is slowed or stopped. The state
  // machine depends on this, since two of its steps wait for clip events.
  screen->m_Animator->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
  content.AddComponent<engine::ClipPlayer>()->SetClips(engine::AnimationClipLibrary::Load(kClips));

  auto* buttons = PageBuilder::AddWidget(root, "Buttons");
  buttons->GetComponent<engine::RectTransform>()->Fill();
  // The buttons have an animator of their own, so their entrance can be triggered apart from the
  // box and the prize.
  screen->m_ButtonsAnimator = buttons->AddComponent<engine::Animator>();
  screen->m_ButtonsAnimator->SetController(engine::AnimatorController::Load(kButtonsAnimatorController));
  screen->m_ButtonsAnimator->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
  buttons->AddComponent<engine::ClipPlayer>()->SetClips(engine::AnimationClipLibrary::Load(kClips));
  auto& row = buttons->transform();
  // NEXT is the page's way back, and the back key's once it is up.
  screen->m_NextButtonCentre =
      &cButton::CreateWayBack(row, "NextButtonCentre", cButton::eButton::FREE_GIFT_LEAVE)->gameObject();
  screen->m_NextButtonRight =
      &cButton::CreateWayBack(row, "NextButtonRight", cButton::eButton::FREE_GIFT_LEAVE)->gameObject();
  // Doubling is this screen's own: a toolkit button, not a menu action.
  auto* doubleObject = PageBuilder::AddWidget(row, "DoubleButton");
  auto* doubleButton = doubleObject->AddComponent<engine::Button>();
  // The listener keeps a plain pointer to the screen; the button lives under the same content
  // object that carries it.
  doubleButton->AddListener([screen] { screen->OnDoublePressed(); });
  screen->m_DoubleButton = doubleObject;
  return screen;
}
