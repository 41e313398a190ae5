#pragma once
// The device's UI thread: a real thread of its own that runs posted tasks one at a
// time in the order they were posted. It starts on first use and lives for the
// process. Tasks must not touch the engine; they hand results back by message.
#include <functional>

namespace platform {

class UiThread {
public:
  // Any thread; from the UI thread itself the task waits its turn like any other.
  static void Post(std::function<void()> task);
  // Blocks until every task posted before the call has run (never from the UI thread).
  static void WaitIdle();
  static bool IsCurrent();
};

}  // namespace platform
