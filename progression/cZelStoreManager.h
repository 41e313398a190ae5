#pragma once
// The store layer over the virtual-goods package: every currency and good by its store
// item id, free grants with a reason, equipping, categories, names, prices, icons, and
// one purchase at a time through the purchase flow. Before the store is set up (and for
// an id the catalogue does not hold) an item reads as unknown: balance 0, empty names,
// and changes do nothing.
#include "engine/Component.h"
#include "engine/Event.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Texture2D;
}
namespace platform::virtualgoods {
struct VirtualItem;
}
class StoreEventHandler;

struct cCurrencyIcons {
  std::string m_CurrencyName;
  const engine::Texture2D* m_IconSmall = nullptr;
  const engine::Texture2D* m_IconMedium = nullptr;
  const engine::Texture2D* m_IconLarge = nullptr;

  const std::string& GetCurrencyName() const { return m_CurrencyName; }
  const engine::Texture2D* GetIconSmall() const { return m_IconSmall; }
  const engine::Texture2D* GetIconMedium() const { return m_IconMedium; }
  const engine::Texture2D* GetIconLarge() const { return m_IconLarge; }
  // Nothing for a size outside cZelStoreManager::eCurrencyIconSizes.
  const engine::Texture2D* GetCurrencyIcon(int iconSize) const;
};

struct cIAPIcons {
  std::string m_StoreItemID;
  const engine::Texture2D* m_Icon = nullptr;

  const std::string& GetStoreItemID() const { return m_StoreItemID; }
  const engine::Texture2D* GetTexture() const { return m_Icon; }
  void GetTexture(const engine::Texture2D*& texture) const { texture = m_Icon; }
};

class cZelStoreManager : public engine::Component {
public:
  using VirtualItem = platform::virtualgoods::VirtualItem;

  enum eCurrencyIconSizes { CURRENCY_ICON_SMALL = 0, CURRENCY_ICON_MEDIUM = 1, CURRENCY_ICON_LARGE = 2 };

  enum class ePurchaseState {
    STATE_NONE = 0,
    STATE_START_PURCHASE = 1,
    STATE_WAITING_FOR_COMPLETION = 2,
    STATE_COMPLETED = 3,
    STATE_ERROR = 4,
  };
  using StartPurchaseCallback = std::function<void()>;
  using SuccessfulPurchaseCallback = std::function<void(const std::string& itemID)>;
  using FailedPurchaseCallback = std::function<void()>;

  // The running purchase.
  struct sPurchaseItem {
    ePurchaseState m_PurchaseState = ePurchaseState::STATE_NONE;
    std::string m_ItemID;
    bool m_ShowWaitPanel = false;
    StartPurchaseCallback m_StartCallback;
    SuccessfulPurchaseCallback m_SuccessfulCallback;
    FailedPurchaseCallback m_FailedCallback;

    void Setup(const std::string& itemId, ePurchaseState state, bool showWait, StartPurchaseCallback start,
               SuccessfulPurchaseCallback success, FailedPurchaseCallback failed);
    void OnPurchaseStarted();
    void OnPurchaseSuccess();
    void OnPurchaseFailed();
    void ResetToDefault();
  };

  cZelStoreManager();
  ~cZelStoreManager() override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  // The process may be killed while in the background: the balances file is on disk
  // before pause returns, as the save records are.
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  // Balances and affordability.
  int GetItemBalance(const std::string& itemId) const;
  int GetItemBalance(const VirtualItem* good) const;
  bool CanAffordItem(const VirtualItem* good) const;
  bool CanAffordItem(const std::string& currencyId, int amountNeeded) const;

  // Free grants and takes.
  void GiveCurrencyForFree(const std::string& currencyId, int amount, const std::string& why);
  void GiveItemForFree(const VirtualItem* item, int amount, const std::string& why, bool bSilent);
  void GiveItemForFree(const std::string& itemId, int amount, const std::string& why, bool bSilent);
  void GiveItemForFreeIfNotOwned(const std::string& itemId, const std::string& why, bool bEquip, bool bSilent);
  // A grant given once for the life of the balances file: the amount and the grant's name
  // are one write, on disk when this returns, so a flag set after it can never be ahead of
  // the coins. False when that grant was given before or the currency is not in the store.
  bool GiveCurrencyForFreeOnce(const std::string& grantId, const std::string& currencyId, int amount,
                               const std::string& why);
  bool HasGivenForFree(const std::string& grantId) const;
  void TakeItem(const std::string& itemId, int amount, const std::string& why);
  void TakeItem(const VirtualItem* good, int amount, const std::string& why);

