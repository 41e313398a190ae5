#include "engine/net/HttpClientSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::net::HttpClient;

class HttpClientThreads : public ::testing::Test {
protected:
  std::string dir = TestTempDir();
  TestPki pki{dir};
  TestHttpsServer server{pki};
};

TEST_F(HttpClientThreads, ARequestIsDoneOnlyAtThePollAfterItFinished) {
  server.Serve("/a", "body");
  HttpClient client(TestSettings(pki));
  const auto request = client.Get(server.url("/a"));
  // Give the worker every chance to finish without polling.
  while (server.requests().empty()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_FALSE(request->isDone());
  ASSERT_TRUE(AwaitDone(client, *request));
  EXPECT_EQ(request->response().body, "body");
}

TEST_F(HttpClientThreads, ManyRequestsAtOnceEachGetTheirOwnBody) {
  engine::net::HttpSettings settings = TestSettings(pki);
  // The server takes the connections a few at a time: generous limits, as a slow
  // (sanitized) build needs them.
  settings.connectTimeoutMs = 8000;
  settings.totalTimeoutMs = 8000;
  HttpClient client(settings);
  std::vector<std::shared_ptr<engine::net::HttpRequest>> requests;
  for (int i = 0; i < 8; ++i) {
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
    HttpClient client(TestSettings(pki));
    request = client.Get(server.url("/slow"));
    while (server.requests().empty()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_FALSE(request->isDone());
}

TEST_F(HttpClientThreads, CurrentIsTheNewestLiveClient) {
  EXPECT_EQ(HttpClient::Current(), nullptr);
  {
    HttpClient outer(TestSettings(pki));
    EXPECT_EQ(HttpClient::Current(), &outer);
    {
      HttpClient inner(TestSettings(pki));
      EXPECT_EQ(HttpClient::Current(), &inner);
    }
    EXPECT_EQ(HttpClient::Current(), &outer);
  }
  EXPECT_EQ(HttpClient::Current(), nullptr);
}

}  // namespace
