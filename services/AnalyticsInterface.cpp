/*
 * Turns each event request into one C call on the native analytics library. An event passes the
 * Ready gate, its keys and values become an array of C strings, and the shared NativeLibrary finds
 * the entry point by name and calls it. Awake has to run before the first event, since it sets the
 * flag Ready tests. It also attaches to the trunk, which quitting or destruction lets go of.
 */
#include "services/AnalyticsInterface.h"

#include "core/app/ZelAppTrunkInterface.h"
#include "engine/Log.h"
#include "platform/veltoplugins/ZelAppAnalyticsApi.h"

#include <cstdint>

namespace {

// The list as the library takes it: one pointer per text (null for an unset one), then
// a null pointer. It points into `args`, which outlives the call.
std::vector<const char*> Pointers(const AnalyticsInterface::Args& args) {
  std::vector<const char*> out;
  // One slot more than there are texts, for the closing null: {"Level", unset} becomes "Level",
  // null, null. A null can thus stand in the middle, so the count travels with the array.
  out.reserve(args.size() + 1);
  for (const auto& text : args) out.push_back(text ? text->c_str() : nullptr);
  out.push_back(nullptr);
  return out;
}

// Sends through one of the entry points that take (nArgs, name, args).
template <class Fn>
void Send(const char* symbol, const std::string& eventName, const AnalyticsInterface::Args& args) {
  std::vector<const char*> list = Pointers(args);
  // The count leaves out the closing null pointer.
  AnalyticsInterface::Library().Call<Fn>(symbol, static_cast<int32_t>(args.size()), eventName.c_str(), list.data());
}

}  // namespace

NativeLibrary& AnalyticsInterface::Library() {
  // Built on the first call and shared by all instances, so the handle and the symbols already
  // found are reused.
  static NativeLibrary library(FRAMEWORK_DLL);
  return library;
}

void AnalyticsInterface::Awake() {
  ZelAppTrunkInterface::clientAwake();
  m_bTrunkClient = true;
  Library().Call<decltype(&_Analytics_init)>("_Analytics_init", m_GOOGLE_FlurryAppID.c_str(), m_GOOGLE_CountlyServer.c_str(),
                                             m_GOOGLE_CountlyAppKey.c_str());
  // Set even if the library could not be opened: it records that Awake ran, and Call copes with a
  // missing library.
  m_Initialised = true;
}

void AnalyticsInterface::OnApplicationPause(bool paused) { ZelAppTrunkInterface::clientPause(paused); }

// The library has no shutdown of its own.
void AnalyticsInterface::OnApplicationQuit() {
  // Quit followed by destroy gets here twice; the flag lets only the first reach clientDestroy.
  if (m_bTrunkClient) ZelAppTrunkInterface::clientDestroy();
  m_bTrunkClient = false;
}

void AnalyticsInterface::OnDestroy() { OnApplicationQuit(); }

bool AnalyticsInterface::Ready(const std::string& eventName) const {
  if (!m_Initialised) engine::Log::Error("Event '{0}' occured before Analytics Framework is initialised.", eventName);
  return m_Initialised;
}

void AnalyticsInterface::LogEvent(const std::string& eventName, const Args& args) {
  if (Ready(eventName)) Send<decltype(&_Analytics_logEvent)>("_Analytics_logEvent", eventName, args);
}
void AnalyticsInterface::LogEventBegin(const std::string& eventName, const Args& args) {
  if (Ready(eventName)) Send<decltype(&_Analytics_logEventBegin)>("_Analytics_logEventBegin", eventName, args);
}
void AnalyticsInterface::LogEventEnd(const std::string& eventName, const Args& args) {
  if (Ready(eventName)) Send<decltype(&_Analytics_logEventEnd)>("_Analytics_logEventEnd", eventName, args);
}
void AnalyticsInterface::LogEventFlurry(const std::string& eventName, const Args& args) {
  if (Ready(eventName)) Send<decltype(&_Analytics_logEventFlurry)>("_Analytics_logEventFlurry", eventName, args);
}
void AnalyticsInterface::LogEventFlurryBegin(const std::string& eventName, const Args& args) {
  if (Ready(eventName)) Send<decltype(&_Analytics_logEventFlurryBegin)>("_Analytics_logEventFlurryBegin", eventName, args);
}
void AnalyticsInterface::LogEventFlurryEnd(const std::string& eventName, const Args& args) {
  if (Ready(eventName)) Send<decltype(&_Analytics_logEventFlurryEnd)>("_Analytics_logEventFlurryEnd", eventName, args);
}
void AnalyticsInterface::LogEventCountly(const std::string& eventName, int count, double sum, const Args& args) {
  if (!Ready(eventName)) return;
  // The count and sum sit between the name and the list, so this call cannot go through Send.
  std::vector<const char*> list = Pointers(args);
  Library().Call<decltype(&_Analytics_logEventCountly)>("_Analytics_logEventCountly", static_cast<int32_t>(args.size()),
                                                        eventName.c_str(), int32_t{count}, sum, list.data());
}
