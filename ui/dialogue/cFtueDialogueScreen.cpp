/*
 * Runs a dialogue on its page from set-up to the action that follows it. Setup copies the
 * dialogue, arms two timers and draws the first bubble; Update runs the timers one after the
 * other; a tap or the back key goes through TryToAdvanceDialogue, which steps to the next bubble
 * or ends the dialogue. m_Dialogue is the state they share, and it is cleared before EndDialogue
 * runs. Setup has to come before the page is shown, because OnEnable hides a page that has no
 * dialogue.
 */
#include "ui/dialogue/cFtueDialogueScreen.h"

#include "core/Main.h"
#include "gameflow/cGameManager.h"
#include "core/save/cSaveDataComponent_Player.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/animation/Animation.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "platform/localisation/Localisation.h"
#include "presentation/audio/cAudioManager.h"
#include "presentation/camera/cFTUECamera.h"
#include "run/flow/cGameModeManager.h"
#include "run/level/cLevelManager.h"
#include "services/cAnalyticsManager.h"
#include "ui/PageBuilder.h"
#include "ui/cPageArt.h"
#include "ui/cUIBackButtonManager.h"
#include "ui/cUIManager.h"
#include "ui/hud/cGameplayScreen.h"

namespace {

using Page = cPage::ePage;
using Type = cFtueDialogue::eType;
using State = cGameManager::eState;

// Bubble texts are localisation terms; a text that is no term is shown as written.
std::string Localised(const std::string& text) {
  std::string translation;
  return platform::Localisation::TryGetTranslation(text, translation) ? translation : text;
}

// Compares the object's own flag, not its state in the hierarchy, so panels can be arranged while
// the page is still hidden. A null object is ignored.
void SetActiveIfDiffers(engine::GameObject* object, bool active) {
  if (object && object->activeSelf() != active) object->SetActive(active);
}

void AlwaysAnimate(engine::GameObject* object) {
  if (!object) return;
  if (auto* clips = object->GetComponent<engine::Animation>()) clips->cullingType = engine::AnimationCullingType::AlwaysAnimate;
}

using PageBuilder::AddImage;
using PageBuilder::AddText;
using PageBuilder::AddWidget;

}  // namespace

void cFtueDialogueScreen::OnAwake() { Main::Register(Main::m_FtueDialogueScreen, this, "m_FtueDialogueScreen"); }

void cFtueDialogueScreen::OnEnable() {
  // Registration comes before the early return below, so the deregistration in OnDisable has its
  // counterpart on both paths.
  RegisterBackButton();
  // A page shown with nothing to say (the dialogue already ended) would wait for a
  // tap that can do nothing.
  if (!m_Dialogue) {
    cUIManager::Hide(Page::NARRATIVE_SCREEN);
    return;
  }
  if (const cGameModeManager* run = Main::GameModeManager.get(); run && run->GetWon())
    if (cAudioManager* audio = Main::AudioManager.get()) audio->PlayMusic(cAudioManager::eMusic::MAIN_MENU);
}

void cFtueDialogueScreen::OnDisable() { DeregisterBackButton(); }

void cFtueDialogueScreen::RegisterBackButton() {
  if (Main::BackButtonManager) Main::BackButtonManager->RegisterBackButton(this);
}

void cFtueDialogueScreen::DeregisterBackButton() {
  if (Main::BackButtonManager) Main::BackButtonManager->DeRegisterBackButton(this);
}

// Returns true even when the delays swallow the press, so the key counts as handled for as long as
// the page is up.
bool cFtueDialogueScreen::BackButtonPressed() {
  if (!gameObject().activeInHierarchy()) return false;
  TryToAdvanceDialogue();
  return true;
}

// Callers rely on this check before they dereference Main::LevelManager and its camera without
// testing either again.
bool cFtueDialogueScreen::m_bHasFTUECamera() const {
  const cLevelManager* levels = Main::LevelManager.get();
  return levels && levels->m_FtueCamera;
}

