#include "services/cAnalyticsManager.h"

#include "core/Main.h"
#include "engine/PlayerPrefs.h"
#include "engine/Trace.h"

void cAnalyticsManager::Awake() { Main::Register(Main::AnalyticsManager, this, "AnalyticsManager"); }

void cAnalyticsManager::LogResultsScreen(bool) {}

void cAnalyticsManager::LogAdvertRemovalScreen(eAdvertRemoval) {}

void cAnalyticsManager::LogLevelProgression(int level) {
  engine::Trace::Write("analytics", {{"call", "LogLevelProgression"}, {"level", level}});
}

void cAnalyticsManager::LogProgression(int levelIndex) {
  engine::Trace::Write("analytics", {{"call", "LogProgression"}, {"level", levelIndex + 1}});
}

void cAnalyticsManager::LogReachedBlockerLevel(int nLevel, int nRequiredStars) {
  if (engine::PlayerPrefs::GetInt(kFirstTimeBlockerKey, -1) == nLevel) return;
  engine::PlayerPrefs::SetInt(kFirstTimeBlockerKey, nLevel);
  engine::Trace::Write("analytics", {{"call", "LogReachedBlockerLevel"}, {"level", nLevel + 1}, {"stars", nRequiredStars}});
}

void cAnalyticsManager::LogDailyPlay(int nDay) {
  engine::Trace::Write("analytics", {{"call", "LogDailyPlay"}, {"day", nDay}});
}

void cAnalyticsManager::LogReceivedSurgePoints(int nPoints, const std::string& reason) {
  engine::Trace::Write("analytics", {{"call", "LogReceivedSurgePoints"}, {"points", nPoints}, {"reason", reason}});
}

void cAnalyticsManager::LogZMMessage() {}

void cAnalyticsManager::LogFreeGift() {}
