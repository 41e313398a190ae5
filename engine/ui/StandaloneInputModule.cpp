#include "engine/ui/StandaloneInputModule.h"

#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Graphic.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

bool Drawn(Graphic& g) {
  return g.isActiveAndEnabled() && g.color().a * CanvasGroup::InheritedAlpha(g.gameObject()) > 0.0f;
}

}  // namespace

glm::vec2 StandaloneInputModule::ToScreenTarget(const glm::vec2& inputPixels) {
  const glm::vec2 input(Input::screenSize());
  const glm::vec2 target(GraphicsDevice::screenWidth(), GraphicsDevice::screenHeight());
  if (input.x <= 0.0f || input.y <= 0.0f || target.x <= 0.0f || target.y <= 0.0f) return inputPixels;
  return inputPixels * target / input;
}

Button* StandaloneInputModule::ButtonAt(const glm::vec2& screenPixels) {
  // The canvases drawn on the screen, in the order they are drawn (see Canvas).
  std::vector<Canvas*> sorted;
  for (Canvas* c : Canvas::allCanvases()) {
    Canvas* root = c->rootCanvas();
    const bool onScreen = root->renderMode == Canvas::RenderMode::ScreenSpaceOverlay || !root->worldCamera;
    if (c->sortingCanvas() == c && onScreen && c->isActiveAndEnabled()) sorted.push_back(c);
  }
  std::stable_sort(sorted.begin(), sorted.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  for (auto canvas = sorted.rbegin(); canvas != sorted.rend(); ++canvas) {
    const float scale = (*canvas)->scaleFactor();
    const std::vector<Graphic*> graphics = (*canvas)->gameObject().GetComponentsInChildren<Graphic>();
    for (auto g = graphics.rbegin(); g != graphics.rend(); ++g) {
      if ((*g)->canvas() != *canvas || !Drawn(**g)) continue;
      if ((*g)->rect().Contains(screenPixels / scale)) return (*g)->GetComponentInParent<Button>();
    }
  }
  return nullptr;
}

void StandaloneInputModule::Update() {
  auto* events = GetComponent<EventSystem>();
  if (!events || EventSystem::current() != events) {
    m_Pressed.clear();
    return;
  }
  for (const Touch& touch : Input::subFrameTouches()) {
    switch (touch.phase) {
      case TouchPhase::Began: {
        Button* under = ButtonAt(ToScreenTarget(touch.position));
        if (under) m_Pressed[touch.fingerId] = under;
        else m_Pressed.erase(touch.fingerId);
        break;
      }
      case TouchPhase::Ended: {
        auto it = m_Pressed.find(touch.fingerId);
        if (it == m_Pressed.end()) break;
        Button* pressed = it->second.get();
        m_Pressed.erase(it);
        // Lifted off the button: no click, as on a phone.
        if (pressed && ButtonAt(ToScreenTarget(touch.position)) == pressed) pressed->Click();
        break;
      }
      case TouchPhase::Canceled: m_Pressed.erase(touch.fingerId); break;
      case TouchPhase::Moved:
      case TouchPhase::Stationary: break;
    }
  }
}

}  // namespace engine
