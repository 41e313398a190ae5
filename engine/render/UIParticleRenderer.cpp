/*
 * Turns the live particles of the ParticleSystem on the same object into canvas quads; without one
 * there is neither texture nor quads.
 */
#include "engine/render/UIParticleRenderer.h"

#include "engine/render/ParticleSystem.h"

namespace engine {

std::shared_ptr<Texture> UIParticleRenderer::mainTexture() {
  auto* system = GetComponent<ParticleSystem>();
  return system ? system->texture : nullptr;
}

void UIParticleRenderer::BuildQuads(const UIRect&, std::vector<Quad>& quads) {
  auto* system = GetComponent<ParticleSystem>();
  if (!system) return;
  for (const ParticleSystem::Particle& p : system->particles()) {
    const glm::vec2 c(system->PositionOf(p));
    // Half the size each way: size 10 at (3, 4) spans (-2, -1) to (8, 9).
    const glm::vec2 half(p.size * 0.5f);
    quads.push_back({c - half, c + half});
  }
}

}  // namespace engine
