/*
 * Answers a small part of a social graph API over HTTPS on the loopback address, from a JSON
 * fixture of accounts, friends, permissions and faults. One handler takes each GET, POST and
 * DELETE apart into path, query, token and form, and passes them to Answer, which does the
 * routing. The server listens on its own thread from Start to Stop, so the fixture, the likes and
 * the request list are shared with the caller's thread and guarded by m_Lock.
 */
#include "tools/graph_service/GraphService.h"

#include "engine/render/PngFile.h"
#include "tools/graph_service/JpegPicture.h"

#include <httplib.h>

#include <chrono>
#include <fstream>
#include <regex>

namespace {

nlohmann::json Error(const std::string& message, int code) {
  return {{"error", {{"message", message}, {"type", "OAuthException"}, {"code", code}}}};
}

// N of "name.limit(N)" in a fields list; `fallback` without one.
size_t LimitOf(const std::string& fields, const std::string& name, size_t fallback) {
  // At most six digits keeps stoul well within range. "friends.limit(50)" gives 50, while a
  // seven-digit number does not match and gives the fallback.
  const std::regex limit(name + R"(\.limit\((\d{1,6})\))");
  std::smatch match;
  if (std::regex_search(fields, match, limit)) return static_cast<size_t>(std::stoul(match[1]));
  return fallback;
}

std::string FieldsOf(const std::string& query) {
  const auto at = query.find("fields=");
  if (at == std::string::npos) return "";
  // "fields=id%2Cname&x=1" gives "id,name". Without a following '&' the find returns npos, the
  // length stays huge and substr stops at the end of the query.
  return httplib::detail::decode_url(query.substr(at + 7, query.find('&', at) - at - 7), true);
}

}  // namespace

GraphService::GraphService(const std::string& certFile, const std::string& keyFile, nlohmann::json fixture)
    : m_Server(std::make_unique<httplib::SSLServer>(certFile.c_str(), keyFile.c_str())),
      m_Fixture(std::move(fixture)) {
  // The lookups by key elsewhere need an object; value() throws on other JSON types.
  if (!m_Fixture.is_object()) m_Fixture = nlohmann::json::object();
  // One request a connection, so a hanging request holds no other caller's connection.
  m_Server->set_keep_alive_max_count(1);
  auto handle = [this](const httplib::Request& request, httplib::Response& response) {
    std::string token;
    const std::string auth = request.get_header_value("Authorization");
    // With another scheme or no header the token stays empty, which Account never matches.
    if (auth.rfind("Bearer ", 0) == 0) token = auth.substr(7);
    // The query as sent; a POST's form is its body.
    const auto mark = request.target.find('?');
    const std::string query = mark == std::string::npos ? "" : request.target.substr(mark + 1);
    std::string form;
    if (request.method == "POST") form = request.body;
    const Reply reply = Answer(request.method, request.path, query, token, form);
    response.status = reply.status;
    response.set_content(reply.body, reply.type);
  };
  m_Server->Get(".*", handle);
  m_Server->Post(".*", handle);
  m_Server->Delete(".*", handle);
}

// A std::thread destroyed while still joinable ends the program, so the thread has to be joined
// first.
GraphService::~GraphService() { Stop(); }

