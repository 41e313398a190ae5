/*
 * Runs HTTPS requests on one worker thread through a libcurl multi handle. Send queues a request
 * and wakes the worker; Run starts it, drives all transfers together and moves each result to
 * m_Finished; Poll then marks it done and traces it on the caller's thread. m_Lock guards the two
 * queues and the stop flag, the only lists the threads hand requests through. A response is filled
 * by the worker and is to be read once m_bDone is set.
 */
#include "engine/net/HttpClient.h"

#include "engine/Trace.h"

#include <curl/curl.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <algorithm>
#include <utility>

namespace engine::net {

namespace {

HttpClient* g_Current = nullptr;

// Called by libcurl once the system store is set up: adds the CA file's certificates.
CURLcode TrustCaFile(CURL*, void* sslContext, void* userData) {
  // Points at m_Settings.caFile, which outlives the worker. Any result but CURLE_OK makes the
  // connection fail.
  const auto* path = static_cast<const std::string*>(userData);
  X509_STORE* store = SSL_CTX_get_cert_store(static_cast<SSL_CTX*>(sslContext));
  return X509_STORE_load_file(store, path->c_str()) == 1 ? CURLE_OK : CURLE_SSL_CACERT_BADFILE;
}

}  // namespace

// What one transfer needs while it runs. libcurl keeps raw pointers to this object, to its error
// buffer and to the request's body, so it must stay at one address until the easy handle is
// cleaned up.
struct HttpClient::Transfer {
  CURL* easy = nullptr;
  std::shared_ptr<HttpRequest> request;
  curl_slist* headers = nullptr;
  size_t cap = 0;
  bool overCap = false;
  char error[CURL_ERROR_SIZE] = {};

  static size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    std::string& body = transfer->request->m_Response.body;
    const size_t bytes = size * count;
    // With a cap of 100 and 90 bytes held, a chunk of 20 is refused whole; exactly 100 still fits.
    // The flag tells Run why libcurl reports a write error.
    if (body.size() + bytes > transfer->cap) {
      transfer->overCap = true;
      return 0;  // stops the transfer
    }
    body.append(data, bytes);
    return bytes;
  }
};

HttpClient::HttpClient(HttpSettings settings) : m_Settings(std::move(settings)) {
  // A static local, so libcurl's global setup runs once per process however many clients are made.
  static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
  (void)initialised;
  m_Multi = curl_multi_init();
  m_Previous = g_Current;
  g_Current = this;
  // Started last, because Run uses m_Multi and m_Settings at once.
  m_Worker = std::thread([this] { Run(); });
}

HttpClient::~HttpClient() {
  {
    std::lock_guard lock(m_Lock);
    m_bStop = true;
  }
  // Cuts short the worker's wait of up to a second. The join must come before the cleanup, as Run
  // releases its easy handles from the multi handle on its way out.
  curl_multi_wakeup(static_cast<CURLM*>(m_Multi));
  m_Worker.join();
  curl_multi_cleanup(static_cast<CURLM*>(m_Multi));
  if (g_Current == this) g_Current = m_Previous;
}

HttpClient* HttpClient::Current() { return g_Current; }

std::shared_ptr<HttpRequest> HttpClient::Get(std::string url) { return Send(std::move(url), {}); }

std::shared_ptr<HttpRequest> HttpClient::Send(std::string url, HttpSend send) {
  auto request = std::make_shared<HttpRequest>();
  request->m_Url = std::move(url);
  request->m_Send = std::move(send);
  {
    std::lock_guard lock(m_Lock);
    // The request is filled in before it is queued; from here on the worker may be using it.
    m_Queued.push_back(request);
  }
  ++m_Pending;
  curl_multi_wakeup(static_cast<CURLM*>(m_Multi));
  return request;
}

void HttpClient::Poll() {
  std::vector<std::shared_ptr<HttpRequest>> finished;
  {
    std::lock_guard lock(m_Lock);
    // Swapped out so that the tracing below runs without holding the lock the worker needs.
    finished.swap(m_Finished);
  }
  for (const auto& request : finished) {
    // Set here and not on the worker, so a request turns done only during a Poll.
    request->m_bDone = true;
    --m_Pending;
    const HttpResponse& response = request->m_Response;
    nlohmann::json line = {{"url", request->m_Url},
                           {"status", response.status},
                           {"bytes", response.body.size()},
                           {"seconds", response.seconds}};
    if (request->method() != "GET") line["method"] = request->method();
    if (!response.ok()) line["error"] = response.error;
    Trace::Write("http", std::move(line));
  }
}

