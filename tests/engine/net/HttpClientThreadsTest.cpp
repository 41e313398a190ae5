/*
 * Drives the HTTP client against a local HTTPS server to check what its worker thread may show the
 * thread that polls. Get hands back a shared request at once, the worker talks to the server, and
 * the result becomes visible only through polling, which AwaitDone does. The other tests cover
 * requests that overlap, a client closed under a running request, and the pointer to the current
 * client.
 */
#include "engine/net/HttpClientSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::net::HttpClient;

class HttpClientThreads : public ::testing::Test {
protected:
  // Members are built in the order they stand: pki reads dir, server reads pki, and the settings
  // lambda reads pki, so this order must stay.
  std::string dir = TestTempDir();
  TestPki pki{dir};
  TestHttpsServer server{pki};
  // These run under ThreadSanitizer too, on a busy machine: limits a slow handshake meets.
  engine::net::HttpSettings settings = [this] {
    engine::net::HttpSettings s = TestSettings(pki);
    s.connectTimeoutMs = 8000;
    s.totalTimeoutMs = 8000;
    return s;
  }();
};

TEST_F(HttpClientThreads, ARequestIsDoneOnlyAtThePollAfterItFinished) {
  server.Serve("/a", "body");
  HttpClient client(settings);
  const auto request = client.Get(server.url("/a"));
  // Give the worker every chance to finish without polling.
  ASSERT_TRUE(AwaitServerRequest(server));
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_FALSE(request->isDone());
  ASSERT_TRUE(AwaitDone(client, *request));
  EXPECT_EQ(request->response().body, "body");
}

TEST_F(HttpClientThreads, ManyRequestsAtOnceEachGetTheirOwnBody) {
  HttpClient client(settings);
  std::vector<std::shared_ptr<engine::net::HttpRequest>> requests;
  for (int i = 0; i < 8; ++i) {
    // Length and letter both depend on i (request 3 gets 103 times 'd'), so swapped bodies cannot
    // compare equal.
    server.Serve("/set" + std::to_string(i), std::string(static_cast<size_t>(100 + i), static_cast<char>('a' + i % 26)));
    requests.push_back(client.Get(server.url("/set" + std::to_string(i))));
  }
  for (int i = 0; i < 8; ++i) {
    ASSERT_TRUE(AwaitDone(client, *requests[static_cast<size_t>(i)]));
    EXPECT_EQ(requests[static_cast<size_t>(i)]->response().body,
              std::string(static_cast<size_t>(100 + i), static_cast<char>('a' + i % 26)))
        << requests[static_cast<size_t>(i)]->response().error;
  }
  EXPECT_EQ(client.pendingCount(), 0u);
}

TEST_F(HttpClientThreads, ClosingWithRequestsInFlightLeavesThemUnfinished) {
  server.SetSlowMs(400);
  server.Serve("/slow", {"late", 200, TestHttpsServer::Fault::Slow});
  std::shared_ptr<engine::net::HttpRequest> request;
  {
    // The inner scope destroys the client while the 400 ms answer is still due; the shared pointer
    // outside keeps the request readable.
    HttpClient client(settings);
    request = client.Get(server.url("/slow"));
    ASSERT_TRUE(AwaitServerRequest(server));
  }
  EXPECT_FALSE(request->isDone());
}

TEST_F(HttpClientThreads, CurrentIsTheNewestLiveClient) {
  EXPECT_EQ(HttpClient::Current(), nullptr);
  {
    HttpClient outer(settings);
    EXPECT_EQ(HttpClient::Current(), &outer);
    {
      HttpClient inner(settings);
      EXPECT_EQ(HttpClient::Current(), &inner);
    }
    EXPECT_EQ(HttpClient::Current(), &outer);
  }
  EXPECT_EQ(HttpClient::Current(), nullptr);
}

}  // namespace
