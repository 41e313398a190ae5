/*
 * Turns the first finger's samples into tap and swipe calls on one receiver, and keeps the blocker
 * bits that hold back touches, interface events or both. Each frame Update refreshes the sample
 * source, feeds the samples oldest first through ProcessSample, and only then lifts the blockers
 * that end by themselves. The press state lives across frames, so a gesture may span many updates.
 */
#include "run/input/cInputManager.h"

#include "core/app/EffectiveDPI.h"
#include "core/Main.h"
#include "engine/input/Input.h"
#include "engine/render/Canvas.h"
#include "engine/render/Graphic.h"
#include "engine/render/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/StandaloneInputModule.h"
#include "run/input/IReceiveInput.h"
#include "run/input/SubFrameInput.h"
#include "services/AdFrameworkInterface.h"

#include <glm/geometric.hpp>

void cInputManager::Awake() {
  m_EventSystem = GetComponent<engine::EventSystem>();
  m_InputModule = GetComponent<engine::StandaloneInputModule>();
  if (m_InputModule) m_InputModule->forceModuleActive = false;
  Main::Register(Main::InputManager, this, "InputManager");
}

// The minimum length is worked out only here: 50 authored units at a density of 424 become 100
// pixels. Unregistering counts only for the current receiver, so a late call from an earlier one
// does not remove its successor.
void cInputManager::RegisterInputReceiver(IReceiveInput* receiver, bool bReceive) {
  if (bReceive) {
    m_InputReceiver = receiver;
    // Swipe lengths are authored at the reference density; a denser screen needs more pixels.
    m_fSwipeMinimumLength = receiver ? receiver->GetMinimumSwipeLength() * (EffectiveDPI::Value() / kReferenceDpi) : 0.0f;
  } else if (m_InputReceiver == receiver) {
    m_InputReceiver = nullptr;
  }
}

// Blockers are bits, not counts: one release clears a blocker however often it was set.
void cInputManager::SetInputBlockerActive(InputBlocker blocker, bool active) {
  if (active)
    m_InputBlockers |= blocker;
  else
    m_InputBlockers &= ~blocker;
  RefreshEventSystem();
}

void cInputManager::RefreshEventSystem() { SetEventSystemEnabled((m_InputBlockers & msc_EventSystemMask) == 0); }

void cInputManager::SetEventSystemEnabled(bool enabled) {
  if (m_EventSystem) m_EventSystem->SetEnabled(enabled);
  if (m_InputModule) m_InputModule->SetEnabled(enabled);
}

void cInputManager::ResetInput() {
  m_bPressed = false;
  m_bSwiped = false;
  m_StartPosition = glm::vec2(0.0f);
  m_EndPosition = glm::vec2(0.0f);
}

bool cInputManager::IsPressed(glm::vec2& position, bool bTouchBegan) const {
  if (engine::Input::touchCount() == 0) return false;
  const engine::Touch touch = engine::Input::GetTouch(0);
  const bool match = bTouchBegan ? touch.phase == engine::TouchPhase::Began : touch.phase == engine::TouchPhase::Ended;
  if (match) position = touch.position;
  return match;
}

// Only graphics that belong to a button count, so a touch on a plain label or panel still reaches
// the game.
bool cInputManager::IsPositionOverUIObject(const glm::vec2& position) const {
  if (!engine::EventSystem::current()) return false;
  // What a UI ray at the position hits: every shown graphic whose rectangle holds it,
  // in the screen target's pixels, where the canvases lay out.
  const glm::vec2 screen = engine::StandaloneInputModule::ToScreenTarget(position);
  for (engine::Canvas* canvas : engine::Canvas::allCanvases()) {
    if (!canvas->isActiveAndEnabled() || canvas->renderMode != engine::Canvas::RenderMode::ScreenSpaceOverlay) continue;
    for (engine::Graphic* graphic : canvas->gameObject().GetComponentsInChildren<engine::Graphic>()) {
      if (!graphic->isActiveAndEnabled()) continue;
      const auto* rect = graphic->GetComponent<engine::RectTransform>();
      if (rect && rect->ContainsScreenPoint(screen) && graphic->GetComponentInParent<engine::Button>()) return true;
    }
  }
  return false;
}

void cInputManager::Update() {
  SubFrameInput::Update();
  if ((m_InputBlockers & msc_TouchInputMask) == 0 && m_InputReceiver) ProcessTouches();
  if (m_InputBlockers != 0) {
    if (m_InputBlockers & AdFramework) {
      const AdFrameworkInterface* adverts = Main::AdFrameworkInterface.get();
      if (!adverts || !adverts->IsActive()) m_InputBlockers &= ~AdFramework;
    }
    // Cleared after the touches were handled, so this blocker holds back one update's touches and
    // the next update gets them again.
    m_InputBlockers &= ~TouchInputNextFrame;
    if ((m_InputBlockers & msc_EventSystemMask) == 0) SetEventSystemEnabled(true);
  }
}

void cInputManager::ProcessTouches() {
  if (SubFrameInput::touchCount() == 0) return;
  for (int back = SubFrameInput::GetBackTouchCount(0); back >= 0; --back) ProcessSample(SubFrameInput::GetTouch(0, back));
}

// A press must begin off the buttons; until then, other samples only reset the state. Once
// pressed, each sample far enough from the start reports a swipe: with a minimum of 100, samples
// at 60, 120 and 180 pixels report two.
void cInputManager::ProcessSample(const ConciseTouch& touch) {
  if (m_bPressed) {
    m_EndPosition = touch.position;
    const bool ended = touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled;
    if (ended) m_bPressed = false;
    if (glm::distance(m_StartPosition, m_EndPosition) >= m_fSwipeMinimumLength) {
      m_bSwiped = true;
      m_InputReceiver->ProcessSwipe(m_StartPosition, m_EndPosition);
    }
    // The tap-up follows a swipe too. m_bSwiped is cleared only afterwards, so the receiver can
    // still ask HasSwiped during the call, while IsPressed() is already false.
    if (ended) {
      m_InputReceiver->ProcessTapUp(m_StartPosition, m_EndPosition);
      m_bSwiped = false;
    }
  } else if (touch.phase != engine::TouchPhase::Began) {
    ResetInput();
  } else if (!IsPositionOverUIObject(touch.position)) {
    m_StartPosition = m_EndPosition = touch.position;
    m_bPressed = true;
    m_InputReceiver->ProcessTapDown(touch.position);
  }
}
