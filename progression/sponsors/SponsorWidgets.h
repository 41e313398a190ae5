#pragma once
// The objects of the sponsor pages. The pages' builders make them bare; the page art
// (content/ui/page_art.json) places, sizes and colours them by their paths.
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Text.h"
#include "platform/localisation/Localisation.h"
#include "ui/PageBuilder.h"

#include <string>
#include <string_view>

namespace SponsorWidgets {

inline engine::GameObject* Widget(engine::Transform& parent, const char* name) { return PageBuilder::AddWidget(parent, name); }

// The sponsor pages' images and labels take the taps that land on them.
inline engine::Image* Image(engine::Transform& parent, const char* name) {
  return PageBuilder::AddImage(parent, name, PageBuilder::eTouch::Takes);
}

inline engine::Text* Label(engine::Transform& parent, const char* name) {
  return PageBuilder::AddText(parent, name, PageBuilder::eTouch::Takes);
}

// A label's formatted text: "{0}" in the format shows the number.
inline void SetFormattedText(engine::Text* label, std::string_view format, int number) {
  if (label) label->SetText(engine::Log::Format(format, number));
}

// The term that formats every challenge quantity and reward amount.
inline std::string QuantityFormat() {
  return platform::Localisation::GetTranslation("UI/SponsorChallenge/ChallengeQuantityRemaining");
}

inline void SetShown(engine::Component* component, bool shown) {
  if (component) component->gameObject().SetActive(shown);
}
inline void SetShown(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace SponsorWidgets
