/*
 * Dresses a page's content object from JSON art. ApplyToPage picks the page's entry and the shared
 * button style, then Apply handles widgets, buttons, labels and panel in that order. Widgets and
 * buttons must already exist and are looked up by name, while captions, labels and the panel are
 * created. Place sets the rectangle and Style the image or text; for most absent keys both keep
 * the present value. Disc and Badge paint placeholder sprites in code.
 */
#include "ui/cPageArt.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/Font.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "engine/render/Texture2D.h"
#include "ui/safearea/cElementScaler.h"
#include "ui/safearea/cSafeRegionHelper.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string_view>
#include <utility>

namespace {

// The pair is taken whole or not at all: [1, 2, 3] or a pair with one non-number gives the
// fallback for both components.
glm::vec2 ReadVec2(const nlohmann::json& element, const char* key, glm::vec2 fallback) {
  const auto it = element.find(key);
  if (it == element.end() || !it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number())
    return fallback;
  return {(*it)[0].get<float>(), (*it)[1].get<float>()};
}

constexpr std::array<std::pair<std::string_view, engine::TextAnchor>, 9> kAlignments = {{
    {"UpperLeft", engine::TextAnchor::UpperLeft},
    {"UpperCenter", engine::TextAnchor::UpperCenter},
    {"UpperRight", engine::TextAnchor::UpperRight},
    {"MiddleLeft", engine::TextAnchor::MiddleLeft},
    {"MiddleCenter", engine::TextAnchor::MiddleCenter},
    {"MiddleRight", engine::TextAnchor::MiddleRight},
    {"LowerLeft", engine::TextAnchor::LowerLeft},
    {"LowerCenter", engine::TextAnchor::LowerCenter},
    {"LowerRight", engine::TextAnchor::LowerRight},
}};

// Reuses a component the template made, with its settings, and adds one only where it is missing.
template <class T>
T* Ensure(engine::GameObject& object) {
  if (T* existing = object.GetComponent<T>()) return existing;
  return object.AddComponent<T>();
}

}  // namespace

engine::Color cPageArt::ReadColour(const nlohmann::json& value, engine::Color fallback) {
  if (!value.is_string()) return fallback;
  const std::string& s = value.get_ref<const std::string&>();
  if (s.size() != 7 && s.size() != 9) return fallback;
  if (s[0] != '#') return fallback;
  std::array<float, 4> channels = {0.0f, 0.0f, 0.0f, 1.0f};
  // i / 2 is the channel: "#FF8000" gives 255, 128 and 0, so 1.0, about 0.502 and 0.0, with alpha
  // left at its preset 1. Only the nine-character form reaches i = 6 and writes alpha.
  for (size_t i = 0; i + 1 < s.size(); i += 2) {
    int byte = 0;
    for (char c : s.substr(i + 1, 2)) {
      const int digit = c >= '0' && c <= '9'   ? c - '0'
                        : c >= 'a' && c <= 'f' ? c - 'a' + 10
                        : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                               : -1;
      // One bad digit discards the whole colour, channels already read included.
      if (digit < 0) return fallback;
      byte = byte * 16 + digit;
    }
    channels[i / 2] = static_cast<float>(byte) / 255.0f;
  }
  return {channels[0], channels[1], channels[2], channels[3]};
}

namespace {
constexpr int kDiscSize = 128;

// How much of pixel (x, y) the round placeholder covers.
float DiscCoverage(int x, int y) {
  const float centre = kDiscSize * 0.5f, radius = kDiscSize * 0.5f - 1.0f;
  // The added half measures from the pixel's middle. With centre 64 and radius 63, coverage is
  // full up to a distance of 62.5 and gone from 63.5: pixel (1, 64) lies 62.502 away and gets
  // about 0.998, pixel (0, 64) gets 0.
  const float d = std::hypot(x + 0.5f - centre, y + 0.5f - centre);
  // One pixel of soft edge keeps the rim from stepping.
  return std::clamp(radius - d + 0.5f, 0.0f, 1.0f);
}
}  // namespace

