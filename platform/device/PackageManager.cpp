/*
 * Answers package queries from a small in-memory device state that the setters change. Each public
 * method takes m_Lock, which is not recursive, so none of them may call another while holding it.
 * The app's own package stays among the installed names through renames, resets and uninstalls.
 */
#include "platform/device/PackageManager.h"

#include "platform/device/FileProvider.h"
#include "platform/device/NotificationReceiver.h"

namespace platform {

PackageManager::PackageManager() : JavaObject("android.app.ApplicationPackageManager") {
  Reset();
  Define("getLaunchIntentForPackage", [this](const JavaArgs& args) -> JavaValue {
    if (auto intent = getLaunchIntentForPackage(Arg<std::string>(args, 0)))
      return std::static_pointer_cast<JavaObject>(intent);
    return {};
  });
}

void PackageManager::Reset() {
  std::lock_guard guard(m_Lock);
  m_Installed = {m_AppPackage};
  m_AppProviders.reset();
  m_bDefaultProviders = true;
}

std::shared_ptr<Intent> PackageManager::getLaunchIntentForPackage(const std::string& packageName) const {
  std::lock_guard guard(m_Lock);
  if (!m_Installed.count(packageName)) return nullptr;
  auto intent = std::make_shared<Intent>(Intent::ACTION_MAIN);
  intent->putExtra("package", packageName);
  return intent;
}

PackageInfo PackageManager::getPackageInfo(const std::string& packageName, int flags) const {
  std::lock_guard guard(m_Lock);
  if (!m_Installed.count(packageName))
    throw JavaException("android.content.pm.PackageManager$NameNotFoundException: " + packageName);
  PackageInfo info{packageName, std::nullopt};
  // The flags are a bit mask: 0x9 contains 0x8 and asks for providers, 0x1 does not. For other
  // packages the providers stay unset.
  if ((flags & GET_PROVIDERS) && packageName == m_AppPackage) {
    if (m_bDefaultProviders)
      info.providers = std::vector<ProviderInfo>{{FileProvider::kClassName, m_AppPackage + ".fileprovider"}};
    else
      info.providers = m_AppProviders;
  }
  return info;
}

std::string PackageManager::getAppPackageName() const {
  std::lock_guard guard(m_Lock);
  return m_AppPackage;
}

// RegisterFor takes the class registry's lock while m_Lock is held, so code holding the registry's
// lock must not call into this class.
void PackageManager::SetAppPackageName(const std::string& packageName) {
  std::lock_guard guard(m_Lock);
  // Must come before the assignment, while m_AppPackage still holds the old name.
  m_Installed.erase(m_AppPackage);
  m_AppPackage = packageName;
  m_Installed.insert(packageName);
  // The app's own launcher comes with its package.
  LauncherActivity::RegisterFor(packageName);
}

void PackageManager::InstallPackage(const std::string& packageName) {
  std::lock_guard guard(m_Lock);
  m_Installed.insert(packageName);
}

void PackageManager::UninstallPackage(const std::string& packageName) {
  std::lock_guard guard(m_Lock);
  if (packageName != m_AppPackage) m_Installed.erase(packageName);
}

void PackageManager::SetAppProviders(std::optional<std::vector<ProviderInfo>> providers) {
  std::lock_guard guard(m_Lock);
  m_AppProviders = std::move(providers);
  // The flag is needed because an unset m_AppProviders already means that the manifest declares
  // none.
  m_bDefaultProviders = false;
}

}  // namespace platform
