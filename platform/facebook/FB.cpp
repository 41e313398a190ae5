/*
 * Keeps one process-wide state holding the settings, the login, a queue of open dialogues and a
 * list of Graph requests. Dialogue calls go through Open, which queues them until AnswerDialogue
 * takes the oldest, applies a login and calls back. API adds to the request list, and Update hands
 * back what has finished. Configure must come before API, which needs a graph root, and Init
 * restores a kept login from disk. Nothing here locks, so the calls belong on one thread.
 */
#include "platform/facebook/FB.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/SmallFile.h"
#include "engine/Trace.h"
#include "engine/net/HttpClient.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <memory>

namespace platform {
namespace {

// One dialogue waiting for its answer. The permissions are kept because the answer names only the
// declined ones.
struct ShownDialogue {
  FB::Dialogue dialogue;
  std::vector<std::string> permissions;  // a login's
  FB::ResultDelegate callback;
};

// One Graph request until Update hands it back. Either `request` is set, or it is null and `error`
// says why.
struct PendingGraph {
  std::string path;  // as traced: the query, never the token
  std::shared_ptr<engine::net::HttpRequest> request;  // none when it could not be sent
  FB::ResultDelegate callback;
  std::string error;  // why it could not be sent
};

// The token alone decides whether someone is logged in, so userId and token are set and cleared
// together.
struct State {
  FBSettings settings;
  bool initialized = false;
  bool activated = false;
  std::optional<std::string> appLink;
  std::string userId, token;  // the current login; empty when logged out
  std::deque<ShownDialogue> dialogues;
  std::vector<PendingGraph> graph;
};
State& Sdk() {
  static State state;
  return state;
}

std::filesystem::path SessionPath() {
  return std::filesystem::path(engine::Application::persistentDataPath()) / FB::kSessionFile;
}

// Writes the current login over any earlier one. A failure is only logged: the login stays valid
// in memory for this run, but cannot be restored by the next.
void KeepSession() {
  const auto path = SessionPath();
  std::error_code error;
  // The error is not looked at here, because a folder that could not be made shows up as a failed
  // open below.
  std::filesystem::create_directories(path.parent_path(), error);
  // Made readable by its owner alone before the token is written into it.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    engine::Log::Warning("Facebook: the login could not be kept");
    return;
  }
  ::fchmod(fd, 0600);
  // The mode given to open applies only to a newly created file, which is why fchmod is called as
  // well: it narrows a file that already existed before the token goes in.
  const std::string text = nlohmann::json{{"user_id", Sdk().userId}, {"token", Sdk().token}}.dump();
  // A short write counts as a failure too, since half a JSON object could not be read back.
  const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  ::close(fd);
  if (!written) engine::Log::Warning("Facebook: the login could not be kept");
}

// Restores the login that KeepSession wrote. Anything but a successful read returns without a
// warning, as on a first run with no file.
void ReadKeptSession() {
  const auto read = engine::ReadSmallFile(SessionPath(), 64 * 1024);
  if (read.outcome != engine::SmallFileRead::eOutcome::Read) return;
  // With exceptions turned off, broken JSON gives a discarded value, which fails the is_object
  // test below instead of throwing.
  const auto json = nlohmann::json::parse(read.bytes, nullptr, false);
  // A missing key yields a null default, so it fails is_string just as a value of the wrong type
  // does.
  if (json.is_object() && json.value("user_id", nlohmann::json()).is_string() &&
      json.value("token", nlohmann::json()).is_string()) {
    Sdk().userId = json["user_id"];
    Sdk().token = json["token"];
  }
  // Half a login is no login: a token without a user id would otherwise make IsLoggedIn true with
  // an empty UserId.
  if (Sdk().userId.empty() || Sdk().token.empty()) {
    engine::Log::Warning("Facebook: the kept login could not be read; logged out");
    Sdk().userId.clear();
    Sdk().token.clear();
  }
}

std::string UrlEncode(const std::string& text) {
  // curl allocates the result, so it has to be released with curl_free once copied. A failed
  // escape becomes an empty string.
  char* escaped = curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size()));
  std::string out = escaped ? escaped : "";
  curl_free(escaped);
  return out;
}

