/*
 * Tests a promotion from its gate to its windows: a day count from the server decides whether it
 * may show, the popup goes through the pop window queue, and the page is filled from the control's
 * RewardInfo. ServerSays plays the server by raising the configuration event, and Code builds the
 * reward data that must be set before ShowView. The guide's seen mark and the popup's last day
 * live in GamePrefs, where the cases read or preset them.
 */
#include <gtest/gtest.h>

#include "common/events/game_response_net_load.h"
#include "common/events/payloads/net_load_args.h"
#include "common/global/global_data.h"
#include "common/prefs/game_prefs.h"
#include "data/purchases/gzo_data_proxy.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/widgets/toggle.h"
#include "facades/data_manager/data_manager.h"
#include "framework/popups/pop_window_manager.h"
#include "net/config/server_config.h"
#include "net/records/temp_config_records.h"
#include "ui/popups/popup_fixture.h"
#include "ui/popups/promotion/divert_hazelwick.h"

namespace Tessary::UI {
namespace {

using Game::UI::PopWindowManager;
using Game::UI::PopWindowScene;
using Hazelwick::DivertHazelwickControl;

/// The server's global configuration, as it arrives.
void ServerSays(std::map<std::string, std::string> config) {
  // The configuration singleton has to exist before the event is raised, or it would not be there
  // to take the values.
  ServerConfig::Instance();
  auto args = std::make_shared<FinishLoadGroupConfigArgs>();
  args->globalConfig = std::move(config);
  GameResponse::NetLoad::onFinishLoadGroupConfig(args);
}

std::shared_ptr<TempData_DivertHazelwickInfo> Code(std::vector<TempData_DivertHazelwickReward> rewards) {
  auto info = std::make_shared<TempData_DivertHazelwickInfo>();
  info->code = "HZW-4821";
  info->reward_info = std::move(rewards);
  return info;
}

using DivertHazelwickTest = PopupTest;

// With three retention days the promotion shows when the server's number is from 0 to 3. A 4 is
// still ahead of the player, and a negative number switches it off.
TEST_F(DivertHazelwickTest, TheServerDayCountGatesThePromotion) {
  GlobalData::retentionDayCount.Set(3);
  EXPECT_FALSE(DivertHazelwickControl::CanShowDivertHazelwick());  // The default -1 is off.
  for (const auto& [days, shown] :
       std::vector<std::pair<std::string, bool>>{{"3", true}, {"0", true}, {"4", false}, {"-1", false}}) {
    ServerSays({{"reward_code_day_test", days}});
    EXPECT_EQ(DivertHazelwickControl::CanShowDivertHazelwick(), shown) << days;
  }
}

// Fewer than 7 days left is level 1, 7 to 29 is level 2, 30 or more is level 3, and no premium is
// level 0. The pairs sit on both sides of each border.
TEST_F(DivertHazelwickTest, ATimedPremiumIsSentAsALevelByTheDaysItHasLeft) {
  EXPECT_EQ(DivertHazelwickControl::GetVipLevel(), 0);
  engine::Ref<FD::DataManager> data = FD::DataManager::InstanceNotAutoCreate();
  ASSERT_TRUE(data && data->gzoDataProxy());
  for (const auto& [days, level] : std::vector<std::pair<int, int>>{{6, 1}, {7, 2}, {29, 2}, {30, 3}}) {
    // The argument is a number of days despite the method's name, as the next line reads the same
    // number back.
    data->gzoDataProxy()->SetVirtualVipLevel(days);
    ASSERT_EQ(data->gzoDataProxy()->GetVirtualVipRemainDays(), days);
    EXPECT_EQ(DivertHazelwickControl::GetVipLevel(), level) << days;
  }
}

TEST_F(DivertHazelwickTest, ThePopupIsQueuedOnceADayAndNeverAfterTheBoxIsTicked) {
  ServerSays({{"reward_code_day_test", "0"}});
  PopWindowManager& queue = *PopWindowManager::Instance();
  // With the main scene held inactive the popup stays queued, so its entry can be looked up before
  // the scene is released below.
  queue.SetActive(PopWindowScene::Main, false);
  DivertHazelwickControl::Instance()->CheckShowPopupWindow();
  DivertHazelwickControl::Instance()->CheckShowPopupWindow();
  EXPECT_TRUE(queue.IsExistWindow<Hazelwick::Panel_DivertHazelwick_Popup>(PopWindowScene::Main));
  queue.SetActive(PopWindowScene::Main, true);
  StepSeconds(1);
  engine::Ref<Hazelwick::Panel_DivertHazelwick_Popup> popup =
      Manager().GetWindow<Hazelwick::Panel_DivertHazelwick_Popup>();
  ASSERT_TRUE(popup);
  Find(*popup, "neverShowToggle")->GetComponent<engine::Toggle>()->SetIsOn(true);
  Click(Find(*popup, "closeBtn"));
  StepSeconds(1);
  EXPECT_TRUE(DivertHazelwickControl::IsPopupWindowNeverShow());
  // An old date lifts the once-a-day limit, so what keeps the popup out now is the ticked box.
  Game::GamePrefs::SetString(DivertHazelwickControl::PopupWindowShowSaveKey, "2000-01-01");
  DivertHazelwickControl::Instance()->CheckShowPopupWindow();
  EXPECT_FALSE(queue.IsExistWindow<Hazelwick::Panel_DivertHazelwick_Popup>());
}

TEST_F(DivertHazelwickTest, TheDayOfTheRecordIsTheDevicesDate) {
  engine::DeviceClock::SetUtcOffset(std::chrono::minutes(0));
  // 23:00 UTC on 28 February plus an offset of 90 minutes is 00:30 on 1 March, as 2031 is not a
  // leap year.
  engine::DeviceClock::StartAt(std::chrono::sys_days{std::chrono::year{2031} / 2 / 28} + std::chrono::hours(23));
  EXPECT_EQ(DivertHazelwickControl::Today(), "2031-02-28");
  engine::DeviceClock::SetUtcOffset(std::chrono::minutes(90));
  EXPECT_EQ(DivertHazelwickControl::Today(), "2031-03-01") << "past midnight in the device's zone";
  // The clock and its offset are static and outlive this test, so both are put back for the tests
  // that follow.
  engine::DeviceClock::SetUtcOffset(std::nullopt);
  engine::DeviceClock::StartAt(std::chrono::system_clock::now());
}

TEST_F(DivertHazelwickTest, ThePageAddsTheTokensAndShowsWholePremiumDays) {
  // Kinds 0 and 4 are added up as tokens, 5 + 10 = 15, and kind 7 is left out. Kind 2 is premium
  // time in seconds: 259200 / 86400 = 3 days.
  DivertHazelwickControl::Instance()->RewardInfo = Code({{0, "", 5}, {2, "", 259200}, {4, "", 10}, {7, "", 99}});
  DivertHazelwickControl::Instance()->ShowView();
  engine::Ref<Hazelwick::Panel_DivertHazelwick> page = Manager().GetWindow<Hazelwick::Panel_DivertHazelwick>();
  ASSERT_TRUE(page);
  StepSeconds(1);
  EXPECT_EQ(Find(*page, "tokenNum")->GetComponent<engine::Label>()->Text(), "15");
  EXPECT_EQ(Find(*page, "vipDays")->GetComponent<engine::Label>()->Text(), "3");
  EXPECT_EQ(Find(*page, "codeTxt")->GetComponent<engine::Label>()->Text(), "HZW-4821");
  // The guide opens by itself the first time only.
  EXPECT_TRUE(Manager().IsWindowShown<Hazelwick::Panel_DivertHazelwick_Guide>());
  EXPECT_TRUE(Game::GamePrefs::GetBool(DivertHazelwickControl::GuideShowSaveKey, false));
  page->Hide(false);
  // One second short of a day rounds down to 0. The same page reference is read after the second
  // ShowView, so the window must survive hiding and refill itself.
  DivertHazelwickControl::Instance()->RewardInfo = Code({{2, "", 86399}});
  DivertHazelwickControl::Instance()->ShowView();
  StepSeconds(1);
  EXPECT_EQ(Find(*page, "vipDays")->GetComponent<engine::Label>()->Text(), "0");
}

TEST(DivertHazelwickUrlTest, TheCodeRequestAndTheStorePageHaveTheirPaths) {
  // Only the end of the address is compared, so the check holds whatever host stands before it.
  EXPECT_TRUE(DivertHazelwickControl::FormatUrl("generateCode").ends_with("/hzw01/v1/generateCode"));
  EXPECT_TRUE(DivertHazelwickControl::StoreUrl().ends_with("/store/apps/details?id=com.hazelwick.paint.free"));
}

TEST_P(PopupLookTest, DivertHazelwick) {
  DivertHazelwickControl::Instance()->RewardInfo = Code({{0, "", 15}, {2, "", 604800}});
  // Marked as seen, so that the guide does not open by itself over the first picture.
  Game::GamePrefs::SetBool(DivertHazelwickControl::GuideShowSaveKey, true);
  DivertHazelwickControl::Instance()->ShowView();
  StepSeconds(1);
  Shot("divert_hazelwick");
  // Passing true opens the guide even though it is already marked as seen.
  DivertHazelwickControl::Instance()->CheckShowGuideWindow(true);
  StepSeconds(2);
  Shot("divert_hazelwick_guide");
  // Guide and page are both hidden first, so neither is in the popup's picture.
  Manager().HideWindow<Hazelwick::Panel_DivertHazelwick_Guide>(false);
  Manager().HideWindow<Hazelwick::Panel_DivertHazelwick>(false);
  ASSERT_TRUE(Manager().ShowWindow<Hazelwick::Panel_DivertHazelwick_Popup>());
  StepSeconds(1);
  Shot("divert_hazelwick_popup");
}

}  // namespace
}  // namespace Tessary::UI
