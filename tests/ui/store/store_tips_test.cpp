/*
 * Drives the store's tip and offer windows as a player would: a test shows a window through its
 * static ShowView, steps the clock past the entry, finds nodes by name, clicks them and checks
 * what came out. Results leave the windows by two routes, callbacks handed to ShowView and
 * purchase requests raised on the static UIBridge event. The fixture registers a Buyer on that
 * event in SetUp and takes it off in TearDown, so a test can read a request and answer it itself.
 * StoreLinksTest adds a recording SDK, installed ahead of the base set-up.
 */
#include <gtest/gtest.h>

#include "commerce/purchases/product_types.h"
#include "common/events/payloads/ui_bridge_args.h"
#include "common/events/ui_bridge.h"
#include "common/prefs/game_prefs.h"
#include "engine/core/settings.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/widgets/button.h"
#include "facades/player/data_helper.h"
#include "ui/store/offers/discount_panels.h"
#include "ui/store/offers/panel_discount_product_pop_view.h"
#include "ui/store/offers/panel_second_day_iap_tip.h"
#include "ui/store/unlock/panel_free_unlock_pic_tip.h"
#include "ui/store/unlock/window_use_video_token_tip.h"
#include "ui/widgets/feedback/feedback_fixture.h"

// After the fixture, whose names of the test library it would otherwise hide.
#include "support/test_sdk.h"

namespace Tessary::UI {
namespace {

/// Keeps the purchase requests that the windows raise.
class Buyer final : public engine::Object {
 public:
  // Holds copies, so a request and the success handler inside it can still be used after the event
  // has returned.
  std::vector<RequestPurchaseProductArgs> requests;
  void OnRequest(const std::shared_ptr<RequestPurchaseProductArgs>& args) { requests.push_back(*args); }
};

class StoreTipsTest : public FeedbackTest {
 protected:
  void SetUp() override {
    FeedbackTest::SetUp();
    buyer = engine::New<Buyer>();
    UIBridge::onRequestPurchaseProduct.Add(buyer.Get(), &Buyer::OnRequest);
  }
  void TearDown() override {
    // The event is static and outlives the test, so without this the Buyer of a finished test
    // would stay registered for the next one.
    UIBridge::onRequestPurchaseProduct.RemoveAll(buyer.Get());
    FeedbackTest::TearDown();
  }
  // A missing node reads as not interactable instead of crashing. The second-day test expects both
  // false and true of the same button, which also proves that the name is found.
  static bool Interactable(const engine::Ref<engine::Node>& node) {
    return node && node->GetComponent<engine::Button>()->Interactable();
  }

