#pragma once
// The Facebook SDK: initialisation with its completion, and the app link that
// opened the app. There is no Facebook on the desktop: initialisation completes at
// once on the caller's (main) thread and the app link is whatever was set for this
// launch (none by default).
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace platform {

struct AppLinkResult {
  std::string Url;  // the link that opened the app; empty when there was none
  std::string TargetUrl;
  std::string Ref;
  std::map<std::string, std::string> Extras;
  std::string Error;
};

class FB {
public:
  using InitDelegate = std::function<void()>;
  using HideGameDelegate = std::function<void(bool isGameShown)>;

  static void Init(InitDelegate onInitComplete, HideGameDelegate onHideGame = nullptr,
                   const std::string& authResponse = "");
  static bool IsInitialized();

  // The app link of this launch; fails (Error set) before Init.
  static void GetAppLink(const std::function<void(const AppLinkResult&)>& callback);

  // The launch as tests and the input script set it up.
  static void SetLaunchAppLink(std::optional<std::string> url);
  static void Reset();
};

}  // namespace platform
