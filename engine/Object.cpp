/*
 * Numbers engine objects, ends their shared life token on destruction so that handles read empty,
 * and shortens C++ type names.
 */
#include "engine/Object.h"

#include <cxxabi.h>

#include <cstdlib>

namespace engine {
namespace {
int g_NextInstanceId = 1;
}

Object::Object() : m_InstanceId(g_NextInstanceId++), m_Life(std::make_shared<detail::LifeToken>()) {}

Object::~Object() { m_Life->alive = false; }

std::string ShortTypeName(const std::type_info& type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = (status == 0 && demangled) ? demangled : type.name();
  // In "engine::Foo<a::B>" only the first "::" is at depth 0, so the result is "Foo<a::B>".
  std::free(demangled);
  // Drop namespaces outside any template argument list.
  int depth = 0;
  size_t start = 0;
  for (size_t i = 0; i < name.size(); ++i) {
    if (name[i] == '<') ++depth;
    else if (name[i] == '>') --depth;
    else if (depth == 0 && name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') start = i + 2;
  }
  return name.substr(start);
}

}  // namespace engine