  engine::Ref<Buyer> buyer;
};

TEST_F(StoreTipsTest, TheFreeUnlockTipCountsAsSeenAtOnceAndSpendsOnlyOnOk) {
  int spent = 0;
  Panel_FreeUnlockPicTip::ShowView(Panel_FreeUnlockPicTip::UnlockPicPropType::videoToken, [&spent] { ++spent; });
  StepSeconds(1);
  // Showing the tip is enough to mark it as seen; no button has been pressed yet.
  EXPECT_TRUE(Panel_FreeUnlockPicTip::GetHasShowThisTipView());
  engine::Ref<Panel_FreeUnlockPicTip> tip = Manager().GetWindow<Panel_FreeUnlockPicTip>();
  ASSERT_TRUE(tip);
  EXPECT_EQ(Find(*tip, "btn_txt")->GetComponent<engine::Label>()->Text(), "Skip Ads");
  Click(Find(*tip, "btn_close"));
  StepSeconds(1);
  EXPECT_EQ(spent, 0);

  Panel_FreeUnlockPicTip::ShowView(Panel_FreeUnlockPicTip::UnlockPicPropType::videoToken, [&spent] { ++spent; });
  StepSeconds(1);
  // `tip` was fetched during the first show, so this relies on the second show reusing that window
  // instance.
  Click(Find(*tip, "btn_ok"));
  StepSeconds(1);
  // The first press has had a second to take the tip down, so a late second press on the same
  // button must not spend again: the count stays at 1 for this show.
  Click(Find(*tip, "btn_ok"));
  EXPECT_EQ(spent, 1);
}

TEST_F(StoreTipsTest, TheTokenChoiceShowsTheLoadingButtonWhileNoAdIsReady) {
  Window_UseVideoTokenTip::ShowView([] {}, [] {}, {});
  StepSeconds(1);
  engine::Ref<Window_UseVideoTokenTip> choice = Manager().GetWindow<Window_UseVideoTokenTip>();
  ASSERT_TRUE(choice);
  // The two buttons stand in for each other, so both are checked: one hidden, the other shown.
  EXPECT_FALSE(Find(*choice, "btn_cancel")->ActiveSelf());
  EXPECT_TRUE(Find(*choice, "btn_loadingAd")->ActiveSelf());
}

TEST_F(StoreTipsTest, TheSecondDayTipOffersTheVideoAfterItsCountdownAndClosingWatchesNothing) {
  int watched = 0;
  Panel_SecondDayIapTip::ShowView([&watched] { ++watched; });
  StepSeconds(0.5);
  engine::Ref<Panel_SecondDayIapTip> tip = Manager().GetWindow<Panel_SecondDayIapTip>();
  ASSERT_TRUE(tip);
  EXPECT_FALSE(Interactable(Find(*tip, "videoBtn")));
  // Half a second in, no full second has been counted off, so the text still names the whole
  // three.
  EXPECT_EQ(Find(*tip, "noticeTxt")->GetComponent<engine::Label>()->Text(), "The video will be ready in 3s...");
  // Brings the total to 3.5 seconds, clear of the end of the countdown.
  StepSeconds(3);
  EXPECT_TRUE(Interactable(Find(*tip, "videoBtn")));
  EXPECT_EQ(Find(*tip, "title")->GetComponent<engine::Label>()->Text(), "Woo hoo!");
  Click(Find(*tip, "closeBtn"));
  StepSeconds(1);
  EXPECT_EQ(watched, 0);
  // A new show counts down from 3 again.
  Panel_SecondDayIapTip::ShowView([&watched] { ++watched; });
  StepSeconds(0.5);
  EXPECT_FALSE(Interactable(Find(*tip, "videoBtn")));
}

TEST_F(StoreTipsTest, TheSubscriptionOfferBuysTheCheapWeekWhateverItsIdAndNamesThePriceInItsText) {
  DiscountConfig offer;
  offer.discountId = "week";
  // An id that belongs to no weekly plan: the price and the request checked below must come from
  // the subscribe type, not from this field.
  offer.productId = "some_other_id";
  offer.type = DiscountPayType::subscribe;
  offer.descKey = "Premium for a week at {0}";
  offer.endDate = DataHelper::GetNowTimeExactly() + YTime::TimeSpan::FromHours(2);
  Panel_DiscountProductPopView::ShowView(&offer, Panel_DiscountProductPopView::Source_dlg_discount::banner);
  StepSeconds(1);
  engine::Ref<Panel_DiscountProductPopView> view = Manager().GetWindow<Panel_DiscountProductPopView>();
  ASSERT_TRUE(view);
  // Read from the product data rather than written out, so the check on the text follows whatever
  // price is configured. The {0} in the description is where it lands.
  const std::string price = DataHelper::GetProductShowPrice(ProductName::CheapSubscribe_Weekly).value_or("");
  EXPECT_EQ(Find(*view, "s_tip")->GetComponent<engine::Label>()->Text(), "Premium for a week at " + price);
  Click(Find(*view, "s_pay"));
  // Fatal, because the lines below index the first request.
  ASSERT_EQ(buyer->requests.size(), 1u);
  EXPECT_EQ(buyer->requests[0].productName, ProductName::CheapSubscribe_Weekly);
  EXPECT_FALSE(buyer->requests[0].isDiscount);
  EXPECT_EQ(buyer->requests[0].purchaseSource, Source_Act_Purchase::discount);
  // Plays the part of a completed payment: the window put its own closing step into the request,
  // and nothing else here tells it that the purchase went through.
  buyer->requests[0].onPaySuccessHandler();
  StepSeconds(1);
  EXPECT_FALSE(Manager().IsWindowShown<Panel_DiscountProductPopView>());
}

/// The same windows over a native side that records the pages it opens.
class StoreLinksTest : public StoreTipsTest {
 protected:
  void SetUp() override {
    sdk = testing::InstallTestSdk();
    StoreTipsTest::SetUp();
    // The host that the legal pages' addresses are built on; the expected strings below contain
    // it.
    ASSERT_TRUE(engine::Settings::DeclareText(R"({"web.site_host": {"value": "site.test"}})", "the test"));
  }
  engine::Ref<testing::TestSdk> sdk;
};

TEST_F(StoreLinksTest, TheSubscriptionOffersLegalButtonsOpenTheirPages) {
  DiscountConfig offer;
  offer.productId = "veyrin_discounted_weekly_premium";
  offer.type = DiscountPayType::subscribe;
  Panel_DiscountProductPopView::ShowView(&offer, Panel_DiscountProductPopView::Source_dlg_discount::banner);
  StepSeconds(1);
  engine::Ref<Panel_DiscountProductPopView> view = Manager().GetWindow<Panel_DiscountProductPopView>();
  ASSERT_TRUE(view);
  Click(Find(*view, "s_privacy"));
  Click(Find(*view, "s_terms"));
  // Each record is the page title, a space and the address. Comparing the whole list also checks
  // the order and that no other page was opened.
  EXPECT_EQ(sdk->webViews, (std::vector<std::string>{"Privacy Policy https://site.test/topic/privacy",
                                                     "Terms of Use https://site.test/topic/terms"}));
  view->Hide(false);
}

TEST_F(StoreTipsTest, AnOfferWithoutAPictureKeepsItsGiftTileAndLoadingMark) {
  DiscountConfig offer;
  offer.productId = "veyrin_discount_pack";
  offer.endDate = DataHelper::GetNowTimeExactly() + YTime::TimeSpan::FromHours(2);
  Panel_DiscountProductPopView::ShowView(&offer, Panel_DiscountProductPopView::Source_dlg_discount::banner);
  StepSeconds(1);
  engine::Ref<Panel_DiscountProductPopView> view = Manager().GetWindow<Panel_DiscountProductPopView>();
  ASSERT_TRUE(view);
  // No picture is given and none arrives, so the loading mark must still stand after the entry,
  // with no texture in the picture's place.
  EXPECT_TRUE(Find(*view, "p_loading")->ActiveSelf());
  EXPECT_FALSE(Find(*view, "p_picture_net")->GetComponent<engine::RawImage>()->HasTexture());
  view->Hide(false);
}

}  // namespace
}  // namespace Tessary::UI
