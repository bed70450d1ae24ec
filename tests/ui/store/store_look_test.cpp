#include <gtest/gtest.h>

// The look fixture first: it names gtest's namespace before the test SDK adds one of ours.
#include "ui/paint/finish/finish_fixture.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "commerce/purchases/pay_manager.h"
#include "engine/io/resources.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/graphics/ui_image.h"
#include "facades/content/net_data_helper.h"
#include "facades/data_manager/data_manager.h"
#include "facades/player/data_helper.h"
#include "support/test_sdk.h"
#include "ui/store/offers/panel_discount_product_pop_view.h"
#include "ui/store/offers/panel_no_ad_tip_view.h"
#include "ui/store/offers/panel_second_day_iap_tip.h"
#include "ui/store/purchase/panel_purchase_loading.h"
#include "ui/store/purchase/purchase_finish_window.h"
#include "ui/store/reward/vip_daily_reward.h"
#include "ui/store/shop/store_window.h"
#include "ui/store/subscribe/panel_subscribe_store.h"
#include "ui/store/subscribe/panel_subscript_expired_tip_view.h"
#include "ui/store/unlock/panel_free_unlock_pic_tip.h"
#include "ui/store/unlock/panel_remove_water_mark_tip.h"
#include "ui/store/unlock/panel_use_video_token_tip.h"
#include "ui/store/unlock/panel_watch_video_to_unlock_pic_tip.h"
#include "ui/store/unlock/window_use_video_token_tip.h"

