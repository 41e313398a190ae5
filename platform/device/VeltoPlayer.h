#pragma once
// The engine's Android player class: it knows the current activity and carries
// messages from Java to a named scene object, delivered on the game's main thread.
// The same two services are exported to the maker's native libraries as C functions
// (platform/veltoplugins/VeltoHost.h).
#include "platform/device/JavaClass.h"

namespace platform {

class VeltoPlayer {
public:
  static constexpr const char* kClassName = "com.velto.player.VeltoPlayerActivity";
  // Any thread: a message to the scene object of that name on the next frame.
  static void VeltoSendMessage(const std::string& objectName, const std::string& method, const std::string& text);
  static std::shared_ptr<JavaClass> MakeClass();

  // The file, in the data folder, where the analytics library keeps its record of the
  // events it was given ("analytics.jsonl"; empty: no record). Set before "Main" loads.
  static void SetAnalyticsRecordName(std::string name);
  static const std::string& AnalyticsRecordName();
};

}  // namespace platform
