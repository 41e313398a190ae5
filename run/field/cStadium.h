#pragma once
// A level's stadium as a scene: the placeholder field with its end zones and stands,
// the ground the characters stand on, the sky and light of the stadium kind, and
// the navmesh the defenders chase on, built from the walkable ground when the scene
// wakes. One scene per stadium kind, named after it.
#include "engine/Component.h"
#include "engine/navigation/NavMeshBuildSource.h"
#include "run/level/cLevelManager.h"

#include <nlohmann/json_fwd.hpp>
#include <functional>
#include <string>

class cStadium : public engine::Component {
public:
  cLevelManager::LevelSceneEnum m_eScene = cLevelManager::LevelSceneEnum::DefaultStadium_Night;
  engine::NavMeshBuildSources m_NavSources;  // world space

  // Builds the navmesh when the engine has one.
  void Awake() override;

  static std::string SceneName(cLevelManager::LevelSceneEnum scene);
  // Below the content folder: every stadium kind's look, and the field they share.
  static constexpr const char* kStadiumsFile = "stadiums/Stadiums.json";
  // The navmesh sources of the field that file describes, the same for every kind
  // (the build bakes them ahead: tools/navbake).
  static engine::NavMeshBuildSources NavSources(const nlohmann::json& stadiums);
  // The stadium of that kind in the scene being built.
  static cStadium* Build(cLevelManager::LevelSceneEnum scene);
  // One scene builder per stadium kind; `dress` adds the scene's effects, switches and
  // sounds to each stadium built.
  static void RegisterScenes(std::function<void(cStadium&)> dress = {});
};
