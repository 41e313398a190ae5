#pragma once
// The package's events. Raised on the game's thread after the change they report is made
// (and handed to the balances file), so a listener sees the whole change.
#include "engine/Event.h"
#include "platform/virtualgoods/VirtualItem.h"

#include <string>

namespace platform::virtualgoods {

struct StoreEvents {
  static inline engine::Event<> OnStoreInitialized;
  static inline engine::Event<const VirtualItem&> OnItemPurchaseStarted;
  static inline engine::Event<const VirtualItem&, const std::string&> OnItemPurchased;  // item, payload
  static inline engine::Event<const VirtualItem&, int, int> OnCurrencyBalanceChanged;   // balance, amount added
  static inline engine::Event<const VirtualItem&, int, int> OnGoodBalanceChanged;       // balance, amount added
  static inline engine::Event<const VirtualItem&> OnGoodEquipped;
  static inline engine::Event<const VirtualItem&> OnGoodUnEquipped;
  static inline engine::Event<const VirtualItem&, const VirtualItem*> OnGoodUpgrade;  // good, current upgrade
  // Money items, through the market stand-in.
  static inline engine::Event<const VirtualItem&> OnMarketPurchaseStarted;
  // item, purchase token, extra (the payload)
  static inline engine::Event<const VirtualItem&, const std::string&, const std::string&> OnMarketPurchase;
  static inline engine::Event<const VirtualItem&> OnMarketPurchaseCancelled;
  static inline engine::Event<const VirtualItem&, const std::string&> OnMarketPurchaseFailed;  // item, message

  // Drops every handler (tests start from a package nobody listens to).
  static void ClearAll();
};

}  // namespace platform::virtualgoods
