#include "engine/Log.h"

#include "engine/Trace.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace engine {
namespace {
struct LogState {
  std::mutex lock;
  std::vector<std::pair<int, Log::Sink>> sinks;
  int nextId = 1;
  bool echo = true;
  LogLevel minimumEcho = LogLevel::Info;
};
LogState& State() {
  static LogState state;
  return state;
}
}  // namespace

const char* ToString(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "info";
}

void Log::Write(LogLevel level, const std::string& text) {
  auto& s = State();
  std::vector<Sink> sinks;
  {
    std::lock_guard guard(s.lock);
    if (s.echo && level >= s.minimumEcho) std::fprintf(stderr, "[%s] %s\n", ToString(level), text.c_str());
    for (auto& [id, sink] : s.sinks) sinks.push_back(sink);
  }
  // Sinks run outside the lock so that a sink may log in turn.
  for (auto& sink : sinks) sink(level, text);
  // The line's fields are built only for a trace that takes them: most lines go nowhere else.
  if (Trace::IsActive()) Trace::Write("log", {{"level", ToString(level)}, {"text", text}});
}

int Log::AddSink(Sink sink) {
  auto& s = State();
  std::lock_guard guard(s.lock);
  s.sinks.emplace_back(s.nextId, std::move(sink));
  return s.nextId++;
}

void Log::RemoveSink(int id) {
  auto& s = State();
  std::lock_guard guard(s.lock);
  std::erase_if(s.sinks, [id](const auto& entry) { return entry.first == id; });
}

void Log::SetEchoToStderr(bool echo) {
  std::lock_guard guard(State().lock);
  State().echo = echo;
}

void Log::SetMinimumEchoLevel(LogLevel level) {
  std::lock_guard guard(State().lock);
  State().minimumEcho = level;
}

}  // namespace engine
