/*
 * Sends a back key press to registered listeners, last registered first, and raises
 * OnBackButtonPressed once one of them returns true. The list holds plain pointers and owns none
 * of them, so a listener must deregister before it is destroyed.
 */
#include "ui/cUIBackButtonManager.h"

#include "core/Main.h"
#include "engine/input/Input.h"

#include <algorithm>

namespace Zelmont::UI {

void cUIBackButtonManager::Awake() { Main::Register(Main::BackButtonManager, this, "BackButtonManager"); }

void cUIBackButtonManager::Update() {
  if (engine::Input::backKeyDown()) DoBackButton();
}

void cUIBackButtonManager::RegisterBackButton(IUIBackButtonListener* buttonContainer) {
  m_ButtonContainers.push_back(buttonContainer);
}

void cUIBackButtonManager::DeRegisterBackButton(IUIBackButtonListener* buttonContainer) {
  auto it = std::find(m_ButtonContainers.begin(), m_ButtonContainers.end(), buttonContainer);
  if (it != m_ButtonContainers.end()) m_ButtonContainers.erase(it);
}

void cUIBackButtonManager::DoBackButton() {
  // A listener may register or leave while it handles the key: walk a copy.
  const std::vector<IUIBackButtonListener*> listeners = m_ButtonContainers;
  for (auto it = listeners.rbegin(); it != listeners.rend(); ++it) {
    // Returning false passes the key on to the next older listener; if all of them decline, the
    // event is not raised.
    if (!*it || !(*it)->BackButtonPressed()) continue;
    OnBackButtonPressed();
    return;
  }
}

}  // namespace Zelmont::UI
