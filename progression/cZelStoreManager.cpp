/*
 * Turns store item ids into catalogue items and passes balance, grant, equip and upgrade requests
 * on to StoreInventory, raising static events for free grants and for purchases the player can't
 * afford. Awake builds the icon lookups and Start sets up the inventory. A purchase uses two
 * pieces of shared state: m_LastAttemptedPurchase is the lock that refuses a second purchase, and
 * the static m_PurchaseItem holds the callbacks and the progress. StartPurchaseItem fills both and
 * calls purchaseVirtualGood. The outcome arrives through ProcessPurchase or an exception, while
 * onItemPurchased or a failure releases the lock.
 */
#include "progression/cZelStoreManager.h"

#include "core/Main.h"
#include "engine/Log.h"
#include "platform/localisation/Localisation.h"
#include "platform/virtualgoods/StoreErrors.h"
#include "platform/virtualgoods/StoreEvents.h"
#include "platform/virtualgoods/StoreInventory.h"
#include "progression/StoreEventHandler.h"
#include "progression/ZelStore.h"
#include "ui/cUIManager.h"

#include <locale>

namespace {

using platform::virtualgoods::InsufficientFundsException;
using platform::virtualgoods::StoreEvents;
using platform::virtualgoods::StoreInventory;

// "#,##0": thousands grouped with the current locale's separator; a locale that groups
// nothing (the classic one) writes the invariant ",".
std::string GroupedNumber(long long value) {
  const auto& punct = std::use_facet<std::numpunct<char>>(std::locale());
  // The separator comes from the locale only when it has a grouping rule, but the groups are three
  // digits wide whatever that rule says.
  const char separator = punct.grouping().empty() ? ',' : punct.thousands_sep();
  std::string digits = std::to_string(value < 0 ? -value : value);
  // Works from the right so that an insertion doesn't shift the positions still to come: 1234567
  // has 7 digits, so separators go in at 4 and then 1, giving 1,234,567. With 3 digits or fewer
  // the loop doesn't run.
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<size_t>(at), 1, separator);
  return value < 0 ? "-" + digits : digits;
}

// With translate set, a text without a translation comes back empty, not as the untranslated key.
std::string Translated(const std::string& text, bool translate) {
  if (!translate) return text;
  std::string translation;
  return platform::Localisation::TryGetTranslation(text, translation) ? translation : "";
}

}  // namespace

const engine::Texture2D* cCurrencyIcons::GetCurrencyIcon(int iconSize) const {
  switch (iconSize) {
    case cZelStoreManager::CURRENCY_ICON_SMALL: return m_IconSmall;
    case cZelStoreManager::CURRENCY_ICON_MEDIUM: return m_IconMedium;
    case cZelStoreManager::CURRENCY_ICON_LARGE: return m_IconLarge;
    default: return nullptr;
  }
}

// ---------------------------------------------------------------- life

cZelStoreManager::sPurchaseItem cZelStoreManager::m_PurchaseItem;

// Defined here and not in the header, where StoreEventHandler is only forward-declared: the
// unique_ptr member needs the complete type to destroy it.
cZelStoreManager::cZelStoreManager() = default;
cZelStoreManager::~cZelStoreManager() = default;

void cZelStoreManager::Awake() {
  Main::Register(Main::ZelStoreManager, this, "ZelStoreManager");
  // The lookups store positions in the editor-set lists, so those lists must not be reordered or
  // shortened after Awake. For a duplicate name emplace keeps the first entry.
  for (int i = 0; i < static_cast<int>(m_CurrencyIcons.size()); ++i)
    m_CurrencyIconLookup.emplace(m_CurrencyIcons[static_cast<size_t>(i)].GetCurrencyName(), i);
  for (int i = 0; i < static_cast<int>(m_IAPIcons.size()); ++i)
    m_IAPIconLookup.emplace(m_IAPIcons[static_cast<size_t>(i)].GetStoreItemID(), i);
}

