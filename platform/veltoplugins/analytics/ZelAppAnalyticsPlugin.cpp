// Our stand-in for the maker's native analytics library: nothing reaches Flurry or
// Countly. Every call is written down instead, one JSON line each, to the record file
// the player names (VeltoPluginSetting "analyticsRecord" in "persistentDataPath"):
//
//   {"call":"_Analytics_logEventCountly","event":"Locker Screen","nArgs":4,
//    "args":["Time","< 15 seconds","Watched Video",null],"terminated":true,"count":1,"sum":250.0}
//
// `args` holds the texts as passed, a null pointer as null; `terminated` tells whether
// the pointer after the last one was null, as the calling convention asks. Each line is
// flushed as written, so a player or a test can read the record while the game runs.
#include "platform/veltoplugins/VeltoHost.h"
#include "platform/veltoplugins/ZelAppAnalyticsApi.h"

#include <nlohmann/json.hpp>

#include <dlfcn.h>

#include <cstdio>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

namespace {

constexpr const char* kName = "zelappanalytics-veltoplugin";

nlohmann::json Text(const char* text) { return text ? nlohmann::json(text) : nlohmann::json(nullptr); }

class Recorder {
public:
  ~Recorder() {
    if (m_File) std::fclose(m_File);
  }

  void Init(const char* flurry, const char* server, const char* key) {
    std::lock_guard guard(m_Lock);
    if (!m_Announced) {
      m_Announced = true;
      std::fprintf(stderr, "%s: our stand-in for the maker's analytics library: events are recorded, nothing is sent\n", kName);
    }
    Open();
    m_Initialised = true;
    Write({{"call", "_Analytics_init"}, {"args", {Text(flurry), Text(server), Text(key)}}});
  }

  void Event(const char* call, int32_t nArgs, const char* name, const char** args,
             std::optional<std::pair<int32_t, double>> countAndSum = {}) {
    nlohmann::json line = {{"call", call}, {"event", Text(name)}, {"nArgs", nArgs}};
    nlohmann::json list = nlohmann::json::array();
    for (int32_t i = 0; args && i < nArgs; ++i) list.push_back(Text(args[i]));
    line["args"] = list;
    line["terminated"] = args && nArgs >= 0 && args[nArgs] == nullptr;
    if (countAndSum) {
      line["count"] = countAndSum->first;
      line["sum"] = countAndSum->second;
    }
    std::lock_guard guard(m_Lock);
    if (m_Initialised) Write(line);
  }

private:
  // The record named now: a new data folder (a test's next game) starts its own file.
  void Open() {
    auto setting = reinterpret_cast<decltype(&VeltoPluginSetting)>(dlsym(RTLD_DEFAULT, "VeltoPluginSetting"));
    const char* folder = setting ? setting("persistentDataPath") : nullptr;
    const char* file = setting ? setting("analyticsRecord") : nullptr;
    if (!folder || !file || !*file) {
      if (m_File) std::fclose(m_File);
      m_File = nullptr;
      std::fprintf(stderr, "%s: no record file set: events are dropped\n", kName);
      return;
    }
    const std::filesystem::path path = std::filesystem::path(folder) / file;
    if (m_File && path == m_Path) return;
    if (m_File) std::fclose(m_File);
    m_Path = path;
    m_File = std::fopen(path.c_str(), "a");
    if (!m_File) std::fprintf(stderr, "%s: cannot write %s: events are dropped\n", kName, path.c_str());
  }

  void Write(const nlohmann::json& line) {
    if (!m_File) return;
    const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    std::fwrite(text.data(), 1, text.size(), m_File);
    std::fflush(m_File);
  }

  std::mutex m_Lock;
  std::FILE* m_File = nullptr;
  std::filesystem::path m_Path;
  bool m_Announced = false;
  bool m_Initialised = false;
};

Recorder& Get() {
  static Recorder recorder;
  return recorder;
}

}  // namespace

#define EXPORT __attribute__((visibility("default")))

extern "C" {

EXPORT void _Analytics_init(const char* flurry_appID, const char* countly_server, const char* countly_appID) {
  Get().Init(flurry_appID, countly_server, countly_appID);
}
EXPORT void _Analytics_logEvent(int32_t nArgs, const char* eventName, const char** args) {
  Get().Event("_Analytics_logEvent", nArgs, eventName, args);
}
EXPORT void _Analytics_logEventFlurry(int32_t nArgs, const char* eventName, const char** args) {
  Get().Event("_Analytics_logEventFlurry", nArgs, eventName, args);
}
EXPORT void _Analytics_logEventCountly(int32_t nArgs, const char* eventName, int32_t nCount, double dSum, const char** args) {
  Get().Event("_Analytics_logEventCountly", nArgs, eventName, args, std::pair{nCount, dSum});
}
EXPORT void _Analytics_logEventBegin(int32_t nArgs, const char* eventName, const char** args) {
  Get().Event("_Analytics_logEventBegin", nArgs, eventName, args);
}
EXPORT void _Analytics_logEventEnd(int32_t nArgs, const char* eventName, const char** args) {
  Get().Event("_Analytics_logEventEnd", nArgs, eventName, args);
}
EXPORT void _Analytics_logEventFlurryBegin(int32_t nArgs, const char* eventName, const char** args) {
  Get().Event("_Analytics_logEventFlurryBegin", nArgs, eventName, args);
}
EXPORT void _Analytics_logEventFlurryEnd(int32_t nArgs, const char* eventName, const char** args) {
  Get().Event("_Analytics_logEventFlurryEnd", nArgs, eventName, args);
}
}
