#pragma once
// The store links of the app: its store page (rating and updates), the store's web
// page (share texts) and the store search for the maker's other games.
#include <string>

class ZelApp;

class URLBuilder {
public:
  static constexpr const char* app_format_android = "market://details?id={0}";
  static constexpr const char* app_format_web = "http://play.google.com/store/apps/details?id={0}";
  static constexpr const char* more_games_url = "market://search?q=pub:Zelmont";

  // The app shell is not needed; the bundle identifier goes in as it is.
  static std::string GetAppInStoreURL(const ZelApp* app);
  static std::string GetShareAppURL(const ZelApp* app);
  static void ShowMoreGames();
};
