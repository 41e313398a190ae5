/*
 * Counts an interval down and flips the item at each end; the shown state survives a disable and
 * is restored on enable.
 */
#include "ui/widgets/cBlinkUnderscoreInText.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

void cBlinkUnderscoreInText::OnEnable() {
  m_fTimer = m_fInterval;
  if (m_Item) m_Item->SetActive(m_bUnderscoreShown);
}

void cBlinkUnderscoreInText::OnDisable() {
  // An object being destroyed leaves the item untouched.
  if (m_Item && !gameObject().IsDestroying()) m_Item->SetActive(false);
}

void cBlinkUnderscoreInText::Update() {
  m_fTimer -= engine::Time::deltaTime();
  if (m_fTimer > 0.0f) return;
  m_fTimer = m_fInterval;
  m_bUnderscoreShown = !m_bUnderscoreShown;
  if (m_Item) m_Item->SetActive(m_bUnderscoreShown);
}
