/*
 * Points a video player at the named clip in the streaming assets and plays it, preferring an
 * assigned player, then one already on the object.
 */
#include "presentation/camera/cVideoPlayer.h"

#include "engine/Application.h"
#include "engine/video/VideoPlayer.h"

#include <fmt/format.h>

void cVideoPlayer::Awake() {
  if (!m_Player) m_Player = GetComponent<engine::VideoPlayer>();
  if (!m_Player) m_Player = gameObject().AddComponent<engine::VideoPlayer>();
  engine::VideoPlayer* player = m_Player.get();
  if (!player) return;
  player->url = fmt::format("{0}/{1}", engine::Application::streamingAssetsPath(), m_ClipFileName);
  player->targetCameraAlpha = 1.0f;
  player->Play();
}
