/*
 * OnAwake gathers the particle systems and their rates into two lists matched by index, and has to
 * run before SetEmission can have an effect.
 */
#include "presentation/effects/cUIParticleSystem.h"

#include "engine/render/ParticleSystem.h"

void cUIParticleSystem::OnAwake() {
  m_ParticleSystems = gameObject().GetComponentsInChildren<engine::ParticleSystem>(true);
  m_nSize = static_cast<int>(m_ParticleSystems.size());
  m_fEmissions.clear();
  for (engine::ParticleSystem* system : m_ParticleSystems) m_fEmissions.push_back(system->rateOverTime);
}

void cUIParticleSystem::SetEmission(bool active) {
  if (!active && m_bEmissionOff) return;
  for (int i = 0; i < m_nSize; ++i) {
    engine::ParticleSystem* system = m_ParticleSystems[static_cast<size_t>(i)];
    if (!system) continue;
    if (active) {
      // Switching on writes the kept rates back even when emission is already on, replacing a rate
      // set in the meantime.
      system->rateOverTime = m_fEmissions[static_cast<size_t>(i)];
    } else {
      m_fEmissions[static_cast<size_t>(i)] = system->rateOverTime;
      system->rateOverTime = 0.0f;
    }
  }
  m_bEmissionOff = !active;
}
