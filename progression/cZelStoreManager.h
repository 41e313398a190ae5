#pragma once
// The store layer over the virtual-goods package. With no catalogue loaded yet every
// item is unknown: balances read 0 and free grants are only logged.
#include "engine/Component.h"

#include <string>

class cZelStoreManager : public engine::Component {
public:
  void Awake() override;

  void GiveItemForFree(const std::string& itemId, int amount, const std::string& why, bool bSilent);
  int GetItemBalance(const std::string& itemId) const;
};