// "https://host[:port]" of an absolute address, or empty.
std::string Origin(const std::string& url) {
  const auto scheme = url.find("://");
  if (scheme == std::string::npos) return "";
  const auto end = url.find_first_of("/?#", scheme + 3);
  return url.substr(0, end);
}

const char* MethodName(FB::HttpMethod method) {
  switch (method) {
    case FB::HttpMethod::POST: return "POST";
    case FB::HttpMethod::DELETE: return "DELETE";
    case FB::HttpMethod::GET: break;
  }
  return "GET";
}

// The common path of the dialogue calls: traces the opening with the caller's fields, then queues
// the dialogue. The callback does not run here, only in AnswerDialogue.
void Open(FB::Dialogue dialogue, nlohmann::json traced, FB::ResultDelegate callback,
          std::vector<std::string> permissions = {}) {
  traced["call"] = FB::DialogueName(dialogue);
  traced["event"] = "open";
  engine::Trace::Write("facebook", std::move(traced));
  Sdk().dialogues.push_back({dialogue, std::move(permissions), std::move(callback)});
}

void Deliver(const FB::ResultDelegate& callback, const FBResult& result) {
  if (callback) callback(result);
}

}  // namespace

void FB::Configure(FBSettings settings) {
  while (!settings.graphRoot.empty() && settings.graphRoot.back() == '/') settings.graphRoot.pop_back();
  Sdk().settings = std::move(settings);
}

const FBSettings& FB::Settings() { return Sdk().settings; }

void FB::Init(InitDelegate onInitComplete, HideGameDelegate /*onHideGame*/, const std::string& /*authResponse*/) {
  // Only the first Init reads the file; a later one must not replace the current login with the
  // kept one. The callback still runs each time, before Init returns.
  if (!Sdk().initialized) ReadKeptSession();
  Sdk().initialized = true;
  engine::Trace::Write("facebook", {{"call", "Init"}, {"logged_in", IsLoggedIn()}});
  if (onInitComplete) onInitComplete();
}

bool FB::IsInitialized() { return Sdk().initialized; }

void FB::ActivateApp() {
  Sdk().activated = true;
  engine::Trace::Write("facebook", {{"call", "ActivateApp"}});
}

bool FB::IsLoggedIn() { return !Sdk().token.empty(); }
const std::string& FB::AppId() { return Sdk().settings.appId; }
std::string FB::UserId() { return Sdk().userId; }

void FB::LogInWithReadPermissions(const std::vector<std::string>& permissions, ResultDelegate callback) {
  Open(Dialogue::Login, {{"permissions", permissions}}, std::move(callback), permissions);
}

void FB::LogInWithPublishPermissions(const std::vector<std::string>& permissions, ResultDelegate callback) {
  Open(Dialogue::PublishLogin, {{"permissions", permissions}}, std::move(callback), permissions);
}

// Clears the login in memory and on disk, so that the next Init does not bring it back. Open
// dialogues and requests already sent are left alone.
void FB::LogOut() {
  Sdk().userId.clear();
  Sdk().token.clear();
  std::error_code error;
  // The error_code overload does not throw, and with no kept file there is simply nothing to
  // remove.
  std::filesystem::remove(SessionPath(), error);
  engine::Trace::Write("facebook", {{"call", "LogOut"}});
}

