/*
 * Follows purchases from the price table to the granted props, with the recording SDK acting as
 * the store. Buy() raises the UI request, PayManager starts the payment, and the test then calls
 * the SDK's callbacks to end it. FinishRecorder listens for the finish event, while grants are
 * read from DataHelper and consumed orders from `sdk`. Several tests depend on order: results that
 * come before the player data or the discount offers are held back until these have loaded.
 */
#include <gtest/gtest.h>

#include "commerce/analytics/statisticser.h"
#include "commerce/commerce_fixture.h"
#include "commerce/purchases/iap_map_config_data.h"
#include "commerce/purchases/pay_manager.h"
#include "common/events/game_response_common.h"
#include "common/events/game_response_iap.h"
#include "common/events/game_response_net_load.h"
#include "common/events/payloads/common_args.h"
#include "common/events/payloads/iap_args.h"
#include "common/events/payloads/net_load_args.h"
#include "common/events/payloads/ui_bridge_args.h"
#include "common/events/ui_bridge.h"
#include "common/global/game_status.h"
#include "facades/player/data_helper.h"
#include "net/records/temp_config_records.h"

namespace Tessary::testing {
namespace {

class FinishRecorder final : public engine::Object {
 public:
  // Copies the arguments, so what was recorded stays as it was at the time of the event.
  void OnPayFinish(const std::shared_ptr<PayFinishArgs>& args) { finishes.push_back(*args); }
  std::vector<PayFinishArgs> finishes;
};

// A successful payment. The product id goes in the first field; the failed payments below put a
// message there instead.
SDK::PayResultInfo Paid(const std::string& id) { return {id, "", true, SDK::PayResultType::NormalPay, "", ""}; }

std::shared_ptr<FinishLoadDiscountIapConfigArgs> Offers(const std::string& productId, const std::string& type,
                                                        const std::string& usPrice) {
  TempData_DiscountInfo offer;
  offer.productId = productId;
  offer.type = type;
  offer.defaultUSPrice = usPrice;
  // Hint is listed twice so that tests can tell whether the later amount replaces the earlier one
  // (8) or is added to it (13). Coin is none of the three prop kinds that the tests count.
  offer.rewardList = {{"Hint", 5}, {"Bucket", 3}, {"Hint", 8}, {"VideoToken", 2}, {"Coin", 9}};
  auto args = std::make_shared<FinishLoadDiscountIapConfigArgs>();
  args->discountInfoList = {offer};
  return args;
}

// Raises both events in the order of a real load: first the offers themselves, then the notice
// that they have been taken in.
void LoadOffers(const std::shared_ptr<FinishLoadDiscountIapConfigArgs>& args) {
  GameResponse::NetLoad::onFinishLoadDiscountIapConfig(args);
  GameResponse::NetLoad::onAfterFinishLoadDiscountIapConfig(args);
}

class PurchasesTest : public CommerceTest {
 protected:
  void SetUp() override {
    CommerceTest::SetUp();
    // The event is global and the recorder is a member of the test, so TearDown() must take it out
    // again before the recorder is destroyed.
    GameResponse::Common::OnPayFinish.Add(&recorder, &FinishRecorder::OnPayFinish);
    pay = PayManager::Instance();
  }
  void TearDown() override {
    GameResponse::Common::OnPayFinish.RemoveAll(&recorder);
    // A static flag. A test that ends during a payment would otherwise pass the paying state on to
    // the next one.
    GameStatus::isPaying = false;
    CommerceTest::TearDown();
  }
  // Goes through the UI event and not straight to PayManager, so the manager has to exist already;
  // SetUp() creates it.
  static void Buy(ProductName name, Source_Act_Purchase source = Source_Act_Purchase::other) {
    auto args = std::make_shared<RequestPurchaseProductArgs>();
    args->productName = name;
    args->purchaseSource = source;
    UIBridge::onRequestPurchaseProduct(args);
  }

