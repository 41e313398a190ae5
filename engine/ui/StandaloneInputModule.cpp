/*
 * Follows each finger from touch to lift as one Press that remembers the handlers found under it
 * at the start. Later moves and the lift go to those handlers wherever the finger is by then, and
 * only the click looks again at what lies beneath. Began creates the entry, Moved may turn it into
 * a drag, and Ended removes it; disabling the module ends the open presses as canceled.
 */
#include "engine/ui/StandaloneInputModule.h"

#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Graphic.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <vector>

namespace engine {
namespace {

bool Drawn(Graphic& g) {
  return g.isActiveAndEnabled() && g.color().a * CanvasGroup::InheritedAlpha(g.gameObject()) > 0.0f;
}

template <class T>
Handle<Component> HandlerOf(GameObject* object) {
  // The handler interfaces do not derive from Component, so this casts across to the component
  // that implements them.
  return Handle<Component>(dynamic_cast<Component*>(FindEventHandler<T>(object)));
}

template <class T>
T* As(const Handle<Component>& handle) {
  return dynamic_cast<T*>(handle.get());
}

}  // namespace

glm::vec2 StandaloneInputModule::ToScreenTarget(const glm::vec2& inputPixels) {
  const glm::vec2 input(Input::screenSize());
  const glm::vec2 target(GraphicsDevice::screenWidth(), GraphicsDevice::screenHeight());
  // A size of zero on either side leaves the point unscaled and avoids a division by zero.
  if (input.x <= 0.0f || input.y <= 0.0f || target.x <= 0.0f || target.y <= 0.0f) return inputPixels;
  return inputPixels * target / input;
}

Graphic* StandaloneInputModule::RaycastTop(const glm::vec2& screenPixels) {
  // The canvases drawn on the screen, in the order they are drawn (see Canvas).
  std::vector<Canvas*> sorted;
  for (Canvas* c : Canvas::allCanvases()) {
    Canvas* root = c->rootCanvas();
    const bool onScreen = root->renderMode == Canvas::RenderMode::ScreenSpaceOverlay || !root->worldCamera;
    if (c->sortingCanvas() == c && onScreen && c->isActiveAndEnabled()) sorted.push_back(c);
  }
  // Canvases with equal order keep their listed order, and the reverse walk below then tests the
  // later one first.
  std::stable_sort(sorted.begin(), sorted.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  for (auto canvas = sorted.rbegin(); canvas != sorted.rend(); ++canvas) {
    const float scale = (*canvas)->scaleFactor();
    const std::vector<Graphic*> graphics = (*canvas)->gameObject().GetComponentsInChildren<Graphic>();
    for (auto g = graphics.rbegin(); g != graphics.rend(); ++g) {
      // The search through children also finds graphics that belong to another canvas; those are
      // left to that canvas's own turn, at its own order and scale.
      if (!(*g)->raycastTarget || (*g)->canvas() != *canvas || !Drawn(**g)) continue;
      if ((*g)->Raycast(screenPixels / scale)) return *g;
    }
  }
  return nullptr;
}

Button* StandaloneInputModule::ButtonAt(const glm::vec2& screenPixels) {
  Graphic* top = RaycastTop(screenPixels);
  return top ? top->GetComponentInParent<Button>() : nullptr;
}

void StandaloneInputModule::Began(int finger, const glm::vec2& at) {
  Graphic* top = RaycastTop(at);
  GameObject* hit = top ? &top->gameObject() : nullptr;
  Press press;
  press.data = {finger, at, at, glm::vec2(0.0f), hit};
  // The three are searched separately and may be different objects: a button can take the down and
  // the click while a scroll view above it takes the drag.
  press.down = HandlerOf<IPointerDownHandler>(hit);
  press.click = HandlerOf<IPointerClickHandler>(hit);
  press.drag = HandlerOf<IDragHandler>(hit);
  // Stored before the down is sent, so if that handler disables the module, OnDisable still finds
  // this press and ends it.
  m_Pressed[finger] = press;
  if (auto* down = As<IPointerDownHandler>(press.down)) down->OnPointerDown(press.data);
}

void StandaloneInputModule::Moved(Press& press, const glm::vec2& at) {
  press.data.delta = at - press.data.position;
  press.data.position = at;
  auto* drag = As<IDragHandler>(press.drag);
  if (!drag) return;
  if (!press.dragging) {
    // Measured from where the finger went down and not from the last sample, so many small moves
    // still add up to a drag.
    if (drag->useDragThreshold() && glm::distance(at, press.data.pressPosition) < kDragThreshold) return;
    press.dragging = true;
    // The drag takes the finger over from whatever it went down on.
    if (press.down.get() != press.drag.get()) {
      // A handler losing the finger gets its up now, as it will get none at the lift. When one
      // component takes both down and drag, as a slider does, it keeps the press.
      if (auto* up = dynamic_cast<IPointerUpHandler*>(press.down.get())) up->OnPointerUp(press.data);
      press.down.reset();
    }
    press.click.reset();
    // The move that starts the drag is also delivered as its first OnDrag.
    drag->OnBeginDrag(press.data);
  }
  drag->OnDrag(press.data);
}

void StandaloneInputModule::Ended(int finger, const glm::vec2& at, bool canceled) {
  auto it = m_Pressed.find(finger);
  if (it == m_Pressed.end()) return;
  // Copied and erased before any handler runs, so a handler that disables the module cannot end
  // the same finger twice.
  Press press = it->second;
  m_Pressed.erase(it);
  press.data.delta = at - press.data.position;
  press.data.position = at;
  if (auto* up = dynamic_cast<IPointerUpHandler*>(press.down.get())) up->OnPointerUp(press.data);
  // Lifted off the handler it went down on: no click, as on a phone.
  if (!canceled && press.click) {
    Graphic* top = RaycastTop(at);
    // Handlers are compared and not graphics, so going down on a button's label and lifting on its
    // background still clicks.
    if (HandlerOf<IPointerClickHandler>(top ? &top->gameObject() : nullptr).get() == press.click.get())
      As<IPointerClickHandler>(press.click)->OnPointerClick(press.data);
  }
  if (press.dragging)
    if (auto* drag = As<IDragHandler>(press.drag)) drag->OnEndDrag(press.data);
}

void StandaloneInputModule::OnDisable() {
  // Ended erases from m_Pressed, which would break a loop running over the map itself, so a copy
  // is walked.
  const auto pressed = m_Pressed;
  for (const auto& [finger, press] : pressed) Ended(finger, press.data.position, true);
}

void StandaloneInputModule::Update() {
  auto* events = GetComponent<EventSystem>();
  if (!events || EventSystem::current() != events) {
    m_Pressed.clear();
    return;
  }
  for (const Touch& touch : Input::subFrameTouches()) {
    const glm::vec2 at = ToScreenTarget(touch.position);
    switch (touch.phase) {
      case TouchPhase::Began: Began(touch.fingerId, at); break;
      case TouchPhase::Moved: {
        auto it = m_Pressed.find(touch.fingerId);
        // Moves of a finger with no recorded press are ignored, for instance after the presses
        // were cleared above.
        if (it != m_Pressed.end()) Moved(it->second, at);
        break;
      }
      case TouchPhase::Ended: Ended(touch.fingerId, at, false); break;
      case TouchPhase::Canceled: Ended(touch.fingerId, at, true); break;
      case TouchPhase::Stationary: break;
    }
  }
}

}  // namespace engine
