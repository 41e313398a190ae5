/*
 * Exercises the pieces that direct the camera and screen around a run: the tutorial camera rig,
 * the intro timeline, a director sending signals, the fade to black, the cheerleaders and the
 * background video. Each test builds its component in an engine scene, drives it through direct
 * calls, messages or reactivation, and steps frames where the effect needs time. Results are read
 * back from the camera, the run, the game flow and the log, which the fixture shares with the
 * components. Several expected values depend on the fixed step of 1/60 s.
 */
#include "support/CameraFixture.h"

#include "engine/GameObject.h"
#include "engine/render/Image.h"
#include "engine/timeline/PlayableDirector.h"
#include "presentation/camera/TimelineManager.h"
#include "presentation/camera/cCheerleaders.h"
#include "presentation/camera/cFTUECamera.h"
#include "presentation/camera/cFadeToBlack.h"
#include "presentation/camera/cVideoPlayer.h"
#include "engine/video/VideoPlayer.h"
#include "engine/Application.h"

#include <set>

namespace camera_test {
namespace {

// A tutorial rig of three positions, each looking at its child.
class FtueRig : public CameraFixture {
protected:
  // Places the positions at x = 0, 4 and 8, so that moving from one to the next changes the
  // camera's target. The base set-up runs first, then the rig is filled in stepping order.
  void SetUp() override {
    CameraFixture::SetUp();
    auto* object = engine::GameObject::Create("Rig");
    rig = object->AddComponent<cFTUECamera>();
    for (int i = 0; i < 3; ++i) {
      auto* position = engine::GameObject::Create("Position " + std::to_string(i), &object->transform());
      position->transform().SetPosition({static_cast<float>(i) * 4.0f, 3.0f, -55.0f});
      // The look-at point is the position's only child, which is why the test can find it as
      // GetChild(0).
      engine::GameObject::Create("LookAt", &position->transform())->transform().SetPosition({0.0f, 1.0f, -50.0f});
      rig->m_vCamPostions.push_back(&position->transform());
    }
  }
  cFTUECamera* rig = nullptr;
};

TEST_F(FtueRig, StepsThroughItsPositionsAndRefusesOnesItDoesNotHave) {
  rig->StartFtueState();
  EXPECT_EQ(camera->GetCameraMode(), cCameraManager::eCameraMode::FTUE);
  EXPECT_EQ(camera->m_TrackTarget, rig->m_vCamPostions[0]);
  EXPECT_EQ(camera->m_TargetLookAtPostion, rig->m_vCamPostions[0]->GetChild(0));

  // Stepping below index 0 must log the error and leave both the index and the camera's target as
  // they were.
  rig->DecrementCameraTarget();
  EXPECT_TRUE(Logged("Fatal: invalid index passed to camera controller"));
  EXPECT_EQ(rig->m_iCurrentTarget, 0);
  EXPECT_EQ(camera->m_TrackTarget, rig->m_vCamPostions[0]);

  rig->IncrementCameraTarget();
  rig->IncrementCameraTarget();
  EXPECT_EQ(rig->m_iCurrentTarget, 2);
  // Emptied so that the message logged by the refused decrement cannot satisfy the check after the
  // refused increment.
  logs.clear();
  rig->IncrementCameraTarget();
  EXPECT_TRUE(Logged("Fatal: invalid index passed to camera controller"));
  EXPECT_EQ(rig->m_iCurrentTarget, 2);
  EXPECT_EQ(camera->m_TrackTarget, rig->m_vCamPostions[2]);

  // The tutorial camera eases towards the position and turns towards its look-at point.
  const float before = glm::distance(camera->transform().position(), rig->m_vCamPostions[2]->position());
  // A single step of 0.02 s need not arrive, so only a shrinking distance is asked for.
  camera->StepCamera(0.02f);
  EXPECT_LT(glm::distance(camera->transform().position(), rig->m_vCamPostions[2]->position()), before);
}

TEST_F(FtueRig, EndingTheTutorialCameraGoesOnWithTheCountdownAndRemovesTheRig) {
  run->SetState(cGameModeManager::InGameState::Intro);
  rig->StartFtueState();
  // The handle turns false once the object is destroyed, so the removal can be checked without
  // touching the rig pointer, which no longer points to a live component by then.
  engine::Handle<engine::GameObject> object(&rig->gameObject());
  rig->EndFtueCamera();
  EXPECT_EQ(camera->GetCameraMode(), cCameraManager::eCameraMode::InGameCamera);
  EXPECT_EQ(run->GetGameState(), cGameModeManager::InGameState::Countdown);
  engine.Frame(kFrame);
  EXPECT_FALSE(object);
}

TEST_F(CameraFixture, IntroTimelineStopsWhenTheIntroIsCutShortAndReportsItsEnd) {
  TimelineManager* timeline = Main::TimelineManager.get();
  ASSERT_NE(timeline, nullptr);
  ASSERT_TRUE(timeline->m_IntroClip) << "the rig's intro timeline";
  EXPECT_TRUE(timeline->EndedIntro(false)) << "not started yet";
  // EndedIntro(false) only asks, while EndedIntro(true) also stops a running timeline. The order
  // of the calls below shows this: false while playing, true when cut short, and still true when
  // asked again.
  timeline->StartIntro();
  engine.Frame(kFrame);
  EXPECT_FALSE(timeline->EndedIntro(false));
  EXPECT_TRUE(timeline->EndedIntro(true));
  EXPECT_TRUE(timeline->EndedIntro(false)) << "stopped";

  // Played through, it ends by itself.
  timeline->StartIntro();
  // The extra 0.1 s gives about six frames of slack past the clip's end.
  RunFor(static_cast<float>(timeline->m_IntroClip->duration) + 0.1f);
  EXPECT_TRUE(timeline->EndedIntro(false));
}

// A director's signals reach the object their track is bound to, each once, in time.
class SignalReceiver : public engine::Component {
public:
  // Packs name, argument and frame number into one string such as "B:x@12", so one comparison
  // checks what arrived and when.
  bool OnMessage(const std::string& method, const std::string& argument) override {
    received.push_back(method + ":" + argument + "@" + std::to_string(engine::Time::frameCount()));
    return true;
  }
  std::vector<std::string> received;
};

TEST_F(CameraFixture, DirectorSendsEachSignalOnceToItsTrackBindingAndStopsAtTheEnd) {
  // B at 0.06 s is listed before A at 0.0 s, so receiving A first shows that signals go out by
  // time and not by their order in the data. "Own" gets no binding and falls back to the
  // director's object. C sits exactly on the 0.1 s end and must still be sent.
  auto asset = engine::TimelineAsset::FromJson(nlohmann::json::parse(R"({"name": "t", "duration": 0.1, "tracks": [
      {"name": "Bound", "signals": [{"time": 0.06, "function": "B", "parameter": "x"}, {"time": 0.0, "function": "A"}]},
      {"name": "Own", "signals": [{"time": 0.1, "function": "C"}]}]})"));
  ASSERT_TRUE(asset);
  auto* own = engine::GameObject::Create("Director");
  auto* director = own->AddComponent<engine::PlayableDirector>();
  auto* ownReceiver = own->AddComponent<SignalReceiver>();
  auto* bound = engine::GameObject::Create("Bound")->AddComponent<SignalReceiver>();
  director->playableAsset = asset;
  director->SetGenericBinding("Bound", &bound->gameObject());
  director->Play();
  // Play itself sends nothing; the signal at time zero is due in the next frame.
  const int start = engine::Time::frameCount() + 1;
  // Three times the timeline's length, so a director that looped or sent a signal twice would show
  // up in the counts below.
  RunFor(0.3f);
  EXPECT_EQ(director->state(), engine::PlayState::Paused);
  ASSERT_EQ(bound->received.size(), 2u);
  EXPECT_EQ(bound->received[0], "A:@" + std::to_string(start));
  // Three frames reach 0.05 s and the fourth 0.067 s, so the signal at 0.06 s falls in frame start
  // + 3.
  EXPECT_EQ(bound->received[1], "B:x@" + std::to_string(start + 3)) << "0.06 s in: the fourth frame at 60 a second";
  ASSERT_EQ(ownReceiver->received.size(), 1u);
  EXPECT_EQ(ownReceiver->received[0].substr(0, 2), "C:");

