#pragma once
// Catalogue entries of the virtual-goods package. One struct for every kind keeps the
// catalogue a plain table; the fields a kind does not use stay empty.
#include <string>
#include <vector>

namespace platform::virtualgoods {

enum class eItemKind {
  Currency,        // the balance is the amount held
  LifetimeGood,    // balance 0 or 1
  EquippableGood,  // a lifetime good that can be equipped
  UpgradeGood,     // one level of a good
  SingleUsePack,   // a number of units of another item, given in its place
};

// How many equippable goods may be equipped at once.
enum class eEquippingModel {
  Local,     // any number
  Category,  // one per category
  Global,    // one of all
};

struct sPrice {
  enum class eType { None, VirtualItem, Market };
  eType Type = eType::None;
  std::string CurrencyItemId;  // VirtualItem: the item paid with
  int Amount = 0;              // VirtualItem: units of it
  std::string ProductId;       // Market: the market's product
  double MarketPrice = 0.0;    // Market: shown price
};

struct VirtualItem {
  std::string ItemId;
  std::string Name;
  std::string Description;
  eItemKind Kind = eItemKind::Currency;
  sPrice Price;
  eEquippingModel EquippingModel = eEquippingModel::Category;  // equippable goods
  std::string GoodItemId;  // upgrade: the good it raises
  std::string NextItemId;  // upgrade: the next level; empty at the last
  std::string PrevItemId;  // upgrade: the level before; empty at the first
  std::string PackItemId;  // pack: what it holds
  int PackAmount = 0;      // pack: how many units

  bool IsCurrency() const { return Kind == eItemKind::Currency; }
  bool IsLifetime() const { return Kind == eItemKind::LifetimeGood || Kind == eItemKind::EquippableGood; }
  bool IsEquippable() const { return Kind == eItemKind::EquippableGood; }
  bool IsUpgrade() const { return Kind == eItemKind::UpgradeGood; }
  bool IsPack() const { return Kind == eItemKind::SingleUsePack; }
  bool HasVirtualPrice() const { return Price.Type == sPrice::eType::VirtualItem; }
  bool HasMarketPrice() const { return Price.Type == sPrice::eType::Market; }
};

struct VirtualCategory {
  std::string Name;
  std::vector<std::string> GoodItemIds;  // in catalogue order
};

}  // namespace platform::virtualgoods
