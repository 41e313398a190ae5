/*
 * Holds the three pieces of a Uri, joins them back into text on demand, and exposes building and
 * printing to Java callers by method name.
 */
#include "platform/device/Uri.h"

namespace platform {

Uri::Uri(std::string scheme, std::string schemeSpecificPart, std::string fragment)
    : JavaObject(kClassName), m_Scheme(std::move(scheme)), m_Part(std::move(schemeSpecificPart)), m_Fragment(std::move(fragment)) {
  Define("toString", [this](const JavaArgs&) -> JavaValue { return toString(); });
}

std::shared_ptr<Uri> Uri::fromParts(const std::string& scheme, const std::string& ssp, const std::string& fragment) {
  return std::make_shared<Uri>(scheme, ssp, fragment);
}

// The "#" is written only with a fragment: "tel", "123", "" gives "tel:123", and a fragment "a"
// gives "tel:123#a".
std::string Uri::toString() const { return m_Scheme + ":" + m_Part + (m_Fragment.empty() ? "" : "#" + m_Fragment); }

std::shared_ptr<JavaClass> Uri::MakeClass() {
  auto javaClass = std::make_shared<JavaClass>(kClassName);
  // fromParts(scheme, ssp, fragment): a null fragment is none.
  javaClass->DefineStatic("fromParts", [](const JavaArgs& args) -> JavaValue {
    // A missing third argument and one that holds no string both become the empty fragment, which
    // toString leaves out.
    const std::string fragment = args.size() > 2 && std::holds_alternative<std::string>(args[2]) ? std::get<std::string>(args[2]) : "";
    return std::static_pointer_cast<JavaObject>(
        fromParts(JavaObject::Arg<std::string>(args, 0), JavaObject::Arg<std::string>(args, 1), fragment));
  });
  return javaClass;
}

}  // namespace platform
