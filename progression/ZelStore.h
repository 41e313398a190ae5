#pragma once
// Item ids of the store catalogue that game code names directly.
#include <string>

struct ZelStore {
  static inline const std::string COINS_CURRENCY = "currency_coins";
};
