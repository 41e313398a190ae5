/*
 * Writes trace lines as JSON to a file, to a vector supplied by the caller, or to both. The
 * methods share one state and hold its mutex while they run. Write does nothing until Open or
 * CaptureTo has given it somewhere to write.
 */
#include "engine/Trace.h"

#include "engine/Engine.h"
#include "engine/Time.h"

#include <fstream>
#include <mutex>

namespace engine {
namespace {
struct TraceState {
  std::mutex lock;
  std::ofstream file;
  std::vector<nlohmann::json>* capture = nullptr;
};
TraceState& State() {
  static TraceState state;
  return state;
}
}  // namespace

bool Trace::Open(const std::string& path) {
  auto& s = State();
  std::lock_guard guard(s.lock);
  // Opening a stream that is already open fails, so the old file is closed first.
  s.file.close();
  s.file.open(path, std::ios::out | std::ios::trunc);
  return s.file.is_open();
}

void Trace::Close() {
  auto& s = State();
  std::lock_guard guard(s.lock);
  s.file.close();
}

void Trace::CaptureTo(std::vector<nlohmann::json>* lines) {
  auto& s = State();
  std::lock_guard guard(s.lock);
  // The vector stays the caller's and must outlive the capture, which ends with a null pointer
  // here, not with Close.
  s.capture = lines;
}

bool Trace::IsActive() {
  auto& s = State();
  std::lock_guard guard(s.lock);
  return s.file.is_open() || s.capture;
}

void Trace::Write(std::string_view kind, nlohmann::json fields) {
  auto& s = State();
  std::lock_guard guard(s.lock);
  if (!s.file.is_open() && !s.capture) return;
  nlohmann::json line = nlohmann::json::object();
  if (Engine::TryCurrent()) {
    line["frame"] = Time::frameCount();
    line["t"] = Time::unscaledTimeAsDouble();
  }
  line["kind"] = kind;
  // Merged last, so a field named frame or kind replaces the value set above.
  if (fields.is_object()) line.update(fields);
  if (s.file.is_open()) {
    // Replace invalid UTF-8 rather than throw: log texts may carry outside bytes.
    s.file << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    s.file.flush();
  }
  if (s.capture) s.capture->push_back(std::move(line));
}

}  // namespace engine
