#pragma once
// The app's folders, its run mode and the hooks the platform layer fills in.
#include <functional>
#include <string>

namespace engine {

class Application {
public:
  // Folder for save files and stored settings (created on demand).
  static const std::string& persistentDataPath();
  static void SetPersistentDataPath(const std::string& path);
  // Cache folder: <persistentDataPath>/cache.
  static std::string temporaryCachePath();
  // Authored content shipped with the app.
  static const std::string& contentPath();
  static void SetContentPath(const std::string& path);
  // Files shipped next to the content that the app reads as raw bytes: <content>/streaming,
  // or the folder set (the build makes some of them).
  static std::string streamingAssetsPath();
  static void SetStreamingAssetsPath(const std::string& path);

  static bool isHeadless();
  static void SetHeadless(bool headless);
  static bool isFocused();

  // Opening a web or store address; the platform layer replaces the default,
  // which only traces the request.
  static void OpenURL(const std::string& url);
  static void SetURLOpener(std::function<void(const std::string&)> opener);

  // Frames per second the runner paces a real-time window to (60 until set; 0 or
  // less means 60). Headless runs keep their fixed frame time.
  static int targetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);

  // Asks the runner to stop after this frame.
  static void Quit();
  static bool quitRequested();
  static void ClearQuitRequest();
};

}  // namespace engine
