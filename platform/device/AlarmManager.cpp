/*
 * Keeps a process-wide table of pending intents and, in each alarm manager, a list of alarms; both
 * match entries by the same text key instead of by object. Callers get a PendingIntent from
 * getBroadcast and hand it to set or cancel, which change the list and then post an "alarm" event.
 * Nothing here fires an alarm when its time comes. The table and the list have separate locks.
 */
#include "platform/device/AlarmManager.h"

#include "engine/Clock.h"
#include "platform/device/DeviceEvents.h"

#include <algorithm>

namespace platform {
namespace {

struct PendingIntents {
  std::mutex lock;
  std::map<std::string, std::shared_ptr<PendingIntent>> byKey;
};

PendingIntents& Registry() {
  // Never deleted, so code that runs during static destruction can still use the table.
  static PendingIntents* registry = new PendingIntents;  // lives for the process
  return *registry;
}

}  // namespace

PendingIntent::PendingIntent(std::shared_ptr<Intent> intent, int requestCode, int flags)
    : JavaObject(kClassName), m_Intent(std::move(intent)), m_RequestCode(requestCode), m_Flags(flags) {
  Define("cancel", [this](const JavaArgs&) -> JavaValue {
    cancel();
    return {};
  });
}

// Two intents are the same when component, action, data and request code agree; extras take no
// part. Component "Recv", action "GO", no data and code 7 give "Recv|GO||7".
std::string PendingIntent::KeyOf(const Intent& intent, int requestCode) {
  return intent.getComponent() + "|" + intent.getAction() + "|" + (intent.getData() ? intent.getData()->toString() : "") +
         "|" + std::to_string(requestCode);
}

std::string PendingIntent::Key() const { return KeyOf(*m_Intent, m_RequestCode); }

std::shared_ptr<PendingIntent> PendingIntent::getBroadcast(const std::shared_ptr<JavaObject>& /*context*/, int requestCode,
                                                           std::shared_ptr<Intent> intent, int flags) {
  // Checked before the table is touched, so a refused call leaves no entry behind.
  if ((flags & (FLAG_IMMUTABLE | FLAG_MUTABLE)) == 0)
    throw JavaException(
        "java.lang.IllegalArgumentException: Targeting S+ (version 31 and above) requires that one of "
        "FLAG_IMMUTABLE or FLAG_MUTABLE be specified when creating a PendingIntent.");
  auto& registry = Registry();
  std::lock_guard guard(registry.lock);
  // The key has to be taken here, because the intent is moved into the new object further down.
  const std::string key = KeyOf(*intent, requestCode);
  auto it = registry.byKey.find(key);
  // A pure lookup: null tells the caller that no such pending intent is registered.
  if (flags & FLAG_NO_CREATE) return it == registry.byKey.end() ? nullptr : it->second;
  // Reaching past this line means the key is new or FLAG_CANCEL_CURRENT was given; in the second
  // case the new object takes over the old one's entry.
  if (it != registry.byKey.end() && !(flags & FLAG_CANCEL_CURRENT)) return it->second;
  auto pending = std::make_shared<PendingIntent>(std::move(intent), requestCode, flags);
  registry.byKey[key] = pending;
  return pending;
}

void PendingIntent::cancel() {
  auto& registry = Registry();
  std::lock_guard guard(registry.lock);
  auto it = registry.byKey.find(Key());
  // The pointer comparison protects a replacement: once FLAG_CANCEL_CURRENT has put a new object
  // under this key, cancelling the old one leaves the new entry alone.
  if (it != registry.byKey.end() && it->second.get() == this) registry.byKey.erase(it);
}

void PendingIntent::Reset() {
  auto& registry = Registry();
  std::lock_guard guard(registry.lock);
  registry.byKey.clear();
}

std::shared_ptr<JavaClass> PendingIntent::MakeClass() {
  auto javaClass = std::make_shared<JavaClass>(kClassName);
  javaClass->SetStatic("FLAG_ONE_SHOT", FLAG_ONE_SHOT);
  javaClass->SetStatic("FLAG_NO_CREATE", FLAG_NO_CREATE);
  javaClass->SetStatic("FLAG_CANCEL_CURRENT", FLAG_CANCEL_CURRENT);
  javaClass->SetStatic("FLAG_UPDATE_CURRENT", FLAG_UPDATE_CURRENT);
  javaClass->SetStatic("FLAG_IMMUTABLE", FLAG_IMMUTABLE);
  javaClass->SetStatic("FLAG_MUTABLE", FLAG_MUTABLE);
  javaClass->DefineStatic("getBroadcast", [](const JavaArgs& args) -> JavaValue {
    auto pending = getBroadcast(JavaObject::Arg<std::shared_ptr<JavaObject>>(args, 0), JavaObject::Arg<int>(args, 1),
                                JavaObject::ObjectArg<Intent>(args, 2), JavaObject::Arg<int>(args, 3));
    // An empty JavaValue is how script-side callers see the null of a failed FLAG_NO_CREATE
    // lookup.
    if (!pending) return {};
    return std::static_pointer_cast<JavaObject>(pending);
  });
  return javaClass;
}

AlarmManager::AlarmManager() : JavaObject("android.app.AlarmManager") {
  Define("set", [this](const JavaArgs& args) -> JavaValue {
    set(Arg<int>(args, 0), Arg<int64_t>(args, 1), ObjectArg<PendingIntent>(args, 2));
    return {};
  });
  Define("cancel", [this](const JavaArgs& args) -> JavaValue {
    cancel(ObjectArg<PendingIntent>(args, 0));
    return {};
  });
}

void AlarmManager::set(int type, int64_t triggerAtMillis, const std::shared_ptr<PendingIntent>& operation) {
  const std::string key = operation->Key();
  {
    std::lock_guard guard(m_Lock);
    // Keeps at most one alarm per key. Setting a key for time 1000 and again for 5000 leaves a
    // single alarm at 5000, now last in the list, even if the two calls passed different
    // PendingIntent objects.
    std::erase_if(m_Alarms, [&key](const Alarm& a) { return a.operation->Key() == key; });
    m_Alarms.push_back({type, triggerAtMillis, operation});
  }
  const Intent& intent = *operation->intent();
  // Posted after the inner block has released the lock, so event handling never runs while the
  // list is held.
  DeviceEvents::Post("alarm", {{"event", "set"},
                               {"type", type},
                               {"time", triggerAtMillis},
                               {"data", intent.getData() ? intent.getData()->toString() : ""},
                               {"component", intent.getComponent()},
                               {"extras", intent.getExtras()->ToJson()}});
}

void AlarmManager::cancel(const std::shared_ptr<PendingIntent>& operation) {
  const std::string key = operation->Key();
  // Declared outside the locked block so that the count survives it; cancelling a key with no
  // alarm posts no event.
  size_t removed = 0;
  {
    std::lock_guard guard(m_Lock);
    removed = std::erase_if(m_Alarms, [&key](const Alarm& a) { return a.operation->Key() == key; });
  }
  const auto& data = operation->intent()->getData();
  if (removed > 0) DeviceEvents::Post("alarm", {{"event", "cancel"}, {"data", data ? data->toString() : ""}});
}

std::vector<AlarmManager::Alarm> AlarmManager::Alarms() const {
  std::lock_guard guard(m_Lock);
  return m_Alarms;
}

std::optional<AlarmManager::Alarm> AlarmManager::FindByData(const std::string& data) const {
  std::lock_guard guard(m_Lock);
  // Searches in the order the alarms were last set and returns a copy of the first match. Alarms
  // without data are skipped, so an empty string does not find them.
  for (const Alarm& a : m_Alarms)
    if (a.operation->intent()->getData() && a.operation->intent()->getData()->toString() == data) return a;
  return std::nullopt;
}

void AlarmManager::Clear() {
  std::lock_guard guard(m_Lock);
  m_Alarms.clear();
}

int64_t JavaSystem::currentTimeMillis() {
  // Reads the engine's clock, and the cast drops the part below a millisecond: 1,234,567
  // microseconds after the epoch give 1234.
  return std::chrono::duration_cast<std::chrono::milliseconds>(engine::Clock::Now().time_since_epoch()).count();
}

std::shared_ptr<JavaClass> JavaSystem::MakeClass() {
  auto javaClass = std::make_shared<JavaClass>(kClassName);
  javaClass->DefineStatic("currentTimeMillis", [](const JavaArgs&) -> JavaValue { return currentTimeMillis(); });
  return javaClass;
}

}  // namespace platform
