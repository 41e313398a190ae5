/*
 * Connects the store package's events to the purchase and upload calls. The constructor adds one
 * handler per event and keeps the returned ids; the destructor uses them to remove the handlers.
 * The handlers capture nothing and reach the managers through Main when an event fires.
 */
#include "progression/StoreEventHandler.h"

#include "core/Main.h"
#include "platform/virtualgoods/StoreEvents.h"
#include "progression/cZelStoreManager.h"
#include "social/cSocialPlayerManager.h"

namespace {

using platform::virtualgoods::StoreEvents;
using platform::virtualgoods::VirtualItem;

void RequestDatabaseUpload() {
  // Looked up at each event, so one arriving while no manager is registered is dropped quietly.
  if (Main::SocialPlayerManager) Main::SocialPlayerManager->RequestDatabaseUpload();
}

void ProcessPurchase(bool success, const std::string& itemId) {
  if (Main::ZelStoreManager) Main::ZelStoreManager->ProcessPurchase(success, itemId);
}

}  // namespace

// The order of the push_back calls is fixed: the destructor finds each id by its position in its
// list.
StoreEventHandler::StoreEventHandler() {
  m_ItemHandlers.push_back(StoreEvents::OnItemPurchased.Add([](const VirtualItem& item, const std::string&) {
    // The purchase is finished first, so the upload is requested after the store layer has handled
    // it.
    ProcessPurchase(true, item.ItemId);
    RequestDatabaseUpload();
  }));
  // A money item the market did not sell ends the purchase waiting for it, or no later
  // purchase could ever start.
  m_ItemHandlers.push_back(
      StoreEvents::OnMarketPurchaseCancelled.Add([](const VirtualItem& item) { ProcessPurchase(false, item.ItemId); }));
  m_ItemHandlers.push_back(StoreEvents::OnMarketPurchaseFailed.Add(
      [](const VirtualItem& item, const std::string&) { ProcessPurchase(false, item.ItemId); }));
  m_GoodHandlers.push_back(StoreEvents::OnGoodEquipped.Add([](const VirtualItem&) { RequestDatabaseUpload(); }));
  m_GoodHandlers.push_back(StoreEvents::OnGoodUnEquipped.Add([](const VirtualItem&) { RequestDatabaseUpload(); }));
  // An upgrade ends a purchase just as a sale does, under the id of the good, and the second item
  // is not used.
  m_ChangeHandlers.push_back(StoreEvents::OnGoodUpgrade.Add([](const VirtualItem& good, const VirtualItem*) {
    ProcessPurchase(true, good.ItemId);
    RequestDatabaseUpload();
  }));
  m_ChangeHandlers.push_back(
      StoreEvents::OnGoodBalanceChanged.Add([](const VirtualItem&, int, int) { RequestDatabaseUpload(); }));
  m_InitialisedHandler = StoreEvents::OnStoreInitialized.Add([] { cZelStoreManager::StoreHasBeenInitialised(); });
}

// Each index must match the push order above, or an id would go to the wrong event. Without the
// removal, a handler set created later would process every event twice.
StoreEventHandler::~StoreEventHandler() {
  StoreEvents::OnItemPurchased.Remove(m_ItemHandlers[0]);
  StoreEvents::OnMarketPurchaseCancelled.Remove(m_ItemHandlers[1]);
  StoreEvents::OnMarketPurchaseFailed.Remove(m_ItemHandlers[2]);
  StoreEvents::OnGoodEquipped.Remove(m_GoodHandlers[0]);
  StoreEvents::OnGoodUnEquipped.Remove(m_GoodHandlers[1]);
  StoreEvents::OnGoodUpgrade.Remove(m_ChangeHandlers[0]);
  StoreEvents::OnGoodBalanceChanged.Remove(m_ChangeHandlers[1]);
  StoreEvents::OnStoreInitialized.Remove(m_InitialisedHandler);
}
