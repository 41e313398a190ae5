#pragma once
// android.net.Uri, as far as the game builds one: scheme, scheme-specific part and
// fragment ("fromParts"), written back as scheme:part#fragment.
#include "platform/device/JavaClass.h"

namespace platform {

class Uri : public JavaObject {
public:
  Uri(std::string scheme, std::string schemeSpecificPart, std::string fragment);
  static std::shared_ptr<Uri> fromParts(const std::string& scheme, const std::string& ssp, const std::string& fragment);
  std::string toString() const;
  bool operator==(const Uri& other) const { return toString() == other.toString(); }

  static std::shared_ptr<JavaClass> MakeClass();
  static constexpr const char* kClassName = "android.net.Uri";

private:
  std::string m_Scheme, m_Part, m_Fragment;
};

}  // namespace platform
