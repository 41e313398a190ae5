/*
 * Loads each of the four default stadium scenes in an engine of its own and checks its ground
 * height, its navmesh and its sky colour. A second test compares the navmesh stored by the build
 * with one baked on the spot from the same sources. Both tests set the content path first, before
 * scenes are registered or the stadium file is read.
 */
#include "app/StandardModules.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Resources.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshBake.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "run/field/cStadium.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <vector>

namespace {

using Scene = cLevelManager::LevelSceneEnum;

TEST(Stadium, EachKindLoadsAsItsOwnSceneWithGroundAndNavmesh) {
  engine::Application::SetContentPath(GAME_CONTENT_DIR);
  cStadium::RegisterScenes();
  std::set<std::tuple<float, float, float>> skies;
  for (Scene scene : {Scene::DefaultStadium_Day, Scene::DefaultStadium_Night, Scene::DefaultStadium_Evening,
                      Scene::DefaultStadium_Overcast}) {
    // Lives for one pass of the loop, so the lookup by name and the navMesh pointer belong to the
    // scene under test and not to the one before.
    engine::Engine engine;
    auto* navMesh = AddStandardModules(engine, {.input = false, .physics = false, .device = false}).navMesh;
    const std::string name = cStadium::SceneName(scene);
    auto load = engine::SceneManager::LoadSceneAsync(name, engine::LoadSceneMode::Additive);
    ASSERT_TRUE(load) << name;
    // Frames drive the load: it gets at most five of 1/60 s, and the loop stops early once it is
    // done.
    for (int i = 0; i < 5 && !load->isDone(); ++i) engine.Frame(1.0f / 60.0f);
    ASSERT_TRUE(load->isDone()) << name;

    engine::GameObject* root = engine::GameObject::Find(name);
    ASSERT_NE(root, nullptr) << name;
    EXPECT_EQ(root->GetComponent<cStadium>()->m_eScene, scene);
    auto* ground = root->transform().Find("Ground")->gameObject().GetComponent<engine::BoxCollider>();
    ASSERT_NE(ground, nullptr);
    // The top face is the centre plus half the height: a box 1 high centred at y = -0.5 would give
    // 0.
    EXPECT_FLOAT_EQ(ground->center().y + ground->size().y * 0.5f, 0.0f);  // stand on y = 0

    // Defenders can path from one end zone to the other, around the goal posts.
    ASSERT_TRUE(navMesh->isBuilt()) << name;
    engine::NavMeshPath path;
    EXPECT_TRUE(navMesh->CalculatePath({0, 0, -55}, {0, 0, 55}, path)) << name;
    glm::vec3 onMesh;
    // The search reach is just 0.05, so walkable ground farther from the post does not count as a
    // hit.
    EXPECT_FALSE(navMesh->SamplePosition({0, 0, 61}, onMesh, 0.05f)) << "the goal post is not walkable";

    const engine::Camera* camera = root->GetComponentInChildren<engine::Camera>(true);
    ASSERT_NE(camera, nullptr);
    skies.insert({camera->backgroundColor().r, camera->backgroundColor().g, camera->backgroundColor().b});
  }
  // The set drops duplicates, so two scenes with the same background colour would leave fewer than
  // four entries.
  EXPECT_EQ(skies.size(), 4u);
}

// The build bakes the field ahead from the content's stadium file; the game must look it
// up under the same name, or every level's start bakes it again.
TEST(Stadium, TheBuildBakedTheFieldsNavmeshUnderTheNameTheGameLooksFor) {
  engine::Application::SetContentPath(GAME_CONTENT_DIR);
  const auto stadiums = engine::Resources::LoadJson(cStadium::kStadiumsFile);
  ASSERT_TRUE(stadiums);
  const engine::NavMeshBuildSources sources = cStadium::NavSources(*stadiums);
  const std::vector<unsigned char> baked =
      engine::navmesh_bake::Read(std::filesystem::path(GAME_STREAMING_DIR) / engine::navmesh_bake::kFolder, sources, {});
  // Compared byte for byte, so baking must give the same result for the same sources and settings.
  EXPECT_EQ(baked, engine::navmesh_bake::Bake(sources, {}));
}

}  // namespace
