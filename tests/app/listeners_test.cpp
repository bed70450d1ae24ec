/*
 * Raises the callbacks of the SDK, the UI events and the file utility by hand and checks what the
 * listeners keep, pass on or show. Each case calls Init on its listener before raising anything. A
 * link that comes early waits inside MainListener_RK until the main view is announced; disk errors
 * end as system messages in the test SDK.
 */
#include <gtest/gtest.h>

#include <thread>

#include "app/listeners/file_io_error_listener.h"
#include "app/listeners/main_listener.h"
#include "app/listeners/main_listener_rk.h"
#include "app_fixture.h"
#include "common/events/game_response_data.h"
#include "common/events/payloads/data_args.h"
#include "common/events/payloads/ui_bridge_args.h"
#include "common/events/ui_bridge.h"
#include "common/events/ui_response.h"
#include "common/prefs/game_prefs.h"
#include "data/files/file_util.h"
#include "framework/threading/main_loop.h"
#include "platform/sdk/sdk_records.h"
#include "ui/popups/scheduler/check_to_show_pop_window_ctrl.h"

namespace Tessary {
namespace {

using testing::AppTest;

// Only announces the main view; no window opens, so whatever needs the home window still finds
// none.
void EnterMainView() {
  auto args = std::make_shared<EnterGameViewArgs>();
  args->isMainView = true;
  UIBridge::onEnterGameView(args);
}

TEST_F(AppTest, AnActivityFromLaunchWaitsForTheMainViewAndOnlyTheLastCounts) {
  MainListener_RK& links = *MainListener_RK::Instance();
  links.Init();
  sdk->onRecieveMsgFromFb(SDK::SDKFbReturnMsg{"event_1", "reward"});
  sdk->onRecieveMsgFromFb(SDK::SDKFbReturnMsg{"event_2", "Picture"});
  // There is one slot, not a queue: event_2 has replaced event_1.
  EXPECT_EQ(links.PendingEventId(), "event_2");
  EXPECT_EQ(CheckToShowPopWindowCtrl::Instance()->PendingFacebookEventId(), "");
  EnterMainView();
  EXPECT_TRUE(links.IsEnterMainWindow());
  EXPECT_EQ(links.PendingEventId(), "");
  // The home window is not up, so the scheduler keeps the activity for its next show.
  EXPECT_EQ(CheckToShowPopWindowCtrl::Instance()->PendingFacebookEventId(), "event_2");
}

TEST_F(AppTest, ActivityTypesAreCheckedWithoutRegardToCase) {
  MainListener_RK::Instance()->Init();
  // An empty type passes and letter case does not matter, but an unknown word is refused. The same
  // word arriving through the SDK is logged as an error and leaves no pending id.
  EXPECT_TRUE(MainListener_RK::CheckEventType({"e", ""}));
  EXPECT_TRUE(MainListener_RK::CheckEventType({"e", "BONUS_PIC"}));
  EXPECT_TRUE(MainListener_RK::CheckEventType({"e", "Featured"}));
  EXPECT_FALSE(MainListener_RK::CheckEventType({"e", "video"}));
  sdk->onRecieveMsgFromFb(SDK::SDKFbReturnMsg{"event_3", "video"});
  EXPECT_TRUE(Logged("EventType is error: video"));
  EXPECT_EQ(MainListener_RK::Instance()->PendingEventId(), "");
}

TEST_F(AppTest, ANotificationLinkIsKeptUntilTheMainViewAndOpenedAtOnceAfter) {
  MainListener_RK& links = *MainListener_RK::Instance();
  links.Init();
  sdk->onTurnFromFirebaseNotication(SDK::SDKFirebaseNotificationMsg{"page:feature:12"});
  EXPECT_EQ(links.PendingJump(), "page:feature:12");
  EnterMainView();
  EXPECT_EQ(links.PendingJump(), "");
  sdk->onTurnFromFirebaseNotication(SDK::SDKFirebaseNotificationMsg{"page:tagid:3"});
  // With the main view already entered the link is not parked, so the slot is empty right after
  // the callback.
  EXPECT_EQ(links.PendingJump(), "");
}

TEST_F(AppTest, TheClickedPicturesAreKeptAtEverySaveCheckPoint) {
  MainListener::Instance()->Init();
  // Filled after Init, so the listener must read the list when the check point is raised. It is
  // stored as a JSON array in the same order.
  UIResponse::ClickedPicNameLists = {"pic_1", "pic_2"};
  GameResponse::Data::onSaveGameDataCheckPoint(std::make_shared<SaveGameDataCheckPointArgs>());
  EXPECT_EQ(Game::GamePrefs::GetString(MainListener::kRecordPicNameKey), R"(["pic_1","pic_2"])");
}

TEST_F(AppTest, AFullDiskIsToldAtMostOncePerGrowingCoolDown) {
  FileIOErrorListener::Instance()->Init();
  // Takes a moment of game time, not a duration, and runs only the difference. The two frames
  // after each report are thus made up for by the next call, and the moments must rise.
  auto diskFullAt = [this](double seconds) {
    Seconds(seconds - engine::Time::GameTime());
    FileUtil::onDiskFullErrorMessageReceived();
    Frames(2);
    return sdk->systemMessages.size();
  };
  // The first report shows a message and the one 5 seconds later is held back. After the second
  // message at 95, a report 130 seconds on is still too early and one at 131 passes. The cool-down
  // then stands at 190.
  EXPECT_EQ(diskFullAt(20), 1u);
  EXPECT_EQ(sdk->systemMessages[0], "|Oops! Storage is not enough. Please clear your cache.");
  EXPECT_EQ(diskFullAt(25), 1u);
  EXPECT_EQ(diskFullAt(95), 2u);
  EXPECT_EQ(diskFullAt(95 + 130), 2u);
  EXPECT_EQ(diskFullAt(95 + 131), 3u);
  EXPECT_FLOAT_EQ(FileIOErrorListener::Instance()->CoolDown(), 190);
}

TEST_F(AppTest, ADiskFullReportFromAWorkerReachesTheMainThreadFirst) {
  Game::MainLoop::Init();
  FileIOErrorListener::Instance()->Init();
  Seconds(12);
  std::thread worker([] { FileUtil::onDiskFullErrorMessageReceived(); });
  // Joining first makes sure the report was made, so the empty list shows that it waits for the
  // main thread's frames.
  worker.join();
  EXPECT_TRUE(sdk->systemMessages.empty());
  Frames(3);
  EXPECT_EQ(sdk->systemMessages.size(), 1u);
}

}  // namespace
}  // namespace Tessary
