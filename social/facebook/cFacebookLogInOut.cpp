/*
 * Passes taps on the login button to the registered client, picking login or logout by its live
 * state.
 */
#include "social/facebook/cFacebookLogInOut.h"

#include "core/Main.h"
#include "social/facebook/cFacebookManager.h"

void cFacebookLogInOut::ToggleFacebookLoginState() {
  cFacebookManager* client = Main::FacebookManager.get();
  // Tested before IsLoggedIn, since that call can itself rewrite m_State.
  if (!client || client->m_State == cFacebookManager::STATE_LOGGING_IN) return;
  if (client->IsLoggedIn())
    StartFacebookLogout();
  else
    StartFacebookLogin();
}

void cFacebookLogInOut::StartFacebookLogin() {
  if (cFacebookManager* client = Main::FacebookManager.get()) client->CallFBLogin();
}

void cFacebookLogInOut::StartFacebookLogout() {
  if (cFacebookManager* client = Main::FacebookManager.get()) client->CallFBLogout();
}
