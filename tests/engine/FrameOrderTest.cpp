/*
 * Drives the engine one frame at a time and checks when lifecycle hooks, messages and destruction
 * take effect. Recorder components and a module write into one shared HookLog, so the position of
 * a line in the log is the order in which things happened. Objects are built after the Engine that
 * counts them, then Frame advances time by a chosen step. The destruction tests rely on handles
 * and live counts, because a raw pointer says nothing about whether its object is still there.
 */
#include "support/EngineTestSupport.h"

#include "engine/Engine.h"
#include "engine/Module.h"
#include "engine/Scene.h"
#include "engine/Time.h"

#include <gtest/gtest.h>

using engine_test::HookLog;
using engine_test::Recorder;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Logs into the same HookLog as the components, so module phases and component hooks interleave in
// one list. The log is held by reference and must outlive the engine that takes ownership of the
// module.
class PhaseModule : public engine::Module {
public:
  explicit PhaseModule(HookLog& log) : m_Log(log) {}
  void OnInput() override { m_Log.Add("module.Input"); }
  void OnPhysicsStep(float) override { m_Log.Add("module.Physics"); }
  void OnAnimate(float, float) override { m_Log.Add("module.Animate"); }
  void OnRender() override { m_Log.Add("module.Render"); }
  void OnFrameEnd() override { m_Log.Add("module.FrameEnd"); }

private:
  HookLog& m_Log;
};

TEST(FrameOrder, PhasesRunInTheHouseOrder) {
  HookLog log;  // outlives the engine, whose shutdown still reaches the recorders
  engine::Engine e;
  e.AddModule(std::make_unique<PhaseModule>(log));
  engine::Time::SetFixedDeltaTime(kFrame);  // exactly one fixed step a frame
  engine::GameObject::Create("a")->AddComponent<Recorder>(log, "a");
  e.Frame(kFrame);
  // Awake and OnEnable come before module.Input, while Start waits until after it and still
  // precedes the first FixedUpdate. In the physics and render phases the component hooks run ahead
  // of the module's; Animate falls between Update and LateUpdate, so LateUpdate sees the animated
  // pose.
  const std::vector<std::string> expected = {"a.Awake",        "a.OnEnable",   "module.Input",    "a.Start",
                                             "a.FixedUpdate",  "module.Physics", "a.Update",      "module.Animate",
                                             "a.LateUpdate",   "module.Render", "module.FrameEnd"};
  EXPECT_EQ(log.lines, expected);
}

TEST(FrameOrder, EveryObjectOfALoadedSceneWakesBeforeAnyStarts) {
  HookLog log;
  engine::Engine e;
  // The builder runs when the scene loads, not here, so it captures the log by reference and the
  // log has to live until then.
  engine::SceneManager::RegisterScene("TestScene", [&log](engine::Scene&) {
    for (const char* name : {"first", "second", "third"})
      engine::GameObject::Create(name)->AddComponent<Recorder>(log, name);
  });
  auto op = engine::SceneManager::LoadSceneAsync("TestScene", engine::LoadSceneMode::Single);
  ASSERT_TRUE(op);
  // Loading is finished by running frames. The limit of three keeps a load that never completes
  // from looping forever; the assertion after it then reports the failure.
  for (int i = 0; i < 3 && !op->isDone(); ++i) e.Frame(kFrame);
  ASSERT_TRUE(op->isDone());
  // IndexOf gives -1 for a line that was not logged. Taking the largest Awake index compares the
  // last object to wake with the first to start: a log of first.Awake, first.Start, second.Awake
  // would give 2 against 1 and fail.
  const int lastAwake = std::max({log.IndexOf("first.Awake"), log.IndexOf("second.Awake"), log.IndexOf("third.Awake")});
  const int firstStart = log.IndexOf("first.Start");
  ASSERT_GE(lastAwake, 0);
  ASSERT_GE(firstStart, 0);
  EXPECT_LT(lastAwake, firstStart);
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "TestScene");
}

