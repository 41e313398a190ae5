#include "services/cAnalyticsManager.h"

#include "core/Main.h"
#include "engine/PlayerPrefs.h"
#include "engine/Trace.h"
#include "run/level/cLevelManager.h"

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

void cAnalyticsManager::LogFTUE(cFtueDialogue::eType type) {
  const cLevelManager* levels = Main::LevelManager.get();
  const int level = levels ? levels->m_iCurrentLevelIndex + 1 : 0;
  engine::Trace::Write("analytics", {{"call", "LogFTUE"}, {"type", cFtueDialogue::TypeName(type)}, {"level", level}});
}

void cAnalyticsManager::LogReceivedSurgePoints(int nPoints, const std::string& reason) {
  engine::Trace::Write("analytics", {{"call", "LogReceivedSurgePoints"}, {"points", nPoints}, {"reason", reason}});
}

void cAnalyticsManager::LogTraitPurchase(eTrait trait, int cost) {
  static constexpr const char* kNames[] = {"JUMP", "SURGE_MODE", "TRUCK", "SPIN"};
  const auto index = static_cast<size_t>(trait);
  engine::Trace::Write("analytics", {{"call", "LogTraitPurchase"}, {"trait", index < 4 ? kNames[index] : ""}, {"cost", cost}});
}

void cAnalyticsManager::LogZMMessage() {}

void cAnalyticsManager::LogFreeGift() {}

void cAnalyticsManager::LogFreeKit(const std::string& strKit) {
  engine::Trace::Write("analytics", {{"call", "LogFreeKit"}, {"kit", strKit}});
}

void cAnalyticsManager::LogKitPurchase(const std::string& strKit, int cost) {
  engine::Trace::Write("analytics", {{"call", "LogKitPurchase"}, {"kit", strKit}, {"cost", cost}});
}
