#pragma once
// A Java class reached by name: static methods called through Call, static fields
// read and written by name. Classes are found through the app's class loader
// (ClassLoader); the device's own classes are there from the start.
#include "platform/device/JavaObject.h"

#include <mutex>

namespace platform {

class JavaClass : public JavaObject {
public:
  explicit JavaClass(std::string name);

  const std::string& getName() const { return m_Name; }

  // Static methods are fixed when the class is made (before anyone can find it).
  void DefineStatic(std::string method, Method body) { Define(std::move(method), std::move(body)); }
  JavaValue CallStatic(const std::string& method, const JavaArgs& args = {}) const { return Call(method, args); }

  JavaValue GetStatic(const std::string& field) const;
  void SetStatic(const std::string& field, JavaValue value);

  // The class registry behind every class loader: ForName fails with
  // ClassNotFoundException for a name nobody registered.
  static std::shared_ptr<JavaClass> ForName(const std::string& name);
  static void Register(std::shared_ptr<JavaClass> javaClass);

private:
  std::string m_Name;
  mutable std::mutex m_FieldLock;  // fields are read from the UI thread as well
  std::map<std::string, JavaValue> m_Fields;
};

}  // namespace platform
