/*
 * Relies on the quality levels being ordered from low to high; without a quality manager nothing
 * is switched off.
 */
#include "presentation/quality/cDisableBasedOnQuality.h"

#include "core/Main.h"
#include "engine/GameObject.h"

void cDisableBasedOnQuality::Awake() {
  const cQualityManager* quality = Main::QualityManager.get();
  if (!quality || quality->GetQualityLevel() >= m_DisableBelow) return;
  if (m_ScriptToDisable) m_ScriptToDisable->SetEnabled(false);
  else gameObject().SetActive(false);
}
