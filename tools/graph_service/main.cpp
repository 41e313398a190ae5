// graph_service: the Graph stand-in as a program, for whole-game runs.
//
//   graph_service --fixture FILE.json --cert CERT.pem --key KEY.pem --port-file FILE [--log FILE]
//
// Serves on a free port of 127.0.0.1 (written to the port file once it listens) until it
// is sent SIGTERM or SIGINT; the test that starts it stops it by its pid.
#include "tools/graph_service/GraphService.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

namespace {
volatile std::sig_atomic_t g_Stop = 0;
void OnSignal(int) { g_Stop = 1; }
}  // namespace

int main(int argc, char** argv) {
  std::string fixture, cert, key, portFile, log;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string arg = argv[i];
    if (arg == "--fixture") fixture = argv[i + 1];
    else if (arg == "--cert") cert = argv[i + 1];
    else if (arg == "--key") key = argv[i + 1];
    else if (arg == "--port-file") portFile = argv[i + 1];
    else if (arg == "--log") log = argv[i + 1];
  }
  if (fixture.empty() || cert.empty() || key.empty() || portFile.empty()) {
    std::cerr << "usage: graph_service --fixture FILE.json --cert CERT.pem --key KEY.pem --port-file FILE [--log FILE]\n";
    return 2;
  }
  std::ifstream in(fixture);
  std::stringstream text;
  text << in.rdbuf();
  auto json = nlohmann::json::parse(text.str(), nullptr, false);
  if (json.is_discarded()) {
    std::cerr << "graph_service: " << fixture << " is not JSON\n";
    return 1;
  }
  GraphService service(cert, key, std::move(json));
  if (!log.empty()) service.SetRequestLog(log);
  if (!service.Start()) {
    std::cerr << "graph_service: could not listen on 127.0.0.1\n";
    return 1;
  }
  std::signal(SIGTERM, OnSignal);
  std::signal(SIGINT, OnSignal);
  {
    // Written whole under another name first, so a reader never sees half a number.
    const std::string partial = portFile + ".part";
    std::ofstream(partial) << service.port() << "\n";
    std::rename(partial.c_str(), portFile.c_str());
  }
  while (!g_Stop) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  service.Stop();
  return 0;
}
