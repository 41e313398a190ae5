/*
 * Feeds timed touch samples to an input manager between engine frames and checks which down, swipe
 * and up calls reach a recording receiver. The fixture puts an event system, its input module and
 * the manager on one object, steps a frame, then registers the receiver. A test pushes samples
 * stamped just after the current frame, runs the next frame and compares the recorded list. Two
 * parameter tables repeat this for screen densities and for input blockers. Screen density and the
 * sub-frame sampler are static state, so set-up and tear-down both put them back.
 */
#include "app/StandardModules.h"
#include "core/Main.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Canvas.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/StandaloneInputModule.h"
#include "platform/device/Activity.h"
#include "platform/device/DeviceWindow.h"
#include "run/input/IReceiveInput.h"
#include "run/input/SubFrameInput.h"
#include "run/input/cInputManager.h"
#include "services/AdFrameworkInterface.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::TouchPhase;

// Records every call; like the runner's controller it makes one move per press,
// on the first swipe call.
class TestReceiver : public IReceiveInput {
public:
  float GetMinimumSwipeLength() override { return minimumSwipe; }
  void ProcessTapDown(glm::vec2) override { calls.push_back("down"); }
  void ProcessTapUp(glm::vec2, glm::vec2) override {
    calls.push_back("up");
    moved = false;
  }
  void ProcessSwipe(glm::vec2 start, glm::vec2 end) override {
    calls.push_back("swipe");
    // The swipe is reported again for later samples of the same press, so the first one is kept as
    // the move and the rest are only logged as calls. ProcessTapUp clears the flag for the next
    // press.
    if (!moved) moves.push_back(end - start);
    moved = true;
  }
  float minimumSwipe = 50.0f;
  std::vector<std::string> calls;
  std::vector<glm::vec2> moves;
  bool moved = false;
};

class ScriptedAdverts : public AdFrameworkInterface {
public:
  bool IsActive() const override { return onScreen; }
  // Stays true until a test clears it; the advert blocker holds for as long as this reports an
  // advert on screen.
  bool onScreen = true;
};

class InputManagerTest : public ::testing::Test {
protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  void SetUp() override {
    // At the reference density the receiver's minimum of 50 counts as 50 pixels, which the swipe
    // distances in the tests below rely on.
    platform::DeviceWindow::SetHeadlessDpi(cInputManager::kReferenceDpi);
    SubFrameInput::Reset();
    input = AddStandardModules(engine, {.physics = false, .navigation = false, .device = false}).input;
    {
      engine::Engine::BuildScope build;
      auto* object = engine::GameObject::Create("EventSystem");
      events = object->AddComponent<engine::EventSystem>();
      module = object->AddComponent<engine::StandaloneInputModule>();
      // Set to true so that the first test can see the manager clear it; left at false the check
      // would pass without the manager doing anything.
      module->forceModuleActive = true;
      manager = object->AddComponent<cInputManager>();
    }
    engine.Frame(kFrame);
    manager->RegisterInputReceiver(&receiver, true);
  }
  void TearDown() override {
    // The density is static and SwipeLength changes it, so it must go back before another test in
    // the same process reads it.
    platform::DeviceWindow::SetHeadlessDpi(platform::DeviceWindow::kHeadlessDpi);
    SubFrameInput::Reset();
  }

  // A sample pushed between this frame and the next, `at` seconds after this frame.
  void Push(TouchPhase phase, glm::vec2 position, double at = 0.001) {
    // The stamp is relative to the last frame's unscaled time. A frame is about 0.0167 s, so the
    // offsets used here, 0.014 at most, all fall before the next frame. It is always finger 0, so
    // samples must be pushed in the order of one finger's life: began, moved, ended.
    input->PushTouch(0, phase, position, engine::Time::unscaledTimeAsDouble() + at);
  }
  // Both samples land in one frame at the same point, so the distance is zero and the expected
  // calls are a down and an up with no swipe.
  void Tap(glm::vec2 position) {
    Push(TouchPhase::Began, position, 0.001);
    Push(TouchPhase::Ended, position, 0.002);
  }

