#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commerce/purchases/iap_map_config_data.h"
#include "commerce/purchases/product_types.h"
#include "framework/singleton/engine_singleton.h"
#include "platform/sdk/sdk_records.h"

namespace Tessary {

struct DataInitFinishArgs;
struct FinishLoadDiscountIapConfigArgs;
struct RequestPurchaseProductArgs;

/// The one way to buy: asks the store for the prices of every product of the map, serves display prices (the map's
/// US prices until the store answers), turns a screen's purchase request into a store payment and the store's answer
/// into grants, consumption and the purchase event. Answers that come before the local data has loaded wait in a
/// queue and are applied one a frame once it has.
///
///   auto args = std::make_shared<RequestPurchaseProductArgs>();
///   args->productName = ProductName::hint_package1;
///   UIBridge::onRequestPurchaseProduct(args);
///   std::optional<std::string> price = PayManager::Instance()->GetProductShowPrice(ProductName::hint_package1);
class PayManager final : public Game::EngineSingleton<PayManager> {
 public:
  /// The store's answer to a payment, kept until the local data can take it.
  struct PayCallbackEvent {
    SDK::PayResultInfo result;
  };

  static constexpr float kRemovePayFlagSeconds = 1.0f;
  static constexpr std::string_view kUnlimitedhintsId = "com.veyrin.paint_unlimitedhints";
  static constexpr std::string_view kForeverVipId = "veyrin_vip_package4";

  PayManager();
  ~PayManager() override;

  const IapMapConfigData* iapMapConfigData() const { return iapMap.get(); }
  /// Set once a subscription has been bought in this run.
  static inline bool IsReceiveSubQueryData = false;

  // Prices. A product is looked up by its name through the map, or by its store id (which also finds discounts).
  std::optional<std::string> GetProductShowPrice(ProductName productName) const;
  std::optional<std::string> GetProductShowPrice(std::string_view productId) const;
  float GetProductPriceValue(ProductName productName) const;
  float GetProductPriceValue(std::string_view productId) const;
  std::string GetProductPriceSymbol(ProductName productName) const;
  std::string GetProductPriceSymbol(std::string_view productId) const;
  const ProductInfo* GetProductInfo(std::string_view productId) const;
  /// Whether a live or cached store price answer has been applied in this run.
  bool IsProductInfoReceived() const { return productInfoReceived; }

  /// Asks the store for the prices of the map's products.
  void RequestProducts();
  /// The handler of `UIBridge::onRequestPurchaseProduct`.
  void OnPurchaseProduct(const std::shared_ptr<RequestPurchaseProductArgs>& args);

  // The store's answers; the bridge calls these through the subscriptions made at start-up.
  void OnRequestPurchaseProductsResult(const SDK::PriceMap& prices);
  void OnPayCallBack(const SDK::PayResultInfo& result);
  void OnPayCanceled();

  bool IsSubscriptionId(std::string_view productId) const;
  size_t PendingPayResults() const { return payCallbackQueue.size(); }

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void OnInit() override;
  void OnDataInitFinish(const std::shared_ptr<DataInitFinishArgs>& args);
  void OnPayConfig(const std::vector<SDK::PayProductInfo>& list);
  void ApplyPriceAnswer(const SDK::PriceMap& prices);
  void UpdatePayCallbackEventQueue();
  void UpdateRemovePayFlagTimer();
  void RaiseFinishQuerySubscribe();
  /// Grants a product paid for; false when the map does not know the id and the order must wait.
  bool PaySuccessWithProductID(const std::string& productId, bool runRequestHandler);
  void ConsumePayOrder(const SDK::PayResultInfo& result);
  void SendPurchaseEvent(const SDK::PayResultInfo& result);
  /// Grants, consumes and reports the orders that waited for their product to become known.
  void RetryUnknownPaidOrders();
  void OnDiscountLoaded(const std::shared_ptr<FinishLoadDiscountIapConfigArgs>& args);
  void MarkInPaying();
  void MarkFinishPaying();
  void StartRemovePayFlagTimer();
  void StopRemovePayFlagTimer();

  std::unique_ptr<IapMapConfigData> iapMap;
  std::map<std::string, ProductInfo, std::less<>> productInfos;
  std::deque<PayCallbackEvent> payCallbackQueue;
  /// Paid orders for an id the map did not know yet: kept unconsumed until a discount load names the id.
  std::vector<SDK::PayResultInfo> unknownPaidOrders;
  bool removePayFlagTimerRunning = false;
  float removePayFlagElapsed = 0;
  std::vector<std::string> normalIds;
  std::vector<std::string> subscriptionIds;
  std::shared_ptr<RequestPurchaseProductArgs> currentRequest;
  bool productInfoReceived = false;
  bool querySubscribeRaised = false;
};

}  // namespace Tessary
