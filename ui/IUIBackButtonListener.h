#pragma once
// Something that may answer the back key. Listeners register while they are enabled,
// so the newest one on screen is asked first.
namespace Zelmont::UI {

class IUIBackButtonListener {
public:
  virtual ~IUIBackButtonListener() = default;
  virtual void RegisterBackButton() = 0;
  virtual void DeregisterBackButton() = 0;
  // True when the listener handled the key.
  virtual bool BackButtonPressed() = 0;
};

}  // namespace Zelmont::UI
