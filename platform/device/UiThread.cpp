#include "platform/device/UiThread.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace platform {
namespace {

class Looper {
public:
  Looper() : m_Thread([this] { Loop(); }) {
    m_Id = m_Thread.get_id();  // the loop never reads it; tasks posted later see it
    m_Thread.detach();
  }

  void Post(std::function<void()> task) {
    {
      std::lock_guard guard(m_Lock);
      m_Tasks.push_back(std::move(task));
    }
    m_Wake.notify_all();
  }

  void WaitIdle() {
    if (IsCurrent()) throw std::logic_error("UiThread::WaitIdle called on the UI thread");
    std::unique_lock guard(m_Lock);
    m_Idle.wait(guard, [this] { return m_Tasks.empty() && !m_bBusy; });
  }

  bool IsCurrent() const { return std::this_thread::get_id() == m_Id; }

private:
  void Loop() {
    for (;;) {
      std::function<void()> task;
      {
        std::unique_lock guard(m_Lock);
        m_Wake.wait(guard, [this] { return !m_Tasks.empty(); });
        task = std::move(m_Tasks.front());
        m_Tasks.pop_front();
        m_bBusy = true;
      }
      // A failing task must not take the device down; Android would crash the
      // app, but our tasks report their own failures before this.
      try {
        task();
      } catch (...) {
      }
      {
        std::lock_guard guard(m_Lock);
        m_bBusy = false;
        if (m_Tasks.empty()) m_Idle.notify_all();
      }
    }
  }

  std::mutex m_Lock;
  std::condition_variable m_Wake, m_Idle;
  std::deque<std::function<void()>> m_Tasks;
  bool m_bBusy = false;
  std::thread::id m_Id;
  std::thread m_Thread;  // last: starts once everything above is ready
};

Looper& Main() {
  // Never destroyed: a detached thread may still wait on it while the process exits.
  static Looper* looper = new Looper;
  return *looper;
}

}  // namespace

void UiThread::Post(std::function<void()> task) { Main().Post(std::move(task)); }
void UiThread::WaitIdle() { Main().WaitIdle(); }
bool UiThread::IsCurrent() { return Main().IsCurrent(); }

}  // namespace platform
