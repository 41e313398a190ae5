/*
 * Plays a rise in level as a small state machine: Intro, then LevelingUp once for each level
 * gained, then Outro, which hands out the Surge Points, and Done, which closes the page. SetState
 * does the work of entering a state and sets m_nStateTimer; Update counts it down and picks the
 * next state. Intro is the exception, as it waits for the page's animator to report through
 * OnStaticOn before its countdown starts.
 */
#include "ui/results/cLevelUpScreen.h"

#include "core/EnumNames.h"
#include "core/Main.h"
#include "gameflow/cGameManager.h"
#include "core/save/cSaveDataComponent_Player.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Trace.h"
#include "engine/animation/Animation.h"
#include "engine/render/Text.h"
#include "presentation/audio/cAudioManager.h"
#include "progression/cExperienceManager.h"
#include "services/cAnalyticsManager.h"
#include "ui/cUIManager.h"
#include "ui/popup/cGenericPopupScreen.h"
#include "ui/results/ResultPageParts.h"
#include "ui/results/cResultScreen.h"
#include "ui/topbar/cTopBarScreen.h"

#include <array>

namespace {
using S = cLevelUpScreen::eState;
// Indexed by the eState value for the trace, so the order must match the enum.
constexpr std::array<const char*, 5> kStateNames = {"Intro", "LevelingUp", "SurgePoints", "Outro", "Done"};

// A missing animation or clip counts as zero length, so the state lasts for its fixed duration
// alone.
float ClipLength(engine::Animation* clips) {
  const engine::AnimationState* clip = clips ? clips->defaultState() : nullptr;
  return clip ? clip->length : 0.0f;
}

// Stopped first so the clip starts from the beginning even if the last level's pop is still
// playing.
void Replay(engine::Animation* clips) {
  if (!clips) return;
  clips->Stop();
  clips->Play();
}

void SetText(engine::Text* label, const std::string& text) {
  if (label) label->SetText(text);
}

}  // namespace

std::string cLevelUpScreen::StateName(eState state) { return EnumNames::NameOf(kStateNames, static_cast<int>(state)); }

// 1 gives "+1 Surge Point", 3 gives "+3 Surge Points".
std::string cLevelUpScreen::SurgePointsText(int points) {
  return "+" + std::to_string(points) + " Surge Point" + (points == 1 ? "" : "s");
}

void cLevelUpScreen::OnAwake() { Main::Register(Main::m_LevelUpScreen, this, "m_LevelUpScreen"); }

void cLevelUpScreen::OnEnable() {
  SetState(S::Intro);
  if (Main::AudioManager) Main::AudioManager->StopSound(cAudioManager::eSound::UI_XP_LOOP);
}

// The first time this page closes it introduces Surge Points to the player. The flag is set in the
// player's save data before the popup is asked for, so later closings return early.
void cLevelUpScreen::OnDisable() {
  auto* player = Main::SaveDataPlayer();
  if (!player || player->GetShownSurgePointFTUEPopup()) return;
  player->SetShownSurgePointFTUEPopup(true);
  if (Main::m_GenericPopupScreen) Main::m_GenericPopupScreen->SetupSurgePointFTUEPopup(1);
  cUIManager::Show(cPage::ePage::RATE_ME_SCREEN);
}

// The displayed number starts at the old level, because LevelingUp raises it before writing it.
void cLevelUpScreen::Setup() {
  if (cExperienceManager* experience = Main::m_ExperienceManager.get()) {
    m_nFromNumber = m_nDynamicNumber = experience->m_nLevelUpScreenFromLevel;
    m_nToNumber = experience->m_nLevelUpScreenToLevel;
    // Taken: the same rise is not shown again.
    experience->m_nLevelUpScreenFromLevel = experience->m_nLevelUpScreenToLevel;
  }
  if (Main::GameManager) Main::GameManager->m_LevelUpPopupPending = false;
}

// Replaces the endless Intro timer with the real one, so the first number comes m_nIntroDuration
// after the animator reaches its static state.
void cLevelUpScreen::OnStaticOn() { m_nStateTimer = m_nIntroDuration; }

