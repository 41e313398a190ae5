/*
 * Schedules, cancels and reads back Android notifications through the Java bridge. Each
 * notification takes the next id, which goes into its intent's URI, and the same URI lets
 * CancelAll find the alarm again. Title, text and user info travel as intent extras under key
 * names read from the receiver class. After a tap, the user info is read back from the extras held
 * by the launcher class, until ClearAllNotifications empties that holder. Class handles, key names
 * and the id counter sit in one static State, filled on first use.
 */
#include "services/notifications/LocalNotificationAgent.h"

#include "core/Main.h"
#include "core/app/ZelApp.h"
#include "core/app/ZelApp_AndroidJava.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "platform/device/Intent.h"

#include <array>

namespace {

using platform::JavaArgs;
using platform::JavaObject;
using platform::JavaValue;
using ObjectPtr = std::shared_ptr<JavaObject>;

ObjectPtr AsObject(const JavaValue& v) {
  const auto* object = std::get_if<ObjectPtr>(&v);
  return object ? *object : nullptr;
}

std::string TextOf(const JavaValue& v) {
  if (const auto* text = std::get_if<std::string>(&v)) return *text;
  return {};
}

// Java's names of the value types and the bundle's put operations for them.
struct TypeInfo {
  const char* javaName;
  const char* put;
};

// In the order of the bridge value's alternatives, after its null.
constexpr std::array<TypeInfo, 8> kTypes = {{{"boolean", "putBoolean"},
                                             {"char", "putChar"},
                                             {"byte", "putByte"},
                                             {"int", "putInt"},
                                             {"long", "putLong"},
                                             {"float", "putFloat"},
                                             {"double", "putDouble"},
                                             {"String", "putString"}}};

// Null (index 0) and objects (index 9) have no scalar type. An int has index 4 and so takes
// kTypes[3], "int" with putInt; the table and the variant must keep the same order.
std::optional<TypeInfo> ScalarType(const JavaValue& v) {
  // The variant's alternatives in order: none, bool, char16_t, int8_t, int, int64_t, float, double, string, object.
  const size_t index = v.index();
  if (index >= 1 && index <= 8) return kTypes[index - 1];
  return std::nullopt;
}

}  // namespace

LocalNotificationAgent::State& LocalNotificationAgent::Statics() {
  static State state;
  if (!state.initialised) Initialise(state);
  return state;
}

void LocalNotificationAgent::Initialise(State& s) {
  s.initialised = true;
  s.systemClass = ZelApp_AndroidJava::NewJavaClass("java.lang.System");
  s.pendingIntentClass = ZelApp_AndroidJava::NewJavaClass("android.app.PendingIntent");
  s.uriClass = ZelApp_AndroidJava::NewJavaClass("android.net.Uri");
  s.receiverClass = ZelApp_AndroidJava::NewJavaClass("com.zelmont.notifications.Receiver");
  const auto activity = ZelApp_AndroidJava::GetCurrentActivity();
  const std::string launcher = (activity ? activity->getPackageName() : std::string()) + ".LauncherActivity";
  // A missing launcher class is logged and leaves launcherClass null. Scheduling and cancelling do
  // not use it; only reading or clearing a tapped notification's extras then finds nothing.
  try {
    s.launcherClass = ZelApp_AndroidJava::NewJavaClass(launcher);
  } catch (const platform::JavaException& e) {
    engine::Log::Error("[LocalNotificationAgent] No launcher class {0}: {1}", launcher, e.what());
  }
  s.ID_EXTRA = TextOf(s.receiverClass->GetStatic("ID_EXTRA"));
  s.TITLE_EXTRA = TextOf(s.receiverClass->GetStatic("TITLE_EXTRA"));
  s.TEXT_EXTRA = TextOf(s.receiverClass->GetStatic("TEXT_EXTRA"));
  s.USERINFO_EXTRA = TextOf(s.receiverClass->GetStatic("USERINFO_EXTRA"));
}

