/*
 * Drives the pop-up scheduler singleton through its own calls and the game's events, then reads
 * back its counter, its pending ids and the entries it leaves in the pop window queue. The fixture
 * starts a case with the tools and a test SDK, and ends it by clearing scenes, kept objects and
 * preferences. The survey case works through server configuration and global day counts, and calls
 * the check stored with a queued entry as the queue would at its turn. The last test needs no
 * fixture: it feeds link strings to the parser and compares kind and target.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "common/events/game_response_iap.h"
#include "common/events/game_response_net_load.h"
#include "common/events/payloads/iap_args.h"
#include "common/events/payloads/net_load_args.h"
#include "common/global/global_data.h"
#include "common/prefs/game_prefs.h"
#include "engine/io/preferences.h"
#include "engine/scene/frame.h"
#include "engine/scene/node.h"
#include "framework/extensions/y_tools.h"
#include "framework/popups/pop_window_manager.h"
#include "net/config/server_config.h"
#include "support/test_sdk.h"
#include "ui/popups/scheduler/check_to_show_pop_window_ctrl.h"
#include "ui/popups/scheduler/inner_link_helper.h"
#include "ui/popups/survey/panel_sampling_survey_view.h"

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
  // Preferences are wiped last, so a mark stored by one case, such as the survey's shown flag,
  // does not carry over into the next.
  void TearDown() override {
    engine::Scenes::Clear();
    engine::DestroyAllKept();
    engine::Preferences::DeleteAll();
  }
  // Reads the queue's own view of the main scene, which the tests hold against the scheduler's
  // count.
  static bool MainActive() { return PopWindowManager::Instance()->GetActive(PopWindowScene::Main); }
};

// Each false takes one from the count and each true adds one, and the main scene is active only
// above zero. From 0 the calls give -1, -2, -1, then 0 (still inactive) and 1 (active). A release
// without a holder is therefore remembered as a debt that later calls must make up.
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

// A fall from level 1 to 0 arms the tip, and the check that shows it uses the arming up.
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
  // From 0 to 0 nothing is lost, so this event must not arm the tip again.
  change->lastVipLevel = 0;
  GameResponse::Iap::onAfterVipLevelChanged(change);
  EXPECT_FALSE(scheduler.CheckToShowSubscriptExpiredTipView());
}

TEST_F(SchedulerTest, ASharedEventWaitsForTheHomeWindowsNextShowAndTheLastOneWins) {
  CheckToShowPopWindowCtrl& scheduler = *CheckToShowPopWindowCtrl::Instance();
  scheduler.SetFacebookEventId("event_1", "reward");
  scheduler.SetFacebookEventId("event_2", "reward");
  EXPECT_EQ(scheduler.PendingFacebookEventId(), "event_2");
  // The main window's check before showing takes the pending event, which leaves the id empty.
  scheduler.CheckPopViewWhenGameMainBeforeShow();
  EXPECT_EQ(scheduler.PendingFacebookEventId(), "");
}

TEST_F(SchedulerTest, TheSurveyFollowsThePlayShareAndShowsOnceHoweverOftenItWaits) {
  using SurveyType = StatisticsHelper_New::Type_Act_Sampling_Survey;
  CheckToShowPopWindowCtrl& scheduler = *CheckToShowPopWindowCtrl::Instance();
  // Called only so that the configuration singleton exists before the event below is raised.
  ServerConfig::Instance();
  const auto serve = [](const char* survey) {
    auto args = std::make_shared<FinishLoadGroupConfigArgs>();
    args->globalConfig = {{"sampling_survey", survey}};
    GameResponse::NetLoad::onFinishLoadGroupConfig.Raise(args);
  };
  // Collects the survey entries waiting for the main scene, or none if the scene has no item yet.
  // The pointers lead into the queue's own list, so the list is read afresh after each scheduler
  // call.
  const auto waiting = [] {
    std::vector<const Game::UI::PopWindowManager::PopWindowInfo*> surveys;
    if (const auto* item = PopWindowManager::Instance()->Item(PopWindowScene::Main)) {
      for (const auto& info : item->winList) {
        if (info.winType == Game::UI::WindowClass::Of<UI::Panel_SamplingSurveyView>()) surveys.push_back(&info);
      }
    }
    return surveys;
  };
  struct Case {
    const char* survey;
    int activeDays, retentionDays;
    std::optional<SurveyType> queued;
  };
  // Only group "B" in capitals gets a survey. Day one wins over the quarter rule: 1 of 8 days is
  // also under a quarter, yet play_days_1 is queued. Past seven days the share decides: 2 of 9 is
  // about 0.22 and queues, 2 of 8 is 0.25 and does not.
  const Case cases[] = {
      {"A", 1, 1, std::nullopt},
      {"b", 1, 1, std::nullopt},
      {"B", 1, 8, SurveyType::play_days_1},            // the first day, nothing finished yet
      {"B", 2, 9, SurveyType::retention_days_over_7},  // plays on fewer than a quarter of the days
      {"B", 2, 8, std::nullopt},                       // exactly a quarter
      {"B", 0, 7, std::nullopt},                       // not yet past the first week
  };
  for (const Case& c : cases) {
    serve(c.survey);
    GlobalData::activeDayCount.Set(c.activeDays);
    GlobalData::retentionDayCount.Set(c.retentionDays);
    // Entries from earlier rows stay in the queue, so a row is judged by growth and not by the
    // total.
    const size_t before = waiting().size();
    scheduler.CheckToShowSamplingSurvery("pic_left");
    const auto after = waiting();
    SCOPED_TRACE(::testing::Message() << c.survey << " " << c.activeDays << "/" << c.retentionDays);
    ASSERT_EQ(after.size(), before + (c.queued ? 1 : 0));
    if (c.queued) {
      const auto* type = after.back()->data.Find<SurveyType>("type");
      ASSERT_TRUE(type);
      EXPECT_EQ(*type, *c.queued);
      EXPECT_TRUE(after.back()->checkFun());
    }
  }
  // Both waiting entries find the survey shown at their turn, and no new one is queued.
  ASSERT_EQ(waiting().size(), 2u);
  // The entries' check reads this flag when it is called, so entries queued before the flag was
  // set turn themselves down too.
  Game::GamePrefs::SetBool(CheckToShowPopWindowCtrl::kSamplingSurveyShownKey, true);
  for (const auto* info : waiting()) EXPECT_FALSE(info->checkFun());
  // One active day is what queued the first survey, so here the shown flag is what keeps a new one
  // out.
  GlobalData::activeDayCount.Set(1);
  scheduler.CheckToShowSamplingSurvery("pic_left");
  EXPECT_EQ(waiting().size(), 2u);
}

TEST(InnerLinkTest, LinksReadExactlyAsWritten) {
  struct Case {
    const char* link;
    Type kind;
    const char* target;
  };
  // Empty pieces between colons are skipped, words match by exact case, and anything after the
  // target is dropped, so "page:tagid:7:extra" gives "7". A kind that needs a target is invalid
  // without one, while purchase, questionnaire and egg2024 stand alone.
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
