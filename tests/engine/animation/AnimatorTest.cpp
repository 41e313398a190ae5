/*
 * Checks the animator's state machine: transitions by trigger, condition and exit time, the hooks
 * called along the way, and the rejection of bad controller data. The fixture builds a controller
 * from JSON and gives each of its four states a Recorder, which writes into the fixture's list of
 * calls. Most tests set parameters and then run frames, as a parameter only has an effect once the
 * animator is next advanced.
 */
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using engine::Animator;
using engine::AnimatorConditionMode;
using engine::AnimatorController;
using engine::AnimatorControllerParameterType;
using engine::AnimatorStateInfo;

// Records every hook call as "enter:State", "update:State@t", "exit:State".
struct Recorder : engine::StateMachineBehaviour {
  // Shared by every Recorder, including those built by a registered factory that has no access to
  // the fixture. The hooks use it unchecked, so it must be set before any state is entered.
  static inline std::vector<std::string>* log = nullptr;
  std::string state;
  explicit Recorder(std::string s = "") : state(std::move(s)) {}
  void OnStateEnter(Animator&, const AnimatorStateInfo&) override { log->push_back("enter:" + state); }
  void OnStateUpdate(Animator&, const AnimatorStateInfo& info) override {
    // Cuts the time to two decimals, so 0.5 is printed as "0.500000" and logged as "0.50".
    log->push_back("update:" + state + "@" + std::to_string(info.normalizedTime).substr(0, 4));
  }
  void OnStateExit(Animator&, const AnimatorStateInfo&) override { log->push_back("exit:" + state); }
};

const char* kPageLike = R"({
  "name": "test",
  "parameters": [{"name": "In", "type": "trigger"}, {"name": "Speed", "type": "float", "default": 0.5},
                 {"name": "Open", "type": "bool"}, {"name": "Count", "type": "int", "default": 2}],
  "default_state": "Off",
  "states": [{"name": "Off", "loop": true}, {"name": "Opening", "length": 0.5}, {"name": "On", "loop": true},
             {"name": "Fast", "length": 1.0}],
  "transitions": [{"from": "Off", "to": "Opening", "conditions": [{"parameter": "In"}]},
                  {"from": "Opening", "to": "On", "exit_time": 1.0},
                  {"from": "On", "to": "Fast", "conditions": [{"parameter": "Speed", "mode": "greater", "threshold": 1},
                                                              {"parameter": "Open", "mode": "if"}]},
                  {"from": "any", "to": "Off", "conditions": [{"parameter": "Count", "mode": "equals", "threshold": 0}]}]
})";

class AnimatorTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Set before the first frame, since entering the default state already calls a hook.
    Recorder::log = &calls;
    std::string error;
    controller = AnimatorController::FromJson(nlohmann::json::parse(kPageLike), &error);
    ASSERT_TRUE(controller) << error;
    animator = engine::GameObject::Create("A")->AddComponent<Animator>();
    animator->SetController(controller);
    for (const char* s : {"Off", "Opening", "On", "Fast"}) animator->AddStateBehaviour(s, std::make_unique<Recorder>(s));
  }
  void TearDown() override { Recorder::log = nullptr; }

  engine::Engine engine;
  std::vector<std::string> calls;
  std::shared_ptr<AnimatorController> controller;
  Animator* animator = nullptr;
};

TEST_F(AnimatorTest, TriggerThenExitTimeWalksTheStatesWithHooksInOrder) {
  engine.Frame(0.1f);  // enters the default state
  engine.Frame(0.1f);
  EXPECT_TRUE(animator->IsInState("Off"));
  animator->SetTrigger("In");
  engine.Frame(0.1f);
  EXPECT_TRUE(animator->IsInState("Opening"));
  EXPECT_FALSE(animator->GetBool("In")) << "the transition uses the trigger up";
  engine.Frame(0.25f);
  engine.Frame(0.25f);  // 0.5 s: the clip has played out
  EXPECT_TRUE(animator->IsInState("On"));
  engine.Frame(0.1f);
  // A frame that changes state logs only the exit and the enter, with no update for either state.
  // Opening lasts 0.5 s, so the first 0.25 s frame logs 0.50 and the second reaches its exit time
  // and moves on. Off and On have no length and report 1.00 after a 0.1 s frame.
  const std::vector<std::string> expected = {"enter:Off",      "update:Off@1.00", "exit:Off",   "enter:Opening",
                                             "update:Opening@0.50", "exit:Opening", "enter:On", "update:On@1.00"};
  EXPECT_EQ(calls, expected);
}

TEST_F(AnimatorTest, ConditionsOnEveryParameterKindAndAnyState) {
  animator->Play("On");
  // Speed 2 is above the threshold of 1, but Open is still false, so the transition to Fast has to
  // wait.
  animator->SetFloat("Speed", 2.0f);
  engine.Frame(0.1f);
  EXPECT_TRUE(animator->IsInState("On")) << "both conditions must hold";
  animator->SetBool(Animator::StringToHash("Open"), true);
  engine.Frame(0.1f);
  EXPECT_TRUE(animator->IsInState("Fast"));
  // Count starts at 2, which keeps the "any" transition quiet until now. Fast has no transition of
  // its own, so only that one can lead to Off.
  animator->SetInteger("Count", 0);
  engine.Frame(0.1f);
  EXPECT_TRUE(animator->IsInState("Off"));
  EXPECT_EQ(animator->GetInteger("Count"), 0);
  EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 2.0f);
}

