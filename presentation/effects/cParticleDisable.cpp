/*
 * Looks up the particle system once, then polls it each frame; without one the object stays on.
 */
#include "presentation/effects/cParticleDisable.h"

#include "engine/render/ParticleSystem.h"

void cParticleDisable::Start() { m_Particles = GetComponent<engine::ParticleSystem>(); }

void cParticleDisable::Update() {
  if (m_Particles && !m_Particles->IsAlive()) gameObject().SetActive(false);
}
