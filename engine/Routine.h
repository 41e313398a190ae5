#pragma once
// Frame-stepped routines as C++20 coroutines. A routine is a function returning
// engine::Routine that co_awaits one of the waits below (or another Routine, which
// runs nested until it finishes). Components start and stop them.
//
// Two rules, both from how coroutines are compiled:
// - Start routines from member or free functions, never from a capturing lambda
//   (the lambda, and with it the captures, is gone after the first wait).
// - GCC 12 destroys a temporary inside a co_await expression twice. Anything that
//   owns something (a predicate capturing a handle, a shared pointer or a string)
//   is made in a named local first, then awaited:
//       auto loaded = engine::WaitWhile([levels] { return levels->IsCreatingLevel(); });
//       co_await loaded;
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class Component;

enum class RoutineWait : uint8_t {
  None,
  NextFrame,      // resumes after Update on the next frame
  ScaledTime,     // resumes after Update once scaled time reaches the target
  UnscaledTime,   // resumes after Update once unscaled time reaches the target
  Until,          // resumes after Update on the first later frame the predicate is true
  EndOfFrame,     // resumes after LateUpdate and rendering of this frame
  FixedStep,      // resumes after the next physics step
  Child,          // resumes once the nested routine has finished
};

class Routine {
public:
  struct promise_type {
    RoutineWait wait = RoutineWait::None;
    double resumeAt = 0.0;
    std::function<bool()> predicate;
    uint64_t child = 0;           // id of the nested routine awaited
    uint64_t suspendStamp = 0;    // scheduler sequence number at suspension
    int suspendFrame = 0;
    uint64_t id = 0;              // scheduler id, 0 until started
    std::exception_ptr error;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : m_Handle(h) {}
  Routine(Routine&& other) noexcept : m_Handle(std::exchange(other.m_Handle, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      if (m_Handle) m_Handle.destroy();
      m_Handle = std::exchange(other.m_Handle, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (m_Handle) m_Handle.destroy();
  }
  Handle Release() { return std::exchange(m_Handle, {}); }
  explicit operator bool() const { return static_cast<bool>(m_Handle); }

  // co_await on a routine: run it nested inside the awaiting one.
  struct Awaiter {
    Routine& routine;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}
  };
  Awaiter operator co_await() & { return Awaiter{*this}; }
  Awaiter operator co_await() && { return Awaiter{*this}; }

private:
  Handle m_Handle;
};

// Identifies a started routine; empty (0) when the start failed.
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

namespace detail {
void PrepareWait(Routine::promise_type& promise, RoutineWait wait);
double ScaledNow();
double UnscaledNow();

struct WaitAwaiter {
  explicit WaitAwaiter(RoutineWait w, double d = 0.0, std::function<bool()> p = {})
      : wait(w), delay(d), predicate(std::move(p)) {}
  RoutineWait wait;
  double delay = 0.0;
  std::function<bool()> predicate;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) {
    auto& p = h.promise();
    PrepareWait(p, wait);
    if (wait == RoutineWait::ScaledTime) p.resumeAt = ScaledNow() + delay;
    if (wait == RoutineWait::UnscaledTime) p.resumeAt = UnscaledNow() + delay;
    p.predicate = std::move(predicate);
  }
  void await_resume() const noexcept {}
};
}  // namespace detail

inline detail::WaitAwaiter NextFrame() { return detail::WaitAwaiter(RoutineWait::NextFrame); }
inline detail::WaitAwaiter WaitForSeconds(float seconds) { return detail::WaitAwaiter(RoutineWait::ScaledTime, seconds); }
inline detail::WaitAwaiter WaitForSecondsRealtime(float seconds) { return detail::WaitAwaiter(RoutineWait::UnscaledTime, seconds); }
inline detail::WaitAwaiter WaitUntil(std::function<bool()> predicate) {
  return detail::WaitAwaiter(RoutineWait::Until, 0.0, std::move(predicate));
}
inline detail::WaitAwaiter WaitWhile(std::function<bool()> predicate) {
  return detail::WaitAwaiter(RoutineWait::Until, 0.0, [p = std::move(predicate)] { return !p(); });
}
inline detail::WaitAwaiter WaitForEndOfFrame() { return detail::WaitAwaiter(RoutineWait::EndOfFrame); }
inline detail::WaitAwaiter WaitForFixedUpdate() { return detail::WaitAwaiter(RoutineWait::FixedStep); }

}  // namespace engine
