#pragma once
// Reading and writing authored JSON assets. Writing is stable: the same values
// always give the same bytes, so a file that is loaded and saved again is unchanged
// (the layout tool and the shipped-level tests rely on that).
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "engine/AnimationCurve.h"

#include <optional>
#include <string>

class cJsonIO {
public:
  using Json = nlohmann::ordered_json;

  // The shortest decimal that reads back as the same float, so 0.1f is written "0.1".
  static Json Float(float value);
  static Json Vector(const glm::vec2& v);
  static Json Vector(const glm::vec3& v);
  static Json Vector(const glm::vec4& v);
  // Written as [x, y, z, w].
  static Json Quaternion(const glm::quat& q);

  // Each reader leaves `out` unchanged when the key is absent, and logs and leaves
  // it unchanged when the value has the wrong shape, so constructor defaults hold.
  static void Read(const Json& object, const char* key, bool& out);
  static void Read(const Json& object, const char* key, int& out);
  static void Read(const Json& object, const char* key, float& out);
  static void Read(const Json& object, const char* key, std::string& out);
  static void Read(const Json& object, const char* key, glm::vec2& out);
  static void Read(const Json& object, const char* key, glm::vec3& out);
  static void Read(const Json& object, const char* key, glm::vec4& out);
  static void Read(const Json& object, const char* key, glm::quat& out);
  // A curve written as [[time, value], ...].
  static void Read(const Json& object, const char* key, engine::AnimationCurve& out);

  // Lenient reads of plain JSON (rigs, stadium looks): the fallback when the value (or
  // the key's value) is not an array of the right length. They do not log.
  static glm::vec3 Vec3Or(const nlohmann::json& value, const glm::vec3& fallback);
  static glm::vec4 Vec4Or(const nlohmann::json& value, const glm::vec4& fallback);
  static glm::vec3 Vec3Or(const nlohmann::json& object, const char* key, const glm::vec3& fallback);
  static glm::vec4 Vec4Or(const nlohmann::json& object, const char* key, const glm::vec4& fallback);

  // Two-space indents; arrays of plain values stay on one line; ends with a newline.
  static std::string Dump(const Json& value);
  // Parses text; logs `what` and returns nothing when it is not JSON.
  static std::optional<Json> Parse(const std::string& text, const std::string& what);
};