std::shared_ptr<engine::Sprite> cPageArt::Disc() {
  // Made once: every round image shares it.
  static const std::shared_ptr<engine::Sprite> disc = [] {
    auto texture = std::make_shared<engine::Texture2D>(kDiscSize, kDiscSize, engine::Color32(255, 255, 255, 0));
    for (int y = 0; y < kDiscSize; ++y)
      for (int x = 0; x < kDiscSize; ++x)
        texture->SetPixel(x, y, {255, 255, 255, static_cast<uint8_t>(std::lround(DiscCoverage(x, y) * 255.0f))});
    texture->Apply();
    return engine::Sprite::Create(texture);
  }();
  return disc;
}

// Unlike Disc, each call makes its own texture. The painter captures its inputs by value because
// it can run after this call has returned, when the caller's string may be gone.
std::shared_ptr<engine::Sprite> cPageArt::Badge(engine::Color colour, engine::Color ink, const std::string& word) {
  constexpr int kSize = kDiscSize;
  // Painted when first drawn or read: most badges sit on pages a headless run never draws.
  auto texture = std::make_shared<engine::Texture2D>(kSize, kSize, [colour, ink, word](engine::Texture2D& painted) {
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) {
        engine::Color c = colour;
        c.a *= DiscCoverage(x, y);
        painted.SetPixel(x, y, c.ToColor32());
      }
    // The word fitted across the middle of the disc, keeping its shape.
    const auto font = engine::Font::GetDefault();
    // Without a font or a word this is null, and the badge stays a plain disc.
    const auto glyphs = font && !word.empty() ? font->RenderText(word, 40) : nullptr;
    if (glyphs && glyphs->width() > 0 && glyphs->height() > 0) {
      // The tighter limit wins, 80% of the width or 34% of the height. Glyphs of 200 by 40 give
      // min(0.512, 1.088) = 0.512, so the word covers 102.4 by 20.48 pixels from ox = 12.8, oy =
      // 53.76.
      const float scale = std::min(kSize * 0.8f / glyphs->width(), kSize * 0.34f / glyphs->height());
      const float ox = (kSize - glyphs->width() * scale) * 0.5f, oy = (kSize - glyphs->height() * scale) * 0.5f;
      for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
          // Maps each target pixel back into the glyph bitmap, so scaling up leaves no gaps. In
          // the example above, x = 64 reads about column (64 - 12.8) / 0.512 = 100, the middle of
          // the word.
          const int gx = static_cast<int>((x - ox) / scale), gy = static_cast<int>((y - oy) / scale);
          if (gx < 0 || gy < 0 || gx >= glyphs->width() || gy >= glyphs->height()) continue;
          const float a = ink.a * glyphs->GetPixel(gx, gy).a / 255.0f;
          engine::Color under(painted.GetPixel(x, y));
          // Colour moves toward the ink by a, while alpha moves toward 1, so solid ink on a
          // half-transparent disc ends up opaque.
          painted.SetPixel(x, y, engine::Color(under.r + (ink.r - under.r) * a, under.g + (ink.g - under.g) * a,
                                               under.b + (ink.b - under.b) * a, under.a + (1.0f - under.a) * a)
                                     .ToColor32());
        }
    }
    painted.Apply();
  });
  return engine::Sprite::Create(texture);
}

std::shared_ptr<engine::Sprite> cPageArt::Badge(const nlohmann::json& badge) {
  // value() throws on anything but an object, so other types end here with a null sprite. An
  // absent colour arrives below as JSON null, which ReadColour answers with white for the disc and
  // near-black for the ink.
  if (!badge.is_object()) return nullptr;
  return Badge(ReadColour(badge.value("colour", nlohmann::json()), engine::Color::white()),
               ReadColour(badge.value("ink", nlohmann::json()), engine::Color(0.1f, 0.1f, 0.1f, 1.0f)),
               badge.value("text", ""));
}