class SelfDestroyer : public engine::Component {
public:
  bool destroyedHookRan = false;
  int updatesAfterDestroy = 0;
  bool destroyed = false;
  void Update() override {
    if (destroyed) ++updatesAfterDestroy;
    if (!destroyed) {
      // Destroys its own object from inside its own Update. The component can still write its flag
      // on the next line because removal waits for the end of the frame.
      engine::Destroy(&gameObject());
      destroyed = true;
    }
  }
  void OnDestroy() override { destroyedHookRan = true; }
};

TEST(Destruction, WaitsForTheEndOfTheFrameAndEmptiesHandles) {
  engine::Engine e;
  auto* object = engine::GameObject::Create("doomed");
  auto* self = object->AddComponent<SelfDestroyer>();
  engine::Handle<engine::GameObject> objectHandle(object);
  engine::Handle<SelfDestroyer> componentHandle(self);

  // Destroy asked for during Update: still alive and readable until the frame ends.
  struct Watcher : engine::Component {
    engine::Handle<SelfDestroyer> target;
    bool sawAliveInLateUpdate = false;
    // LateUpdate follows Update within the same frame, so a true handle here shows that the target
    // outlived its own request to be destroyed.
    void LateUpdate() override { sawAliveInLateUpdate = static_cast<bool>(target); }
  };
  auto* watcher = engine::GameObject::Create("watcher")->AddComponent<Watcher>();
  watcher->target = componentHandle;

  e.Frame(kFrame);
  EXPECT_TRUE(watcher->sawAliveInLateUpdate);
  // From here on the raw pointers object and self must not be used; the handles have turned empty
  // and get() returns null instead.
  EXPECT_FALSE(objectHandle);
  EXPECT_FALSE(componentHandle);
  EXPECT_EQ(componentHandle.get(), nullptr);
  e.Frame(kFrame);
  // Only the watcher's object is left.
  EXPECT_EQ(e.liveObjectCount(), 1u);
}

TEST(Destruction, HooksRunOnceForTheWholeHierarchy) {
  HookLog log;
  engine::Engine e;
  auto* parent = engine::GameObject::Create("parent");
  parent->AddComponent<Recorder>(log, "parent");
  // The child hangs under the parent's transform and is never destroyed directly, so its OnDestroy
  // can only come from the parent's.
  engine::GameObject::Create("child", &parent->transform())->AddComponent<Recorder>(log, "child");
  e.Frame(kFrame);
  engine::Destroy(parent);
  engine::Destroy(parent);  // twice is harmless
  // Drops the lines of the first frame, which include parent.Update. Without this the check that a
  // dying object does not update would find the old entry.
  log.lines.clear();
  e.Frame(kFrame);
  EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "parent.OnDestroy"), 1);
  EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "child.OnDestroy"), 1);
  EXPECT_EQ(log.IndexOf("parent.Update"), -1);  // a dying object does not update
  EXPECT_EQ(e.liveComponentCount(), 0u);
}

// An owner that takes another object (and its children) down with it, as a page's
// preview takes its stage.
class Owner : public engine::Component {
public:
  engine::Handle<engine::GameObject> owned;
  void OnDestroy() override {
    // The owned object may already be gone by the time this hook runs, in which case get() returns
    // null and there is nothing to destroy.
    if (engine::GameObject* o = owned.get()) engine::Destroy(o);
  }
};

TEST(Destruction, AnOnDestroyThatDestroysAnotherObjectRunsThatObjectsHooksBeforeFreeingIt) {
  HookLog log;
  engine::Engine e;
  auto* stage = engine::GameObject::Create("stage");
  stage->AddComponent<Recorder>(log, "stage");
  engine::GameObject::Create("figure", &stage->transform())->AddComponent<Recorder>(log, "figure");
  auto* page = engine::GameObject::Create("page");
  page->AddComponent<Owner>()->owned = engine::Handle<engine::GameObject>(stage);
  e.Frame(kFrame);
  engine::Destroy(page);
  // One frame must finish the whole chain: page is torn down, its Owner asks for stage to be
  // destroyed, and stage and figure then run their own hooks. A request made during the teardown
  // therefore cannot be left for the next frame, or the counts below would not be zero.
  e.Frame(kFrame);
  EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "stage.OnDestroy"), 1);
  EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "figure.OnDestroy"), 1);
  EXPECT_EQ(e.liveComponentCount(), 0u);
  EXPECT_EQ(e.liveObjectCount(), 0u);
}

