#pragma once
// Every log line written while it lives, with its level. Threads may log into it (the
// UI thread, the save writer); read it once they are idle.
#include "engine/Log.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

class LogCapture {
public:
  struct Line {
    engine::LogLevel level;
    std::string text;
  };

  LogCapture()
      : m_Sink(engine::Log::AddSink([this](engine::LogLevel level, const std::string& text) {
          std::lock_guard guard(m_Lock);
          m_Lines.push_back({level, text});
        })) {}
  ~LogCapture() { engine::Log::RemoveSink(m_Sink); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<Line>& lines() const { return m_Lines; }
  auto begin() const { return m_Lines.begin(); }
  auto end() const { return m_Lines.end(); }
  size_t size() const { return m_Lines.size(); }
  bool empty() const { return m_Lines.empty(); }
  void clear() {
    std::lock_guard guard(m_Lock);
    m_Lines.clear();
  }

  // The texts in order, of every level or of one.
  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (const Line& l : m_Lines) out.push_back(l.text);
    return out;
  }
  std::vector<std::string> Texts(engine::LogLevel level) const {
    std::vector<std::string> out;
    for (const Line& l : m_Lines)
      if (l.level == level) out.push_back(l.text);
    return out;
  }
  int Count(std::string_view text) const {
    return static_cast<int>(std::count_if(m_Lines.begin(), m_Lines.end(), [&](const Line& l) { return l.text == text; }));
  }
  int Count(engine::LogLevel level) const {
    return static_cast<int>(std::count_if(m_Lines.begin(), m_Lines.end(), [&](const Line& l) { return l.level == level; }));
  }
  bool Has(std::string_view text) const { return Count(text) > 0; }
  bool Has(engine::LogLevel level, std::string_view text) const {
    return std::any_of(m_Lines.begin(), m_Lines.end(), [&](const Line& l) { return l.level == level && l.text == text; });
  }
  // A line of that level holding `part` anywhere in its text.
  bool HasPart(engine::LogLevel level, std::string_view part) const {
    return std::any_of(m_Lines.begin(), m_Lines.end(),
                       [&](const Line& l) { return l.level == level && l.text.find(part) != std::string::npos; });
  }

private:
  std::mutex m_Lock;
  std::vector<Line> m_Lines;
  int m_Sink;
};