  // Equipping and categories.
  void EquipItem(const std::string& itemId, bool bReduce);
  void UnEquipItem(const std::string& itemId, bool bReduce);
  bool IsEquipped(const std::string& itemId) const;
  std::string GetEquippedItem(const std::string& categoryName) const;
  int GetNumberOfItemsInCategory(const std::string& categoryName, bool ownedOnly, bool totalNumberOfItemsOwned) const;

  // Upgrades.
  std::string GetVirtualGoodCurrentUpgrade(const std::string& goodItemId) const;
  int GetVirtualGoodUpgradeLevel(const std::string& goodItemId) const;
  bool IsVirtualGoodFullyUpgraded(const std::string& goodItemId) const;
  int getUpgradeVGMaximumLevel(const std::string& itemId) const;
  void UpgradeVirtualGoodToLevel(const std::string& itemId, int level, bool forFree, const std::string& why);
  void FullyUpgradeVirtualGood(const std::string& itemId, bool forFree);

  // Names, prices and packs.
  std::string GetItemName(const std::string& itemId, bool translate) const;
  std::string GetItemDescription(const std::string& itemId, bool translate) const;
  std::string GetItemCurrencyID(const std::string& itemId) const;
  virtual std::string GetItemCost(const std::string& itemId) const;
  virtual double GetItemCostAsDouble(const std::string& itemId) const;
  int GetNumItemsInPack(const std::string& itemId) const;
  int GetEconomySaveStructureVersion() const { return m_EconomySaveStructureVersion; }

  // Icons.
  const engine::Texture2D* GetCurrencyIcon(const std::string& currencyName, int iconSize) const;
  const engine::Texture2D* GetCurrencyIconSmall(const std::string& currencyName) const;
  const engine::Texture2D* GetCurrencyIconMedium(const std::string& currencyName) const;
  const engine::Texture2D* GetCurrencyIconLarge(const std::string& currencyName) const;
  const engine::Texture2D* GetIAPIcon(const std::string& itemId) const;
  void GetIAPIcon(const std::string& itemId, const engine::Texture2D*& texture) const;

  // The purchase flow.
  void StartPurchaseItem(const std::string& itemId, bool showWait, StartPurchaseCallback start,
                         SuccessfulPurchaseCallback success, FailedPurchaseCallback failed);
  bool IsAnyPurchaseInProgress() const { return !m_LastAttemptedPurchase.empty(); }
  bool IsItemPurchaseInProgress(const std::string& itemId) const { return itemId == m_LastAttemptedPurchase; }
  void ProcessPurchase(bool success, const std::string& itemId);
  void PurchaseHandled(const std::string& itemId);
  void onItemPurchased(const VirtualItem& item, const std::string& payload);
  void purchaseVirtualGood(const std::string& itemId, bool bSilent);
  void HandleCantAffordItem(const std::string& itemID, const std::string& currency, int cost);
  void ShowWaitPopup();
  void CloseWaitPopup();
  void SetupStore();
  static void StoreHasBeenInitialised() { m_StoreInitialised = true; }
  static bool HasStoreBeenInitialised() { return m_StoreInitialised; }
  bool UsingProfileComponent() const { return m_UseProfilePackage; }
  void ResetStoreState() {}

  // Static events; handlers run in the order they were added.
  static inline engine::Event<const std::string&, int, const std::string&> OnGiveCurrencyForFree;
  static inline engine::Event<const std::string&, const std::string&, bool> OnGiveItemForFree;
  static inline engine::Event<const std::string&, const std::string&, int, int> OnCantAffordVirtualItem;
  static inline engine::Event<> OnStartMarketPurchase;
  static inline engine::Event<> OnEndMarketPurchase;

  // Editor-set.
  std::vector<cCurrencyIcons> m_CurrencyIcons;
  std::vector<cIAPIcons> m_IAPIcons;

  std::map<std::string, int> m_CurrencyIconLookup;
  std::map<std::string, int> m_IAPIconLookup;
  int m_EconomySaveStructureVersion = 0;
  std::string m_LastAttemptedPurchase;
  static inline bool m_StoreInitialised = false;
  static inline bool m_UseProfilePackage = false;
  static sPurchaseItem m_PurchaseItem;

private:
  // The catalogue item of that id; nothing before the store is set up or for an unknown id.
  static const VirtualItem* Find(const std::string& itemId);
  void GiveUnits(const VirtualItem& item, int amount);

  std::unique_ptr<StoreEventHandler> m_StoreEventHandler;
  int m_nItemPurchasedHandler = 0;
};
