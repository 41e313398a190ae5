// The frame walks only active and enabled components, from a list kept as they are
// enabled, disabled, activated and destroyed. Whatever a hook changes during a walk,
// each phase still goes in creation order, as if every component were asked in turn.
#include "support/EngineTestSupport.h"

#include "engine/Engine.h"
#include "engine/Time.h"

#include <gtest/gtest.h>

#include <functional>

using engine_test::HookLog;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Logs its updates by name; on the frame it is armed for, runs its action first.
class Actor : public engine::Component {
public:
  Actor(HookLog& log, std::string name) : m_Log(log), m_Name(std::move(name)) {}
  void Update() override {
    m_Log.Add(m_Name);
    if (action) std::exchange(action, nullptr)();
  }
  std::function<void()> action;

private:
  HookLog& m_Log;
  std::string m_Name;
};

class ActiveList : public ::testing::Test {
public:
  Actor* Make(const std::string& name, engine::Transform* parent = nullptr) {
    return engine::GameObject::Create(name, parent)->AddComponent<Actor>(log, name);
  }
  std::vector<std::string> Frame() {
    log.lines.clear();
    e.Frame(kFrame);
    return log.lines;
  }

protected:
  HookLog log;
  engine::Engine e;
};

using Names = std::vector<std::string>;

struct WalkCase {
  const char* what;
  // What b does in its update, given a, b and c (created in that order).
  std::function<void(Actor& a, Actor& b, Actor& c, ActiveList& test)> act;
  // Set up before the frame b acts in: which of them are disabled.
  bool aDisabled, cDisabled;
  Names thatFrame, nextFrame;
};

class DuringAWalk : public ActiveList, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(DuringAWalk, ThePhaseGoesOnInCreationOrder) {
  const WalkCase& test = GetParam();
  Actor* a = Make("a");
  Actor* b = Make("b");
  Actor* c = Make("c");
  Frame();  // all started
  a->SetEnabled(!test.aDisabled);
  c->SetEnabled(!test.cDisabled);
  b->action = [&] { test.act(*a, *b, *c, *this); };
  EXPECT_EQ(Frame(), test.thatFrame);
  EXPECT_EQ(Frame(), test.nextFrame);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DuringAWalk,
    ::testing::Values(
        WalkCase{"disabling_a_later_one_skips_it_at_once", [](Actor&, Actor&, Actor& c, ActiveList&) { c.SetEnabled(false); },
                 false, false, Names{"a", "b"}, Names{"a", "b"}},
        WalkCase{"enabling_a_later_one_updates_it_in_the_same_walk",
                 [](Actor&, Actor&, Actor& c, ActiveList&) { c.SetEnabled(true); }, false, true, Names{"a", "b", "c"},
                 Names{"a", "b", "c"}},
        WalkCase{"enabling_an_earlier_one_waits_for_the_next_frame",
                 [](Actor& a, Actor&, Actor&, ActiveList&) { a.SetEnabled(true); }, true, false, Names{"b", "c"},
                 Names{"a", "b", "c"}},
        WalkCase{"disabling_itself_leaves_the_rest_of_the_walk",
                 [](Actor&, Actor& b, Actor&, ActiveList&) { b.SetEnabled(false); }, false, false, Names{"a", "b", "c"},
                 Names{"a", "c"}},
        WalkCase{"disabling_an_earlier_one_leaves_the_rest_of_the_walk",
                 [](Actor& a, Actor&, Actor&, ActiveList&) { a.SetEnabled(false); }, false, false, Names{"a", "b", "c"},
                 Names{"b", "c"}},
        WalkCase{"destroying_a_later_one_skips_it_at_once",
                 [](Actor&, Actor&, Actor& c, ActiveList&) { engine::Destroy(&c.gameObject()); }, false, false,
                 Names{"a", "b"}, Names{"a", "b"}},
        WalkCase{"destroying_itself_and_an_earlier_one_leaves_the_rest_of_the_walk",
                 [](Actor& a, Actor& b, Actor&, ActiveList&) {
                   engine::Destroy(&a.gameObject());
                   engine::Destroy(&b);
                 },
                 false, false, Names{"a", "b", "c"}, Names{"c"}},
        WalkCase{"deactivating_a_later_object_skips_it_at_once",
                 [](Actor&, Actor&, Actor& c, ActiveList&) { c.gameObject().SetActive(false); }, false, false,
                 Names{"a", "b"}, Names{"a", "b"}},
        WalkCase{"a_component_made_in_the_walk_starts_and_updates_from_the_next_frame",
                 [](Actor&, Actor&, Actor&, ActiveList& test) { test.Make("d"); }, false, false, Names{"a", "b", "c"},
                 Names{"a", "b", "c", "d"}},
        WalkCase{"disabling_then_enabling_a_later_one_keeps_its_place",
                 [](Actor&, Actor&, Actor& c, ActiveList& test) {
                   c.SetEnabled(false);
                   test.Make("d");
                   c.SetEnabled(true);
                 },
                 false, false, Names{"a", "b", "c"}, Names{"a", "b", "c", "d"}}),
    [](const ::testing::TestParamInfo<WalkCase>& info) { return std::string(info.param.what); });