void cZelStoreManager::Start() {
  SetupStore();
  m_nItemPurchasedHandler = StoreEvents::OnItemPurchased.Add(
      [this](const VirtualItem& item, const std::string& payload) { onItemPurchased(item, payload); });
}

// The package outlives a scene: hand its file to the disk and take our handlers off, so
// a later store starts clean.
void cZelStoreManager::OnDestroy() {
  // The handler captured this, so it has to be gone before the component is destroyed.
  StoreEvents::OnItemPurchased.Remove(m_nItemPurchasedHandler);
  m_StoreEventHandler.reset();
  StoreInventory::Shutdown();
  m_StoreInitialised = false;
  // m_PurchaseItem is static and survives the component; the reset drops the callbacks and
  // whatever they captured.
  m_PurchaseItem.ResetToDefault();
}

void cZelStoreManager::OnApplicationPause(bool paused) {
  if (paused) StoreInventory::Flush();
}

void cZelStoreManager::OnApplicationQuit() { StoreInventory::Flush(); }

void cZelStoreManager::SetupStore() {
  m_StoreEventHandler = std::make_unique<StoreEventHandler>();
  ZelStore& catalogue = ZelStore::Get();
  m_EconomySaveStructureVersion = 10;
  StoreInventory::Initialize(catalogue);
  // There is no social-profile part on this platform: m_UseProfilePackage stays false.
}

// The gate for the lookups by id below: testing IsInitialized first means FindItem is not called
// on an inventory that isn't set up. Callers have to handle the null.
const cZelStoreManager::VirtualItem* cZelStoreManager::Find(const std::string& itemId) {
  return StoreInventory::IsInitialized() ? StoreInventory::FindItem(itemId) : nullptr;
}

// ---------------------------------------------------------------- balances

int cZelStoreManager::GetItemBalance(const std::string& itemId) const {
  // An unknown id and an item the player has none of both read as 0; use Find where the difference
  // matters.
  return Find(itemId) ? StoreInventory::GetItemBalance(itemId) : 0;
}

int cZelStoreManager::GetItemBalance(const VirtualItem* good) const { return good ? GetItemBalance(good->ItemId) : 0; }

bool cZelStoreManager::CanAffordItem(const VirtualItem* good) const {
  if (!good) return false;
  // A price of 0 is affordable without looking at the currency, so it holds even if the currency
  // id is unknown.
  return good->Price.Amount == 0 || GetItemBalance(good->Price.CurrencyItemId) >= good->Price.Amount;
}

bool cZelStoreManager::CanAffordItem(const std::string& currencyId, int amountNeeded) const {
  // An unknown currency has balance 0, so it covers an amount of 0 but nothing above it.
  return GetItemBalance(currencyId) >= amountNeeded;
}

// ---------------------------------------------------------------- grants

void cZelStoreManager::GiveUnits(const VirtualItem& item, int amount) { StoreInventory::GiveItem(item.ItemId, amount); }

void cZelStoreManager::GiveCurrencyForFree(const std::string& currencyId, int amount, const std::string& why) {
  const VirtualItem* currency = Find(currencyId);
  if (!currency) {
    engine::Log::Info("GiveItemForFree : virtual item '{0}' not found in store", currencyId);
    return;
  }
  // The units are added before the event is raised, so a handler that reads the balance sees the
  // new one.
  GiveUnits(*currency, amount);
  OnGiveCurrencyForFree(currencyId, amount, why);
}

bool cZelStoreManager::GiveCurrencyForFreeOnce(const std::string& grantId, const std::string& currencyId, int amount,
                                               const std::string& why) {
  const VirtualItem* currency = Find(currencyId);
  if (!currency) {
    engine::Log::Info("GiveItemForFree : virtual item '{0}' not found in store", currencyId);
    return false;
  }
  // A repeated grant id stops here, so the event below is raised only for the call that really
  // added the units.
  if (!StoreInventory::GiveItemOnce(grantId, currency->ItemId, amount)) return false;
  // Flushed before the event, so handlers run when the grant has already been handed to the disk.
  StoreInventory::Flush();
  OnGiveCurrencyForFree(currencyId, amount, why);
  return true;
}

