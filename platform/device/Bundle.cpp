/*
 * Stores typed values by key and offers them to the bridge as named methods. The constructor
 * builds the put methods from a table of type names and checks, and these store through Put, while
 * the read methods go through Get and Keys. One mutex guards the map in all of these. ToJson walks
 * the values and descends into nested bundles and arrays.
 */
#include "platform/device/Bundle.h"

#include <array>
#include <utility>

namespace platform {
namespace {

// The put operations by Java type, each also with "Array" for arrays of that type.
template <class T>
bool Holds(const JavaValue& v) {
  // Tests the exact variant alternative without converting: an int handed to putLong is refused.
  return std::holds_alternative<T>(v);
}

// Encodes one UTF-16 unit in one to three bytes. U+00E9 takes the second branch and gives C3 A9;
// U+20AC takes the third and gives E2 82 AC.
std::string Utf8(char16_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

}  // namespace

Bundle::Bundle() : JavaObject("android.os.Bundle") {
  using Check = bool (*)(const JavaValue&);
  const std::array<std::pair<const char*, Check>, 8> puts = {{{"Boolean", Holds<bool>},
                                                              {"Char", Holds<char16_t>},
                                                              {"Byte", Holds<int8_t>},
                                                              {"Int", Holds<int>},
                                                              {"Long", Holds<int64_t>},
                                                              {"Float", Holds<float>},
                                                              {"Double", Holds<double>},
                                                              {"String", Holds<std::string>}}};
  // Must stay in the same order as puts, because the loop pairs the two by index: "Int" in the
  // method name goes with "int" as the array's element type.
  static const std::array<const char*, 8> kJavaNames = {"boolean", "char", "byte", "int", "long", "float", "double", "String"};
  for (size_t i = 0; i < puts.size(); ++i) {
    const char* type = puts[i].first;
    const Check holds = puts[i].second;
    // Captures this as a plain pointer, so the method must not be called after the bundle is gone.
    // type points to a string literal and stays valid.
    Define(std::string("put") + type, [this, holds, type](const JavaArgs& args) -> JavaValue {
      const std::string& key = Arg<std::string>(args, 0);
      if (args.size() < 2 || !holds(args[1]))
        throw JavaException(std::string("java.lang.IllegalArgumentException: put") + type + " " + key);
      Put(key, args[1]);
      return {};
    });
    const std::string element = kJavaNames[i];
    Define(std::string("put") + type + "Array", [this, holds, type, element](const JavaArgs& args) -> JavaValue {
      const std::string& key = Arg<std::string>(args, 0);
      auto array = ObjectArg<JavaArray>(args, 1);
      // The declared element type is compared as well as the elements, since an empty array has
      // none to test: an empty "int" array passes putIntArray but fails putLongArray.
      bool fits = array->getElementType() == element;
      for (const JavaValue& v : array->elements()) fits = fits && holds(v);
      if (!fits) throw JavaException(std::string("java.lang.IllegalArgumentException: put") + type + "Array " + key);
      // Cast to the base pointer, the form in which a JavaValue holds objects. The array is
      // shared, not copied, so later changes to its elements show in the bundle.
      Put(key, std::static_pointer_cast<JavaObject>(array));
      return {};
    });
  }
  Define("putBundle", [this](const JavaArgs& args) -> JavaValue {
    Put(Arg<std::string>(args, 0), std::static_pointer_cast<JavaObject>(ObjectArg<Bundle>(args, 1)));
    return {};
  });
  Define("get", [this](const JavaArgs& args) -> JavaValue { return Get(Arg<std::string>(args, 0)); });
  Define("getBundle", [this](const JavaArgs& args) -> JavaValue {
    const JavaValue v = Get(Arg<std::string>(args, 0));
    // A missing key, a null object and a value of another type all end in null here instead of an
    // exception.
    if (const auto* object = std::get_if<std::shared_ptr<JavaObject>>(&v))
      if (std::dynamic_pointer_cast<Bundle>(*object)) return *object;
    return {};
  });
  Define("keySet", [this](const JavaArgs&) -> JavaValue {
    std::vector<JavaValue> keys;
    // Keys come out in the map's sorted order, not in the order they were put.
    for (const std::string& key : Keys()) keys.emplace_back(key);
    return std::static_pointer_cast<JavaObject>(std::make_shared<JavaArray>("String", std::move(keys)));
  });
}

void Bundle::Put(const std::string& key, JavaValue value) {
  std::lock_guard guard(m_Lock);
  m_Values[key] = std::move(value);
}

// Returns a copy, so the result stays valid when another thread replaces the entry after the lock
// is released.
JavaValue Bundle::Get(const std::string& key) const {
  std::lock_guard guard(m_Lock);
  auto it = m_Values.find(key);
  return it == m_Values.end() ? JavaValue{} : it->second;
}

std::vector<std::string> Bundle::Keys() const {
  std::lock_guard guard(m_Lock);
  std::vector<std::string> keys;
  for (const auto& entry : m_Values) keys.push_back(entry.first);
  return keys;
}

nlohmann::json Bundle::ValueToJson(const JavaValue& value) {
  return std::visit(
      [](const auto& v) -> nlohmann::json {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::monostate>) {
          return nullptr;
        } else if constexpr (std::is_same_v<T, char16_t>) {
          return Utf8(v);
        } else if constexpr (std::is_same_v<T, int8_t>) {
          return static_cast<int>(v);
        } else if constexpr (std::is_same_v<T, std::shared_ptr<JavaObject>>) {
          if (auto bundle = std::dynamic_pointer_cast<Bundle>(v)) return bundle->ToJson();
          if (auto array = std::dynamic_pointer_cast<JavaArray>(v)) {
            nlohmann::json out = nlohmann::json::array();
            for (const JavaValue& element : array->elements()) out.push_back(ValueToJson(element));
            return out;
          }
          // An object that is neither bundle nor array is represented by its class name, and a
          // null pointer becomes JSON null.
          return v ? nlohmann::json(v->getClassName()) : nlohmann::json(nullptr);
        } else {
          return v;
        }
      },
      value);
}

nlohmann::json Bundle::ToJson() const {
  std::lock_guard guard(m_Lock);
  nlohmann::json out = nlohmann::json::object();
  // A nested bundle takes its own lock while this one is still held.
  for (const auto& [key, value] : m_Values) out[key] = ValueToJson(value);
  return out;
}

}  // namespace platform
