#pragma once
// What the game hands the package: its economy (IStoreAssets), and a catalogue read from
// an authored JSON file that a game's assets class may serve from.
#include "platform/virtualgoods/VirtualItem.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <vector>

namespace platform::virtualgoods {

class IStoreAssets {
public:
  virtual ~IStoreAssets() = default;
  virtual int GetVersion() const = 0;
  virtual std::vector<const VirtualItem*> GetCurrencies() const = 0;
  // Every item that is not a currency: goods, upgrades and packs.
  virtual std::vector<const VirtualItem*> GetGoods() const = 0;
  virtual std::vector<VirtualCategory> GetCategories() const = 0;
};

// A catalogue as authored:
//   {"version": 10,
//    "currencies": [{"itemId", "name", "description"}],
//    "goods": [{"itemId", "kind": "lifetime"|"equippable"|"upgrade"|"pack", "name", "description",
//               "price": {"currency", "amount"} | {"market", "amount"},
//               "equipping": "local"|"category"|"global", "good", "next", "contains", "units"}],
//    "categories": [{"name", "items": [...]}]}
// Reading checks it whole: unique ids, prices in known items, packs of known items,
// upgrade chains that link up, category members that are goods in one category only.
class Catalogue final : public IStoreAssets {
public:
  // Throws CatalogueException naming the first fault.
  static std::unique_ptr<Catalogue> FromJson(const nlohmann::json& document);
  static std::unique_ptr<Catalogue> Load(const std::filesystem::path& path);

  int GetVersion() const override { return m_Version; }
  std::vector<const VirtualItem*> GetCurrencies() const override;
  std::vector<const VirtualItem*> GetGoods() const override;
  std::vector<VirtualCategory> GetCategories() const override { return m_Categories; }

  // The entry of that id, or nothing; the same for a category by its name.
  const VirtualItem* Find(const std::string& itemId) const;
  const VirtualCategory* FindCategory(const std::string& name) const;

private:
  int m_Version = 0;
  std::vector<std::unique_ptr<VirtualItem>> m_Currencies;
  std::vector<std::unique_ptr<VirtualItem>> m_Goods;
  std::vector<VirtualCategory> m_Categories;
};

}  // namespace platform::virtualgoods
