#pragma once
// A one-shot effect that switches its object off once its particles have all died.
#include "engine/Component.h"

namespace engine {
class ParticleSystem;
}

class cParticleDisable : public engine::Component {
public:
  engine::ParticleSystem* m_Particles = nullptr;

  void Start() override;
  void Update() override;
};