bool cZelStoreManager::HasGivenForFree(const std::string& grantId) const {
  return StoreInventory::IsInitialized() && StoreInventory::HasGiven(grantId);
}

void cZelStoreManager::GiveItemForFree(const VirtualItem* item, int amount, const std::string& why, bool bSilent) {
  if (!item) return;
  // Currencies take their own route because their event carries the amount; bSilent has no effect
  // for them. The event for other goods carries bSilent but no amount.
  if (item->IsCurrency()) {
    GiveCurrencyForFree(item->ItemId, amount, why);
    return;
  }
  GiveUnits(*item, amount);
  OnGiveItemForFree(item->ItemId, why, bSilent);
}

void cZelStoreManager::GiveItemForFree(const std::string& itemId, int amount, const std::string& why, bool bSilent) {
  const VirtualItem* item = Find(itemId);
  if (!item) {
    engine::Log::Info("GiveItemForFree : virtual item '{0}' not found in store", itemId);
    return;
  }
  GiveItemForFree(item, amount, why, bSilent);
}

void cZelStoreManager::GiveItemForFreeIfNotOwned(const std::string& itemId, const std::string& why, bool bEquip,
                                                 bool bSilent) {
  const VirtualItem* item = Find(itemId);
  // Any balance other than 0 counts as owned, and then nothing happens: no event, and no equipping
  // even with bEquip.
  if (!item || GetItemBalance(itemId) != 0) return;
  GiveUnits(*item, 1);
  OnGiveItemForFree(itemId, why, bSilent);
  // Equipped only after the unit was given, and without bReduce, so the good stays in the balance.
  if (bEquip) EquipItem(itemId, false);
}

void cZelStoreManager::TakeItem(const std::string& itemId, int amount, const std::string&) {
  // The reason is not used, and unlike the grants a take raises no event of this class.
  if (Find(itemId)) StoreInventory::TakeItem(itemId, amount);
}

void cZelStoreManager::TakeItem(const VirtualItem* good, int amount, const std::string& why) {
  if (good) TakeItem(good->ItemId, amount, why);
}

// ---------------------------------------------------------------- equipping

void cZelStoreManager::EquipItem(const std::string& itemId, bool bReduce) {
  if (!Find(itemId)) return;
  StoreInventory::EquipVirtualGood(itemId);
  // Taken after equipping, so the good still has its last unit while it is being equipped. If
  // equipping throws, no unit is lost.
  if (bReduce) StoreInventory::TakeItem(itemId, 1);
}

void cZelStoreManager::UnEquipItem(const std::string& itemId, bool bReduce) {
  if (!Find(itemId)) return;
  StoreInventory::UnEquipVirtualGood(itemId);
  if (bReduce) StoreInventory::TakeItem(itemId, 1);
}

bool cZelStoreManager::IsEquipped(const std::string& itemId) const {
  return Find(itemId) && StoreInventory::IsVirtualGoodEquipped(itemId);
}

std::string cZelStoreManager::GetEquippedItem(const std::string& categoryName) const {
  // An empty result means either that the store is not set up or that nothing is equipped in the
  // category.
  if (!StoreInventory::IsInitialized()) return "";
  const VirtualItem* good = StoreInventory::GetEquippedVirtualGood(categoryName);
  return good ? good->ItemId : "";
}

