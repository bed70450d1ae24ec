/*
 * Checks the reward window's answers and the overlay whose icons fly into the prop counters. The
 * reward window reports through a callback that appends to a list, true for a claim and false for
 * a close. The overlay takes one request at a time, plays its flights and count-ups, calls the
 * finish callback and then hides itself; most tests wait for that hiding with FramesUntil and then
 * read the counters. A request that can't run still calls its callback, so a caller is not left
 * waiting.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/files/serialize_util.h"
#include "data/purchases/purchase_data_proxy.h"
#include "engine/io/preferences.h"
#include "engine/ui/graphics/label.h"
#include "facades/data_manager/data_manager.h"
#include "facades/player/data_helper.h"
#include "feedback_fixture.h"
#include "ui/widgets/feedback/panel_props_info_for_ani_view.h"
#include "ui/widgets/feedback/prop_info_comp.h"
#include "ui/widgets/feedback/reward_window_common.h"

namespace Tessary::UI {
namespace {

class RewardWindowTest : public FeedbackTest {
 protected:
  // Token keeps its default, so the window has one prop to hide. The callback writes into the
  // fixture, which lives until the test ends.
  std::shared_ptr<RewardWindow_Common_ViewData> Reward() {
    auto data = std::make_shared<RewardWindow_Common_ViewData>(RewardWindow_Common_Type::EasterActivity);
    data->hint = 2;
    data->bucket = 1;
    data->onClickAction = [this](bool claimed) { answers.push_back(claimed); };
    return data;
  }
  engine::Ref<RewardWindow_Common> Open() {
    engine::Ref<RewardWindow_Common> window = RewardWindow_Common::ShowView(Reward());
    // One second passes before the test clicks, leaving the enter animation time to end.
    Step(60);
    return window;
  }
  std::vector<bool> answers;
};

TEST_F(RewardWindowTest, ItShowsOnlyThePropsGivenAndReportsClaimOrCloseOnce) {
  EXPECT_FALSE(RewardWindow_Common::ShowView(nullptr)) << "no record, no window";
  engine::Ref<RewardWindow_Common> window = Open();
  ASSERT_TRUE(window);
  EXPECT_TRUE(Find(*window, "hint")->ActiveSelf());
  EXPECT_FALSE(Find(*window, "token")->ActiveSelf());
  EXPECT_TRUE(Find(*window, "bucket")->ActiveSelf());
  EXPECT_EQ(Find(*window, "hintTxt")->GetComponent<engine::Label>()->Text(), "x2");
  EXPECT_EQ(Find(*window, "desTxt")->GetComponent<engine::Label>()->Text(), "Completion Reward!");
  Click(Find(*window, "m_btn"));
  // The second click comes in the same frame as the first and must not add another answer.
  Click(Find(*window, "m_btn"));
  Step(60);
  EXPECT_EQ(answers, std::vector<bool>({true}));

  // The window from the first opening is used again below: hiding keeps it, and showing it again
  // brings back the same one.
  Open();
  Click(Find(*window, "m_closeBtn"));
  Step(60);
  Open();
  engine::Input::FeedKey(engine::Key::Escape, true);
  // The key stays down for 60 frames but may close the window only once, which the exact list
  // below checks.
  Step(60);
  engine::Input::FeedKey(engine::Key::Escape, false);
  Step();
  EXPECT_EQ(answers, std::vector<bool>({true, false, false}));
  Open();
  Manager().HideWindow<RewardWindow_Common>(false);
  EXPECT_EQ(answers.back(), false) << "hidden by anyone else: closed";
}

class PropOverlayTest : public FeedbackTest {
 protected:
  engine::Ref<Panel_PropsInfoForAniView> Overlay() {
    engine::Ref<Panel_PropsInfoForAniView> overlay = Panel_PropsInfoForAniView::ShowView();
    EXPECT_TRUE(overlay);
    return overlay;
  }
  static std::shared_ptr<PropChangeAniData> Change(PropAniViewType type, int from, int to) {
    return std::make_shared<PropChangeAniData>(type, from, to);
  }
  static std::string Count(const Panel_PropsInfoForAniView& overlay, const char* label) {
    return Find(overlay, label)->GetComponent<engine::Label>()->Text();
  }
  /// Frames until `done` holds, at most ten seconds.
  template <typename F>
  static int FramesUntil(F&& done) {
    // At 1/60 s a frame, 600 frames make the ten seconds. The result is then 600 even if the
    // condition did not come true, so the callers check the outcome themselves.
    int frames = 0;
    while (!done() && frames < 600) {
      Step();
      ++frames;
    }
    return frames;
  }
  bool Shown() { return Manager().IsWindowShown<Panel_PropsInfoForAniView>(); }
  int finished = 0;
};

TEST_F(PropOverlayTest, CountersShowLargeCountsShortAndCountUpInTheirTime) {
  engine::Ref<Panel_PropsInfoForAniView> overlay = Overlay();
  engine::Ref<BasePropInfoComp> bucket = overlay->GetPropInfoComp(PropAniViewType::bucket);
  bucket->OnRefreshCount(999);
  EXPECT_EQ(Count(*overlay, "bucket_count"), "999");
  // 999 is the last count written in full; from 1000 on the label is capped.
  bucket->OnRefreshCount(1000);
  EXPECT_EQ(Count(*overlay, "bucket_count"), "999+");
  struct Case {
    int from, to;
    double seconds;
  };
  // The time grows far less than the count: a change of 1 takes 0.4003 s, about 24 frames, and a
  // change of 2000 takes 0.7 s, 42 frames. The tolerance is two and a half frames.
  for (const Case& c : {Case{5, 6, 0.2003 + 0.2}, Case{0, 2000, 0.5 + 0.2}}) {
    bool done = false;
    bucket->PlayCountTextAni(c.from, c.to, [&done] { done = true; });
    EXPECT_TRUE(bucket->AnimationgIng() || !done);
    const int frames = FramesUntil([&done] { return done; });
    EXPECT_NEAR(frames / 60.0, c.seconds, 2.5 / 60) << c.from << " to " << c.to;
    EXPECT_EQ(Count(*overlay, "bucket_count"), c.to >= 1000 ? "999+" : std::to_string(c.to));
  }
}

TEST_F(PropOverlayTest, WithUnlimitedHintsTheHintCounterReadsInfinityEvenWhileCounting) {
  // The purchase as the store keeps it, read back without an SDK.
  engine::Preferences::SetString(FD::PurchaseDataProxy::kSaveKey,
                                 FD::SerializeUtil::EncodeToBase64String(R"({"unlimitedhints":true})"));
  // Loaded before the overlay opens, so its counters are built with the purchase in place. The
  // assertion that follows makes sure the record was understood.
  FD::DataManager::Instance()->purchaseDataProxy()->Load();
  ASSERT_TRUE(DataHelper::HasUnlimitedhints());
  engine::Ref<Panel_PropsInfoForAniView> overlay = Overlay();
  engine::Ref<BasePropInfoComp> hint = overlay->GetPropInfoComp(PropAniViewType::hint);
  hint->PlayCountTextAni(3, 1200, nullptr);
  // Ten frames are about 0.17 s, still inside the count-up, when a plain counter would show a
  // number.
  Step(10);
  EXPECT_EQ(Count(*overlay, "hint_count"), "∞");
  EXPECT_FLOAT_EQ(Find(*overlay, "hint_count")->Size().x, 45) << "the number's background narrows to the sign";
  overlay->GetPropInfoComp(PropAniViewType::bucket)->OnRefreshCount(7);
  EXPECT_EQ(Count(*overlay, "bucket_count"), "7") << "only the hint counter knows unlimited hints";
}

TEST_F(PropOverlayTest, ASeveralIconFlightFliesAtMostFiveAndNoneForNoChange) {
  engine::Ref<Panel_PropsInfoForAniView> overlay = Overlay();
  std::vector<std::string> order;
  // A change of 12 would need twelve icons at one each; the flight stops at five, as the pool
  // shows afterwards.
  auto change = Change(PropAniViewType::hint, 3, 15);
  change->onBefroeIconMove = [&order] { order.push_back("before"); };
  change->onFinishIconMove = [&order] { order.push_back("arrived"); };
  EXPECT_TRUE(
      overlay->PlayContentShowAndOnePropMultIconAddMoveAni(change, true, [&order] { order.push_back("done"); }));
  EXPECT_TRUE(Find(*overlay, "hint")->ActiveSelf());
  EXPECT_FALSE(Find(*overlay, "bucket")->ActiveSelf());
  // The counter starts from the change's old value, not from what the player owns.
  EXPECT_EQ(Count(*overlay, "hint_count"), "3");
  EXPECT_TRUE(Panel_PropsInfoForAniView::IsAnimationIng());
  FramesUntil([this] { return !Shown(); });
  // Each callback is heard once for the whole flight, not once for each icon.
  EXPECT_EQ(order, std::vector<std::string>({"before", "arrived", "done"}));
  EXPECT_EQ(overlay->GetPropInfoComp(PropAniViewType::hint)->IdleIcons(), 5u) << "five icons, all back in the pool";
  EXPECT_EQ(Count(*overlay, "hint_count"), "15");
  EXPECT_FALSE(Panel_PropsInfoForAniView::IsAnimationIng()) << "not shown";

  overlay = Overlay();
  int done = 0;
  // From 4 to 4 there is nothing to fly, yet the callback runs and the overlay closes as usual.
  overlay->PlayContentShowAndOnePropMultIconAddMoveAni(Change(PropAniViewType::bucket, 4, 4), false,
                                                       [&done] { ++done; });
  FramesUntil([this] { return !Shown(); });
  EXPECT_EQ(done, 1);
  EXPECT_EQ(overlay->GetPropInfoComp(PropAniViewType::bucket)->IdleIcons(), 0u) << "no icon flew";
}

TEST_F(PropOverlayTest, ASecondRequestWhileOneRunsIsRefusedAndFinishedAtOnce) {
  engine::Ref<Panel_PropsInfoForAniView> overlay = Overlay();
  EXPECT_TRUE(overlay->PlayOnePropAddMoveAni(Change(PropAniViewType::video, 0, 1), 0, 0.8f, [this] { ++finished; }));
  int refused = 0;
  EXPECT_FALSE(overlay->PlayContentShowAndOnePropAddMoveAni(Change(PropAniViewType::hint, 0, 1), 0, 0.8f,
                                                            [&refused] { ++refused; }));
  // Read without a frame in between: the refused request calls its own callback inside the call,
  // and the running one goes on undisturbed.
  EXPECT_EQ(refused, 1);
  FramesUntil([this] { return !Shown(); });
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(Count(*overlay, "video_count"), "1");
}

TEST_F(PropOverlayTest, SeveralPropsFlyOneAfterAnotherAndTheLastClosesTheOverlay) {
  engine::Ref<Panel_PropsInfoForAniView> overlay = Overlay();
  auto many = std::make_shared<MultPropChangeAniData>();
  many->spaceTime = 0.1f;
  many->showProps = {PropAniViewType::hint, PropAniViewType::bucket, PropAniViewType::video};
  many->aniProps = {Change(PropAniViewType::hint, 1, 3), Change(PropAniViewType::bucket, 2, 5)};
  EXPECT_TRUE(overlay->PlayMultPropOneIconAddMoveAni(many, [this] { ++finished; }));
  EXPECT_TRUE(Find(*overlay, "videoToken")->ActiveSelf()) << "shown with the player's own count";
  EXPECT_EQ(Count(*overlay, "bucket_count"), "2");
  // The flights start 0.1 s, or 6 frames, apart. After 4 frames only the first runs, and after 8
  // the second has started too.
  Step(4);
  EXPECT_TRUE(overlay->GetPropInfoComp(PropAniViewType::hint)->AnimationgIng());
  EXPECT_FALSE(overlay->GetPropInfoComp(PropAniViewType::bucket)->AnimationgIng()) << "starts 0.1 s later";
  Step(4);
  EXPECT_TRUE(overlay->GetPropInfoComp(PropAniViewType::bucket)->AnimationgIng());
  FramesUntil([this] { return !Shown(); });
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(Count(*overlay, "hint_count"), "3");
  EXPECT_EQ(Count(*overlay, "bucket_count"), "5");
}

TEST_F(PropOverlayTest, FlightsFarApartKeepTheOverlayUntilTheLastHasCountedUp) {
  engine::Ref<Panel_PropsInfoForAniView> overlay = Overlay();
  auto apart = std::make_shared<MultPropChangeAniData>();
  // Three seconds is longer than a flight and its count-up, which leaves a pause with nothing
  // moving. The overlay can't take such a pause for the end, or the second flight would be lost.
  apart->spaceTime = 3;
  apart->showProps = {PropAniViewType::hint, PropAniViewType::bucket};
  apart->aniProps = {Change(PropAniViewType::hint, 1, 2), Change(PropAniViewType::bucket, 4, 5)};
  ASSERT_TRUE(overlay->PlayMultPropOneIconAddMoveAni(apart, [this] { ++finished; }));
  // At 2.5 s the first prop is done and the second is still half a second away.
  StepSeconds(2.5);
  EXPECT_EQ(Count(*overlay, "hint_count"), "2") << "the first flight has ended";
  EXPECT_FALSE(overlay->AnimationgIng()) << "and nothing runs before the second starts";
  EXPECT_TRUE(Shown());
  EXPECT_EQ(finished, 0);
  FramesUntil([this] { return !Shown(); });
  EXPECT_EQ(Count(*overlay, "bucket_count"), "5");
  EXPECT_EQ(finished, 1);
}

TEST_F(PropOverlayTest, ARequestThatStartsNothingLeavesNoOverlayBehind) {
  engine::Ref<Panel_PropsInfoForAniView> overlay = Overlay();
  auto unchanged = std::make_shared<MultPropChangeAniData>();
  unchanged->showProps = {PropAniViewType::hint};
  // A counter is to be shown, but no change is given to play. The request returns false, calls its
  // callback and hides the overlay, all before the next frame.
  EXPECT_FALSE(overlay->PlayMultPropOneIconAddMoveAni(unchanged, [this] { ++finished; }));
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(Shown()) << "it would keep the top layer and the back key";
  overlay = Overlay();
  // A null change is turned down in the same way, and its callback brings the total to 2.
  EXPECT_FALSE(overlay->PlayOnePropAddMoveAni(nullptr, 0, 0.8f, [this] { ++finished; }));
  EXPECT_FALSE(Shown());
  EXPECT_EQ(finished, 2);
}

}  // namespace
}  // namespace Tessary::UI
