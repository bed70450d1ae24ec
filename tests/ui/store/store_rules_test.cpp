/*
 * Checks store rules that can be tested without opening a window: countdown texts, what each plan
 * buys, how long the token toast counts, the discount pop-up's daily record and when the banner
 * may show. The first three call static functions directly; the last two use the commerce fixture
 * with its loaded data and test SDK. The pop-up remembers its day in a static cache as well as in
 * a preference, so the cache is cleared around each StoreDataTest and also midway, to act out a
 * new start of the game.
 */
#include <gtest/gtest.h>

#include "commerce/commerce_fixture.h"
#include "commerce/purchases/pay_manager.h"
#include "common/events/game_response_common.h"
#include "common/events/payloads/common_args.h"
#include "common/prefs/game_prefs.h"
#include "facades/player/data_helper.h"
#include "ui/store/banner/ad_banner_ui_ctrl.h"
#include "ui/store/offers/panel_discount_product_pop_view.h"
#include "ui/store/shop/store_discount_item.h"
#include "ui/store/subscribe/subscribe_item.h"
#include "ui/store/unlock/panel_use_video_token_tip.h"

namespace Tessary::testing {
namespace {

using UI::Panel_DiscountProductPopView;

TEST(StoreRulesTest, CountdownsReadHoursUnboundedAndStopAtZero) {
  struct Case {
    double seconds;
    const char* text;
  };
  // Hours are not carried into days, so 100 hours read as 100. Part seconds are cut off, not
  // rounded: 3.9 reads 03. A time already past reads as zero.
  const Case cases[] = {{100 * 3600 + 5 * 60 + 7, "100:05:07"},
                        {100 * 3600 + 2 * 60 + 3.9, "100:02:03"},
                        {59, "00:00:59"},
                        {0, "00:00:00"},
                        {-30, "00:00:00"}};
  for (const Case& c : cases) {
    // The store's item and the pop-up have a formatter each, and the two must agree on all the
    // cases.
    EXPECT_EQ(UI::StoreDiscountItem::FormatCountdown(c.seconds), c.text) << c.seconds;
    EXPECT_EQ(Panel_DiscountProductPopView::FormatTime(c.seconds), c.text) << c.seconds;
  }
}

TEST(StoreRulesTest, EachPlanBuysItsProductAndReportsItsObject) {
  using Object = StatisticsHelper_New::Object_SubscribeStore;
  struct Case {
    UI::SubscribeType type;
    ProductName product;
    int factor;
  };
  // The last row casts 7, which matches none of the named plans, and expects the weekly product
  // with factor 0 as the fallback.
  const Case cases[] = {{UI::SubscribeType::Week, ProductName::weekly_premium, 0},
                        {UI::SubscribeType::Month, ProductName::monthly_premium, 2},
                        {UI::SubscribeType::Year, ProductName::yearly_premium, 5},
                        {UI::SubscribeType::Forever, ProductName::forever_premium, 10},
                        {static_cast<UI::SubscribeType>(7), ProductName::weekly_premium, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(UI::SubscribeItem::ProductOf(c.type), c.product) << static_cast<int>(c.type);
    EXPECT_EQ(UI::SubscribeItem::ReferenceFactorOf(c.type), c.factor) << static_cast<int>(c.type);
  }
  // With no item at all the reported object is monthly, unlike the weekly fallback for an unknown
  // type.
  EXPECT_EQ(UI::SubscribeItem::ObjectOf(nullptr), Object::monthly);
}

TEST(StoreRulesTest, TheTokenToastCountsLongerForBiggerChangesUpToTwiceAsLong) {
  using Toast = UI::Panel_UseVideoTokenTip;
  // The expected values fit 2 s plus 0.002 s for each unit of change, in either direction, up to 4
  // s. A change of 500 gives 2 + 1 = 3 s; one of 3000 would give 8 s and is held at 4.
  EXPECT_FLOAT_EQ(Toast::CountSeconds(4, 4), 2.f);
  EXPECT_FLOAT_EQ(Toast::CountSeconds(5, 4), 2.002f);
  EXPECT_FLOAT_EQ(Toast::CountSeconds(0, 500), 3.f);
  EXPECT_FLOAT_EQ(Toast::CountSeconds(3000, 0), 4.f);
}

class StoreDataTest : public CommerceTest {
 protected:
  void SetUp() override {
    CommerceTest::SetUp();
    // The cache is static, so a day left in it by an earlier test would otherwise decide the
    // answers here.
    Panel_DiscountProductPopView::ResetShowTimeCache();
  }
  void TearDown() override {
    Panel_DiscountProductPopView::ResetShowTimeCache();
    CommerceTest::TearDown();
  }
};

TEST_F(StoreDataTest, TheDiscountPopUpKeepsItsDayOnceADayWithoutLeadingZeros) {
  LoadAll();
  const YTime::DateTime now = DataHelper::GetNowTimeExactly();
  // Never shown, and a text that does not read, count as a day long past.
  EXPECT_FALSE(Panel_DiscountProductPopView::HadShownToday());
  Game::GamePrefs::SetString(Panel_DiscountProductPopView::kLastShownKey, "soon");
  EXPECT_FALSE(Panel_DiscountProductPopView::HadShownToday());
  Panel_DiscountProductPopView::ResetShowTimeCache();

  const YTime::DateTime jan5 = *YTime::DateTime::FromParts(2026, 1, 5, 9, 30);
  Panel_DiscountProductPopView::SetShowTime(jan5);
  // Month and day are written without padding: 2026-1-5, not 2026-01-05.
  EXPECT_EQ(Game::GamePrefs::GetString(Panel_DiscountProductPopView::kLastShownKey), "2026-1-5");
  // A second show on the same day does not write the preference again.
  Game::GamePrefs::SetString(Panel_DiscountProductPopView::kLastShownKey, "marker");
  // Five hours after 9:30 is 14:30, still 5 January. Had the day been written again, it would have
  // replaced the marker.
  Panel_DiscountProductPopView::SetShowTime(jan5 + YTime::TimeSpan::FromHours(5));
  EXPECT_EQ(Game::GamePrefs::GetString(Panel_DiscountProductPopView::kLastShownKey), "marker");

  // Yesterday's record, read at a new start, lets it show again today; today's does not.
  const YTime::DateTime yesterday = now - YTime::TimeSpan::FromDays(1);
  // Built from the date's parts in the same unpadded form that SetShowTime writes. Taking a whole
  // day off first keeps this right on the first of a month.
  Game::GamePrefs::SetString(Panel_DiscountProductPopView::kLastShownKey, std::to_string(yesterday.Year()) + "-" +
                                                                              std::to_string(yesterday.Month()) + "-" +
                                                                              std::to_string(yesterday.Day()));
  Panel_DiscountProductPopView::ResetShowTimeCache();
  EXPECT_FALSE(Panel_DiscountProductPopView::HadShownToday());
  Panel_DiscountProductPopView::SetShowTime(now);
  // With the cache emptied, the answer has to come from the saved preference, as it would after a
  // restart.
  Panel_DiscountProductPopView::ResetShowTimeCache();
  EXPECT_TRUE(Panel_DiscountProductPopView::HadShownToday());
}

TEST_F(StoreDataTest, UnlimitedHintsKeepTheBannerAwayAtTheNextPicture) {
  LoadAll();
  engine::Ref<UI::AdBannerUICtrl> banner = UI::AdBannerUICtrl::Instance();
  ASSERT_TRUE(banner);
  // The event that announces loaded data is raised by hand here, and the banner is expected to be
  // allowed after it.
  GameResponse::Common::onDataInitFinish(std::make_shared<DataInitFinishArgs>());
  EXPECT_TRUE(banner->CanShowAdBanner());
  // Created before the SDK's callback arrives, so that there is a manager to take the purchase in.
  PayManager::Instance();
  sdk->PayCallBack({"com.veyrin.paint_unlimitedhints", "", true, SDK::PayResultType::NormalPay, "", ""});
  ASSERT_TRUE(DataHelper::HasUnlimitedhints());
  EXPECT_FALSE(banner->CanShowAdBanner());
  // The painting screen asks for the banner again when the next picture opens: it stays hidden.
  banner->SetPaintViewCondition(false);
  banner->SetPaintViewCondition(true);
  // This reads whether the banner is actually up, where CanShowAdBanner above tells whether it may
  // be.
  EXPECT_FALSE(banner->CurrentBannerAdStatus());
}

}  // namespace
}  // namespace Tessary::testing
