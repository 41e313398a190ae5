/*
 * Turns a press on a page's button, by touch or by the back key, into one action chosen by the
 * button's id. Create builds the object, Awake hooks the click of the engine button beside it, and
 * the click goes through ButtonPressed into PerformAction, a single switch that starts game
 * states, hides pages or calls the screen or service concerned. A way back can also register with
 * the back button manager, and BackButtonPressed then leads to the same switch. Targets held in
 * Main may be null and are checked before use. The daily claim is the exception, since its page
 * handles the click.
 */
#include "ui/cButton.h"

#include "core/EnumNames.h"
#include "core/Main.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/RectTransform.h"
#include "engine/ui/Button.h"
#include "core/app/ZelApp.h"
#include "core/save/cSaveDataComponent_Player.h"
#include "engine/Application.h"
#include "presentation/audio/cAudioManager.h"
#include "presentation/quality/HapticTap.h"
#include "presentation/replay/cReplayManager.h"
#include "progression/cZelStoreManager.h"
#include "progression/skills/cTraitPupupWindow.h"
#include "progression/skills/cTraitsScreen.h"
#include "progression/sponsors/cSponsorCompleteScreen.h"
#include "run/flow/cCountDown.h"
#include "run/flow/cGameModeManager.h"
#include "run/input/cInputManager.h"
#include "services/ZMMessageManager.h"
#include "services/cAnalyticsManager.h"
#include "services/cRateMeManager.h"
#include "services/cRemoteDataManager.h"
#include "services/cUserNotificationManager.h"
#include "services/cVideoAdsManager.h"
#include "social/cNativeSocial.h"
#include "ui/cScreenShotHelper.h"
#include "ui/cUIBackButtonManager.h"
#include "ui/cUIManager.h"
#include "engine/animation/Animator.h"
#include "ui/careermap/cLevelNode.h"
#include "ui/careermap/cLevelScrollMap.h"
#include "ui/careermap/cLevelSelectSidePanel.h"
#include "ui/dialogue/cFtueDialogueScreen.h"
#include "ui/frontend/cTitleScreen.h"
#include "ui/popup/cGenericPopupScreen.h"
#include "ui/signup/cCharacterPreview.h"
#include "ui/signup/cCharacterSelectScreen.h"
#include "ui/signup/cUniformSelector.h"
#include "ui/results/cResultScreen.h"

#include <array>
#include <cctype>

