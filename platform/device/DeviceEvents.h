#pragma once
// What the device did, for the run trace. The UI thread must not touch the engine
// (the trace stamps lines with the frame), so device events wait here and the main
// thread writes them out at the start of the next frame (DeviceModule) or on Flush.
#include <nlohmann/json.hpp>

#include <string>

namespace platform {

class DeviceEvents {
public:
  // Any thread.
  static void Post(std::string kind, nlohmann::json fields);
  // Main thread: writes every waiting event to the trace, oldest first.
  static void Flush();
};

}  // namespace platform
