/*
 * Registers with Main, then chains two Facebook callbacks on start: initialisation first, the
 * app-link request after it. That result and a tag set at launch share one field, where the later
 * one wins.
 */
#include "core/app/cDeepLinkManager.h"

#include "core/Main.h"

void cDeepLinkManager::Awake() { Main::Register(Main::DeepLinkManager, this, "DeepLinkManager"); }

void cDeepLinkManager::Start() {
  platform::FB::Init([this] { FBInitCompleted(); });
}

void cDeepLinkManager::FBInitCompleted() {
  platform::FB::GetAppLink([this](const platform::AppLinkResult& result) { FBDeepLinkCallback(result); });
}

void cDeepLinkManager::FBDeepLinkCallback(const platform::AppLinkResult& result) {
  // No link leaves a launch tag that was set earlier untouched.
  if (result.Url.empty()) return;
  // Everything after the last "://" is the tag, path and query included.
  const auto at = result.Url.rfind("://");
  m_DeepLinkLaunchTag = at == std::string::npos ? result.Url : result.Url.substr(at + 3);
}

void cDeepLinkManager::SetDeepLinkTag(const std::string& strTag, bool bOnLaunch) {
  if (bOnLaunch)
    m_DeepLinkLaunchTag = strTag;
  else
    OnDeepLinkReceived(strTag);
}

std::string cDeepLinkManager::GetDeepLinkTag(bool bClearTag) {
  std::string tag = m_DeepLinkLaunchTag;
  if (bClearTag) m_DeepLinkLaunchTag.clear();
  return tag;
}

void cDeepLinkManager::ResetDeepLinkTag() { m_DeepLinkLaunchTag.clear(); }
