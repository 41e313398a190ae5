#pragma once
// The store catalogue handed to the virtual-goods package: read once, on first use, from
// "store/catalogue.json" in the content folder. An unreadable catalogue is logged and
// leaves the store empty, so every item reads as unknown.
#include "platform/virtualgoods/StoreAssets.h"

#include <memory>
#include <string>
#include <vector>

class ZelStore final : public platform::virtualgoods::IStoreAssets {
public:
  using VirtualItem = platform::virtualgoods::VirtualItem;

  static inline const std::string COINS_CURRENCY_ITEM_ID = "currency_coins";
  static inline const std::string LOCKER_KEYS_CURRENCY_ITEM_ID = "currency_lcoker_keys";
  static inline const std::string REMOVE_ADVERTS_01_ITEM_ID = "remove_adverts_01";
  static inline const std::string CHARACTER_TEMPLATE_ITEM_ID = "template_character";
  static inline const std::string ADVERTS_CATEGORY_NAME = "Adverts";
  static inline const std::string CHARACTERS_CATEGORY_NAME = "Characters";

  // The catalogue's items that game code names; nothing when the catalogue lacks them.
  static const VirtualItem* COINS_CURRENCY();
  static const VirtualItem* LOCKER_KEYS_CURRENCY();
  static const VirtualItem* REMOVE_ADVERTS_01_GOOD();
  static const VirtualItem* CHARACTER_TEMPLATE();
  static const platform::virtualgoods::VirtualCategory* ADVERTS_CATEGORY();
  static const platform::virtualgoods::VirtualCategory* CHARACTERS_CATEGORY();

  // The one catalogue, read on first use.
  static ZelStore& Get();
  // Tests put a catalogue of their own in its place (nothing: read the content again).
  static void UseCatalogue(std::unique_ptr<platform::virtualgoods::Catalogue> catalogue);

  int GetVersion() const override;
  std::vector<const VirtualItem*> GetCurrencies() const override;
  std::vector<const VirtualItem*> GetGoods() const override;
  std::vector<platform::virtualgoods::VirtualCategory> GetCategories() const override;

  const VirtualItem* Find(const std::string& itemId) const;

private:
  std::unique_ptr<platform::virtualgoods::Catalogue> m_Catalogue;
};