TEST_F(ActiveList, ActivatingAParentListsOnlyItsActiveChildrenAndInCreationOrder) {
  Make("first");
  Actor* parent = Make("parent");
  parent->gameObject().SetActive(false);
  Actor* sleeper = Make("sleeper", &parent->transform());
  sleeper->gameObject().SetActive(false);
  Make("child", &parent->transform());
  Make("last");
  EXPECT_EQ(Frame(), (Names{"first", "last"}));
  EXPECT_EQ(e.activeComponentCount(), 2u);

  parent->gameObject().SetActive(true);
  EXPECT_EQ(e.activeComponentCount(), 4u) << "the inactive child stays off the list";
  EXPECT_EQ(Frame(), (Names{"first", "parent", "child", "last"}));
  sleeper->gameObject().SetActive(true);
  EXPECT_EQ(Frame(), (Names{"first", "parent", "sleeper", "child", "last"}));

  // Deactivated again during the walk, the parent's later children are skipped at once.
  parent->action = [&] { parent->gameObject().SetActive(false); };
  EXPECT_EQ(Frame(), (Names{"first", "parent", "last"}));
  EXPECT_EQ(e.activeComponentCount(), 2u);
}

TEST_F(ActiveList, ComponentsOfHiddenObjectsAreNotWalked) {
  engine::GameObject* page = engine::GameObject::Create("page");
  page->SetActive(false);
  for (int i = 0; i < 500; ++i) engine::GameObject::Create("widget", &page->transform())->AddComponent<Actor>(log, "w");
  Make("shown");
  EXPECT_EQ(Frame(), (Names{"shown"}));
  EXPECT_EQ(e.activeComponentCount(), 1u);
  EXPECT_EQ(e.liveComponentCount(), 501u);
  engine::Destroy(page);
  Frame();
  EXPECT_EQ(e.liveComponentCount(), 1u);
  EXPECT_EQ(e.activeComponentCount(), 1u);
}

// Logs its late updates only: its class leaves Update and FixedUpdate to the base.
class LateActor : public engine::Component {
public:
  LateActor(HookLog& log, std::string name) : m_Log(log), m_Name(std::move(name)) {}
  void LateUpdate() override {
    m_Log.Add("late " + m_Name);
    if (action) std::exchange(action, nullptr)();
  }
  std::function<void()> action;

private:
  HookLog& m_Log;
  std::string m_Name;
};

TEST_F(ActiveList, EachPhaseWalksItsHooksInCreationOrderWhateverTheOthersLeaveToTheBase) {
  Actor* a = Make("a");
  auto* l = engine::GameObject::Create("l")->AddComponent<LateActor>(log, "l");
  Actor* b = Make("b");
  auto* both = b->gameObject().AddComponent<LateActor>(log, "b");
  EXPECT_EQ(Frame(), (Names{"a", "b", "late l", "late b"}));
  EXPECT_EQ(Frame(), (Names{"a", "b", "late l", "late b"})) << "passing the base hooks by changes nothing";

  // Unlisted and listed again, each comes back once, in its place in every phase.
  l->SetEnabled(false);
  a->SetEnabled(false);
  EXPECT_EQ(Frame(), (Names{"b", "late b"}));
  l->SetEnabled(true);
  a->SetEnabled(true);
  EXPECT_EQ(Frame(), (Names{"a", "b", "late l", "late b"}));
  EXPECT_EQ(e.activeComponentCount(), 4u);

  // Destroyed while passed by in one phase and walked in another, it leaves both.
  engine::Destroy(l);
  a->action = [&] { engine::Destroy(both); };
  EXPECT_EQ(Frame(), (Names{"a", "b"}));
  EXPECT_EQ(Frame(), (Names{"a", "b"}));
  EXPECT_EQ(e.activeComponentCount(), 2u);
}

TEST_F(ActiveList, AChangeInAWalkAmongBaseHooksGoesOnAfterTheOneCalled) {
  // The late walk meets a and b's base hooks, marks them, and l1 changes the list.
  Make("a");
  auto* l1 = engine::GameObject::Create("l1")->AddComponent<LateActor>(log, "l1");
  Make("b");
  auto* l2 = engine::GameObject::Create("l2")->AddComponent<LateActor>(log, "l2");
  engine::GameObject::Create("l3")->AddComponent<LateActor>(log, "l3");
  auto* l4 = engine::GameObject::Create("l4")->AddComponent<LateActor>(log, "l4");
  l4->SetEnabled(false);
  l1->action = [&] {
    l2->SetEnabled(false);
    l4->SetEnabled(true);
  };
  EXPECT_EQ(Frame(), (Names{"a", "b", "late l1", "late l3"})) << "l4 starts with the next frame";
  EXPECT_EQ(Frame(), (Names{"a", "b", "late l1", "late l3", "late l4"}));
}

}  // namespace
