#pragma once
// A background video from the app's streaming assets, started when the object is
// created.
#include "engine/Component.h"

#include <string>

namespace engine {
class VideoPlayer;
}

class cVideoPlayer : public engine::Component {
public:
  void Awake() override;

  engine::Handle<engine::VideoPlayer> m_Player;
  std::string m_ClipFileName;
};
