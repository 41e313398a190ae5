/*
 * Keeps process-wide settings in file-local variables behind static accessors: folders, headless
 * mode, frame rate, the quit flag and the URL handler. They are plain variables without locking.
 */
#include "engine/Application.h"

#include "engine/Log.h"
#include "engine/Trace.h"

#include <filesystem>

namespace engine {
namespace {
std::string g_DataPath = "data";
std::string g_ContentPath = "content";
std::string g_StreamingPath;  // empty: <content>/streaming
// Headless is the default, so a windowed start must call SetHeadless(false) before
// cSaveDataManager::Awake picks the writer's release mode from it.
bool g_Headless = true;
bool g_Quit = false;
int g_TargetFrameRate = 60;
std::function<void(const std::string&)> g_UrlOpener;
}  // namespace

const std::string& Application::persistentDataPath() {
  std::error_code ignored;
  // The folder is created on every call, and a failure is ignored here, so the path may come back
  // without a folder behind it.
  std::filesystem::create_directories(g_DataPath, ignored);
  return g_DataPath;
}
void Application::SetPersistentDataPath(const std::string& path) { g_DataPath = path; }
std::string Application::temporaryCachePath() {
  const std::string cache = (std::filesystem::path(persistentDataPath()) / "cache").string();
  std::error_code ignored;
  std::filesystem::create_directories(cache, ignored);
  return cache;
}
const std::string& Application::contentPath() { return g_ContentPath; }
void Application::SetContentPath(const std::string& path) { g_ContentPath = path; }
std::string Application::streamingAssetsPath() {
  if (!g_StreamingPath.empty()) return g_StreamingPath;
  return (std::filesystem::path(g_ContentPath) / "streaming").string();
}
void Application::SetStreamingAssetsPath(const std::string& path) { g_StreamingPath = path; }
bool Application::isHeadless() { return g_Headless; }
void Application::SetHeadless(bool headless) { g_Headless = headless; }
bool Application::isFocused() { return true; }

void Application::OpenURL(const std::string& url) {
  Trace::Write("open_url", {{"url", url}});
  // The trace line above is written even when no opener is set; the call then does nothing more.
  if (g_UrlOpener) g_UrlOpener(url);
}
void Application::SetURLOpener(std::function<void(const std::string&)> opener) { g_UrlOpener = std::move(opener); }

// Zero or a negative setting reads back as 60, so callers can divide by the result.
int Application::targetFrameRate() { return g_TargetFrameRate > 0 ? g_TargetFrameRate : 60; }
void Application::SetTargetFrameRate(int framesPerSecond) { g_TargetFrameRate = framesPerSecond; }

// Only raises a flag, which stays up until ClearQuitRequest; the caller keeps running.
void Application::Quit() { g_Quit = true; }
bool Application::quitRequested() { return g_Quit; }
void Application::ClearQuitRequest() { g_Quit = false; }

}  // namespace engine
