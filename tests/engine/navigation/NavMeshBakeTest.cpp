/*
 * Checks that building a navmesh reads a baked file when one matches the sources, and bakes in
 * place when there is none fit to use. A file's name is a key made from the sources and settings,
 * so the tests plant files under chosen names, build, and tell from the path across the field
 * which mesh came out: two corners mean no wall, more mean a way round it. BakeScene points the
 * application's global streaming path at its own folder, so it has to be alive while Build runs.
 */
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshBake.h"
#include "support/TestTempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace bake = engine::navmesh_bake;

// A 40 x 20 field with a wall across it but for a gap on the +x side.
engine::NavMeshBuildSources WalledField() {
  engine::NavMeshBuildSources sources;
  sources.AddGround({0, 0, 0}, 40, 20);
  // Centre x -4 and width 32 span x -20 to 12, which leaves a gap 8 wide before the field's edge
  // at 20. The depth of 2 covers z -1 to 1.
  sources.obstacles.push_back({{-4, 1, 0}, {32, 2, 2}, {1, 0, 0, 0}});
  return sources;
}

engine::NavMeshBuildSources OpenField() {
  engine::NavMeshBuildSources sources;
  sources.AddGround({0, 0, 0}, 40, 20);
  return sources;
}

// A navmesh module whose baked files sit in a folder of the test's own.
struct BakeScene {
  engine::Engine engine;
  engine::NavMesh* mesh = engine.AddModule(std::make_unique<engine::NavMesh>());
  std::string streaming = TestTempDir("streaming");
  std::filesystem::path folder = std::filesystem::path(streaming) / bake::kFolder;
  // Read while the members are initialized, before the constructor body sets the new path, so the
  // destructor can put the old one back for the tests that follow.
  std::string before = engine::Application::streamingAssetsPath();
  BakeScene() { engine::Application::SetStreamingAssetsPath(streaming); }
  ~BakeScene() { engine::Application::SetStreamingAssetsPath(before); }

  // Where a bake of these sources is looked for.
  std::filesystem::path FileFor(const engine::NavMeshBuildSources& sources) const {
    // The key is taken with default settings, so a bake meant to be found here must be written
    // with default settings too.
    return folder / (bake::Key(sources, {}) + ".bin");
  }
  void Put(const std::filesystem::path& file, const std::vector<unsigned char>& bytes) const {
    // An ofstream does not make missing folders; without this the open would fail and nothing
    // would be written.
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // file is whole before a Build looks for it.
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
  }
  std::vector<glm::vec3> PathAcross() const {
    engine::NavMeshPath path;
    // Both ends are at x -10, on opposite sides of the wall, so the straight line between them is
    // blocked wherever the wall is in the mesh.
    EXPECT_TRUE(mesh->CalculatePath({-10, 0, -6}, {-10, 0, 6}, path));
    return path.corners;
  }
};

TEST(NavMeshBake, ABakedFileIsReadInsteadOfBakingAgain) {
  BakeScene scene;
  // The open field's bake under the walled field's name: the mesh built is the file's.
  ASSERT_TRUE(bake::Write(scene.folder, OpenField(), {}));
  std::filesystem::rename(scene.FileFor(OpenField()), scene.FileFor(WalledField()));
  ASSERT_TRUE(scene.mesh->Build(WalledField()));
  EXPECT_EQ(scene.PathAcross().size(), 2u) << "straight across: no wall in the file's mesh";
}

TEST(NavMeshBake, AMeshReadFromItsBakeFindsTheSamePathsAsOneBakedInPlace) {
  BakeScene scene;
  // This test has written no bake yet, so the first Build gives the in-place result. Its polygon
  // count and corners are kept before the same module builds again.
  ASSERT_TRUE(scene.mesh->Build(WalledField()));
  const int polygons = scene.mesh->polygonCount();
  const std::vector<glm::vec3> inPlace = scene.PathAcross();
  ASSERT_GT(inPlace.size(), 2u) << "round the wall";

  ASSERT_TRUE(bake::Write(scene.folder, WalledField(), {}));
  ASSERT_TRUE(std::filesystem::is_regular_file(scene.FileFor(WalledField())));
  ASSERT_TRUE(scene.mesh->Build(WalledField()));
  EXPECT_EQ(scene.mesh->polygonCount(), polygons);
  // Compared without a tolerance: the mesh from the file has to give the very same floats.
  EXPECT_EQ(scene.PathAcross(), inPlace);
}

