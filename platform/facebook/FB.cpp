#include "platform/facebook/FB.h"

#include "engine/Trace.h"

namespace platform {
namespace {
struct State {
  bool initialized = false;
  std::optional<std::string> appLink;
};
State& Sdk() {
  static State state;
  return state;
}
}  // namespace

void FB::Init(InitDelegate onInitComplete, HideGameDelegate /*onHideGame*/, const std::string& /*authResponse*/) {
  Sdk().initialized = true;
  engine::Trace::Write("facebook", {{"call", "Init"}});
  if (onInitComplete) onInitComplete();
}

bool FB::IsInitialized() { return Sdk().initialized; }

void FB::GetAppLink(const std::function<void(const AppLinkResult&)>& callback) {
  AppLinkResult result;
  if (!Sdk().initialized)
    result.Error = "The Facebook SDK is not initialised";
  else if (Sdk().appLink)
    result.Url = result.TargetUrl = *Sdk().appLink;
  engine::Trace::Write("facebook", {{"call", "GetAppLink"}, {"url", result.Url}});
  if (callback) callback(result);
}

void FB::SetLaunchAppLink(std::optional<std::string> url) { Sdk().appLink = std::move(url); }

void FB::Reset() { Sdk() = State{}; }

}  // namespace platform