int cZelStoreManager::GetNumberOfItemsInCategory(const std::string& categoryName, bool ownedOnly,
                                                 bool totalNumberOfItemsOwned) const {
  if (!StoreInventory::IsInitialized()) return 0;
  for (const auto& category : StoreInventory::GetCategories()) {
    if (category.Name != categoryName) continue;
    // totalNumberOfItemsOwned matters only together with ownedOnly. For three goods with balances
    // 0, 1 and 3, the result is 3 without ownedOnly, 2 with it, and 4 with both flags.
    if (!ownedOnly) return static_cast<int>(category.GoodItemIds.size());
    int count = 0;
    for (const std::string& id : category.GoodItemIds) {
      const int balance = GetItemBalance(id);
      if (balance > 0) count += totalNumberOfItemsOwned ? balance : 1;
    }
    return count;
  }
  return 0;
}

// ---------------------------------------------------------------- upgrades

std::string cZelStoreManager::GetVirtualGoodCurrentUpgrade(const std::string& goodItemId) const {
  if (!Find(goodItemId)) return "";
  const VirtualItem* upgrade = StoreInventory::GetGoodCurrentUpgrade(goodItemId);
  return upgrade ? upgrade->ItemId : "";
}

int cZelStoreManager::GetVirtualGoodUpgradeLevel(const std::string& goodItemId) const {
  return Find(goodItemId) ? StoreInventory::GetGoodUpgradeLevel(goodItemId) : 0;
}

bool cZelStoreManager::IsVirtualGoodFullyUpgraded(const std::string& goodItemId) const {
  if (!Find(goodItemId)) return false;
  const VirtualItem* upgrade = StoreInventory::GetGoodCurrentUpgrade(goodItemId);
  // The last upgrade of a chain has no next id. A good without a current upgrade is not fully
  // upgraded, even if no upgrades exist for it.
  return upgrade && upgrade->NextItemId.empty();
}

int cZelStoreManager::getUpgradeVGMaximumLevel(const std::string& itemId) const {
  if (!Find(itemId)) return 0;
  int levels = 0;
  // Counts the chain from the first upgrade along NextItemId. It ends at an empty or unknown next
  // id, so the catalogue's chains must not loop.
  for (const VirtualItem* upgrade = StoreInventory::GetFirstUpgradeForGood(itemId); upgrade;
       upgrade = upgrade->NextItemId.empty() ? nullptr : Find(upgrade->NextItemId))
    ++levels;
  return levels;
}

void cZelStoreManager::UpgradeVirtualGoodToLevel(const std::string& itemId, int level, bool, const std::string& why) {
  if (!Find(itemId)) return;
  // An unowned good is granted first, with its event and reason. The upgrades below go straight to
  // the inventory and raise no OnGiveItemForFree.
  if (GetItemBalance(itemId) == 0) GiveItemForFree(itemId, 1, why, false);
  const VirtualItem* current = StoreInventory::GetGoodCurrentUpgrade(itemId);
  // The next step to give: the first upgrade when there is none yet, otherwise the one after the
  // current; null at the end of the chain.
  const VirtualItem* upgrade = !current ? StoreInventory::GetFirstUpgradeForGood(itemId)
                                        : (current->NextItemId.empty() ? nullptr : Find(current->NextItemId));
  // One upgrade is given per missing level. From level 1 to 3 the loop runs for at = 1 and 2; a
  // target at or below the current level gives nothing, and one beyond the chain stops at its last
  // upgrade.
  for (int at = StoreInventory::GetGoodUpgradeLevel(itemId); upgrade && at < level; ++at) {
    StoreInventory::GiveItem(upgrade->ItemId, 1);
    upgrade = upgrade->NextItemId.empty() ? nullptr : Find(upgrade->NextItemId);
  }
}

void cZelStoreManager::FullyUpgradeVirtualGood(const std::string& itemId, bool) {
  if (!Find(itemId)) return;
  // Goes directly to the inventory, so unlike UpgradeVirtualGoodToLevel this raises no free-grant
  // event.
  if (GetItemBalance(itemId) == 0) StoreInventory::GiveItem(itemId, 1);
  const VirtualItem* upgrade = StoreInventory::GetGoodCurrentUpgrade(itemId);
  if (!upgrade) upgrade = StoreInventory::GetFirstUpgradeForGood(itemId);
  for (; upgrade; upgrade = upgrade->NextItemId.empty() ? nullptr : Find(upgrade->NextItemId))
    StoreInventory::GiveItem(upgrade->ItemId, 1);
}

