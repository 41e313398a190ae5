#pragma once
// The app shell, scene object "ZelApp". So far only the app key; the rest of the shell
// joins this class.
#include "engine/Component.h"

#include <string>
#include <string_view>

class ZelApp : public engine::Component {
public:
  // The key of every encrypted envelope as Base64 (32 bytes), derived from the bundle
  // identifier and cached for the life of the process; never stored in a file.
  static std::string GetUniqueGameID();
  // The derivation itself: CRC-32 of the ASCII identifier seeds MT19937; key byte i is
  // bits 5 to 12 of output i.
  static std::string MakeUniqueGameID(std::string_view bundleIdentifier);
  // The app's package name, an app setting in content/.
  static std::string GetBundleIdentifier();

  static inline std::string m_UniqueGameID;
  static constexpr const char* kAppSettingsPath = "app/app_settings.json";
};