TEST(NavMeshBake, ADamagedOrOddFileIsBakedAgainInPlace) {
  std::vector<unsigned char> good;
  {
    // The inner scope ends this scene, and so restores the global path, before the cases below
    // make scenes of their own. Only the bytes in good outlive it.
    BakeScene writer;
    ASSERT_TRUE(bake::Write(writer.folder, WalledField(), {}));
    std::ifstream in(writer.FileFor(WalledField()), std::ios::binary);
    good.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // Byte 40 is changed below, so the file must be longer than that.
  ASSERT_GT(good.size(), 64u);
  const struct {
    const char* name;
    std::function<void(const BakeScene&, const std::filesystem::path&)> make;
  } cases[] = {
      {"empty", [](const BakeScene& s, const std::filesystem::path& f) { s.Put(f, {}); }},
      {"cut short", [&good](const BakeScene& s, const std::filesystem::path& f) {
         s.Put(f, {good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2)});
       }},
      {"one byte changed", [&good](const BakeScene& s, const std::filesystem::path& f) {
         std::vector<unsigned char> changed = good;
         // Flipping all eight bits makes sure the byte differs, whatever it held.
         changed[40] ^= 0xff;
         s.Put(f, changed);
       }},
      {"not a bake", [](const BakeScene& s, const std::filesystem::path& f) {
         s.Put(f, std::vector<unsigned char>(4096, 0x5a));
       }},
      {"a folder", [](const BakeScene&, const std::filesystem::path& f) { std::filesystem::create_directories(f); }},
  };
  for (const auto& c : cases) {
    // A new engine and mesh for each case, so a mesh built in an earlier one cannot make a later
    // one pass.
    BakeScene scene;
    c.make(scene, scene.FileFor(WalledField()));
    ASSERT_TRUE(scene.mesh->Build(WalledField())) << c.name;
    EXPECT_GT(scene.PathAcross().size(), 2u) << c.name << ": round the wall, as baked in place";
  }
}

TEST(NavMeshBake, TheKeyFollowsEverySourceAndSetting) {
  const std::string base = bake::Key(WalledField(), {});
  EXPECT_EQ(bake::Key(WalledField(), {}), base);
  EXPECT_EQ(base.size(), 16u);
  const struct {
    const char* name;
    std::function<void(engine::NavMeshBuildSources&, engine::NavMeshBuildSettings&)> change;
  } cases[] = {
      {"ground moved", [](auto& s, auto&) { s.walkable[0].vertices[0].x += 0.01f; }},
      {"ground added", [](auto& s, auto&) { s.AddGround({0, 0, 30}, 4, 4); }},
      {"obstacle moved", [](auto& s, auto&) { s.obstacles[0].center.z += 0.5f; }},
      {"obstacle turned", [](auto& s, auto&) { s.obstacles[0].rotation = glm::quat(0.92f, 0, 0.38f, 0); }},
      {"obstacle resized", [](auto& s, auto&) { s.obstacles[0].size.y = 3.0f; }},
      {"obstacle removed", [](auto& s, auto&) { s.obstacles.clear(); }},
      {"agent radius", [](auto&, auto& settings) { settings.agentRadius = 0.5f; }},
      {"agent climb", [](auto&, auto& settings) { settings.agentClimb = 0.3f; }},
      {"cell size", [](auto&, auto& settings) { settings.cellSize = 0.25f; }},
  };
  // Each case starts again from the walled field and default settings, so a different key can only
  // come from its one change.
  for (const auto& c : cases) {
    engine::NavMeshBuildSources sources = WalledField();
    engine::NavMeshBuildSettings settings;
    c.change(sources, settings);
    EXPECT_NE(bake::Key(sources, settings), base) << c.name;
  }
}

}  // namespace
