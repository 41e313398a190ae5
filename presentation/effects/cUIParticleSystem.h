#pragma once
// Switchable emission for the particle systems of an interface element: off keeps
// each system's rate and sets it to 0, on gives the kept rates back.
#include "engine/Component.h"
#include "ui/IAwake.h"

#include <vector>

namespace engine {
class ParticleSystem;
}

class cUIParticleSystem : public engine::Component, public IAwake {
public:
  int m_nSize = 0;
  std::vector<engine::ParticleSystem*> m_ParticleSystems;
  std::vector<float> m_fEmissions;

  void OnAwake() override;
  void SetEmission(bool active);

private:
  // Rates are kept only on the way from on to off: a second switch-off would keep the
  // zeros and the next switch-on would leave the particles off.
  bool m_bEmissionOff = false;
};
