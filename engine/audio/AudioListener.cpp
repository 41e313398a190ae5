/*
 * Keeps a list of the existing listeners, which they join when constructed and leave when
 * destroyed, and passes pause and volume on to the audio module's mixer. Those two settings live
 * in the mixer, so they work without a listener in the scene.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioModule.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {
std::vector<AudioListener*>& Listeners() {
  static std::vector<AudioListener*> listeners;
  return listeners;
}
}  // namespace

bool AudioListener::pause() { return AudioModule::Ensure().mixer().listenerPaused(); }
void AudioListener::SetPause(bool paused) { AudioModule::Ensure().mixer().SetListenerPaused(paused); }
float AudioListener::volume() { return AudioModule::Ensure().mixer().listenerVolume(); }
void AudioListener::SetVolume(float volume) { AudioModule::Ensure().mixer().SetListenerVolume(volume); }

AudioListener* AudioListener::Find() {
  // The list is in order of construction, so the oldest wins. A listener stays listed until its
  // destructor runs, hence the test.
  for (AudioListener* listener : Listeners())
    if (!listener->IsDestroying()) return listener;
  return nullptr;
}

AudioListener::AudioListener() { Listeners().push_back(this); }

AudioListener::~AudioListener() { std::erase(Listeners(), this); }

}  // namespace engine
