/*
 * Opens the sister app's promotion page by driving the real popup, then reads the local server's
 * request log to check the one transfer code request the game sent. The promotion is switched on
 * through the server's configuration, which has to be in the options before the host starts.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "desktop/drive/driver.h"
#include "desktop/host.h"
#include "desktop/journey_fixture.h"
#include "facades/player/data_helper.h"

namespace desktop {
namespace {

/// A journey where the sister app's promotion is on from the first day.
class TransferCodeJourneyTest : public journey::QuietHomeJourneyTest {
 protected:
  void SetUp() override {
    QuietHomeJourneyTest::SetUp();
    options_.server_config["reward_code_day_test"] = "0";
  }
};

TEST_F(TransferCodeJourneyTest, ThePromotionsPageAsksForATransferCodeWithWhatThePlayerHolds) {
  auto started = Host::Start(options_, {.headless = true});
  if (!started) GTEST_SKIP() << "the game does not start here: " << started.message();
  std::ostringstream out;
  drive::Driver driver(**started, out);
  // The last wait leaves the page time to send its request before the log is read.
  engine::Status played = Play(driver,
                               "wait-window GameMainWindow 30\nwait-window Panel_DivertHazelwick_Popup 10\nwait 1\n"
                               "tap-text Take a look\nwait-window Panel_DivertHazelwick 10\nwait 3\n");
  ASSERT_TRUE(played) << played.message();

  const auto codes = journey::CallsTo(journey::ReadRequestLog(options_.data_dir), "generateCode");
  // An ASSERT, because the next line takes the first element and would read past the end of an
  // empty list.
  ASSERT_EQ(codes.size(), 1u) << "one code for the run";
  const journey::LoggedRequest& code = codes[0];
  EXPECT_EQ(code.method, "POST");
  EXPECT_EQ(code.status, 200);
  using Tessary::DataHelper;
  // What the player holds, as a new player starts: no premium, nothing finished, the props of the first start.
  for (const auto& [key, value] :
       std::vector<std::pair<std::string, std::string>>{{"source_from", "vy"},
                                                        {"type", "1"},
                                                        {"vip_level", "0"},
                                                        {"hint_cnt", std::to_string(DataHelper::GetHintCount())},
                                                        {"bucket_cnt", std::to_string(DataHelper::GetBucketCount())},
                                                        {"video_cnt", std::to_string(DataHelper::GetVideoTokenCount())},
                                                        {"finished_cnt", "0"}}) {
    // The key is asserted first because at() throws on a missing one. The hint, bucket and video
    // counts are read from the game now, so they must not have changed since the request went out.
    ASSERT_TRUE(code.form.contains(key)) << key;
    EXPECT_EQ(code.form.at(key), value) << key;
  }
  // Only their presence is checked; no value is expected of them.
  for (const char* key : {"os_type", "game_ver", "user_id", "group_id"}) EXPECT_TRUE(code.form.contains(key)) << key;
}

}  // namespace
}  // namespace desktop