void FB::API(const std::string& query, HttpMethod method, ResultDelegate callback,
             const std::map<std::string, std::string>& formData) {
  const bool absolute = query.rfind("https://", 0) == 0 || query.rfind("http://", 0) == 0;
  const std::string url = absolute ? query : Sdk().settings.graphRoot + query;
  engine::Trace::Write("facebook", {{"call", "API"}, {"method", MethodName(method)}, {"path", query}});
  auto* client = engine::net::HttpClient::Current();
  // Nothing can be sent without both a client and a root, not even to an absolute address. If both
  // are missing, the error is "no network".
  if (!client || Sdk().settings.graphRoot.empty()) {
    // Handed back on the next Update like any other answer.
    Sdk().graph.push_back({query, nullptr, std::move(callback), client ? "no graph root is set" : "no network"});
    return;
  }
  engine::net::HttpSend send;
  send.method = MethodName(method);
  std::string body;
  // Keys and values are escaped separately, so that "&" and "=" inside them cannot split a pair:
  // {"a": "x&y", "b": "1"} becomes "a=x%26y&b=1". The map puts the keys in sorted order.
  for (const auto& [key, value] : formData) body += (body.empty() ? "" : "&") + UrlEncode(key) + "=" + UrlEncode(value);
  send.body = std::move(body);
  // The token is for the graph service alone.
  if (IsLoggedIn() && Origin(url) == Origin(Sdk().settings.graphRoot))
    send.headers.push_back("Authorization: Bearer " + Sdk().token);
  // The request is kept here so that Update can poll it. An answer is never delivered from inside
  // API.
  Sdk().graph.push_back({query, client->Send(url, std::move(send)), std::move(callback), ""});
}

void FB::FeedShare(const std::string& toId, const std::string& link, const std::string& linkName,
                   const std::string& linkCaption, const std::string& linkDescription, const std::string& picture,
                   const std::string& mediaSource, ResultDelegate callback) {
  Open(Dialogue::Feed,
       {{"to", toId}, {"link", link}, {"name", linkName}, {"caption", linkCaption}, {"description", linkDescription},
        {"picture", picture}, {"source", mediaSource}},
       std::move(callback));
}

void FB::AppRequest(const std::string& message, const std::vector<std::string>& to,
                    const std::vector<std::string>& filters, const std::vector<std::string>& excludeIds,
                    int maxRecipients, const std::string& data, const std::string& title, ResultDelegate callback) {
  // The people asked and excluded are traced as counts, not as ids.
  Open(Dialogue::AppRequest,
       {{"message", message}, {"to_count", to.size()}, {"filters", filters}, {"exclude_count", excludeIds.size()},
        {"max_recipients", maxRecipients}, {"data", data}, {"title", title}},
       std::move(callback));
}

void FB::AppInvite(const std::string& appLinkUrl, const std::string& previewImageUrl, ResultDelegate callback) {
  Open(Dialogue::AppInvite, {{"app_link", appLinkUrl}, {"preview", previewImageUrl}}, std::move(callback));
}

// Answers before returning, unlike the dialogues. Before Init the error wins even when a launch
// link is set; after Init without a link, both the addresses and Error are empty.
void FB::GetAppLink(const std::function<void(const AppLinkResult&)>& callback) {
  AppLinkResult result;
  if (!Sdk().initialized)
    result.Error = "The Facebook SDK is not initialised";
  else if (Sdk().appLink)
    result.Url = result.TargetUrl = *Sdk().appLink;
  engine::Trace::Write("facebook", {{"call", "GetAppLink"}, {"url", result.Url}});
  if (callback) callback(result);
}

