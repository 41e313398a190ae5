#pragma once
// The social-network login button's handler: logs in, or out when logged in; a tap while
// a login is under way does nothing.
#include "engine/Component.h"

class cFacebookLogInOut : public engine::Component {
public:
  void ToggleFacebookLoginState();
  void StartFacebookLogin();
  void StartFacebookLogout();
};
