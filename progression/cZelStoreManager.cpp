#include "progression/cZelStoreManager.h"

#include "core/Main.h"
#include "engine/Log.h"

void cZelStoreManager::Awake() { Main::Register(Main::ZelStoreManager, this, "ZelStoreManager"); }

void cZelStoreManager::GiveItemForFree(const std::string& itemId, int, const std::string&, bool) {
  engine::Log::Info("GiveItemForFree : virtual item '{0}' not found in store", itemId);
}

int cZelStoreManager::GetItemBalance(const std::string&) const { return 0; }
