/*
 * Imitates an app store: it answers price requests, shows a payment sheet and keeps the resulting
 * orders. Prices run from a request through AmountOf to AnswerPrices, which also remembers the
 * amounts so that Pay can show the same ones. A successful payment becomes an order in the
 * companion's string store, and Consume, Restore and DeliverUnconsumed work from that stored list.
 * An order starts unconsumed and stays in the list for good; Consume only flips its flag, which
 * ends its delivery by DeliverUnconsumed.
 */
#include "desktop/companion/flows/store.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "desktop/companion/event_log.h"
#include "desktop/companion/sandbox/sandbox_text.h"
#include "desktop/companion/stores/string_store.h"
#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/core/time.h"

namespace desktop::companion {
namespace {

// Both keys hold JSON text in the companion's string store: this one an array of orders, the next
// the last price answer made for Android.
constexpr std::string_view kOrdersKey = "store.orders";
constexpr std::string_view kPricesKey = "store.cached_prices";
constexpr double kMicros = 1'000'000;
constexpr const char* kPayIcon = "\uE8CC";  // The icon font's shopping cart.

// Values that aren't text come back as their JSON, so an id stored as the number 5 reads as "5".
// Missing and null members both read as empty, which callers treat as no value.
std::string Member(const Game::JsonValue& object, std::string_view key) {
  const Game::JsonValue* member = object.Find(key);
  if (!member) return {};
  if (const std::string* text = member->GetString()) return *text;
  return member->IsNull() ? std::string() : member->Dump();
}

bool Listed(const std::vector<std::string>& list, const std::string& id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

// The store listing's titles, as the store's own payment sheet shows them (in the player's language); never the
// product's id.
constexpr std::pair<std::string_view, std::string_view> kTitles[] = {
    {"com.veyrin.paint_unlimitedhints", "Unlimited hints"},
    {"com.veyrin.paint_auto_sub_weekly", "Weekly Premium"},
    {"com.veyrin.paint_auto_sub_monthly", "Monthly Premium"},
    {"veyrin_limited_offer_for_beginner_weekly", "Weekly Premium, welcome offer"},
    {"veyrin_limited_offer_for_beginner_monthly", "Monthly Premium, welcome offer"},
    {"veyrin_limited_offer_weekly", "Weekly Premium, limited offer"},
    {"veyrin_limited_offer_monthly", "Monthly Premium, limited offer"},
    {"veyrin_weekly_premium", "Weekly Premium"},
    {"veyrin_monthly_premium", "Monthly Premium"},
    {"veyrin_yearly_premium", "Yearly Premium"},
    {"veyrin_discounted_weekly_premium", "Weekly Premium, special price"},
    {"veyrin_video_token_1", "20 video tokens"},
    {"veyrin_video_token_2", "50 video tokens"},
    {"veyrin_video_token_4", "120 video tokens"},
    {"veyrin_video_token_6", "300 video tokens"},
    {"veyrin_hint_1", "10 hints"},
    {"veyrin_hint_2", "25 hints"},
    {"veyrin_hint_4", "60 hints"},
    {"veyrin_hint_6", "180 hints"},
    {"veyrin_bucket_1", "10 buckets"},
    {"veyrin_bucket_2", "25 buckets"},
    {"veyrin_bucket_4", "60 buckets"},
    {"veyrin_bucket_6", "180 buckets"},
    {"veyrin_vip_package4", "Premium forever"},
    {"veyrin_new_user_pack_2", "New player pack"},
    {"veyrin_discount1", "Seasonal bundle"},
    {"veyrin_discount2", "Seasonal bundle"},
};
constexpr std::string_view kUnlistedTitle = "In-app purchase";

// Compares the id with each entry in turn and needs an exact match; an id without an entry gets
// the general title, so the sheet never shows a raw id.
std::string_view TitleOf(const std::string& id) {
  for (const auto& [listed, title] : kTitles) {
    if (listed == id) return title;
  }
  return kUnlistedTitle;
}

// The engine's device clock in UTC, as milliseconds since the epoch; it dates the orders and forms
// part of their ids.
int64_t NowMilliseconds() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(engine::DeviceClock::NowUtc().time_since_epoch())
      .count();
}

}  // namespace

double Store::AmountOf(const std::string& id, double record_price) const {
  if (auto prices = Game::JsonValue::Parse(engine::Settings::Text("store.prices")); prices && prices->IsObject()) {
    if (const Game::JsonValue* price = prices->Find(id)) {
      if (auto amount = price->GetDouble()) return *amount;
      // A price may also be written as text, so "4.99" gives 4.99.
      if (const std::string* text = price->GetString()) return std::strtod(text->c_str(), nullptr);
    }
  }
  // Callers pass 0 when they have no price of their own, so 0 means unknown here and leads to the
  // default, not to a free product.
  return record_price > 0 ? record_price : engine::Settings::Number("store.default_price");
}

// Ids asked for as products come first, then the subscriptions not among them, so an id in both
// lists gets one entry and counts as a subscription. Ids {A, B} with subscriptions {B, C} give A,
// B, C, with B and C as subscriptions; A is one too if "store.subscription_ids" lists it.
void Store::RequestPrices(Side side, const std::vector<std::string>& ids,
                          const std::vector<std::string>& subscriptions) {
  const std::vector<std::string> lasting = engine::Settings::List("store.subscription_ids");
  std::vector<Price> prices;
  for (const std::string& id : ids) {
    if (!id.empty()) prices.push_back(Price{id, AmountOf(id, 0), Listed(lasting, id) || Listed(subscriptions, id)});
  }
  for (const std::string& id : subscriptions) {
    if (!id.empty() && !Listed(ids, id)) prices.push_back(Price{id, AmountOf(id, 0), true});
  }
  AnswerPrices(side, prices);
}

void Store::RequestPricesForRecords(Side side, const std::string& records_json) {
  auto records = Game::JsonValue::Parse(records_json);
  // Records that aren't a JSON array get no "OnIapPrice" at all, only a log line; an empty array
  // does get an answer, with an empty list.
  if (!records || !records->IsArray()) {
    engine::LogError("companion store: the product records do not read: {}", records_json);
    return;
  }
  const std::vector<std::string> lasting = engine::Settings::List("store.subscription_ids");
  std::vector<Price> prices;
  for (const Game::JsonValue& record : records->items()) {
    const std::string id = Member(record, "productId");
    if (id.empty()) continue;
    const Game::JsonValue* price = record.Find("price");
    // A missing price, or one that doesn't read as a number, becomes 0 and so falls through to the
    // default in AmountOf.
    const double listed = price && price->GetDouble() ? *price->GetDouble() : 0;
    prices.push_back(Price{id, AmountOf(id, listed), Listed(lasting, id)});
  }
  AnswerPrices(side, prices);
}

void Store::AnswerPrices(Side side, const std::vector<Price>& prices) {
  const std::string symbol = engine::Settings::Text("store.currency_symbol");
  const std::string code = engine::Settings::Text("store.currency_code");
  Game::JsonValue answer = Game::JsonValue::MakeArray();
  for (const Price& price : prices) {
    // Kept for Pay: an amount that came from a product record can't be found again by id alone. A
    // later answer for the same id replaces it.
    answered_[price.id] = price.amount;
    // The symbol comes first and the decimal point is a point, as the game's price reader needs.
    const std::string decimal = fmt::format("{:.2f}", price.amount);
    const std::string formatted = symbol + decimal;
    Game::JsonValue entry = Game::JsonValue::MakeObject();
    entry.Add("productId", price.id);
    if (side == Side::Android) {
      Game::JsonValue details = Game::JsonValue::MakeObject();
      details.Add("formattedPrice", formatted);
      details.Add("priceCurrencyCode", code);
      // Android wants millionths of the currency unit as text: 4.99 becomes "4990000". Rounding
      // matters, because the product of two doubles can land just below the whole number and a
      // plain cast would cut it down by one.
      details.Add("priceAmountMicros", std::to_string(std::llround(price.amount * kMicros)));
      if (price.subscription) {
        Game::JsonValue phases = Game::JsonValue::MakeObject();
        // A subscription's price sits inside two lists, at
        // subscriptionOfferDetails[0].pricingPhases.pricingPhaseList[0], while a one-time product
        // holds the same details directly.
        phases.Add("pricingPhaseList", Game::JsonValue(Game::JsonValue::Array{details}));
        Game::JsonValue offer = Game::JsonValue::MakeObject();
        offer.Add("pricingPhases", std::move(phases));
        entry.Add("subscriptionOfferDetails", Game::JsonValue(Game::JsonValue::Array{offer}));
      } else {
        entry.Add("oneTimePurchaseOfferDetails", std::move(details));
      }
    } else {
      entry.Add("priceLocale", formatted);
      entry.Add("price", decimal);
      entry.Add("currencyCode", code);
      if (price.subscription) entry.Add("subscriptionGroupId", "veyrin.premium");
    }
    answer.Append(std::move(entry));
  }
  const std::string text = answer.Dump();
  // Only Android's answer is kept, and it is stored before the reply goes out; CachedPrices
  // returns this very text.
  if (side == Side::Android) companion_.State().Set(kPricesKey, text);
  companion_.Reply("OnIapPrice", text);
}

std::string Store::CachedPrices() { return companion_.State().Get(kPricesKey, ""); }

std::string Store::PayConfig() const { return engine::Settings::Text("store.pay_config"); }

// Stored text that doesn't parse or isn't an array counts as no orders, so callers can loop and
// append without checking. The next SaveOrders then replaces that text.
Game::JsonValue Store::Orders() {
  auto orders = Game::JsonValue::Parse(companion_.State().Get(kOrdersKey, "[]"));
  return orders && orders->IsArray() ? *orders : Game::JsonValue::MakeArray();
}

void Store::SaveOrders(const Game::JsonValue& orders) { companion_.State().Set(kOrdersKey, orders.Dump()); }

// Builds the "PaySuc" text for new, restored and repeated deliveries alike. Consume later finds
// the order by the orderId in this message, so both sides must carry it.
std::string Store::SuccessText(Side side, const Game::JsonValue& order, bool restored) const {
  Game::JsonValue text = Game::JsonValue::MakeObject();
  text.Add("productId", Member(order, "productId"));
  text.Add("orderId", Member(order, "orderId"));
  if (side == Side::Android) {
    text.Add("purchaseTime", order.Find("time") ? *order.Find("time") : Game::JsonValue(0));
    text.Add("purchaseToken", "sandbox-" + Member(order, "orderId"));
  } else {
    // Only iOS is told about a restore; the Android text is the same either way.
    text.Add("reStored", restored ? "1" : "0");
    Game::JsonValue payload = Game::JsonValue::MakeObject();
    payload.Add("customUserData", Member(order, "customUserData"));
    // The payload is a string that itself holds JSON, so the reader has to parse it a second time
    // to reach customUserData.
    text.Add("developerPayload", payload.Dump());
  }
  return text.Dump();
}

void Store::Pay(Side side, const std::string& product_id, const std::string& custom_user_data, bool consumable) {
  // As a store's sheet does, it names the product by its listed title and price.
  const auto answered = answered_.find(product_id);
  // The amount last answered for this product wins, so the sheet agrees with the price the game
  // was told. A product never asked about is priced from the settings.
  const double amount = answered != answered_.end() ? answered->second : AmountOf(product_id, 0);
  SandboxSheet sheet{
      kPayIcon,
      SandboxText(TitleOf(product_id)),
      fmt::format("{}{:.2f}\n{}", engine::Settings::Text("store.currency_symbol"), amount,
                  SandboxText("The sandbox's payment sheet: it takes no money, and nothing is charged "
                              "whatever you choose.")),
      SandboxText("No money is taken"),
      {{SandboxText("Pay"), "success"}, {SandboxText("Fail"), "fail"}, {SandboxText("Cancel"), "cancel"}}};
  companion_.AwayWithSheet(
      side, engine::Settings::Number("store.sheet_seconds"), std::move(sheet), engine::Settings::Text("store.outcome"),
      [side, product_id, custom_user_data, consumable](const std::string& outcome) {
        // The captures are copies because the sheet ends after Pay has returned. The companion is
        // looked up at that point, and without one no message is sent.
        Companion* companion = Companion::Current();
        return companion ? companion->GetStore().Answer(side, product_id, custom_user_data, consumable, outcome)
                         : std::vector<Message>{};
      });
}

// The messages are returned for the caller to send, and by then the order is already saved. An
// outcome other than the three named ones returns an empty list, so the game hears nothing.
std::vector<Message> Store::Answer(Side side, const std::string& product_id, const std::string& custom_user_data,
                                   bool consumable, const std::string& outcome) {
  companion_.Events().Write(EventLog::Line("payment").Text("productId", product_id).Text("outcome", outcome));
  std::vector<Message> then;
  if (outcome == "success") {
    Game::JsonValue orders = Orders();
    Game::JsonValue order = Game::JsonValue::MakeObject();
    // The id joins the time and the order's place in the list: with two orders stored, the new one
    // ends in ".3". Since orders are never removed, the place keeps two payments within one
    // millisecond apart.
    order.Add("orderId", fmt::format("VEY.{}.{}", NowMilliseconds(), orders.size() + 1));
    order.Add("productId", product_id);
    order.Add("customUserData", custom_user_data);
    order.Add("consumable", consumable);
    order.Add("consumed", false);
    order.Add("time", static_cast<long long>(NowMilliseconds()));
    // The message has to be built before the order is moved into the list below.
    then.push_back(Message{"PaySuc", SuccessText(side, order, false)});
    orders.Append(std::move(order));
    SaveOrders(orders);
  } else if (outcome == "fail") {
    then.push_back(Message{"PayFailed", "the sandbox payment failed"});
  } else if (outcome == "cancel") {
    then.push_back(Message{"PayCanceled", ""});
  }
  return then;
}

// Takes the success text from SuccessText and needs only its orderId. Text without one changes
// nothing beyond the event line, and consuming an order twice leaves it consumed.
void Store::Consume(const std::string& purchase) {
  companion_.Events().Write(EventLog::Line("consume").Json("purchase", purchase));
  auto message = Game::JsonValue::Parse(purchase);
  const std::string order_id = message ? Member(*message, "orderId") : std::string();
  if (order_id.empty()) return;
  Game::JsonValue orders = Orders();
  Game::JsonValue kept = Game::JsonValue::MakeArray();
  for (const Game::JsonValue& order : orders.items()) {
    // The loop reads the orders as const, so each one is copied, marked if it matches, and
    // collected in a new list that keeps the order of purchase.
    Game::JsonValue copy = order;
    if (Member(order, "orderId") == order_id) copy.Set("consumed", true);
    kept.Append(std::move(copy));
  }
  SaveOrders(kept);
}

void Store::Restore(Side side) {
  const Game::JsonValue orders = Orders();
  for (const Game::JsonValue& order : orders.items()) {
    const Game::JsonValue* consumable = order.Find("consumable");
    // Consumables such as hints are used up and not restored; an order without the flag counts as
    // lasting. Whether an order has been consumed plays no part here.
    if (consumable && consumable->GetBool().value_or(false)) continue;
    companion_.Reply("PaySuc", SuccessText(side, order, true));
  }
}

// Covers lasting and consumable products alike and changes no flag, so an order is sent again on
// each call until Consume marks it. An order without the flag counts as unconsumed.
void Store::DeliverUnconsumed(Side side) {
  const Game::JsonValue orders = Orders();
  for (const Game::JsonValue& order : orders.items()) {
    const Game::JsonValue* consumed = order.Find("consumed");
    if (consumed && consumed->GetBool().value_or(false)) continue;
    companion_.Reply("PaySuc", SuccessText(side, order, false));
  }
}

}  // namespace desktop::companion
