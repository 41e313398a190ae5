#pragma once
// Plays a video clip by address onto the camera behind everything. Nothing is
// decoded yet: the player keeps the address, the camera alpha and whether it plays,
// and traces what it was asked to play.
#include "engine/Component.h"

#include <string>

namespace engine {

class VideoPlayer : public Component {
public:
  std::string url;
  float targetCameraAlpha = 1.0f;

  void Play();
  void Stop();
  bool isPlaying() const { return m_bPlaying; }

  void OnDisable() override;

private:
  bool m_bPlaying = false;
};

}  // namespace engine
