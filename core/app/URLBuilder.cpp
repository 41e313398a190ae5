#include "core/app/URLBuilder.h"

#include "core/app/ZelApp.h"
#include "engine/Application.h"


namespace {
// Plain substitution: the identifier is not escaped or changed in any way.
std::string Fill(std::string format, const std::string& value) {
  const auto at = format.find("{0}");
  if (at != std::string::npos) format.replace(at, 3, value);
  return format;
}
}  // namespace

std::string URLBuilder::GetAppInStoreURL(const ZelApp*) { return Fill(app_format_android, ZelApp::GetBundleIdentifier()); }

std::string URLBuilder::GetShareAppURL(const ZelApp*) { return Fill(app_format_web, ZelApp::GetBundleIdentifier()); }

void URLBuilder::ShowMoreGames() { engine::Application::OpenURL(more_games_url); }
