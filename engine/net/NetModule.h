#pragma once
// The engine's network module: owns the HTTPS client and hands finished requests to
// the game's thread once a frame, at the frame's start, so every component and
// routine of a frame sees the same set of finished requests.
#include "engine/Module.h"
#include "engine/net/HttpClient.h"

namespace engine::net {

class NetModule : public Module {
public:
  explicit NetModule(HttpSettings settings = {}) : m_Client(std::move(settings)) {}
  void OnInput() override { m_Client.Poll(); }
  HttpClient& client() { return m_Client; }

private:
  HttpClient m_Client;
};

}  // namespace engine::net