void cFtueDialogueScreen::ShowDialogue(const std::string& dialogueName) {
  cFtueDialogueScreen* screen = Main::m_FtueDialogueScreen.get();
  if (!screen) {
    engine::Log::Error("[cFtueDialogueScreen] (ShowDialogue) No dialogue screen for '{0}'", dialogueName);
    return;
  }
  screen->Setup(dialogueName);
  // Setup may already have ended the dialogue, as it does for one without bubbles; m_Dialogue is
  // then null and the page must stay down.
  if (screen->IsShowingDialogue()) cUIManager::Show(Page::NARRATIVE_SCREEN);
}

void cFtueDialogueScreen::Setup(const std::string& dialogueName) {
  if (const auto dialogue = cFtueDialogue::Load(dialogueName)) {
    Setup(*dialogue);
    return;
  }
  // What the missing dialogue would have done at its end still happens: a tutorial
  // with no dialogue must not leave the run waiting for ever.
  m_Dialogue.reset();
  if (cGameModeManager::CurrentGameState() == cGameModeManager::InGameState::FTUE) EndDialogue(Type::LevelStartFTUE);
}

void cFtueDialogueScreen::Setup(const cFtueDialogue& dialogue) {
  m_Dialogue = std::make_unique<cFtueDialogue>(dialogue);
  // The dialogue passed in may have been advanced before, and the copy takes over its index, so it
  // is rewound here.
  m_Dialogue->Reset();
  if (m_Dialogue->IsEmpty()) {
    engine::Log::Warning("[cFtueDialogueScreen] (Setup) Dialogue '{0}' has no bubbles: it ends at once", dialogue.m_Name);
    // The kind is read out first because the reset on the next line destroys the dialogue that
    // holds it.
    const Type type = m_Dialogue->m_Type;
    m_Dialogue.reset();
    EndDialogue(type);
    return;
  }
  SetActiveIfDiffers(m_LogoObject, m_Dialogue->m_ShowLogo);
  const cUIManager* ui = Main::UIManager.get();
  const bool overLeagueTable = ui && ui->IsPageActive(Page::LEADERBOARD_SCREEN);
  // New timers are built for each dialogue, so time that ran for an earlier one does not count.
  // With the default values the wait is 4.0 over the league table and 1.0 elsewhere.
  m_DelayTimer.emplace(overLeagueTable ? m_fLeaderboardInputDelay : m_fNormalInputDelay);
  m_ShowNextDelayTimer.emplace(m_fShowNextDelay);
  // The first tap has to wait for both delays in turn, about 1.0 + 0.2 = 1.2 with the defaults, or
  // 4.2 over the league table.
  m_bCanShowNext = false;
  UpdateUi();
  if (cAnalyticsManager* analytics = Main::AnalyticsManager.get()) analytics->LogFTUE(m_Dialogue->m_Type);
  cAudioManager::Play(cAudioManager::eSound::UI_TEXTBOX_APPEAR);
}

void cFtueDialogueScreen::Update() {
  // Both timers are empty until the first dialogue with bubbles is set up.
  if (!m_DelayTimer || !m_ShowNextDelayTimer) return;
  // The input delay runs once per dialogue. The shorter one starts after it and runs again for
  // each further bubble, since TryToAdvanceDialogue rewinds that timer alone.
  if (!m_DelayTimer->HasCompletedOnce()) {
    m_DelayTimer->Update();
  } else if (!m_bCanShowNext) {
    if (m_ShowNextDelayTimer->Update()) m_bCanShowNext = true;
  }
}

// The single gate for taps and the back key. A press that comes too early is dropped, not
// remembered, so the player has to press again.
void cFtueDialogueScreen::TryToAdvanceDialogue() {
  if (!m_Dialogue || !m_DelayTimer || !m_DelayTimer->HasCompletedOnce() || !m_bCanShowNext) return;
  // The gate closes before anything advances, so two presses in one frame cannot skip a bubble:
  // the second finds m_bCanShowNext false.
  m_bCanShowNext = false;
  if (m_ShowNextDelayTimer) m_ShowNextDelayTimer->ResetTimer();
  // The old bubble's buttons go before the next one is drawn, because UpdateUi shows HUD buttons
  // but does not hide them.
  if (cGameplayScreen* hud = Main::m_GameplayScreen.get()) hud->HideFTUEButtons();
  if (m_Dialogue->IsOnLastIndex()) OnAdvanceOnLastBubble();
  else OnAdvanceDialogue();
}