// ---------------------------------------------------------------- names and prices

std::string cZelStoreManager::GetItemName(const std::string& itemId, bool translate) const {
  const VirtualItem* item = itemId.empty() ? nullptr : Find(itemId);
  return item ? Translated(item->Name, translate) : "";
}

std::string cZelStoreManager::GetItemDescription(const std::string& itemId, bool translate) const {
  const VirtualItem* item = itemId.empty() ? nullptr : Find(itemId);
  return item ? Translated(item->Description, translate) : "";
}

std::string cZelStoreManager::GetItemCurrencyID(const std::string& itemId) const {
  const VirtualItem* item = Find(itemId);
  return item && item->HasVirtualPrice() ? item->Price.CurrencyItemId : "";
}

std::string cZelStoreManager::GetItemCost(const std::string& itemId) const {
  const VirtualItem* item = Find(itemId);
  // Empty for an item without a virtual price, while a price of 0 reads "0". GetItemCostAsDouble
  // returns 0.0 for both, so it can't tell them apart.
  return item && item->HasVirtualPrice() ? GroupedNumber(item->Price.Amount) : "";
}

double cZelStoreManager::GetItemCostAsDouble(const std::string& itemId) const {
  const VirtualItem* item = Find(itemId);
  return item && item->HasVirtualPrice() ? item->Price.Amount : 0.0;
}

int cZelStoreManager::GetNumItemsInPack(const std::string& itemId) const {
  const VirtualItem* item = itemId.empty() ? nullptr : Find(itemId);
  return item && item->IsPack() ? item->PackAmount : 0;
}

// ---------------------------------------------------------------- icons

const engine::Texture2D* cZelStoreManager::GetCurrencyIcon(const std::string& currencyName, int iconSize) const {
  auto it = m_CurrencyIconLookup.find(currencyName);
  // Null has three causes: a name not in the list, a size outside the enum, or an icon left unset
  // in the editor.
  return it == m_CurrencyIconLookup.end() ? nullptr
                                          : m_CurrencyIcons[static_cast<size_t>(it->second)].GetCurrencyIcon(iconSize);
}

const engine::Texture2D* cZelStoreManager::GetCurrencyIconSmall(const std::string& currencyName) const {
  return GetCurrencyIcon(currencyName, CURRENCY_ICON_SMALL);
}
const engine::Texture2D* cZelStoreManager::GetCurrencyIconMedium(const std::string& currencyName) const {
  return GetCurrencyIcon(currencyName, CURRENCY_ICON_MEDIUM);
}
const engine::Texture2D* cZelStoreManager::GetCurrencyIconLarge(const std::string& currencyName) const {
  return GetCurrencyIcon(currencyName, CURRENCY_ICON_LARGE);
}

const engine::Texture2D* cZelStoreManager::GetIAPIcon(const std::string& itemId) const {
  auto it = m_IAPIconLookup.find(itemId);
  return it == m_IAPIconLookup.end() ? nullptr : m_IAPIcons[static_cast<size_t>(it->second)].GetTexture();
}

void cZelStoreManager::GetIAPIcon(const std::string& itemId, const engine::Texture2D*& texture) const {
  texture = GetIAPIcon(itemId);
}

// ---------------------------------------------------------------- the purchase flow

void cZelStoreManager::sPurchaseItem::Setup(const std::string& itemId, ePurchaseState state, bool showWait,
                                            StartPurchaseCallback start, SuccessfulPurchaseCallback success,
                                            FailedPurchaseCallback failed) {
  m_ItemID = itemId;
  m_PurchaseState = state;
  m_ShowWaitPanel = showWait;
  m_StartCallback = std::move(start);
  m_SuccessfulCallback = std::move(success);
  m_FailedCallback = std::move(failed);
}

