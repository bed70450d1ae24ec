#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "activities/flip_card/flip_card_activity_data.h"
#include "common/events/game_response_paint.h"
#include "common/events/payloads/paint_args.h"
#include "common/sound/sound_manager.h"
#include "desktop/drive/driver.h"
#include "desktop/host.h"
#include "desktop/journey_fixture.h"
#include "desktop/server/local_server.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "facades/content/net_data_helper.h"
#include "facades/data_manager/data_manager.h"
#include "facades/player/data_helper.h"
#include "framework/windows/ui_manager.h"
#include "progress/save/player_data_proxy.h"
#include "ui/activities/flip_card/flip_detail_content_comp.h"
#include "ui/activities/flip_card/panel_actvity_flip_detail_view.h"
#include "ui/widgets/anim/ui_skeleton_player.h"

namespace desktop {
namespace {

using Tessary::FlipCardActivityData;
using Tessary::NetDataHelper;

class FlipCardJourneyTest : public journey::JourneyTest {
 protected:
  /// Steps the game until the activity runs, its package ready.
  static FlipCardActivityData* WaitForActivity(Host& host) {
    FixedFrames();
    StepUntil(host, [] { return NetDataHelper::GetData_FlipCard() != nullptr; });
    return NetDataHelper::GetData_FlipCard();
  }
  /// Marks pictures finished as the painting screen leaves them, each announced.
  static void Finish(const std::vector<std::string>& pictures) {
    auto* player = Tessary::FD::DataManager::Instance()->playerDataProxy();
    for (const std::string& name : pictures) {
      player->SaveFinishedPicBySync(name, "");
      auto args = std::make_shared<Tessary::FinishAllPaintArgs>();
      args->picNameID = name;
      Tessary::GameResponse::Paint::onFinishAllPaint(args);
    }
  }
};

TEST_F(FlipCardJourneyTest, EarnTokensFlipEveryCardPaintThePicturesAndClaimTheReward) {
  auto started = Host::Start(options_, {.headless = true});
  if (!started) GTEST_SKIP() << "the game does not start here: " << started.message();
  Host& host = **started;
  FlipCardActivityData* activity = WaitForActivity(host);
  ASSERT_NE(activity, nullptr) << "the activity runs once its package has arrived";
  ASSERT_EQ(activity->containPicNameArray.size(), 6u);
  EXPECT_EQ(activity->tokenCount, 1);
  std::vector<std::string> cards;
  for (const auto& card : activity->containPicNameArray) cards.push_back(card.picName);
  // Three gallery pictures coloured earlier make the three picture tasks claimable.
  const std::vector<std::string>* gallery = NetDataHelper::GetNetPictureList(0);
  ASSERT_TRUE(gallery);
  std::vector<std::string> others;
  for (const std::string& name : *gallery) {
    if (others.size() < 3 && std::find(cards.begin(), cards.end(), name) == cards.end()) others.push_back(name);
  }
  ASSERT_EQ(others.size(), 3u);
  Finish(others);
  ASSERT_EQ(activity->finishedPicCount, 3);

  // The tip opens the board. Login's token and the first one turn two cards; the three picture tasks, lower on
  // the board, give three more; five face-up cards finish the flip task, whose token turns the last card.
  auto flip = [](int card) {
    return "tap card_" + std::to_string(card) + "/card_btn\nwait 3\ntap reveal_close\nwait 1.5\n";
  };
  auto collect = [](const char* task) { return "tap " + std::string(task) + "\nwait 1.5\n"; };
  const std::string down = "drag 324 1000 324 200\nwait 1.5\n";
  const std::string up = "drag 324 200 324 1100\nwait 1.5\n";
  std::string script = "wait 4\ntap-text Let's flip\nwait-window Panel_ActvityFlipDetailView\nwait 6\n";
  script += collect("task_login") + flip(0) + flip(1);
  script += down + collect("task_pic1") + collect("task_pic2") + collect("task_pic3") + up;
  script += flip(2) + flip(3) + flip(4) + down + collect("task_flip5") + up + flip(5);
  std::ostringstream out;
  drive::Driver driver(host, out);
  engine::Status played = Play(driver, script);
  ASSERT_TRUE(played) << played.message();
  EXPECT_TRUE(activity->AllFlipped()) << "every card is face up";
  engine::Ref<engine::AudioSource> music = Game::SoundManager::Instance()->BGM();
  ASSERT_TRUE(music);
  EXPECT_TRUE(music->IsPlaying()) << "the board plays the activity's own music";
  EXPECT_EQ(activity->tokenCount, 0) << "each flip cost one token";
  EXPECT_FALSE(activity->haveClaimRewardPic);

  // The card pictures are coloured; back on the board the gift waits, and its button claims it.
  Finish(cards);
  // With VEYRIN_RENDER_SHOTS set, the gift's steps are kept as pictures there.
  played =
      Play(driver,
           "tap btn_close\nwait 2\ntap flip_entrance/btn\nwait-window Panel_ActvityFlipDetailView\n"
           "wait 0.5\n" +
               Shot("flip_gift_opening") + "wait 2.5\n" + Shot("flip_gift") + "tap-text Claim\nwait 0.6\n" +
               Shot("flip_gift_claiming") + "wait 2.4\n" + Shot("flip_gift_claimed") + "tap gift_close\nwait 2\n" +
               Shot("flip_board_rewarded") + "drag 324 1000 324 200\nwait 1.5\n" + Shot("flip_board_reward_picture"));
  ASSERT_TRUE(played) << played.message();
  EXPECT_TRUE(activity->haveClaimRewardPic) << "the gift was claimed by its button";
  auto clip = [](const char* name) {
    auto window = Game::UI::UIManager::Instance()->GetWindow<Tessary::UI::Panel_ActvityFlipDetailView>();
    auto board = window ? window->GetFlipDetailContentComp() : nullptr;
    engine::Ref<engine::Node> node = board ? board->GetNode().FindDescendant(name) : nullptr;
    auto player = node ? node->GetComponent<Tessary::UI::UISkeletonPlayer>() : nullptr;
    return player ? player->CurrentAnimation() : std::string("(none)");
  };
  EXPECT_EQ(clip("gift_title_clip"), "start-c") << "the title's sparkles came in with the view";
  EXPECT_EQ(clip("gift_box_clip"), "fire") << "the box burst open on the claim";
  EXPECT_TRUE(music->IsPlaying());
  // Opening a picture destroys the board without hiding it; its music must not play on over the painting.
  Game::UI::UIManager::Instance()->DestroyWindow<Tessary::UI::Panel_ActvityFlipDetailView>();
  played = Play(driver, "wait 0.5\n");
  ASSERT_TRUE(played) << played.message();
  EXPECT_FALSE(music->IsPlaying());
  EXPECT_FALSE(music->Clip()) << "the clip is let go with the board";
  EXPECT_TRUE(driver.Run({})) << "no exception while closing";
}

TEST_F(FlipCardJourneyTest, AListThatFailsIsAskedForAgainAMinuteLaterAndTheActivityThenRuns) {
  options_.sets.push_back("server.faults=flip=status:500");
  auto started = Host::Start(options_, {.headless = true});
  if (!started) GTEST_SKIP() << "the game does not start here: " << started.message();
  Host& host = **started;
  ASSERT_NE(host.GetServer(), nullptr);
  // A quarter of a second of game time a frame, so that the minute passes in a few hundred frames.
  engine::Time::SetFixedStep(0.25);
  auto flips = [this] { return journey::CallsTo(journey::ReadRequestLog(options_.data_dir), "flip"); };
  // The loader tries six times in all; then the activity waits a minute before it asks again.
  ASSERT_TRUE(StepUntil(host, [&] { return flips().size() >= 6; }));
  const double failed = engine::Time::GameTime();
  host.GetServer()->ClearFaults();
  ASSERT_TRUE(StepUntil(host, [&] { return flips().size() >= 7; }));
  const double waited = engine::Time::GameTime() - failed;
  EXPECT_GE(waited, 59.5) << "the retry waits a minute of game time";
  EXPECT_LT(waited, 64);
  ASSERT_TRUE(StepUntil(host, [] { return NetDataHelper::GetData_FlipCard() != nullptr; }))
      << "the activity runs once the list has come";
  const std::vector<journey::LoggedRequest> calls = flips();
  ASSERT_EQ(calls.size(), 7u) << "no more calls after the one that came through";
  for (size_t i = 0; i < calls.size(); ++i) {
    EXPECT_EQ(calls[i].status, i < 6 ? 500 : 200) << i;
    EXPECT_EQ(calls[i].method, "POST");
    EXPECT_EQ(calls[i].query, calls[i].form) << "the form's parameters travel in the query too";
    EXPECT_EQ(calls[i].form.at("time_zone"), std::to_string(engine::DeviceClock::UtcOffset().count() / 60));
  }
}

}  // namespace
}  // namespace desktop
