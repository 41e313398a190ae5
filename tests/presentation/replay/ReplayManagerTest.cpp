// The recorder and player on their own, with an object that logs what it is handed:
// key counts and times while recording, the walk of the ring while playing.
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "presentation/replay/cReplayManager.h"
#include "presentation/replay/iReplayObject.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// It is no component, so it has to be registered by hand. It keeps each call's data in order,
// which lets a test check both the number of calls and what they carried.
class LoggingObject : public iReplayObject {
public:
  void OnReplayStart() override { ++starts; }
  void OnReplayStop() override { ++stops; }
  void OnReplayRecordFrame(cReplayManager::sReplayData data) override { recorded.push_back(data); }
  void OnReplayUpdate(cReplayManager::sReplayData data) override { updates.push_back(data); }
  int starts = 0, stops = 0;
  std::vector<cReplayManager::sReplayData> recorded, updates;
};

class ReplayManagerTest : public ::testing::Test {
protected:
  void SetUp() override {
    replay = engine::GameObject::Create("ReplayManager")->AddComponent<cReplayManager>();
    replay->Register(&object, false);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) e.Frame(kFrame);
  }
  // Takes a slot of the ring, not the age of a key. While recording, the slot holds the time since
  // the recording began; StopRecording shifts the times so that the oldest key is at 0.
  float KeyTime(int slot) const { return replay->m_ReplayFrameTimes[static_cast<size_t>(slot)]; }

  engine::Engine e;
  cReplayManager* replay = nullptr;
  LoggingObject object;
};

TEST_F(ReplayManagerTest, A150FrameRecordingTakesTenKeysASecondEachAtTheFrameThatReachedItsTick) {
  EXPECT_EQ(replay->GetMaxReplayFrames(), 101);
  replay->StartRecording();
  Frames(150);  // 2.5 s, summed in floats: a hair short of the tick at 2.5, taken a frame later
  // The first key is taken at time 0 by StartRecording itself, so the ticks reached are 0.0 to
  // 2.4, which makes 25.
  ASSERT_EQ(replay->m_NumReplayKeys, 25);
  ASSERT_EQ(object.recorded.size(), 25u);
  for (int k = 0; k < 25; ++k) {
    EXPECT_EQ(object.recorded[static_cast<size_t>(k)].nKey0, k);
    // Each key keeps the real clock of the frame that reached its tick: within a frame after it.
    EXPECT_GE(KeyTime(k), k * 0.1f - 1e-4f) << k;
    EXPECT_LE(KeyTime(k), k * 0.1f + kFrame + 1e-4f) << k;
    EXPECT_EQ(object.recorded[static_cast<size_t>(k)].fReplayTime, k == 0 ? 0.0f : KeyTime(k));
  }
  replay->StopRecording();
  EXPECT_EQ(replay->m_ReplayStartTime, 0.0f);
  EXPECT_EQ(replay->m_MaxReplayKey, 24);
  EXPECT_EQ(replay->GetReplayState(), cReplayManager::eReplayState::Idle);
}

TEST_F(ReplayManagerTest, PlaybackRunsAtHalfSpeedBetweenTheKeysAroundTheTimeAndLoopsUntilStopped) {
  replay->StartRecording();
  Frames(150);
  replay->StopRecording();
  ASSERT_TRUE(replay->StartReplay());
  EXPECT_EQ(object.starts, 1);
  Frames(60);  // one second shown: half a second of the run
  // This refers into the log's vector, which may move when it grows, so d must not be used after
  // the next call to Frames.
  const auto& d = object.updates.back();
  EXPECT_NEAR(replay->m_ReplayTimer, 0.5f, 1e-4f);
  EXPECT_LE(KeyTime(d.nKey0), replay->m_ReplayTimer);
  EXPECT_GE(KeyTime(d.nKey1), replay->m_ReplayTimer);
  EXPECT_EQ(d.nKey1, d.nKey0 + 1);
  EXPECT_NEAR(d.fReplayTime, replay->m_ReplayTimer, 1e-6f);
  EXPECT_GE(d.fInterpolationTime, 0.0f);
  EXPECT_LE(d.fInterpolationTime, 1.0f);
  EXPECT_FALSE(replay->IsComplete());
  // Six seconds have now been shown. The first pass ended at about 4.8 and the second would end at
  // about 9.6, hence two starts and a replay still running.
  Frames(5 * 60);  // 2.4 s of keys take 4.8 s to show: the pass ends and starts again
  EXPECT_EQ(object.starts, 2);
  EXPECT_TRUE(replay->IsReplaying());
  replay->StopReplay();
  EXPECT_EQ(object.stops, 1);
  EXPECT_EQ(replay->GetReplayState(), cReplayManager::eReplayState::Idle);
}

