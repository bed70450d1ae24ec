/*
 * Runs in-app purchases from price display to granting what was paid for. Prices start from the
 * saved file and are replaced by the store's answer or the SDK's cache. A purchase request goes to
 * the SDK, and its result comes back through OnPayCallBack, which grants the product, raises the
 * finish event and then consumes the order. Results that arrive before the player data is loaded
 * wait in a queue that Update drains, and paid ids the map doesn't know wait for the discount
 * offers. An order is consumed only after its grant succeeded.
 */
#include "commerce/purchases/pay_manager.h"

#include <algorithm>

#include "commerce/ads/ad_cooldown_control.h"
#include "commerce/ads/ad_manager.h"
#include "common/events/game_response_common.h"
#include "common/events/game_response_iap.h"
#include "common/events/game_response_net_load.h"
#include "common/events/payloads/common_args.h"
#include "common/events/payloads/iap_args.h"
#include "common/events/payloads/net_load_args.h"
#include "common/events/payloads/ui_bridge_args.h"
#include "common/events/ui_bridge.h"
#include "common/global/game_status.h"
#include "data/props/user_prop_data_proxy.h"
#include "data/proxies/player_records.h"
#include "data/proxies/running_proxy.h"
#include "data/purchases/gzo_data_proxy.h"
#include "data/purchases/player_premium.h"
#include "data/purchases/purchase_data_proxy.h"
#include "data/records/prop_types.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "framework/extensions/y_tools.h"
#include "framework/text/parse_helper.h"
#include "platform/sdk/sdk_manager.h"

