/*
 * Tests the card-flipping activity's small widgets one at a time: the entrance's time text,
 * countdown and red dot, the length of the token count, the flip animation and the music button.
 * Nodes are made by hand or from a short layout and wired through public fields. Timed parts run
 * on a fixed step of 1/60 second, so a number of frames stands for a known time.
 */
#include <gtest/gtest.h>

#include <string>

#include "activities/flip_card/flip_card_activity_data.h"
#include "common/events/payloads/ui_bridge_args.h"
#include "common/events/ui_bridge.h"
#include "engine/core/time.h"
#include "engine/io/preferences.h"
#include "engine/scene/frame.h"
#include "engine/scene/layout.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/widgets/button.h"
#include "facades/player/data_helper.h"
#include "framework/extensions/y_tools.h"
#include "framework/routines/coroutine_controller.h"
#include "framework/time/time_span.h"
#include "support/test_sdk.h"
#include "ui/activities/flip_card/flip_card_ani_comp.h"
#include "ui/activities/flip_card/flip_card_parts.h"
#include "ui/activities/flip_card/flip_entrance_comp.h"
#include "ui/activities/flip_card/flip_task_list_comp.h"
#include "ui/paint/ui_config_helper.h"

namespace Tessary::testing {
namespace {

using UI::FlipEntranceComp;
using UI::FlipEntranceContent;
using State = FlipCardTaskState;

TEST(FlipCardWidgetsTest, TheEntranceRoundsTheTimeLeftUp) {
  // From 24 hours on the text counts days, below that hours, both rounded up: 30 hours are 1.25
  // days and give 2, 24 give exactly 1, and 23.2 give 24 hours. Nothing goes below one hour, not
  // even zero.
  struct Case {
    double hours;
    std::string text;
  };
  // Without loaded texts the keys stand, formatted.
  const Case cases[] = {{30, "2Days"},        {24, "1Days"}, {1.5, "2Hours"}, {23.2, "24Hours"},
                        {40.0 / 60, "1Hour"}, {1, "1Hour"},  {0, "1Hour"}};
  for (const Case& c : cases) {
    EXPECT_EQ(FlipEntranceContent::TimeText(YTime::TimeSpan::FromHours(c.hours)), c.text) << c.hours;
  }
}

/// Stands in for an activity's entrance: the countdown finds the face through it.
class CountingEntrance final : public engine::Component {
 public:
  // Empty at first; the test fills it later, as when a face arrives after its entrance.
  engine::Ref<FlipEntranceContent> face;
  engine::Ref<FlipEntranceContent> Content() const { return face; }
};
ENGINE_COMPONENT(CountingEntrance);

TEST(FlipCardWidgetsTest, AnEntrancesCountdownWaitsForItsFaceAndEndsWithTheEntranceOrTheEnd) {
  engine::Time::SetFixedStep(1.0 / 60);
  auto layout = engine::Layout::Parse(R"(<Node name="entrance">
  <Node id="face" class="FlipEntranceContent" timeTxt="#time" redTip="#dot">
    <Label id="time" text=""/>
    <Node id="dot"/>
  </Node>
</Node>)",
                                      "entrance.xml");
  ASSERT_TRUE(layout) << layout.error().message;
  auto made = (*layout)->Instantiate(engine::Ref<engine::Node>());
  ASSERT_TRUE(made) << made.error().message;
  engine::Ref<engine::Node> root = *made;
  engine::Ref<CountingEntrance> entrance = root->AddComponent<CountingEntrance>();
  engine::Ref<engine::Label> time = root->FindDescendant("time")->GetComponent<engine::Label>();
  auto run = [](engine::Routine routine) { return Game::CoroutineController::DoCoroutine(std::move(routine)); };

  // The countdown starts before the entrance has a face, so it has to keep waiting and neither
  // give up nor touch the missing label.
  engine::RoutineHandle counting =
      run(UI::CountDownToEnd(entrance, DataHelper::GetTime().AddHours(30), FlipEntranceComp::kTickSeconds));
  engine::Frame::Run(0);
  EXPECT_TRUE(counting.Running()) << "no face yet, but the end is ahead";
  entrance->face = root->FindDescendant("face")->GetComponent<FlipEntranceContent>();
  // 40 frames are about 0.67 seconds, time enough for the waiting countdown to look again, find
  // the face and write 30 hours as two days.
  for (int i = 0; i < 40; ++i) engine::Frame::Run(0);
  EXPECT_EQ(time->Text(), "2Days");
  EXPECT_TRUE(counting.Running());

  engine::RoutineHandle ended =
      run(UI::CountDownToEnd(entrance, DataHelper::GetTime().AddSeconds(-1), FlipEntranceComp::kTickSeconds));
  engine::Frame::Run(0);
  EXPECT_FALSE(ended.Running()) << "past its end the countdown stops at once";

