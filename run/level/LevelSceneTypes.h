#pragma once
// The stadium and weather kinds a level names. The level service offers them as
// cLevelManager::LevelSceneEnum and cLevelManager::WeaterState; they stand apart so
// the level data can name them without the whole service.
namespace level_types {
enum class LevelSceneEnum {
  DefaultStadium_Day = 0,
  DefaultStadium_Night = 1,
  DefaultStadium_Evening = 2,
  DefaultStadium_Overcast = 3,
};
enum class WeaterState { Snow = 0, Fog = 1, Rain = 2, Normal = 3 };
}  // namespace level_types
