#pragma once
// Engine log: three levels, "{0}"-style formats, echoed to stderr and the trace.
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

const char* ToString(LogLevel level);

class Log {
public:
  using Sink = std::function<void(LogLevel, const std::string&)>;

  static void Write(LogLevel level, const std::string& text);

  template <class... Args>
  static void Info(std::string_view format, Args&&... args) {
    Write(LogLevel::Info, Format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Warning(std::string_view format, Args&&... args) {
    Write(LogLevel::Warning, Format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Error(std::string_view format, Args&&... args) {
    Write(LogLevel::Error, Format(format, std::forward<Args>(args)...));
  }

  // A bad format is a bug in the caller, but it must not take the game down: log it raw.
  template <class... Args>
  static std::string Format(std::string_view format, Args&&... args) {
    if constexpr (sizeof...(Args) == 0) {
      return std::string(format);
    } else {
      try {
        return fmt::format(fmt::runtime(format), std::forward<Args>(args)...);
      } catch (const fmt::format_error&) {
        return std::string(format);
      }
    }
  }

  // Extra receivers (tests capture lines with these). Returns an id for RemoveSink.
  static int AddSink(Sink sink);
  static void RemoveSink(int id);
  static void SetEchoToStderr(bool echo);
  static void SetMinimumEchoLevel(LogLevel level);
};

}  // namespace engine
