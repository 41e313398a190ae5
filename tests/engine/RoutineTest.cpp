/*
 * Checks how coroutines started on a component are resumed, stopped and released as frames go by.
 * Stepper's routines append a mark each time they get past a wait, and the tests compare those
 * marks with the number of frames run. The fixture's Frames helper advances 1/60 s at a time, so
 * waits given in seconds turn into frame counts. Where a routine must leave nothing behind, the
 * engine's running count or a shared pointer's use count is read as well.
 */
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Time.h"

#include <gtest/gtest.h>

#include <memory>

#include <string>
#include <vector>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class Stepper : public engine::Component {
public:
  std::vector<std::string> marks;
  int frameAtMark = 0;

  // The first mark is made before any wait, so "begin" shows that the routine has started even
  // when its wait never ends.
  engine::Routine Scaled(float seconds) {
    marks.push_back("begin");
    co_await engine::WaitForSeconds(seconds);
    marks.push_back("scaled");
    frameAtMark = engine::Time::frameCount();
  }
  engine::Routine Unscaled(float seconds) {
    co_await engine::WaitForSecondsRealtime(seconds);
    marks.push_back("unscaled");
    frameAtMark = engine::Time::frameCount();
  }
  engine::Routine Frames(int count) {
    for (int i = 0; i < count; ++i) {
      co_await engine::NextFrame();
      marks.push_back("frame" + std::to_string(engine::Time::frameCount()));
    }
  }
  engine::Routine Until(const bool* flag) {
    // The predicate holds only the pointer, so the flag has to outlive the wait.
    co_await engine::WaitUntil([flag] { return *flag; });
    marks.push_back("until");
  }
  engine::Routine EndOfFrame() {
    co_await engine::WaitForEndOfFrame();
    marks.push_back("end-of-frame");
  }
  // Off by default, so LateUpdate adds no marks to the tests that compare the whole list.
  bool recordLate = false;
  void LateUpdate() override {
    if (recordLate) marks.push_back("late");
  }
  engine::Routine Inner() {
    co_await engine::NextFrame();
    marks.push_back("inner");
  }
  engine::Routine Outer() {
    // Awaiting another routine holds this one until the inner one has finished, which puts "inner"
    // ahead of "outer".
    co_await Inner();
    marks.push_back("outer");
  }
  engine::Routine Forever() {
    for (;;) {
      co_await engine::NextFrame();
      marks.push_back("tick");
    }
  }
  // The wait is named, as engine/Routine.h asks for predicates that own something.
  engine::Routine UntilOwning(std::shared_ptr<int> token, const bool* flag) {
    auto wait = engine::WaitUntil([token, flag] { return *flag; });
    co_await wait;
    marks.push_back("owning");
  }
  engine::Routine Throws() {
    // Waits first, so the exception comes out while a frame resumes the routine and not inside
    // StartRoutine.
    co_await engine::NextFrame();
    throw std::runtime_error("boom");
  }
};

struct RoutineTest : ::testing::Test {
  engine::Engine e;
  // Declared after the engine, because members are built in order and the object needs the engine
  // to exist.
  Stepper* s = engine::GameObject::Create("stepper")->AddComponent<Stepper>();
  void Frames(int n) {
    for (int i = 0; i < n; ++i) e.Frame(kFrame);
  }
};

TEST_F(RoutineTest, RunsToItsFirstWaitAtOnceThenResumesFrameByFrame) {
  Frames(1);
  s->StartRoutine(s->Frames(3));
  EXPECT_TRUE(s->marks.empty());
  Frames(3);
  // The warm-up frame was number 1 and starting leaves no mark, so the three waits end on frames
  // 2, 3 and 4.
  EXPECT_EQ(s->marks, (std::vector<std::string>{"frame2", "frame3", "frame4"}));
  EXPECT_EQ(e.runningRoutineCount(), 0u);
}

TEST_F(RoutineTest, ScaledWaitsHoldAtTimeScaleZeroWhileUnscaledOnesGoOn) {
  Frames(1);
  engine::Time::SetTimeScale(0.0f);
  s->StartRoutine(s->Scaled(0.5f));
  s->StartRoutine(s->Unscaled(0.5f));
  // Two seconds of real time: enough for the 0.5 s unscaled wait, while the scaled one has not
  // moved at all.
  Frames(120);
  EXPECT_EQ(s->marks, (std::vector<std::string>{"begin", "unscaled"}));
  engine::Time::SetTimeScale(1.0f);
  // 29 frames give 0.483 s, just short of the 0.5 s wait. Two more make 0.517 s and end it.
  Frames(29);
  EXPECT_EQ(s->marks.size(), 2u);
  Frames(2);
  EXPECT_EQ(s->marks.back(), "scaled");
}

