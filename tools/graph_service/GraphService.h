#pragma once
// A stand-in for the social network's Graph service: a cpp-httplib HTTPS server on
// 127.0.0.1 that answers the paths the game's client asks for from account fixtures,
// with faults a test scripts. The tests run it in their own process; `graph_service`
// runs it as a program for whole-game runs.
//
// Fixture (JSON):
//   {"accounts": [{"token": "...", "id": "1001", "first_name": "Ann", "last_name": "Lee",
//                  "picture": "png",
//                  "permissions": {"public_profile": "granted", "publish_actions": "declined"},
//                  "friends": [{"id", "first_name", "last_name", "installed": true, "picture"}],
//                  "invitable_friends": [{"id", "name", "picture"}]}],
//    "faults": {"/me": "500" | "malformed" | "hang" | "refuse"}}
// A picture kind is "png" (32 x 32), "jpeg" (24 x 16), "small" (8 x 8 PNG), "broken"
// (bytes that are no picture) or "missing" (a 404).
//
// Paths: GET /me?fields=... (the profile with friends, or invitable_friends), GET
// /me/permissions, GET /{id}/picture (JSON pointing at /pictures/{id}), GET
// /pictures/{id}, POST /me/og.likes (needs publish_actions granted), GET
// /me/likes/{object}, DELETE /{request}. A leading version ("/v2.5") is ignored. The
// caller's account is the one whose token comes as "Authorization: Bearer ...".
#include <nlohmann/json.hpp>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class SSLServer;
}

class GraphService {
public:
  GraphService(const std::string& certFile, const std::string& keyFile, nlohmann::json fixture);
  ~GraphService();
  GraphService(const GraphService&) = delete;
  GraphService& operator=(const GraphService&) = delete;

  // Binds a free port on 127.0.0.1 (or `port`) and serves on a thread of its own.
  bool Start(int port = 0);
  // Answers every request still hanging, then stops.
  void Stop();
  int port() const { return m_Port; }
  std::string root() const { return "https://127.0.0.1:" + std::to_string(m_Port); }

  // A fault for a path (without version or query): "500", "malformed", "hang", "refuse"; "" clears.
  void SetFault(const std::string& path, const std::string& fault);
  void SetPermission(const std::string& token, const std::string& permission, const std::string& status);
  // "METHOD path?query" of every request in arrival order (no token).
  std::vector<std::string> Requests() const;
  // Object ids liked so far.
  std::vector<std::string> Likes() const;
  // Every request line is also appended to this file when set.
  void SetRequestLog(std::string path) { m_RequestLog = std::move(path); }

  // The bytes served for a picture kind.
  static std::string PictureBytes(const std::string& kind, const std::string& seed);

private:
  struct Reply {
    int status = 200;
    std::string body;
    std::string type = "application/json";
  };
  Reply Answer(const std::string& method, std::string path, const std::string& query, const std::string& token,
               const std::string& form);
  const nlohmann::json* Account(const std::string& token) const;
  std::string PictureKindOf(const std::string& id) const;
  nlohmann::json PictureJson(const std::string& id) const;
  void Record(const std::string& line);

  std::unique_ptr<httplib::SSLServer> m_Server;
  mutable std::mutex m_Lock;
  nlohmann::json m_Fixture;
  std::vector<std::string> m_Requests;
  std::vector<std::string> m_Likes;
  std::string m_RequestLog;
  std::atomic<bool> m_Stopping{false};
  int m_Port = 0;
  std::thread m_Thread;
};