void cZelStoreManager::sPurchaseItem::OnPurchaseStarted() {
  // Runs while the state is still STATE_START_PURCHASE, before anything has been bought.
  if (m_StartCallback) m_StartCallback();
  // Has to be set before the inventory is asked to buy: ProcessPurchase discards a result that
  // arrives in any other state.
  m_PurchaseState = ePurchaseState::STATE_WAITING_FOR_COMPLETION;
  // ShowWaitPopup raises OnStartMarketPurchase itself, so the event is raised once on either
  // branch.
  if (m_ShowWaitPanel && Main::ZelStoreManager) Main::ZelStoreManager->ShowWaitPopup();
  else OnStartMarketPurchase();
}

void cZelStoreManager::sPurchaseItem::OnPurchaseSuccess() {
  // Called even if no wait panel was shown, because it also raises OnEndMarketPurchase, the
  // counterpart of the start event.
  if (Main::ZelStoreManager) Main::ZelStoreManager->CloseWaitPopup();
  // Must come before ResetToDefault, which clears both the id passed here and the callback. The
  // purchase lock is not touched on success; onItemPurchased releases it.
  if (m_SuccessfulCallback) m_SuccessfulCallback(m_ItemID);
  m_PurchaseState = ePurchaseState::STATE_COMPLETED;
  ResetToDefault();
}

void cZelStoreManager::sPurchaseItem::OnPurchaseFailed() {
  if (Main::ZelStoreManager) Main::ZelStoreManager->CloseWaitPopup();
  // The lock is still held here, so a StartPurchaseItem called from inside this callback is
  // refused.
  if (m_FailedCallback) m_FailedCallback();
  // A failed purchase brings no OnItemPurchased event to release the lock, so it is released here.
  if (Main::ZelStoreManager) Main::ZelStoreManager->PurchaseHandled(m_ItemID);
  m_PurchaseState = ePurchaseState::STATE_ERROR;
  ResetToDefault();
}

void cZelStoreManager::sPurchaseItem::ResetToDefault() {
  m_ItemID.clear();
  m_PurchaseState = ePurchaseState::STATE_NONE;
  m_ShowWaitPanel = false;
  m_StartCallback = nullptr;
  m_SuccessfulCallback = nullptr;
  m_FailedCallback = nullptr;
}

void cZelStoreManager::StartPurchaseItem(const std::string& itemId, bool showWait, StartPurchaseCallback start,
                                         SuccessfulPurchaseCallback success, FailedPurchaseCallback failed) {
  // A refused call returns silently: none of its callbacks run. Callers can ask
  // IsAnyPurchaseInProgress beforehand.
  if (!m_LastAttemptedPurchase.empty()) return;
  // The lock is taken before the start callback runs, so that callback can't begin a second
  // purchase and overwrite m_PurchaseItem.
  m_LastAttemptedPurchase = itemId;
  m_PurchaseItem.Setup(itemId, ePurchaseState::STATE_START_PURCHASE, showWait, std::move(start), std::move(success),
                       std::move(failed));
  m_PurchaseItem.OnPurchaseStarted();
  try {
    purchaseVirtualGood(itemId, false);
  } catch (const std::exception& ex) {
    // An unknown id or an inventory error must not leave the purchase in progress: every
    // later purchase would be refused.
    engine::Log::Error("[ZelStoreManager] The purchase of '{0}' failed: {1}", itemId, ex.what());
    // Still waiting means the caller has heard nothing yet, so the full failure path runs. In any
    // other state the purchase was already closed, and only the lock is released, which avoids a
    // second outcome callback.
    if (m_PurchaseItem.m_PurchaseState == ePurchaseState::STATE_WAITING_FOR_COMPLETION) m_PurchaseItem.OnPurchaseFailed();
    else PurchaseHandled(itemId);
  }
}

