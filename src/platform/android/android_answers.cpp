/*
 * Reads the store's product details into a map from product id to price texts. ParsePrices walks
 * the array, PriceDetails finds the object with the price keys in each entry, and Text turns
 * missing members into empty texts.
 */
#include "platform/android/android_answers.h"

#include "engine/core/log.h"
#include "platform/sdk/sdk_answers.h"

namespace SDK::AndroidAnswers {
namespace {

/// A member's text, empty when it is missing.
std::string Text(const Game::JsonValue* object, std::string_view key) {
  const Game::JsonValue* member = object ? object->Find(key) : nullptr;
  return member ? Answers::ValueText(*member) : std::string();
}

/// The object that holds the three price keys, or null when the entry has no price of either form.
const Game::JsonValue* PriceDetails(const Game::JsonValue& entry, bool& has_form) {
  // `has_form` separates two null results: neither form is present, or a subscription is present
  // but its offer or phase lists are missing or empty.
  has_form = true;
  if (const Game::JsonValue* once = entry.Find("oneTimePurchaseOfferDetails")) return once;
  const Game::JsonValue* offers = entry.Find("subscriptionOfferDetails");
  if (!offers) {
    has_form = false;
    return nullptr;
  }
  if (offers->items().empty()) return nullptr;
  const Game::JsonValue* phases = offers->items().front().Find("pricingPhases");
  const Game::JsonValue* list = phases ? phases->Find("pricingPhaseList") : nullptr;
  if (!list || list->items().empty()) return nullptr;
  return &list->items().front();
}

}  // namespace

PriceMap ParsePrices(std::string_view text) {
  PriceMap prices;
  auto json = Game::JsonValue::Parse(text);
  if (!json) {
    engine::LogError("OnIapPrice error: {}", json.message());
    return prices;
  }
  if (!json->IsArray()) return prices;
  for (const Game::JsonValue& entry : json->items()) {
    if (!entry.IsObject()) {
      engine::LogError("OnIapPrice error: an entry is not an object: {}", entry.Dump());
      return prices;
    }
    bool has_form = false;
    const Game::JsonValue* details = PriceDetails(entry, has_form);
    // An entry of neither form is skipped; a subscription without phases stays in, with three
    // empty price texts.
    if (!has_form) continue;
    const std::string productId = Text(&entry, "productId");
    if (productId.empty() || prices.contains(productId)) continue;
    PayProductPriceInfo price;
    price.price = Text(details, "formattedPrice");
    // The amount stays in micros: a price of 1.99 is stored as the text 1990000.
    price.priceWithoutCurrency = Text(details, "priceAmountMicros");
    price.currencyCode = Text(details, "priceCurrencyCode");
    prices.emplace(productId, std::move(price));
  }
  return prices;
}

}  // namespace SDK::AndroidAnswers
