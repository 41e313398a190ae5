/*
 * Start looks for a label once and puts it in the signed-out state; after that Poll rewrites the
 * text only when the agent's answer differs from m_IsLoggedIn.
 */
#include "social/widgets/cNativeSocialLoginStatusDisplay.h"

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/render/Text.h"
#include "social/cNativeSocial.h"

void cNativeSocialLoginStatusDisplay::Start() {
  m_bHasLabel = m_PlainLoginTextComponent || m_StyledLoginTextComponent;
  if (!m_bHasLabel) {
    engine::Log::Error("No Text connected to GameCenter Login Component");
    return;
  }
  SetupDefault();
  ForceImmediateRefresh();
}

void cNativeSocialLoginStatusDisplay::Update() {
  if (m_bHasLabel) Poll(engine::Time::deltaTime());
}

void cNativeSocialLoginStatusDisplay::ForceImmediateRefresh() {
  // A full interval on the timer lets the zero-length Poll pass its check at once; Poll then
  // starts the interval again from zero.
  m_Timer = m_CheckFrequency;
  Poll(0.0f);
}

void cNativeSocialLoginStatusDisplay::SetupDefault() {
  SetText(m_NotLoggedInText);
  // Text and flag change together: Poll compares only the flag, so a text that disagreed with it
  // would stay on screen.
  m_IsLoggedIn = false;
}

void cNativeSocialLoginStatusDisplay::SetText(const std::string& text) {
  for (engine::Text* label : {m_PlainLoginTextComponent, m_StyledLoginTextComponent})
    if (label) label->SetText(text);
}

void cNativeSocialLoginStatusDisplay::Poll(float dt) {
  m_Timer += dt;
  if (m_Timer < m_CheckFrequency) return;
  m_Timer = 0.0f;
  const bool signedIn = cNativeSocial::Agent().IsLoggedIn();
  if (signedIn && !m_IsLoggedIn) {
    SetText(m_LoggedInText);
    m_IsLoggedIn = true;
  } else if (!signedIn && m_IsLoggedIn) {
    SetText(m_NotLoggedInText);
    m_IsLoggedIn = false;
  }
}
