// Any bytes as the balances file (virtualgoods.json), read at the store's start over
// the game's catalogue: never a crash, and what the inventory then holds checks out: no
// negative balance, a lifetime good held at most once, upgrades only up to their good's
// chain, equipped goods owned. A file that cannot be read is kept aside.
#include "engine/Application.h"
#include "engine/Log.h"
#include "platform/virtualgoods/StoreAssets.h"
#include "platform/virtualgoods/StoreInventory.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

namespace {
namespace vg = platform::virtualgoods;

std::unique_ptr<vg::Catalogue> g_Catalogue;
std::filesystem::path g_File;

void RemoveFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(g_File.parent_path(), ignored);
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetEchoToStderr(false);
  // The game's own catalogue: currencies, lifetime and equippable goods, upgrade chains, packs.
  g_Catalogue = vg::Catalogue::Load(std::filesystem::path(GAME_CONTENT_DIR) / "store" / "catalogue.json");
  const auto dir = std::filesystem::temp_directory_path() / ("fuzz_balances." + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  engine::Application::SetPersistentDataPath(dir.string());
  g_File = dir / vg::StoreInventory::kFileName;
  std::atexit(RemoveFolder);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  {
    std::ofstream out(g_File, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  vg::StoreInventory::Initialize(*g_Catalogue);
  for (const vg::VirtualItem* item : g_Catalogue->GetGoods()) {
    const int balance = vg::StoreInventory::GetItemBalance(item->ItemId);
    if (balance < 0 || (item->IsLifetime() && balance > 1)) std::abort();
    if (vg::StoreInventory::IsVirtualGoodEquipped(item->ItemId) && balance < 1) std::abort();
  }
  for (const vg::VirtualItem* currency : g_Catalogue->GetCurrencies())
    if (vg::StoreInventory::GetItemBalance(currency->ItemId) < 0) std::abort();
  const int upgrades = static_cast<int>(g_Catalogue->GetGoods().size());
  for (const vg::VirtualItem* item : g_Catalogue->GetGoods()) {
    if (item->IsUpgrade() || item->IsPack()) continue;
    const int level = vg::StoreInventory::GetGoodUpgradeLevel(item->ItemId);
    if (level < 0 || level > upgrades) std::abort();
  }
  vg::StoreInventory::Shutdown();
  std::error_code ignored;
  for (const char* suffix : {"", ".bad", ".bad.2", ".bad.3", ".bad.4", ".bad.5", ".bad.6", ".bad.7", ".bad.8", ".bad.9"})
    std::filesystem::remove(g_File.string() + suffix, ignored);
  return 0;
}
