/*
 * Reads the authored score and raises it from Start, so listeners must be attached before then.
 */
#include "platform/devicerating/DeviceRating.h"

#include "engine/Resources.h"

namespace platform {

float DeviceRating::ReadScore() {
  const auto settings = engine::Resources::LoadJson(kSettingsFile);
  if (!settings || !settings->is_object()) return kDefaultScore;
  const auto score = settings->find("score");
  // A number 25 is reported as 25; the text "25" falls back to kDefaultScore.
  return score != settings->end() && score->is_number() ? score->get<float>() : kDefaultScore;
}

void DeviceRating::Start() {
  if (m_bRunAtStart) m_OnScoreReported(ReadScore());
}

}  // namespace platform
