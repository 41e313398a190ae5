#pragma once
// A content network in the test's own process: a test CA and a 127.0.0.1 certificate
// made with OpenSSL when the test runs, and a cpp-httplib HTTPS server on a free
// loopback port serving what the test puts in it, faults included (errors, truncated,
// oversized and slow bodies). The client trusts the CA through its CA-file setting,
// with verification on as always.
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

// One certificate with its key; a CA when `issuer` is none.
struct TestCertificate {
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{nullptr, EVP_PKEY_free};
  std::unique_ptr<X509, decltype(&X509_free)> cert{nullptr, X509_free};

  static TestCertificate Make(const std::string& commonName, const TestCertificate* issuer) {
    TestCertificate made;
    made.key.reset(EVP_EC_gen("P-256"));
    made.cert.reset(X509_new());
    X509* cert = made.cert.get();
    X509_set_version(cert, 2);
    static long serial = 1;
    ASN1_INTEGER_set(X509_get_serialNumber(cert), ++serial);
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 86400);
    X509_set_pubkey(cert, made.key.get());
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName.c_str()),
                               -1, -1, 0);
    X509* signer = issuer ? issuer->cert.get() : cert;
    X509_set_issuer_name(cert, X509_get_subject_name(signer));
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, signer, cert, nullptr, nullptr, 0);
    auto extend = [&](int nid, const char* value) {
      X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
      X509_add_ext(cert, extension, -1);
      X509_EXTENSION_free(extension);
    };
    if (issuer) {
      extend(NID_basic_constraints, "critical,CA:FALSE");
      extend(NID_subject_alt_name, "IP:127.0.0.1");
    } else {
      extend(NID_basic_constraints, "critical,CA:TRUE");
      extend(NID_key_usage, "critical,keyCertSign,cRLSign");
    }
    X509_sign(cert, issuer ? issuer->key.get() : made.key.get(), EVP_sha256());
    return made;
  }

  void WriteCert(const std::filesystem::path& path) const {
    FILE* file = std::fopen(path.c_str(), "w");
    PEM_write_X509(file, cert.get());
    std::fclose(file);
  }
  void WriteKey(const std::filesystem::path& path) const {
    FILE* file = std::fopen(path.c_str(), "w");
    PEM_write_PrivateKey(file, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    std::fclose(file);
  }
};

// The files of a test CA and of a 127.0.0.1 certificate it signed, in `dir`.
struct TestPki {
  std::string caFile, certFile, keyFile;

  explicit TestPki(const std::filesystem::path& dir, const std::string& caName = "Test CA") {
    const TestCertificate ca = TestCertificate::Make(caName, nullptr);
    const TestCertificate server = TestCertificate::Make("127.0.0.1", &ca);
    caFile = (dir / (caName + ".ca.pem")).string();
    certFile = (dir / (caName + ".cert.pem")).string();
    keyFile = (dir / (caName + ".key.pem")).string();
    ca.WriteCert(caFile);
    server.WriteCert(certFile);
    server.WriteKey(keyFile);
  }
};

// An HTTPS server on 127.0.0.1; paths are served from a table the test fills (and may
// change while it runs), with a fault per path where one is set.
class TestHttpsServer {
public:
  enum class Fault { None, Truncated, Chunked, Slow };
  struct Entry {
    std::string body;
    int status = 200;
    Fault fault = Fault::None;
  };

  explicit TestHttpsServer(const TestPki& pki) : m_Server(pki.certFile.c_str(), pki.keyFile.c_str()) {
    if (!m_Server.is_valid()) throw std::runtime_error("test server: certificate not loaded");
    // One request a connection: a kept-alive connection holds one of the server's few
    // threads, and a client opening many at once would wait on the others.
    m_Server.set_keep_alive_max_count(1);
    m_Server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
      Entry entry;
      {
        std::lock_guard lock(m_Lock);
        m_Requests.push_back(request.path + (request.params.empty() ? "" : "?" + Query(request)));
        const auto it = m_Entries.find(request.path);
        if (it == m_Entries.end()) {
          response.status = 404;
          return;
        }
        entry = it->second;
      }
      response.status = entry.status;
      switch (entry.fault) {
        case Fault::None: response.set_content(entry.body, "application/octet-stream"); break;
        case Fault::Truncated: {
          // Promises the whole body, sends half and hangs up.
          const std::string half = entry.body.substr(0, entry.body.size() / 2);
          response.set_content_provider(entry.body.size(), "application/octet-stream",
                                        [half](size_t, size_t, httplib::DataSink& sink) {
                                          sink.write(half.data(), half.size());
                                          return false;
                                        });
          break;
        }
        case Fault::Chunked: {
          // No length up front: the client only learns the size as it reads.
          const std::string body = entry.body;
          response.set_chunked_content_provider("application/octet-stream",
                                                [body](size_t offset, httplib::DataSink& sink) {
                                                  if (offset >= body.size()) {
                                                    sink.done();
                                                    return true;
                                                  }
                                                  const size_t n = std::min<size_t>(1024, body.size() - offset);
                                                  sink.write(body.data() + offset, n);
                                                  return true;
                                                });
          break;
        }
        case Fault::Slow:
          std::this_thread::sleep_for(std::chrono::milliseconds(m_SlowMs));
          response.set_content(entry.body, "application/octet-stream");
          break;
      }
    });
    m_Port = m_Server.bind_to_any_port("127.0.0.1");
    if (m_Port <= 0) throw std::runtime_error("test server: no port");
    m_Thread = std::thread([this] { m_Server.listen_after_bind(); });
    while (!m_Server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~TestHttpsServer() { Stop(); }

  void Stop() {
    m_Server.stop();
    if (m_Thread.joinable()) m_Thread.join();
  }

  void Serve(const std::string& path, Entry entry) {
    std::lock_guard lock(m_Lock);
    m_Entries[path] = std::move(entry);
  }
  void Serve(const std::string& path, const std::string& body) { Serve(path, Entry{body}); }
  void Remove(const std::string& path) {
    std::lock_guard lock(m_Lock);
    m_Entries.erase(path);
  }
  void SetSlowMs(int ms) { m_SlowMs = ms; }

  int port() const { return m_Port; }
  // host:port, the form of a download root.
  std::string root() const { return "127.0.0.1:" + std::to_string(m_Port); }
  std::string url(const std::string& path) const { return "https://" + root() + path; }
  // Every request's path and query, in the order they came.
  std::vector<std::string> requests() const {
    std::lock_guard lock(m_Lock);
    return m_Requests;
  }

private:
  static std::string Query(const httplib::Request& request) {
    std::string out;
    for (const auto& [key, value] : request.params) out += (out.empty() ? "" : "&") + key + "=" + value;
    return out;
  }

  httplib::SSLServer m_Server;
  mutable std::mutex m_Lock;
  std::map<std::string, Entry> m_Entries;
  std::vector<std::string> m_Requests;
  int m_SlowMs = 1500;
  int m_Port = 0;
  std::thread m_Thread;
};

// A loopback port with nothing listening on it (a server that was there and stopped).
inline int RefusingPort() {
  const int sock = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof(address));
  socklen_t length = sizeof(address);
  ::getsockname(sock, reinterpret_cast<sockaddr*>(&address), &length);
  ::close(sock);
  return ntohs(address.sin_port);
}