void cZelStoreManager::purchaseVirtualGood(const std::string& itemId, bool bSilent) {
  // Throws for an unknown id, unlike Find; StartPurchaseItem catches it and ends the purchase.
  const VirtualItem& item = StoreInventory::GetItemByItemId(itemId);
  const VirtualItem* priced = &item;
  try {
    if (item.IsUpgrade()) {
      // The purchase now runs under the id of the good being upgraded, because ProcessPurchase
      // accepts a success only for m_ItemID. Set before UpgradeGood, so a result reported during
      // that call already matches.
      m_PurchaseItem.m_ItemID = item.GoodItemId;
      StoreInventory::UpgradeGood(item.GoodItemId);
      return;
    }
    // A lifetime item can be owned only once. Buying it again fails without the can't-afford
    // event, since money isn't the problem.
    if (item.IsLifetime() && StoreInventory::GetItemBalance(itemId) > 0) {
      m_PurchaseItem.OnPurchaseFailed();
      return;
    }
    StoreInventory::BuyItem(itemId);
  } catch (const InsufficientFundsException& ex) {
    // An upgrade is short of the price of the level it tried to buy.
    if (item.IsUpgrade()) {
      const VirtualItem* current = StoreInventory::GetGoodCurrentUpgrade(item.GoodItemId);
      priced = current ? Find(current->NextItemId) : StoreInventory::GetFirstUpgradeForGood(item.GoodItemId);
      // With no next level to price, the requested item's own price is reported.
      if (!priced) priced = &item;
    }
    // The failure is finished first, so the lock is free by the time the can't-afford handlers run
    // and they may start another purchase.
    m_PurchaseItem.OnPurchaseFailed();
    if (!bSilent) HandleCantAffordItem(priced->ItemId, priced->Price.CurrencyItemId, priced->Price.Amount);
  }
}

void cZelStoreManager::ProcessPurchase(bool success, const std::string& itemId) {
  // A result nobody is waiting for runs no callbacks; it only clears the record.
  if (m_PurchaseItem.m_PurchaseState != ePurchaseState::STATE_WAITING_FOR_COMPLETION) {
    m_PurchaseItem.ResetToDefault();
    return;
  }
  if (!success) {
    m_PurchaseItem.OnPurchaseFailed();
    return;
  }
  // A failure ends the running purchase whatever its id, but a success for another item is ignored
  // and the purchase keeps waiting.
  if (itemId == m_PurchaseItem.m_ItemID) m_PurchaseItem.OnPurchaseSuccess();
}

// Releases the lock whichever id is passed.
void cZelStoreManager::PurchaseHandled(const std::string&) { m_LastAttemptedPurchase.clear(); }

void cZelStoreManager::onItemPurchased(const VirtualItem&, const std::string&) {
  // Releases the lock for whatever item was bought, without comparing ids.
  if (!m_LastAttemptedPurchase.empty()) PurchaseHandled(m_LastAttemptedPurchase);
}

void cZelStoreManager::HandleCantAffordItem(const std::string& itemID, const std::string& currency, int cost) {
  // The last argument is the shortfall: a cost of 100 with a balance of 30 reports 70.
  OnCantAffordVirtualItem(itemID, currency, cost, cost - GetItemBalance(currency));
}

void cZelStoreManager::ShowWaitPopup() {
  // Raised even when there is no UIManager, so listeners don't depend on the page being shown.
  OnStartMarketPurchase();
  if (Main::UIManager) Main::UIManager->ShowPage(cPage::ePage::PURCHASE_IN_PROGRESS_SCREEN);
}

void cZelStoreManager::CloseWaitPopup() {
  OnEndMarketPurchase();
  if (Main::UIManager) Main::UIManager->HidePage(cPage::ePage::PURCHASE_IN_PROGRESS_SCREEN);
}
