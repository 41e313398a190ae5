/*
 * Builds an agent object whose calls are forwarded to the mimic it was given; touch samples come
 * back through the agent's own fields, not through a return value.
 */
#include "platform/device/AgentSubstitute.h"

#include "platform/device/InputAgent.h"

namespace platform {
namespace {

class SubstituteAgent : public JavaObject {
public:
  explicit SubstituteAgent(std::shared_ptr<JavaObject> mimic)
      : JavaObject(AgentSubstitute::kClassName), m_Mimic(std::move(mimic)) {
    Define("touchCount", [this](const JavaArgs& args) { return m_Mimic->Call("touchCount", args); });
    Define("backTouchCount", [this](const JavaArgs& args) { return m_Mimic->Call("backTouchCount", args); });
    Define("readTouch", [this](const JavaArgs& args) -> JavaValue {
      // The shared pointer to this agent lets the mimic write into it. It needs an agent owned by
      // a shared_ptr, which the make_shared in build ensures.
      m_Mimic->Call("readTouch", {Arg<int>(args, 0), Arg<int>(args, 1), shared_from_this()});
      return {};
    });
    Define("update", [this](const JavaArgs& args) { return m_Mimic->Call("update", args); });
    // Writes a default touch at once, so the sample fields exist before the first readTouch.
    InputAgent::WriteSample(*this, engine::Touch{});
  }

private:
  std::shared_ptr<JavaObject> m_Mimic;
};

}  // namespace

std::shared_ptr<JavaClass> AgentSubstitute::MakeClass() {
  auto javaClass = std::make_shared<JavaClass>(kClassName);
  javaClass->DefineStatic("build", [](const JavaArgs& args) -> JavaValue {
    return std::static_pointer_cast<JavaObject>(
        std::make_shared<SubstituteAgent>(JavaObject::Arg<std::shared_ptr<JavaObject>>(args, 0)));
  });
  return javaClass;
}

}  // namespace platform
