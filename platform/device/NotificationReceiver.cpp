/*
 * Supplies the receiver's class of extra names and the launcher class with its extras holder.
 * Extras set from C++ through SetIntentExtras and those set by name through "set" land in the same
 * holder, and "get" or GetIntentExtras reads them back. Reading does not clear them; they stay
 * until the next set.
 */
#include "platform/device/NotificationReceiver.h"

#include "platform/device/Activity.h"

namespace platform {
namespace {

// The holder object behind the launcher's static field: one for the process.
class ExtrasHolder : public JavaObject {
public:
  ExtrasHolder() : JavaObject("java.util.concurrent.atomic.AtomicReference") {
    Define("get", [this](const JavaArgs&) -> JavaValue {
      std::lock_guard guard(m_Lock);
      if (!m_Extras) return {};
      return std::static_pointer_cast<JavaObject>(m_Extras);
    });
    Define("set", [this](const JavaArgs& args) -> JavaValue {
      // A missing argument, a Java null or an object that is not a Bundle leaves this null, so the
      // call then clears the holder.
      std::shared_ptr<Bundle> extras;
      if (!args.empty() && std::holds_alternative<std::shared_ptr<JavaObject>>(args[0]))
        extras = std::dynamic_pointer_cast<Bundle>(std::get<std::shared_ptr<JavaObject>>(args[0]));
      Set(std::move(extras));
      return {};
    });
  }
  void Set(std::shared_ptr<Bundle> extras) {
    std::lock_guard guard(m_Lock);
    m_Extras = std::move(extras);
  }
  // Hands out the shared bundle itself; m_Lock guards the pointer, not the bundle's contents.
  std::shared_ptr<Bundle> Get() const {
    std::lock_guard guard(m_Lock);
    return m_Extras;
  }

private:
  mutable std::mutex m_Lock;
  std::shared_ptr<Bundle> m_Extras;
};

const std::shared_ptr<ExtrasHolder>& Holder() {
  static const auto holder = std::make_shared<ExtrasHolder>();
  return holder;
}

}  // namespace

std::shared_ptr<JavaClass> NotificationReceiver::MakeClass() {
  auto javaClass = std::make_shared<JavaClass>(kClassName);
  javaClass->SetStatic("ID_EXTRA", std::string(kIdExtra));
  javaClass->SetStatic("TITLE_EXTRA", std::string(kTitleExtra));
  javaClass->SetStatic("TEXT_EXTRA", std::string(kTextExtra));
  javaClass->SetStatic("USERINFO_EXTRA", std::string(kUserInfoExtra));
  return javaClass;
}

void LauncherActivity::RegisterFor(const std::string& packageName) {
  auto javaClass = std::make_shared<JavaClass>(packageName + kClassSuffix);
  // Each launcher class gets the same holder, so extras already kept survive a change of package
  // name.
  javaClass->SetStatic("intentExtras", std::static_pointer_cast<JavaObject>(Holder()));
  JavaClass::Register(std::move(javaClass));
}

void LauncherActivity::SetIntentExtras(std::shared_ptr<Bundle> extras) { Holder()->Set(std::move(extras)); }

std::shared_ptr<Bundle> LauncherActivity::GetIntentExtras() { return Holder()->Get(); }

}  // namespace platform