  // The component alone is destroyed. The node and the face live on, so the stop can come only
  // from the entrance being gone.
  engine::Destroy(entrance.Get());
  for (int i = 0; i < 40; ++i) engine::Frame::Run(0);
  EXPECT_FALSE(counting.Running()) << "the countdown goes with its entrance";
  engine::Destroy(root.Get());
  engine::Frame::Run(0);
}

TEST(FlipCardWidgetsTest, ARiseOfOneTokenCountsForJustOverAFifthOfASecond) {
  // Going from 1 to 2 takes 0.2003 seconds, while from 0 to 5000 the time is held at its upper
  // limit of 0.5.
  EXPECT_FLOAT_EQ(UI::FlipTaskListComp::CountSeconds(1, 2), 0.2003f);
  EXPECT_FLOAT_EQ(UI::FlipTaskListComp::CountSeconds(0, 5000), 0.5f) << "the count lasts at most half a second";
}

TEST(FlipCardWidgetsTest, TheRedDotShowsWhatWaitsForThePlayer) {
  FlipCardActivityData activity;
  // A pair is a picture name and whether its card is up, so one card starts face down. The steps
  // below build on one another, so their order matters.
  activity.containPicNameArray = {{"a", false}, {"b", true}};
  activity.taskArray = FlipCardActivityData::NewTasks({});
  activity.tokenCount = 0;
  EXPECT_FALSE(FlipEntranceComp::CanShowRedTip(nullptr));
  EXPECT_TRUE(FlipEntranceComp::CanShowRedTip(&activity)) << "the board was never opened";
  activity.haveShowMainWindow = true;
  EXPECT_TRUE(FlipEntranceComp::CanShowRedTip(&activity)) << "the login task can be collected";
  activity.taskArray[0].taskState = State::HaveClaim;
  EXPECT_FALSE(FlipEntranceComp::CanShowRedTip(&activity)) << "a face-down card but no token";
  activity.tokenCount = 1;
  EXPECT_TRUE(FlipEntranceComp::CanShowRedTip(&activity)) << "a token for a face-down card";
  // The token count stays at 1 from here on, which shows that a token with no card left to turn
  // does not light the dot.
  activity.containPicNameArray[0].haveFlip = true;
  EXPECT_FALSE(FlipEntranceComp::CanShowRedTip(&activity)) << "every card up, their pictures not finished";
  activity.haveClaimRewardPic = true;
  // A finished, uncollected task would light the dot by itself, but the claimed reward outweighs
  // it.
  activity.taskArray[1].taskState = State::FinishedWithoutClaim;
  EXPECT_FALSE(FlipEntranceComp::CanShowRedTip(&activity)) << "nothing after the reward";
}

TEST(FlipCardWidgetsTest, AFlipReportsItsEndOnceWhetherItRunsOutOrIsCutShort) {
  engine::Time::SetFixedStep(1.0 / 60);
  engine::Ref<engine::Node> card = engine::Node::Create("card");
  auto flip = card->AddComponent<UI::FlipCardAniComp>();
  flip->rect_front = engine::Node::Create("front", card);
  flip->rect_back = engine::Node::Create("back", card);
  flip->SetState(UI::FlipCardAniComp::CardState::Front);
  EXPECT_EQ(flip->rect_back->SiblingIndex(), 1) << "the hidden face is drawn last";

  // One counter serves both flips, so it reads 1 after the first and 2 after the second; a double
  // report would show.
  int ended = 0;
  flip->DoFilpCard(UI::FlipCardAniComp::CardState::Back, [&ended] { ++ended; });
  EXPECT_TRUE(flip->OnAnimation());
  for (int i = 0; i < 60; ++i) engine::Frame::Run(0);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(flip->OnAnimation());
  EXPECT_EQ(flip->State(), UI::FlipCardAniComp::CardState::Back);
  EXPECT_EQ(flip->rect_front->SiblingIndex(), 1) << "the turned-away front is drawn last";

  flip->DoFilpCard(UI::FlipCardAniComp::CardState::Front, [&ended] { ++ended; });
  // One frame puts the second flip under way, and KillAllAnimation then runs its callback before
  // it returns.
  engine::Frame::Run(0);
  flip->KillAllAnimation();
  EXPECT_EQ(ended, 2) << "a cut flip still reports its end";
  for (int i = 0; i < 60; ++i) engine::Frame::Run(0);
  EXPECT_EQ(ended, 2) << "and only once";
  engine::Destroy(card.Get());
  engine::Frame::Run(0);
}

class MusicHearer final : public engine::Object {
 public:
  std::vector<bool> heard;
  void OnChanged(const std::shared_ptr<AcitivityFlipBgmStatusChangedArgs>& args) { heard.push_back(args->status); }
};

TEST(FlipCardWidgetsTest, TheMusicButtonTurnsTheSettingOverAndAnnouncesIt) {
  Game::YTools::Init();
  testing::InstallTestSdk();
  engine::Ref<engine::Node> root = engine::Node::Create("sound");
  auto sound = root->AddComponent<UI::FlipSoundBtn>();
  sound->btn = engine::Node::Create("btn", root)->AddComponent<engine::Button>();
  sound->Init();
  ASSERT_TRUE(UI::UIConfigHelper::GetActivityFilpBGMSwitch()) << "the music starts on";
  auto hearer = engine::New<MusicHearer>();
  UIBridge::onAcitivityFlipBgmStatusChanged.Add(hearer.Get(), &MusicHearer::OnChanged);

  // The handler is called directly, without a pointer event. Two clicks bring the setting back to
  // on, and the values heard are the new states, not the old ones.
  sound->btn->on_click();
  EXPECT_FALSE(UI::UIConfigHelper::GetActivityFilpBGMSwitch());
  sound->btn->on_click();
  EXPECT_TRUE(UI::UIConfigHelper::GetActivityFilpBGMSwitch());
  EXPECT_EQ(hearer->heard, (std::vector<bool>{false, true}));

  UIBridge::onAcitivityFlipBgmStatusChanged.RemoveAll(hearer.Get());
  engine::Destroy(root.Get());
  // Clears what the clicks stored, so that a later test starts from the default setting again.
  engine::Preferences::DeleteAll();
}

}  // namespace
}  // namespace Tessary::testing
