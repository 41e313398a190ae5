// The football's replay: on the remembered bone while held, blended while loose.
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "presentation/replay/cReplayBall.h"
#include "presentation/replay/cReplayManager.h"
#include "presentation/replay/cReplayProp.h"

#include <gtest/gtest.h>

namespace {

// The tests call the ball's record and update hooks themselves, so the key slots, times and blend
// weights are the ones written here and not those of a running recorder.
class ReplayBallTest : public ::testing::Test {
protected:
  void SetUp() override {
    replay = engine::GameObject::Create("ReplayManager")->AddComponent<cReplayManager>();
    hand = engine::GameObject::Create("hand");
    ball = engine::GameObject::Create("Football")->AddComponent<cReplayBall>();
    e.Frame(1.0f / 60.0f);
  }
  void Hold() { ball->transform().SetParent(&hand->transform(), false); }
  void Drop(glm::vec3 at) {
    ball->transform().SetParent(nullptr, true);
    ball->transform().SetPosition(at);
  }
  // Keys stand a tenth of a second apart: with key 0 at 0 and key 1 at 0.1, an update at 0.05 lies
  // halfway and carries the weight 0.5.
  void Record(int key) { ball->OnReplayRecordFrame({key, 0, 0.1f * key, 0.0f}); }

  engine::Engine e;
  cReplayManager* replay = nullptr;
  engine::GameObject* hand = nullptr;
  cReplayBall* ball = nullptr;
};

TEST_F(ReplayBallTest, HeldInBothKeysItFollowsTheReplayedBoneTurnedHalfATurnAboutX) {
  EXPECT_EQ(ball->m_ReplayData.size(), 101u);
  Hold();
  Record(0);
  Record(1);
  // Both keys were recorded with the hand at the origin, so ending at (1, 2, 3) shows that the
  // ball reads the bone where it is now, not where it was at the keys.
  hand->transform().SetPosition({1, 2, 3});  // the characters have posed the bone for this frame
  ball->OnReplayUpdate({0, 1, 0.05f, 0.5f});
  EXPECT_EQ(ball->transform().parent(), nullptr);
  EXPECT_EQ(ball->transform().position(), glm::vec3(1, 2, 3));
  const glm::vec3 up = ball->transform().rotation() * glm::vec3(0, 1, 0);
  EXPECT_NEAR(up.y, -1.0f, 1e-5f);
}

TEST_F(ReplayBallTest, HeldThenLooseBlendsFromTheBoneAndLooseThenHeldStaysOnItsOwnKey) {
  Hold();
  Record(0);
  Drop({0, 0, 10});
  Record(1);
  ball->OnReplayUpdate({0, 1, 0.05f, 0.5f});
  // The bone is at the origin and key 1 at z = 10, so half the way is 5.
  EXPECT_NEAR(ball->transform().position().z, 5.0f, 1e-4f);

  Drop({4, 0, 0});
  Record(2);
  Hold();
  Record(3);
  hand->transform().SetPosition({0, 9, 0});
  ball->OnReplayUpdate({2, 3, 0.25f, 0.5f});
  // Key 2 was loose at x = 4 and key 3 held. The weight of 0.5 and the hand at y = 9 do not count,
  // as nothing is blended towards the bone here.
  EXPECT_EQ(ball->transform().position(), glm::vec3(4, 0, 0));
}

TEST_F(ReplayBallTest, ReplayObjectsLeaveTheListWhenDestroyed) {
  auto* prop = engine::GameObject::Create("Crate")->AddComponent<cReplayProp>();
  e.Frame(1.0f / 60.0f);
  // The two are the fixture's ball and this crate.
  ASSERT_EQ(replay->m_ReplayObjects.size(), 2u);
  engine::Destroy(&ball->gameObject());
  engine::Destroy(&prop->gameObject());
  e.Frame(1.0f / 60.0f);
  EXPECT_TRUE(replay->m_ReplayObjects.empty());
}

TEST_F(ReplayBallTest, APropBlendsItsPoseBetweenKeys) {
  auto* prop = engine::GameObject::Create("Crate")->AddComponent<cReplayProp>();
  e.Frame(1.0f / 60.0f);
  prop->OnReplayRecordFrame({0, 0, 0.0f, 0.0f});
  prop->transform().SetLocalPosition({2, 0, 0});
  prop->OnReplayRecordFrame({1, 0, 0.1f, 0.0f});
  // A quarter of the way from x = 0 at key 0 to x = 2 at key 1 gives 0.5.
  prop->OnReplayUpdate({0, 1, 0.025f, 0.25f});
  EXPECT_NEAR(prop->transform().localPosition().x, 0.5f, 1e-5f);
}

}  // namespace
