#pragma once
// A multicast event: handlers are added and removed by their owners (by the id Add
// returns) and raised in the order they were added. Raising an event nobody listens
// to does nothing. Main thread only.
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Event {
public:
  using Handler = std::function<void(Args...)>;

  int Add(Handler handler) {
    m_Handlers.emplace_back(++m_LastId, std::move(handler));
    return m_LastId;
  }
  void Remove(int id) {
    std::erase_if(m_Handlers, [id](const auto& entry) { return entry.first == id; });
  }
  void Clear() { m_Handlers.clear(); }
  size_t count() const { return m_Handlers.size(); }

  // A handler may add or remove handlers while the event is raised; the change
  // counts from the next raise.
  void operator()(Args... args) const {
    const auto handlers = m_Handlers;
    for (const auto& entry : handlers) entry.second(args...);
  }

private:
  std::vector<std::pair<int, Handler>> m_Handlers;
  int m_LastId = 0;
};

}  // namespace engine