ObjectPtr LocalNotificationAgent::makeModelIntent(const ObjectPtr& context) {
  return std::make_shared<platform::Intent>(context, Statics().receiverClass);
}

// Android ignores extras when it compares intents for a pending intent, but it does compare the
// data URI. As the request code is 0 for every id, this URI is what keeps the notifications apart.
void LocalNotificationAgent::setIntentUri(const ObjectPtr& intent, int id) {
  const JavaValue uri = Statics().uriClass->CallStatic("fromParts", {std::string(kScheme), std::to_string(id), JavaValue{}});
  intent->Call("setData", {uri});
}

// When cancelling, FLAG_NO_CREATE returns the existing pending intent, or null if there is none,
// and creates nothing. When scheduling, FLAG_CANCEL_CURRENT drops an older one with the same URI,
// so the new extras take effect.
ObjectPtr LocalNotificationAgent::getBroadcast(const ObjectPtr& context, const ObjectPtr& intent, bool cancelling) {
  const int flags = FLAG_ONE_SHOT | FLAG_IMMUTABLE | (cancelling ? FLAG_NO_CREATE : FLAG_CANCEL_CURRENT);
  return AsObject(Statics().pendingIntentClass->CallStatic("getBroadcast", {context, 0, intent, flags}));
}

// The wait is measured on the engine's clock and added to the device's, so the two need not agree.
// With the device at 1000000 ms and a fire date 90 seconds ahead, the result is 1090000.
int64_t LocalNotificationAgent::convertFireDate(Clock::time_point fireDate) {
  const JavaValue now = Statics().systemClass->CallStatic("currentTimeMillis");
  const int64_t deviceMs = std::holds_alternative<int64_t>(now) ? std::get<int64_t>(now) : 0;
  const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(fireDate - engine::Clock::Now());
  return deviceMs + wait.count();
}

// Arrays go by their element type: one of "int" gives "putIntArray". Null, other objects and
// arrays of unlisted types give nothing, which makes convertUserInfo throw.
std::optional<std::string> LocalNotificationAgent::putMethodForType(const JavaValue& value) {
  if (auto scalar = ScalarType(value)) return std::string(scalar->put);
  if (auto array = std::dynamic_pointer_cast<platform::JavaArray>(AsObject(value))) {
    for (const TypeInfo& t : kTypes)
      if (array->getElementType() == t.javaName) return std::string(t.put) + "Array";
  }
  return std::nullopt;
}

std::string LocalNotificationAgent::TypeName(const JavaValue& value) {
  if (auto scalar = ScalarType(value)) return scalar->javaName;
  if (auto object = AsObject(value)) return object->getClassName();
  return "null";
}

ObjectPtr LocalNotificationAgent::convertUserInfo(const std::map<std::string, JavaValue>& userInfo) {
  auto bundle = std::make_shared<platform::Bundle>();
  for (const auto& [key, value] : userInfo) {
    const auto put = putMethodForType(value);
    if (!put) throw LocalNotificationError(kNoConversion + TypeName(value));
    bundle->Call(*put, {key, value});
  }
  return bundle;
}

