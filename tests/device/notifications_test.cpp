/*
 * Follows a notification schedule from the server's text to the SDK, and the permission question
 * that goes with it. The text is parsed into days and hours, then handed over as one JSON list on
 * Android or as delays in hours on iOS, where it may wait until the player is asked. The last test
 * drives pause, data and frame events to count how often the system is asked for its permission
 * state, using the fixture's counters.
 */
#include <gtest/gtest.h>

#include "common/events/game_response_common.h"
#include "common/events/game_response_data.h"
#include "common/events/game_response_net_load.h"
#include "common/events/payloads/common_args.h"
#include "common/events/payloads/data_args.h"
#include "common/events/payloads/net_load_args.h"
#include "common/prefs/game_prefs.h"
#include "common/system/game_system.h"
#include "device/notifications/notification_center.h"
#include "device/notifications/notification_sys_setting_status_manager.h"
#include "device/notifications/push_manager.h"
#include "device_fixture.h"

namespace Tessary {
namespace {

using device_test::DeviceTest;

// Writes each entry as "day@hour title/content" so that lists compare as text. A missing list
// gives "none", which keeps it apart from a list that is present but empty.
std::vector<std::string> Entries(const std::optional<std::vector<NotifInfo>>& list) {
  std::vector<std::string> entries;
  if (!list) return {"none"};
  for (const NotifInfo& info : *list) {
    entries.push_back(std::to_string(info.Day) + "@" + std::to_string(info.Hour) + " " + info.Title + "/" +
                      info.Content);
  }
  return entries;
}

// Groups are split at "|" and a group's position is its day; inside a group the fields go in
// threes: hour, title, content. "9,a,b,x" has four fields and is dropped whole, yet it still uses
// up day 0, so the next groups are days 1 and 2. An hour that is no number, as in "x,a,b,10,c,d",
// drops just its own three fields.
TEST_F(DeviceTest, TheScheduleCountsDaysByGroupAndDropsBadGroupsAndHours) {
  struct Case {
    const char* text;
    std::vector<std::string> entries;
  } const cases[] = {
      {"9,a,b,20,c,d|", {"0@9 a/b", "0@20 c/d"}},
      {"9,a,b,x|10,c,d|11,e,f", {"1@10 c/d", "2@11 e/f"}},
      {"x,a,b,10,c,d", {"0@10 c/d"}},
      {"|||8,a,b", {"3@8 a/b"}},
      {"", {"none"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Entries(NotificationCenter::ParseNotifConfig(c.text)), c.entries) << c.text;
}

TEST_F(DeviceTest, IOSRegistersEachFutureEntryInHoursFromNow) {
  // From 21:30, hour 20 today has passed and is dropped, while hour 20 tomorrow is 2.5 + 20 = 22.5
  // hours away and hour 22 today is 0.5. Hour 25 does not exist. The first of each pair is the
  // entry's index in the list, so later code can find its texts. Both delays are exact in binary,
  // which lets them be compared with ==.
  const YTime::DateTime evening = YTime::DateTime::Today().AddHours(21.5);
  const std::vector<NotifInfo> list{
      {0, 20, "late", ""}, {1, 20, "tomorrow", ""}, {0, 22, "soon", ""}, {1, 25, "no hour", ""}};
  const auto delays = PushManager::DelaysInHours(list, evening);
  ASSERT_EQ(delays.size(), 2u);
  EXPECT_EQ(delays[0], std::make_pair(size_t{1}, 22.5f));
  EXPECT_EQ(delays[1], std::make_pair(size_t{2}, 0.5f));
}

TEST_F(DeviceTest, TheGroupConfigurationHandsTheScheduleOverOnceARun) {
  engine::Device::SetPlatform(engine::RuntimePlatform::Android);
  NotificationCenter::Init();
  auto config = std::make_shared<FinishLoadGroupConfigArgs>();
  GameResponse::NetLoad::onFinishLoadGroupConfig(config);
  EXPECT_TRUE(NotificationCenter::Config().empty()) << "a configuration without the schedule leaves it to a later one";
  // This is the first configuration with a schedule, so it is the one sent. The changed hour in
  // the next one must not show up in openPush.
  config->globalConfig["notification"] = "9,k1,k2";
  GameResponse::NetLoad::onFinishLoadGroupConfig(config);
  config->globalConfig["notification"] = "10,k1,k2";
  GameResponse::NetLoad::onFinishLoadGroupConfig(config);
  EXPECT_EQ(sdk->openPush, std::vector<std::string>{R"([{"Day":0,"Hour":9,"Title":"k1","Content":"k2"}])"});
}

TEST_F(DeviceTest, IOSKeepsTheScheduleUntilThePlayerIsAsked) {
  engine::Device::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
  // Set before the push manager is created, because the manager asks while it is being made and
  // its state is read straight afterwards.
  sdk->allowNotification = false;
  PushManager* push = PushManager::Instance();
  EXPECT_EQ(push->GetCheckIsAllowNotificationState(), CheckIsAllowNotificationState::NotAllow);
  EXPECT_TRUE(push->ShouldRequestPushPermission());
  // Nine o'clock tomorrow is at least nine hours off whatever the time of the run, so the entry
  // cannot be dropped as past.
  NotificationCenter::CreateNotif(std::vector<NotifInfo>{{1, 9, "t", "b"}});
  EXPECT_TRUE(sdk->registered.empty());
  ASSERT_TRUE(push->WaitingSchedule());

  push->RequestPushPermissionAndRegisterPush();
  EXPECT_TRUE(PushManager::IsAlreadyRequestPushPermission());
  EXPECT_EQ(sdk->clears, 1);
  ASSERT_EQ(sdk->registered.size(), 1u);
  EXPECT_EQ(sdk->registered[0].first, "t|b");
  EXPECT_EQ(sdk->permissionRequests, 0) << "the schedule went instead of a bare request";
  EXPECT_FALSE(push->ShouldRequestPushPermission()) << "asked before: the system's answer";
  // Once the player has been asked, CanApplyPushPermission decides. No schedule is waiting by now,
  // so the second request goes out as a bare permission request.
  sdk->canApplyPermission = true;
  EXPECT_TRUE(push->ShouldRequestPushPermission());
  push->RequestPushPermissionAndRegisterPush();
  EXPECT_EQ(sdk->permissionRequests, 1);
}

// The SDK allows notifications by default. That answer alone marks the player as asked, although
// no request was made.
TEST_F(DeviceTest, AnAllowingSystemCountsAsAsked) {
  PushManager::Instance();
  EXPECT_TRUE(PushManager::IsAlreadyRequestPushPermission());
  EXPECT_EQ(PushManager::Instance()->GetCheckIsAllowNotificationState(), CheckIsAllowNotificationState::Allow);
}

TEST_F(DeviceTest, PermissionStateIsAskedAfterLoadingAndOnceForResumesCloseTogether) {
  // Without a value the SDK counts the check but does not call back, so the push manager's
  // question stays open.
  sdk->allowNotification = std::nullopt;  // the push manager still waits for its answer
  PushManager::Instance();
  NotificationSysSettingStatusManager* status = NotificationSysSettingStatusManager::Instance();
  int changes = 0;
  engine::Ref<engine::Node> owner = engine::Node::Create("listener");
  GameResponse::Data::onNotificationSysSettingStatusChanged.Add(
      owner.Get(), [&changes](const std::shared_ptr<NotificationSysSettingStatusChangeArgs>&) { ++changes; });

  Game::GameSystem::onApplicationPauseCallbackEngine(false);
  EXPECT_EQ(sdk->notificationChecks, 1) << "only the push manager's own question before the data is loaded";
  EXPECT_FALSE(status->CanShowNotificationPopView()) << "the push manager waits";
  EXPECT_FALSE(status->CanGetPushPermission());

  GameResponse::Common::onDataInitFinish(std::make_shared<DataInitFinishArgs>());
  Frames(3);
  EXPECT_EQ(sdk->notificationChecks, 1) << "waits for the push manager's answer first";
  // The second check is the push manager asking again. Its answer releases the status manager,
  // whose own question is the third.
  sdk->allowNotification = false;
  PushManager::Instance()->CheckNotification();
  Frames(2);
  EXPECT_EQ(sdk->notificationChecks, 3);
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(status->AllowNotification());
  EXPECT_TRUE(status->CanShowNotificationPopView());
  EXPECT_FALSE(status->CanShowNotificationUI()) << "the server's switch is off without its configuration";

  // These 0.4 seconds set the coming resumes apart from the last question. The two resumes then
  // share one moment, with no frame between them, and add one check instead of two.
  Frames(20, 0.02);
  Game::GameSystem::onApplicationPauseCallbackEngine(false);
  Game::GameSystem::onApplicationPauseCallbackEngine(false);
  EXPECT_EQ(sdk->notificationChecks, 4) << "two resumes a moment apart ask once";
  // True means the application is going into the background, which asks nothing.
  Game::GameSystem::onApplicationPauseCallbackEngine(true);
  EXPECT_EQ(sdk->notificationChecks, 4);
  // The listener holds a reference to the local counter, so it is removed before the counter goes
  // out of scope.
  GameResponse::Data::onNotificationSysSettingStatusChanged.RemoveAll(owner.Get());
}

}  // namespace
}  // namespace Tessary