namespace Tessary {

namespace {

// Besides the built-in one-time products this holds the two discount ids, which the built-in table
// of the product map lacks.
constexpr const char* kNormalIds[] = {
    "com.veyrin.paint_unlimitedhints",
    "veyrin_vip_package4",
    "veyrin_video_token_1",
    "veyrin_video_token_2",
    "veyrin_video_token_4",
    "veyrin_video_token_6",
    "veyrin_hint_1",
    "veyrin_hint_2",
    "veyrin_hint_4",
    "veyrin_hint_6",
    "veyrin_bucket_1",
    "veyrin_bucket_2",
    "veyrin_bucket_4",
    "veyrin_bucket_6",
    "veyrin_new_user_pack_2",
    "veyrin_discount1",
    "veyrin_discount2",
};

// IsSubscriptionId checks against this list, which holds the same ids as the PayType::Sub rows of
// the product map. A new subscription needs an entry in both places: the map decides how the
// purchase is started, this list how its order is consumed.
constexpr const char* kSubscriptionIds[] = {
    "com.veyrin.paint_auto_sub_weekly",
    "com.veyrin.paint_auto_sub_monthly",
    "veyrin_limited_offer_for_beginner_weekly",
    "veyrin_limited_offer_for_beginner_monthly",
    "veyrin_weekly_premium",
    "veyrin_monthly_premium",
    "veyrin_yearly_premium",
    "veyrin_discounted_weekly_premium",
    "veyrin_limited_offer_weekly",
    "veyrin_limited_offer_monthly",
};

// The gate for every grant. The grant code skips a record that isn't available and still reports
// success, so the callers must check this first or a paid product could be consumed without being
// credited.
bool DataReady() { return FD::PlayerRecords::Loaded(); }

/// Adds the props of a pack in the given order, each without its own save, then saves the prop record once.
void AddProps(std::initializer_list<std::pair<PropType, int>> props) {
  FD::UserPropDataProxy* record = FD::RunningProxy<FD::UserPropDataProxy>::Get();
  if (!record) return;
  for (const auto& [type, count] : props) {
    // Types other than Hint and Bucket fall into the default branch and are added as video tokens,
    // so a new prop type needs its own case. The false in each call puts off the save until all
    // counts are in.
    switch (type) {
      case PropType::Hint:
        record->AddHintCount(count, PropChangedReason::Purchase, false);
        break;
      case PropType::Bucket:
        record->AddBucketCount(count, PropChangedReason::Purchase, false);
        break;
      default:
        record->AddVideoTokenCount(count, PropChangedReason::Purchase, false);
        break;
    }
  }
  record->SaveData();
}

}  // namespace

// Only creates the map. Its table and stored prices are there after OnInit has called Init.
PayManager::PayManager() : iapMap(std::make_unique<IapMapConfigData>()) {}
PayManager::~PayManager() = default;

void PayManager::OnInit() {
  // Must come first: the saved prices read below and the backend list that OnPayConfig passes on
  // both rely on the loaded map.
  iapMap->Init();
  normalIds.assign(std::begin(kNormalIds), std::end(kNormalIds));
  subscriptionIds.assign(std::begin(kSubscriptionIds), std::end(kSubscriptionIds));
  // Seeds the prices from the last run so that the shop has something to show before the store
  // answers. productInfoReceived isn't set here, so OnDataInitFinish still looks in the SDK's
  // cache.
  if (auto saved = iapMap->GetProductInfoList()) {
    for (const ProductInfo& info : *saved) {
      if (!info.productID.empty()) productInfos.emplace(info.productID, info);
    }
  }
  if (auto sdk = SDK::SDKManager::Instance()) {
    sdk->onRequestPurchaseProductsResult.Add(this, &PayManager::OnRequestPurchaseProductsResult);
    sdk->PayCallBack.Add(this, &PayManager::OnPayCallBack);
    sdk->OnPayCanceled.Add(this, &PayManager::OnPayCanceled);
    sdk->OnPayConfig(SDK::Callback<const std::vector<SDK::PayProductInfo>&>(this, &PayManager::OnPayConfig));
  }
  UIBridge::onRequestPurchaseProduct.Add(this, &PayManager::OnPurchaseProduct);
  GameResponse::Common::onDataInitFinish.Add(this, &PayManager::OnDataInitFinish);
  GameResponse::NetLoad::onAfterFinishLoadDiscountIapConfig.Add(this, &PayManager::OnDiscountLoaded);
}

// Mirrors OnInit: each handler added there is removed here, so a new subscription needs a line in
// both. The pay config callback is a single slot and is cleared with nullptr.
void PayManager::OnDestroy() {
  EngineSingleton::OnDestroy();
  if (auto sdk = SDK::SDKManager::InstanceNotAutoCreate()) {
    sdk->onRequestPurchaseProductsResult.RemoveAll(this);
    sdk->PayCallBack.RemoveAll(this);
    sdk->OnPayCanceled.RemoveAll(this);
    sdk->OnPayConfig(nullptr);
  }
  UIBridge::onRequestPurchaseProduct.RemoveAll(this);
  GameResponse::Common::onDataInitFinish.RemoveAll(this);
  GameResponse::NetLoad::onAfterFinishLoadDiscountIapConfig.RemoveAll(this);
}

// Prices.

std::optional<std::string> PayManager::GetProductShowPrice(ProductName productName) const {
  // The store's own price text wins when it isn't empty; otherwise the map's default price is
  // shown. No value is returned only when the name isn't in the map.
  const IapMap* product = iapMap->GetIapProductInfo(productName);
  if (!product) return std::nullopt;
  if (!product->c_iapId.empty()) {
    if (const ProductInfo* info = GetProductInfo(product->c_iapId); info && !info->price.empty()) return info->price;
  }
  return product->GetDefaultPrice();
}

std::optional<std::string> PayManager::GetProductShowPrice(std::string_view productId) const {
  if (productId.empty()) return std::nullopt;
  // The store details are asked before the map, so an id the map doesn't know can still show a
  // price if the store sent one.
  if (const ProductInfo* info = GetProductInfo(productId); info && !info->price.empty()) return info->price;
  if (const IapMap* product = iapMap->GetIapProductInfo(productId)) return product->GetDefaultPrice();
  return std::nullopt;
}

// Uses the store entry whenever there is one, whatever its value, and the map's US price
// otherwise. GetProductPriceSymbol chooses its source in the same way, so the number and the
// symbol of a product belong together.
float PayManager::GetProductPriceValue(ProductName productName) const {
  const IapMap* product = iapMap->GetIapProductInfo(productName);
  if (!product) return 0;
  if (const ProductInfo* info = GetProductInfo(product->c_iapId)) return info->priceValue;
  return product->c_usPrice;
}

float PayManager::GetProductPriceValue(std::string_view productId) const {
  if (productId.empty()) return 0;
  if (const ProductInfo* info = GetProductInfo(productId)) return info->priceValue;
  if (const IapMap* product = iapMap->GetIapProductInfo(productId)) return product->c_usPrice;
  return 0;
}

std::string PayManager::GetProductPriceSymbol(ProductName productName) const {
  const IapMap* product = iapMap->GetIapProductInfo(productName);
  if (!product) return {};
  if (const ProductInfo* info = GetProductInfo(product->c_iapId)) return info->priceSymbol;
  return product->c_symbol;
}

std::string PayManager::GetProductPriceSymbol(std::string_view productId) const {
  if (productId.empty()) return {};
  if (const ProductInfo* info = GetProductInfo(productId)) return info->priceSymbol;
  if (const IapMap* product = iapMap->GetIapProductInfo(productId)) return product->c_symbol;
  return {};
}

// The pointer refers to an entry of productInfos and is invalid once ApplyPriceAnswer clears the
// map for a new answer.
const ProductInfo* PayManager::GetProductInfo(std::string_view productId) const {
  if (productId.empty()) return nullptr;
  auto found = productInfos.find(productId);
  return found == productInfos.end() ? nullptr : &found->second;
}

bool PayManager::IsSubscriptionId(std::string_view productId) const {
  return std::find(subscriptionIds.begin(), subscriptionIds.end(), productId) != subscriptionIds.end();
}

// Asks for the backend's list if one is stored, else for the default records. The answer arrives
// later in OnRequestPurchaseProductsResult.
void PayManager::RequestProducts() {
  if (!iapMap) return;
  if (auto sdk = SDK::SDKManager::Instance()) sdk->RequestPurchaseProducts(iapMap->GetPayProductInfoList());
}

void PayManager::OnRequestPurchaseProductsResult(const SDK::PriceMap& prices) { ApplyPriceAnswer(prices); }

// Turns a price map, from a live answer or from the SDK's cache, into productInfos and saves it
// for the next start. Old entries are cleared first, so products missing from the new answer don't
// keep outdated prices.
void PayManager::ApplyPriceAnswer(const SDK::PriceMap& prices) {
  productInfos.clear();
  for (const auto& [id, entry] : prices) {
    ProductInfo info;
    info.productID = id;
    info.price = entry.price;
    info.offPrice = entry.offPrice;
    info.isPriceOff = entry.isPriceOff;
    info.offRate = entry.offRate;
    info.priceWithoutCurrency = entry.priceWithoutCurrency;
    info.currencyCode = entry.currencyCode;
    info.subscriptionGroupId = entry.subscriptionGroupId;
    std::string number;
    // Splits the price text into its symbol and its number. A text without a number gives a
    // priceValue of 0, while the text itself stays in price for display.
    Game::YTools::parseGooglePayPrice(entry.price, number, info.priceSymbol);
    info.priceValue = number.empty() ? 0.f : Game::ParseHelper::TryParseFloat(number, 0.f);
    productInfos.emplace(id, std::move(info));
  }
  // An empty answer ends here, so it neither counts as received nor overwrites the prices saved in
  // the file.
  if (productInfos.empty()) return;
  productInfoReceived = true;
  iapMap->UpdateProductInfo(std::map<std::string, ProductInfo>(productInfos.begin(), productInfos.end()));
  engine::LogWarning("收到内购商品信息");
}

// Ads start only for players without a VIP level. The cached prices are used only while no answer
// has arrived, since they could otherwise replace newer ones.
void PayManager::OnDataInitFinish(const std::shared_ptr<DataInitFinishArgs>&) {
  if (!FD::PlayerPremium::IsVipOrSuperVip()) AdManager::StartAdLogic();
  if (!productInfoReceived) {
    if (auto sdk = SDK::SDKManager::Instance()) {
      if (std::optional<SDK::PriceMap> cached = sdk->GetProductsInfoFromCache()) ApplyPriceAnswer(*cached);
    }
  }
  RaiseFinishQuerySubscribe();
}

// Discount offers are asked for when the subscription query finishes. The store side has no such query here, so the
// query counts as finished, with no subscriptions, once the local data is ready.
void PayManager::RaiseFinishQuerySubscribe() {
  // Lets the events through once per run. The flag is set before the handlers are called, so a
  // handler that leads back here doesn't raise them again, and also when nobody listens, so a
  // later subscriber isn't notified.
  if (querySubscribeRaised) return;
  querySubscribeRaised = true;
  if (!GameResponse::Iap::onFinishQuerySubscribe.HasHandlers() &&
      !GameResponse::Iap::onAfterFinishQuerySubscribe.HasHandlers()) {
    return;
  }
  auto args = std::make_shared<FinishQuerySubscribeArgs>();
  GameResponse::Iap::onFinishQuerySubscribe(args);
  GameResponse::Iap::onAfterFinishQuerySubscribe(args);
}

// Stores the backend's list, which changes the map's US prices and the records used by later
// purchases. Prices already received from the store stay as they are.
void PayManager::OnPayConfig(const std::vector<SDK::PayProductInfo>& list) { iapMap->UpdatePayProductInfo(list); }

// Buying.

void PayManager::OnPurchaseProduct(const std::shared_ptr<RequestPurchaseProductArgs>& args) {
  // A discount is found by its store id, because all discounts share one product name; other
  // products are found by name. Either way an unknown product is logged and nothing is started.
  if (!args) return;
  const IapMap* product = nullptr;
  bool isSub = false;
  if (args->isDiscount) {
    product = iapMap->GetDiscountIapInfo(args->productId);
    if (!product) {
      engine::LogError("没有相关的内购折扣配置 : {}", args->productId);
      return;
    }
  } else {
    product = iapMap->GetIapProductInfo(args->productName);
    if (!product) {
      engine::LogError("没有相关的内购配置 : {}", WireName(args->productName));
      return;
    }
    isSub = product->payType == PayType::Sub;
  }
  // The id and price are copied out because the pointer leads into a list of the map that a later
  // offers event can rebuild.
  const std::string storeId = product->c_iapId;
  const float usPrice = product->c_usPrice;
  // Set before the SDK is called, so that a result delivered during the call already finds the
  // request. A newer request replaces an older one.
  currentRequest = args;
  std::optional<SDK::PayProductInfo> record = iapMap->GetPayProductInfo(storeId);
  // Without any record the SDK still gets one that carries just the store id.
  if (!record) {
    record.emplace();
    record->productId = storeId;
  }
  const ProductInfo* info = GetProductInfo(storeId);
  bool started = false;
  if (auto sdk = SDK::SDKManager::Instance()) {
    // The currency, the local price and the US price go together: if the store sent no details for
    // this product, the call gets an empty currency and 0 for both prices.
    started = sdk->PayProduction(record, isSub, "", info ? info->currencyCode : "", info ? info->priceValue : 0.f,
                                 info ? usPrice : 0.f);
  }
  // Runs whether or not the payment started; the paying flag and the start event below are for
  // started payments only.
  if (AdManager::m_AdCooldownControl) AdManager::m_AdCooldownControl->StartCooldown_OpenAD();
  if (!started) return;
  MarkInPaying();
  if (GameResponse::Common::onPayStart.HasHandlers()) {
    auto start = std::make_shared<PayStartArgs>();
    start->productId = storeId;
    start->type = PayStartArgs::PayType::Pay;
    start->productArgs = currentRequest;
    GameResponse::Common::onPayStart(start);
  }
}

// Handles a payment result. The data field holds the product id on success and the error text on
// failure, so it is used as an id only after success has been checked.
void PayManager::OnPayCallBack(const SDK::PayResultInfo& result) {
  if (!DataReady()) {
    // Granting needs the loaded player records, so the result is put aside and Update takes it up
    // once they are ready.
    payCallbackQueue.push_back({result});
    return;
  }
  // The paying flag isn't cleared at once but after kRemovePayFlagSeconds, counted from this
  // result.
  StartRemovePayFlagTimer();
  const IapMap* product = result.success ? iapMap->GetIapProductInfo(result.data) : nullptr;
  const ProductType productType = product ? product->productType : ProductType::Unknown;
  bool granted = false;
  // The grant comes before the finish event, so listeners already see the new props or VIP level
  // in the records.
  if (result.success && !result.data.empty()) granted = PaySuccessWithProductID(result.data, true);
  if (GameResponse::Common::OnPayFinish.HasHandlers()) {
    auto finish = std::make_shared<PayFinishArgs>();
    finish->result = result.success ? PayFinishArgs::PayResult::Success : PayFinishArgs::PayResult::Failed;
    finish->productType = productType;
    if (result.success) {
      finish->productId = result.data;
    } else {
      finish->errorMsg = result.data;
    }
    GameResponse::Common::OnPayFinish(finish);
  }
  // An order is consumed and reported only once the product has been credited. A paid id the map
  // doesn't know is kept with its order unconsumed, so that it can be granted after the offers
  // load.
  if (granted) {
    ConsumePayOrder(result);
    SendPurchaseEvent(result);
  } else if (result.success && !result.data.empty()) {
    unknownPaidOrders.push_back(result);
  }
}

// Takes at most one waiting result per call, so three waiting results need three updates. Failed
// results are dropped, and this path raises no finish event.
void PayManager::UpdatePayCallbackEventQueue() {
  if (payCallbackQueue.empty() || !DataReady()) return;
  // A copy is needed because pop_front destroys the queue element.
  const SDK::PayResultInfo result = payCallbackQueue.front().result;
  payCallbackQueue.pop_front();
  if (!result.success || result.data.empty()) return;
  if (PaySuccessWithProductID(result.data, true)) {
    ConsumePayOrder(result);
    SendPurchaseEvent(result);
  } else {
    unknownPaidOrders.push_back(result);
  }
}

void PayManager::OnDiscountLoaded(const std::shared_ptr<FinishLoadDiscountIapConfigArgs>&) { RetryUnknownPaidOrders(); }

// Tries the kept orders again after an offers event. Those still unknown go back into the list and
// wait for the next one.
void PayManager::RetryUnknownPaidOrders() {
  if (unknownPaidOrders.empty() || !DataReady()) return;
  std::vector<SDK::PayResultInfo> waiting;
  // Moving the list into a local one lets the loop put orders back without changing the container
  // it walks through.
  waiting.swap(unknownPaidOrders);
  for (const SDK::PayResultInfo& result : waiting) {
    if (!iapMap->GetIapProductInfo(result.data)) {
      unknownPaidOrders.push_back(result);
      continue;
    }
    // The request that started this payment is long gone; its handler is not run.
    if (PaySuccessWithProductID(result.data, false)) {
      ConsumePayOrder(result);
      SendPurchaseEvent(result);
    }
  }
}

// Grants what a product id stands for and returns false only if the map doesn't know the id, in
// which case nothing has been changed. The branch order counts: the two permanent products are
// matched by id first, then discounts by their flag, then the rest by type. Callers must make sure
// that DataReady holds.
bool PayManager::PaySuccessWithProductID(const std::string& productId, bool runRequestHandler) {
  const IapMap* product = iapMap->GetIapProductInfo(productId);
  // An id the map does not know yet (a discount paid before the offers loaded) is kept for later.
  if (!product) return false;
  FD::GzoDataProxy* purchases = FD::RunningProxy<FD::GzoDataProxy>::Get();
  if (purchases) purchases->RecordIapInfo(productId);
  if (IsSubscriptionId(productId)) IsReceiveSubQueryData = true;
  if (productId == kUnlimitedhintsId) {
    if (FD::PurchaseDataProxy* hints = FD::RunningProxy<FD::PurchaseDataProxy>::Get()) hints->UnlockUnlimitedhints();
  } else if (productId == kForeverVipId) {
    if (purchases) purchases->BuyForeverVip();
  } else if (product->isDiscount) {
    if (const DiscountPackageReward* reward = iapMap->GetDiscountPackageReward(productId)) {
      // A count of 0 means that the offer has no VIP part, and the level is left alone.
      if (reward->vipCount != 0 && purchases) purchases->SetVirtualVipLevel(reward->vipCount);
      AddProps({{PropType::Hint, reward->hintCount},
                {PropType::Bucket, reward->bucketCount},
                {PropType::VideoToken, reward->tokenCount}});
    }
  } else if (product->productType == ProductType::NewUserPaintPackage) {
    // The product's value counts from 1 and the lookup from 0: "veyrin_new_user_pack_2" has 2,
    // passes 1 and gets the second pack, {0, 0, 20, 20, 50}.
    if (const PackageReward* pack = iapMap->GetNewUserPackageReward(product->c_typeValue - 1)) {
      AddProps({{PropType::Hint, pack->hintCount},
                {PropType::Bucket, pack->bucketCount},
                {PropType::VideoToken, pack->tokenCount}});
    }
  } else if (product->productType == ProductType::PaintPackage) {
    // No subtraction here, since this lookup is 1-based itself: "veyrin_hint_2" has 9 and gets
    // packages[8], {0, 0, 25, 0, 0}.
    if (const PackageReward* pack = iapMap->GetPackageReward(product->c_typeValue)) {
      AddProps({{PropType::VideoToken, pack->tokenCount},
                {PropType::Hint, pack->hintCount},
                {PropType::Bucket, pack->bucketCount}});
    }
  } else if (product->productType == ProductType::Subscription) {
    if (purchases) purchases->BuyVipLevel(product->c_typeValue);
  }
  if (runRequestHandler && currentRequest) {
    // The request is moved out before its handler runs. It therefore runs once at most, and a
    // handler that starts another purchase can set currentRequest without having it cleared
    // afterwards.
    std::shared_ptr<RequestPurchaseProductArgs> request = std::move(currentRequest);
    currentRequest.reset();
    if (request->onPaySuccessHandler) request->onPaySuccessHandler();
  }
  return true;
}

void PayManager::ConsumePayOrder(const SDK::PayResultInfo& result) {
  // These two are permanent unlocks, marked "1" (never consumed) in the default records. The rest
  // go to the SDK with a flag that tells subscriptions from consumable products.
  if (result.data == kUnlimitedhintsId || result.data == kForeverVipId) return;
  if (auto sdk = SDK::SDKManager::Instance()) sdk->ConsumePayOrder(result, IsSubscriptionId(result.data));
}

// Needs the store's details for the currency, so nothing is sent for a product without them. A
// price text that cannot be converted is sent as -1.
void PayManager::SendPurchaseEvent(const SDK::PayResultInfo& result) {
  if (!result.success) return;
  const ProductInfo* info = GetProductInfo(result.data);
  if (!info) return;
  const double price = Game::ParseHelper::TryParseDouble(info->priceWithoutCurrency, -1.0);
  Game::JsonValue dict = Game::JsonValue::MakeObject();
  dict.Add("sendType", 1);
  dict.Add("productID", result.data);
  if (auto sdk = SDK::SDKManager::Instance()) sdk->SendPurchaseEvent(price, info->currencyCode, dict);
}

// A cancelled payment starts the same countdown as a finished one. The finish event carries only
// the Cancel result, with no product id or error text.
void PayManager::OnPayCanceled() {
  StartRemovePayFlagTimer();
  if (!GameResponse::Common::OnPayFinish.HasHandlers()) return;
  auto finish = std::make_shared<PayFinishArgs>();
  finish->result = PayFinishArgs::PayResult::Cancel;
  GameResponse::Common::OnPayFinish(finish);
}

// The paying flag.

void PayManager::Update() {
  UpdatePayCallbackEventQueue();
  UpdateRemovePayFlagTimer();
}

// Adds up frame time while the countdown runs and clears the paying flag when the limit is
// reached. The timer is stopped first, so this happens once per start.
void PayManager::UpdateRemovePayFlagTimer() {
  if (!removePayFlagTimerRunning) return;
  removePayFlagElapsed += engine::Time::DeltaTime();
  if (removePayFlagElapsed < kRemovePayFlagSeconds) return;
  StopRemovePayFlagTimer();
  GameStatus::isPaying = false;
}

// Stops a countdown left over from an earlier payment; it would otherwise clear the flag in the
// middle of the new one.
void PayManager::MarkInPaying() {
  StopRemovePayFlagTimer();
  GameStatus::isPaying = true;
}

// Clears the flag at once, without the delay that follows a payment result, and cancels a running
// countdown.
void PayManager::MarkFinishPaying() {
  StopRemovePayFlagTimer();
  GameStatus::isPaying = false;
}

// Calling this while the countdown runs starts it again from 0, so the delay counts from the
// latest result.
void PayManager::StartRemovePayFlagTimer() {
  removePayFlagTimerRunning = true;
  removePayFlagElapsed = 0;
}

void PayManager::StopRemovePayFlagTimer() {
  removePayFlagTimerRunning = false;
  removePayFlagElapsed = 0;
}

}  // namespace Tessary
