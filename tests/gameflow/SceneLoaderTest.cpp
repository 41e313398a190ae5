/*
 * Tests the scene loader on a bare engine, with scenes registered as small functions that each
 * create one floor object. Loads and unloads that overlap form one batch, and the game manager
 * counts one notification when the batch ends, so the cases step frames by hand and compare that
 * count. The tests at the end cover Main's own statics: the random seed and the report of a second
 * object of the same type.
 */
#include "core/Main.h"
#include "gameflow/cGameManager.h"
#include "gameflow/cSceneManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct SceneLoaderTest : ::testing::Test {
  engine::Engine e;
  cSceneManager* loader = nullptr;
  cGameManager* flow = nullptr;

  void SetUp() override {
    engine::SceneManager::RegisterScene("StadiumA", [](engine::Scene&) { engine::GameObject::Create("floorA"); });
    engine::SceneManager::RegisterScene("StadiumB", [](engine::Scene&) { engine::GameObject::Create("floorB"); });
    loader = engine::GameObject::Create("SceneManager")->AddComponent<cSceneManager>();
    flow = engine::GameObject::Create("GameManager")->AddComponent<cGameManager>();
    e.Frame(kFrame);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) e.Frame(kFrame);
  }
};

TEST_F(SceneLoaderTest, SlotsAreWrittenAtWakeUp) {
  EXPECT_EQ(Main::SceneManager.get(), loader);
  EXPECT_EQ(Main::GameManager.get(), flow);
}

TEST_F(SceneLoaderTest, TwoLoadsInOneFrameGiveOneNotificationAfterBoth) {
  loader->LoadScene("StadiumA");
  loader->LoadScene("StadiumB");
  // The state changes inside the call, before any frame has run.
  EXPECT_EQ(loader->GetState(), cSceneManager::eState::Loading);
  Frames(10);
  EXPECT_EQ(flow->GetSceneLoadedCount(), 1);
  EXPECT_EQ(loader->GetState(), cSceneManager::eState::Loaded);
  EXPECT_NE(engine::SceneManager::GetSceneByName("StadiumA"), nullptr);
  EXPECT_NE(engine::SceneManager::GetSceneByName("StadiumB"), nullptr);
}

// The second request comes a frame after the first, while the batch is still open, so the count
// ends at 1 and not 2.
TEST_F(SceneLoaderTest, ALoadAskedForDuringABatchJoinsIt) {
  loader->LoadScene("StadiumA");
  Frames(1);
  loader->LoadScene("StadiumB");
  Frames(10);
  EXPECT_EQ(flow->GetSceneLoadedCount(), 1);
}

// The scene was never loaded, so there is no operation to wait for. The notification is still held
// back to the next frame, so the caller is not notified from inside its own call, and the later
// frames must not repeat it.
TEST_F(SceneLoaderTest, AnUnloadWithNoOperationStillNotifiesOnceOnTheNextFrame) {
  loader->UnloadScene("NeverLoaded");
  EXPECT_EQ(loader->GetState(), cSceneManager::eState::Loading);
  EXPECT_EQ(flow->GetSceneLoadedCount(), 0);
  Frames(1);
  EXPECT_EQ(flow->GetSceneLoadedCount(), 1);
  Frames(5);
  EXPECT_EQ(flow->GetSceneLoadedCount(), 1);
}

TEST_F(SceneLoaderTest, UnloadRemovesTheSceneObjectsButKeepsTheRest) {
  loader->LoadScene("StadiumA");
  Frames(5);
  ASSERT_NE(engine::GameObject::Find("floorA"), nullptr);
  loader->UnloadScene("StadiumA");
  Frames(5);
  EXPECT_EQ(engine::GameObject::Find("floorA"), nullptr);
  EXPECT_EQ(engine::SceneManager::GetSceneByName("StadiumA"), nullptr);
  // The loader was created outside the unloaded scene, so it has to survive.
  EXPECT_TRUE(Main::SceneManager);
  // One notification for the load and one for the unload, as the frames between them let the first
  // batch finish.
  EXPECT_EQ(flow->GetSceneLoadedCount(), 2);
}

// Seeding with 417 twice must give the same eight numbers, and 418 must give others. The generator
// is shared, so it is seeded again right before each draw.
TEST(MainStatics, SeedComesFromTheMillisecondAndRepeats) {
  auto draw = [] {
    std::vector<int> values;
    for (int i = 0; i < 8; ++i) values.push_back(engine::Random::Range(0, 1000000));
    return values;
  };
  Main::InitialiseStatics(417);
  const auto first = draw();
  Main::InitialiseStatics(417);
  EXPECT_EQ(draw(), first);
  Main::InitialiseStatics(418);
  EXPECT_NE(draw(), first);
  EXPECT_TRUE(Main::m_ScriptExecutionDebugMessage.empty());
}

TEST(MainStatics, ClassInitialisedReportsASecondObjectOfAType) {
  engine::Engine e;
  Main::InitialiseStatics(0);
  auto* a = engine::GameObject::Create("A")->AddComponent<cSceneManager>();
  auto* b = engine::GameObject::Create("B")->AddComponent<cSceneManager>();
  LogCapture log;
  Main::ClassInitialised(a);
  // The message names the newcomer B first and the holder A after the arrow. The second object is
  // reported but still listed in the debug text.
  Main::ClassInitialised(b);
  const auto errors = log.Texts(engine::LogLevel::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "Class B (cSceneManager) already initialised -> A (cSceneManager)");
  EXPECT_EQ(Main::m_ScriptExecutionDebugMessage, "[0] A (cSceneManager)\n[0] B (cSceneManager)\n");
}

}  // namespace
