/*
 * Queues device events from several threads under one mutex until Flush hands them to the engine's
 * trace in posting order.
 */
#include "platform/device/DeviceEvents.h"

#include "engine/Trace.h"

#include <mutex>
#include <utility>
#include <vector>

namespace platform {
namespace {
struct Outbox {
  std::mutex lock;
  std::vector<std::pair<std::string, nlohmann::json>> events;
};
Outbox& Box() {
  static Outbox* box = new Outbox;  // the UI thread may post until the process ends
  return *box;
}
}  // namespace

void DeviceEvents::Post(std::string kind, nlohmann::json fields) {
  auto& box = Box();
  std::lock_guard guard(box.lock);
  box.events.emplace_back(std::move(kind), std::move(fields));
}

void DeviceEvents::Flush() {
  std::vector<std::pair<std::string, nlohmann::json>> events;
  {
    auto& box = Box();
    std::lock_guard guard(box.lock);
    // Swapping empties the queue at once, so posting threads don't wait for the trace writes.
    // Events posted meanwhile stay for the next Flush.
    events.swap(box.events);
  }
  for (auto& [kind, fields] : events) engine::Trace::Write(kind, std::move(fields));
}

}  // namespace platform
