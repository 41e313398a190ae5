#pragma once
// The pause page's hold on the in-game sounds: while its object is up the crowd, the
// scene's own sources and every playing game sound are held (interface sounds go on),
// and they carry on from where they were when it goes.
#include "engine/Component.h"

class cIngameSoundsPause : public engine::Component {
public:
  void OnEnable() override;
  void OnDisable() override;

private:
  bool m_bHolding = false;
};
