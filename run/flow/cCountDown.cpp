/*
 * Steps a timer through the countdown states and starts the play at GO. StartCountDown picks the
 * first step, Update runs the timer down and moves to the next state, and UpdateCounter applies
 * what that state shows and plays. The run must already be in its Countdown state when
 * StartCountDown is called, or the steps pass hidden and silent.
 */
#include "run/flow/cCountDown.h"

#include "core/Main.h"
#include "engine/Time.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "presentation/audio/cAudioManager.h"
#include "presentation/camera/cCameraManager.h"
#include "presentation/replay/cReplayManager.h"
#include "run/flow/cGameModeManager.h"
#include "ui/cUIManager.h"

#include <algorithm>
#include <cmath>

namespace {

using RunState = cGameModeManager::InGameState;
using Sound = cAudioManager::eSound;

bool RunIsIn(RunState state) { return cGameModeManager::CurrentGameState() == state; }

}  // namespace

void cCountDown::OnAwake() {
  // In the tutorial state the widget is neither registered nor switched off here.
  if (RunIsIn(RunState::FTUE)) return;
  Main::Register(Main::m_GameplayScreenCountDown, this, "m_GameplayScreenCountDown");
  gameObject().SetActive(false);
}

void cCountDown::SetCountdownState(eState state) {
  m_State = state;
  if (state == eState::OFF) gameObject().SetActive(false);
}

void cCountDown::StartCountDown() {
  if (RunIsIn(RunState::FTUE)) return;
  // Comes down to whether the delay is positive: 2.0 starts at DELAY, 0 goes straight to THREE.
  m_State = m_fStartDelay + 3.0f > 3.0f ? eState::DELAY : eState::THREE;
  UpdateCounter();
  gameObject().SetActive(true);
}

void cCountDown::Update() {
  if (m_State == eState::OFF) return;
  if (RunIsIn(RunState::FTUE)) {
    // the tutorial holds the countdown, out of sight
    SetAlpha(0.0f);
    return;
  }
  m_fTimer = std::max(0.0f, m_fTimer - engine::Time::deltaTime() * m_fTimeScale);
  if (m_fTimer <= 0.0f) {
    // Relies on the numeric order of eState: THREE (1) becomes TWO (2), and so on up to OFF (5).
    m_State = static_cast<eState>(static_cast<int>(m_State) + 1);
    UpdateCounter();
  } else {
    UpdateAlpha();
  }
}

void cCountDown::UpdateCounter() {
  // Set before the run state is tested, so the steps keep advancing outside Countdown, one second
  // each. That path returns before the switch and never reaches OnGo.
  m_fTimer = 1.0f;
  const bool showsCircle = m_State != eState::DELAY && m_State != eState::OFF;
  if (m_CircleImage) m_CircleImage->SetEnabled(showsCircle);
  if (!RunIsIn(RunState::Countdown)) {
    SetAlpha(0.0f);
    return;
  }
  const auto showNumber = [this](Sound sound, const char* label) {
    cAudioManager::Play(sound);
    if (m_CountDownText) m_CountDownText->SetText(label);
  };
  switch (m_State) {
    case eState::DELAY:
      m_fTimer = m_fStartDelay;
      if (m_CountDownText) m_CountDownText->SetText("");
      break;
    case eState::THREE: showNumber(Sound::THREE, "3"); break;
    case eState::TWO: showNumber(Sound::TWO, "2"); break;
    case eState::ONE: showNumber(Sound::ONE, "1"); break;
    case eState::GO:
      cAudioManager::Play(Sound::GO);
      OnGo();
      break;
    case eState::OFF: gameObject().SetActive(false); break;
  }
}

void cCountDown::SetAlpha(float alpha) {
  for (engine::Graphic* graphic :
       {static_cast<engine::Graphic*>(m_CircleImage.get()), static_cast<engine::Graphic*>(m_CountDownText.get())}) {
    if (!graphic) continue;
    engine::Color color = graphic->color();
    color.a = alpha;
    graphic->SetColor(color);
  }
}

// The fraction of the timer is the opacity: 0.75 left gives 0.75. A longer delay such as 1.4 gives
// 0.4, unseen because the text is blank and the circle disabled.
void cCountDown::UpdateAlpha() { SetAlpha(m_fTimer - std::floor(m_fTimer)); }

void cCountDown::OnGo() {
  if (cGameModeManager* run = Main::GameModeManager.get()) run->SetState(RunState::Gameplay);
  if (cCameraManager* camera = Main::CameraManager.get()) camera->m_fCurrentSpeed = camera->m_fDefaultSpeed;
  cUIManager::Hide(cPage::ePage::FADE_TO_BLACK_SCREEN);
  if (cReplayManager* replay = Main::ReplayManager.get()) replay->StartRecording();
  cAudioManager::Play(Sound::STAGE_START);
  // Moves the state past GO within the same call, so the next Update returns at once and GO cannot
  // fire twice.
  SetCountdownState(eState::OFF);
}
