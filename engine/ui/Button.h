#pragma once
// A toolkit button: a click runs its listeners, but only while the button is
// interactable and its object is active.
#include "engine/Component.h"
#include "engine/ui/PointerEvents.h"

#include <functional>
#include <vector>

namespace engine {

class Button : public Component, public IPointerClickHandler {
public:
  bool interactable = true;

  void AddListener(std::function<void()> listener) { m_OnClick.push_back(std::move(listener)); }
  // A listener bound with the object itself, as the editor binds one: bound listeners run
  // before those added at run time, so what they change is in place when the others run.
  void AddBoundListener(std::function<void()> listener) { m_BoundOnClick.push_back(std::move(listener)); }
  void RemoveAllListeners() { m_OnClick.clear(); }
  bool IsInteractable() const { return interactable && isActiveAndEnabled(); }
  // A click from input; false (and nothing run) when the button does not respond.
  bool Click();
  // Runs every listener regardless of the button's state (editor-bound events).
  void InvokeOnClick();
  void OnPointerClick(const PointerEventData&) override { Click(); }

private:
  std::vector<std::function<void()>> m_BoundOnClick;
  std::vector<std::function<void()>> m_OnClick;
};

}  // namespace engine
