#include "social/cSocialPlayerManager.h"

#include "core/Main.h"
#include "core/save/cSaveDataComponent_Stats.h"

namespace {
// Deleting the statistics forgets the social player's own figures too.
[[maybe_unused]] const int g_StatsDeletedHook = cSaveDataComponent_Stats::OnStatsDeleted.Add([] {
  if (auto* social = Main::SocialPlayerManager.get()) social->GetMe().ResetAllData();
});
}  // namespace

void cSocialPlayerManager::Awake() { Main::Register(Main::SocialPlayerManager, this, "SocialPlayerManager"); }
