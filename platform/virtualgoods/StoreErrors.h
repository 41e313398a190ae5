#pragma once
// The package's errors. Every operation checks before it changes anything, so an error
// leaves balances, equipped goods and upgrades as they were.
#include <stdexcept>
#include <string>

namespace platform::virtualgoods {

struct VirtualItemNotFoundException : std::runtime_error {
  explicit VirtualItemNotFoundException(const std::string& itemId)
      : std::runtime_error("Virtual item was not found when looking for id: " + itemId), ItemId(itemId) {}
  std::string ItemId;
};

struct InsufficientFundsException : std::runtime_error {
  explicit InsufficientFundsException(const std::string& itemId)
      : std::runtime_error("You tried to buy with itemId: " + itemId + " but you don't have enough funds to buy it."),
        ItemId(itemId) {}
  std::string ItemId;
};

struct NotEnoughGoodsException : std::runtime_error {
  explicit NotEnoughGoodsException(const std::string& itemId)
      : std::runtime_error("You tried to use the virtual good: " + itemId + " but you don't have any of it."),
        ItemId(itemId) {}
  std::string ItemId;
};

// A catalogue that cannot be used as it is (duplicate ids, dangling references).
struct CatalogueException : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace platform::virtualgoods
