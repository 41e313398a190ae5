#pragma once
// A call to action: a button or cell that pulses gently to be pressed. Its animator
// ("ui/call_to_action.json") rests in Idle and loops Pulse while the flag
// "call_to_action" is on; the trigger "Normal" puts it back to rest. The clip player
// beside it shows the states: the object's scale breathes in Pulse and is 1 at rest.
namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace CallToAction {

inline constexpr const char* kController = "ui/call_to_action.json";
inline constexpr const char* kClips = "ui/clips.json";

// Makes the object a call to action, in unscaled time like the pages it sits on.
engine::Animator* Add(engine::GameObject& object);

}  // namespace CallToAction