namespace Tessary::UI {
namespace {

/// The store's windows drawn on each device, with the game's own texts.
class StoreLookTest : public PaintLookTest {
 protected:
  void SetUp() override {
    testing::InstallTestSdk();
    PaintLookTest::SetUp();
    if (IsSkipped()) return;
    std::ifstream file(engine::Resources::Root() / "Data/Language.json");
    std::stringstream text;
    text << file.rdbuf();
    FD::DataManager::Instance()->languageProxy()->LoadBuiltinTables(text.str());
    PayManager::Instance();
  }
  template <typename T>
  void Look(const std::string& name, double seconds = 1.5) {
    StepSeconds(seconds);
    ASSERT_TRUE(Manager().IsWindowShown<T>()) << name;
    Shot(name);
    Manager().HideWindow<T>(false);
    Step();
  }
};

TEST_P(StoreLookTest, StoreAndPurchase) {
  StoreWindow::ShowView(StoreWindow::Source_CoinStoreView::other, StoreWindow::Source_Act_Purchase::other);
  Look<StoreWindow>("store");
  Manager().ShowWindow<Panel_purchase_loading>();
  Look<Panel_purchase_loading>("purchase_loading", 8);
  engine::Ref<PurchaseFinishWindow> finish = PurchaseFinishWindow::ShowPurchaseWindow();
  ASSERT_TRUE(finish);
  finish->SetTokenValue(3, 53);
  finish->SetBucketValue(3, 23);
  finish->SetHintValue(3, 23);
  Look<PurchaseFinishWindow>("purchase_finish");
  ASSERT_TRUE(Panel_SubscribeStore::ShowView({}, "look", StoreWindow::Source_Act_Purchase::other));
  {
    // The benefits stand centred under the title as a block as wide as their longest line, in any language.
    StepSeconds(0.5);
    auto store = Manager().GetWindow<Panel_SubscribeStore>();
    ASSERT_TRUE(store);
    engine::Ref<engine::Node> benefits = store->GetNode().FindDescendant("benefits");
    ASSERT_TRUE(benefits);
    float longest = 0;  // The widest line: its tick, the gap and its text.
    for (size_t i = 0; i < benefits->ChildCount(); ++i) {
      const engine::Node& row = benefits->ChildAt(i);
      const engine::Node& text = row.ChildAt(row.ChildCount() - 1);
      longest = std::max(longest, text.AnchoredPosition().x - text.Pivot().x * text.Size().x +
                                      text.GetComponent<engine::Label>()->PreferredWidth());
    }
    EXPECT_GT(longest, 0);
    EXPECT_NEAR(benefits->Size().x, longest, 2) << device_.name;
  }
  Look<Panel_SubscribeStore>("subscribe_store");
}

TEST_P(StoreLookTest, TheStoreIsAScreenOfItsOwnOverTheHome) {
  // Something dark and loud below, as the home's title, chips and bar are: none of it may show through the store.
  engine::Ref<engine::Node> below = engine::Node::Create("below", root->FindChild("Canvas"));
  below->SetAnchors({0, 0}, {1, 1});
  below->SetSizeDelta({0, 0});
  below->AddComponent<engine::UIImage>()->SetColor(engine::Color::Hex(0x6C8CFF));
  StoreWindow::ShowView(StoreWindow::Source_CoinStoreView::other, StoreWindow::Source_Act_Purchase::other);
  StepSeconds(1.5);
  Step();
  auto pixels = camera_->TargetTexture()->ReadPixels();
  ASSERT_TRUE(pixels) << pixels.message();
  // The left margin, beside the title bar, the cards and the list's foot, is the store's own paper.
  const engine::Rgba paper{0xFB, 0xF8, 0xF4, 255};
  for (int y : {device_.size.y / 10, device_.size.y / 2, device_.size.y * 9 / 10}) {
    EXPECT_TRUE(engine::Near(engine::PixelAt(*pixels, 2, y), paper, 3)) << device_.name << " row " << y;
  }
  Manager().HideWindow<StoreWindow>(false);

  // After a purchase the counters stand in a bar of their own over the title bar of the screen below.
  engine::Ref<PurchaseFinishWindow> finish = PurchaseFinishWindow::ShowPurchaseWindow();
  ASSERT_TRUE(finish);
  finish->SetHintValue(3, 13);
  StepSeconds(1.5);
  Step();
  pixels = camera_->TargetTexture()->ReadPixels();
  ASSERT_TRUE(pixels) << pixels.message();
  // The read rows count from the bottom; the bar is 160 units tall at the top.
  const int band_middle = device_.size.y - static_cast<int>(80 * device_.size.x / 1080.0f);
  EXPECT_TRUE(engine::Near(engine::PixelAt(*pixels, 2, band_middle), paper, 3)) << device_.name;
  Manager().HideWindow<PurchaseFinishWindow>(false);
  engine::Destroy(below);
  Step();
}

TEST_P(StoreLookTest, UnlockAndOfferTips) {
  Panel_WatchVideoToUnlockPicTip::ShowView([] {});
  Look<Panel_WatchVideoToUnlockPicTip>("watch_video_unlock_tip");
  Panel_FreeUnlockPicTip::ShowView(Panel_FreeUnlockPicTip::UnlockPicPropType::videoToken, [] {});
  Look<Panel_FreeUnlockPicTip>("free_unlock_tip");
  Window_UseVideoTokenTip::ShowView([] {}, [] {}, {});
  Look<Window_UseVideoTokenTip>("use_token_choice");
  Panel_UseVideoTokenTip::ShowView(Panel_UseVideoTokenTip::PropToastTipType::videoToken, 5, 4, 500);
  Look<Panel_UseVideoTokenTip>("token_toast", 1);
  Panel_RemoveWaterMarkTip::ShowView([] {});
  Look<Panel_RemoveWaterMarkTip>("remove_watermark_tip");
  Panel_NoAdTipView::ShowView([] {});
  Look<Panel_NoAdTipView>("no_ad_tip", 4);
  Panel_SecondDayIapTip::ShowView([] {});
  Look<Panel_SecondDayIapTip>("second_day_tip", 1);
  Manager().ShowWindow<Panel_SubscriptExpiredTipView>();
  Look<Panel_SubscriptExpiredTipView>("subscription_expired_tip");
}

TEST_P(StoreLookTest, DiscountOffers) {
  DiscountConfig offer;
  offer.discountId = "spring";
  offer.productId = "veyrin_discount_spring";
  offer.titleKey = "Spring bundle";
  offer.descKey = "Hints and buckets at a gentle price";
  offer.endDate = DataHelper::GetNowTimeExactly() + YTime::TimeSpan::FromHours(30);
  Panel_DiscountProductPopView::ShowView(&offer, Panel_DiscountProductPopView::Source_dlg_discount::banner);
  Look<Panel_DiscountProductPopView>("discount_pack");
  offer.type = DiscountPayType::subscribe;
  offer.titleKey = "A week of Premium";
  offer.descKey = "Try Premium for a week at {0}";
  Panel_DiscountProductPopView::ShowView(&offer, Panel_DiscountProductPopView::Source_dlg_discount::banner);
  Look<Panel_DiscountProductPopView>("discount_subscribe");
}

INSTANTIATE_TEST_SUITE_P(Devices, StoreLookTest, ::testing::ValuesIn(kLookDevices),
                         [](const ::testing::TestParamInfo<LookDevice>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Tessary::UI