namespace {
// The daily claim's click is its page's own handler (the page attaches it to each cell):
// no action of this class runs beside it.
bool IsHandledByItsScreen(cButton::eButton id) { return id == cButton::eButton::DAILY_REWARD_CLAIM; }

// The position of a name is the number of its id: ButtonName casts the id to an index and
// ButtonFromName casts a found index back, so the order must match eButton. SET_GAME_STATE, for
// one, stands at index 42. A name put in the wrong place shifts those after it, and a list of
// fewer than 61 names still compiles but ends in null pointers.
constexpr std::array<const char*, 61> kButtonNames = {
    "NOT_SET",
    "GAME_RESULT_SHARE",
    "SHARE_CHARACTER_SHARE",
    "FB_INVITE",
    "ZM_MESSAGE_SHOW",
    "ZM_MESSAGE_OK",
    "ZM_MESSAGE_CLOSE",
    "RATE_ME_SCREEN_OK",
    "RATE_ME_SCREEN_LATER",
    "ALLOW_NOTIFICATIONS_OK",
    "ALLOW_NOTIFICATIONS_LATER",
    "TOGGLE_REPLAY_KIT",
    "TOGGLE_MUSIC",
    "TOGGLE_SFX",
    "SETTINGS_SCREEN_ENTER",
    "SETTINGS_SCREEN_LEAVE",
    "CREDITS_SCREEN_ENTER",
    "CREDITS_SCREEN_LEAVE",
    "NATIVE_SERVICE_LOGIN",
    "SHOW_LEADERBOARDS",
    "SHARE_CHARACTER_LEAVE",
    "VIEW_ACHIEVEMENTS",
    "QUALITY_SETTINGS_ENTER",
    "QUALITY_SETTINGS_LEAVE",
    "ADS_NO_THANKS",
    "ADS_WATCH_AD",
    "ADS_REMOVE",
    "REMOVE_ADS_BACK",
    "TITLE_PLAY_CAREER",
    "FREE_GIFT_ENTER",
    "FREE_GIFT_LEAVE",
    "CHARACTER_SELECT_ENTER",
    "CHARACTER_SELECT_LEAVE",
    "GAMEPLAY_PAUSE",
    "RESULT_CONTINUE",
    "RESULT_RETRY",
    "RESULT_LEADERBOARD",
    "RESULT_SETTINGS",
    "RESULT_SHARE",
    "FORFEIT_GAME",
    "LEVEL_SELECT_NODE_PLAY",
    "LEVEL_SELECT_NODE_BACK",
    "SET_GAME_STATE",
    "TRAITS_DISMISS_INFO",
    "TRAITS_SHOW_JUMP_INFO",
    "TRAITS_SHOW_SURGE_MODE_INFO",
    "TRAITS_SHOW_TRUCK_INFO",
    "TRAITS_SHOW_SPIN_INFO",
    "CHARACTER_SELECT_SHOW_KEYBOARD",
    "CHARACTER_SELECT_HIDE_KEYBOARD",
    "CHARACTER_SELECT_SIGN",
    "TRAITS_PURCHASE_TEAM",
    "COLLECT_SPONSOR_REWARD",
    "POPUP_YES",
    "POPUP_NO",
    "SURGEMODE_STORE",
    "BACK_BUTTON",
    "YOU_WON_THE_GAME_CONTINUE",
    "DAILY_REWARD_CLAIM",
    "TOGGLE_VO",
    "COUNT",
};
}  // namespace

std::string cButton::ButtonName(eButton button) { return EnumNames::NameOf(kButtonNames, static_cast<int>(button)); }

// NOT_SET and COUNT stand in the table too, so a name that converts is not yet proof of an id with
// an action.
std::optional<cButton::eButton> cButton::ButtonFromName(std::string_view name) {
  if (auto v = EnumNames::ValueOf(kButtonNames, name)) return static_cast<eButton>(*v);
  return std::nullopt;
}

// The id and target state are set after the components are added, so code that runs during
// AddComponent can't rely on them. The parent's hierarchy holds the new object; the returned
// pointer is for further set-up.
cButton* cButton::Create(engine::Transform& parent, const char* name, eButton id, cGameManager::eState toGameState) {
  auto* object = engine::GameObject::Create(name, &parent);
  object->AddComponent<engine::RectTransform>();
  // The engine button has to be there before cButton is added: Awake looks it up once, and without
  // it no click is hooked and BackButtonPressed refuses the key.
  object->AddComponent<engine::Button>();
  auto* button = object->AddComponent<cButton>();
  button->m_Button = id;
  button->m_ToGameState = toGameState;
  button->m_bAccessButtonGlobally = true;
  return button;
}

cButton* cButton::CreateWayBack(engine::Transform& parent, const char* name, eButton id,
                               cGameManager::eState toGameState) {
  cButton* button = Create(parent, name, id, toGameState);
  // RegisterBackButton reads this flag at the moment it is called, so it must be set before the
  // button is to be registered.
  button->m_RespondToBackButton = true;
  return button;
}

void cButton::Awake() {
  // Kept for BackButtonPressed as well, which asks it whether the button can be pressed and, for
  // the daily claim, fires its click. The listener below holds a plain this, so this component
  // must live as long as the engine button beside it.
  m_ButtonComponent = GetComponent<engine::Button>();
  // A screen that handles its button's click itself gives the sound and the haptic
  // there; this dispatcher beside it would give them twice. The id is asked at the
  // click: a button may wake before its builder has set it.
  if (m_ButtonComponent)
    m_ButtonComponent->AddListener([this] {
      if (!IsHandledByItsScreen(m_Button)) ButtonPressed();
    });
}