void LocalNotificationAgent::Schedule(const LocalNotification& notification) {
  State& s = Statics();
  const ObjectPtr context = ZelApp_AndroidJava::GetCurrentActivity();
  if (!context) return;
  const ObjectPtr alarms = AsObject(context->Call("getSystemService", {std::string("alarm")}));
  const ObjectPtr shown = AsObject(context->Call("getSystemService", {std::string("notification")}));
  // Ids run from 0 to maxNotifications - 1. Once they are used up, each call throws until
  // CancelAll sets the counter back to 0.
  if (s.nextNotificationId == maxNotifications) throw LocalNotificationError(kTooMany);
  if (!alarms || !shown) return;
  const int id = s.nextNotificationId;
  // The user info first: a value it cannot carry leaves nothing scheduled.
  const ObjectPtr userInfo = convertUserInfo(notification.userInfo);
  const ObjectPtr intent = makeModelIntent(context);
  setIntentUri(intent, id);
  const std::string product = Main::ZelApp ? Main::ZelApp->m_GameName : std::string();
  intent->Call("putExtra", {s.ID_EXTRA, id});
  intent->Call("putExtra", {s.TITLE_EXTRA, product});
  intent->Call("putExtra", {s.TEXT_EXTRA, notification.alertBody});
  intent->Call("putExtra", {s.USERINFO_EXTRA, userInfo});
  const int64_t time = convertFireDate(notification.fireDate);
  const ObjectPtr pending = getBroadcast(context, intent, false);
  alarms->Call("set", {1, time, pending});
  // The id is used up only after the alarm is set; an exception on the way leaves it for the next
  // call.
  ++s.nextNotificationId;
}

void LocalNotificationAgent::CancelAll() {
  State& s = Statics();
  if (const ObjectPtr context = ZelApp_AndroidJava::GetCurrentActivity()) {
    const ObjectPtr alarms = AsObject(context->Call("getSystemService", {std::string("alarm")}));
    const ObjectPtr shown = AsObject(context->Call("getSystemService", {std::string("notification")}));
    if (alarms) {
      const ObjectPtr intent = makeModelIntent(context);
      // Every possible id is tried, not just those below the counter: the counter starts at 0 in a
      // new process, while alarms from an earlier run may still be waiting. One intent serves for
      // all, with its URI rewritten each time.
      for (int id = 0; id < maxNotifications; ++id) {
        setIntentUri(intent, id);
        if (const ObjectPtr pending = getBroadcast(context, intent, true)) alarms->Call("cancel", {pending});
      }
    }
    // The alarms above are those still to fire; this removes notifications already on display.
    if (shown) shown->Call("cancelAll");
  }
  s.nextNotificationId = 0;
}

ObjectPtr LocalNotificationAgent::getIntentExtrasReference() {
  const State& s = Statics();
  return s.launcherClass ? AsObject(s.launcherClass->GetStatic("intentExtras")) : nullptr;
}

// Gives a result only when the user info has a "deepLink" key; a launch without extras, or with
// other user info alone, gives nothing. Values that are not text come back as JSON text, so a
// number 5 becomes "5".
std::optional<std::map<std::string, std::string>> LocalNotificationAgent::GetTriggeredNotificationUserInfo() {
  const ObjectPtr holder = getIntentExtrasReference();
  if (!holder) return std::nullopt;
  const ObjectPtr extras = AsObject(holder->Call("get"));
  if (!extras) return std::nullopt;
  const ObjectPtr info = AsObject(extras->Call("getBundle", {Statics().USERINFO_EXTRA}));
  if (!info) return std::nullopt;
  auto keys = std::dynamic_pointer_cast<platform::JavaArray>(AsObject(info->Call("keySet")));
  if (!keys) return std::nullopt;
  std::map<std::string, std::string> out;
  bool hasLink = false;
  for (const JavaValue& key : keys->elements()) {
    const std::string name = TextOf(key);
    hasLink = hasLink || name == "deepLink";
    out[name] = platform::Bundle::ValueToJson(info->Call("get", {name})).dump();
    // A text's "toString" is the text itself, without JSON quotes.
    if (const JavaValue value = info->Call("get", {name}); std::holds_alternative<std::string>(value))
      out[name] = std::get<std::string>(value);
  }
  if (!hasLink) return std::nullopt;
  return out;
}

// Empties the holder so that the same tap is not reported again. Scheduled alarms and displayed
// notifications stay as they are.
void LocalNotificationAgent::ClearAllNotifications() {
  if (const ObjectPtr holder = getIntentExtrasReference()) holder->Call("set", {JavaValue{}});
}
