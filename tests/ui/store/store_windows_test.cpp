/*
 * Checks the store, purchase, reward and membership windows against a loaded player by clicking
 * their nodes and stepping the clock. Player data is changed directly through DataHelper and the
 * data proxies, while payment results and server settings are fed in as GameResponse events, so no
 * real payment or network answer is involved. Timing is central: several windows ignore presses
 * during their entry, and claims run an animation before the window leaves, so the waits between
 * steps are part of what is tested. Windows are reused between shows, and a reference kept by a
 * test stays readable after its window has been hidden.
 */
#include <gtest/gtest.h>

#include "commerce/purchases/pay_manager.h"
#include "common/events/game_response_common.h"
#include "common/events/game_response_net_load.h"
#include "common/events/payloads/common_args.h"
#include "common/events/payloads/net_load_args.h"
#include "common/events/payloads/ui_bridge_args.h"
#include "common/events/ui_bridge.h"
#include "data/props/user_prop_data_proxy.h"
#include "data/purchases/gzo_data_proxy.h"
#include "data/records/content_records.h"
#include "engine/core/color.h"
#include "engine/core/input.h"
#include "engine/ui/events/pointer_event.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/widgets/button.h"
#include "facades/data_manager/data_manager.h"
#include "facades/player/data_helper.h"
#include "net/config/server_config.h"
#include "ui/popups/popup_fixture.h"
#include "ui/popups/scheduler/check_to_show_pop_window_ctrl.h"
#include "ui/store/offers/panel_no_ad_tip_view.h"
#include "ui/store/purchase/panel_purchase_loading.h"
#include "ui/store/purchase/purchase_finish_window.h"
#include "ui/store/reward/vip_daily_reward.h"
#include "ui/store/shop/store_discount_item.h"
#include "ui/store/shop/store_window.h"
#include "ui/store/subscribe/panel_subscribe_store.h"
#include "ui/store/subscribe/panel_subscript_expired_tip_view.h"
#include "ui/store/subscribe/sub_store_items.h"