void cButton::ButtonPressed() { PerformAction(m_Button, m_ToGameState, name()); }

void cButton::RegisterBackButton() {
  if (m_RespondToBackButton && Main::BackButtonManager) Main::BackButtonManager->RegisterBackButton(this);
}

// Tests the same flag as the registration. Clearing m_RespondToBackButton while registered would
// skip this call and leave the manager holding the button.
void cButton::DeregisterBackButton() {
  if (m_RespondToBackButton && Main::BackButtonManager) Main::BackButtonManager->DeRegisterBackButton(this);
}

// The key counts only where a tap could: the button must be a way back, active with all its
// parents, interactable, and on a page that is not in transition. A false answer means that this
// button did nothing with the key.
bool cButton::BackButtonPressed() {
  const cUIManager* ui = Main::UIManager.get();
  if (!m_RespondToBackButton || !gameObject().activeInHierarchy() || !m_ButtonComponent ||
      !m_ButtonComponent->IsInteractable() || (ui && ui->IsTransitioning()))
    return false;
  // The back key never leaves the title through a state button: the title sends the app back.
  const cGameManager* gm = Main::GameManager.get();
  if (m_Button == eButton::SET_GAME_STATE && gm && gm->m_State == cGameManager::eState::TITLE_SCREEN) return false;
  // The listener from Awake skips a button handled by its screen, so the real click is fired to
  // reach the page's own handler. Other buttons go straight to ButtonPressed, which means that
  // further listeners on their engine button do not run for the back key.
  if (IsHandledByItsScreen(m_Button)) m_ButtonComponent->InvokeOnClick();
  else ButtonPressed();
  // The key counts as handled even if PerformAction drops the press, as it does during a game
  // state transition.
  return true;
}

