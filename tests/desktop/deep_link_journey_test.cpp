/*
 * Follows one gift link through the running game: it arrives as an engine message, the gift is
 * claimed, and the same link arrives again. The hint count shows what the player was paid, and the
 * request log in the data folder shows what the server was told. Each step builds on the state the
 * one before it left in the same host.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "desktop/companion/companion.h"
#include "desktop/drive/driver.h"
#include "desktop/host.h"
#include "desktop/journey_fixture.h"
#include "engine/scene/messages.h"
#include "facades/player/data_helper.h"
#include "platform/sdk/sdk_manager.h"

namespace desktop {
namespace {

using DeepLinkJourneyTest = journey::QuietHomeJourneyTest;

TEST_F(DeepLinkJourneyTest, ALinkedGiftIsClaimedOnceAndTheServerHearsOfTheClaim) {
  auto started = Host::Start(options_, {.headless = true});
  if (!started) GTEST_SKIP() << "the game does not start here: " << started.message();
  std::ostringstream out;
  drive::Driver driver(**started, out);
  ASSERT_TRUE(Play(driver, "wait-window GameMainWindow 30\nwait 3\ndismiss\n"));
  // Read after the opening windows are dismissed and before the link is sent, so both later checks
  // share one base: a start of 3 must read 8 after the claim and still 8 after the second link.
  const int hints = Tessary::DataHelper::GetHintCount();
  const std::string link = companion::Companion::MakeSocialLink("hint_pack", "reward");
  engine::Messages::Send(std::string(SDK::SDKManager::kObjectName), "TurnFromFbCallBack", link);
  engine::Status played = Play(driver, "wait-window Panel_ActivityReward_New 10\nwait 2\ntap-text Claim\nwait 3\n");
  ASSERT_TRUE(played) << played.message();
  EXPECT_EQ(Tessary::DataHelper::GetHintCount(), hints + 5);

  // The same link again is turned away on the device.
  engine::Messages::Send(std::string(SDK::SDKManager::kObjectName), "TurnFromFbCallBack", link);
  // The three seconds give a second payment time to show; a count read right after sending could
  // pass too early.
  played = Play(driver, "wait 3\nwindows\n");
  ASSERT_TRUE(played) << played.message();
  EXPECT_EQ(Tessary::DataHelper::GetHintCount(), hints + 5);

  const std::vector<journey::LoggedRequest> log = journey::ReadRequestLog(options_.data_dir);
  const auto asked = journey::CallsTo(log, "getDeeplinkPicConfig");
  const auto claimed = journey::CallsTo(log, "recordDeeplinkReward");
  // Two links were sent, so a count of one also shows that the second never got as far as asking.
  // The assertion stops the test before asked[0] could index an empty list.
  ASSERT_EQ(asked.size(), 1u) << "the event's configuration is asked for once";
  EXPECT_EQ(asked[0].query.at("event_id"), "hint_pack");
  ASSERT_EQ(claimed.size(), 1u) << "the claim is reported once";
  EXPECT_EQ(claimed[0].method, "GET");
  EXPECT_EQ(claimed[0].query.at("event_id"), "hint_pack");
  EXPECT_TRUE(claimed[0].form.empty());
  EXPECT_EQ(claimed[0].status, 200);
}

}  // namespace
}  // namespace desktop
