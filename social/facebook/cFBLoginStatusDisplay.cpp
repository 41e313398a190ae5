/*
 * Keeps the login label in step with the client by polling. Start enables this only if a client
 * and at least one label exist; from then on Update adds the frame time and Poll rewrites the text
 * just when the login state flips.
 */
#include "social/facebook/cFBLoginStatusDisplay.h"

#include "core/Main.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/render/Text.h"
#include "social/facebook/cFacebookManager.h"

void cFBLoginStatusDisplay::Start() {
  if (!Main::FacebookManager.get()) {
    engine::Log::Error("No Facebook Manager game object found");
    return;
  }
  if (!m_PlainLoginTextComponent && !m_StyledLoginTextComponent) {
    engine::Log::Error("No Text connected to Facebook Login Component");
    return;
  }
  m_Running = true;
  SetupDefault();
  m_Timer = m_CheckFrequency;
  Poll();
}

void cFBLoginStatusDisplay::Update() {
  if (m_Running) {
    m_Timer += engine::Time::deltaTime();
    Poll();
  }
}

void cFBLoginStatusDisplay::SetupDefault() {
  Show(m_NotLoggedInText);
  m_IsLoggedIn = false;
}

void cFBLoginStatusDisplay::ForceImmediateRefresh() {
  // A full timer makes Poll read the client now instead of waiting out the interval.
  m_Timer = m_CheckFrequency;
  Poll();
}

void cFBLoginStatusDisplay::Poll() {
  if (m_Timer < m_CheckFrequency) return;
  cFacebookManager* client = Main::FacebookManager.get();
  if (!client) return;
  // Reset only once a client is found, so without one the check is repeated each frame.
  m_Timer = 0.0f;
  const bool loggedIn = client->IsLoggedIn();
  if (loggedIn && !m_IsLoggedIn) {
    Show(m_LoggedInText);
    m_IsLoggedIn = true;
  } else if (!loggedIn && m_IsLoggedIn) {
    Show(m_NotLoggedInText);
    m_IsLoggedIn = false;
  }
}

void cFBLoginStatusDisplay::Show(const std::string& text) {
  if (m_StyledLoginTextComponent) m_StyledLoginTextComponent->SetText(text);
  if (m_PlainLoginTextComponent) m_PlainLoginTextComponent->SetText(text);
}
