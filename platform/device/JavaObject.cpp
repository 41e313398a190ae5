/*
 * Dispatches calls and field access by name through two maps in each object. Only the fields are
 * locked: the method map relies on every Define being done before the object is shared between
 * threads.
 */
#include "platform/device/JavaObject.h"

namespace platform {

JavaObject::JavaObject(std::string className) : m_ClassName(std::move(className)) {}
JavaObject::~JavaObject() = default;

void JavaObject::Define(std::string method, Method body) { m_Methods[std::move(method)] = std::move(body); }

JavaValue JavaObject::Call(const std::string& method, const JavaArgs& args) const {
  auto it = m_Methods.find(method);
  if (it == m_Methods.end()) throw JavaException("java.lang.NoSuchMethodError: " + m_ClassName + "." + method);
  return it->second(args);
}

std::shared_ptr<JavaObject> JavaObject::CallObject(const std::string& method, const JavaArgs& args) const {
  JavaValue result = Call(method, args);
  if (auto* object = std::get_if<std::shared_ptr<JavaObject>>(&result); object && *object) return *object;
  // Only an empty JavaValue counts as a Java null, so a method body with no object to give returns
  // {} rather than a null pointer.
  if (std::holds_alternative<std::monostate>(result)) throw JavaException(kNullResultMessage);
  throw JavaException("java.lang.ClassCastException: " + m_ClassName + "." + method + " returns no object");
}

JavaValue JavaObject::GetField(const std::string& field) const {
  std::lock_guard guard(m_FieldLock);
  auto it = m_Fields.find(field);
  if (it == m_Fields.end()) throw JavaException("java.lang.NoSuchFieldError: " + m_ClassName + "." + field);
  return it->second;
}

void JavaObject::SetField(const std::string& field, JavaValue value) {
  std::lock_guard guard(m_FieldLock);
  m_Fields[field] = std::move(value);
}

// The base is built before the members, so elementType is still whole for the class name ("int"
// gives "[int") and is moved from only afterwards.
JavaArray::JavaArray(std::string elementType, std::vector<JavaValue> elements)
    : JavaObject("[" + elementType), m_ElementType(std::move(elementType)), m_Elements(std::move(elements)) {}

}  // namespace platform
