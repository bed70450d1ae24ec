#include <gtest/gtest.h>

#include "common/events/game_response_iap.h"
#include "common/events/payloads/iap_args.h"
#include "engine/io/preferences.h"
#include "engine/scene/frame.h"
#include "engine/scene/node.h"
#include "framework/popups/pop_window_manager.h"
#include "framework/util/y_tools.h"
#include "support/test_sdk.h"
#include "ui/popups/scheduler/check_to_show_pop_window_ctrl.h"
#include "ui/popups/scheduler/inner_link_helper.h"

namespace Tessary {
namespace {

using Game::UI::PopWindowManager;
using Game::UI::PopWindowScene;
using Type = InnerLinkHelper::BannerInnerGotoType;

class SchedulerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Game::YTools::Init();
    testing::InstallTestSdk();
  }
  void TearDown() override {
    engine::Scenes::Clear();
    engine::DestroyAllKept();
    engine::Preferences::DeleteAll();
  }
  static bool MainActive() { return PopWindowManager::Instance()->GetActive(PopWindowScene::Main); }
};

TEST_F(SchedulerTest, TheMainSceneWaitsForItsHoldersAndReleasesHaveNoFloor) {
  CheckToShowPopWindowCtrl& scheduler = *CheckToShowPopWindowCtrl::Instance();
  EXPECT_FALSE(MainActive());
  scheduler.SetMainActive(false);
  scheduler.SetMainActive(false);
  scheduler.SetMainActive(true);
  EXPECT_EQ(scheduler.MainActiveCount(), -1);
  EXPECT_FALSE(MainActive());
  scheduler.SetMainActive(true);
  EXPECT_FALSE(MainActive());
  scheduler.SetMainActive(true);
  EXPECT_TRUE(MainActive());
}

TEST_F(SchedulerTest, TheExpiredSubscriptionTipIsArmedByLosingALevel) {
  CheckToShowPopWindowCtrl& scheduler = *CheckToShowPopWindowCtrl::Instance();
  auto change = std::make_shared<VipLevelChangedArgs>();
  change->lastVipLevel = 1;
  change->vipLevel = 0;
  change->reason = VipLevelChangedArgs::ChangeReason::Query;
  GameResponse::Iap::onAfterVipLevelChanged(change);
  EXPECT_TRUE(scheduler.CanShowSubscriptExpiredTip());
  EXPECT_TRUE(scheduler.CheckToShowSubscriptExpiredTipView());
  // Once per arming.
  EXPECT_FALSE(scheduler.CheckToShowSubscriptExpiredTipView());
  change->lastVipLevel = 0;
  GameResponse::Iap::onAfterVipLevelChanged(change);
  EXPECT_FALSE(scheduler.CheckToShowSubscriptExpiredTipView());
}

TEST_F(SchedulerTest, ASharedEventWaitsForTheHomeWindowsNextShowAndTheLastOneWins) {
  CheckToShowPopWindowCtrl& scheduler = *CheckToShowPopWindowCtrl::Instance();
  scheduler.SetFacebookEventId("event_1", "reward");
  scheduler.SetFacebookEventId("event_2", "reward");
  EXPECT_EQ(scheduler.PendingFacebookEventId(), "event_2");
  scheduler.CheckPopViewWhenGameMainBeforeShow();
  EXPECT_EQ(scheduler.PendingFacebookEventId(), "");
}

TEST(InnerLinkTest, LinksReadExactlyAsWritten) {
  struct Case {
    const char* link;
    Type kind;
    const char* target;
  };
  const Case cases[] = {
      {"page:feature:12", Type::page_feature, "12"},
      {"page:feature", Type::invaild, ""},
      {"page::feature::12", Type::page_feature, "12"},
      {"Page:feature:12", Type::invaild, ""},
      {"page:tagid:7:extra", Type::page_tagid, "7"},
      {"page:discountid:spring", Type::page_discount, "spring"},
      {"page:flip:3", Type::page_flip, "3"},
      {"page:purchase", Type::page_purchase, ""},
      {"page:questionnaire", Type::page_questionnaire, ""},
      {"page:egg2024", Type::page_egg2024, ""},
      {"page:unknown:1", Type::invaild, ""},
      {"login:Facebook", Type::login_Facebook, ""},
      {"login:facebook", Type::invaild, ""},
      {"page", Type::invaild, ""},
      {"", Type::invaild, ""},
  };
  for (const Case& c : cases) {
    const auto parsed = InnerLinkHelper::ParseActionStringToInnerBannerActionData(c.link);
    EXPECT_EQ(parsed.bannerGotoType, c.kind) << c.link;
    EXPECT_EQ(parsed.extraParam1, c.target) << c.link;
  }
}

}  // namespace
}  // namespace Tessary
