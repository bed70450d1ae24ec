/*
 * Puts a recording SDK in place of the platform one, so commerce tests can check what the game
 * sends without a device. Its overrides append to public vectors or raise counters, and their
 * answers come from public fields that a test sets beforehand. Events() and EventNames() read the
 * recorded events back in sending order. CommerceTest creates the component on a node during
 * SetUp() and hands it to the tests as `sdk`.
 */
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "framework/json/json_value.h"
#include "platform/sdk/sdk_manager.h"
#include "progress/progress_fixture.h"

namespace Tessary::testing {

/// The native side as the commerce tests need it: it records what the game sends and answers the ad and store
/// questions as the test sets them.
class RecordingSdk final : public SDK::SDKManager {
 public:
  // What `name` holds depends on the list: in `purchases` it is the price and currency, such as
  // "990000.0 USD". In `launches` the `json` stays empty.
  struct Sent {
    std::string name;
    std::string json;  ///< The parameters as the bridge hands them on.
  };
  struct Consumed {
    std::string productId;
    bool isSub = false;
  };

  std::vector<Sent> events, recommended, launches, purchases;
  std::vector<std::string> properties;  ///< "key=value" ("+=" for an added property).
  std::vector<Consumed> consumed;
  std::vector<std::string> payments;
  // By default no ad is ready, but an interstitial that is shown counts as accepted and a payment
  // starts. A test for ads has to set the ready flags itself.
  bool videoReady = false, interstitialReady = false, interstitialAccepted = true, paymentStarts = true;
  int videosShown = 0, interstitialsShown = 0, adLogicStarts = 0;
  // Empty means that there is no cached price list, which differs from a cached list without
  // entries.
  std::optional<SDK::PriceMap> cachedPrices;
  std::string userId = "u-1";
  std::map<std::string, std::string> pushParams;
  std::map<std::string, std::string> store;  ///< The SDK's string store.

  void DoSendFlurryEvent(const std::string& name, const Game::JsonValue& dict) override {
    // A missing dictionary is recorded as "null" here but as an empty text in `recommended`.
    events.push_back({name, dict.IsNull() ? "null" : dict.Dump()});
  }
  void DoSendRecomentEvent(const std::string& name, const Game::JsonValue& dict) override {
    recommended.push_back({name, dict.IsNull() ? "" : dict.Dump()});
  }
  // Keeps only the key. The parameters are dropped, so tests can check which launch events were
  // sent but not their content.
  void DoSendLaunchEvent(const std::string& key, const Game::JsonValue&, const std::string&) override {
    launches.push_back({key, ""});
  }
  void DoSendPurchaseEvent(double price, const std::string& currency, const Game::JsonValue& dict) override {
    // The price goes through the JSON writer, so a whole amount shows a decimal part: 990000
    // becomes "990000.0".
    purchases.push_back({Game::JsonValue(price).Dump() + " " + currency, dict.Dump()});
  }
  void DoSendProperty(const std::string& key, const std::string& value, SDK::SDKPropertyType type) override {
    properties.push_back(key + (type == SDK::SDKPropertyType::SetAddedProperty ? "+=" : "=") + value);
  }
  bool IsCanPlayVideo(const std::optional<std::string>&) override { return videoReady; }
  // Counts the request and accepts it whatever `videoReady` says. No callback is raised, so a test
  // has to report the end of a video itself.
  bool ShowRewardVideo(const std::optional<std::string>&) override {
    ++videosShown;
    return true;
  }
  bool IsCanShowInterstitialAD(const std::optional<std::string>&) override { return interstitialReady; }
  bool ShowInterstitialAD(const std::optional<std::string>&, int, int) override {
    // Counted before the answer is given, so a refused interstitial is in the count too.
    ++interstitialsShown;
    return interstitialAccepted;
  }
  void StartAdLogic() override { ++adLogicStarts; }
  bool PayProduction(const std::optional<SDK::PayProductInfo>& product, bool, const std::string&, const std::string&,
                     float, float) override {
    // The attempt is recorded even when `paymentStarts` is false, and a missing product is
    // recorded as an empty id. No result follows by itself: the test calls PayCallBack() or
    // OnPayCanceled() to end the payment.
    payments.push_back(product ? product->productId : "");
    return paymentStarts;
  }
  void ConsumePayOrder(const SDK::PayResultInfo& result, bool isSub) override {
    // The product id is taken from the `data` field of the payment result.
    consumed.push_back({result.data, isSub});
  }
  std::optional<SDK::PriceMap> GetProductsInfoFromCache() override { return cachedPrices; }
  void OnPayConfig(SDK::Callback<const std::vector<SDK::PayProductInfo>&> callback) override {
    // Held back instead of answered, so a test can call it later with the prices of its choice.
    mOnPayConfigAction = std::move(callback);
  }
  std::string GetSDKUserID() override { return userId; }
  void SetSqliteString(const std::string& key, const std::string& value) override { store[key] = value; }
  std::string GetSqliteString(const std::string& key, const std::string& fallback) override {
    auto found = store.find(key);
    return found == store.end() ? fallback : found->second;
  }
  std::string TryGetAppPushLaunchParam(const std::string& key) override {
    auto found = pushParams.find(key);
    return found == pushParams.end() ? std::string() : found->second;
  }

  /// The events of that name, in order.
  std::vector<std::string> Events(const std::string& name) const {
    std::vector<std::string> found;
    for (const Sent& sent : events) {
      if (sent.name == name) found.push_back(sent.json);
    }
    return found;
  }
  // Covers `events` only; launch, purchase and recommended events are in their own lists.
  std::vector<std::string> EventNames() const {
    std::vector<std::string> names;
    for (const Sent& sent : events) names.push_back(sent.name);
    return names;
  }
};

/// A data folder, a picture catalogue and the recording SDK.
class CommerceTest : public ProgressTest {
 protected:
  void SetUp() override {
    ProgressTest::SetUp();
    // The node carries the manager's own object name and is kept across scene loads, so the
    // recorded events outlast a scene change within a test.
    engine::Ref<engine::Node> node = engine::Node::Create(std::string(SDK::SDKManager::kObjectName));
    sdk = node->AddComponent<RecordingSdk>();
    engine::Scenes::KeepAcrossLoads(*node);
  }

  engine::Ref<RecordingSdk> sdk;
};

}  // namespace Tessary::testing
