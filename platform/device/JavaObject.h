#pragma once
// What crosses the Java bridge: plain values (boolean, char, byte, int, long, float,
// double, String), objects whose methods are called by name (arrays among them), and the
// bridge's failures. Methods are defined when an object is made and
// never change afterwards, so calls may come from any thread.
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace platform {

class JavaObject;
// char is Java's 16-bit character, int8_t its byte, int64_t its long.
using JavaValue = std::variant<std::monostate, bool, char16_t, int8_t, int, int64_t, float, double, std::string,
                               std::shared_ptr<JavaObject>>;
using JavaArgs = std::vector<JavaValue>;

// A failure inside a bridged call; the message is what the bridge reports.
class JavaException : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

class JavaObject : public std::enable_shared_from_this<JavaObject> {
public:
  using Method = std::function<JavaValue(const JavaArgs&)>;

  // The bridge's message when an object-returning call gets a Java null.
  static constexpr const char* kNullResultMessage = "JNI: Java object returned by the call is null";

  explicit JavaObject(std::string className);
  virtual ~JavaObject();
  JavaObject(const JavaObject&) = delete;
  JavaObject& operator=(const JavaObject&) = delete;

  const std::string& getClassName() const { return m_ClassName; }

  // Calls a method by name; an unknown name fails with NoSuchMethodError.
  JavaValue Call(const std::string& method, const JavaArgs& args = {}) const;
  // An object-returning call: a null result fails with kNullResultMessage.
  std::shared_ptr<JavaObject> CallObject(const std::string& method, const JavaArgs& args = {}) const;

  // Instance fields by name; reading one never set fails with NoSuchFieldError.
  JavaValue GetField(const std::string& field) const;
  void SetField(const std::string& field, JavaValue value);

  // Typed argument access for method bodies; a wrong type fails as Java would.
  template <class T>
  static const T& Arg(const JavaArgs& args, size_t index) {
    if (index >= args.size() || !std::holds_alternative<T>(args[index]))
      throw JavaException("java.lang.IllegalArgumentException: argument " + std::to_string(index));
    return std::get<T>(args[index]);
  }
  template <class T>
  static std::shared_ptr<T> ObjectArg(const JavaArgs& args, size_t index) {
    auto object = std::dynamic_pointer_cast<T>(Arg<std::shared_ptr<JavaObject>>(args, index));
    if (!object) throw JavaException("java.lang.ClassCastException: argument " + std::to_string(index));
    return object;
  }

protected:
  void Define(std::string method, Method body);

private:
  std::string m_ClassName;
  std::map<std::string, Method> m_Methods;
  mutable std::mutex m_FieldLock;  // fields may be written on the UI thread
  std::map<std::string, JavaValue> m_Fields;
};

// A Java array: its element type's name as Java spells it ("int", "String") and the
// elements, each a value of that type.
class JavaArray : public JavaObject {
public:
  JavaArray(std::string elementType, std::vector<JavaValue> elements);
  const std::string& getElementType() const { return m_ElementType; }
  const std::vector<JavaValue>& elements() const { return m_Elements; }

private:
  std::string m_ElementType;
  std::vector<JavaValue> m_Elements;
};

}  // namespace platform
