/*
 * Drives the paint scene through the fixture and checks what the listener on the controller's node
 * keeps: its reports on a stuck player, its pop-up reward settings and its counters. Colour
 * choices, taps and elapsed frames lead to the first kind, a delivered configuration to the
 * second, and events raised on the static UI classes to the rest. Each test opens its own painting
 * and runs two frames before looking the listener up.
 */
#include <gtest/gtest.h>

#include "common/events/payloads/ui_bridge_args.h"
#include "common/events/payloads/ui_response_rk_args.h"
#include "common/events/ui_bridge.h"
#include "common/events/ui_response_rk.h"
#include "net/config/extra_config_manager.h"
#include "painting/canvas/paint_listener.h"
#include "painting_fixture.h"

namespace Tessary {
namespace {

using painting_test::PaintingTest;
using painting_test::Tiles;

TEST_F(PaintingTest, StuckPointsAreReportedAfterALongPauseAndOnLeavingUnfinished) {
  Open(Tiles(3, 3, 15, 3));
  Frames(2);
  const auto listener = controller->GetNode().GetComponent<PaintListener>();
  ASSERT_TRUE(listener);
  const auto& checker = listener->checker();

  SelectColor(1);
  Tap(CenterOf(1));
  SelectColor(2);
  EXPECT_FALSE(checker.LastReport()) << "a switch soon after painting says nothing";
  // 1860 frames make 31 seconds at 60 a second, just past the 30 that the report's action names.
  Frames(31 * 60);
  SelectColor(2, true);
  EXPECT_FALSE(checker.LastReport()) << "picking the same colour again is no switch";
  SelectColor(3);
  ASSERT_TRUE(checker.LastReport());
  EXPECT_EQ(checker.LastReport()->action, "switch_over30s");
  // The report names the colour being left, 2, and not the newly chosen 3.
  EXPECT_EQ(checker.LastReport()->groupID, 2);
  EXPECT_EQ(checker.LastReport()->roomIDs, "2,5,8") << "fewer than four rooms left in the old colour";
  EXPECT_GT(checker.LastReport()->timeFromLastPaint, 30.f);
  // One painted room of nine is 0.111, which the report carries cut to two decimals.
  EXPECT_FLOAT_EQ(checker.LastReport()->progress, 0.11f);
  EXPECT_GT(listener->GetCurrentPicTotalPaintTime(), 30.f) << "painting time runs from the first paint";

  auto exit = std::make_shared<PaintViewExitArgs>();
  exit->exitReason = PaintViewExitArgs::ExitReason::ClickBack;
  UIBridge::onBeforePaintViewExit(exit);
  EXPECT_EQ(checker.LastReport()->action, "exit_color");
  // Leaving reports the colour in hand, now 3, but the rooms listed below are of every colour:
  // nine less the painted room 1.
  EXPECT_EQ(checker.LastReport()->groupID, 3);
  EXPECT_EQ(checker.LastReport()->roomIDs, "2,3,4,5,6,7,8,9") << "ten rooms or fewer left: all of them";
  EXPECT_EQ(checker.LastReport()->remainRoomCount, 8);
}

TEST_F(PaintingTest, ThePopUpRewardFollowsTheExtraConfigurationAndIsCountedPerPainting) {
  ExtraConfigManager::Instance()->Init();
  Open(Tiles(3, 3, 15, 3));
  Frames(2);
  const auto listener = controller->GetNode().GetComponent<PaintListener>();
  ASSERT_TRUE(listener);
  EXPECT_EQ(listener->popupAdSettings(), PaintListener::PopupAdSettings{}) << "the defaults until a delivery";

  ExtraConfigManager::Instance()->OnSDKReceiveServerConfig(
      SDK::StringMap{{"PopupAdControl", "Switch,0,Times,5"}, {"noClick_Time", "12"}, {"popupAd_Switch", "x"}});
  // Built from the defaults, so the value sent as "x" must leave its field alone;
  // "Switch,0,Times,5" is read as pairs of name and value.
  PaintListener::PopupAdSettings delivered;
  delivered.on = false;
  delivered.times = 5;
  delivered.noClickTime = 12;
  EXPECT_EQ(listener->popupAdSettings(), delivered) << "an unreadable value keeps its default";

  auto click = std::make_shared<PopVideoClickArgs>();
  click->count = 2;
  UIResponse_RK::onPopVideoClick(click);
  auto lapsed = std::make_shared<PopVideoTimerEndArgs>();
  lapsed->unUseCount = 3;
  UIResponse_RK::onPopVideoTimerEnd(lapsed);
  // One click event counts as one, whatever count it carries; the lapsed event's own number is
  // used.
  EXPECT_EQ(listener->popVideoClickCount(), 1);
  EXPECT_EQ(listener->popVideoUnUseCount(), 3);
}

}  // namespace
}  // namespace Tessary
