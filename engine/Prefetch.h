#pragma once
// Slow reads started early on threads of their own, each answer taken once by the call
// that needs it: the boot starts parsing what the main scene reads, so the frame that
// builds the scene, which has plenty to do already, finds it parsed. The work must only
// read and compute (no logging, no game state): what it has to say travels in its answer,
// and the taker says it, on the game's thread and in the game's order, so a run logs and
// traces the same whether the work was done early or not.
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>

namespace engine {

template <class T>
class Prefetch {
public:
  // Starts `work` for `key` unless it is already under way.
  void Start(const std::string& key, std::function<T()> work) {
    std::lock_guard lock(m_Mutex);
    if (m_Pending.count(key)) return;
    std::future<T> answer;
    try {
      answer = std::async(std::launch::async, work);
    } catch (const std::system_error&) {
      answer = std::async(std::launch::deferred, std::move(work));  // no thread to be had: done when taken
    }
    m_Pending.emplace(key, std::move(answer));
  }
  // The answer started for `key`, waiting for it if need be; none when nothing was started.
  std::optional<T> Take(const std::string& key) {
    std::future<T> answer;
    {
      std::lock_guard lock(m_Mutex);
      const auto it = m_Pending.find(key);
      if (it == m_Pending.end()) return std::nullopt;
      answer = std::move(it->second);
      m_Pending.erase(it);
    }
    return answer.get();
  }

private:
  std::mutex m_Mutex;
  std::map<std::string, std::future<T>> m_Pending;  // an untaken one is waited for at exit
};

}  // namespace engine
