#pragma once
// Relays the virtual-goods package's events to the store layer: completed purchases and
// upgrades finish the running purchase, changes ask the social registry for an upload,
// and the store's initialisation is recorded. Created at store set-up.
#include <vector>

class StoreEventHandler {
public:
  StoreEventHandler();
  // Takes its handlers off the package's events.
  ~StoreEventHandler();
  StoreEventHandler(const StoreEventHandler&) = delete;
  StoreEventHandler& operator=(const StoreEventHandler&) = delete;

private:
  std::vector<int> m_ItemHandlers;    // OnItemPurchased, OnMarketPurchaseCancelled, OnMarketPurchaseFailed
  std::vector<int> m_GoodHandlers;    // OnGoodEquipped, OnGoodUnEquipped
  std::vector<int> m_ChangeHandlers;  // OnGoodUpgrade, OnGoodBalanceChanged
  int m_InitialisedHandler = 0;
};
