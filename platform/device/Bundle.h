#pragma once
// android.os.Bundle: typed values by key, put and read through the bridge by name
// ("putString", "putIntArray", "getBundle", "keySet", "get", ...).
#include "platform/device/JavaObject.h"

#include <nlohmann/json.hpp>

namespace platform {

class Bundle : public JavaObject {
public:
  Bundle();
  void Put(const std::string& key, JavaValue value);
  // The value under the key, or null.
  JavaValue Get(const std::string& key) const;
  std::vector<std::string> Keys() const;
  // Each value as JSON: numbers and texts as themselves, a char as a one-letter text,
  // arrays as arrays, bundles as objects.
  nlohmann::json ToJson() const;
  static nlohmann::json ValueToJson(const JavaValue& value);

private:
  mutable std::mutex m_Lock;
  std::map<std::string, JavaValue> m_Values;
};

}  // namespace platform
