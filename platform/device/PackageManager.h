#pragma once
// The package manager: which apps are installed (and can be launched) and what the
// app's own package declares. By default only the app itself is installed, with one
// file provider whose authority is "<package>.fileprovider". The app's package name
// is its bundle identifier, which the runner hands over at start.
#include "platform/device/Intent.h"

#include <mutex>
#include <optional>
#include <set>

namespace platform {

struct ProviderInfo {
  std::string name;
  std::string authority;
};

struct PackageInfo {
  std::string packageName;
  std::optional<std::vector<ProviderInfo>> providers;  // asked for with GET_PROVIDERS
};

class PackageManager : public JavaObject {
public:
  static constexpr int GET_PROVIDERS = 0x00000008;

  PackageManager();

  // Null when the package is not installed or has nothing to launch.
  std::shared_ptr<Intent> getLaunchIntentForPackage(const std::string& packageName) const;
  // Fails with NameNotFoundException for a package that is not installed.
  PackageInfo getPackageInfo(const std::string& packageName, int flags) const;
  std::string getAppPackageName() const;

  // The device's state, set by tests and the input script.
  void SetAppPackageName(const std::string& packageName);
  void InstallPackage(const std::string& packageName);
  void UninstallPackage(const std::string& packageName);
  // The app's declared providers; nothing means the manifest declares none.
  void SetAppProviders(std::optional<std::vector<ProviderInfo>> providers);
  // Back to the default device (the app's package name stays).
  void Reset();

private:
  mutable std::mutex m_Lock;  // asked from the main and the UI thread
  std::string m_AppPackage;
  std::set<std::string> m_Installed;
  std::optional<std::vector<ProviderInfo>> m_AppProviders;
  bool m_bDefaultProviders = true;
};

}  // namespace platform