  engine::Engine engine;
  engine::Input* input = nullptr;
  engine::EventSystem* events = nullptr;
  engine::StandaloneInputModule* module = nullptr;
  cInputManager* manager = nullptr;
  TestReceiver receiver;
};

TEST_F(InputManagerTest, WakesRegisteredWithItsModuleNotForced) {
  EXPECT_EQ(Main::InputManager.get(), manager);
  EXPECT_FALSE(module->forceModuleActive);
}

// The distances from the start are 40, 80, 120 and 130 against a minimum of 50. The first is too
// short, the next two give a swipe each, and the ending sample gives the third swipe before its
// up. The move recorded is the one at 180, hence (80, 0).
TEST_F(InputManagerTest, SwipeInsideOneFrameGivesOneMove) {
  Push(TouchPhase::Began, {100, 100}, 0.001);
  Push(TouchPhase::Moved, {140, 100}, 0.004);
  Push(TouchPhase::Moved, {180, 100}, 0.008);
  Push(TouchPhase::Moved, {220, 100}, 0.012);
  Push(TouchPhase::Ended, {230, 100}, 0.014);
  engine.Frame(kFrame);
  EXPECT_EQ(receiver.calls, (std::vector<std::string>{"down", "swipe", "swipe", "swipe", "up"}));
  ASSERT_EQ(receiver.moves.size(), 1u);
  EXPECT_EQ(receiver.moves[0], glm::vec2(80, 0));
  EXPECT_FALSE(manager->IsPressed());
  EXPECT_FALSE(manager->HasSwiped());

  engine.Frame(kFrame);  // the finger's end shows in the frame's touches now: nothing more
  EXPECT_EQ(receiver.calls.size(), 5u);
}

TEST_F(InputManagerTest, SubstituteSeesOnlyOneSamplePerFrameAndLosesAQuickSwipe) {
  // Without an agent in the activity the substitute answers from the frame's touches.
  auto activity = platform::Activity::Current();
  // The agent is kept so that the end of the test can put it back; the activity is the shared
  // current one and outlives this test.
  const platform::JavaValue agent = activity->GetField(SubFrameInput::kAgentField);
  activity->SetField(SubFrameInput::kAgentField, platform::JavaValue{});
  // The reset has to follow the cleared field, so that the next request for an agent looks at the
  // activity again and settles on the substitute.
  SubFrameInput::Reset();
  EXPECT_EQ(SubFrameInput::inputAgent()->getClassName(), SubFrameInput::kSubstituteClass);

  // Both samples fall in one frame, so the press is first seen at 200. The release is at 200 too,
  // which makes the distance 0 although the finger travelled 100.
  Push(TouchPhase::Began, {100, 100}, 0.001);
  Push(TouchPhase::Moved, {200, 100}, 0.004);
  engine.Frame(kFrame);
  EXPECT_EQ(receiver.calls, (std::vector<std::string>{"down"}));
  Push(TouchPhase::Ended, {200, 100}, 0.001);
  engine.Frame(kFrame);
  // the press began where the finger was at the end of its first frame
  EXPECT_EQ(receiver.calls, (std::vector<std::string>{"down", "up"}));

  activity->SetField(SubFrameInput::kAgentField, agent);
}

struct DensityCase {
  float dpi;
  float minimum;
  float expected;
};

class SwipeLength : public InputManagerTest, public ::testing::WithParamInterface<DensityCase> {};

TEST_P(SwipeLength, ScalesWithTheScreenDensity) {
  platform::DeviceWindow::SetHeadlessDpi(GetParam().dpi);
  receiver.minimumSwipe = GetParam().minimum;
  // SetUp registered the receiver under the default density and length, so it is registered again
  // once both new values are in place.
  manager->RegisterInputReceiver(&receiver, true);
  EXPECT_FLOAT_EQ(manager->m_fSwipeMinimumLength, GetParam().expected);

  // just short of the length is a tap; the length itself is a swipe
  Push(TouchPhase::Began, {100, 100});
  // With an expected length of 100 this ends at 199, a distance of 99, and stays a tap. The second
  // press ends at 200, exactly 100, and counts as a swipe, so the limit is inclusive.
  Push(TouchPhase::Ended, {100 + GetParam().expected - 1, 100}, 0.002);
  engine.Frame(kFrame);
  Push(TouchPhase::Began, {100, 100});
  Push(TouchPhase::Ended, {100 + GetParam().expected, 100}, 0.002);
  engine.Frame(kFrame);
  EXPECT_EQ(receiver.calls, (std::vector<std::string>{"down", "up", "down", "swipe", "up"}));
}

