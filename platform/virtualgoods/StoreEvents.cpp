/*
 * Empties the handler lists of the twelve static events the header declares; an event added there
 * needs a line here, or its handlers survive.
 */
#include "platform/virtualgoods/StoreEvents.h"

namespace platform::virtualgoods {

void StoreEvents::ClearAll() {
  OnStoreInitialized.Clear();
  OnItemPurchaseStarted.Clear();
  OnItemPurchased.Clear();
  OnCurrencyBalanceChanged.Clear();
  OnGoodBalanceChanged.Clear();
  OnGoodEquipped.Clear();
  OnGoodUnEquipped.Clear();
  OnGoodUpgrade.Clear();
  OnMarketPurchaseStarted.Clear();
  OnMarketPurchase.Clear();
  OnMarketPurchaseCancelled.Clear();
  OnMarketPurchaseFailed.Clear();
}

}  // namespace platform::virtualgoods
