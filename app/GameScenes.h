#pragma once
// Builders of the app's own scenes: the boot scene (save records, loading screen)
// and "Main" (every manager of the game), registered by name; with them the game's
// own shaders.
namespace GameScenes {
constexpr const char* kBootScene = "Boot";
constexpr const char* kMainScene = "Main";
void RegisterAll();
}  // namespace GameScenes
