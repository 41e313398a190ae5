/*
 * Makes the undressed objects that page builders assemble. Each helper builds on the one before:
 * AddWidget makes the object with its rectangle, AddText and AddImage put a graphic on it, and
 * AddHoldArrow joins an image, a trigger and a label.
 */
#include "ui/PageBuilder.h"

#include "engine/GameObject.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Text.h"
#include "engine/ui/EventTrigger.h"

#include <utility>

namespace PageBuilder {

engine::GameObject* AddWidget(engine::Transform& parent, const std::string& name) {
  auto* object = engine::GameObject::Create(name, &parent);
  object->AddComponent<engine::RectTransform>();
  return object;
}

engine::Text* AddText(engine::Transform& parent, const std::string& name, eTouch touch) {
  auto* text = AddWidget(parent, name)->AddComponent<engine::Text>();
  text->raycastTarget = touch == eTouch::Takes;
  return text;
}

engine::Image* AddImage(engine::Transform& parent, const std::string& name, eTouch touch) {
  auto* image = AddWidget(parent, name)->AddComponent<engine::Image>();
  image->raycastTarget = touch == eTouch::Takes;
  return image;
}

engine::GameObject* AddHoldArrow(engine::Transform& parent, const std::string& name, std::function<void(bool)> onHold) {
  auto* arrow = &AddImage(parent, name, eTouch::Takes)->gameObject();
  auto* trigger = arrow->AddComponent<engine::EventTrigger>();
  trigger->onPointerDown.Add([onHold](const engine::PointerEventData&) { onHold(true); });
  // The first listener copied onHold, so only this last one may move it; moving it earlier would
  // leave the other an empty function.
  trigger->onPointerUp.Add([onHold = std::move(onHold)](const engine::PointerEventData&) { onHold(false); });
  // The label keeps the default PassesThrough, so a finger on the text still reaches the arrow's
  // image.
  AddText(arrow->transform(), "Label");
  return arrow;
}

}  // namespace PageBuilder
