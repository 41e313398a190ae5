/*
 * Builds a stadium scene from JSON data and shape art. RegisterScenes gives each kind a builder
 * that calls Build and then dress; Build creates the root object, applies the kind's colours, adds
 * the ground collider and stores the navmesh sources; Awake turns those sources into the navmesh.
 * The collider and the navmesh ground take their size from the same helper, so the surface to
 * stand on and the one to path over keep the same width and depth.
 */
#include "run/field/cStadium.h"

#include "core/cJsonIO.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Shader.h"
#include "engine/render/ShapeAssembly.h"
#include "run/runner/cRunnerModel.h"

namespace {

constexpr const char* kArtFile = "render/placeholders.json";

engine::Color Colour(const nlohmann::json& j, const engine::Color& fallback) {
  return engine::Color(cJsonIO::Vec4Or(j, fallback.ToVector()));
}

// A file without m_Ground, or a ground without m_vSize, passes a null value on and so gives the
// default of 69.3 by 0.1 by 136.
glm::vec3 GroundSize(const nlohmann::json& stadiums) {
  static const nlohmann::json kEmpty = nlohmann::json::object();
  return cJsonIO::Vec3Or(stadiums.value("m_Ground", kEmpty).value("m_vSize", nlohmann::json()), {69.3f, 0.1f, 136.0f});
}

}  // namespace

std::string cStadium::SceneName(cLevelManager::LevelSceneEnum scene) {
  using S = cLevelManager::LevelSceneEnum;
  switch (scene) {
    case S::DefaultStadium_Day: return "DefaultStadium_Day";
    case S::DefaultStadium_Night: return "DefaultStadium_Night";
    case S::DefaultStadium_Evening: return "DefaultStadium_Evening";
    case S::DefaultStadium_Overcast: return "DefaultStadium_Overcast";
  }
  return {};
}

cStadium* cStadium::Build(cLevelManager::LevelSceneEnum scene) {
  static const nlohmann::json kEmpty = nlohmann::json::object();
  const auto file = engine::Resources::LoadJson(kStadiumsFile);
  if (!file) engine::Log::Error("[cStadium] (Build) {0} is missing; the stadium has no sky or ground", kStadiumsFile);
  const nlohmann::json& data = file ? *file : kEmpty;
  const std::string name = SceneName(scene);
  // look refers into file or kEmpty, so file has to outlive it. The contains checks come first
  // because operator[] on a const json needs the key to exist.
  const nlohmann::json& look = data.contains("m_Stadiums") && data["m_Stadiums"].contains(name)
                                   ? data["m_Stadiums"][name]
                                   : kEmpty;

  auto* root = engine::GameObject::Create(name);
  auto* stadium = root->AddComponent<cStadium>();
  stadium->m_eScene = scene;
  if (engine::GameObject* art = engine::ShapeAssembly::BuildFromContent(kArtFile, "stadium", &root->transform())) {
    if (auto* camera = art->GetComponentInChildren<engine::Camera>(true)) {
      if (look.contains("m_Background")) camera->SetBackgroundColor(Colour(look["m_Background"], camera->backgroundColor()));
      // The interface's own scene objects (the menu background) are the interface camera's.
      camera->SetCullingMask(~static_cast<int>(engine::LayerMask::GetMask({"UI"}).value));
    }
  }
  // A kind without these colours leaves the shader globals as they were.
  if (look.contains("m_LightColour"))
    engine::Shader::SetGlobalColor("_LightColor", Colour(look["m_LightColour"], engine::Color::white()));
  if (look.contains("m_AmbientColour"))
    engine::Shader::SetGlobalColor("_AmbientColor", Colour(look["m_AmbientColour"], engine::Color::white()));

  // The ground: a collider to stand on, and the navmesh's walkable surface (its top at y = 0).
  const glm::vec3 ground = GroundSize(data);
  auto* floor = engine::GameObject::Create("Ground", &root->transform());
  floor->SetLayer(cRunnerModel::kFloorLayer);
  auto* box = floor->AddComponent<engine::BoxCollider>();
  box->SetSize(ground);
  // Half the height down puts the top at zero: a ground 0.1 high gets its centre at -0.05.
  box->SetCenter({0.0f, -ground.y * 0.5f, 0.0f});
  // Awake reads these sources, so they must be set before it runs.
  stadium->m_NavSources = NavSources(data);
  return stadium;
}

engine::NavMeshBuildSources cStadium::NavSources(const nlohmann::json& stadiums) {
  engine::NavMeshBuildSources sources;
  const glm::vec3 ground = GroundSize(stadiums);
  sources.AddGround(glm::vec3(0.0f), ground.x, ground.z);
  for (const auto& post : stadiums.value("m_GoalPosts", nlohmann::json::array())) {
    engine::NavMeshObstacle obstacle;
    obstacle.center = cJsonIO::Vec3Or(post, glm::vec3(0.0f));
    obstacle.size = {0.25f, 3.6f, 0.25f};
    sources.obstacles.push_back(obstacle);
  }
  return sources;
}

void cStadium::Awake() {
  engine::NavMesh* navMesh = engine::NavMesh::Current();
  if (navMesh && !navMesh->Build(m_NavSources))
    engine::Log::Error("[cStadium] (Awake) the navmesh of {0} could not be built", name());
}

void cStadium::RegisterScenes(std::function<void(cStadium&)> dress) {
  // The count and SceneName's cases must follow the enum: a new kind needs both, and the cast
  // relies on the values 0 to 3. The lambda copies scene and dress because it runs when the scene
  // is built, not in this loop.
  for (int i = 0; i < 4; ++i) {
    const auto scene = static_cast<cLevelManager::LevelSceneEnum>(i);
    engine::SceneManager::RegisterScene(SceneName(scene), [scene, dress](engine::Scene&) {
      cStadium* stadium = Build(scene);
      if (dress) dress(*stadium);
    });
  }
}