namespace Tessary::UI {
namespace {

/// The store's windows over a fresh player whose data has loaded.
class StoreWindowsTest : public PopupTest {
 protected:
  void SetUp() override {
    PopupTest::SetUp();
    // The product map, for the packs and their prices.
    PayManager::Instance();
  }
  // A missing node gives a marker text, so a wrong name shows up as a readable mismatch instead of
  // a null access.
  static std::string TextOf(const engine::Ref<engine::Node>& node) {
    return node ? node->GetComponent<engine::Label>()->Text() : std::string("<missing>");
  }
  // Searches below `parent` rather than the whole window, so that a label name used in several
  // tiles resolves to the one in the tile that is meant.
  static std::string TextIn(const engine::Component& window, std::string_view parent, std::string_view name) {
    engine::Ref<engine::Node> node = Find(window, parent);
    return node ? TextOf(node->FindDescendant(name)) : std::string("<missing>");
  }
  // Reports nothing back, since a show may be refused, as it is for members; callers check
  // IsWindowShown when that matters.
  static void OpenStore() {
    StoreWindow::ShowView(StoreWindow::Source_CoinStoreView::other, StoreWindow::Source_Act_Purchase::other);
    StepSeconds(1);
  }
};

TEST_F(StoreWindowsTest, TheStoreHidesTheNewPlayerPackOnceItIsBoughtAndShowsNothingToMembers) {
  OpenStore();
  engine::Ref<StoreWindow> store = Manager().GetWindow<StoreWindow>();
  ASSERT_TRUE(store && Manager().IsWindowShown<StoreWindow>());
  EXPECT_TRUE(Find(*store, "item_newUser")->ActiveSelf());
  // The layout's discount decoration: 80% off the new player's $1.99, and a fifth more than 300 tokens would cost.
  EXPECT_EQ(TextIn(*store, "item_newUser", "lb_originPrice"), "$9.95");
  EXPECT_EQ(TextIn(*store, "item_token4", "lb_discountCount"), "x200");

  // Writes the purchase record directly, without a payment event. The store is then hidden and
  // opened again, so the tile is judged on what a fresh show reads.
  DataHelper::RecordIapInfo("veyrin_new_user_pack_2");
  Manager().HideWindow<StoreWindow>(false);
  Step();
  OpenStore();
  EXPECT_FALSE(Find(*store, "item_newUser")->ActiveSelf());
  Manager().HideWindow<StoreWindow>(false);
  Step();

  FD::DataManager::Instance()->gzoDataProxy()->SetVirtualVipLevel(3);
  // Confirms that the level really makes the player a member; otherwise the check that the store
  // stays away would fail for a misleading reason.
  ASSERT_TRUE(DataHelper::IsVipOrSuperVip());
  OpenStore();
  EXPECT_FALSE(Manager().IsWindowShown<StoreWindow>());
}

TEST_F(StoreWindowsTest, TheOffersTitleStandsAlignedWithItsText) {
  OpenStore();
  engine::Ref<StoreWindow> store = Manager().GetWindow<StoreWindow>();
  ASSERT_TRUE(store);
  engine::Ref<StoreDiscountItem> block = Find(*store, "normalDiscount")->GetComponent<StoreDiscountItem>();
  ASSERT_TRUE(block);
  auto align = [&](std::string_view label) {
    return Find(*store, "normalDiscount")->FindDescendant(label)->GetComponent<engine::Label>()->GetHorizontalAlign();
  };
  // A text of one short line is centred, a longer one stands left; its title goes with it either way.
  for (const char* desc : {"Short", "Hints and buckets at a gentle price, for a week of calm painting"}) {
    // Lives for one pass of the loop while the block is given its address, so the alignments are
    // read before the pass ends.
    DiscountConfig offer;
    offer.productId = "veyrin_discount1";
    offer.titleKey = "Winter bundle";
    offer.descKey = desc;
    offer.endDate = DataHelper::GetNowTimeExactly() + YTime::TimeSpan::FromHours(30);
    block->SetData(&offer, store);
    EXPECT_EQ(align("lb_title"), align("lb_desc")) << desc;
  }
  // The loop ends on the long text, so this pins the side it takes; the comparisons inside the
  // loop say only that the two labels agree.
  EXPECT_EQ(align("lb_desc"), engine::HorizontalAlign::Left);
}

TEST_F(StoreWindowsTest, APackBoughtWhileTheStoreIsOpenClosesItAtOnce) {
  OpenStore();
  ASSERT_TRUE(Manager().IsWindowShown<StoreWindow>());
  // Props from elsewhere leave it open.
  DataHelper::AddHintCount(1, PropChangedReason::DailyReward);
  Step();
  EXPECT_TRUE(Manager().IsWindowShown<StoreWindow>());
  // The same call as before with another reason: it is the Purchase reason that closes the store,
  // not the change in the number of hints.
  DataHelper::AddHintCount(25, PropChangedReason::Purchase);
  Step();
  EXPECT_FALSE(Manager().IsWindowShown<StoreWindow>());
}

TEST_F(StoreWindowsTest, TheFinishWindowShowsOnlyTheBoughtRowsAndIgnoresAClaimDuringItsEntry) {
  engine::Ref<PurchaseFinishWindow> finish = PurchaseFinishWindow::ShowPurchaseWindow();
  ASSERT_TRUE(finish);
  // The arguments are the totals before and after the purchase. The row shows the difference, 28 -
  // 3 = 25, while the counter starts at 3 and reaches 28 once the claim has played.
  finish->SetHintValue(3, 28);
  Step();
  EXPECT_TRUE(Find(*finish, "row_hint")->ActiveSelf());
  EXPECT_FALSE(Find(*finish, "row_bucket")->ActiveSelf());
  EXPECT_FALSE(Find(*finish, "row_token")->ActiveSelf());
  EXPECT_EQ(TextOf(Find(*finish, "lb_hint")), "25");
  EXPECT_EQ(TextIn(*finish, "hint_counter", "hint_counter_count"), "3");
  // One step after the show the entry is still running, so this press must leave the panel
  // standing.
  Click(Find(*finish, "btn_claim"));
  EXPECT_TRUE(Find(*finish, "m_mainPanel")->ActiveSelf());

  StepSeconds(1);
  Click(Find(*finish, "btn_claim"));
  // No step lies between the press and this check: an accepted claim hides the panel at once,
  // before its icons have flown.
  EXPECT_FALSE(Find(*finish, "m_mainPanel")->ActiveSelf());
  // The hint flies in, counts up to the new total, and the window goes.
  ASSERT_TRUE(StepUntil([] { return !Manager().IsWindowShown<PurchaseFinishWindow>(); }, 60 * 8));
  // Read after the window has gone; `finish` keeps its nodes reachable, so the counter still holds
  // its final value.
  EXPECT_EQ(TextIn(*finish, "hint_counter", "hint_counter_count"), "28");
}

TEST_F(StoreWindowsTest, APurchaseDuringTheClaimsFlightIsClaimedInTurnAndTheWindowStillGoes) {
  // A second purchase while the first claim's icons fly: its own prop, then the same prop again.
  CheckToShowPopWindowCtrl::Instance();
  for (const bool sameProp : {false, true}) {
    SCOPED_TRACE(sameProp ? "the same prop" : "another prop");
    // Baselines are taken anew in each pass, because the second pass starts with the props that
    // the first one added.
    const int hints = DataHelper::GetHintCount();
    const int buckets = DataHelper::GetBucketCount();
    // Nothing in this test shows the finish window by hand: a prop change with the Purchase reason
    // brings it up.
    DataHelper::AddHintCount(5, PropChangedReason::Purchase);
    engine::Ref<PurchaseFinishWindow> finish = Manager().GetWindow<PurchaseFinishWindow>();
    ASSERT_TRUE(finish);
    StepSeconds(1);
    Click(Find(*finish, "btn_claim"));
    // Lands the second purchase in the middle of the first claim's flight, after the panel has
    // hidden and before the window starts to leave.
    StepSeconds(0.7);
    if (sameProp) {
      DataHelper::AddHintCount(5, PropChangedReason::Purchase);
    } else {
      DataHelper::AddBucketCount(3, PropChangedReason::Purchase);
    }
    Step();
    // The window stays, or shows again, and the player can always claim what is left and see it go.
    for (int claims = 0; claims < 4 && Manager().IsWindowShown<PurchaseFinishWindow>(); ++claims) {
      // Gives a window that has come up again time to finish its entry, during which a claim would
      // be ignored.
      StepSeconds(1);
      // The panel is hidden while a claim is in flight, so a round may find nothing to press and
      // just waits for that claim to end.
      if (Find(*finish, "m_mainPanel")->ActiveInHierarchy()) Click(Find(*finish, "btn_claim"));
      // The result is dropped on purpose: running out of steps here is not a failure in itself, as
      // the check after the loop decides whether the window goes.
      StepUntil([&] { return !finish->IsPending(); }, 60 * 8);
    }
    EXPECT_TRUE(StepUntil([] { return !Manager().IsWindowShown<PurchaseFinishWindow>(); }, 60 * 8));
    // The props are granted when they are added and the claim merely animates them, so claiming
    // twice must not add them again. With the same prop the totals rise by 5 + 5 = 10 hints and no
    // buckets; with another prop, by 5 hints and 3 buckets.
    EXPECT_EQ(DataHelper::GetHintCount(), hints + (sameProp ? 10 : 5));
    EXPECT_EQ(DataHelper::GetBucketCount(), buckets + (sameProp ? 0 : 3));
  }
}

TEST_F(StoreWindowsTest, APurchaseThatLandsWhileTheFinishWindowLeavesShowsItAgainForItsOwnRows) {
  // Brings up the controller before the purchase, so that it is there to react to the prop change
  // and show the finish window.
  CheckToShowPopWindowCtrl::Instance();
  DataHelper::AddHintCount(5, PropChangedReason::Purchase);
  engine::Ref<PurchaseFinishWindow> finish = Manager().GetWindow<PurchaseFinishWindow>();
  ASSERT_TRUE(finish);
  StepSeconds(1);
  Click(Find(*finish, "btn_claim"));
  // Once nothing is pending the claim's animation is over and the window begins to leave. The
  // short step that follows puts the new purchase inside that exit.
  ASSERT_TRUE(StepUntil([&] { return !finish->IsPending(); }, 60 * 8));
  StepSeconds(0.1);
  const int buckets = DataHelper::GetBucketCount();
  DataHelper::AddBucketCount(3, PropChangedReason::Purchase);
  // Long enough for the interrupted exit to have run out, so a window still shown now has truly
  // come back and is not just on its way out.
  StepSeconds(2);
  ASSERT_TRUE(Manager().IsWindowShown<PurchaseFinishWindow>());
  // The manager's record and the scene are checked separately, since a window could count as shown
  // while its nodes had been switched off by the old exit.
  EXPECT_TRUE(finish->GetNode().ActiveInHierarchy());
  EXPECT_TRUE(Find(*finish, "m_mainPanel")->ActiveInHierarchy());
  EXPECT_TRUE(Find(*finish, "row_bucket")->ActiveSelf());
  // The hints were claimed in the first round, so their row must not return beside the buckets.
  EXPECT_FALSE(Find(*finish, "row_hint")->ActiveSelf());
  EXPECT_EQ(TextOf(Find(*finish, "lb_bucket")), "3");
  Click(Find(*finish, "btn_claim"));
  ASSERT_TRUE(StepUntil([] { return !Manager().IsWindowShown<PurchaseFinishWindow>(); }, 60 * 8));
  EXPECT_EQ(TextIn(*finish, "bucket_counter", "bucket_counter_count"), std::to_string(buckets + 3));
}

TEST_F(StoreWindowsTest, TheNoAdTipSaysSorryAfterThreeSecondsAndClosesOnlyOnASuccessfulPurchase) {
  Panel_NoAdTipView::ShowView([] {});
  StepSeconds(1);
  engine::Ref<Panel_NoAdTipView> tip = Manager().GetWindow<Panel_NoAdTipView>();
  ASSERT_TRUE(tip);
  EXPECT_EQ(TextOf(Find(*tip, "title")), "Oops!");
  EXPECT_EQ(TextOf(Find(*tip, "noticeTxt")), "Currently no videos available.");
  EXPECT_FALSE(Find(*tip, "videoBtn")->GetComponent<engine::Button>()->Interactable());
  // Makes 3.5 seconds since the show, past the point at which the notice changes.
  StepSeconds(2.5);
  EXPECT_EQ(TextOf(Find(*tip, "noticeTxt")),
            "Sorry for the unavailable video. Check the special offer we've prepared for you!");

  for (auto result : {PayFinishArgs::PayResult::Failed, PayFinishArgs::PayResult::Cancel}) {
    auto args = std::make_shared<PayFinishArgs>();
    args->result = result;
    GameResponse::Common::OnPayFinish(args);
    // Leaves time for a wrong close to take effect; checking straight after the event could miss
    // one that is still animating.
    StepSeconds(0.5);
    EXPECT_TRUE(Manager().IsWindowShown<Panel_NoAdTipView>());
  }
  auto success = std::make_shared<PayFinishArgs>();
  success->result = PayFinishArgs::PayResult::Success;
  // The tip hears of the result through this shared event, so the test needs no purchase request
  // of its own.
  GameResponse::Common::OnPayFinish(success);
  StepSeconds(1);
  EXPECT_FALSE(Manager().IsWindowShown<Panel_NoAdTipView>());
}

TEST_F(StoreWindowsTest, TheDailyRewardFliesItsPropsInAndHidesItselfWhenNothingWaits) {
  // Nothing waiting: the window takes itself down and grants nothing.
  const int hints = DataHelper::GetHintCount();
  Manager().ShowWindow<VipDailyReward>();
  StepSeconds(1);
  EXPECT_FALSE(Manager().IsWindowShown<VipDailyReward>());

  const PackageReward* pack = DataHelper::GetDailyPackageReward();
  // A pack without hints would make the later checks on the text and the count meaningless.
  ASSERT_TRUE(pack && pack->hintCount > 0);
  // Puts a daily reward in waiting without having to move the clock on by a day.
  FD::DataManager::Instance()->userPropData()->SetDailyHintRewardWaitingForTest();
  engine::Ref<VipDailyReward> reward = Manager().ShowWindow<VipDailyReward>();
  ASSERT_TRUE(reward);
  StepSeconds(0.2);
  // A press during the entry is ignored.
  Click(Find(*reward, "m_btn"));
  EXPECT_TRUE(DataHelper::IsCanGatherDailyHintReward());
  StepSeconds(1);
  EXPECT_EQ(TextOf(Find(*reward, "m_hintsText")), "x" + std::to_string(pack->hintCount));
  Click(Find(*reward, "m_btn"));
  // The press settles the claim at once: the reward stops waiting and the hints are added before
  // any icon moves. What follows is display, so a window cut short would not lose the reward.
  EXPECT_FALSE(DataHelper::IsCanGatherDailyHintReward());
  EXPECT_EQ(DataHelper::GetHintCount(), hints + pack->hintCount);
  // The counter keeps the old count until the icon arrives, then counts up.
  StepSeconds(0.3);
  EXPECT_EQ(TextIn(*reward, "hint_counter", "hint_count"), std::to_string(hints));
  ASSERT_TRUE(StepUntil([] { return !Manager().IsWindowShown<VipDailyReward>(); }, 60 * 8));
  EXPECT_EQ(TextIn(*reward, "hint_counter", "hint_count"), std::to_string(hints + pack->hintCount));
}

TEST_F(StoreWindowsTest, TheOneTimePlanTakesTheYearlyPlacesUnderItsSwitchAndTheBackKeyClosesOnce) {
  // Brings up the configuration singleton before the event below is raised, so that it is there to
  // take in the new group.
  ServerConfig::Instance();
  auto config = std::make_shared<FinishLoadGroupConfigArgs>();
  config->globalConfig["premium_onetime_test"] = "B";
  GameResponse::NetLoad::onFinishLoadGroupConfig(config);
  std::vector<ProductName> bought;
  // Serves only as the listener's owner, the handle by which the lambda is taken off again at the
  // end.
  engine::Object buyer;
  UIBridge::onRequestPurchaseProduct.Add(&buyer, [&bought](const std::shared_ptr<RequestPurchaseProductArgs>& args) {
    bought.push_back(args->productName);
  });
  int closed = 0;
  ASSERT_TRUE(
      Panel_SubscribeStore::ShowView([&closed] { ++closed; }, "", Panel_SubscribeStore::Source_Act_Purchase::other));
  StepSeconds(1);
  engine::Ref<Panel_SubscribeStore> store = Manager().GetWindow<Panel_SubscribeStore>();
  ASSERT_TRUE(store);
  for (const auto& [plan, shown] :
       {std::pair{"plan_week", true}, {"plan_month", true}, {"plan_year", false}, {"plan_forever", true}}) {
    EXPECT_EQ(Find(*store, plan)->ActiveSelf(), shown) << plan;
  }
  // The second plan shown is chosen; picking the one-time plan moves the frame.
  EXPECT_TRUE(Find(*store, "plan_month")->FindDescendant("img_border")->ActiveSelf());
  Click(Find(*store, "plan_forever")->FindDescendant("btn"));
  EXPECT_FALSE(Find(*store, "plan_month")->FindDescendant("img_border")->ActiveSelf());
  Click(Find(*store, "btn_sub"));
  // Comparing the whole list shows that the button raised exactly one request, for the plan picked
  // last and not for the one chosen at the start.
  EXPECT_EQ(bought, std::vector<ProductName>{ProductName::forever_premium});

  // The key is held for one step so that a frame sees it go down, then released. The close
  // callback must have run once in all, not once for the key and again for the hide.
  engine::Input::FeedKey(engine::Key::Escape, true);
  Step();
  engine::Input::FeedKey(engine::Key::Escape, false);
  StepSeconds(1);
  EXPECT_FALSE(Manager().IsWindowShown<Panel_SubscribeStore>());
  EXPECT_EQ(closed, 1);
  // The lambda writes to `bought`, a local, while the event is static, so it must be gone before
  // the test returns.
  UIBridge::onRequestPurchaseProduct.RemoveAll(&buyer);
}

TEST_F(StoreWindowsTest, TheExpiredTipLeadsToTheMembershipStoreOnlyForANonMember) {
  // Shows the tip, presses its button and tells whether the membership store opened. It hides that
  // store again, so the second call does not find the one left from the first.
  auto tapOk = [] {
    Manager().ShowWindow<Panel_SubscriptExpiredTipView>();
    StepSeconds(1);
    Click(Find(*Manager().GetWindow<Panel_SubscriptExpiredTipView>(), "btn2_ok"));
    StepSeconds(1);
    EXPECT_FALSE(Manager().IsWindowShown<Panel_SubscriptExpiredTipView>());
    const bool opened = Manager().IsWindowShown<Panel_SubscribeStore>();
    Manager().HideWindow<Panel_SubscribeStore>(false);
    Step();
    return opened;
  };
  EXPECT_TRUE(tapOk());
  FD::DataManager::Instance()->gzoDataProxy()->SetVirtualVipLevel(3);
  EXPECT_FALSE(tapOk());
}

TEST_F(StoreWindowsTest, TheMembershipStoresLinksAreTintedWhileHeld) {
  ASSERT_TRUE(Panel_SubscribeStore::ShowView({}, "", Panel_SubscribeStore::Source_Act_Purchase::other));
  StepSeconds(1);
  engine::Ref<Panel_SubscribeStore> store = Manager().GetWindow<Panel_SubscribeStore>();
  ASSERT_TRUE(store);
  // Taken from the item's own constants, so the test follows a change of colours.
  const engine::Color pressed = *engine::ParseHtmlColor(SubStoreItem::kPressedColor);
  const engine::Color released = *engine::ParseHtmlColor(SubStoreItem::kReleasedColor);
  for (const char* link : {"btn1", "btn2", "btn_purchased"}) {
    engine::Ref<engine::Node> button = Find(*store, link);
    ASSERT_TRUE(button) << link;
    engine::Ref<engine::Label> label = button->GetComponentInChildren<engine::Label>();
    engine::Ref<SubStorePressListener> listener = button->GetComponent<SubStorePressListener>();
    ASSERT_TRUE(label && listener) << link;
    engine::PointerEventData event;
    // The listener is called directly because a whole click would end released, leaving no moment
    // to look at the held colour.
    listener->OnPointerDown(event);
    EXPECT_EQ(label->GetColor(), pressed) << link;
    listener->OnPointerUp(event);
    EXPECT_EQ(label->GetColor(), released) << link;
  }
}

TEST_F(StoreWindowsTest, APaymentThatNeverAnswersOffersItsWayOutAfterSevenSecondsOfEachShow) {
  // The second round proves that the wait starts afresh: a timer carried over from the first show
  // would have the button out too early.
  for (int show = 0; show < 2; ++show) {
    engine::Ref<Panel_purchase_loading> loading = Manager().ShowWindow<Panel_purchase_loading>();
    ASSERT_TRUE(loading);
    // Just short of the seven seconds; the next step takes the total to 7.5.
    StepSeconds(6.5);
    EXPECT_FALSE(loading->IsCloseButtonShown()) << show;
    StepSeconds(1);
    EXPECT_TRUE(loading->IsCloseButtonShown()) << show;
    Click(Find(*loading, "btn_close"));
    StepSeconds(1);
    EXPECT_FALSE(Manager().IsWindowShown<Panel_purchase_loading>()) << show;
  }
}

}  // namespace
}  // namespace Tessary::UI
