/*
 * Turns a JSON rig description into the live camera hierarchy: three anchors and a holder under
 * the given parent, with the camera object under the holder. Build registers the state behaviours,
 * creates the objects and gives the manager its references before returning it. Absent keys take
 * defaults or leave a reference null, so an empty rig still yields a camera. AttachFadeToBlack is
 * a separate step that works on an interface page and reaches the rig only through the timeline
 * manager, to bind the fade.
 */
#include "presentation/camera/cCameraRig.h"

#include "core/cJsonIO.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/physics/LayerMask.h"
#include "engine/Log.h"
#include "engine/Mathf.h"
#include "engine/Resources.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioListener.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/timeline/PlayableDirector.h"
#include "core/Main.h"
#include "ui/cUIManager.h"
#include "presentation/camera/cCameraData.h"
#include "presentation/camera/cCameraManager.h"
#include "presentation/camera/cCelebrationCameraListener.h"
#include "presentation/camera/cDefaultReplayListener.h"
#include "presentation/camera/cFadeToBlack.h"
#include "presentation/camera/cFadeToBlackListener.h"
#include "presentation/camera/cIntroCameraEnd.h"
#include "presentation/camera/cIntroPlayerOffset.h"
#include "presentation/camera/cPostProcessingStack.h"
#include "presentation/camera/cReplayStartListener.h"
#include "presentation/camera/TimelineManager.h"

#include <nlohmann/json.hpp>

namespace {

// The key serves twice, as the object's name and as the entry holding its pose. The pose goes in
// through the world setters, so the parent's offset is not added to it, and an absent entry leaves
// the anchor at the world origin without rotation.
engine::Transform* Anchor(const nlohmann::json& rig, const char* key, engine::Transform* parent) {
  auto* anchor = engine::GameObject::Create(key, parent);
  const nlohmann::json pose = rig.value(key, nlohmann::json::object());
  anchor->transform().SetPosition(cJsonIO::Vec3Or(pose, "position", glm::vec3(0.0f)));
  anchor->transform().SetRotation(engine::Mathf::Euler(cJsonIO::Vec3Or(pose, "euler", glm::vec3(0.0f))));
  return &anchor->transform();
}

// An absent or empty path means the rig has no such controller and gives null silently; a path
// that fails to load is logged and also gives null.
std::shared_ptr<const engine::AnimatorController> Controller(const nlohmann::json& rig, const char* key) {
  const std::string path = rig.value(key, std::string());
  if (path.empty()) return nullptr;
  auto controller = engine::AnimatorController::Load(path);
  if (!controller) engine::Log::Error("[cCameraRig] (Build) {0} \"{1}\" could not be loaded", key, path);
  return controller;
}

}  // namespace

// The strings are the names controller data uses for these types, so a renamed class must keep its
// string or the data must change with it.
void cCameraRig::RegisterStateHooks() {
  using engine::StateMachineBehaviour;
  StateMachineBehaviour::RegisterType<cIntroCameraEnd>("cIntroCameraEnd");
  StateMachineBehaviour::RegisterType<cIntroPlayerOffset>("cIntroPlayerOffset");
  StateMachineBehaviour::RegisterType<cCelebrationCameraListener>("cCelebrationCameraListener");
  StateMachineBehaviour::RegisterType<cReplayStartListener>("cReplayStartListener");
  StateMachineBehaviour::RegisterType<cDefaultReplayListener>("cDefaultReplayListener");
  StateMachineBehaviour::RegisterType<cFadeToBlackListener>("cFadeToBlackListener");
}

cFadeToBlack* cCameraRig::AttachFadeToBlack() {
  cUIManager* ui = Main::UIManager.get();
  cPage* page = ui ? ui->TryGetPage(cPage::ePage::FADE_TO_BLACK_SCREEN) : nullptr;
  engine::GameObject* content = page ? page->m_PageObject : nullptr;
  if (!content) return nullptr;
  // The fade doubles as the mark that the page is already set up: without this return a second
  // call would stack another black image and another state listener.
  if (auto* fade = content->GetComponent<cFadeToBlack>()) return fade;
  engine::Engine::BuildScope build;
  auto* black = engine::GameObject::Create("Blackscreen", &content->transform());
  black->AddComponent<engine::RectTransform>()->Fill();
  auto* image = black->AddComponent<engine::Image>();
  image->SetColor(engine::Color(0.0f, 0.0f, 0.0f, kFadeRestAlpha));
  auto* fade = content->AddComponent<cFadeToBlack>();
  fade->m_Blackscreen = image;
  // The page's rest state once shown: the cut happens behind full black.
  if (engine::Animator* animator = page->GetAnimator())
    animator->AddStateBehaviour("Shown", std::make_unique<cFadeToBlackListener>());
  // Later calls return at the existing fade and never get here, so the timeline manager has to be
  // registered before the first successful call for the binding to be made.
  if (TimelineManager* timeline = Main::TimelineManager.get())
    if (auto* director = timeline->GetComponent<engine::PlayableDirector>()) director->SetGenericBinding("Fade", content);
  return fade;
}

