// The game executable itself, killed (SIGKILL) in its first second on a new install, then
// launched again: the initial coins must be in the balances file exactly once, whichever
// of the two writers (the balances file's, the save records') the kill cut short.
#include "platform/virtualgoods/StoreInventory.h"
#include "support/TestTempDir.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using namespace std::chrono;
namespace fs = std::filesystem;

constexpr int kTrials = 30;
constexpr int kAtOnce = 6;  // trials run side by side, to keep the test short
constexpr const char* kInitialCoins = "5";

// The game, headless over `dataDir`, its output thrown away; its process id.
pid_t Launch(const fs::path& dataDir, int frames) {
  const pid_t child = ::fork();
  if (child != 0) return child;
  const int null = ::open("/dev/null", O_WRONLY);
  ::dup2(null, STDOUT_FILENO);
  ::dup2(null, STDERR_FILENO);
  const std::string dir = dataDir.string(), count = std::to_string(frames);
  ::execl(GAME_EXECUTABLE, "game", "--headless", "--offline", "--data-dir", dir.c_str(), "--frames", count.c_str(), nullptr);
  ::_exit(127);
}

// Waits for the process; its exit code, or -1 once `limit` has passed (it is then killed).
int Wait(pid_t child, milliseconds limit) {
  const auto until = steady_clock::now() + limit;
  int status = 0;
  while (::waitpid(child, &status, WNOHANG) == 0) {
    if (steady_clock::now() > until) {
      ::kill(child, SIGKILL);
      ::waitpid(child, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(5ms);
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string CoinsOnDisk(const fs::path& dataDir) {
  std::ifstream in(dataDir / platform::virtualgoods::StoreInventory::kFileName);
  const auto file = nlohmann::json::parse(in, nullptr, false);
  if (!file.is_object()) return "no balances file";
  return file.value("balances", nlohmann::json::object()).value("currency_coins", nlohmann::json(0)).dump();
}

TEST(InitialCoinsKill, AGameKilledInItsFirstSecondGivesTheInitialCoinsExactlyOnce) {
  const fs::path base = TestTempDir();
  for (int first = 0; first < kTrials; first += kAtOnce) {
    struct Trial {
      fs::path dir;
      pid_t pid = 0;
      std::optional<milliseconds> killAt;  // after the launch
      milliseconds afterCoins{0};          // else this long after the balances file appears
      std::string when;
    };
    std::vector<Trial> batch;
    const auto start = steady_clock::now();
    for (int k = first; k < first + kAtOnce && k < kTrials; ++k) {
      Trial t;
      t.dir = base / ("trial" + std::to_string(k));
      fs::create_directories(t.dir);
      // Even trials at moments spread over the first second; odd ones just after the
      // coins reach the disk, while the player record's writer may still be at work.
      if (k % 2 == 0) t.killAt = milliseconds(15 + k * 1000 / kTrials);
      else t.afterCoins = milliseconds(k * 2);
      t.pid = Launch(t.dir, 1000000);
      batch.push_back(std::move(t));
    }
    for (size_t alive = batch.size(); alive > 0;) {
      std::this_thread::sleep_for(1ms);
      const auto now = steady_clock::now();
      for (Trial& t : batch) {
        if (t.pid == 0) continue;
        if (!t.killAt && fs::exists(t.dir / platform::virtualgoods::StoreInventory::kFileName))
          t.killAt = duration_cast<milliseconds>(now - start) + t.afterCoins;
        if (now - start < std::min(t.killAt.value_or(1000ms), milliseconds(1000))) continue;
        ::kill(t.pid, SIGKILL);
        ::waitpid(t.pid, nullptr, 0);
        t.when = std::to_string(duration_cast<milliseconds>(now - start).count()) + " ms";
        t.pid = 0;
        --alive;
      }
    }
    // The next launch runs past its boot and ends normally.
    for (Trial& t : batch) t.pid = Launch(t.dir, 240);
    for (Trial& t : batch) {
      ASSERT_EQ(Wait(t.pid, 90s), 0) << t.dir << ": the second launch did not end normally";
      EXPECT_EQ(CoinsOnDisk(t.dir), kInitialCoins) << "killed at " << t.when << " (" << t.dir << ")";
    }
  }
}

}  // namespace