TEST_F(AnimatorTest, UnscaledAnimatorRunsWhileTimeIsStopped) {
  engine::Time::SetTimeScale(0.0f);
  auto* scaled = engine::GameObject::Create("B")->AddComponent<Animator>();
  scaled->SetController(controller);
  animator->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
  engine.Frame(0.1f);
  animator->SetTrigger("In");
  scaled->SetTrigger("In");
  // One second of unscaled time, enough to play the 0.5 s Opening through to On. The scaled
  // animator also takes the trigger, as that transition needs no time to pass, but then stays at
  // the very start of Opening.
  for (int i = 0; i < 10; ++i) engine.Frame(0.1f);
  EXPECT_TRUE(animator->IsInState("On"));
  EXPECT_TRUE(scaled->IsInState("Opening"));
  EXPECT_FLOAT_EQ(scaled->GetCurrentAnimatorStateInfo().normalizedTime, 0.0f);
  engine::Time::SetTimeScale(1.0f);
}

TEST_F(AnimatorTest, DisabledAnimatorKeepsItsStateAndTriggers) {
  engine.Frame(0.1f);
  animator->SetEnabled(false);
  // Set while the animator is disabled: the trigger is kept, not dropped, and is used on the first
  // frame after it is enabled again.
  animator->SetTrigger("In");
  engine.Frame(0.1f);
  EXPECT_TRUE(animator->IsInState("Off"));
  animator->SetEnabled(true);
  engine.Frame(0.1f);
  EXPECT_TRUE(animator->IsInState("Opening"));
}

TEST_F(AnimatorTest, HooksNamedByTheControllerAreCreatedFromRegisteredTypes) {
  engine::StateMachineBehaviour::RegisterType("TestRecorder", [] { return std::make_unique<Recorder>("named"); });
  auto json = nlohmann::json::parse(kPageLike);
  // State 0 is Off, the default, so its hook is called on the first frame. The second name was
  // never registered; the controller still loads and the known hook still works.
  json["states"][0]["behaviours"] = {"TestRecorder", "NoSuchHook"};
  auto named = AnimatorController::FromJson(json);
  ASSERT_TRUE(named);
  auto* other = engine::GameObject::Create("C")->AddComponent<Animator>();
  other->SetController(named);
  engine.Frame(0.1f);
  EXPECT_NE(other->GetBehaviour<Recorder>(), nullptr);
  EXPECT_NE(std::find(calls.begin(), calls.end(), "enter:named"), calls.end());
}

// Destroys another animator's object when its state is entered.
struct Destroyer : engine::StateMachineBehaviour {
  // Must be set before the state is entered, and the object must still be alive at that moment.
  engine::GameObject* target = nullptr;
  void OnStateEnter(Animator&, const AnimatorStateInfo&) override { engine::Destroy(target); }
};

TEST_F(AnimatorTest, AnimatorDestroyedByAnEarlierHookIsNotAdvancedThatFrame) {
  auto* later = engine::GameObject::Create("Later")->AddComponent<Animator>();
  later->SetController(controller);
  auto hook = std::make_unique<Destroyer>();
  hook->target = &later->gameObject();
  // Joins the Recorder already on this state, so the first animator still logs its own calls.
  animator->AddStateBehaviour("Off", std::move(hook));
  later->AddStateBehaviour("Off", std::make_unique<Recorder>("later"));
  const engine::Handle<Animator> laterHandle(later);  // taken while it lives
  engine.Frame(0.1f);  // the first animator enters "Off" and destroys the later one first
  // The later animator would have entered Off in this same frame. Being marked for destruction is
  // enough to skip it, even though its object is only removed when the frame ends.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "enter:later"), 0);
  EXPECT_FALSE(laterHandle) << "removed at the frame's end";
  engine.Frame(0.1f);
  // The first frame only enters Off and the second updates it, hence exactly one update.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "update:Off@1.00"), 1) << "the first goes on";
}

TEST(AnimatorControllerTest, BadAssetsAreRejectedWithAReason) {
  // Each text breaks one rule: no states, an unknown default state, an unknown parameter type, a
  // transition to a state that does not exist, a condition on an undeclared parameter, and a
  // negative length.
  const char* cases[] = {
      R"({"states": []})",
      R"({"states": [{"name": "A"}], "default_state": "B"})",
      R"({"parameters": [{"name": "p", "type": "colour"}], "states": [{"name": "A"}]})",
      R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "Z"}]})",
      R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A", "conditions": [{"parameter": "q"}]}]})",
      R"({"states": [{"name": "A", "length": -1}]})",
  };
  for (const char* text : cases) {
    // Fresh for each case, so a reason left by an earlier one cannot pass the check for an empty
    // message.
    std::string error;
    EXPECT_FALSE(AnimatorController::FromJson(nlohmann::json::parse(text), &error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}

}  // namespace
