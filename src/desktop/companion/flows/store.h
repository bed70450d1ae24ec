#pragma once

#include <map>
#include <string>
#include <vector>

#include "desktop/companion/companion.h"
#include "framework/json/json_value.h"

namespace desktop::companion {

/// The sandbox store: prices in the store's own shapes, a payment sheet that takes no money and ends as the
/// setting "store.outcome" says, and orders that stay unfinished until the game consumes them, so that the next
/// start delivers them again, as a phone's store does.
class Store {
 public:
  explicit Store(Companion& companion) : companion_(companion) {}

  /// Answers a price request later with "OnIapPrice": one-time products and subscriptions by id.
  void RequestPrices(Side side, const std::vector<std::string>& ids, const std::vector<std::string>& subscriptions);
  /// The same from the product records' JSON (an array of {"productId", "price", ...}); their prices are the
  /// sandbox's unless "store.prices" names others.
  void RequestPricesForRecords(Side side, const std::string& records_json);
  /// The last price answer, as the store keeps it; empty before the first.
  std::string CachedPrices();
  /// The store backend's product list ("store.pay_config"), empty when there is none.
  std::string PayConfig() const;

  /// The payment sheet for one product; answers "PaySuc", "PayFailed", "PayCanceled" or, by the setting, nothing.
  void Pay(Side side, const std::string& product_id, const std::string& custom_user_data, bool consumable);
  /// How the payment sheet answers for the outcome that ended it; a success keeps the order.
  std::vector<Message> Answer(Side side, const std::string& product_id, const std::string& custom_user_data,
                              bool consumable, const std::string& outcome);
  /// The game has delivered a purchase: `purchase` is the success message it got.
  void Consume(const std::string& purchase);
  /// Delivers again every purchase of a lasting product, marked as restored.
  void Restore(Side side);
  /// Delivers every purchase that the game has not consumed yet.
  void DeliverUnconsumed(Side side);

 private:
  struct Price {
    std::string id;
    double amount = 0;
    bool subscription = false;
  };

  void AnswerPrices(Side side, const std::vector<Price>& prices);
  double AmountOf(const std::string& id, double record_price) const;
  std::string SuccessText(Side side, const Game::JsonValue& order, bool restored) const;
  Game::JsonValue Orders();
  void SaveOrders(const Game::JsonValue& orders);

  Companion& companion_;
  std::map<std::string, double> answered_;  ///< The amount last answered for each product id.
};

}  // namespace desktop::companion
