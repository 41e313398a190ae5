#pragma once
// Every trace line written while it lives, kept in memory. The trace has one capture at a
// time: a capture made inside another takes over, and hands back when it ends.
#include "engine/Trace.h"

#include <nlohmann/json.hpp>

#include <string_view>
#include <vector>

class TraceCapture {
public:
  TraceCapture() : m_Outer(Current()) {
    Current() = this;
    engine::Trace::CaptureTo(&lines);
  }
  ~TraceCapture() {
    Current() = m_Outer;
    engine::Trace::CaptureTo(m_Outer ? &m_Outer->lines : nullptr);
  }
  TraceCapture(const TraceCapture&) = delete;
  TraceCapture& operator=(const TraceCapture&) = delete;

  auto begin() const { return lines.begin(); }
  auto end() const { return lines.end(); }
  size_t size() const { return lines.size(); }
  bool empty() const { return lines.empty(); }
  const nlohmann::json& operator[](size_t i) const { return lines[i]; }
  void clear() { lines.clear(); }

  // The lines of one kind, in order.
  std::vector<nlohmann::json> OfKind(std::string_view kind) const {
    std::vector<nlohmann::json> out;
    for (const auto& l : lines)
      if (l.value("kind", "") == kind) out.push_back(l);
    return out;
  }

  std::vector<nlohmann::json> lines;

private:
  static TraceCapture*& Current() {
    static TraceCapture* current = nullptr;
    return current;
  }
  TraceCapture* m_Outer;
};
