/*
 * Converts plain values, vectors, quaternions and curves to and from JSON. The Read overloads
 * share one contract: find the key, check the shape and assign only when all of it fits. An absent
 * key passes silently and a wrong shape is logged; the caller's default stands in both cases.
 * Vectors are written through Float, which keeps numbers short, and Dump lays out the tree by
 * recursion. Vec3Or and Vec4Or return a fallback instead and log nothing.
 */
#include "core/cJsonIO.h"

#include "engine/Log.h"

#include <charconv>
#include <cmath>

namespace {

using Json = cJsonIO::Json;

// A parent that is not an object counts as a missing key. A key holding null is found, however,
// and so draws the wrong-shape warning.
const Json* Find(const Json& object, const char* key) {
  if (!object.is_object()) return nullptr;
  auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

void WrongShape(const char* key, const char* expected) {
  engine::Log::Warning("[cJsonIO] \"{0}\" is not {1}; default kept", key, expected);
}

template <int N>
bool ReadFloats(const Json& object, const char* key, float (&out)[N]) {
  const Json* value = Find(object, key);
  if (!value) return false;
  if (!value->is_array() || value->size() != N) {
    WrongShape(key, "an array of numbers of the right length");
    return false;
  }
  // Numbers are gathered here first, so a bad third element cannot leave the output half
  // overwritten.
  float read[N];
  for (int i = 0; i < N; ++i) {
    if (!(*value)[i].is_number()) {
      WrongShape(key, "an array of numbers");
      return false;
    }
    read[i] = static_cast<float>((*value)[i].get<double>());
  }
  for (int i = 0; i < N; ++i) out[i] = read[i];
  return true;
}

// True when no element is an array or object; such arrays, vectors for example, are printed on one
// line.
bool IsPlainArray(const Json& value) {
  for (const auto& item : value)
    if (item.is_structured()) return false;
  return true;
}

void DumpTo(const Json& value, int depth, std::string& out) {
  // At depth 1, members are indented by four spaces and the closing bracket by two.
  const std::string indent(static_cast<size_t>(depth + 1) * 2, ' ');
  const std::string closing(static_cast<size_t>(depth) * 2, ' ');
  if (value.is_object()) {
    if (value.empty()) {
      out += "{}";
      return;
    }
    out += "{\n";
    bool first = true;
    for (auto it = value.begin(); it != value.end(); ++it) {
      if (!first) out += ",\n";
      first = false;
      // Dumping the key as a JSON string adds the quotes and escapes special characters.
      out += indent + Json(it.key()).dump() + ": ";
      DumpTo(it.value(), depth + 1, out);
    }
    out += "\n" + closing + "}";
  } else if (value.is_array()) {
    if (value.empty()) {
      out += "[]";
    } else if (IsPlainArray(value)) {
      out += "[";
      for (size_t i = 0; i < value.size(); ++i) out += (i ? ", " : "") + value[i].dump();
      out += "]";
    } else {
      out += "[\n";
      for (size_t i = 0; i < value.size(); ++i) {
        if (i) out += ",\n";
        out += indent;
        DumpTo(value[i], depth + 1, out);
      }
      out += "\n" + closing + "]";
    }
  } else {
    out += value.dump();
  }
}

}  // namespace

Json cJsonIO::Float(float value) {
  if (!std::isfinite(value)) return Json(nullptr);  // JSON has no infinities; readers keep the default
  char text[32];
  // Takes the shortest text that reads back as the same float and parses it as a double. 0.1f
  // becomes "0.1" and is saved as 0.1; widening it directly would save 0.10000000149011612.
  auto written = std::to_chars(text, text + sizeof text, value);
  double shortest = 0.0;
  std::from_chars(text, written.ptr, shortest);
  return Json(shortest);
}

Json cJsonIO::Vector(const glm::vec2& v) { return Json::array({Float(v.x), Float(v.y)}); }
Json cJsonIO::Vector(const glm::vec3& v) { return Json::array({Float(v.x), Float(v.y), Float(v.z)}); }
Json cJsonIO::Vector(const glm::vec4& v) { return Json::array({Float(v.x), Float(v.y), Float(v.z), Float(v.w)}); }
Json cJsonIO::Quaternion(const glm::quat& q) { return Json::array({Float(q.x), Float(q.y), Float(q.z), Float(q.w)}); }

void cJsonIO::Read(const Json& object, const char* key, bool& out) {
  if (const Json* value = Find(object, key)) {
    if (value->is_boolean()) out = value->get<bool>();
    else WrongShape(key, "true or false");
  }
}

void cJsonIO::Read(const Json& object, const char* key, int& out) {
  if (const Json* value = Find(object, key)) {
    // Judged by how the number is stored: 3 is accepted, 3.0 is refused.
    if (value->is_number_integer()) out = value->get<int>();
    else WrongShape(key, "a whole number");
  }
}

void cJsonIO::Read(const Json& object, const char* key, float& out) {
  if (const Json* value = Find(object, key)) {
    if (value->is_number()) out = static_cast<float>(value->get<double>());
    else WrongShape(key, "a number");
  }
}

void cJsonIO::Read(const Json& object, const char* key, std::string& out) {
  if (const Json* value = Find(object, key)) {
    if (value->is_string()) out = value->get<std::string>();
    else WrongShape(key, "a text");
  }
}

void cJsonIO::Read(const Json& object, const char* key, glm::vec2& out) {
  float v[2];
  if (ReadFloats(object, key, v)) out = {v[0], v[1]};
}

void cJsonIO::Read(const Json& object, const char* key, glm::vec3& out) {
  float v[3];
  if (ReadFloats(object, key, v)) out = {v[0], v[1], v[2]};
}

void cJsonIO::Read(const Json& object, const char* key, glm::vec4& out) {
  float v[4];
  if (ReadFloats(object, key, v)) out = {v[0], v[1], v[2], v[3]};
}

void cJsonIO::Read(const Json& object, const char* key, glm::quat& out) {
  float v[4];
  // The file order is x, y, z, w, but glm's constructor takes w first: [0, 0, 0, 1] becomes
  // quat(1, 0, 0, 0), the identity.
  if (ReadFloats(object, key, v)) out = glm::quat(v[3], v[0], v[1], v[2]);
}

void cJsonIO::Read(const Json& object, const char* key, engine::AnimationCurve& out) {
  const Json* value = Find(object, key);
  if (!value) return;
  std::vector<engine::Keyframe> keys;
  bool valid = value->is_array();
  // One bad key rejects the whole curve. A value that is not an array starts out invalid, so the
  // loop stops before reading anything from it. An empty array is valid and gives a curve without
  // keys.
  for (const auto& k : *value) {
    if (!valid) break;
    valid = k.is_array() && k.size() == 2 && k[0].is_number() && k[1].is_number();
    if (valid) keys.push_back({k[0].get<float>(), k[1].get<float>()});
  }
  if (valid)
    out = engine::AnimationCurve(std::move(keys));
  else
    engine::Log::Warning("[cJsonIO] '{0}' is not a list of [time, value] keys", key);
}

std::string cJsonIO::Dump(const Json& value) {
  std::string out;
  DumpTo(value, 0, out);
  // Added here and not in DumpTo, which calls itself for nested values.
  out += "\n";
  return out;
}

// The second argument only names the source in the log. Callers must check for an empty result,
// which is how a syntax error is reported.
std::optional<cJsonIO::Json> cJsonIO::Parse(const std::string& text, const std::string& what) {
  try {
    return Json::parse(text);
  } catch (const Json::parse_error& error) {
    engine::Log::Error("[cJsonIO] {0} is not valid JSON: {1}", what, error.what());
    return std::nullopt;
  }
}

glm::vec3 cJsonIO::Vec3Or(const nlohmann::json& value, const glm::vec3& fallback) {
  // Only the array and its length are checked, so the elements must already be numbers.
  if (!value.is_array() || value.size() != 3) return fallback;
  return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
}

glm::vec4 cJsonIO::Vec4Or(const nlohmann::json& value, const glm::vec4& fallback) {
  if (!value.is_array() || value.size() != 4) return fallback;
  return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>(), value[3].get<float>()};
}

glm::vec3 cJsonIO::Vec3Or(const nlohmann::json& object, const char* key, const glm::vec3& fallback) {
  // On a value that is not an object, find returns end(), so the fallback covers that case as
  // well.
  const auto it = object.find(key);
  return it == object.end() ? fallback : Vec3Or(*it, fallback);
}

glm::vec4 cJsonIO::Vec4Or(const nlohmann::json& object, const char* key, const glm::vec4& fallback) {
  const auto it = object.find(key);
  return it == object.end() ? fallback : Vec4Or(*it, fallback);
}
