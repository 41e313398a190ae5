/*
 * Gives access to one shared store object and its catalogue of items. Get creates it on first use
 * and loads the catalogue from the content folder, while UseCatalogue swaps in another. The static
 * accessors look items up by id through Get, and the remaining methods pass straight on to the
 * catalogue.
 */
#include "progression/ZelStore.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "platform/virtualgoods/StoreErrors.h"

#include <filesystem>

namespace {
// Returned by reference so that Get and UseCatalogue can both fill or replace the single holder.
std::unique_ptr<ZelStore>& Instance() {
  static std::unique_ptr<ZelStore> store;
  return store;
}

}  // namespace

ZelStore& ZelStore::Get() {
  auto& store = Instance();
  if (!store) {
    store = std::make_unique<ZelStore>();
    const auto path = std::filesystem::path(engine::Application::contentPath()) / "store" / "catalogue.json";
    try {
      store->m_Catalogue = platform::virtualgoods::Catalogue::Load(path);
    } catch (const std::exception& ex) {
      engine::Log::Error("[ZelStore] The store catalogue could not be read: {0}", ex.what());
      // An unreadable file leaves a catalogue built from an empty object, so m_Catalogue is still
      // set for the methods below. The store now exists, so later calls don't try the file again.
      store->m_Catalogue = platform::virtualgoods::Catalogue::FromJson(nlohmann::json::object());
    }
  }
  return *store;
}

// Null drops the store, and the next Get loads the file again. Either way the old store object is
// destroyed, so a reference kept from an earlier Get must not be used afterwards.
void ZelStore::UseCatalogue(std::unique_ptr<platform::virtualgoods::Catalogue> catalogue) {
  if (!catalogue) {
    Instance().reset();
    return;
  }
  Instance() = std::make_unique<ZelStore>();
  Instance()->m_Catalogue = std::move(catalogue);
}

// Looked up on each call, so the result follows a catalogue swapped in by UseCatalogue.
const ZelStore::VirtualItem* ZelStore::COINS_CURRENCY() { return Get().Find(COINS_CURRENCY_ITEM_ID); }
const ZelStore::VirtualItem* ZelStore::LOCKER_KEYS_CURRENCY() { return Get().Find(LOCKER_KEYS_CURRENCY_ITEM_ID); }
const ZelStore::VirtualItem* ZelStore::REMOVE_ADVERTS_01_GOOD() { return Get().Find(REMOVE_ADVERTS_01_ITEM_ID); }
const ZelStore::VirtualItem* ZelStore::CHARACTER_TEMPLATE() { return Get().Find(CHARACTER_TEMPLATE_ITEM_ID); }
const platform::virtualgoods::VirtualCategory* ZelStore::ADVERTS_CATEGORY() {
  return Get().m_Catalogue->FindCategory(ADVERTS_CATEGORY_NAME);
}
const platform::virtualgoods::VirtualCategory* ZelStore::CHARACTERS_CATEGORY() {
  return Get().m_Catalogue->FindCategory(CHARACTERS_CATEGORY_NAME);
}

int ZelStore::GetVersion() const { return m_Catalogue->GetVersion(); }
std::vector<const ZelStore::VirtualItem*> ZelStore::GetCurrencies() const { return m_Catalogue->GetCurrencies(); }
std::vector<const ZelStore::VirtualItem*> ZelStore::GetGoods() const { return m_Catalogue->GetGoods(); }
std::vector<platform::virtualgoods::VirtualCategory> ZelStore::GetCategories() const {
  return m_Catalogue->GetCategories();
}
const ZelStore::VirtualItem* ZelStore::Find(const std::string& itemId) const { return m_Catalogue->Find(itemId); }
