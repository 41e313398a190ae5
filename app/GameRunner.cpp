#include "app/GameRunner.h"

#include "app/GameScenes.h"
#include "app/StandardModules.h"
#include "core/Main.h"
#include "gameflow/cGameManager.h"
#include "core/app/ZelApp.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/Trace.h"
#include "engine/audio/AudioModule.h"
#include "engine/input/Input.h"
#include "engine/input/TouchScreenKeyboard.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderModule.h"
#include "platform/device/Activity.h"
#include "platform/device/VeltoPlayer.h"
#include "platform/facebook/FB.h"
#include "services/cRemoteDataManager.h"

#include <SDL.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>

struct GameRunner::Window {
  SDL_Window* window = nullptr;
  ~Window() {
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
};

namespace {
// SIGTERM (and SIGINT from a terminal) end the run between two frames, through the same
// pause and quit as closing the window, so the game saves first.
volatile std::sig_atomic_t g_StopSignal = 0;
void OnStopSignal(int signal) { g_StopSignal = signal; }

bool HasDisplay() {
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (wayland && *wayland);
}

std::string DefaultDataDir() {
  if (char* pref = SDL_GetPrefPath("Zelmont", "TouchdownRunner")) {
    std::string path = pref;
    SDL_free(pref);
    return path;
  }
  return "data";
}

std::string FindContentDir(const std::string& requested) {
  if (!requested.empty()) return requested;
  if (std::filesystem::is_directory(GAME_CONTENT_DIR)) return GAME_CONTENT_DIR;
  return "content";
}
}  // namespace

GameRunner::GameRunner(GameOptions options) : m_Options(std::move(options)) {}

GameRunner::~GameRunner() {
  if (m_Engine) {
    // A phone app goes to the background before it is closed: what saves on pause saves now.
    if (!m_Engine->isApplicationPaused()) m_Engine->SetApplicationPaused(true);
    m_Engine->NotifyQuit();
    engine::PlayerPrefs::Save();
    m_Engine.reset();
  }
  engine::Trace::Close();
  m_Window.reset();
  for (const auto& [signal, previous] : m_PreviousHandlers) std::signal(signal, previous);
}

bool GameRunner::Start() {
  if (!m_Options.tracePath.empty() && !engine::Trace::Open(m_Options.tracePath)) {
    engine::Log::Error("Trace file {0} could not be opened", m_Options.tracePath);
    return false;
  }
  if (!m_Options.headless) {
    if (!HasDisplay() || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      engine::Log::Info("No display: running headless");
      m_Options.headless = true;
    } else {
      m_Window = std::make_unique<Window>();
      m_Window->window = SDL_CreateWindow("Touchdown Runner", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280,
                                          720, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_OPENGL);
      if (!m_Window->window) {
        engine::Log::Warning("The window could not be opened ({0}): running headless", SDL_GetError());
        m_Window.reset();
        m_Options.headless = true;
      }
    }
  }
  InstallSignalHandlers();
  engine::Application::SetHeadless(m_Options.headless);
  engine::Application::SetPersistentDataPath(m_Options.dataDir.empty() ? DefaultDataDir() : m_Options.dataDir);
  engine::Application::SetContentPath(FindContentDir(m_Options.contentDir));
  platform::VeltoPlayer::SetAnalyticsRecordName(m_Options.analyticsRecord);
  // The build makes the shipped copies of the remote data sets; a content folder of
  // one's own brings its own streaming folder.
  engine::Application::SetStreamingAssetsPath(
      m_Options.contentDir.empty() && std::filesystem::is_directory(GAME_STREAMING_DIR) ? GAME_STREAMING_DIR : "");
  engine::Application::ClearQuitRequest();
  engine::Application::SetTargetFrameRate(60);
  engine::PlayerPrefs::Reload();

  if (m_Options.seed) {
    // Same seed, same run, on any day: the clock starts at noon (UTC) on one fixed day plus
    // the seed's milliseconds (under 12 hours, so still that day). The generator is seeded
    // from the clock's millisecond and the shuffle bags from its date and time, so both
    // draw the same every time.
    constexpr std::chrono::sys_days kSeededDay = std::chrono::year{2026} / std::chrono::June / 1;
    engine::Clock::UseVirtual(kSeededDay + std::chrono::hours(12) + std::chrono::milliseconds(*m_Options.seed));
    Main::InitialiseStatics(engine::Clock::Millisecond());
  }

  m_Engine = std::make_unique<engine::Engine>();
  ModuleOptions modules;
  if (!m_Options.inputPath.empty()) {
    std::string error;
    modules.script = InputScript::Load(m_Options.inputPath, &error);
    if (!modules.script) {
      engine::Log::Error("Input script {0}: {1}", m_Options.inputPath, error);
      return false;
    }
  }
  // Sound: SDL's device pulls the mix in a window; headless the frames step it.
  modules.audio = m_Window ? engine::AudioModule::Output::Device : engine::AudioModule::Output::Stepped;
  // The device must know whether a window is open: message boxes and links need one.
  modules.deviceWindow = m_Window ? m_Window->window : nullptr;
  // The window's GL context, else headless EGL, else the null renderer. Headless
  // frames are drawn only when a snapshot asks for them, and the context opens with
  // the first frame drawn or read back: most headless runs never make one.
  modules.render = engine::GraphicsDevice::Settings{
      .backend = m_Window ? engine::GraphicsBackend::Window : engine::GraphicsBackend::Headless,
      .width = 1280,
      .height = 720,
      .title = "Touchdown Runner",
      .window = m_Window ? m_Window->window : nullptr,
      .openOnFirstUse = !m_Window};
  // The content network: roots and CA file from the command line, else the settings.
  cRemoteDataManager::SetInitialDownloadRootsOverride(m_Options.contentRoots);
  // A CA file named in the settings lies below the content folder; one on the command
  // line is taken as given.
  const std::string settingsCa = cRemoteDataManager::LoadNetworkSettings().caFile;
  modules.net->caFile = !m_Options.caFile.empty() ? m_Options.caFile
                        : settingsCa.empty()      ? ""
                                                  : engine::Resources::Resolve(settingsCa).string();
  if (!m_Options.network) modules.net.reset();
  // The social network: its app id and Graph root from the settings, the root from the
  // command line first; the content network's CA file is trusted for it too.
  {
    const auto social = engine::Resources::LoadJson("social/facebook.json");
    platform::FBSettings facebook;
    if (social && social->is_object()) {
      facebook.appId = social->value("app_id", "");
      facebook.graphRoot = social->value("graph_root", "");
    }
    if (!m_Options.graphRoot.empty()) facebook.graphRoot = m_Options.graphRoot;
    platform::FB::Configure(std::move(facebook));
  }
  const StandardModules added = AddStandardModules(*m_Engine, std::move(modules));
  m_Input = added.input;
  engine::RenderModule* render = added.render;
  m_Render = render;
  // 6 dB of headroom: two pickups' chimes over the crowd and a voice line sum under
  // full scale, and the mixer's limiter takes the rarer peaks above it.
  added.audio->mixer().SetMasterGain(kMixHeadroom);
  if (!m_Options.audioCapturePath.empty() && !added.audio->StartCapture(m_Options.audioCapturePath)) return false;
  platform::Activity::Current()->getPackageManager()->SetAppPackageName(ZelApp::GetBundleIdentifier());
  render->SetRenderEveryFrame(engine::GraphicsDevice::backend() == engine::GraphicsBackend::Window);
  for (const auto& snapshot : m_Options.snapshots) render->AddSnapshot(snapshot);
  if (m_Options.seed) engine::Clock::UseVirtual(engine::Clock::Now());
  GameScenes::RegisterAll();
  engine::Trace::Write("run", {{"event", "start"},
                               {"headless", m_Options.headless},
                               {"data_dir", engine::Application::persistentDataPath()}});
  engine::SceneManager::LoadSceneAsync(GameScenes::kBootScene, engine::LoadSceneMode::Single);
  m_LastTicks = SDL_GetPerformanceCounter();
  return true;
}

void GameRunner::InstallSignalHandlers() {
  g_StopSignal = 0;
  // Over a file-size limit a write then fails with EFBIG, and the game takes its
  // write-error path, instead of the process dying at the first save.
  m_PreviousHandlers.emplace_back(SIGXFSZ, std::signal(SIGXFSZ, SIG_IGN));
  m_PreviousHandlers.emplace_back(SIGTERM, std::signal(SIGTERM, OnStopSignal));
  // A game started in the background by a script inherits SIGINT ignored: it stays so.
  const auto previousInt = std::signal(SIGINT, OnStopSignal);
  if (previousInt == SIG_IGN) std::signal(SIGINT, SIG_IGN);
  m_PreviousHandlers.emplace_back(SIGINT, previousInt);
}

bool GameRunner::Step() {
  if (g_StopSignal != 0) {
    engine::Log::Info("Signal {0}: saving and quitting", static_cast<int>(g_StopSignal));
    return false;
  }
  if (m_Options.frames >= 0 && m_nFrames >= m_Options.frames) return false;
  float dt = m_Options.frameTime;
  if (m_Window) {
    SyncTextInput();
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleEvent(event);
    const unsigned long long now = SDL_GetPerformanceCounter();
    const double period = static_cast<double>(now - m_LastTicks) / static_cast<double>(SDL_GetPerformanceFrequency());
    dt = static_cast<float>(period);
    m_LastTicks = now;
    // The frame before this one took `period`; the very first (window and context
    // opening) is left out.
    if (m_nFrames > 1) m_FrameTimes.Add(m_LastFrameState, period, m_LastFrameWork, m_nLastFrameDrawCalls);
  }
  m_Engine->Frame(dt);
  ++m_nFrames;
  if (m_Window) {
    // Real time: hand the rest of the frame back to the machine (the quality level
    // sets the rate).
    const double frame = 1.0 / engine::Application::targetFrameRate();
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - m_LastTicks) /
                         static_cast<double>(SDL_GetPerformanceFrequency());
    m_LastFrameWork = spent;
    m_nLastFrameDrawCalls = engine::Graphics::drawCalls();
    m_LastFrameState = Main::GameManager ? cGameManager::StateName(Main::GameManager->m_State) : std::string("NONE");
    if (spent < frame) SDL_Delay(static_cast<Uint32>((frame - spent) * 1000.0));
  }
  return !engine::Application::quitRequested();
}

