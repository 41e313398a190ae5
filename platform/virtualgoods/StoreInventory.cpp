/*
 * Keeps one live inventory behind static functions: pointers into the caller's catalogue, plus the
 * balances, equipped goods, upgrades and grants that the player's file restores. A purchase, gift
 * or removal looks its item up, checks the request and passes a signed amount to Change, which
 * edits the state and queues the resulting events as closures. Save then submits the whole state
 * to the file, and the queued events run after that. Initialize must come first; apart from
 * IsInitialized, Flush and Shutdown, the public functions throw std::logic_error until it has.
 */
#include "platform/virtualgoods/StoreInventory.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "platform/virtualgoods/InventoryFile.h"
#include "platform/virtualgoods/MarketStandIn.h"
#include "platform/virtualgoods/StoreErrors.h"
#include "platform/virtualgoods/StoreEvents.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <climits>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>

namespace platform::virtualgoods {
namespace {

using nlohmann::json;
using Raise = std::function<void()>;

// The whole inventory as one object, so that Shutdown forgets all of it at once. The item pointers
// are not owned: they point into the IStoreAssets given to Initialize, and queued events hold
// references to the same items.
struct sState {
  std::map<std::string, const VirtualItem*> items;
  std::vector<VirtualCategory> categories;
  std::map<std::string, size_t> categoryOfGood;  // good id -> index into categories
  std::map<std::string, int> balances;
  std::set<std::string> equipped;
  std::map<std::string, std::string> upgrades;  // good id -> current upgrade id
  std::set<std::string> grants;                 // one-time grants already given
  std::unique_ptr<InventoryFile> file;
};

std::unique_ptr<sState>& State() {
  static std::unique_ptr<sState> state;
  return state;
}

sState& Live() {
  if (!State()) throw std::logic_error("the virtual-goods inventory is used before Initialize");
  return *State();
}

const VirtualItem& Item(const std::string& itemId) {
  auto& items = Live().items;
  auto it = items.find(itemId);
  if (it == items.end()) throw VirtualItemNotFoundException(itemId);
  return *it->second;
}

void LogWriteErrors(sState& state) {
  for (const std::string& error : state.file->TakeErrors())
    engine::Log::Error("[VirtualGoods] The balances could not be written: {0}", error);
}

// Zero balances are left out because a missing entry reads back as zero. The sets and maps are
// ordered, so equal states give identical text.
std::string Serialize(const sState& state) {
  json balances = json::object();
  for (const auto& [id, balance] : state.balances)
    if (balance != 0) balances[id] = balance;
  json document = {{"balances", balances},
                   {"equipped", json(std::vector<std::string>(state.equipped.begin(), state.equipped.end()))},
                   {"upgrades", json(state.upgrades)}};
  if (!state.grants.empty()) document["grants"] = json(std::vector<std::string>(state.grants.begin(), state.grants.end()));
  return document.dump(2) + "\n";
}

// Belongs after the last edit of an operation: a Save halfway through would put a half-made
// purchase on disk.
void Save(sState& state) {
  LogWriteErrors(state);
  state.file->Submit(Serialize(state));
}

void RaiseAll(const std::vector<Raise>& events) {
  for (const Raise& raise : events) raise();
}

// 1 for a good's first upgrade item, 2 for the one after it, ...
int ChainPosition(const VirtualItem& upgrade) {
  // Walks back to the first level, counting: for the third upgrade, two steps back give 3. It ends
  // only if the chain has no loop, and an id missing from the catalogue throws.
  int position = 1;
  for (const VirtualItem* at = &upgrade; !at->PrevItemId.empty(); at = &Item(at->PrevItemId)) ++position;
  return position;
}

int UpgradeLevel(const sState& state, const std::string& goodItemId) {
  auto it = state.upgrades.find(goodItemId);
  return it == state.upgrades.end() ? 0 : ChainPosition(Item(it->second));
}

// erase reports whether the good was equipped, so taking off one that was not queues no event. The
// good is captured by reference, which holds because it lives in the catalogue.
void Unequip(sState& state, const VirtualItem& good, std::vector<Raise>& events) {
  if (state.equipped.erase(good.ItemId)) events.push_back([&good] { StoreEvents::OnGoodUnEquipped(good); });
}

// Moves a balance by `delta`, recording the events the change raises once it is saved.
void Change(sState& state, const VirtualItem& item, long long delta, std::vector<Raise>& events) {
  // Callers read an empty events list as no change, so a path that edits the state must also queue
  // an event.
  if (delta == 0) return;
  if (item.IsPack()) {
    // A pack has no balance of its own. Giving 2 packs of 50 becomes a change of 100 in the held
    // item, multiplied as long long; a pack inside a pack unwinds the same way.
    Change(state, Item(item.PackItemId), delta * item.PackAmount, events);
    return;
  }
  // For an upgrade the sign of delta matters and its size does not: giving sets the good to this
  // very level without visiting those before it.
  if (item.IsUpgrade()) {
    const VirtualItem& good = Item(item.GoodItemId);
    const VirtualItem* now = nullptr;
    if (delta > 0) {
      auto current = state.upgrades.find(good.ItemId);
      if (current != state.upgrades.end() && current->second == item.ItemId) return;
      state.upgrades[good.ItemId] = item.ItemId;
      now = &item;
    } else {
      // Taking a level the good has steps it back below that level.
      if (ChainPosition(item) > UpgradeLevel(state, good.ItemId)) return;
      // With a good at level 3, taking its level 2 item leaves level 1, and taking its level 1
      // item removes the entry, which means level 0.
      if (item.PrevItemId.empty()) {
        state.upgrades.erase(good.ItemId);
      } else {
        state.upgrades[good.ItemId] = item.PrevItemId;
        now = &Item(item.PrevItemId);
      }
    }
    events.push_back([&good, now] { StoreEvents::OnGoodUpgrade(good, now); });
    return;
  }
  const int old = state.balances[item.ItemId];
  const long long ceiling = item.IsLifetime() ? 1 : INT_MAX;
  // The sum is done in long long, so a large gift meets the ceiling instead of wrapping an int.
  // Taking 10 from a balance of 4 gives 0 and reports -4; giving 1 to an owned lifetime good stays
  // at 1 and returns without an event.
  const int balance = static_cast<int>(std::clamp(old + delta, 0LL, ceiling));
  if (balance == old) return;
  state.balances[item.ItemId] = balance;
  const int added = balance - old;
  if (item.IsCurrency())
    events.push_back([&item, balance, added] { StoreEvents::OnCurrencyBalanceChanged(item, balance, added); });
  else
    events.push_back([&item, balance, added] { StoreEvents::OnGoodBalanceChanged(item, balance, added); });
  // A good that has run out cannot stay equipped, so it comes off here, with its event after the
  // balance event. Load applies the same rule to the file.
  if (balance == 0 && item.IsEquippable()) Unequip(state, item, events);
}

}  // namespace

namespace {

// A missing file is a new player. A file that cannot be read is kept aside for whoever
// can still read it, and the inventory starts empty; entries the catalogue no longer
// holds are dropped.
void Load(sState& state) {
  const auto& path = state.file->Path();
  std::error_code error;
  if (!std::filesystem::exists(path, error)) return;
  json document;
  {
    std::ifstream in(path);
    // With exceptions off, bad JSON comes back as a discarded value. The inner block closes the
    // stream before the rename below, which Windows can refuse for an open file.
    document = json::parse(in, nullptr, false);
  }
  if (document.is_discarded() || !document.is_object()) {
    const auto bad = std::filesystem::path(path.string() + ".bad");
    std::filesystem::rename(path, bad, error);
    engine::Log::Warning("[VirtualGoods] {0} could not be read; kept as {1}", path.filename().string(),
                         bad.filename().string());
    return;
  }
  auto known = [&](const std::string& id) {
    if (state.items.count(id)) return true;
    engine::Log::Warning("[VirtualGoods] '{0}' is not in the catalogue; dropped", id);
    return false;
  };
  // Each part taken by value first: items() does not keep a temporary alive.
  const json balances = document.value("balances", json::object());
  const json upgrades = document.value("upgrades", json::object());
  const json equipped = document.value("equipped", json::array());
  const json grants = document.value("grants", json::array());
  for (const auto& [id, value] : balances.items()) {
    if (!known(id) || !value.is_number_integer()) continue;
    const VirtualItem& item = *state.items[id];
    if (item.IsPack() || item.IsUpgrade()) continue;
    const long long ceiling = item.IsLifetime() ? 1 : INT_MAX;
    state.balances[id] = static_cast<int>(std::clamp(value.get<long long>(), 0LL, ceiling));
  }
  for (const auto& [good, upgrade] : upgrades.items()) {
    if (!upgrade.is_string() || !known(good) || !known(upgrade.get<std::string>())) continue;
    // The upgrade must belong to the good it is filed under, or ChainPosition would count levels
    // in another good's chain.
    if (state.items[upgrade.get<std::string>()]->GoodItemId == good) state.upgrades[good] = upgrade.get<std::string>();
  }
  for (const json& good : equipped) {
    if (!good.is_string() || !known(good.get<std::string>())) continue;
    const VirtualItem& item = *state.items[good.get<std::string>()];
    // Balances have to be read before this point, because a good is put back on only if it is
    // owned.
    if (item.IsEquippable() && state.balances[item.ItemId] > 0) state.equipped.insert(item.ItemId);
  }
  for (const json& grant : grants)
    if (grant.is_string()) state.grants.insert(grant.get<std::string>());
}

void BuyWithMarket(sState& state, const VirtualItem& item, const std::string& payload) {
  StoreEvents::OnMarketPurchaseStarted(item);
  switch (MarketStandIn::TakeAnswer()) {
    case MarketStandIn::eAnswer::Cancel:
      StoreEvents::OnMarketPurchaseCancelled(item);
      return;
    case MarketStandIn::eAnswer::Failure:
      StoreEvents::OnMarketPurchaseFailed(item, "the market refused the purchase");
      return;
    case MarketStandIn::eAnswer::Success:
      break;
  }
  const std::string token = MarketStandIn::NextPurchaseToken();
  engine::Log::Info("[VirtualGoods] Market stand-in: '{0}' bought, no payment taken ({1})", item.ItemId, token);
  std::vector<Raise> events;
  Change(state, item, 1, events);
  Save(state);
  StoreEvents::OnMarketPurchase(item, token, payload);
  RaiseAll(events);
  StoreEvents::OnItemPurchased(item, payload);
}

void BuyWithCurrency(sState& state, const VirtualItem& item, const std::string& payload) {
  const VirtualItem& currency = Item(item.Price.CurrencyItemId);
  // Checked before the start event, so a purchase that cannot be paid raises none. The exception
  // carries the id of the item wanted, not of the currency.
  if (StoreInventory::GetItemBalance(currency.ItemId) < item.Price.Amount) throw InsufficientFundsException(item.ItemId);
  StoreEvents::OnItemPurchaseStarted(item);
  std::vector<Raise> events;
  // Both changes share one list and one Save. With 100 held and a price of 30, listeners hear of
  // the currency at 70 first and of the item after it.
  Change(state, currency, -static_cast<long long>(item.Price.Amount), events);
  Change(state, item, 1, events);
  Save(state);
  RaiseAll(events);
  StoreEvents::OnItemPurchased(item, payload);
}

}  // namespace

// A second call shuts the running inventory down first. The new state is built aside and installed
// after the checks, so a repeated id throws and leaves no inventory live.
void StoreInventory::Initialize(const IStoreAssets& assets) {
  if (State()) Shutdown();
  auto state = std::make_unique<sState>();
  std::vector<const VirtualItem*> all = assets.GetCurrencies();
  for (const VirtualItem* good : assets.GetGoods()) all.push_back(good);
  for (const VirtualItem* item : all)
    if (!state->items.emplace(item->ItemId, item).second)
      throw CatalogueException("item id '" + item->ItemId + "' is used twice");
  state->categories = assets.GetCategories();
  for (size_t i = 0; i < state->categories.size(); ++i)
    for (const std::string& id : state->categories[i].GoodItemIds) state->categoryOfGood.emplace(id, i);
  state->file = std::make_unique<InventoryFile>(std::filesystem::path(engine::Application::persistentDataPath()) / kFileName);
  State() = std::move(state);
  Load(*State());
  // Raised last, when the state is installed and loaded, so handlers can already query balances.
  StoreEvents::OnStoreInitialized();
}

bool StoreInventory::IsInitialized() { return State() != nullptr; }

void StoreInventory::Flush() {
  if (!State()) return;
  State()->file->Flush();
  LogWriteErrors(*State());
}

void StoreInventory::Shutdown() {
  Flush();
  State().reset();
}

const VirtualItem& StoreInventory::GetItemByItemId(const std::string& itemId) { return Item(itemId); }

const VirtualItem* StoreInventory::FindItem(const std::string& itemId) {
  auto& items = Live().items;
  auto it = items.find(itemId);
  return it == items.end() ? nullptr : it->second;
}

const std::vector<VirtualCategory>& StoreInventory::GetCategories() { return Live().categories; }

const VirtualCategory* StoreInventory::GetCategoryForGood(const std::string& goodItemId) {
  sState& state = Live();
  Item(goodItemId);
  auto it = state.categoryOfGood.find(goodItemId);
  return it == state.categoryOfGood.end() ? nullptr : &state.categories[it->second];
}

int StoreInventory::GetItemBalance(const std::string& itemId) {
  sState& state = Live();
  const VirtualItem& item = Item(itemId);
  if (item.IsPack()) return 0;
  // With the good at level 2, its first and second upgrade items count as held and the third does
  // not.
  if (item.IsUpgrade()) return UpgradeLevel(state, item.GoodItemId) >= ChainPosition(item) ? 1 : 0;
  auto it = state.balances.find(itemId);
  return it == state.balances.end() ? 0 : it->second;
}

void StoreInventory::GiveItem(const std::string& itemId, int amount) {
  sState& state = Live();
  const VirtualItem& item = Item(itemId);
  if (amount <= 0) return;
  std::vector<Raise> events;
  Change(state, item, amount, events);
  // No queued event means nothing moved, as when a lifetime good is already owned, so the file is
  // not written.
  if (events.empty()) return;
  Save(state);
  RaiseAll(events);
}

bool StoreInventory::GiveItemOnce(const std::string& grantId, const std::string& itemId, int amount) {
  sState& state = Live();
  const VirtualItem& item = Item(itemId);
  if (amount <= 0 || state.grants.count(grantId)) return false;
  std::vector<Raise> events;
  Change(state, item, amount, events);
  // Recorded after Change, so a throw there leaves the grant unused. It is recorded even when the
  // balance did not move: granting an owned lifetime good writes the name and returns true.
  state.grants.insert(grantId);
  Save(state);
  RaiseAll(events);
  return true;
}

bool StoreInventory::HasGiven(const std::string& grantId) { return Live().grants.count(grantId) > 0; }

void StoreInventory::TakeItem(const std::string& itemId, int amount) {
  sState& state = Live();
  const VirtualItem& item = Item(itemId);
  if (amount <= 0) return;
  std::vector<Raise> events;
  Change(state, item, -static_cast<long long>(amount), events);
  if (events.empty()) return;
  Save(state);
  RaiseAll(events);
}

void StoreInventory::BuyItem(const std::string& itemId, const std::string& payload) {
  sState& state = Live();
  const VirtualItem& item = Item(itemId);
  if (item.IsLifetime() && GetItemBalance(itemId) > 0) return;
  if (item.HasMarketPrice()) BuyWithMarket(state, item, payload);
  else if (item.HasVirtualPrice()) BuyWithCurrency(state, item, payload);
  else throw std::invalid_argument("'" + itemId + "' has no price and cannot be bought");
}

void StoreInventory::EquipVirtualGood(const std::string& goodItemId) {
  sState& state = Live();
  const VirtualItem& good = Item(goodItemId);
  if (!good.IsEquippable()) throw std::invalid_argument("'" + goodItemId + "' cannot be equipped");
  if (GetItemBalance(goodItemId) <= 0) throw NotEnoughGoodsException(goodItemId);
  if (state.equipped.count(goodItemId)) return;
  std::vector<Raise> events;
  auto others = [&](auto&& holds) {
    // Runs over a copy because Unequip erases from the set being walked.
    for (const std::string& id : std::vector<std::string>(state.equipped.begin(), state.equipped.end()))
      if (id != goodItemId && holds(id)) Unequip(state, Item(id), events);
  };
  // Global takes off all other equipped goods, whatever their own model. Category takes off those
  // sharing this good's category, and none when the good is in no category. Local leaves the rest
  // alone.
  if (good.EquippingModel == eEquippingModel::Global) {
    others([](const std::string&) { return true; });
  } else if (good.EquippingModel == eEquippingModel::Category) {
    auto category = state.categoryOfGood.find(goodItemId);
    if (category != state.categoryOfGood.end())
      others([&](const std::string& id) {
        auto other = state.categoryOfGood.find(id);
        return other != state.categoryOfGood.end() && other->second == category->second;
      });
  }
  state.equipped.insert(goodItemId);
  // Queued after the removals, so listeners hear a good come off before its replacement goes on.
  events.push_back([&good] { StoreEvents::OnGoodEquipped(good); });
  Save(state);
  RaiseAll(events);
}

void StoreInventory::UnEquipVirtualGood(const std::string& goodItemId) {
  sState& state = Live();
  const VirtualItem& good = Item(goodItemId);
  std::vector<Raise> events;
  Unequip(state, good, events);
  if (events.empty()) return;
  Save(state);
  RaiseAll(events);
}

bool StoreInventory::IsVirtualGoodEquipped(const std::string& goodItemId) {
  Item(goodItemId);
  return Live().equipped.count(goodItemId) > 0;
}

const VirtualItem* StoreInventory::GetEquippedVirtualGood(const std::string& categoryName) {
  sState& state = Live();
  for (const VirtualCategory& category : state.categories) {
    if (category.Name != categoryName) continue;
    for (const std::string& id : category.GoodItemIds) {
      if (!state.equipped.count(id)) continue;
      if (GetItemBalance(id) <= 0) throw NotEnoughGoodsException(id);
      return &Item(id);
    }
    return nullptr;
  }
  return nullptr;
}

const VirtualItem* StoreInventory::GetGoodCurrentUpgrade(const std::string& goodItemId) {
  sState& state = Live();
  Item(goodItemId);
  auto it = state.upgrades.find(goodItemId);
  return it == state.upgrades.end() ? nullptr : &Item(it->second);
}

int StoreInventory::GetGoodUpgradeLevel(const std::string& goodItemId) {
  Item(goodItemId);
  return UpgradeLevel(Live(), goodItemId);
}

const VirtualItem* StoreInventory::GetFirstUpgradeForGood(const std::string& goodItemId) {
  sState& state = Live();
  Item(goodItemId);
  // Looks through the whole catalogue for this good's upgrade with nothing before it; if several
  // qualified, the lowest id would win, as the map is ordered.
  for (const auto& [id, item] : state.items)
    if (item->IsUpgrade() && item->GoodItemId == goodItemId && item->PrevItemId.empty()) return item;
  return nullptr;
}

void StoreInventory::UpgradeGood(const std::string& goodItemId, const std::string& payload) {
  sState& state = Live();
  const VirtualItem& good = Item(goodItemId);
  const VirtualItem* current = GetGoodCurrentUpgrade(goodItemId);
  // At level 0 the next step is the first upgrade; after that it follows NextItemId, which is
  // empty at the last level.
  const VirtualItem* next = current ? (current->NextItemId.empty() ? nullptr : &Item(current->NextItemId))
                                    : GetFirstUpgradeForGood(goodItemId);
  // This text lands in the exception's ItemId, so here that field holds a phrase and not an id.
  if (!next) throw VirtualItemNotFoundException("the upgrade after '" + (current ? current->ItemId : good.ItemId) + "'");
  if (next->HasMarketPrice()) BuyWithMarket(state, *next, payload);
  else if (next->HasVirtualPrice()) BuyWithCurrency(state, *next, payload);
  else {
    std::vector<Raise> events;
    Change(state, *next, 1, events);
    Save(state);
    RaiseAll(events);
    StoreEvents::OnItemPurchased(*next, payload);
  }
}

}  // namespace platform::virtualgoods
