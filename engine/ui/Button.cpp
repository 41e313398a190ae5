#include "engine/ui/Button.h"

namespace engine {

bool Button::Click() {
  if (!IsInteractable()) return false;
  InvokeOnClick();
  return true;
}

void Button::InvokeOnClick() {
  // A listener may add listeners: copy first.
  const auto bound = m_BoundOnClick;
  const auto listeners = m_OnClick;
  for (const auto& listener : bound) listener();
  for (const auto& listener : listeners) listener();
}

}  // namespace engine