bool cButton::IsOpenableMessageLink(const std::string& url) {
  // A remote message must not make the phone open anything but web and store pages.
  auto scheme = [&url](std::string_view prefix) {
    if (url.size() <= prefix.size()) return false;
    // Only the address is lowered, so the prefixes passed in must be lower case. The cast to
    // unsigned char is needed because tolower is undefined for negative values, which a plain char
    // may hold for bytes outside ASCII.
    for (size_t i = 0; i < prefix.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
    return true;
  };
  return scheme("http://") || scheme("https://") || scheme("market://");
}

void cButton::PerformAction(eButton button, cGameManager::eState toGameState, const std::string& objectName) {
  // The cases below use gm without testing it again, so this check must stay ahead of them.
  cGameManager* gm = Main::GameManager.get();
  // A click during the timed screen transition does nothing at all, not even a sound.
  if (!gm || gm->IsTransitioning()) return;
  // The haptic, the sound and the input reset come before the switch, so they also happen for a
  // press whose case then declines to act, such as leaving the character page during a purchase.
  if (HapticTap* haptics = HapticTap::Instance()) haptics->Trigger(HapticTap::iOSFeedbackType::SelectionChange);
  cAudioManager::Play(cAudioManager::eSound::BUTTON_PRESS);
  // The touch that pressed the button must not also reach the run as a tap.
  if (cInputManager* input = Main::InputManager.get()) input->ResetInput();

  using S = cGameManager::eState;
  using P = cPage::ePage;
  cUIManager* ui = Main::UIManager.get();
  // Lets the cases hide a page without testing for a missing UI manager.
  auto hide = [ui](P page) {
    if (ui) ui->HidePage(page);
  };
  // Flips a player flag; its value before the flip.
  auto flipSetting = [](int setting) {
    // Without a player record nothing is stored and the result is false, the same answer as for a
    // flag that was off.
    auto* record = Main::SaveDataPlayer();
    const bool old = record && record->GetPlayerSetting(setting);
    if (record) record->SetPlayerSetting(setting, !old);
    return old;
  };
  switch (button) {
    case eButton::NOT_SET:
      engine::Log::Error("Button not set! {0}", objectName);
      break;
    case eButton::ZM_MESSAGE_SHOW:
      // The store page is the fallback, opened when there is no message manager or when
      // ShowInterstitial returns false. The analytics line below is logged either way.
      if (!Main::ZMMessageManager || !Main::ZMMessageManager->ShowInterstitial(true)) ZelApp::OpenZelmontOnAppStore();
      if (Main::AnalyticsManager) Main::AnalyticsManager->LogZMMessage();
      break;
    case eButton::ZM_MESSAGE_OK: {
      std::string title, message, url;
      cRemoteDataManager::GetZMMessageContents(title, message, url);
      // A refused or empty link does not hold the player here: the return to the title and the
      // hiding of the message below happen in each case.
      if (IsOpenableMessageLink(url)) engine::Application::OpenURL(url);
      else if (!url.empty()) engine::Log::Warning("[cButton] (ButtonPressed) House message link not opened: {0}", url);
      gm->StartState(S::TITLE_SCREEN, false);
      hide(P::ZELMONT_MESSAGE_SCREEN);
      break;
    }
    case eButton::ZM_MESSAGE_CLOSE:
      gm->StartState(S::TITLE_SCREEN, false);
      hide(P::ZELMONT_MESSAGE_SCREEN);
      break;
    case eButton::RATE_ME_SCREEN_OK:
    case eButton::RATE_ME_SCREEN_LATER:
      // The answer goes to the manager if there is one, but the way back to the title does not
      // depend on it.
      if (Main::RateMeManager) {
        if (button == eButton::RATE_ME_SCREEN_OK) Main::RateMeManager->PlayerResponse_DoRateMe();
        else Main::RateMeManager->PlayerResponse_DontRateMe();
      }
      gm->StartState(S::TITLE_SCREEN, false);
      // Makes the title's buttons pressable again; without this, a title page whose buttons were
      // switched off for the prompt would stay dead to taps.
      if (ui)
        if (cPage* title = ui->TryGetPage(P::TITLE_SCREEN)) title->SetButtonsInteractable(true);
      hide(P::RATE_ME_SCREEN);
      break;
    case eButton::ALLOW_NOTIFICATIONS_OK:
      if (Main::UserNotificationManager) Main::UserNotificationManager->PlayerResponse_AllowNotifications();
      gm->StartState(S::TITLE_SCREEN, false);
      break;
    case eButton::ALLOW_NOTIFICATIONS_LATER:
      if (Main::UserNotificationManager) Main::UserNotificationManager->PlayerResponse_DenyNotifications();
      gm->StartState(S::TITLE_SCREEN, false);
      break;
    // Each switch hands the audio the flag's old value: "disabled before" is "on now".
    case eButton::TOGGLE_MUSIC:
      // With the music disabled, the stored flag goes from true to false and ToggleMusicGlobal
      // gets true; the next press stores true and passes false. The flip sits in the if's
      // initializer, so the choice is saved even when there is no audio manager. The effects and
      // voice switches work the same way.
      if (const bool on = flipSetting(cSaveDataComponent_Player::PLAYER_HAS_DISBLED_AUDIO); Main::AudioManager)
        Main::AudioManager->ToggleMusicGlobal(on);
      break;
    case eButton::TOGGLE_SFX:
      if (const bool on = flipSetting(cSaveDataComponent_Player::PLAYER_HAS_DISBLED_SFX); Main::AudioManager)
        Main::AudioManager->ToggleSoundsGlobal(on);
      break;
    case eButton::TOGGLE_VO:
      if (const bool on = flipSetting(cSaveDataComponent_Player::PLAYER_HAS_DISABLED_VO); Main::AudioManager)
        Main::AudioManager->ToggleVOGlobal(on);
      break;
    case eButton::SETTINGS_SCREEN_ENTER: gm->StartState(S::SETTINGS, false); break;
    case eButton::SETTINGS_SCREEN_LEAVE: gm->StartStateAfterAds("Settings", S::TITLE_SCREEN); break;
    case eButton::CREDITS_SCREEN_ENTER: gm->StartState(S::CREDITS, false); break;
    // Credits lead back to the settings and not to the title, so leaving both pages takes two
    // steps, and only the second goes through StartStateAfterAds.
    case eButton::CREDITS_SCREEN_LEAVE: gm->StartState(S::SETTINGS, false); break;
    case eButton::NATIVE_SERVICE_LOGIN: {
      NativeSocialAgent& agent = cNativeSocial::Agent();
      // One button serves both ways, so the agent's state at the press decides between logging in
      // and logging out.
      if (agent.IsLoggedIn()) agent.DoLogOutButtonAction();
      else agent.DoLogInButtonAction();
      break;
    }
    case eButton::SHOW_LEADERBOARDS: cNativeSocial::Agent().ShowLeaderboard("Main"); break;
    case eButton::VIEW_ACHIEVEMENTS: cNativeSocial::Agent().ShowAchievements(); break;
    case eButton::ADS_NO_THANKS:
      gm->StartState(S::ADS_SHOW_INTERSTITIAL_THEN_CARRY_ON, false);
      if (Main::AnalyticsManager) Main::AnalyticsManager->LogAdvertRemovalScreen(cAnalyticsManager::eAdvertRemoval::Enable);
      break;
    case eButton::TITLE_PLAY_CAREER: {
      // Pressing play ends the call to action on the campaign button, whichever way the branches
      // below go.
      if (cTitleScreen* title = Main::m_TitleScreen.get(); title && title->m_CampaignPulseAnim)
        title->m_CampaignPulseAnim->SetBool(cLevelNode::ANIM_CALL_TO_ACTION_BOOL, false);
      auto* record = Main::SaveDataPlayer();
      cFtueDialogueScreen* dialogue = Main::m_FtueDialogueScreen.get();
      // Sign-up comes before the welcome: a player not yet created with an unlocked index of 2 or
      // more goes to character select, while at index 0 or 1 the welcome is tried first. A missing
      // record fails both tests and falls through to the career map.
      if (record && !record->GetIsPlayerCreated() && record->GetLevelUnlockedIndex() >= 2) {
        gm->StartState(S::CHARACTER_SELECT, false);
      } else if (dialogue && !dialogue->m_KelvarWelcomeDialogue.empty() && record &&
                 !record->GetHasShownKelvarWelcomeDialogue()) {
        // The welcome's end leads on to the career map; a welcome that is not there
        // leads on at once.
        record->SetHasShownKelvarWelcomeDialogue(true);
        // The welcome is marked as shown before this call, so it is not offered again even if
        // Setup returns false. Only a started dialogue marks a popup as pending and hides the
        // title.
        if (dialogue->Setup(dialogue->m_KelvarWelcomeDialogue, cFtueDialogue::eType::Welcome)) {
          gm->m_NarrativePopupPending = true;
          hide(P::TITLE_SCREEN);
        }
      } else {
        gm->StartState(S::LEVEL_SELECT, false);
      }
      break;
    }
    case eButton::FREE_GIFT_ENTER: gm->StartState(S::FREE_GIFT_ENTER, false); break;
    case eButton::FREE_GIFT_LEAVE:
      if (Main::AnalyticsManager) Main::AnalyticsManager->LogFreeGift();
      gm->StartState(S::TITLE_SCREEN, false);
      break;
    case eButton::CHARACTER_SELECT_ENTER:
      // This opens CHARACTER_SELECT_DISPLAY, a different state from the CHARACTER_SELECT that the
      // career button uses for a player who is not created yet.
      gm->StartState(S::CHARACTER_SELECT_DISPLAY, false);
      hide(P::TITLE_SCREEN);
      break;
    case eButton::CHARACTER_SELECT_LEAVE:
      // The page must stay while a purchase is running, so the press ends here without changing
      // state.
      if (Main::ZelStoreManager && Main::ZelStoreManager->IsAnyPurchaseInProgress()) break;
      gm->StartStateAfterAds("CharacterSelectLeave", S::TITLE_SCREEN);
      break;
    case eButton::GAMEPLAY_PAUSE:
      // While the narrative page is up, the button neither pauses nor resumes.
      if (ui && ui->IsPageActive(P::NARRATIVE_SCREEN)) break;
      // The same button works both ways: from PAUSED it returns to PLAYING, and from any other
      // state it pauses.
      gm->StartState(gm->m_State == S::PAUSED ? S::PLAYING : S::PAUSED, false);
      break;
    case eButton::GAME_RESULT_SHARE:
    case eButton::SHARE_CHARACTER_SHARE:
      // The id goes along so that the helper can tell a shared result from a shared character.
      if (cScreenShotHelper* share = cScreenShotHelper::Find()) share->TakeScreenshot(button);
      break;
    case eButton::RESULT_CONTINUE:
      // The run is ended before the two flags below are cleared, so EndGameToLevelSelect still
      // sees their old values. Forfeiting calls the same method but leaves both flags alone.
      if (Main::GameModeManager) Main::GameModeManager->EndGameToLevelSelect();
      gm->m_bLevelCompletedAndRetried = false;
      if (Main::m_ResultScreen) Main::m_ResultScreen->m_bLevelCompletedFirstTime = false;
      break;
    case eButton::RESULT_RETRY:
      // The replay and the countdown are stopped before the level is set up again, so that neither
      // carries over into the new attempt.
      if (Main::ReplayManager) Main::ReplayManager->StopReplay();
      if (Main::m_GameplayScreenCountDown) Main::m_GameplayScreenCountDown->SetCountdownState(cCountDown::eState::OFF);
      // Set ahead of RetryLevel and StartState, so that code they run can already tell a retry
      // from a first start.
      if (Main::GameModeManager) Main::GameModeManager->m_bStartFromRetry = true;
      // Remembers that a level just won for the first time is being replayed. The flag is only
      // raised here; a retry after a later loss does not lower it, and RESULT_CONTINUE clears it.
      if (Main::m_ResultScreen && Main::m_ResultScreen->m_bLevelCompletedFirstTime) gm->m_bLevelCompletedAndRetried = true;
      gm->RetryLevel(true);
      gm->StartState(S::LEVEL_STARTING, false);
      break;
    case eButton::FORFEIT_GAME:
      if (Main::GameModeManager) Main::GameModeManager->EndGameToLevelSelect();
      break;
    case eButton::LEVEL_SELECT_NODE_PLAY:
      if (Main::m_LevelSelectSidePanel) Main::m_LevelSelectSidePanel->Play();
      break;
    case eButton::LEVEL_SELECT_NODE_BACK:
      if (Main::m_LevelSelectSidePanel) Main::m_LevelSelectSidePanel->Hide(false);
      break;
    case eButton::SET_GAME_STATE:
      // Not while the career map on screen is filling a line.
      if (const cLevelScrollMap* map = Main::m_LevelScrollMap.get(); map && map->IsFillingLine()) break;
      // Written only on the way into the skills page, and read on the way out by the test below.
      // From the map it becomes true, so a later button aimed at TITLE_SCREEN leads to
      // LEVEL_SELECT; opened from elsewhere, or with no UI manager, it is false and the title
      // stays the target.
      if (toGameState == S::TRAITS) cTraitsScreen::m_bCameFromLevelSelectScreen = ui && ui->IsPageActive(P::LEVEL_SELECT_SCREEN);
      // The skills page goes back where it was opened from.
      if (toGameState == S::TITLE_SCREEN && ui && ui->IsPageActive(P::TRAITS_SCREEN) &&
          cTraitsScreen::m_bCameFromLevelSelectScreen)
        toGameState = S::LEVEL_SELECT;
      // The redirect changed only this call's copy of the state; the button keeps its own
      // m_ToGameState for the next press.
      gm->StartState(toGameState, false);
      break;
    case eButton::ADS_WATCH_AD:
      // No state is started here: the follow-on state and the page are handed over with the
      // request. Without an ads manager the press has no effect beyond its feedback.
      if (Main::VideoAdsManager)
        Main::VideoAdsManager->AttemptToWatchVideo(cVideoAdsManager::eAdType::DISABLE_ADS, S::ADS_FOLLOW_ON_STATE,
                                                   P::DISABLE_ADS_SCREEN);
      break;
    case eButton::TRAITS_DISMISS_INFO:
      if (Main::m_TraitsScreen && Main::m_TraitsScreen->m_TraitInfoPopup) Main::m_TraitsScreen->m_TraitInfoPopup->Hide(false);
      break;
    case eButton::TRAITS_SHOW_JUMP_INFO:
      if (Main::m_TraitsScreen) Main::m_TraitsScreen->ShowTraitInfoPopup(eTrait::JUMP);
      break;
    case eButton::TRAITS_SHOW_SURGE_MODE_INFO:
      if (Main::m_TraitsScreen) Main::m_TraitsScreen->ShowTraitInfoPopup(eTrait::SURGE_MODE);
      break;
    case eButton::TRAITS_SHOW_TRUCK_INFO:
      if (Main::m_TraitsScreen) Main::m_TraitsScreen->ShowTraitInfoPopup(eTrait::TRUCK);
      break;
    case eButton::TRAITS_SHOW_SPIN_INFO:
      if (Main::m_TraitsScreen) Main::m_TraitsScreen->ShowTraitInfoPopup(eTrait::SPIN);
      break;
    case eButton::POPUP_YES:
    case eButton::POPUP_NO:
      // Both answers share one handler, which gets true for yes and false for no.
      if (Main::m_GenericPopupScreen) Main::m_GenericPopupScreen->OnResponseButtonPressed(button == eButton::POPUP_YES);
      break;
    case eButton::SURGEMODE_STORE:
      // The shop opens only while the title page is active; with no UI manager it does not open at
      // all.
      if (ui && ui->IsPageActive(P::TITLE_SCREEN)) engine::Application::OpenURL(kSurgeModeWebShop);
      break;
    case eButton::BACK_BUTTON:
      // Lets an on-screen button act as the back key. A button with this id should not be a way
      // back itself, since its BackButtonPressed would call DoBackButton again from within.
      if (Main::BackButtonManager) Main::BackButtonManager->DoBackButton();
      break;
    case eButton::YOU_WON_THE_GAME_CONTINUE: gm->TransitionToState(S::LEVEL_SELECT); break;
    case eButton::CHARACTER_SELECT_SHOW_KEYBOARD:
      if (Main::m_CharacterSelectScreen) Main::m_CharacterSelectScreen->ShowKeyboard();
      break;
    case eButton::CHARACTER_SELECT_HIDE_KEYBOARD:
      // The kit selector's buy button carries this id.
      if (Main::m_TraitUniformSelector) Main::m_TraitUniformSelector->TryPurchaseSelectedTeam();
      break;
    case eButton::CHARACTER_SELECT_SIGN:
      // The screen deals with the signature first, and only then are the name texture and the
      // number made for the preview. Those steps and the move to the career map also run when the
      // screen is missing.
      if (Main::m_CharacterSelectScreen) Main::m_CharacterSelectScreen->OnSignButtonPressed();
      cCharacterPreview::GeneratePlayerNameTexture();
      cCharacterPreview::SetPlayerNumberFromGeneratedNumbers();
      gm->TransitionToState(S::LEVEL_SELECT);
      break;
    case eButton::COLLECT_SPONSOR_REWARD:
      if (Main::m_SponsorCompleteScreen) Main::m_SponsorCompleteScreen->OnCollectPressed();
      break;
    // The sound and haptic have already been given when an id lands here.
    default:
      // Nothing, or an action of a screen or service that is not in the game yet.
      break;
  }
}
