/*
 * Loads the "Game" scene, waits until the data are ready, then raises UIBridge and UIResponse
 * events and checks how the app reacts. Answers come back through reply actions, GlobalData, the
 * load states and the windows shown. StartGame comes before the events, since the scene brings up
 * what handles them; values that the start itself must find, such as the group id, are stored
 * before it.
 */
#include <gtest/gtest.h>

#include "app/game_manager.h"
#include "app_fixture.h"
#include "common/events/payloads/ui_bridge_args.h"
#include "common/events/payloads/ui_response_args.h"
#include "common/events/ui_bridge.h"
#include "common/events/ui_response.h"
#include "common/global/global_data.h"
#include "common/prompts/prompts.h"
#include "framework/windows/ui_manager.h"
#include "picture/entering/game_start_controller.h"
#include "picture/entering/game_start_load_state_manager.h"
#include "ui/widgets/feedback/panel_common_tip_view.h"

namespace Tessary {
namespace {

using LoadState = GameStartLoadStateManager::LoadState;

class GameManagerTest : public testing::AppTest {
 protected:
  // LoadNow returns before the data are ready, so frames run until the flag is set, for at most 30
  // seconds of game time.
  void StartGame() {
    ASSERT_TRUE(engine::Scenes::LoadNow("Game"));
    ASSERT_TRUE(RunUntil([] { return GlobalData::dataInitFinished; }, 30));
  }
  /// The loading screen's question for a picture in `state`; none when no answer came.
  static std::optional<bool> MayLeaveLoading(LoadState state) {
    GameStartLoadStateManager::Instance()->SetState("pic_7", state);
    // The reply writes to this local, so it has to come while the event is being raised. An empty
    // optional keeps "no answer" apart from the answer false.
    std::optional<bool> answer;
    auto args = std::make_shared<RequestExitLoadingViewArgs>();
    args->picName = "pic_7";
    args->onResultReply = [&answer](bool reply) { answer = reply; };
    UIBridge::onRequestExitLoadingView(args);
    // The state belongs to a shared manager; going back to Idle keeps one row from leaking into
    // the next.
    GameStartLoadStateManager::Instance()->SetState("pic_7", LoadState::Idle);
    return answer;
  }
};

TEST_F(GameManagerTest, TheLoadingScreenMayCloseUnlessThePictureIsReadOrProcessedHere) {
  StartGame();
  // Only the start of a load, the two local reads and the processing hold the screen. Waiting for
  // the net or for backup textures lets the player leave.
  const std::pair<LoadState, bool> cases[] = {
      {LoadState::Idle, true},
      {LoadState::Painting, true},
      {LoadState::StartLoadingImageData, false},
      {LoadState::LoadingImageDataFromLocal, false},
      {LoadState::LoadingAPSceneAssetbundleFromLocal, false},
      {LoadState::LoadingImageDataFromNet, true},
      {LoadState::LoadingAPSceneAssetbundleFromNet, true},
      {LoadState::LoadingBackupTextures, true},
      {LoadState::ProcessingImageData, false},
  };
  for (const auto& [state, expected] : cases) {
    // An empty optional equals neither true nor false, so a request that got no answer fails its
    // row too.
    EXPECT_EQ(MayLeaveLoading(state), expected) << GameStartLoadStateManager::NameOf(state);
  }
  // Without a reply action nothing is answered, and nothing fails.
  auto silent = std::make_shared<RequestExitLoadingViewArgs>();
  silent->picName = "pic_7";
  UIBridge::onRequestExitLoadingView(silent);
}

TEST_F(GameManagerTest, AKeptGroupIdIsNeverAskedForAgain) {
  // Zero is a real group id, so it must count as kept and not as missing.
  GlobalData::UserGroupId.Set(0);
  StartGame();
  EXPECT_EQ(GlobalData::UserGroupId.Get(), 0);
  EXPECT_FALSE(Logged("GroupId"));
}

TEST_F(GameManagerTest, TheEnterEventsStartTheGameStartController) {
  StartGame();
  auto enter = std::make_shared<ClickEnterGameArgs>();
  enter->nameId = "pic_missing";
  UIResponse::onClickEnterGame(enter);
  Frames(3);
  // The controller took the picture up: a loader for it lives or has already ended its load.
  EXPECT_TRUE(GameStartController::InstanceNotAutoCreate());
  EXPECT_NE(GameStartLoadStateManager::Instance()->GetState("pic_missing"), LoadState::Painting);
}

TEST_F(GameManagerTest, TheRecoveryEntryWaitsHalfASecondAndForgetsTheLastPicture) {
  StartGame();
  GlobalData::lastPaintingPicNameID_OnQuit.Set(std::string("pic_9"));
  auto recovery = std::make_shared<EnterGameByRecoveryArgs>();
  recovery->picName = "pic_9";
  UIResponse::onEnterGameByRecovery(recovery);
  // 24 frames, short of the half second. The next 12 bring the total to 0.6 seconds, past the
  // delay, and the stored name is gone.
  Seconds(0.4);
  EXPECT_EQ(GlobalData::lastPaintingPicNameID_OnQuit.Get(), "pic_9");
  Seconds(0.2);
  EXPECT_EQ(GlobalData::lastPaintingPicNameID_OnQuit.Get(), std::nullopt);
}

TEST_F(GameManagerTest, ServicesPromptThroughTheAppsWindowsOnceStarted) {
  Prompts::Current().ShowTip("before", 1);  // Nothing to show it in yet, and nothing fails.
  StartGame();
  Prompts::Current().ShowTip("Saved", 1);
  Frames(2);
  EXPECT_TRUE(Game::UI::UIManager::Instance()->IsWindowShown<UI::Panel_CommonTipView>());
}

}  // namespace
}  // namespace Tessary