// The three anchor forms exclude each other, "fill" first, then "anchor". Pivot, position and size
// are read afterwards in every case, so a filled element can still be shifted or resized.
void cPageArt::Place(engine::RectTransform& rect, const nlohmann::json& element) {
  if (element.value("fill", false)) {
    rect.Fill();
  } else if (element.contains("anchor")) {
    rect.anchorMin = rect.anchorMax = ReadVec2(element, "anchor", glm::vec2(0.5f));
  } else {
    rect.anchorMin = ReadVec2(element, "anchor_min", rect.anchorMin);
    rect.anchorMax = ReadVec2(element, "anchor_max", rect.anchorMax);
  }
  rect.pivot = ReadVec2(element, "pivot", rect.pivot);
  rect.anchoredPosition = ReadVec2(element, "position", rect.anchoredPosition);
  rect.sizeDelta = ReadVec2(element, "size", rect.sizeDelta);
}

void cPageArt::Style(engine::GameObject& object, const nlohmann::json& element) {
  if (auto* image = object.GetComponent<engine::Image>()) {
    image->SetColor(ReadColour(element.value("colour", nlohmann::json()), image->color()));
    if (element.value("sprite", "") == "disc") image->SetSprite(Disc());
  }
  if (auto* text = object.GetComponent<engine::Text>()) {
    text->SetColor(ReadColour(element.value("colour", nlohmann::json()), text->color()));
    if (element.contains("font_size") && element["font_size"].is_number_integer()) text->SetFontSize(element["font_size"].get<int>());
    if (element.contains("text") && element["text"].is_string()) text->SetText(element["text"].get<std::string>());
    // Alignment does not keep its present value when the key is absent: the text goes to
    // MiddleCenter. An unknown name matches nothing and leaves the alignment alone.
    const std::string alignment = element.value("alignment", "MiddleCenter");
    for (const auto& [name, anchor] : kAlignments)
      if (name == alignment) text->alignment = anchor;
  }
}

// The image has to be on the object before Style runs, since Style acts only on components it
// finds.
engine::Image* cPageArt::AddImage(engine::Transform& parent, const std::string& name, const nlohmann::json& element) {
  auto* object = engine::GameObject::Create(name, &parent);
  Place(*object->AddComponent<engine::RectTransform>(), element);
  auto* image = object->AddComponent<engine::Image>();
  Style(*object, element);
  return image;
}

engine::Text* cPageArt::AddLabel(engine::Transform& parent, const std::string& name, const nlohmann::json& element) {
  auto* object = engine::GameObject::Create(name, &parent);
  Place(*object->AddComponent<engine::RectTransform>(), element);
  auto* text = object->AddComponent<engine::Text>();
  Style(*object, element);
  return text;
}

namespace {
template <class E, size_t N>
std::optional<E> ByName(const std::array<std::pair<std::string_view, E>, N>& names, const std::string& name) {
  for (const auto& [n, value] : names)
    if (n == name) return value;
  return std::nullopt;
}

// The layout helpers an element may carry: "safe_area" names a cSafeRegionHelper kind
// (the element stays inside the device's safe area); "scaler" ({"window", "axis",
// "reference", "scale"}) sizes it to a reference aspect ratio (cElementScaler).
void AddLayoutHelpers(engine::GameObject& object, const nlohmann::json& element) {
  using Safe = cSafeRegionHelper::eHelperType;
  static constexpr std::array<std::pair<std::string_view, Safe>, 7> kSafeKinds = {{
      {"ALL", Safe::ALL}, {"TOP_AND_BOTTOM", Safe::TOP_AND_BOTTOM}, {"LEFT_AND_RIGHT", Safe::LEFT_AND_RIGHT},
      {"TOP", Safe::TOP}, {"BOTTOM", Safe::BOTTOM}, {"LEFT", Safe::LEFT}, {"RIGHT", Safe::RIGHT}}};
  if (const auto kind = element.find("safe_area"); kind != element.end() && kind->is_string()) {
    if (const auto safe = ByName(kSafeKinds, kind->get<std::string>()))
      object.AddComponent<cSafeRegionHelper>()->m_HelperType = *safe;
    else
      engine::Log::Warning("Page art: no safe-area kind {0} on {1}", kind->get<std::string>(), object.name());
  }
  if (const auto scaler = element.find("scaler"); scaler != element.end() && scaler->is_object()) {
    using Axis = cElementScaler::eReferenceAxis;
    static constexpr std::array<std::pair<std::string_view, Axis>, 5> kAxes = {{
        {"Horizontal", Axis::Horizontal}, {"Vertical", Axis::Vertical}, {"Smallest", Axis::Smallest},
        {"Largest", Axis::Largest}, {"Auto", Axis::Auto}}};
    auto* fit = object.AddComponent<cElementScaler>();
    fit->m_ReferenceWindow = scaler->value("window", "Parent") == "Screen" ? cElementScaler::eReferenceWindow::Screen
                                                                          : cElementScaler::eReferenceWindow::Parent;
    // A missing axis means Vertical, but an unknown name keeps the component's own default.
    fit->m_ReferenceAxis = ByName(kAxes, scaler->value("axis", "Vertical")).value_or(fit->m_ReferenceAxis);
    fit->m_ReferenceResolution = ReadVec2(*scaler, "reference", fit->m_ReferenceResolution);
    fit->m_fScale = scaler->value("scale", fit->m_fScale);
    fit->m_bScreenCanResize = scaler->value("screen_can_resize", fit->m_bScreenCanResize);
  }
}
}  // namespace

