/*
 * Runs the HTTP client against a local TLS server and checks the response, the server's list of
 * requests and the trace. A test serves a path, calls Get, which leaves the request pending, and
 * polls through AwaitDone until it ends. A failure also arrives as a finished request, one whose
 * response is not ok, and the server's list shows whether the request ever got through.
 */
#include "engine/net/HttpClientSupport.h"
#include "support/TraceCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using engine::net::HttpClient;
using Fault = TestHttpsServer::Fault;

class HttpClientTest : public ::testing::Test {
protected:
  // The order of these members matters: the certificates are made in dir, and the server is set up
  // from them.
  std::string dir = TestTempDir();
  TestPki pki{dir};
  TestHttpsServer server{pki};
};

TEST_F(HttpClientTest, FetchesABodyOverAVerifiedConnectionAndTracesIt) {
  TraceCapture trace;
  server.Serve("/game/crc.json", "{\"crcs\":{}}");
  HttpClient client(TestSettings(pki));
  const auto request = client.Get(server.url("/game/crc.json?rnd=12345678"));
  EXPECT_EQ(client.pendingCount(), 1u);
  ASSERT_TRUE(AwaitDone(client, *request));
  EXPECT_TRUE(request->response().ok()) << request->response().error;
  EXPECT_EQ(request->response().status, 200);
  EXPECT_EQ(request->response().body, "{\"crcs\":{}}");
  EXPECT_EQ(client.pendingCount(), 0u);
  EXPECT_EQ(server.requests(), std::vector<std::string>{"/game/crc.json?rnd=12345678"});

  const auto lines = trace.OfKind("http");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["url"], request->url());
  EXPECT_EQ(lines[0]["status"], 200);
  // The body {"crcs":{}} is 11 bytes long.
  EXPECT_EQ(lines[0]["bytes"], 11);
  EXPECT_TRUE(lines[0].contains("seconds"));
  EXPECT_FALSE(lines[0].contains("error"));
}

TEST_F(HttpClientTest, EveryFaultIsAFailureWithNoBody) {
  const std::string big(20 * 1024, 'x');  // over the 16 KiB cap
  struct Case {
    const char* name;
    TestHttpsServer::Entry entry;
    int status;
  };
  const Case cases[] = {
      {"not found", {"nothing here", 404}, 404},
      {"server error", {"oops", 500}, 500},
      {"no content is still 2xx", {"", 204}, 204},
      {"truncated", {std::string(4000, 't'), 200, Fault::Truncated}, 200},
      {"oversized with a length", {big}, 200},
      {"oversized without a length", {big, 200, Fault::Chunked}, 200},
      {"slower than the total timeout", {"late", 200, Fault::Slow}, 200},
  };
  // One client serves the whole table, so a failed request must not spoil the ones after it.
  HttpClient client(TestSettings(pki));
  for (const Case& c : cases) {
    std::string path = std::string("/") + c.name;
    // A URL cannot hold the spaces in the names: "not found" is served at /not-found.
    std::replace(path.begin(), path.end(), ' ', '-');
    server.Serve(path, c.entry);
    const auto request = client.Get(server.url(path));
    ASSERT_TRUE(AwaitDone(client, *request)) << c.name;
    const auto& response = request->response();
    if (c.entry.status == 204) {  // the table's one success
      EXPECT_TRUE(response.ok()) << c.name;
      continue;
    }
    EXPECT_FALSE(response.ok()) << c.name << ": " << response.error;
    // This holds even when the server did send a body, as the 404 does with "nothing here".
    EXPECT_TRUE(response.body.empty()) << c.name;
    // The status is left unchecked for the slow and truncated rows, so the 200 in their last
    // column is no promise.
    if (c.entry.fault != Fault::Slow && c.entry.fault != Fault::Truncated) {
      EXPECT_EQ(response.status, c.status) << c.name << ": " << response.error;
    }
  }
}

TEST_F(HttpClientTest, RefusedConnectionsAndPlainHttpFail) {
  HttpClient client(TestSettings(pki));
  const auto refused = client.Get("https://127.0.0.1:" + std::to_string(RefusingPort()) + "/crc.json");
  const auto plain = client.Get("http://" + server.root() + "/crc.json");
  ASSERT_TRUE(AwaitDone(client, *refused));
  ASSERT_TRUE(AwaitDone(client, *plain));
  EXPECT_FALSE(refused->response().ok());
  // No HTTP answer came, so the status is 0, which sets a refused connection apart from an error
  // such as 404.
  EXPECT_EQ(refused->response().status, 0);
  EXPECT_FALSE(plain->response().ok());
  EXPECT_TRUE(server.requests().empty()) << "plain http is never sent";
}

TEST_F(HttpClientTest, ACertificateFromAnUntrustedCaFails) {
  server.Serve("/crc.json", "{}");
  // A second CA in the same folder. The server keeps its certificate from the first, so the second
  // CA's file cannot vouch for it.
  const TestPki other(dir, "Other CA");
  struct Case {
    const char* name;
    std::string caFile;
  };
  for (const Case& c : {Case{"the system store only", ""}, Case{"another CA's file", other.caFile}}) {
    engine::net::HttpSettings settings = TestSettings(pki);
    settings.caFile = c.caFile;
    HttpClient client(settings);
    const auto request = client.Get(server.url("/crc.json"));
    ASSERT_TRUE(AwaitDone(client, *request)) << c.name;
    EXPECT_FALSE(request->response().ok()) << c.name;
    EXPECT_TRUE(request->response().body.empty()) << c.name;
  }
  // The client gives up during the handshake, before it sends a path, so the server has nothing to
  // list.
  EXPECT_TRUE(server.requests().empty());
}

TEST_F(HttpClientTest, AMissingCaFileFailsEveryRequest) {
  server.Serve("/crc.json", "{}");
  engine::net::HttpSettings settings = TestSettings(pki);
  settings.caFile = dir + "/missing.pem";
  // The client is built all the same; the missing file shows as a request that finishes and is not
  // ok.
  HttpClient client(settings);
  const auto request = client.Get(server.url("/crc.json"));
  ASSERT_TRUE(AwaitDone(client, *request));
  EXPECT_FALSE(request->response().ok());
}

}  // namespace
