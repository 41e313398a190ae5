#pragma once
// The binding of the maker's native analytics library "zelappanalytics-veltoplugin":
// it initialises the library with the service ids when it wakes and keeps the shared
// native service told of pause, resume and quit. Each operation sends one event; one
// asked for before the binding woke is logged and dropped. Its one user is
// cAnalyticsManager (m_Interface). A missing library drops every event (NativeLibrary).
#include "engine/Component.h"
#include "services/NativeLibrary.h"

#include <optional>
#include <string>
#include <vector>

class AnalyticsInterface : public engine::Component {
public:
  static constexpr const char* FRAMEWORK_DLL = "zelappanalytics-veltoplugin";
  // Keys and values in turn; a value left unset goes as a null pointer in its place.
  using Args = std::vector<std::optional<std::string>>;

  // Editor-set service ids. Only the Google release triple is read.
  std::string m_IOS_Dev_FlurryAppID, m_IOS_Dev_CountlyServer, m_IOS_Dev_CountlyAppKey;
  std::string m_GOOGLE_Dev_FlurryAppID, m_GOOGLE_Dev_CountlyServer, m_GOOGLE_Dev_CountlyAppKey;
  std::string m_AMAZON_Dev_FlurryAppID, m_AMAZON_Dev_CountlyServer, m_AMAZON_Dev_CountlyAppKey;
  std::string m_IOS_FlurryAppID, m_IOS_CountlyServer, m_IOS_CountlyAppKey;
  std::string m_GOOGLE_FlurryAppID, m_GOOGLE_CountlyServer, m_GOOGLE_CountlyAppKey;
  std::string m_AMAZON_FlurryAppID, m_AMAZON_CountlyServer, m_AMAZON_CountlyAppKey;
  bool m_Initialised = false;

  void Awake() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

  void LogEvent(const std::string& eventName, const Args& args);
  void LogEventBegin(const std::string& eventName, const Args& args);
  void LogEventEnd(const std::string& eventName, const Args& args);
  void LogEventFlurry(const std::string& eventName, const Args& args);
  void LogEventFlurryBegin(const std::string& eventName, const Args& args);
  void LogEventFlurryEnd(const std::string& eventName, const Args& args);
  void LogEventCountly(const std::string& eventName, int count, double sum, const Args& args);

  static NativeLibrary& Library();

private:
  // False (with the log line) when the event comes before the library was initialised.
  bool Ready(const std::string& eventName) const;
  bool m_bTrunkClient = false;
};
