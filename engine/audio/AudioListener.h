#pragma once
// The ears of the scene. Its pause silences and holds every source (a whole-game
// pause, as while an advert plays sound); its volume scales every source that does
// not ignore it. Both are global, as there is one listener.
#include "engine/Component.h"

namespace engine {

class AudioListener : public Component {
public:
  static bool pause();
  static void SetPause(bool paused);
  static float volume();
  static void SetVolume(float volume);

  // The first live listener, or none.
  static AudioListener* Find();

  AudioListener();
  ~AudioListener() override;
};

}  // namespace engine