cCameraManager* cCameraRig::Build(engine::Transform* parent, const std::string& rigPath) {
  // Static, so the reference below has a lasting object to bind to when the file is missing.
  static const nlohmann::json kEmpty = nlohmann::json::object();
  const auto file = engine::Resources::LoadJson(rigPath);
  if (!file) engine::Log::Error("[cCameraRig] (Build) {0} is missing; the camera has no anchors or cut-scenes", rigPath);
  const nlohmann::json& rig = file ? *file : kEmpty;
  RegisterStateHooks();

  // Wired up whole before the camera wakes: it goes to its title anchor then.
  engine::Engine::BuildScope build;
  // The anchors hang from the parent, not the holder, so they stay put while clips move the
  // holder.
  engine::Transform* title = Anchor(rig, "m_TitleScreenAnchor", parent);
  engine::Transform* start = Anchor(rig, "m_GameplayStartAnchor", parent);
  engine::Transform* cheerleaders = Anchor(rig, "m_CheerleaderAnchor", parent);

  auto* holder = engine::GameObject::Create("CameraHolder", parent);
  auto* animator = holder->AddComponent<engine::Animator>();
  auto* clips = holder->AddComponent<engine::ClipPlayer>();
  // The intro timeline, started by the flight clip's "StartIntro" event.
  auto* director = holder->AddComponent<engine::PlayableDirector>();
  if (const std::string path = rig.value("m_IntroTimeline", std::string()); !path.empty()) {
    director->playableAsset = engine::TimelineAsset::Load(path);
    if (!director->playableAsset) engine::Log::Error("[cCameraRig] (Build) the intro timeline \"{0}\" could not be loaded", path);
  }
  // Shares the holder with the director, which AttachFadeToBlack looks up through this component.
  holder->AddComponent<TimelineManager>();
  if (const std::string path = rig.value("m_Clips", std::string()); !path.empty()) {
    if (auto library = engine::AnimationClipLibrary::Load(path)) clips->SetClips(library);
    else engine::Log::Error("[cCameraRig] (Build) the camera clips \"{0}\" could not be loaded", path);
  }

  auto* object = engine::GameObject::Create(kCameraName, &holder->transform());
  object->SetTag("MainCamera");
  auto* camera = object->AddComponent<engine::Camera>();
  // The game hears from the camera; the audio object attaches itself here.
  object->AddComponent<engine::AudioListener>();
  const nlohmann::json view = rig.value("m_Camera", nlohmann::json::object());
  // The planes default separately: a rig giving only a far value of 500 gets 0.3 and 500.
  camera->SetClipPlanes(view.value("near", 0.3f), view.value("far", 1000.0f));
  // Black where nothing is drawn, as before any camera existed; a stadium brings its sky.
  camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
  camera->SetBackgroundColor(engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
  // The interface's own scene objects (the menu background) are the interface camera's.
  camera->SetCullingMask(~static_cast<int>(engine::LayerMask::GetMask({"UI"}).value));
  object->AddComponent<cPostProcessingStack>();
  auto* manager = object->AddComponent<cCameraManager>();
  // The manager lives on the camera object but the animator is on the holder above it, so both are
  // handed over here.
  manager->m_CameraHolder = holder;
  manager->m_Animator = animator;
  if (const std::string path = rig.value("m_CameraData", std::string()); !path.empty())
    manager->m_CameraData = cCameraData::Load(path);
  // The controllers are only stored here; the build sets none of them on the animator.
  manager->m_IntroCameraController = Controller(rig, "m_IntroCameraController");
  manager->m_CelebrationController = Controller(rig, "m_CelebrationController");
  manager->m_ReplayCameraController = Controller(rig, "m_ReplayCameraController");
  manager->m_GameplayReplayController = Controller(rig, "m_GameplayReplayController");
  // The raw pointers become handles to the anchors' objects, so an anchor destroyed later reads as
  // null instead of dangling.
  manager->m_TitleScreenAnchor = title;
  manager->m_GameplayStartAnchor = start;
  manager->m_CheerleaderAnchor = cheerleaders;
  return manager;
}
