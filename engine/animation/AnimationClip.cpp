/*
 * Turns JSON into clips and libraries of clips, and works out a track's pose at a given time.
 * FromJson sorts the keys by time, which Sample needs for its binary search; a track built in code
 * must be put in order by its maker. JSON of the wrong shape ends in a null pointer with a reason
 * rather than an exception. Load does this through the resource cache and logs the reason.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/Log.h"
#include "engine/Mathf.h"
#include "engine/Resources.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace engine {
namespace {

glm::vec3 ReadVector(const nlohmann::json& v) { return {v.at(0).get<float>(), v.at(1).get<float>(), v.at(2).get<float>()}; }

}  // namespace

void AnimationClip::Sample(const BoneTrack& track, float time, glm::vec3& position, glm::quat& rotation) {
  glm::vec3 scale(1.0f);
  Sample(track, time, position, rotation, scale);
}

void AnimationClip::Sample(const BoneTrack& track, float time, glm::vec3& position, glm::quat& rotation,
                           glm::vec3& scale) {
  const auto& keys = track.keys;
  // An empty track leaves the caller's pose untouched, as does each part whose flag is off below.
  if (keys.empty()) return;
  auto after = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const BoneKey& k) { return t < k.time; });
  // Here a is the last key at or before the time and b the first one after it. With keys at 0, 1
  // and 3, a time of 1.5 falls between 1 and 3 and t is 0.25. At -1 both are the first key and at
  // 5 both are the last, so the span is 0 and the pose holds.
  const BoneKey* a = after == keys.begin() ? &keys.front() : &*(after - 1);
  const BoneKey* b = after == keys.end() ? &keys.back() : &*after;
  const float span = b->time - a->time;
  const float t = span > 0.0f ? Mathf::Clamp01((time - a->time) / span) : 0.0f;
  if (track.hasPosition) position = glm::mix(a->position, b->position, t);
  if (track.hasRotation) rotation = glm::slerp(a->rotation, b->rotation, t);
  if (track.hasScale) scale = glm::mix(a->scale, b->scale, t);
}

const BoneTrack* AnimationClip::FindTrack(const std::string& bone) const {
  for (const BoneTrack& track : tracks)
    if (track.bone == bone) return &track;
  return nullptr;
}

std::shared_ptr<AnimationClip> AnimationClip::FromJson(const nlohmann::json& json, std::string* error) {
  auto fail = [&](const std::string& why) -> std::shared_ptr<AnimationClip> {
    if (error) *error = why;
    return nullptr;
  };
  // Missing fields and wrong types throw from at and get, and the catch below turns them into the
  // error text.
  try {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = json.at("name").get<std::string>();
    clip->length = json.value("length", 0.0f);
    clip->loop = json.value("loop", false);
    if (clip->length < 0.0f) return fail("negative length of clip " + clip->name);
    for (const auto& e : json.value("events", nlohmann::json::array()))
      clip->events.push_back({e.at("time").get<float>(), e.at("function").get<std::string>(), e.value("parameter", "")});
    // Stable, so events at the same time keep the order they have in the JSON.
    std::stable_sort(clip->events.begin(), clip->events.end(),
                     [](const AnimationEvent& x, const AnimationEvent& y) { return x.time < y.time; });
    for (const auto& t : json.value("tracks", nlohmann::json::array())) {
      BoneTrack track;
      track.bone = t.at("bone").get<std::string>();
      for (const auto& k : t.at("keys")) {
        BoneKey key;
        key.time = k.at("time").get<float>();
        if (k.contains("position")) {
          key.position = ReadVector(k["position"]);
          // The flag covers the whole track: once one key has a position, a key without one takes
          // part with the default 0, 0, 0.
          track.hasPosition = true;
        }
        if (k.contains("rotation")) {
          const glm::vec3 r = ReadVector(k["rotation"]);
          key.rotation = Mathf::Euler(r);
          track.hasRotation = true;
        }
        if (k.contains("scale")) {
          key.scale = ReadVector(k["scale"]);
          track.hasScale = true;
        }
        track.keys.push_back(key);
      }
      std::stable_sort(track.keys.begin(), track.keys.end(), [](const BoneKey& x, const BoneKey& y) { return x.time < y.time; });
      clip->tracks.push_back(std::move(track));
    }
    return clip;
  } catch (const nlohmann::json::exception& ex) {
    return fail(ex.what());
  }
}

const AnimationClip* AnimationClipLibrary::Find(const std::string& clip) const {
  auto it = clips.find(clip);
  return it == clips.end() ? nullptr : it->second.get();
}

std::shared_ptr<AnimationClipLibrary> AnimationClipLibrary::FromJson(const nlohmann::json& json, std::string* error) {
  auto library = std::make_shared<AnimationClipLibrary>();
  try {
    for (const auto& c : json.at("clips")) {
      auto clip = AnimationClip::FromJson(c, error);
      // One clip that fails refuses the whole library, and error already holds that clip's reason.
      if (!clip) return nullptr;
      // A later clip with the same name replaces the earlier one.
      library->clips[clip->name] = std::move(clip);
    }
  } catch (const nlohmann::json::exception& ex) {
    if (error) *error = ex.what();
    return nullptr;
  }
  return library;
}

std::shared_ptr<const AnimationClipLibrary> AnimationClipLibrary::Load(const std::string& path) {
  return Resources::Load<const AnimationClipLibrary>(
      path, [&path](const std::filesystem::path&) -> std::shared_ptr<const AnimationClipLibrary> {
        auto json = Resources::LoadJson(path);
        if (!json) return nullptr;
        std::string error;
        auto library = FromJson(*json, &error);
        if (!library) Log::Error("Clips {0} are not valid: {1}", path, error);
        return library;
      });
}

}  // namespace engine