void cFtueDialogueScreen::OnAdvanceDialogue() {
  // GetNext has to come before UpdateUi, which draws whatever bubble the index is on.
  const cFtueDialogue::cDialogueBubble* bubble = m_Dialogue->GetNext();
  UpdateUi();
  // The camera flag is read from the bubble just reached, not from the one dismissed. A set flag
  // moves the camera on by one target, for example from 2 to 3.
  if (!bubble || m_Dialogue->m_Type != Type::LevelStartFTUE || !bubble->m_bAdvancesCamera || !m_bHasFTUECamera()) return;
  cFTUECamera* camera = Main::LevelManager->m_FtueCamera.get();
  camera->SetCameraTarget(camera->m_iCurrentTarget + 1);
}

void cFtueDialogueScreen::OnAdvanceOnLastBubble() {
  // The kind is copied and the dialogue cleared before EndDialogue, so IsShowingDialogue is
  // already false when a new state starts, and a dialogue set up by that state would not be wiped
  // on return.
  const Type type = m_Dialogue->m_Type;
  m_Dialogue.reset();
  EndDialogue(type);
}

// Takes the kind as an argument because m_Dialogue is already null here. Setup also calls it for a
// dialogue that has not been shown, so it must not rely on the page being up.
void cFtueDialogueScreen::EndDialogue(Type type) {
  cUIManager::Hide(Page::NARRATIVE_SCREEN);
  // UpdateUi touches the tilt hint for tips only, so it is switched off here rather than left on
  // for the next dialogue.
  SetActiveIfDiffers(m_TiltObject, false);
  cGameManager* flow = Main::GameManager.get();
  switch (type) {
    case Type::LevelStartFTUE:
      if (m_bHasFTUECamera()) Main::LevelManager->m_FtueCamera->DisableFtueCamera();
      if (cGameModeManager* run = Main::GameModeManager.get()) run->SetState(cGameModeManager::InGameState::Countdown);
      break;
    case Type::LevelResult: {
      if (!flow) break;
      // The completion check runs ahead of the read of m_GameBeaten further down, so keep this
      // order.
      flow->CheckIfGameHasBeenCompleted();
      const auto* player = Main::SaveDataPlayer();
      const cLevelManager* levels = Main::LevelManager.get();
      // The sign-up level is compared with the current index plus one: at index 4 it matches when
      // m_CharacterSelectLevel is 5.
      const bool signUpLevel = levels && levels->m_CharacterSelectLevel == levels->m_iCurrentLevelIndex + 1;
      // The order sets the priority: creating the player comes before the end of the game, and
      // that before the level select. The level select starts only from the league table state; in
      // other states with no match, the flow stays where it is.
      if (player && !player->GetIsPlayerCreated() && signUpLevel) flow->StartState(State::CHARACTER_SELECT);
      else if (flow->m_GameBeaten) flow->StartState(State::YOU_WON_THE_GAME);
      else if (flow->m_State == State::LEADERBOARD) flow->StartState(State::LEVEL_SELECT);
      break;
    }
    case Type::Welcome:
      if (flow) flow->StartState(State::LEVEL_SELECT);
      break;
    case Type::TraitUpgradeFTUE:
      if (flow) flow->StartState(State::TRAITS);
      break;
    // Reached by a kind outside the four, which Load casts from the file unchecked. The page is
    // hidden by then and no state is started.
    default:
      engine::Log::Error("UNHANDLED DIALOGUE TYPE!");
      break;
  }
}

