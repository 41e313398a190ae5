#pragma once
// The sound of one star of the results filling; the third also calls the three stars.
#include "engine/Component.h"

class cStarAudioListener : public engine::Component {
public:
  enum class eStarID : int { One = 0, Two = 1, Three = 2 };

  // Bound to the star's fill animation (its clip's event "OnStarFill").
  void OnStarFill();
  bool OnMessage(const std::string& method, const std::string& argument) override;

  eStarID m_eStarID = eStarID::One;
};