void HttpClient::Run() {
  CURLM* multi = static_cast<CURLM*>(m_Multi);
  std::vector<std::unique_ptr<Transfer>> running;
  auto finish = [this](std::shared_ptr<HttpRequest> request) {
    std::lock_guard lock(m_Lock);
    m_Finished.push_back(std::move(request));
  };
  for (;;) {
    std::vector<std::shared_ptr<HttpRequest>> incoming;
    {
      std::lock_guard lock(m_Lock);
      // Tested under the lock, before new work is taken; requests still queued then are not
      // started.
      if (m_bStop) break;
      incoming.swap(m_Queued);
    }
    for (auto& request : incoming) {
      auto transfer = std::make_unique<Transfer>();
      transfer->easy = curl_easy_init();
      transfer->request = std::move(request);
      transfer->cap = m_Settings.maxBodyBytes;
      CURL* easy = transfer->easy;
      curl_easy_setopt(easy, CURLOPT_URL, transfer->request->m_Url.c_str());
      // Any other scheme fails as an error of the transfer.
      curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https");
      curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
      curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
      // A redirect is not followed: a 301 ends as the error "HTTP 301".
      curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
      // Keeps libcurl from using signals for its timeouts, which do not go with threads.
      curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
      curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, m_Settings.connectTimeoutMs);
      curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, m_Settings.totalTimeoutMs);
      // Turns away a body whose announced length is over the cap; OnBody counts the bytes for
      // servers that announce none.
      curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(m_Settings.maxBodyBytes));
      curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
      curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
      curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
      const HttpSend& send = transfer->request->m_Send;
      if (send.method == "POST") {
        // libcurl does not copy the body, which stays alive in the request. The explicit size lets
        // it contain zero bytes.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(send.body.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, send.body.c_str());
      } else if (send.method != "GET") {
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, send.method.c_str());
      }
      for (const auto& header : send.headers) transfer->headers = curl_slist_append(transfer->headers, header.c_str());
      if (transfer->headers) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
      if (!m_Settings.caFile.empty()) {
        // The store is changed per connection, so it must not be shared from a cache.
        curl_easy_setopt(easy, CURLOPT_CA_CACHE_TIMEOUT, 0L);
        curl_easy_setopt(easy, CURLOPT_SSL_CTX_FUNCTION, &TrustCaFile);
        curl_easy_setopt(easy, CURLOPT_SSL_CTX_DATA, &m_Settings.caFile);
      }
      // A request that cannot start still goes through finish, so Poll marks it done and m_Pending
      // comes back down.
      if (curl_multi_add_handle(multi, easy) != CURLM_OK) {
        transfer->request->m_Response.error = "the request could not be started";
        curl_easy_cleanup(easy);
        curl_slist_free_all(transfer->headers);
        finish(std::move(transfer->request));
        continue;
      }
      running.push_back(std::move(transfer));
    }

    int stillRunning = 0;
    // Does what can be done without waiting; the wait is at the end of the loop.
    curl_multi_perform(multi, &stillRunning);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
      if (message->msg != CURLMSG_DONE) continue;
      const auto it = std::find_if(running.begin(), running.end(),
                                   [&](const auto& t) { return t->easy == message->easy_handle; });
      if (it == running.end()) continue;
      Transfer& transfer = **it;
      HttpResponse& response = transfer.request->m_Response;
      long status = 0;
      curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
      double seconds = 0;
      curl_easy_getinfo(transfer.easy, CURLINFO_TOTAL_TIME, &seconds);
      response.status = static_cast<int>(status);
      response.seconds = seconds;
      const CURLcode code = message->data.result;
      // Tested first, since a stop by OnBody also arrives as a plain write error, which would hide
      // the reason.
      if (transfer.overCap || code == CURLE_FILESIZE_EXCEEDED) {
        response.error = "body over " + std::to_string(transfer.cap) + " bytes";
      } else if (code != CURLE_OK) {
        // The buffer holds the more exact text when libcurl wrote one; otherwise the code's
        // general text serves.
        response.error = transfer.error[0] ? transfer.error : curl_easy_strerror(code);
      } else if (status < 200 || status > 299) {
        response.error = "HTTP " + std::to_string(status);
      }
      // An error page is not kept: a failed request has its status, time and error but an empty
      // body.
      if (!response.ok()) response.body.clear();
      // The handle must leave the multi handle before its cleanup, and the header list must
      // outlast both. This also invalidates message, whose result was read above.
      curl_multi_remove_handle(multi, transfer.easy);
      curl_easy_cleanup(transfer.easy);
      curl_slist_free_all(transfer.headers);
      finish(std::move(transfer.request));
      // Last, because transfer refers into this entry.
      running.erase(it);
    }
    // Returns on socket activity, a wakeup or after a second. A wakeup sent before the wait begins
    // still ends it, so a request queued meanwhile is not left waiting.
    curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
  }
  // Transfers cut off by the stop are released without a result, so their requests do not become
  // done.
  for (auto& transfer : running) {
    curl_multi_remove_handle(multi, transfer->easy);
    curl_easy_cleanup(transfer->easy);
    curl_slist_free_all(transfer->headers);
  }
}

}  // namespace engine::net