// Draws the current bubble from scratch, choosing the full panel when it has a speaker and the
// small one when it has none. Without a current bubble the page stays as it was.
void cFtueDialogueScreen::UpdateUi() {
  const cFtueDialogue::cDialogueBubble* bubble = m_Dialogue ? m_Dialogue->GetCurrentDialogueBubble() : nullptr;
  if (!bubble) return;
  if (const auto& speaker = bubble->m_Speaker) {
    SetActiveIfDiffers(m_FullPanelObject, true);
    SetActiveIfDiffers(m_SmallPanelObject, false);
    if (m_AvatarImage) {
      m_AvatarImage->gameObject().SetActive(!speaker->m_Sprite.empty());
      m_AvatarImage->SetColor(cPageArt::ReadColour(speaker->m_Sprite, m_AvatarImage->color()));
    }
    if (m_SpeakerNameText) m_SpeakerNameText->SetText(bubble->GetSpeakerName());
    if (m_SpeechText) m_SpeechText->SetText(Localised(bubble->GetSpeech()));
  } else {
    SetActiveIfDiffers(m_SmallPanelObject, true);
    AlwaysAnimate(m_SmallPanelObject);
    AlwaysAnimate(m_TapIndicator);
    SetActiveIfDiffers(m_FullPanelObject, false);
    SetActiveIfDiffers(m_TiltObject, bubble->m_FTUEButton == eFTUEButton::TILT);
    if (m_TipText) m_TipText->SetText(Localised(bubble->GetSpeech()));
  }
  // Applies to spoken bubbles and tips alike.
  if (bubble->m_FTUEButton != eFTUEButton::NONE)
    if (cGameplayScreen* hud = Main::m_GameplayScreen.get()) hud->ShowFTUEButtons(bubble->m_FTUEButton);
}

// Attaches the screen to the page's content and fills in its widget pointers. Neither panel is
// switched off here, since UpdateUi picks one of them when a bubble is drawn.
cFtueDialogueScreen* cFtueDialogueScreen::Build(engine::GameObject& content) {
  auto* screen = content.AddComponent<cFtueDialogueScreen>();
  auto& root = content.transform();
  // The whole page takes the tap that advances, under the panels.
  auto* tapArea = AddWidget(root, "TapArea");
  tapArea->AddComponent<engine::Image>();
  // The listener holds a handle instead of the raw pointer and resolves it on each tap, so a tap
  // that comes after the screen is gone does nothing.
  tapArea->AddComponent<engine::Button>()->AddListener([screen = engine::Handle<cFtueDialogueScreen>(screen)] {
    if (cFtueDialogueScreen* s = screen.get()) s->OnTap();
  });
  screen->m_FullPanelObject = AddWidget(root, "FullPanel");
  // The panel's image must not catch taps, or a tap on it would not reach the tap area beneath.
  screen->m_FullPanelObject->AddComponent<engine::Image>()->raycastTarget = false;
  auto& full = screen->m_FullPanelObject->transform();
  screen->m_AvatarImage = AddImage(full, "Avatar");
  screen->m_SpeakerNameText = AddText(full, "SpeakerName");
  screen->m_SpeechText = AddText(full, "Speech");
  screen->m_SmallPanelObject = AddWidget(root, "SmallPanel");
  screen->m_SmallPanelObject->AddComponent<engine::Image>()->raycastTarget = false;
  screen->m_SmallPanelObject->AddComponent<engine::Animation>()->AddClip("TipIn", 0.25f);
  screen->m_TipText = AddText(screen->m_SmallPanelObject->transform(), "Tip");
  // The indicator hangs from the root and not from the small panel, so it stays visible when the
  // full panel replaces that one.
  screen->m_TapIndicator = &AddText(root, "TapIndicator")->gameObject();
  screen->m_TapIndicator->AddComponent<engine::Animation>()->AddClip("Blink", 1.0f);
  screen->m_LogoObject = &AddText(root, "Logo")->gameObject();
  screen->m_LogoObject->SetActive(false);
  screen->m_TiltObject = &AddText(root, "TiltHint")->gameObject();
  screen->m_TiltObject->SetActive(false);
  return screen;
}