INSTANTIATE_TEST_SUITE_P(Table, SwipeLength,
                         ::testing::Values(DensityCase{424.0f, 50.0f, 100.0f}, DensityCase{212.0f, 50.0f, 50.0f},
                                           DensityCase{318.0f, 40.0f, 60.0f}));

// A 200 x 100 button in the bottom-left corner of an overlay canvas.
void AddCornerButton() {
  auto* canvasObject = engine::GameObject::Create("Canvas");
  canvasObject->AddComponent<engine::RectTransform>();
  canvasObject->AddComponent<engine::Canvas>();
  auto* buttonObject = engine::GameObject::Create("Button", &canvasObject->transform());
  auto* rect = buttonObject->AddComponent<engine::RectTransform>();
  // Both anchors and the pivot sit on the canvas's lower-left corner, so sizeDelta is the button's
  // full size and it covers 0 to 200 by 0 to 100.
  rect->anchorMin = rect->anchorMax = rect->pivot = glm::vec2(0.0f);
  rect->sizeDelta = {200, 100};
  buttonObject->AddComponent<engine::Image>();
  buttonObject->AddComponent<engine::Button>();
}

TEST_F(InputManagerTest, TouchThatBeginsOnAButtonIsNeverAPress) {
  AddCornerButton();
  engine.Frame(kFrame);
  // Without this check the empty call list below could also mean that the button was never found
  // under the finger.
  ASSERT_TRUE(manager->IsPositionOverUIObject({50, 50}));

  Push(TouchPhase::Began, {50, 50});
  // The finger travels 550 pixels, far past the minimum, and ends off the button. What keeps the
  // receiver silent is therefore where the touch began.
  Push(TouchPhase::Moved, {600, 50}, 0.004);
  Push(TouchPhase::Ended, {600, 50}, 0.006);
  engine.Frame(kFrame);
  EXPECT_TRUE(receiver.calls.empty());

  Tap({500, 300});  // beside it
  engine.Frame(kFrame);
  EXPECT_EQ(receiver.calls, (std::vector<std::string>{"down", "up"}));
}

// A high-density window reports touches in points, half the frame's pixels: the
// button's 200 x 100 pixels are 100 x 50 of its points.
TEST_F(InputManagerTest, ButtonTestOfAHighDensityWindowIsInTheFramesPixels) {
  engine::GraphicsDevice::Settings settings;
  settings.backend = engine::GraphicsBackend::Null;
  engine::GraphicsDevice::Initialize(settings);
  // Giving the input half the frame's width and height makes one point two pixels. (90, 40)
  // becomes (180, 80), inside the button, while (150, 40) becomes (300, 80), beyond its 200
  // pixels.
  input->SetScreen({settings.width / 2, settings.height / 2}, engine::Input::screenDpi());
  AddCornerButton();
  engine.Frame(kFrame);
  EXPECT_TRUE(manager->IsPositionOverUIObject({90, 40}));
  EXPECT_FALSE(manager->IsPositionOverUIObject({150, 40})) << "inside 200 points, but 300 pixels in";
  // The device is started through static calls, so it is shut down here rather than left running
  // for the next test.
  engine::GraphicsDevice::Shutdown();
}

// The two flags are independent: one says whether taps stop reaching the receiver, the other
// whether the event system and its module are both switched off.
struct BlockerCase {
  cInputManager::InputBlocker blocker;
  bool stopsGameTouches;
  bool stopsInterface;
};

class Blockers : public InputManagerTest, public ::testing::WithParamInterface<BlockerCase> {};