  FinishRecorder recorder;
  engine::Ref<PayManager> pay;
};

TEST_F(PurchasesTest, DisplayPricesFallBackToTheMapsUsPriceUntilTheStoreAnswers) {
  EXPECT_EQ(pay->GetProductShowPrice(ProductName::hint_package1), "$0.99");
  EXPECT_EQ(pay->GetProductShowPrice(ProductName::monthly_premium), "$9.99");
  EXPECT_EQ(pay->GetProductShowPrice(ProductName::paint_package1), std::nullopt);  // No such product.
  // The store gives the price twice: as a text for display, "€1,09", and as an amount in
  // millionths, 1090000. The currency sign is taken from the text.
  sdk->onRequestPurchaseProductsResult(
      SDK::PriceMap{{"veyrin_hint_1", {"€1,09", "", false, 0, "1090000", "EUR", "", ""}}});
  EXPECT_EQ(pay->GetProductShowPrice(ProductName::hint_package1), "€1,09");
  EXPECT_EQ(pay->GetProductPriceSymbol("veyrin_hint_1"), "€");
  EXPECT_FLOAT_EQ(pay->GetProductPriceValue("veyrin_hint_1"), 0);  // "1,09" does not read as a number.
  // An empty answer (from the cache) empties the table; the saved file keeps the last list.
  pay->OnRequestPurchaseProductsResult({});
  EXPECT_EQ(pay->GetProductShowPrice(ProductName::hint_package1), "$0.99");
  // The file is the record's text under the record cipher, not readable JSON.
  EXPECT_EQ(Read(IapMapConfigData::FilePath()).find("veyrin_hint_1"), std::string::npos);
  // A second object has none of the prices in memory, so what it returns must have come from the
  // file.
  IapMapConfigData reread;
  reread.Init();
  ASSERT_TRUE(reread.GetProductInfoList());
  EXPECT_EQ(reread.GetProductInfoList()->front().price, "€1,09");
}

TEST_F(PurchasesTest, TheBackendsPricesAndRecordsAreKeptForTheNextStart) {
  const IapMapConfigData& map = *pay->iapMapConfigData();
  EXPECT_EQ(map.GetPayProductInfoList().size(), 27u);  // The defaults, in table order.
  EXPECT_EQ(map.GetPayProductInfoList().front().productId, "com.veyrin.paint_unlimitedhints");
  EXPECT_EQ(map.GetShopItemIdByProductId("veyrin_vip_package4"), "");
  // Plays the backend's answer through the callback that the recording SDK kept from
  // OnPayConfig(). Of the four entries two remain: the second veyrin_hint_1 loses to the first,
  // and the entry without an id is dropped.
  sdk->mOnPayConfigAction({{"veyrin_hint_1", "Hints", 1.49f, "g", "shop-1", "0", ""},
                           {"veyrin_hint_1", "Again", 2.99f, "g", "shop-2", "0", ""},
                           {"", "Nameless", 1.0f, "g", "shop-3", "0", ""},
                           {"veyrin_bucket_1", "No item", 0.5f, "g", "", "0", ""}});
  EXPECT_EQ(map.GetPayProductInfoList().size(), 2u);
  EXPECT_EQ(pay->GetProductShowPrice(ProductName::hint_package1), "$1.49");
  EXPECT_EQ(map.GetPayProductInfo("veyrin_hint_1")->shopItemId, "shop-1");
  EXPECT_EQ(map.GetPayProductInfo("veyrin_bucket_1")->name, "Veyrin Bucket Pack 1");  // No store item: the default.
  // A new object reads the saved records, which shows that the price of 1.49 will be there at the
  // next start.
  IapMapConfigData reread;
  reread.Init();
  EXPECT_FLOAT_EQ(reread.GetIapProductInfo(ProductName::hint_package1)->c_usPrice, 1.49f);
}

TEST_F(PurchasesTest, PacksAndDiscounts) {
  const IapMapConfigData& map = *pay->iapMapConfigData();
  EXPECT_EQ(map.GetNewUserPackageReward(0)->bucketCount, 8);
  // Index 5 gives the same 8 buckets as index 0 instead of null, so callers cannot use the result
  // to tell whether a pack exists. GetPackageReward() differs: it returns null at 0 and at 16,
  // just past its last pack, 15.
  EXPECT_EQ(map.GetNewUserPackageReward(5)->bucketCount, 8);
  EXPECT_EQ(map.GetNewUserPackageReward(1)->tokenCount, 50);
  EXPECT_EQ(map.GetPackageReward(0), nullptr);
  EXPECT_EQ(map.GetPackageReward(15)->bucketCount, 180);
  EXPECT_EQ(map.GetPackageReward(16), nullptr);
  LoadOffers(Offers("veyrin_discount1", "consume", "US$2.99"));
  const IapMap* discount = map.GetIapProductInfo("veyrin_discount1");
  ASSERT_NE(discount, nullptr);
  EXPECT_EQ(discount->GetDefaultPrice(), "US$2.99");
  EXPECT_EQ(map.GetDiscountPackageReward("veyrin_discount1")->hintCount, 8);  // A later entry of a type wins.
  // Each load replaces the offers before it, so veyrin_discount1 is gone afterwards. A pointer
  // such as `discount` should be asked for again after a load.
  LoadOffers(Offers("veyrin_discount2", "consume", ""));
  // An offer without a US price is still listed and shows "$0".
  EXPECT_EQ(map.GetIapProductInfo("veyrin_discount2")->GetDefaultPrice(), "$0");
  EXPECT_EQ(map.GetIapProductInfo("veyrin_discount1"), nullptr);
  // An offer of type "subscribe" is not taken as a discount, and loading it also removes the
  // earlier one. The table is therefore empty.
  LoadOffers(Offers("veyrin_discount1", "subscribe", "1.99"));
  EXPECT_TRUE(map.GetAllDiscountIapInfo().empty());
}

TEST_F(PurchasesTest, AStartedPaymentOpensThePayingStateAndACancelClosesItASecondLater) {
  LoadAll();
  // The statistics object has to exist before Buy(), or nothing would record the purchase step
  // checked at the end.
  ASSERT_TRUE(Statisticser::Instance());
  Buy(ProductName::hint_package1, Source_Act_Purchase::discount);
  EXPECT_EQ(sdk->payments, (std::vector<std::string>{"veyrin_hint_1"}));
  EXPECT_TRUE(GameStatus::isPaying);
  // The finish event comes at once, with no product id, while the paying state lasts a second
  // longer.
  sdk->OnPayCanceled();
  ASSERT_EQ(recorder.finishes.size(), 1u);
  EXPECT_EQ(recorder.finishes[0].result, PayFinishArgs::PayResult::Cancel);
  EXPECT_EQ(recorder.finishes[0].productId, "");
  // At 60 frames a second, 59 frames are just short of the delay and the two that follow bring it
  // to 61, just past it.
  Frames(59);
  EXPECT_TRUE(GameStatus::isPaying);
  Frames(2);
  EXPECT_FALSE(GameStatus::isPaying);
  // The purchase step carries its source; the cancel has no product and so is not sent.
  const std::vector<std::string> steps = sdk->Events("act_purchase");
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_NE(steps[0].find(R"("e_action":"purchase","e_object":"veyrin_hint_1","e_source":"discount")"),
            std::string::npos)
      << steps[0];
}

TEST_F(PurchasesTest, EachProductIsGrantedByItsKind) {
  LoadAll();
  // The amounts are running totals, not what one product gives. The new user pack, for example,
  // adds 20 hints to the 10 from the first case, which makes 30.
  struct Case {
    std::string id;
    int hints, buckets, tokens, vipLevel;
    std::optional<bool> consumedAsSub;  ///< None: never consumed.
  };
  const Case cases[] = {
      {"veyrin_hint_1", 10, 0, 0, 0, false},
      {"veyrin_new_user_pack_2", 30, 20, 50, 0, false},
      {"veyrin_video_token_2", 30, 20, 100, 0, false},
      {"veyrin_weekly_premium", 30, 20, 100, 1, true},
      {"com.veyrin.paint_unlimitedhints", 30, 20, 100, 1, std::nullopt},
  };
  // Taken once before the loop, so each check sees the sum of all purchases so far. Changing the
  // order of the cases changes the expected numbers.
  const int hints = DataHelper::GetPropCount(PropType::Hint);
  const int buckets = DataHelper::GetPropCount(PropType::Bucket);
  const int tokens = DataHelper::GetPropCount(PropType::VideoToken);
  for (const Case& c : cases) {
    // Only the consumed orders start afresh for each case; the props are left to add up.
    sdk->consumed.clear();
    sdk->PayCallBack(Paid(c.id));
    EXPECT_EQ(DataHelper::GetPropCount(PropType::Hint) - hints, c.hints) << c.id;
    EXPECT_EQ(DataHelper::GetPropCount(PropType::Bucket) - buckets, c.buckets) << c.id;
    EXPECT_EQ(DataHelper::GetPropCount(PropType::VideoToken) - tokens, c.tokens) << c.id;
    EXPECT_EQ(DataHelper::GetVipLevel(), c.vipLevel) << c.id;
    EXPECT_TRUE(DataHelper::IsExistIapInfo(c.id)) << c.id;
    // The unlimited hints product is granted but not consumed. The weekly premium is consumed as a
    // subscription and the three packs as ordinary products.
    ASSERT_EQ(sdk->consumed.size(), c.consumedAsSub ? 1u : 0u) << c.id;
    if (c.consumedAsSub) {
      EXPECT_EQ(sdk->consumed[0].isSub, *c.consumedAsSub) << c.id;
    }
  }
  EXPECT_TRUE(DataHelper::HasUnlimitedhints());
  EXPECT_TRUE(PayManager::IsReceiveSubQueryData);
  ASSERT_EQ(recorder.finishes.size(), std::size(cases));
  EXPECT_EQ(recorder.finishes[0].productType, ProductType::PaintPackage);
}

TEST_F(PurchasesTest, AFailedPaymentGrantsNothing) {
  LoadAll();
  // The first field holds the message here, not a product. The finish event must pass it on as
  // errorMsg and leave the product id empty.
  sdk->PayCallBack({"card declined", "", false, SDK::PayResultType::NormalPay, "", "card declined"});
  ASSERT_EQ(recorder.finishes.size(), 1u);
  EXPECT_EQ(recorder.finishes[0].result, PayFinishArgs::PayResult::Failed);
  EXPECT_EQ(recorder.finishes[0].productId, "");
  EXPECT_EQ(recorder.finishes[0].errorMsg, "card declined");
  EXPECT_TRUE(sdk->consumed.empty());
  EXPECT_TRUE(sdk->purchases.empty());
}

TEST_F(PurchasesTest, AnswersBeforeTheDataLoadedAreAppliedOneAFrameAfterIt) {
  // Nothing is loaded yet, so the results wait in PayManager. The failed one takes a place in the
  // queue as well, which makes three.
  sdk->PayCallBack(Paid("veyrin_hint_1"));
  sdk->PayCallBack({"failed", "", false, SDK::PayResultType::NormalPay, "", ""});
  sdk->PayCallBack(Paid("veyrin_bucket_1"));
  EXPECT_EQ(pay->PendingPayResults(), 3u);
  LoadAll();
  // Read after loading and before the first frame, so the differences below show exactly what the
  // waiting results granted.
  const int hints = DataHelper::GetPropCount(PropType::Hint);
  const int buckets = DataHelper::GetPropCount(PropType::Bucket);
  // One result is applied in each frame, so four frames are enough for three.
  Frames(4);
  EXPECT_EQ(pay->PendingPayResults(), 0u);
  EXPECT_EQ(DataHelper::GetPropCount(PropType::Hint) - hints, 10);
  EXPECT_EQ(DataHelper::GetPropCount(PropType::Bucket) - buckets, 10);
  // The failed result leaves no consumed order, and results applied late raise no finish event.
  EXPECT_EQ(sdk->consumed.size(), 2u);
  EXPECT_TRUE(recorder.finishes.empty());
}

// A discount paid before the offers have loaded used to be consumed with nothing granted; it now waits, unconsumed,
// and is granted and consumed once the offers name its product.
TEST_F(PurchasesTest, ADiscountPaidBeforeTheOffersLoadedIsGrantedOnceTheyDo) {
  LoadAll();
  const int hints = DataHelper::GetPropCount(PropType::Hint);
  const int buckets = DataHelper::GetPropCount(PropType::Bucket);
  const int tokens = DataHelper::GetPropCount(PropType::VideoToken);
  sdk->PayCallBack(Paid("veyrin_discount1"));
  EXPECT_EQ(DataHelper::GetPropCount(PropType::Hint), hints);
  EXPECT_TRUE(sdk->consumed.empty());
  // Offers for another product do not release the waiting payment.
  LoadOffers(Offers("veyrin_discount2", "consume", "1.99"));
  EXPECT_TRUE(sdk->consumed.empty());
  LoadOffers(Offers("veyrin_discount1", "consume", "1.99"));
  // The same offers a second time must not grant again: the hints stay at 8 instead of going to
  // 16, and there is one consumed order.
  LoadOffers(Offers("veyrin_discount1", "consume", "1.99"));
  EXPECT_EQ(DataHelper::GetPropCount(PropType::Hint) - hints, 8);
  EXPECT_EQ(DataHelper::GetPropCount(PropType::Bucket) - buckets, 3);
  EXPECT_EQ(DataHelper::GetPropCount(PropType::VideoToken) - tokens, 2);
  ASSERT_EQ(sdk->consumed.size(), 1u);
  EXPECT_EQ(sdk->consumed[0].productId, "veyrin_discount1");
}

TEST_F(PurchasesTest, ThePurchaseEventPassesTheStoresAmountAsItCame) {
  LoadAll();
  sdk->onRequestPurchaseProductsResult(
      SDK::PriceMap{{"veyrin_hint_1", {"$0.99", "", false, 0, "990000", "USD", "", ""}},
                    {"veyrin_hint_2", {"$1.99", "", false, 0, "n/a", "USD", "", ""}}});
  sdk->PayCallBack(Paid("veyrin_hint_1"));
  sdk->PayCallBack(Paid("veyrin_hint_2"));
  sdk->PayCallBack(Paid("veyrin_hint_4"));  // No store details: no event.
  ASSERT_EQ(sdk->purchases.size(), 2u);
  // The amount of 990000 is passed on as it stands and is not turned into 0.99. An amount that is
  // not a number, such as "n/a", is sent as -1.
  EXPECT_EQ(sdk->purchases[0].name, "990000.0 USD");
  EXPECT_EQ(sdk->purchases[0].json, R"({"sendType":1,"productID":"veyrin_hint_1"})");
  EXPECT_EQ(sdk->purchases[1].name, "-1.0 USD");
}

TEST_F(PurchasesTest, DataReadyStartsTheAdsAppliesCachedPricesAndFinishesTheSubscriptionQuery) {
  class QueryCounter final : public engine::Object {
   public:
    // Stores the number of products of each call, so the length of `ids` also tells how often the
    // query finished.
    void On(const std::shared_ptr<FinishQuerySubscribeArgs>& args) { ids.push_back(args->productIds.size()); }
    std::vector<size_t> ids;
  } counter;
  GameResponse::Iap::onFinishQuerySubscribe.Add(&counter, &QueryCounter::On);
  // Set before the data is reported as ready, because that is when the cached prices are applied.
  sdk->cachedPrices = SDK::PriceMap{{"veyrin_hint_1", {"$0.89", "", false, 0, "890000", "USD", "", ""}}};
  LoadAll();
  GameResponse::Common::onDataInitFinish(std::make_shared<DataInitFinishArgs>());
  // The second report must change nothing: the ads start once and the query finishes once, here
  // with 0 products.
  GameResponse::Common::onDataInitFinish(std::make_shared<DataInitFinishArgs>());
  EXPECT_EQ(sdk->adLogicStarts, 1);
  EXPECT_EQ(pay->GetProductShowPrice("veyrin_hint_1"), "$0.89");
  EXPECT_EQ(counter.ids, (std::vector<size_t>{0}));
  // The counter is a local object, so it has to leave the global event before the test returns.
  GameResponse::Iap::onFinishQuerySubscribe.RemoveAll(&counter);
}

}  // namespace
}  // namespace Tessary::testing
