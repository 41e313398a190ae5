#pragma once
// A client and a test server that trusts each other through the test CA.
#include "engine/net/HttpClient.h"
#include "support/TestHttps.h"
#include "support/TestTempDir.h"

#include <chrono>
#include <memory>
#include <thread>

// Polls as the frame would, until the request is done (false after 20 s).
inline bool AwaitDone(engine::net::HttpClient& client, const engine::net::HttpRequest& request) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!request.isDone() && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    client.Poll();
  }
  return request.isDone();
}

// Waits until the server has seen a request (false after 20 s: the request failed first).
inline bool AwaitServerRequest(const TestHttpsServer& server) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (server.requests().empty() && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return !server.requests().empty();
}

inline engine::net::HttpSettings TestSettings(const TestPki& pki) {
  engine::net::HttpSettings settings;
  settings.caFile = pki.caFile;
  settings.connectTimeoutMs = 3000;
  settings.totalTimeoutMs = 700;
  settings.maxBodyBytes = 16 * 1024;
  return settings;
}