void cLevelUpScreen::SetState(eState newState) {
  m_State = newState;
  switch (newState) {
    case S::Intro:
      Setup();
      // Too large for frame times to wear down, so Intro cannot end until OnStaticOn sets a real
      // time. The labels are blanked meanwhile, to keep the last rise's texts from showing.
      m_nStateTimer = std::numeric_limits<float>::max();
      SetText(m_LevelNumberText, "");
      SetText(m_LevelNumberGhostText, "");
      SetText(m_SurgePointsText, "");
      break;
    case S::LevelingUp:
      cAudioManager::Play(cAudioManager::eSound::UI_LEVEL_UP);
      cAudioManager::Play(cAudioManager::eSound::LEVEL_UP);
      // The clip plays in full and the number then rests for m_nIncreaseDuration before the next
      // step.
      m_nStateTimer = ClipLength(m_LevelNumberAnimation) + m_nIncreaseDuration;
      ++m_nDynamicNumber;
      SetText(m_LevelNumberText, std::to_string(m_nDynamicNumber));
      SetText(m_LevelNumberGhostText, std::to_string(m_nDynamicNumber));
      Replay(m_LevelNumberAnimation);
      break;
    case S::Outro: {
      // One point for each level gained: from 4 to 6 gives 2. The points are granted on entering
      // this state, so it must be entered only once per rise.
      const int n = m_nToNumber - m_nFromNumber;
      m_nStateTimer = ClipLength(m_SurgePointsAnimation) + m_nOutroDuration;
      SetText(m_SurgePointsText, SurgePointsText(n));
      cTopBarScreen::GiveSurgePoints(n);
      if (Main::AnalyticsManager) Main::AnalyticsManager->LogReceivedSurgePoints(n, "Level Up");
      Replay(m_SurgePointsAnimation);
      break;
    }
    case S::Done:
      m_nFromNumber = m_nToNumber;
      if (m_LevelNumberAnimation) m_LevelNumberAnimation->Stop();
      if (m_SurgePointsAnimation) m_SurgePointsAnimation->Stop();
      cUIManager::Hide(cPage::ePage::LEVEL_UP_SCREEN);
      if (Main::AudioManager) Main::AudioManager->StopSound(cAudioManager::eSound::UI_XP_LOOP);
      // The results page gets its buttons back only now that the level-up page is closing.
      if (Main::m_ResultScreen) Main::m_ResultScreen->ActivateButtons(true);
      break;
    case S::SurgePoints:
      break;
  }
  engine::Trace::Write("level_up", {{"state", StateName(newState)}, {"level", m_nDynamicNumber}});
}

void cLevelUpScreen::Update() {
  const float dt = engine::Time::deltaTime();
  switch (m_State) {
    case S::Intro:
      m_nStateTimer -= dt;
      if (m_nStateTimer > 0.0f) break;
      // The subscribed experience displays are refreshed just before the first new number appears.
      if (Main::m_ExperienceManager) Main::m_ExperienceManager->UpdateSubscribedDisplays(true);
      SetState(S::LevelingUp);
      break;
    case S::LevelingUp:
      m_nStateTimer -= dt;
      if (m_nStateTimer > 0.0f) break;
      // Entering LevelingUp again is what shows the next level. Going from 4 to 6, the first entry
      // shows 5, 5 < 6 enters again and shows 6, and then Outro follows.
      SetState(m_nDynamicNumber < m_nToNumber ? S::LevelingUp : S::Outro);
      break;
    case S::Outro:
      m_nStateTimer -= dt;
      if (m_nStateTimer <= 0.0f) SetState(S::Done);
      break;
    case S::SurgePoints:
    case S::Done:
      break;
  }
}

// The animator creates this behaviour by its registered name, so it has no pointer to the page and
// finds it through Main.
void cLevelUpStaticOnListener::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&) {
  if (Main::m_LevelUpScreen) Main::m_LevelUpScreen->OnStaticOn();
}

cLevelUpScreen* cLevelUpScreen::Build(engine::GameObject& content) {
  using namespace ResultPageParts;
  // Known before the page's animator reads its controller, which names it.
  engine::StateMachineBehaviour::RegisterType<cLevelUpStaticOnListener>("cLevelUpStaticOnListener");
  auto& root = content.transform();
  auto* screen = content.AddComponent<cLevelUpScreen>();
  auto* number = AddWidget(root, "LevelNumber");
  screen->m_LevelNumberGhostText = AddText(number->transform(), "Ghost");
  screen->m_LevelNumberText = AddText(number->transform(), "Number");
  screen->m_LevelNumberAnimation = number->AddComponent<engine::Animation>();
  // Each widget's Animation gets a single clip, whose length ClipLength reads to time the states.
  screen->m_LevelNumberAnimation->AddClip("LevelNumberPop", 0.5f);
  auto* points = AddWidget(root, "SurgePoints");
  screen->m_SurgePointsText = AddText(points->transform(), "Label");
  screen->m_SurgePointsAnimation = points->AddComponent<engine::Animation>();
  screen->m_SurgePointsAnimation->AddClip("SurgePointsPop", 0.5f);
  return screen;
}