TEST_F(ReplayManagerTest, ALongRunKeepsTheLast101KeysAndTheReplayStartsAtTheOldest) {
  replay->StartRecording();
  // Twelve seconds give about 120 ticks for 101 slots, so the ring has wrapped and the slot after
  // the newest key holds the oldest.
  Frames(12 * 60);
  EXPECT_EQ(replay->m_NumReplayKeys, 101);
  EXPECT_EQ(replay->m_MinReplayKey, (replay->m_MaxReplayKey + 1) % 101);
  const float oldest = KeyTime(replay->m_MinReplayKey);
  replay->StopRecording();
  // The time taken off the keys is kept as the start time and added again to the time handed to
  // the objects, which is why fReplayTime below begins at oldest and not at 0.
  EXPECT_NEAR(replay->m_ReplayStartTime, oldest, 1e-6f);
  EXPECT_EQ(KeyTime(replay->m_MinReplayKey), 0.0f);
  ASSERT_TRUE(replay->StartReplay());
  Frames(1);
  // Slot 0 is not the oldest key after the wrap: the first step walks back to it.
  EXPECT_EQ(object.updates.back().nKey0, replay->m_MinReplayKey);
  EXPECT_NEAR(object.updates.back().fReplayTime, oldest + kFrame * 0.5f, 1e-3f);
}

TEST_F(ReplayManagerTest, WithOneKeyEveryFrameRestartsAndWithTwoTheSlotsStayPut) {
  replay->StartRecording();
  Frames(3);
  replay->StopRecording();
  ASSERT_TRUE(replay->StartReplay());
  Frames(3);
  // One start comes from StartReplay and one from each of the three frames, since a single key has
  // no span to play and the pass ends at once.
  EXPECT_EQ(object.starts, 4);
  EXPECT_TRUE(object.updates.empty()) << "nothing is posed";

  replay->StopReplay();
  replay->StartRecording();
  Frames(7);  // 0.117 s: keys 0 and 1
  replay->StopRecording();
  ASSERT_EQ(replay->m_NumReplayKeys, 2);
  ASSERT_TRUE(replay->StartReplay());
  // At half speed five frames advance about 0.04 s, well short of the second key near 0.1, so the
  // pass does not end and the pair stays 0 and 1.
  Frames(5);
  for (const auto& d : object.updates) EXPECT_TRUE(d.nKey0 == 0 && d.nKey1 == 1);
}

TEST_F(ReplayManagerTest, AReplayIsRefusedWithoutKeysOrWhileRecording) {
  EXPECT_FALSE(replay->StartReplay());
  replay->StartRecording();
  EXPECT_FALSE(replay->StartReplay());
  EXPECT_EQ(object.starts, 0);
  // The refused call must leave the recording running.
  EXPECT_TRUE(replay->IsRecording());
}

TEST_F(ReplayManagerTest, ASecondRecordingStampsItsFirstKeyWithTheNewClock) {
  replay->StartRecording();
  Frames(60);
  replay->StopRecording();
  replay->StartReplay();
  Frames(30);
  replay->StopReplay();
  // Emptied so that the one entry below can only come from the second recording. No frame is run
  // after StartRecording, because the first key is taken inside that call.
  object.recorded.clear();
  replay->StartRecording();
  ASSERT_EQ(object.recorded.size(), 1u);
  EXPECT_EQ(object.recorded[0].fReplayTime, 0.0f);
}

TEST_F(ReplayManagerTest, CharactersGoFirstObjectsRegisterOnceAndAnObjectMayLeaveDuringAWalk) {
  LoggingObject character, prop;
  replay->Register(&character, true);
  replay->Register(&prop, false);
  replay->Register(&prop, false);
  // The character was registered after the fixture's object and still stands before it, and the
  // second Register of prop adds nothing.
  EXPECT_EQ(replay->m_ReplayObjects, (std::vector<iReplayObject*>{&character, &object, &prop}));
  // Removes itself from the list while the manager is walking that same list. As a character it
  // stands before prop, so the single key that prop receives shows that the walk neither skipped
  // nor repeated the objects behind it.
  struct Leaver : LoggingObject {
    cReplayManager* replay = nullptr;
    void OnReplayRecordFrame(cReplayManager::sReplayData) override { replay->Unregister(this); }
  } leaver;
  leaver.replay = replay;
  replay->Register(&leaver, true);
  replay->StartRecording();
  EXPECT_EQ(prop.recorded.size(), 1u);
  EXPECT_EQ(replay->m_ReplayObjects.size(), 3u);
  // The list holds plain pointers to locals of this test, and Reset drops them along with the
  // keys.
  replay->Reset();
  EXPECT_TRUE(replay->m_ReplayObjects.empty());
  EXPECT_EQ(replay->m_NumReplayKeys, 0);
}

}  // namespace
