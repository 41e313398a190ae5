#include "services/cAnalyticsManager.h"

#include "core/Main.h"

void cAnalyticsManager::Awake() { Main::Register(Main::AnalyticsManager, this, "AnalyticsManager"); }

void cAnalyticsManager::LogResultsScreen(bool) {}

void cAnalyticsManager::LogAdvertRemovalScreen(eAdvertRemoval) {}

void cAnalyticsManager::LogZMMessage() {}

void cAnalyticsManager::LogFreeGift() {}
