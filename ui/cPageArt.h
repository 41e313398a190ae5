#pragma once
// The placeholder look of the pages, authored in "ui/page_art.json": per page id a
// panel behind everything, labels, the size, place, colour and label of each button
// the page's template made, and the rectangles, colours and fonts of its widgets.
// Templates make the objects and wire their behaviour; this only dresses them.
#include "engine/render/Color.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
struct Sprite;
}  // namespace engine

class cPageArt {
public:
  static constexpr const char* kArtFile = "ui/page_art.json";

  // The art of one page ("pages" entry named by the page id) onto its content
  // object; a page without an entry is left as it is.
  static void ApplyToPage(const nlohmann::json& art, const std::string& pageName, engine::GameObject& content);
  // One art entry ("panel", "labels", "buttons", "widgets") onto an object.
  static void Apply(const nlohmann::json& entry, const nlohmann::json& buttonStyle, engine::GameObject& content,
                    const std::string& owner);

  // A rectangle from "anchor" (or "anchor_min"/"anchor_max", or "fill"), "pivot",
  // "position" and "size".
  static void Place(engine::RectTransform& rect, const nlohmann::json& element);
  static engine::Image* AddImage(engine::Transform& parent, const std::string& name, const nlohmann::json& element);
  static engine::Text* AddLabel(engine::Transform& parent, const std::string& name, const nlohmann::json& element);
  // Colour, font size, alignment and sprite of the image or label on an object.
  static void Style(engine::GameObject& object, const nlohmann::json& element);

  // "#RRGGBB" or "#RRGGBBAA"; the fallback for anything else.
  static engine::Color ReadColour(const nlohmann::json& value, engine::Color fallback);
  // A white disc with a soft edge, for round placeholder images ("sprite": "disc").
  static std::shared_ptr<engine::Sprite> Disc();
  // A disc of `colour` with `word` written across it in `ink`: a placeholder picture
  // ("badge": {"colour", "ink", "text"}).
  static std::shared_ptr<engine::Sprite> Badge(engine::Color colour, engine::Color ink, const std::string& word);
  static std::shared_ptr<engine::Sprite> Badge(const nlohmann::json& badge);
};
