#pragma once
// Drives the whole game in process: a headless runner over a fresh data folder, with
// an optional input script, the trace captured and the log collected.
#include "app/GameRunner.h"
#include "core/Main.h"
#include "gameflow/cGameManager.h"
#include "engine/Log.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/render/RenderModule.h"
#include "engine/input/Input.h"
#include "ui/cUIManager.h"
#include "support/LogCapture.h"
#include "support/TraceCapture.h"

#include <algorithm>
#include <optional>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class GameHarness {
public:
  // A data folder of its own under the test temp folder; kept when `dataDir` is given.
  // A `seed` fixes the clock and the random draws, as the game's --seed does. The game
  // runs without a network unless `configure` turns it on (its content service then
  // gives up on its first poll within its first frames, as offline).
  explicit GameHarness(const std::string& script = "", std::string dataDir = "", std::optional<int> seed = {},
                       const std::function<void(GameOptions&)>& configure = {}) {
    const char* tmp = std::getenv("GAME_TEST_TMP");
    const std::filesystem::path base = tmp ? tmp : std::filesystem::temp_directory_path();
    if (dataDir.empty()) {
      dataDir = (base / ("harness-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count())))
                    .string();
      std::filesystem::remove_all(dataDir);
    }
    std::filesystem::create_directories(dataDir);
    m_DataDir = dataDir;
    GameOptions options;
    options.headless = true;
    options.dataDir = dataDir;
    options.seed = seed;
    options.network = false;
    if (!script.empty()) {
      options.inputPath = dataDir + "/input.jsonl";
      std::ofstream(options.inputPath) << script;
    }
    if (configure) configure(options);
    runner = std::make_unique<GameRunner>(options);
    started = runner->Start();
  }
  ~GameHarness() {
    runner.reset();
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) runner->Step();
  }
  // Steps until the predicate holds; false when it did not within `maxFrames`.
  bool RunUntil(const std::function<bool()>& done, int maxFrames = 3000) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      runner->Step();
    }
    return done();
  }
  // The page is up and done coming in (its buttons are live).
  static bool PageIn(cPage::ePage page) {
    const cPage* p = Main::UIManager ? Main::UIManager->TryGetPage(page) : nullptr;
    return p && p->IsPageActive() && !p->IsInTransition();
  }
  bool ReachState(cGameManager::eState state, int maxFrames = 3000) {
    return RunUntil([state] { return Main::GameManager && Main::GameManager->m_State == state; }, maxFrames);
  }
  // Taps the dialogue page (a level's tutorial, a result dialogue) until it has gone,
  // as a player does: one tap every 20 frames, in the middle of the screen. False
  // when it is still up after `maxFrames`.
  bool TapThroughDialogue(int maxFrames = 1200) {
    auto up = [] { return Main::UIManager && Main::UIManager->IsPageActive(cPage::ePage::NARRATIVE_SCREEN); };
    for (int played = 0; up() && played < maxFrames; played += 20) {
      engine::Input::Instance()->PushTouch(0, engine::TouchPhase::Began, {640, 500}, engine::Time::unscaledTimeAsDouble());
      Frames(2);
      engine::Input::Instance()->PushTouch(0, engine::TouchPhase::Ended, {640, 500}, engine::Time::unscaledTimeAsDouble());
      Frames(18);
    }
    return !up();
  }
  // Writes the next frame as a picture, the way --snapshot does; false when no file came.
  bool Snapshot(const std::string& file) {
    auto* render = engine::Engine::Current().GetModule<engine::RenderModule>();
    if (!render) return false;
    render->AddSnapshot({engine::Time::frameCount() + 1, file});
    Frames(2);
    return std::filesystem::exists(file);
  }
  // The log as "level: text" lines ("info: Boot Count: 1").
  std::vector<std::string> LogLines() const {
    std::vector<std::string> out;
    for (const auto& l : logs) out.push_back(std::string(engine::ToString(l.level)) + ": " + l.text);
    return out;
  }
  bool Logged(const std::string& line) const {
    const auto lines = LogLines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
  // The trace lines of one kind, in order.
  std::vector<nlohmann::json> Lines(const std::string& kind) const { return trace.OfKind(kind); }
  // The text of a shipped example script (docs/examples/<name>).
  static std::string Example(const std::string& name) {
    std::ifstream file(std::string(GAME_CONTENT_DIR) + "/../docs/examples/" + name);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }
  const std::string& dataDir() const { return m_DataDir; }

  // Before the runner, so that they see all of it.
  TraceCapture trace;
  LogCapture logs;
  std::unique_ptr<GameRunner> runner;
  bool started = false;

private:
  std::string m_DataDir;
};