  std::string error;
  // A negative duration yields no asset and fills in the error text.
  EXPECT_FALSE(engine::TimelineAsset::FromJson(nlohmann::json::parse(R"({"duration": -1})"), &error));
  EXPECT_FALSE(error.empty());
}

TEST_F(CameraFixture, FadeTowardsBlackEndsTheIntroTimelineAndTowardsClearAsksForTheCleanUp) {
  auto* object = engine::GameObject::Create("Fade");
  auto* image = object->AddComponent<engine::Image>();
  image->SetColor(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
  auto* fade = object->AddComponent<cFadeToBlack>();
  fade->m_Blackscreen = image;
  engine.Frame(kFrame);
  EXPECT_EQ(Main::m_FadeBlackScreen.get(), fade);
  TimelineManager* timeline = Main::TimelineManager.get();
  timeline->StartIntro();
  fade->SetFadeState(cFadeToBlack::eFadeState::FADE_IN);
  engine.Frame(kFrame);
  EXPECT_NEAR(image->color().a, 3.0f * kFrame, 1e-4f) << "5 % of the way each frame at 60 frames a second";
  // At 5 % of the remaining way per frame, alpha is 1 - 0.95^n and passes 0.975 after about 72
  // frames; the limit of 200 only keeps a stuck fade from looping forever. The timeline ends one
  // frame after the threshold is passed.
  for (int i = 0; i < 200 && image->color().a < 0.975f; ++i) engine.Frame(kFrame);
  EXPECT_FALSE(timeline->EndedIntro(false)) << "nearly black is not yet black";
  engine.Frame(kFrame);
  EXPECT_TRUE(timeline->EndedIntro(false));
  EXPECT_FLOAT_EQ(camera->m_fCurrentSpeed, 300.0f);

  // Set to DONE first, so that UNLOAD_RESOURCES can only come from the fade. The message carries
  // the state by name, in the function and parameter form that timeline signals use.
  flow->m_Cleanup = cGameManager::eCleanup::DONE;
  fade->OnMessage("SetFadeState", "FADE_OUT");
  engine.Frame(kFrame);
  EXPECT_EQ(flow->m_Cleanup, cGameManager::eCleanup::UNLOAD_RESOURCES);
  EXPECT_LT(image->color().a, 0.975f);
  flow->m_Cleanup = cGameManager::eCleanup::DONE;
  for (int i = 0; i < 10; ++i) engine.Frame(kFrame);
  EXPECT_EQ(flow->m_Cleanup, cGameManager::eCleanup::DONE) << "asked once per fade, not every frame";
  // A frame in NORMAL separates the two fades, so the second FADE_OUT counts as a new one.
  fade->SetFadeState(cFadeToBlack::eFadeState::NORMAL);
  engine.Frame(kFrame);
  fade->SetFadeState(cFadeToBlack::eFadeState::FADE_OUT);
  engine.Frame(kFrame);
  EXPECT_EQ(flow->m_Cleanup, cGameManager::eCleanup::UNLOAD_RESOURCES) << "the next fade asks again";

  // Negative speeds are clamped to zero.
  fade->SetFadeSpeed(-2.0f);
  EXPECT_EQ(fade->m_fFadeSpeed, 0.0f);
}

// One parameter set: the number of dance variants and the blend values that may then be drawn.
struct DanceCase {
  int animCount;
  std::set<int> allowed;
};

class CheerleaderDance : public CameraFixture, public ::testing::WithParamInterface<DanceCase> {};

TEST_P(CheerleaderDance, TheWholeGroupDancesOneVariantEachTimeItIsSwitchedOn) {
  engine::GameObject* group = cCheerleaders::Build();
  ASSERT_NE(group, nullptr);
  auto* cheerleaders = group->GetComponent<cCheerleaders>();
  ASSERT_EQ(cheerleaders->m_Animators.size(), 5u);
  cheerleaders->m_AnimCount = GetParam().animCount;
  for (int round = 0; round < 8; ++round) {
    // Switching the group off and on triggers a new draw, now with the count set above. Eight
    // rounds repeat the check that all five animators got the same value.
    group->SetActive(false);
    group->SetActive(true);
    const float first = cheerleaders->m_Animators[0]->GetFloat(cCheerleaders::ANIM_DANCE_BLEND);
    EXPECT_TRUE(GetParam().allowed.contains(static_cast<int>(first))) << first;
    for (const auto& animator : cheerleaders->m_Animators)
      EXPECT_EQ(animator->GetFloat(cCheerleaders::ANIM_DANCE_BLEND), first);
  }
}

// One variant leaves only 0, two allow 0 or 1, and a count of zero must still give 0.
INSTANTIATE_TEST_SUITE_P(Variants, CheerleaderDance,
                         ::testing::Values(DanceCase{1, {0}}, DanceCase{2, {0, 1}}, DanceCase{0, {0}}));

TEST_F(CameraFixture, BackgroundVideoPlaysItsClipFromTheStreamingAssets) {
  cVideoPlayer* video = nullptr;
  {
    engine::Engine::BuildScope build;  // wakes with its file name set
    video = engine::GameObject::Create("Video")->AddComponent<cVideoPlayer>();
    video->m_ClipFileName = "menu_loop.mp4";
  }
  // Looked up after the build scope has closed, because the component creates its player on
  // waking, when the file name is already set.
  engine::VideoPlayer* player = video->m_Player.get();
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->url, engine::Application::streamingAssetsPath() + "/menu_loop.mp4");
  EXPECT_EQ(player->targetCameraAlpha, 1.0f);
  EXPECT_TRUE(player->isPlaying());
}

}  // namespace
}  // namespace camera_test