void FB::Update() {
  // Callbacks may send new requests: take the finished ones out first.
  std::vector<PendingGraph> finished;
  auto& graph = Sdk().graph;
  for (auto it = graph.begin(); it != graph.end();) {
    // Entries that were never sent have no request and count as finished at once.
    if (!it->request || it->request->isDone()) {
      finished.push_back(std::move(*it));
      // erase already returns the next element, so the iterator advances by itself only in the
      // other branch. The remaining requests keep their order.
      it = graph.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& done : finished) {
    FBResult result;
    const std::string& path = done.path;
    if (!done.request) {
      result.Error = done.error;
    } else {
      // The reference stays valid through the callback, because `finished` still holds the
      // request.
      const auto& response = done.request->response();
      // The body is passed on even when the request failed, so a caller can read what the service
      // said about it.
      result.RawResult = response.body;
      if (!response.ok()) result.Error = response.error;
    }
    // Only the size of the reply is traced, not its text.
    nlohmann::json line = {{"call", "API"}, {"event", "result"}, {"path", path}, {"bytes", result.RawResult.size()}};
    if (!result.Error.empty()) line["error"] = result.Error;
    engine::Trace::Write("facebook", std::move(line));
    Deliver(done.callback, result);
  }
}

std::optional<FB::Dialogue> FB::OpenDialogue() {
  if (Sdk().dialogues.empty()) return std::nullopt;
  return Sdk().dialogues.front().dialogue;
}

bool FB::AnswerDialogue(const Answer& answer) {
  // Indexed by the enum's value, so the order here must match Answer::Outcome.
  static constexpr const char* kOutcomes[] = {"success", "cancelled", "error"};
  const char* outcome = kOutcomes[static_cast<int>(answer.outcome)];
  if (Sdk().dialogues.empty()) {
    engine::Trace::Write("facebook", {{"call", "Answer"}, {"answer", outcome}, {"ignored", "no open dialogue"}});
    return false;
  }
  // Taken off the queue before the callback runs, which may open another dialogue. That one then
  // goes to the back and waits for its own answer.
  ShownDialogue open = std::move(Sdk().dialogues.front());
  Sdk().dialogues.pop_front();
  FBResult result;
  result.Cancelled = answer.outcome == Answer::Outcome::Cancelled;
  // An error always carries some text, since an empty Error would read as success.
  if (answer.outcome == Answer::Outcome::Error) result.Error = answer.error.empty() ? "error" : answer.error;
  nlohmann::json line = {{"call", DialogueName(open.dialogue)}, {"event", "answer"}, {"answer", outcome}};
  if (!result.Error.empty()) line["error"] = result.Error;
  const bool login = open.dialogue == Dialogue::Login || open.dialogue == Dialogue::PublishLogin;
  if (login && answer.outcome == Answer::Outcome::Success) {
    // A read login names its account; a publish login adds permissions to the current one.
    if (!answer.userId.empty() && !answer.token.empty()) {
      Sdk().userId = answer.userId;
      Sdk().token = answer.token;
    }
    // A publish login that names no account gets here with the earlier login still in place. If
    // there is none, even a successful answer ends as an error.
    if (IsLoggedIn()) {
      KeepSession();
      // Walks the permissions asked for, not those declined: asking "a" and "b" with "b" and "z"
      // declined grants "a", declines "b" and ignores "z".
      for (const auto& permission : open.permissions) {
        const bool declined =
            std::find(answer.declined.begin(), answer.declined.end(), permission) != answer.declined.end();
        (declined ? result.DeclinedPermissions : result.GrantedPermissions).push_back(permission);
      }
      line["user"] = Sdk().userId;
      line["declined"] = result.DeclinedPermissions;
    } else {
      result.Error = "no account logged in";
      line["error"] = result.Error;
    }
  }
  engine::Trace::Write("facebook", std::move(line));
  // Called last, so the callback already sees the new login and the shortened queue.
  Deliver(open.callback, result);
  return true;
}

const char* FB::DialogueName(Dialogue dialogue) {
  switch (dialogue) {
    case Dialogue::Login: return "LogInWithReadPermissions";
    case Dialogue::PublishLogin: return "LogInWithPublishPermissions";
    case Dialogue::Feed: return "FeedShare";
    case Dialogue::AppRequest: return "AppRequest";
    case Dialogue::AppInvite: return "AppInvite";
  }
  return "";
}

// Also counts requests that could not be sent, until Update has handed back their error.
size_t FB::PendingRequests() { return Sdk().graph.size(); }

void FB::SetLaunchAppLink(std::optional<std::string> url) { Sdk().appLink = std::move(url); }

// Drops the login, the dialogues, the requests and the launch link without calling their
// callbacks. The settings survive, and so does the session file, so the next Init reads the kept
// login again.
void FB::Reset() {
  FBSettings settings = std::move(Sdk().settings);
  Sdk() = State{};
  Sdk().settings = std::move(settings);
}

}  // namespace platform
