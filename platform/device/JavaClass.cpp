/*
 * Keeps one process-wide table from class name to JavaClass, and the static fields of each class.
 * The first use of the table fills it with the device's classes; Register adds or replaces an
 * entry and ForName looks one up. A forName call through the bridge goes to the loader it is given
 * instead of straight to this table. The table and the fields of each class have separate locks.
 */
#include "platform/device/JavaClass.h"

#include "platform/device/AgentSubstitute.h"
#include "platform/device/AlarmManager.h"
#include "platform/device/AndroidLog.h"
#include "platform/device/ClassLoader.h"
#include "platform/device/FileProvider.h"
#include "platform/device/GooglePlayGames.h"
#include "platform/device/NotificationReceiver.h"
#include "platform/device/TrunkService.h"
#include "platform/device/Uri.h"
#include "platform/device/VeltoPlayer.h"

namespace platform {
namespace {

struct Registry {
  std::mutex lock;
  std::map<std::string, std::shared_ptr<JavaClass>> classes;
};

std::shared_ptr<JavaClass> MakeClassClass() {
  auto javaClass = std::make_shared<JavaClass>("java.lang.Class");
  // forName(name, initialize, loader): the loader decides what can be found.
  javaClass->DefineStatic("forName", [](const JavaArgs& args) -> JavaValue {
    const std::string& name = JavaObject::Arg<std::string>(args, 0);
    // The initialize flag at index 1 is ignored, but the loader must still be at index 2: a
    // shorter list or a null loader throws.
    auto loader = JavaObject::ObjectArg<ClassLoader>(args, 2);
    return loader->Call("loadClass", {name});
  });
  return javaClass;
}

Registry& Classes() {
  // Made once with the device's own classes; lives for the process.
  static Registry* registry = [] {
    auto* r = new Registry;
    // No maker in this list may call ForName or Register: that would enter this initialiser again
    // while it runs, which is undefined behaviour.
    for (auto c : {MakeClassClass(), AndroidLog::MakeClass(), VeltoPlayer::MakeClass(), FileProvider::MakeClass(),
                   TrunkService::MakeClass(), AgentSubstitute::MakeClass(), GooglePlayGames::MakeClass(),
                   JavaSystem::MakeClass(), PendingIntent::MakeClass(), Uri::MakeClass(), NotificationReceiver::MakeClass()})
      r->classes[c->getName()] = c;
    return r;
  }();
  return *registry;
}

}  // namespace

JavaClass::JavaClass(std::string name) : JavaObject("java.lang.Class"), m_Name(std::move(name)) {}

JavaValue JavaClass::GetStatic(const std::string& field) const {
  std::lock_guard guard(m_FieldLock);
  auto it = m_Fields.find(field);
  if (it == m_Fields.end()) throw JavaException("java.lang.NoSuchFieldError: " + m_Name + "." + field);
  // The copy is made before the guard unlocks, so a concurrent SetStatic cannot disturb it.
  return it->second;
}

void JavaClass::SetStatic(const std::string& field, JavaValue value) {
  std::lock_guard guard(m_FieldLock);
  m_Fields[field] = std::move(value);
}

std::shared_ptr<JavaClass> JavaClass::ForName(const std::string& name) {
  auto& registry = Classes();
  std::lock_guard guard(registry.lock);
  auto it = registry.classes.find(name);
  if (it == registry.classes.end()) throw JavaException("java.lang.ClassNotFoundException: " + name);
  return it->second;
}

void JavaClass::Register(std::shared_ptr<JavaClass> javaClass) {
  auto& registry = Classes();
  std::lock_guard guard(registry.lock);
  // std::move is only a cast; the pointer is emptied by the assignment itself, after getName has
  // supplied the key.
  registry.classes[javaClass->getName()] = std::move(javaClass);
}

}  // namespace platform