// The touch keyboard is the window's text input while the game has one open.
void GameRunner::SyncTextInput() {
  const bool wanted = engine::TouchScreenKeyboard::visible();
  if (wanted == static_cast<bool>(SDL_IsTextInputActive())) return;
  if (wanted) SDL_StartTextInput();
  else SDL_StopTextInput();
}

// The window's mouse, touch and keys become the device's touches, tilt and back key;
// typing goes to the open touch keyboard.
void GameRunner::HandleEvent(const SDL_Event& event) {
  int width = 0, height = 0;
  SDL_GetWindowSize(m_Window->window, &width, &height);
  m_Input->SetScreen({width, height}, m_Input->screenDpi());
  // Each sample keeps the moment SDL recorded it, not the frame that collects it, so
  // the samples between two frames carry their own times.
  const Uint32 age = SDL_GetTicks() - event.common.timestamp;
  const double now = engine::Time::unscaledTimeAsDouble() - static_cast<double>(age) / 1000.0;
  auto toScreen = [height](float x, float y) { return glm::vec2(x, static_cast<float>(height) - y); };
  switch (event.type) {
    case SDL_QUIT: engine::Application::Quit(); break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
        m_Input->PushTouch(0, engine::TouchPhase::Began, toScreen(event.button.x, event.button.y), now);
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID && (event.motion.state & SDL_BUTTON_LMASK))
        m_Input->PushTouch(0, engine::TouchPhase::Moved, toScreen(event.motion.x, event.motion.y), now);
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
        m_Input->PushTouch(0, engine::TouchPhase::Ended, toScreen(event.button.x, event.button.y), now);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const auto phase = event.type == SDL_FINGERDOWN ? engine::TouchPhase::Began
                         : event.type == SDL_FINGERUP ? engine::TouchPhase::Ended
                                                      : engine::TouchPhase::Moved;
      m_Input->PushTouch(static_cast<int>(event.tfinger.fingerId) + 1, phase,
                         toScreen(event.tfinger.x * width, event.tfinger.y * height), now);
      break;
    }
    case SDL_TEXTINPUT:
      if (auto* keyboard = engine::TouchScreenKeyboard::current()) keyboard->TypeText(event.text.text);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const SDL_Keycode key = event.key.keysym.sym;
      auto* keyboard = engine::TouchScreenKeyboard::current();
      if (keyboard && event.type == SDL_KEYDOWN) {
        // As on the phone, the back key closes an open keyboard and reaches no game code.
        if (key == SDLK_BACKSPACE) keyboard->Erase(1);
        else if (key == SDLK_RETURN || key == SDLK_KP_ENTER) keyboard->Submit();
        else if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) keyboard->Cancel();
        break;
      }
      if (event.type == SDL_KEYDOWN && (key == SDLK_ESCAPE || key == SDLK_AC_BACK)) m_Input->PressBack();
      // Arrow keys tilt the device left and right.
      const Uint8* keys = SDL_GetKeyboardState(nullptr);
      const float tilt = (keys[SDL_SCANCODE_RIGHT] ? 0.5f : 0.0f) - (keys[SDL_SCANCODE_LEFT] ? 0.5f : 0.0f);
      m_Input->SetAcceleration({tilt, 0.0f, -1.0f});
      break;
    }
    default: break;
  }
}

int GameRunner::Run() {
  if (!Start()) return 1;
  while (Step()) {
  }
  m_FrameTimes.Flush();
  engine::Trace::Write("run", {{"event", "end"}, {"frames", m_nFrames}});
  // A picture asked for and not written is a failed run, though the run itself went on.
  if (m_Render && !m_Render->failedSnapshots().empty()) {
    engine::Log::Error("{0} snapshot(s) could not be written", m_Render->failedSnapshots().size());
    return 1;
  }
  return 0;
}