void cPageArt::ApplyToPage(const nlohmann::json& art, const std::string& pageName, engine::GameObject& content) {
  // operator[] on a const JSON object requires the key to exist, so both levels are confirmed
  // before the lookup below.
  if (!art.is_object() || !art.contains("pages") || !art["pages"].contains(pageName)) return;
  Apply(art["pages"][pageName], art.value("button_style", nlohmann::json::object()), content, pageName);
}

// Captions, labels and the panel are created on each call, so a second call on the same content
// would add another set. A widget or button that is not found is logged under owner and skipped,
// and the rest of the entry still applies.
void cPageArt::Apply(const nlohmann::json& entry, const nlohmann::json& buttonStyle, engine::GameObject& content,
                     const std::string& owner) {
  if (!entry.is_object()) return;
  auto& root = content.transform();
  // Widgets and buttons are dressed first: the labels and the panel added below must
  // not be mistaken for them.
  if (const auto widgets = entry.find("widgets"); widgets != entry.end() && widgets->is_object())
    for (const auto& [path, element] : widgets->items()) {
      engine::Transform* found = root.Find(path);
      if (!found) {
        engine::Log::Warning("Page art: {0} has no {1}", owner, path);
        continue;
      }
      Place(*Ensure<engine::RectTransform>(found->gameObject()), element);
      Style(found->gameObject(), element);
      AddLayoutHelpers(found->gameObject(), element);
    }
  if (const auto buttons = entry.find("buttons"); buttons != entry.end() && buttons->is_object())
    for (const auto& [name, element] : buttons->items()) {
      engine::Transform* found = root.Find(name);
      if (!found) {
        engine::Log::Warning("Page art: {0} has no button {1}", owner, name);
        continue;
      }
      engine::GameObject& button = found->gameObject();
      Place(*Ensure<engine::RectTransform>(button), element);
      // The button's own image is what a touch hits; its label lies inside it.
      Ensure<engine::Image>(button);
      // The button's own colour comes first, then the shared style's. With neither, the value is
      // null and Style keeps the image's present colour.
      Style(button, {{"colour", element.value("colour", buttonStyle.value("colour", nlohmann::json()))}});
      // Written as an art element so that AddLabel can build it: "fill" spreads the caption over
      // the button, and a font size given in neither place is 36.
      nlohmann::json label = {{"fill", true},
                              {"text", element.value("label", "")},
                              {"font_size", element.value("font_size", buttonStyle.value("font_size", 36))},
                              {"colour", element.value("label_colour", buttonStyle.value("label_colour", "#FFFFFF"))}};
      AddLabel(found->gameObject().transform(), "Label", label);
      AddLayoutHelpers(button, element);
    }
  if (const auto labels = entry.find("labels"); labels != entry.end() && labels->is_array())
    for (const auto& element : *labels) AddLabel(root, element.value("name", "Label"), element);
  // The value of "panel" is itself the colour. If it is not a valid colour string, the panel is
  // still created and keeps the image's initial colour.
  if (const auto panel = entry.find("panel"); panel != entry.end()) {
    // Behind everything else on the page.
    AddImage(root, "Panel", {{"fill", true}, {"colour", *panel}})->transform().SetAsFirstSibling();
  }
}
