#pragma once
// The bare objects the pages' builders make: a rectangle, a label, an image, an arrow
// that acts while held. The page art (content/ui/page_art.json) places, sizes and
// dresses them by their paths afterwards.
#include <functional>
#include <string>

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace PageBuilder {
// Whether a label or image takes the taps that land on it. Most let them through to
// the button or strip under them.
enum class eTouch { PassesThrough, Takes };

// An empty object with its rectangle.
engine::GameObject* AddWidget(engine::Transform& parent, const std::string& name);
engine::Text* AddText(engine::Transform& parent, const std::string& name, eTouch touch = eTouch::PassesThrough);
engine::Image* AddImage(engine::Transform& parent, const std::string& name, eTouch touch = eTouch::PassesThrough);
// An arrow with its label: `onHold(true)` when the finger comes down on it,
// `onHold(false)` when it lifts.
engine::GameObject* AddHoldArrow(engine::Transform& parent, const std::string& name, std::function<void(bool)> onHold);
}  // namespace PageBuilder