TEST_F(RoutineTest, HalfTimeScaleDoublesAScaledWait) {
  Frames(1);
  engine::Time::SetTimeScale(0.5f);
  const int startFrame = engine::Time::frameCount();
  s->StartRoutine(s->Scaled(1.0f));
  // At half scale a frame adds 1/120 s, so one second takes about 120 frames. The ten extra leave
  // room for rounding, and frameAtMark holds the frame that really ended the wait.
  Frames(130);
  ASSERT_EQ(s->marks.back(), "scaled");
  EXPECT_NEAR(s->frameAtMark - startFrame, 120, 1);
}

TEST_F(RoutineTest, WaitUntilEndOfFrameAndNesting) {
  bool flag = false;
  s->StartRoutine(s->Until(&flag));
  s->StartRoutine(s->Outer());
  Frames(3);
  EXPECT_EQ(std::count(s->marks.begin(), s->marks.end(), "until"), 0);
  EXPECT_NE(std::find(s->marks.begin(), s->marks.end(), "inner"), s->marks.end());
  EXPECT_NE(std::find(s->marks.begin(), s->marks.end(), "outer"), s->marks.end());
  flag = true;
  Frames(1);
  EXPECT_EQ(std::count(s->marks.begin(), s->marks.end(), "until"), 1);

  s->marks.clear();
  s->recordLate = true;
  s->StartRoutine(s->EndOfFrame());
  Frames(1);
  // The routine was started before the frame, yet its mark comes after the one from LateUpdate.
  EXPECT_EQ(s->marks, (std::vector<std::string>{"late", "end-of-frame"}));
}

TEST_F(RoutineTest, StopsWithItsComponentAndWithDeactivation) {
  s->StartRoutine(s->Forever());
  Frames(3);
  const size_t ticks = s->marks.size();
  EXPECT_GT(ticks, 0u);
  s->gameObject().SetActive(false);
  Frames(3);
  EXPECT_EQ(e.runningRoutineCount(), 0u);
  // Deactivating ended the routine for good; activating the object again does not bring it back.
  s->gameObject().SetActive(true);
  EXPECT_EQ(s->marks.size(), ticks);

  auto handle = s->StartRoutine(s->Forever());
  EXPECT_TRUE(handle);
  engine::Destroy(s);
  Frames(1);
  EXPECT_EQ(e.runningRoutineCount(), 0u);
}

TEST_F(RoutineTest, StopRoutineEndsOneAndAnErrorIsLoggedNotThrown) {
  auto a = s->StartRoutine(s->Forever());
  s->StartRoutine(s->Throws());
  // Stopped before any frame has run, so Forever never reaches its first "tick" and the marks stay
  // empty.
  s->StopRoutine(a);
  EXPECT_NO_THROW(Frames(2));
  EXPECT_TRUE(s->marks.empty());
  EXPECT_EQ(e.runningRoutineCount(), 0u);
}

TEST_F(RoutineTest, APredicateThatOwnsSomethingReleasesItOnceWhenDone) {
  auto token = std::make_shared<int>(7);
  bool flag = false;
  s->StartRoutine(s->UntilOwning(token, &flag));
  Frames(2);
  EXPECT_GT(token.use_count(), 1);
  flag = true;
  Frames(2);
  EXPECT_EQ(s->marks, std::vector<std::string>{"owning"});
  // Back to the test's own reference: both the predicate's copy and the routine's parameter have
  // been let go.
  EXPECT_EQ(token.use_count(), 1);
}

TEST_F(RoutineTest, CannotStartOnAnInactiveObject) {
  s->gameObject().SetActive(false);
  EXPECT_FALSE(s->StartRoutine(s->Forever()));
}

TEST_F(RoutineTest, InvokeAndInvokeRepeatingUseScaledTime) {
  int once = 0, repeated = 0;
  s->Invoke("once", [&once] { ++once; }, 0.5f);
  s->InvokeRepeating("rep", [&repeated] { ++repeated; }, 0.0f, 0.25f);
  // Stopping at 59 frames keeps clear of the repeat due at 1 s, where rounding could decide
  // whether it fires.
  Frames(59);  // t = 0.98 s: fired at 0, 0.25, 0.5 and 0.75
  EXPECT_EQ(once, 1);
  EXPECT_EQ(repeated, 4);
  EXPECT_TRUE(s->IsInvoking("rep"));
  s->CancelInvoke("rep");
  Frames(60);
  EXPECT_EQ(repeated, 4);
  EXPECT_FALSE(s->IsInvoking("rep"));
}

}  // namespace
