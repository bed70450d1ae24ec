/*
 * Checks that the ad control settings follow each configuration refresh, and that picture events
 * raise the started and finished counts. Both reach the checker through events, so its instance
 * has to exist before they are raised.
 */
#include <gtest/gtest.h>

#include <memory>

#include "commerce/ads/game_ad_enable_checker.h"
#include "commerce/commerce_fixture.h"
#include "common/events/game_response_paint.h"
#include "common/events/payloads/paint_args.h"
#include "net/config/extra_config_manager.h"

namespace Tessary::testing {
namespace {

using GameAdEnableCheckerTest = CommerceTest;

TEST_F(GameAdEnableCheckerTest, TheAdControlGroupIsReadAgainAtEachRefresh) {
  // Made before the extra configuration, as at start-up: the defaults' refresh reaches it.
  const GameAdEnableChecker& checker = *GameAdEnableChecker::Instance();
  ExtraConfigManager::Instance()->Init();
  EXPECT_EQ(checker.adControl(), GameAdEnableChecker::AdControl{});

  // Switch and OnTime are taken over, while the unreadable Entry keeps its default without
  // spoiling the other pairs.
  sdk->onSDKReceiveServerConfig(SDK::StringMap{{"AdControl", "Switch,1,OnTime,120,Entry,oops"}});
  GameAdEnableChecker::AdControl delivered;
  delivered.on = true;
  delivered.onTime = 120;
  EXPECT_EQ(checker.adControl(), delivered) << "an unreadable value keeps its default";
}

TEST_F(GameAdEnableCheckerTest, PicturesStartedAndFinishedAreCounted) {
  const GameAdEnableChecker& checker = *GameAdEnableChecker::Instance();
  // The counts are compared with their starting values, so earlier pictures do not matter.
  const int started = checker.startedPicCount();
  const int finished = checker.finishedPicCount();
  auto fresh = std::make_shared<PaintInitFinishArgs>();
  auto reopened = std::make_shared<PaintInitFinishArgs>();
  // Both pictures raise the same event; this flag alone keeps the reopened one out of the started
  // count.
  reopened->isFinishPaint = true;
  GameResponse::Paint::onPaintInitFinish(fresh);
  GameResponse::Paint::onPaintInitFinish(reopened);
  GameResponse::Paint::onPreFinishAllPaint(std::make_shared<PreFinishAllPaintArgs>());
  EXPECT_EQ(checker.startedPicCount(), started + 1) << "opening a finished picture starts nothing";
  EXPECT_EQ(checker.finishedPicCount(), finished + 1);
}

}  // namespace
}  // namespace Tessary::testing
