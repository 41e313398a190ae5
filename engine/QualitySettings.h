#pragma once
// The engine's quality presets, chosen by index. The desktop's renderer has nothing
// to scale per preset yet, so a preset is only remembered; what the game changes per
// level (step, resolution, frame rate, shader detail) it sets itself.
namespace engine {

class QualitySettings {
public:
  static int GetQualityLevel();
  // `applyExpensiveChanges` is accepted for the callers' sake; nothing here is costly.
  static void SetQualityLevel(int index, bool applyExpensiveChanges = true);
};

}  // namespace engine
