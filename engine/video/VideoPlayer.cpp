#include "engine/video/VideoPlayer.h"

#include "engine/Log.h"
#include "engine/Trace.h"

namespace engine {

void VideoPlayer::Play() {
  if (url.empty()) {
    Log::Warning("VideoPlayer {0}: Play without a clip address", name());
    return;
  }
  m_bPlaying = true;
  Trace::Write("video", {{"event", "play"}, {"url", url}});
}

void VideoPlayer::Stop() { m_bPlaying = false; }

// Like a real player, an object switched off stops its video.
void VideoPlayer::OnDisable() { m_bPlaying = false; }

}  // namespace engine
