/*
 * Each frame Update steps the material setups counted in Start and then, when enabled, a separate
 * global value. Start also fixes which setups pause, so an interval set later does not change the
 * mode. Step runs a setup either as a plain loop or as a climb, a hold at the maximum and a return
 * to 0.
 */
#include "presentation/effects/cSharedMaterialTimeProperty.h"

#include "engine/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

void cSharedMaterialTimeProperty::cMaterialSetup::Step(float t) {
  if (!m_bUsingInterval) {
    m_CurrentTime += t * m_TimeMultiplier;
    if (m_CurrentTime > m_TimeMax) m_CurrentTime -= m_TimeMax;
  } else if (m_fCurrentInterval > 0.0f) {
    m_fCurrentInterval -= t;
    if (m_fCurrentInterval < 0.0f) {
      m_CurrentTime = 0.0f;
      m_fCurrentInterval = 0.0f;
    }
  } else if (m_CurrentTime < m_TimeMax) {
    m_CurrentTime += t * m_TimeMultiplier;
    if (m_CurrentTime >= m_TimeMax) {
      // The overshoot is cut so that the pause shows exactly the maximum: with a maximum of 1, a
      // multiplier of 1 and an interval of 2, the value climbs for 1 second and holds for about 2.
      m_CurrentTime = m_TimeMax;
      m_fCurrentInterval = m_TimeInterval;
    }
  }
  if (m_SharedMaterial) m_SharedMaterial->SetFloat(m_PropertyName, m_CurrentTime);
}

void cSharedMaterialTimeProperty::Start() {
  m_nGlobalMaterialTimeID = engine::Shader::PropertyToID(m_GlobalPropertyName);
  m_nMaterialsCount = static_cast<int>(m_SharedMaterials.size());
  for (cMaterialSetup& setup : m_SharedMaterials) {
    setup.m_PropertyNameID = engine::Shader::PropertyToID(setup.m_PropertyName);
    setup.m_bUsingInterval = setup.m_TimeInterval > 0.0f;
  }
}

void cSharedMaterialTimeProperty::Update() {
  const float t = engine::Time::deltaTime();
  // The second bound keeps the index valid if the list has shrunk since Start.
  for (int i = 0; i < m_nMaterialsCount && i < static_cast<int>(m_SharedMaterials.size()); ++i) {
    m_SetupReference = &m_SharedMaterials[static_cast<size_t>(i)];
    m_SetupReference->Step(t);
  }
  if (m_UseGlobalValue) {
    m_fGlobalCurrentTime += t * m_GlobalTimeMultiplier;
    if (m_fGlobalCurrentTime > m_GlobalMaxTime) m_fGlobalCurrentTime -= m_GlobalMaxTime;
    engine::Shader::SetGlobalFloat(m_GlobalPropertyName, m_fGlobalCurrentTime);
  }
}
