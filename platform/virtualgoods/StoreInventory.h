#pragma once
// The inventory: balances, equipped goods and upgrade levels over the catalogue the game
// hands over, kept in "virtualgoods.json" in the persistent data folder and read back at
// Initialize. Game's thread only.
//
// Every operation checks before it changes anything: an unknown id, a purchase that
// cannot be paid or equipping a good not owned throws and leaves everything as it was.
// A change is handed to the file whole (a purchase takes the price and gives the item in
// one write), and only then are its events raised.
#include "platform/virtualgoods/StoreAssets.h"
#include "platform/virtualgoods/VirtualItem.h"

#include <string>
#include <vector>

namespace platform::virtualgoods {

class StoreInventory {
public:
  static constexpr const char* kFileName = "virtualgoods.json";

  // Takes the catalogue (which must outlive the inventory's use of it), reads the
  // balances file of the current data folder and raises OnStoreInitialized. Throws
  // CatalogueException when two items share an id.
  static void Initialize(const IStoreAssets& assets);
  static bool IsInitialized();
  // Waits for the balances file to be on disk.
  static void Flush();
  // Flushes and forgets everything; the next Initialize reads the file again.
  static void Shutdown();

  // Lookups. GetItemByItemId throws VirtualItemNotFoundException; FindItem gives nothing.
  static const VirtualItem& GetItemByItemId(const std::string& itemId);
  static const VirtualItem* FindItem(const std::string& itemId);
  static const std::vector<VirtualCategory>& GetCategories();
  static const VirtualCategory* GetCategoryForGood(const std::string& goodItemId);

  // Balances. A lifetime good holds 0 or 1; a pack is never held, giving one gives what
  // it holds; an upgrade is held (1) up to its good's current level.
  static int GetItemBalance(const std::string& itemId);
  static void GiveItem(const std::string& itemId, int amount);
  // A grant given once for the life of the file: its name goes into the same write as
  // the amount, so a game killed at any moment has either both or neither on disk.
  // False (and nothing given) when that grant was given before or the amount is nothing.
  static bool GiveItemOnce(const std::string& grantId, const std::string& itemId, int amount);
  static bool HasGiven(const std::string& grantId);
  static void TakeItem(const std::string& itemId, int amount);

  // Buys with the item's price: a virtual price is taken from its currency
  // (InsufficientFundsException when short), a market price goes to the market stand-in.
  // A lifetime good already owned is not bought again.
  static void BuyItem(const std::string& itemId, const std::string& payload = "");

  static void EquipVirtualGood(const std::string& goodItemId);  // NotEnoughGoodsException when not owned
  static void UnEquipVirtualGood(const std::string& goodItemId);
  static bool IsVirtualGoodEquipped(const std::string& goodItemId);
  // The good equipped in the named category; nothing when none is (or no category has
  // that name). NotEnoughGoodsException when the equipped good is not owned.
  static const VirtualItem* GetEquippedVirtualGood(const std::string& categoryName);

  // Upgrades: the chain from a good's first upgrade item are its levels, 1 upwards.
  static const VirtualItem* GetGoodCurrentUpgrade(const std::string& goodItemId);
  static int GetGoodUpgradeLevel(const std::string& goodItemId);
  static const VirtualItem* GetFirstUpgradeForGood(const std::string& goodItemId);
  // Buys the good's next upgrade item; VirtualItemNotFoundException at the last level.
  static void UpgradeGood(const std::string& goodItemId, const std::string& payload = "");
};

}  // namespace platform::virtualgoods
