#pragma once
// The collection clip of a pickup and its replay, shared by the zones and the end
// zone's score display.
#include "presentation/replay/cReplayManager.h"

#include <string>

namespace engine {
class Animation;
}

class cZoneReplay {
public:
  // Plays the default clip and returns its state's name; empty without a clip.
  static std::string PlayCollection(engine::Animation* animation);
  // The first record after the collection keeps its replay time.
  static void Record(bool collected, float& collectedTime, const cReplayManager::sReplayData& data);
  // The pickup as it stood before it was collected.
  static void ShowUncollected(engine::Animation* animation, const std::string& state);
  // Before the collection time: stopped; from it on: the clip at the time since.
  static void Update(engine::Animation* animation, const std::string& state, float collectedTime,
                     const cReplayManager::sReplayData& data);
  // The score display's form: rewound and played at the start, posed at the time since.
  static void RewindAndPlay(engine::Animation* animation, const std::string& state);
  static void Pose(engine::Animation* animation, const std::string& state, float collectedTime,
                   const cReplayManager::sReplayData& data);
};
