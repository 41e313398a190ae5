/*
 * Turns the catalogue's JSON into a Catalogue that owns its items, and throws CatalogueException
 * when an entry breaks one of the rules checked here. Load parses the file and passes the document
 * to FromJson, which builds currencies and goods through ItemOf and its field readers. Only then
 * are the ids indexed and the references between items checked, so an entry may name one that
 * comes later. Categories come last and look up their members in the same index.
 */
#include "platform/virtualgoods/StoreAssets.h"

#include "platform/virtualgoods/StoreErrors.h"

#include <cstdint>
#include <fstream>
#include <map>
#include <set>

namespace platform::virtualgoods {
namespace {

using nlohmann::json;

// A missing optional key reads as an empty text, but a key that is present must hold a string: a
// null or a number throws even when the key is optional. Required means only that the key is
// there, so ItemOf tests itemId for emptiness itself.
std::string Text(const json& entry, const char* key, bool required = false) {
  auto it = entry.find(key);
  if (it == entry.end()) {
    if (required) throw CatalogueException(std::string("catalogue entry without \"") + key + "\": " + entry.dump());
    return "";
  }
  if (!it->is_string()) throw CatalogueException(std::string("\"") + key + "\" is not a text: " + entry.dump());
  return it->get<std::string>();
}

int WholeNumber(const json& entry, const char* key) {
  auto it = entry.find(key);
  // The range is tested as long long before narrowing to int: 2147483647 passes, 2147483648
  // throws. A number written as 3.0 is a float to the parser and is refused too.
  if (it == entry.end() || !it->is_number_integer() || it->get<long long>() < 0 || it->get<long long>() > INT32_MAX)
    throw CatalogueException(std::string("\"") + key + "\" is not a whole number of 0 or more: " + entry.dump());
  return it->get<int>();
}

eItemKind KindOf(const json& entry) {
  static const std::map<std::string, eItemKind> kinds = {{"lifetime", eItemKind::LifetimeGood},
                                                         {"equippable", eItemKind::EquippableGood},
                                                         {"upgrade", eItemKind::UpgradeGood},
                                                         {"pack", eItemKind::SingleUsePack}};
  auto it = kinds.find(Text(entry, "kind", true));
  if (it == kinds.end()) throw CatalogueException("unknown kind of good: " + entry.dump());
  return it->second;
}

eEquippingModel EquippingOf(const json& entry) {
  static const std::map<std::string, eEquippingModel> models = {
      {"local", eEquippingModel::Local}, {"category", eEquippingModel::Category}, {"global", eEquippingModel::Global}};
  const std::string model = Text(entry, "equipping");
  // A good that names no model is equipped per category; a misspelt model throws below instead of
  // falling back to this.
  if (model.empty()) return eEquippingModel::Category;
  auto it = models.find(model);
  if (it == models.end()) throw CatalogueException("unknown equipping model: " + entry.dump());
  return it->second;
}

sPrice PriceOf(const json& entry) {
  sPrice price;
  auto it = entry.find("price");
  // A good without a price keeps the default sPrice. A price that is present must name a currency
  // or a market product.
  if (it == entry.end()) return price;
  const json& p = *it;
  // Looked for first, so a price with both keys is read as a virtual one and its market part is
  // ignored.
  if (p.contains("currency")) {
    price.Type = sPrice::eType::VirtualItem;
    price.CurrencyItemId = Text(p, "currency", true);
    price.Amount = WholeNumber(p, "amount");
  } else if (p.contains("market")) {
    price.Type = sPrice::eType::Market;
    price.ProductId = Text(p, "market", true);
    auto amount = p.find("amount");
    // Unlike a virtual amount, this one may have a fraction, such as 0.99; 0 passes as well.
    if (amount == p.end() || !amount->is_number() || amount->get<double>() < 0)
      throw CatalogueException("market price without an amount: " + entry.dump());
    price.MarketPrice = amount->get<double>();
  } else {
    throw CatalogueException("price is neither in a currency nor on the market: " + entry.dump());
  }
  return price;
}

std::unique_ptr<VirtualItem> ItemOf(const json& entry, bool currency) {
  if (!entry.is_object()) throw CatalogueException("catalogue entry is not an object: " + entry.dump());
  auto item = std::make_unique<VirtualItem>();
  item->ItemId = Text(entry, "itemId", true);
  if (item->ItemId.empty()) throw CatalogueException("catalogue entry with an empty id");
  item->Name = Text(entry, "name");
  item->Description = Text(entry, "description");
  // Currencies stop here: a kind or price in their entry is not read, and Kind stays as
  // VirtualItem sets it.
  if (currency) return item;
  item->Kind = KindOf(entry);
  item->Price = PriceOf(entry);
  if (item->IsEquippable()) item->EquippingModel = EquippingOf(entry);
  if (item->IsUpgrade()) {
    item->GoodItemId = Text(entry, "good", true);
    item->NextItemId = Text(entry, "next");
  }
  if (item->IsPack()) {
    item->PackItemId = Text(entry, "contains", true);
    item->PackAmount = WholeNumber(entry, "units");
  }
  return item;
}

}  // namespace

std::unique_ptr<Catalogue> Catalogue::FromJson(const nlohmann::json& document) {
  if (!document.is_object()) throw CatalogueException("the catalogue is not a JSON object");
  auto catalogue = std::make_unique<Catalogue>();
  catalogue->m_Version = document.value("version", 0);
  for (const json& entry : document.value("currencies", json::array()))
    catalogue->m_Currencies.push_back(ItemOf(entry, true));
  for (const json& entry : document.value("goods", json::array())) catalogue->m_Goods.push_back(ItemOf(entry, false));

  // Holds plain pointers to the items, which the catalogue's unique_ptrs own. Non-const, because
  // the upgrade check below writes PrevItemId through them.
  std::map<std::string, VirtualItem*> byId;
  auto index = [&](const std::unique_ptr<VirtualItem>& item) {
    // Currencies and goods share one set of ids, so a good may not reuse the id of a currency.
    if (!byId.emplace(item->ItemId, item.get()).second)
      throw CatalogueException("item id '" + item->ItemId + "' is used twice");
  };
  for (const auto& item : catalogue->m_Currencies) index(item);
  for (const auto& item : catalogue->m_Goods) index(item);

  for (const auto& item : catalogue->m_Goods) {
    const std::string& id = item->ItemId;
    // Only the existence of the id is checked here, so a price may also be counted in a good.
    if (item->HasVirtualPrice() && !byId.count(item->Price.CurrencyItemId))
      throw CatalogueException("'" + id + "' is priced in the unknown item '" + item->Price.CurrencyItemId + "'");
    if (item->IsPack()) {
      auto held = byId.find(item->PackItemId);
      // A pack may not hold another pack or an upgrade.
      if (held == byId.end() || held->second->IsPack() || held->second->IsUpgrade())
        throw CatalogueException("pack '" + id + "' must hold a currency or a good, not '" + item->PackItemId + "'");
    }
    if (item->IsUpgrade()) {
      auto good = byId.find(item->GoodItemId);
      if (good == byId.end() || !(good->second->IsLifetime()))
        throw CatalogueException("upgrade '" + id + "' raises '" + item->GoodItemId + "', which is no lifetime good");
      // An upgrade without a next one is the last level of its good.
      if (!item->NextItemId.empty()) {
        auto next = byId.find(item->NextItemId);
        if (next == byId.end() || !next->second->IsUpgrade() || next->second->GoodItemId != item->GoodItemId)
          throw CatalogueException("upgrade '" + id + "' is followed by '" + item->NextItemId +
                                   "', which is no upgrade of the same good");
        // PrevItemId is not read from the JSON but derived from the next links. If a and b both
        // name c as next, a sets c's PrevItemId and b then throws here.
        if (!next->second->PrevItemId.empty())
          throw CatalogueException("upgrade '" + item->NextItemId + "' follows two upgrades");
        next->second->PrevItemId = id;
      }
    }
  }
  // Each good's chain: exactly one first level, and no loop.
  std::map<std::string, int> firsts;
  // Needs the loop above to have finished, since an upgrade's PrevItemId may be set by a good
  // listed after it. Two upgrades of one good that nothing leads to give a count of 2, and the
  // good is refused.
  for (const auto& item : catalogue->m_Goods)
    if (item->IsUpgrade() && item->PrevItemId.empty()) ++firsts[item->GoodItemId];
  for (const auto& item : catalogue->m_Goods)
    if (item->IsUpgrade() && firsts[item->GoodItemId] != 1)
      throw CatalogueException("the upgrades of '" + item->GoodItemId + "' do not form one chain");

  // Both sets span all categories: a good belongs to one category at most, and listing it twice
  // within the same category throws as well. A good in no category is accepted.
  std::set<std::string> names, members;
  for (const json& entry : document.value("categories", json::array())) {
    VirtualCategory category;
    category.Name = Text(entry, "name", true);
    if (!names.insert(category.Name).second) throw CatalogueException("category '" + category.Name + "' twice");
    for (const json& member : entry.value("items", json::array())) {
      if (!member.is_string()) throw CatalogueException("category '" + category.Name + "' has a member that is no id");
      const std::string id = member.get<std::string>();
      auto good = byId.find(id);
      if (good == byId.end() || good->second->IsCurrency())
        throw CatalogueException("category '" + category.Name + "' holds '" + id + "', which is no good");
      if (!members.insert(id).second) throw CatalogueException("'" + id + "' is in two categories");
      category.GoodItemIds.push_back(id);
    }
    catalogue->m_Categories.push_back(std::move(category));
  }
  return catalogue;
}

std::unique_ptr<Catalogue> Catalogue::Load(const std::filesystem::path& path) {
  std::ifstream file(path);
  if (!file) throw CatalogueException("cannot open the catalogue " + path.string());
  // With exceptions turned off, a syntax error yields a discarded value, which the next line turns
  // into a CatalogueException that names the path.
  const json document = json::parse(file, nullptr, false);
  if (document.is_discarded()) throw CatalogueException("the catalogue " + path.string() + " is not JSON");
  return FromJson(document);
}

// The pointers are borrowed: they are valid only while the catalogue lives. The order is that of
// the document.
std::vector<const VirtualItem*> Catalogue::GetCurrencies() const {
  std::vector<const VirtualItem*> items;
  for (const auto& item : m_Currencies) items.push_back(item.get());
  return items;
}

std::vector<const VirtualItem*> Catalogue::GetGoods() const {
  std::vector<const VirtualItem*> items;
  for (const auto& item : m_Goods) items.push_back(item.get());
  return items;
}

// Returns null for an unknown id. FromJson keeps ids unique across both lists, so searching
// currencies first cannot hide a good.
const VirtualItem* Catalogue::Find(const std::string& itemId) const {
  for (const auto& item : m_Currencies)
    if (item->ItemId == itemId) return item.get();
  for (const auto& item : m_Goods)
    if (item->ItemId == itemId) return item.get();
  return nullptr;
}

// The pointer leads into m_Categories and must not outlive the catalogue; an unknown name gives
// null.
const VirtualCategory* Catalogue::FindCategory(const std::string& name) const {
  for (const VirtualCategory& category : m_Categories)
    if (category.Name == name) return &category;
  return nullptr;
}

}  // namespace platform::virtualgoods
