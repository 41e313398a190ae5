/*
 * Reads the quality level once in Awake, applies whichever savings the object asks for, then
 * switches the component itself off.
 */
#include "presentation/quality/cDisableOnQuality.h"

#include "core/Main.h"
#include "engine/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "presentation/effects/cMaterialTimeProperty.h"
#include "presentation/quality/cQualityManager.h"

void cDisableOnQuality::Awake() {
  using Q = cQualityManager::eQuality;
  const cQualityManager* manager = Main::QualityManager.get();
  // With no manager registered the level counts as HIGH, so nothing is trimmed.
  const Q quality = manager ? manager->GetQualityLevel() : Q::HIGH;
  if (quality == Q::LOW && m_bDisableOnLow) gameObject().SetActive(false);
  if (quality != Q::HIGH && m_bDisableOnMedium) gameObject().SetActive(false);
  auto* renderer = GetComponent<engine::MeshRenderer>();
  if (quality == Q::LOW && renderer && m_ShaderToSwap) {
    // The shared material: every user of it gets the cheaper shader.
    if (const auto& material = renderer->sharedMaterial()) material->SetShader(m_ShaderToSwap);
    // On LOW with a swap shader set, the time driver stops even when the renderer has no shared
    // material to change.
    if (auto* timeDriver = GetComponent<cMaterialTimeProperty>()) timeDriver->SetEnabled(false);
  }
  if (quality != Q::HIGH && m_bDisableShadowsOnLowEnd && renderer) {
    renderer->castShadows = false;
    renderer->receiveShadows = false;
  }
  SetEnabled(false);
}