TEST_P(Blockers, MaskGameTouchesAndInterface) {
  auto* adverts = engine::GameObject::Create("Adverts")->AddComponent<ScriptedAdverts>();
  engine.Frame(kFrame);
  manager->SetInputBlockerActive(GetParam().blocker, true);
  // Checked before another frame runs, so SetInputBlockerActive must switch the components within
  // the call itself.
  EXPECT_EQ(events->enabled(), !GetParam().stopsInterface);
  EXPECT_EQ(module->enabled(), !GetParam().stopsInterface);
  // Holds for all six blockers, even GameEventSystem, which lets game touches through.
  EXPECT_TRUE(manager->IsInputBlocked());

  Tap({300, 300});
  engine.Frame(kFrame);
  EXPECT_EQ(receiver.calls.empty(), GetParam().stopsGameTouches);
  adverts->onScreen = false;
}

// The first three blockers stop both sides, the two touch blockers leave the interface working,
// and GameEventSystem stops the interface alone.
INSTANTIATE_TEST_SUITE_P(
    Table, Blockers,
    ::testing::Values(BlockerCase{cInputManager::AdFramework, true, true}, BlockerCase{cInputManager::Tutorial, true, true},
                      BlockerCase{cInputManager::Purchasing, true, true},
                      BlockerCase{cInputManager::GameTouchInput, true, false},
                      BlockerCase{cInputManager::TouchInputNextFrame, true, false},
                      BlockerCase{cInputManager::GameEventSystem, false, true}));

TEST_F(InputManagerTest, AdvertBlockerLiftsTheFrameAfterTheAdvertEnds) {
  auto* adverts = engine::GameObject::Create("Adverts")->AddComponent<ScriptedAdverts>();
  engine.Frame(kFrame);
  manager->SetInputBlockerActive(cInputManager::AdFramework, true);
  Tap({300, 300});
  engine.Frame(kFrame);
  EXPECT_TRUE(receiver.calls.empty());
  EXPECT_FALSE(events->enabled());

  adverts->onScreen = false;
  engine.Frame(kFrame);  // this frame's touches are still blocked; the blocker lifts at its end
  EXPECT_FALSE(manager->IsInputBlocked());
  EXPECT_TRUE(events->enabled());
  Tap({300, 300});
  engine.Frame(kFrame);
  // One down and one up: the tap made under the advert was dropped, not held back and delivered
  // once the blocker lifted.
  EXPECT_EQ(receiver.calls, (std::vector<std::string>{"down", "up"}));
}

TEST_F(InputManagerTest, NextFrameBlockerLastsOneFrame) {
  // Nothing switches this blocker off again; running a frame is enough to clear it.
  manager->SetInputBlockerActive(cInputManager::TouchInputNextFrame, true);
  engine.Frame(kFrame);
  EXPECT_FALSE(manager->IsInputBlocked());
}

TEST_F(InputManagerTest, OtherReceiverCannotUnregisterTheCurrentOne) {
  TestReceiver other;
  // Unregistering takes effect only for the receiver that is current, so an object that goes away
  // late cannot cut off its successor.
  manager->RegisterInputReceiver(&other, false);
  EXPECT_EQ(manager->m_InputReceiver, &receiver);
  manager->RegisterInputReceiver(&receiver, false);
  EXPECT_EQ(manager->m_InputReceiver, nullptr);
  // With no receiver left, a tap must pass through the manager without a call being made.
  Tap({300, 300});
  engine.Frame(kFrame);
  EXPECT_TRUE(receiver.calls.empty());
}

TEST_F(InputManagerTest, EngineTouchBeganOrEndedThisFrame) {
  glm::vec2 at{0.0f};
  // The flag picks the phase, true for began and false for ended, and the position is written to
  // the first argument. Before any touch there is nothing to report, so the answer is false.
  EXPECT_FALSE(manager->IsPressed(at, true));
  Push(TouchPhase::Began, {10, 20});
  engine.Frame(kFrame);
  EXPECT_TRUE(manager->IsPressed(at, true));
  EXPECT_EQ(at, glm::vec2(10, 20));
  EXPECT_FALSE(manager->IsPressed(at, false));
}

}  // namespace
