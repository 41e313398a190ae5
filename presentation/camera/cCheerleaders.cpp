/*
 * Builds a group of animated figures from a JSON description and gives them a shared dance variant
 * whenever the group is enabled. Build creates the root, loads one controller and one clip library
 * for the whole group, then adds a member per listed place and records its animator. OnEnable
 * later walks those recorded animators, so a figure missing from the list would not get the
 * group's variant.
 */
#include "presentation/camera/cCheerleaders.h"

#include "core/cJsonIO.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Mathf.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/ShapeAssembly.h"

#include <nlohmann/json.hpp>

namespace {

engine::Color Colour(const nlohmann::json& j, const char* key, const engine::Color& fallback) {
  return engine::Color(cJsonIO::Vec4Or(j, key, fallback.ToVector()));
}

}  // namespace

// A count of zero or less skips the draw and selects variant 0. Handles whose animator is gone are
// passed over.
void cCheerleaders::OnEnable() {
  // One draw for the whole group, so they dance in step.
  const int dance = m_AnimCount > 0 ? engine::Random::Range(0, m_AnimCount) : 0;
  for (const auto& handle : m_Animators)
    if (engine::Animator* animator = handle.get()) animator->SetFloat(ANIM_DANCE_BLEND, static_cast<float>(dance));
}

engine::GameObject* cCheerleaders::Build(const std::string& groupPath) {
  static const nlohmann::json kEmpty = nlohmann::json::object();
  const auto file = engine::Resources::LoadJson(groupPath);
  if (!file) engine::Log::Error("[cCheerleaders] (Build) {0} is missing; the group is empty", groupPath);
  const nlohmann::json& group = file ? *file : kEmpty;

  // Holds back waking until the function ends, so the member list is filled before OnEnable reads
  // it.
  engine::Engine::BuildScope build;
  auto* root = engine::GameObject::Create("Cheerleaders");
  root->transform().SetPosition(cJsonIO::Vec3Or(group, "position", glm::vec3(0.0f)));
  root->transform().SetRotation(engine::Mathf::Euler(cJsonIO::Vec3Or(group, "euler", glm::vec3(0.0f))));
  auto* cheerleaders = root->AddComponent<cCheerleaders>();
  cheerleaders->m_AnimCount = group.value("m_AnimCount", 1);
  const std::string controllerPath = group.value("controller", std::string());
  // Controller and clips are each optional: an empty path gives null, and the members are then
  // built without that part.
  const auto controller = controllerPath.empty() ? nullptr : engine::AnimatorController::Load(controllerPath);
  const std::string clipsPath = group.value("clips", std::string());
  const auto clips = clipsPath.empty() ? nullptr : engine::AnimationClipLibrary::Load(clipsPath);
  // Keys are the body's colour slots, values come from the group's entries. The names differ once:
  // the "helmet" slot is painted with the group's "hair" colour.
  const engine::ShapeAssembly::SlotColours slots = {
      {"kit", Colour(group, "kit", engine::Color::white())},
      {"kit_trim", Colour(group, "kit_trim", engine::Color::white())},
      {"helmet", Colour(group, "hair", engine::Color::white())},
  };
  int index = 0;
  for (const auto& place : group.value("members", nlohmann::json::array())) {
    auto* member = engine::GameObject::Create("Cheerleader " + std::to_string(index++), &root->transform());
    // Places are relative to the root, so moving or turning the group carries the whole line with
    // it.
    member->transform().SetLocalPosition(cJsonIO::Vec3Or(place, "position", glm::vec3(0.0f)));
    member->transform().SetLocalRotation(engine::Mathf::Euler(cJsonIO::Vec3Or(place, "euler", glm::vec3(0.0f))));
    auto* animator = member->AddComponent<engine::Animator>();
    if (controller) animator->SetController(controller);
    if (clips) member->AddComponent<engine::ClipPlayer>()->SetClips(clips);
    // The placeholder body, under the bone the dance clips move.
    auto* bone = engine::GameObject::Create("Body", &member->transform());
    engine::ShapeAssembly::BuildFromContent(group.value("body", std::string("render/placeholders.json")),
                                            group.value("body_entry", std::string("character")), &bone->transform(),
                                            slots);
    cheerleaders->m_Animators.emplace_back(animator);
  }
  return root;
}