// A port of zero or less takes any free one. False means that the server is not valid or the port
// could not be bound, and no thread has been started then.
bool GraphService::Start(int port) {
  if (!m_Server->is_valid()) return false;
  if (port > 0) {
    if (!m_Server->bind_to_port("127.0.0.1", port)) return false;
    m_Port = port;
  } else {
    m_Port = m_Server->bind_to_any_port("127.0.0.1");
    if (m_Port <= 0) return false;
  }
  // The port is bound before the thread starts, so a failure can still be returned and m_Port is
  // known. Start then waits until the server runs, so callers can connect at once.
  m_Thread = std::thread([this] { m_Server->listen_after_bind(); });
  while (!m_Server->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return true;
}

void GraphService::Stop() {
  // Set before the join, so that an answer held by the "hang" fault leaves its wait within about
  // 100 ms and does not keep Stop waiting for up to a minute. A second call finds nothing to join.
  m_Stopping = true;
  m_Server->stop();
  if (m_Thread.joinable()) m_Thread.join();
}

// The path is given without a version, since Answer strips "/v2.5" before it looks for faults. An
// empty fault removes the entry.
void GraphService::SetFault(const std::string& path, const std::string& fault) {
  std::lock_guard lock(m_Lock);
  if (fault.empty()) {
    if (m_Fixture.contains("faults")) m_Fixture["faults"].erase(path);
  } else
    m_Fixture["faults"][path] = fault;
}

// The change counts from the next request on. Only the exact status "granted" opens anything in
// Answer.
void GraphService::SetPermission(const std::string& token, const std::string& permission, const std::string& status) {
  std::lock_guard lock(m_Lock);
  for (auto& account : m_Fixture["accounts"])
    if (account.value("token", "") == token) account["permissions"][permission] = status;
}

std::vector<std::string> GraphService::Requests() const {
  std::lock_guard lock(m_Lock);
  return m_Requests;
}

std::vector<std::string> GraphService::Likes() const {
  std::lock_guard lock(m_Lock);
  return m_Likes;
}

// The caller must hold m_Lock. The log file is opened and closed for each line, so it is complete
// up to the latest request.
void GraphService::Record(const std::string& line) {
  m_Requests.push_back(line);
  if (!m_RequestLog.empty()) std::ofstream(m_RequestLog, std::ios::app) << line << "\n";
}

std::string GraphService::PictureBytes(const std::string& kind, const std::string& seed) {
  // The shade lies between 40 and 239, so it fits a byte, and the same id gets the same colour
  // throughout a run.
  const auto shade = static_cast<uint8_t>(std::hash<std::string>{}(seed) % 200 + 40);
  auto png = [shade](int size) {
    const std::vector<engine::Color32> pixels(static_cast<size_t>(size * size), engine::Color32(shade, 90, 200, 255));
    const auto bytes = engine::PngFile::Encode(size, size, pixels);
    return std::string(bytes.begin(), bytes.end());
  };
  if (kind == "png") return png(32);
  if (kind == "small") return png(8);
  if (kind == "jpeg") return std::string(reinterpret_cast<const char*>(kGraphServiceJpeg), sizeof(kGraphServiceJpeg));
  // Any other kind gives bytes that do not decode, though Answer still sends them as image/png.
  return "this is not a picture";
}

// An empty token is turned away first, because an account without a token reads as "" and would
// match it. The pointer leads into m_Fixture, so use it only while m_Lock is held.
const nlohmann::json* GraphService::Account(const std::string& token) const {
  if (token.empty() || !m_Fixture.contains("accounts")) return nullptr;
  for (const auto& account : m_Fixture["accounts"])
    if (account.value("token", "") == token) return &account;
  return nullptr;
}

// The first match wins, going through each account and then its friends. A known person without a
// "picture" entry gets "png"; an unknown id gives "missing", which becomes a 404.
std::string GraphService::PictureKindOf(const std::string& id) const {
  for (const auto& account : m_Fixture.value("accounts", nlohmann::json::array())) {
    if (account.value("id", "") == id) return account.value("picture", "png");
    for (const char* list : {"friends", "invitable_friends"})
      for (const auto& person : account.value(list, nlohmann::json::array()))
        if (person.value("id", "") == id) return person.value("picture", "png");
  }
  return "missing";
}

// The URL leads back to this service, so the picture itself is a second request. Unknown ids get a
// URL too and fail only at the download.
nlohmann::json GraphService::PictureJson(const std::string& id) const {
  return {{"data", {{"url", root() + "/pictures/" + id}, {"is_silhouette", false}}}};
}

GraphService::Reply GraphService::Answer(const std::string& method, std::string path, const std::string& query,
                                         const std::string& token, const std::string& form) {
  // A unique_lock, since the "hang" fault has to release it early.
  std::unique_lock lock(m_Lock);
  // Recorded before the version is stripped and before any fault, so the list shows each request
  // as it was sent, including those that fail.
  Record(method + " " + path + (query.empty() ? "" : "?" + query));
  static const std::regex version(R"(^/v\d+\.\d+(/.*)$)");
  std::smatch versioned;
  if (std::regex_match(path, versioned, version)) path = versioned[1];

  const auto faults = m_Fixture.value("faults", nlohmann::json::object());
  if (faults.contains(path)) {
    // A fault that is not a string counts as empty and the request is answered normally: "500" in
    // quotes fails, the bare number does not.
    const std::string fault = faults[path].is_string() ? faults[path].get<std::string>() : "";
    // Status 200 with JSON that breaks off, so the failure shows only when the body is parsed.
    if (fault == "malformed") return {200, "{\"data\": [{\"permission\": \"public_pro"};
    if (fault == "hang") {
      // Holds the answer until the service stops (or a minute passes).
      lock.unlock();
      // The lock is free during the wait, so other requests and SetFault go on meanwhile.
      for (int i = 0; i < 600 && !m_Stopping; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
      return {504, Error("timed out", 2).dump()};
    }
    if (!fault.empty() && std::all_of(fault.begin(), fault.end(), ::isdigit))
      return {std::stoi(fault), Error("scripted failure", 1).dump()};
  }

  // Pictures and their URLs are answered before the account check, so they need no token.
  if (path.rfind("/pictures/", 0) == 0) {
    const std::string id = httplib::detail::decode_url(path.substr(10), false);
    const std::string kind = PictureKindOf(id);
    if (kind == "missing") return {404, "", "text/plain"};
    return {200, PictureBytes(kind, id), kind == "jpeg" ? "image/jpeg" : "image/png"};
  }
  static const std::regex picture(R"(^/([^/]+)/picture$)");
  std::smatch match;
  if (method == "GET" && std::regex_match(path, match, picture)) return {200, PictureJson(match[1]).dump()};

  // Everything from here on belongs to an account. The pointer stays valid because the lock is
  // held until the return.
  const nlohmann::json* account = Account(token);
  if (!account) return {401, Error("Invalid OAuth access token.", 190).dump()};
  const auto permissions = account->value("permissions", nlohmann::json::object());
  auto granted = [&](const std::string& name) { return permissions.value(name, "") == "granted"; };

  if (method == "GET" && path == "/me") {
    const std::string fields = FieldsOf(query);
    nlohmann::json reply = nlohmann::json::object();
    // A query for invitable friends gets that list alone, without the account's own id and names.
    if (fields.find("invitable_friends") != std::string::npos) {
      nlohmann::json data = nlohmann::json::array();
      const auto list = account->value("invitable_friends", nlohmann::json::array());
      const size_t limit = LimitOf(fields, "invitable_friends", 25);
      for (size_t i = 0; i < list.size() && i < limit; ++i)
        data.push_back({{"id", list[i].value("id", "")},
                        {"name", list[i].value("name", "")},
                        {"picture", PictureJson(list[i].value("id", ""))}});
      reply["invitable_friends"] = {{"data", data}};
      return {200, reply.dump()};
    }
    const std::string id = account->value("id", "");
    reply = {{"id", id},
             {"first_name", account->value("first_name", "")},
             {"last_name", account->value("last_name", "")},
             {"picture", PictureJson(id)}};
    // Without the permission the "friends" key is missing altogether; with it, an account without
    // friends gets an empty list.
    if (granted("user_friends")) {
      nlohmann::json data = nlohmann::json::array();
      const auto list = account->value("friends", nlohmann::json::array());
      const size_t limit = LimitOf(fields, "friends", 25);
      for (size_t i = 0; i < list.size() && i < limit; ++i) {
        nlohmann::json entry = {{"id", list[i].value("id", "")},
                                {"first_name", list[i].value("first_name", "")},
                                {"last_name", list[i].value("last_name", "")},
                                {"picture", PictureJson(list[i].value("id", ""))}};
        // Copied only where the fixture has it, so a missing key stays different from false.
        if (list[i].contains("installed")) entry["installed"] = list[i]["installed"];
        data.push_back(entry);
      }
      reply["friends"] = {{"data", data}};
    }
    return {200, reply.dump()};
  }
  if (method == "GET" && path == "/me/permissions") {
    nlohmann::json data = nlohmann::json::array();
    // Lists each permission with its status, including those not granted.
    for (const auto& [name, status] : permissions.items()) data.push_back({{"permission", name}, {"status", status}});
    return {200, nlohmann::json{{"data", data}}.dump()};
  }
  if (method == "POST" && path == "/me/og.likes") {
    // The 200 is the error code in the body; the HTTP status is 403.
    if (!granted("publish_actions")) return {403, Error("publish_actions is not granted", 200).dump()};
    const std::string object = form.rfind("object=", 0) == 0 ? httplib::detail::decode_url(form.substr(7), true) : "";
    if (object.empty()) return {400, Error("no object", 100).dump()};
    // Likes are kept in one list for all accounts, and its size gives the id: the first is
    // "like-1".
    m_Likes.push_back(object);
    return {200, nlohmann::json{{"id", "like-" + std::to_string(m_Likes.size())}}.dump()};
  }
  // An object that was not liked is no error: the answer is 200 with an empty list.
  if (method == "GET" && path.rfind("/me/likes/", 0) == 0) {
    const std::string object = path.substr(10);
    nlohmann::json data = nlohmann::json::array();
    if (std::find(m_Likes.begin(), m_Likes.end(), object) != m_Likes.end()) data.push_back({{"id", object}});
    return {200, nlohmann::json{{"data", data}}.dump()};
  }
  // Takes a path of one segment, such as "/like-1". One with a second slash falls through to the
  // 404.
  if (method == "DELETE" && path.size() > 1 && path.find('/', 1) == std::string::npos)
    return {200, nlohmann::json{{"success", true}}.dump()};
  return {404, Error("Unknown path components: " + path, 2500).dump()};
}