TEST(Lifecycle, InactiveObjectsWakeWhenFirstActivatedAndDisabledOnesStartLater) {
  HookLog log;
  engine::Engine e;
  auto* sleeper = engine::GameObject::Create("sleeper");
  // Deactivated before the component is added, so that adding it does not wake it.
  sleeper->SetActive(false);
  sleeper->AddComponent<Recorder>(log, "s");
  auto* disabled = engine::GameObject::Create("disabled");
  engine::Component* d;
  {
    // Waking is put off until the scope closes, so the component is already disabled when Awake
    // runs. It is still woken, since its object is active, but Start is held back until it is
    // enabled.
    engine::Engine::BuildScope scope;  // configured before it wakes
    d = disabled->AddComponent<Recorder>(log, "d");
    d->SetEnabled(false);
  }
  e.Frame(kFrame);
  EXPECT_EQ(log.IndexOf("s.Awake"), -1);
  EXPECT_GE(log.IndexOf("d.Awake"), 0);
  EXPECT_EQ(log.IndexOf("d.Start"), -1);
  sleeper->SetActive(true);
  d->SetEnabled(true);
  e.Frame(kFrame);
  EXPECT_GE(log.IndexOf("s.Awake"), 0);
  EXPECT_GE(log.IndexOf("s.Start"), 0);
  EXPECT_GE(log.IndexOf("d.Start"), 0);
}

TEST(Time, FixedStepsFollowScaledTimeAndPauseAtScaleZero) {
  HookLog log;
  engine::Engine e;
  engine::GameObject::Create("a")->AddComponent<Recorder>(log, "a");
  engine::Time::SetFixedDeltaTime(0.02f);
  // Sixty frames of 1/60 s make 1 s. A frame covers only about 0.83 of a 0.02 s step, so the
  // remainder must carry over from frame to frame to reach 50 steps.
  for (int i = 0; i < 60; ++i) e.Frame(kFrame);
  EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "a.FixedUpdate"), 50);  // 1 s / 0.02 s
  EXPECT_NEAR(engine::Time::time(), 1.0f, 1e-4f);

  engine::Time::SetTimeScale(0.0f);
  log.lines.clear();
  for (int i = 0; i < 60; ++i) e.Frame(kFrame);
  EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "a.FixedUpdate"), 0);
  // Update keeps running once a frame at scale zero; only scaled time and the fixed steps stand
  // still, while unscaled time goes on from 1 s to 2 s.
  EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "a.Update"), 60);
  EXPECT_NEAR(engine::Time::time(), 1.0f, 1e-4f);
  EXPECT_NEAR(engine::Time::unscaledTime(), 2.0f, 1e-4f);
  EXPECT_EQ(engine::Time::frameCount(), 120);
}

TEST(Messages, ArriveOnTheNextFrameAtTheNamedObject) {
  engine::Engine e;
  struct Receiver : engine::Component {
    std::vector<std::string> got;
    bool OnMessage(const std::string& method, const std::string& argument) override {
      got.push_back(method + ":" + argument);
      return true;
    }
  };
  auto* receiver = engine::GameObject::Create("ZelApp")->AddComponent<Receiver>();
  e.PostMessage("ZelApp", "onReachabilityChanged", "2");
  // Posting only queues the message; it is delivered inside the next Frame, to the object found by
  // name.
  EXPECT_TRUE(receiver->got.empty());
  e.Frame(kFrame);
  EXPECT_EQ(receiver->got, std::vector<std::string>{"onReachabilityChanged:2"});
}

}  // namespace
