#pragma once
// The engine's modules as the game runs them, added in one place and in one order:
// the game runner, the test fixtures and the benchmarks all start their engines here.
// Within a phase of the frame the modules run in the order they were added, which is:
//   input      the device's touches, tilt and back key are sampled (OnInput);
//   script     the input script's entries are carried out (OnInput, after the
//              sampling; its device entries go in at the end of the frame before);
//   net        HTTPS requests finished since the last frame are handed to the game
//              (OnInput), so routines waiting on them resume in this frame's Update;
//   physics    one physics step per fixed step (OnPhysicsStep);
//   navigation the navmesh the stadiums bake (no frame hook);
//   device     a headless device's UI thread settles, its events are traced (OnInput);
//   render     cameras, overlays and snapshots (OnRender, OnAfterRender);
//   animation  animators, then the clip players that follow them (OnAnimate);
//   audio      the mixer, stepped by the frame at its end (OnFrameEnd), or pulled by
//              SDL's device in a window.
// Each can be left out (tests and benchmarks that need less); the defaults are the game's.
#include "app/InputScript.h"
#include "engine/audio/AudioModule.h"
#include "engine/net/HttpClient.h"
#include "engine/render/GraphicsDevice.h"

#include <optional>

struct SDL_Window;
class InputScriptPlayer;
namespace engine {
class Engine;
class Input;
class NavMesh;
class PhysicsWorld;
class RenderModule;
namespace net {
class NetModule;
}
}  // namespace engine
namespace platform {
class DeviceModule;
}

struct ModuleOptions {
  bool input = true;
  std::optional<InputScript> script = std::nullopt;  // primed with its first frame's device entries
  std::optional<engine::net::HttpSettings> net = engine::net::HttpSettings{};  // none: no network
  bool physics = true;
  bool navigation = true;
  bool device = true;
  SDL_Window* deviceWindow = nullptr;  // message boxes and links need one
  std::optional<engine::GraphicsDevice::Settings> render = std::nullopt;  // none: no render module
  bool animation = true;
  std::optional<engine::AudioModule::Output> audio = engine::AudioModule::Output::Stepped;  // none: no audio module
};

// The modules added; null where left out.
struct StandardModules {
  engine::Input* input = nullptr;
  InputScriptPlayer* script = nullptr;
  engine::net::NetModule* net = nullptr;
  engine::PhysicsWorld* physics = nullptr;
  engine::NavMesh* navMesh = nullptr;
  platform::DeviceModule* device = nullptr;
  engine::RenderModule* render = nullptr;
  engine::AudioModule* audio = nullptr;
};

StandardModules AddStandardModules(engine::Engine& engine, ModuleOptions options = {});
