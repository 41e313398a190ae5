#pragma once
// HTTPS requests (GET, and POST or DELETE for services that take them) for the game's thread that never makes a frame wait on the network.
// Requests run on one worker thread of the client (libcurl's multi interface); the
// game's thread sees a request finish only in Poll, which the net module calls once a
// frame, so a request's completion lands on one frame and a routine waiting on it
// resumes after that frame's Update.
//
// The peer's certificate and host name are always verified: against the system's
// trust store, plus the certificates of an optional CA file (how a local content
// network's test CA is trusted). Only https:// addresses are fetched, redirects are
// not followed, and an answer other than 2xx is a failure.
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine::net {

struct HttpSettings {
  // PEM file of certificates trusted beside the system store; empty: the store only.
  std::string caFile;
  long connectTimeoutMs = 10000;
  long totalTimeoutMs = 30000;
  // A body over this many bytes is refused (the request fails).
  size_t maxBodyBytes = 4u << 20;
};

struct HttpResponse {
  int status = 0;      // the HTTP status; 0 when no answer came
  std::string body;    // the whole body of a 2xx answer, empty otherwise
  std::string error;   // empty on success
  double seconds = 0;  // from the request's start to its end
  bool ok() const { return error.empty(); }
};

class HttpClient;

// What a request sends beside its address. Headers are never traced (they may carry a
// credential); a POST body is sent form-encoded as given.
struct HttpSend {
  std::string method = "GET";  // GET, POST or DELETE
  std::string body;
  std::vector<std::string> headers;  // "Name: value"
};

class HttpRequest {
public:
  const std::string& url() const { return m_Url; }
  const std::string& method() const { return m_Send.method; }
  // Game thread: true from the Poll that saw the request finish.
  bool isDone() const { return m_bDone; }
  // Valid once isDone().
  const HttpResponse& response() const { return m_Response; }

private:
  friend class HttpClient;
  std::string m_Url;
  HttpSend m_Send;
  HttpResponse m_Response;  // written by the worker before it hands the request back
  bool m_bDone = false;     // game thread only
};

class HttpClient {
public:
  explicit HttpClient(HttpSettings settings = {});
  // Stops the worker; requests still running end unfinished (never done).
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Starts a GET; the request is done after a later Poll.
  std::shared_ptr<HttpRequest> Get(std::string url);
  // The same with a method, body and headers of its own.
  std::shared_ptr<HttpRequest> Send(std::string url, HttpSend send);
  // Game thread, once a frame: every request the worker finished becomes done, in the
  // order it finished, with one "http" trace line each.
  void Poll();
  // Requests started and not yet done.
  size_t pendingCount() const { return m_Pending; }
  const HttpSettings& settings() const { return m_Settings; }

  // The newest client alive in the process (the net module's), or none.
  static HttpClient* Current();

private:
  struct Transfer;
  void Run();

  HttpSettings m_Settings;
  std::mutex m_Lock;
  std::vector<std::shared_ptr<HttpRequest>> m_Queued;    // under m_Lock: for the worker
  std::vector<std::shared_ptr<HttpRequest>> m_Finished;  // under m_Lock: for Poll
  bool m_bStop = false;                                  // under m_Lock
  void* m_Multi = nullptr;                               // CURLM*, made before the worker starts
  size_t m_Pending = 0;                                  // game thread only
  HttpClient* m_Previous = nullptr;
  std::thread m_Worker;
};

}  // namespace engine::net
