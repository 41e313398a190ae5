#pragma once
// The Facebook SDK as the game calls it. There is no Facebook app on the desktop:
// initialisation completes at once; the SDK's dialogues (login, publish login, feed,
// app request, app invite) open and wait until the player answers them (`Answer`,
// which the input script and tests call), so their results come on a later frame;
// Graph requests go over HTTPS through the engine's client to the graph root of the
// settings, and their results come on the frame that sees them finish (`Update`).
//
// A login is kept in the data folder ("facebook_session.json", readable by its owner
// only) until logout, as the SDK keeps it on a phone. The access token goes only to the
// graph root, in a header, and is never logged or traced.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct AppLinkResult {
  std::string Url;  // the link that opened the app; empty when there was none
  std::string TargetUrl;
  std::string Ref;
  std::map<std::string, std::string> Extras;
  std::string Error;
};

// Every dialogue's and request's answer: an error text, or a cancel, or success.
struct FBResult {
  std::string Error;  // empty on success or cancel
  bool Cancelled = false;
  std::string RawResult;  // a Graph reply's text; empty for dialogues
  // A login's permissions as the dialogue answered them.
  std::vector<std::string> GrantedPermissions;
  std::vector<std::string> DeclinedPermissions;
};

struct FBSettings {
  std::string appId;
  // The Graph service's root address ("https://host[:port]"), without a trailing "/".
  std::string graphRoot;
};

class FB {
public:
  using InitDelegate = std::function<void()>;
  using HideGameDelegate = std::function<void(bool isGameShown)>;
  using ResultDelegate = std::function<void(const FBResult&)>;
  enum class HttpMethod { GET, POST, DELETE };
  enum class Dialogue { Login, PublishLogin, Feed, AppRequest, AppInvite };
  // How the player answers a dialogue.
  struct Answer {
    enum class Outcome { Success, Cancelled, Error } outcome = Outcome::Success;
    std::string error;                  // for Error
    std::vector<std::string> declined;  // a login: permissions asked for and not granted
    std::string userId, token;          // a login: the account that logs in (a publish login keeps the current one)
  };

  static void Configure(FBSettings settings);
  static const FBSettings& Settings();

  // Reads a login kept from an earlier run, then completes.
  static void Init(InitDelegate onInitComplete, HideGameDelegate onHideGame = nullptr,
                   const std::string& authResponse = "");
  static bool IsInitialized();
  static void ActivateApp();
  static bool IsLoggedIn();
  static const std::string& AppId();
  // The current access token's user id; empty when logged out.
  static std::string UserId();

  static void LogInWithReadPermissions(const std::vector<std::string>& permissions, ResultDelegate callback);
  static void LogInWithPublishPermissions(const std::vector<std::string>& permissions, ResultDelegate callback);
  // At once; forgets the kept login.
  static void LogOut();

  // A Graph request: a path below the graph root ("/me?fields=..."), or an absolute https
  // address (which gets no token unless it is on the graph root).
  static void API(const std::string& query, HttpMethod method, ResultDelegate callback,
                  const std::map<std::string, std::string>& formData = {});
  static void FeedShare(const std::string& toId, const std::string& link, const std::string& linkName,
                        const std::string& linkCaption, const std::string& linkDescription,
                        const std::string& picture, const std::string& mediaSource, ResultDelegate callback);
  // maxRecipients 0: no maximum.
  static void AppRequest(const std::string& message, const std::vector<std::string>& to,
                         const std::vector<std::string>& filters, const std::vector<std::string>& excludeIds,
                         int maxRecipients, const std::string& data, const std::string& title, ResultDelegate callback);
  static void AppInvite(const std::string& appLinkUrl, const std::string& previewImageUrl, ResultDelegate callback);

  // The app link of this launch; fails (Error set) before Init.
  static void GetAppLink(const std::function<void(const AppLinkResult&)>& callback);

  // Once a frame: hands finished Graph requests to their callbacks.
  static void Update();
  // The oldest open dialogue, if any.
  static std::optional<Dialogue> OpenDialogue();
  // The player answers the oldest open dialogue; false (and traced so) when none is open.
  static bool AnswerDialogue(const Answer& answer);
  static const char* DialogueName(Dialogue dialogue);
  // Graph requests sent and not yet handed back.
  static size_t PendingRequests();

  // The launch as tests and the input script set it up.
  static void SetLaunchAppLink(std::optional<std::string> url);
  static void Reset();
  static constexpr const char* kSessionFile = "facebook_session.json";
};

}  // namespace platform
