#pragma once
// The back key's dispatcher: each frame the key goes down, the listeners are asked
// from the newest to the oldest until one handles it.
#include "engine/Component.h"
#include "engine/Event.h"
#include "ui/IUIBackButtonListener.h"

#include <vector>

namespace Zelmont::UI {

class cUIBackButtonManager : public engine::Component {
public:
  void Awake() override;
  void Update() override;

  void RegisterBackButton(IUIBackButtonListener* buttonContainer);
  // Removes the first occurrence; nothing when it is not registered.
  void DeRegisterBackButton(IUIBackButtonListener* buttonContainer);
  void DoBackButton();

  // Raised after a listener handled the key.
  static inline engine::Event<> OnBackButtonPressed;

  // In registration order; a listener that registers twice is in it twice.
  std::vector<IUIBackButtonListener*> m_ButtonContainers;
};

}  // namespace Zelmont::UI
