/*
 * Follows the daily task from progress through the filling bar to the claimed reward, across the
 * task panel, the gift window and the entrance in the gallery. Progress is added through
 * DataHelper, and each window then picks its animation or marks from that state. Many checks
 * depend on elapsed time, so the StepSeconds calls add up along a test and changing one shifts the
 * moments checked after it.
 */
#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "facades/player/data_helper.h"
#include "framework/ui/scale_button.h"
#include "progress/daily/daily_task_data_proxy.h"
#include "ui/popups/daily_task/daily_task_comp.h"
#include "ui/popups/daily_task/new_daily_task_panel.h"
#include "ui/popups/daily_task/new_daily_task_reward.h"
#include "ui/popups/popup_fixture.h"

namespace Tessary::UI {
namespace {

class DailyTaskTest : public PopupTest {
 protected:
  void SetUp() override {
    PopupTest::SetUp();
    ASSERT_TRUE(DataHelper::IsDailyTaskValid());
    task = DataHelper::GetDailyTask();
    ASSERT_TRUE(task);
    // The goal must be above 1, because a single step has to leave the task unfinished in the test
    // of partial progress.
    ASSERT_GT(task->totalCount, 1);
  }
  void Progress(int steps) {
    for (int i = 0; i < steps; ++i) DataHelper::AddDailyTaskCount(task->type);
  }
  int RewardPropCount() const {
    // Reads the counter that the day's reward will raise, so the claim test works whichever of the
    // two props is given. Any type other than Hints counts as buckets.
    return DataHelper::GetDailyTaskReward()->rewardType == FD::DailyTaskRewardType::Hints
               ? DataHelper::GetHintCount()
               : DataHelper::GetBucketCount();
  }
  static engine::Ref<NewDailyTaskReward> Reward() { return Manager().GetWindow<NewDailyTaskReward>(false, false); }
  static bool RewardShown() { return Manager().IsWindowShown<NewDailyTaskReward>(); }

  // Borrowed from DataHelper in SetUp and not released here.
  const FD::DailyTask* task = nullptr;
};

TEST_F(DailyTaskTest, AFinishedTaskFillsTheBarOpensTheGiftAndIsClaimedOnce) {
  Progress(task->totalCount);
  ASSERT_EQ(DataHelper::CanGatherDailyTaskRewardCount(), 1);
  const int before = RewardPropCount();
  const int reward = DataHelper::GetDailyTaskReward()->count;
  NewDailyTaskPanel::Show();
  engine::Ref<NewDailyTaskPanel> panel = Manager().GetWindow<NewDailyTaskPanel>(false, false);
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->CurrentAniType(), DailyTaskPanelAniType::FinishedWithAnimation);
  // Closing is refused while the bar fills.
  StepSeconds(0.6);
  EXPECT_TRUE(panel->IsInAnimation());
  // At 0.6 seconds the bar is still filling and the click changes nothing. At 1.2 seconds the bar
  // stands at 1 and the gift window has come up.
  Click(Find(*panel, "m_closeBtn"));
  EXPECT_TRUE(panel->IsShown());
  StepSeconds(0.6);
  EXPECT_FLOAT_EQ(panel->RecordProgressValue(), 1);
  EXPECT_TRUE(RewardShown());

  // A claim asked for while the gift still opens runs when the animations end.
  StepSeconds(1.2);
  engine::Ref<NewDailyTaskReward> window = Reward();
  ASSERT_TRUE(window);
  ASSERT_TRUE(window->InAnimation());
  // The claim is made while the gift still animates, so the count read right after it is
  // unchanged. The reward arrives within the next two seconds, and the window closes with it.
  window->OnButtonClicked_Claim();
  EXPECT_EQ(RewardPropCount(), before);
  StepSeconds(2);
  EXPECT_EQ(RewardPropCount(), before + reward);
  EXPECT_EQ(DataHelper::CanGatherDailyTaskRewardCount(), 0);
  EXPECT_TRUE(DataHelper::IsDailyTaskFinishedAndHaveGathered());
  EXPECT_FALSE(RewardShown());
  // Claiming again grants nothing.
  DataHelper::GatherDailyTaskReward();
  EXPECT_EQ(RewardPropCount(), before + reward);
}

TEST_F(DailyTaskTest, ProgressShortOfTheGoalGrowsTheBarOnlyOnce) {
  Progress(1);
  NewDailyTaskPanel::Show();
  engine::Ref<NewDailyTaskPanel> panel = Manager().GetWindow<NewDailyTaskPanel>(false, false);
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->CurrentAniType(), DailyTaskPanelAniType::NotFinishedWithAnimation);
  // Showing the panel uses up the request for the bar's animation, which is why the second show
  // below reports NoAnimation although the progress is the same.
  EXPECT_FALSE(DataHelper::DailyTaskNeedPlaySliderAimation());
  StepSeconds(1.5);
  // One step fills one part of the goal: with a goal of 4 the bar would stand at 0.25.
  EXPECT_FLOAT_EQ(panel->RecordProgressValue(), 1.f / task->totalCount);
  EXPECT_FALSE(RewardShown());
  panel->Hide(true);
  StepSeconds(1);
  NewDailyTaskPanel::Show();
  panel = Manager().GetWindow<NewDailyTaskPanel>(false, false);
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->CurrentAniType(), DailyTaskPanelAniType::NoAnimation);
}

TEST_F(DailyTaskTest, AnEmptyBarHasNoWidthAndAFullOneStopsAtItsLength) {
  NewDailyTaskPanel::Show();
  engine::Ref<NewDailyTaskPanel> panel = Manager().GetWindow<NewDailyTaskPanel>(false, false);
  ASSERT_TRUE(panel);
  engine::Ref<engine::Node> fill = Find(*panel, "m_progressSliderRect");
  // The full bar is 624 wide, so 0.5 gives 312. Values of 0 and below give no width, 2 is held at
  // 624, and 0.01, which would be only 6.24, comes out as the minimum length.
  for (const auto& [value, width] :
       std::vector<std::pair<float, float>>{{0, 0}, {-1, 0}, {0.01f, panel->minSliderLength}, {0.5f, 312}, {2, 624}}) {
    panel->SetSlider(value);
    EXPECT_FLOAT_EQ(fill->Size().x, width) << value;
  }
}

TEST_F(DailyTaskTest, TheEntranceShowsTheWaitingRewardAndTheDoneMark) {
  ASSERT_TRUE(engine::Resources::Instantiate("ui/prefabs/home/gallery/gallery_panel", root));
  engine::Ref<DailyTaskComp> entrance = root->GetComponentInChildren<DailyTaskComp>(true);
  ASSERT_TRUE(entrance);
  entrance->Init();
  EXPECT_TRUE(entrance->m_dailyTaskRoot->ActiveSelf());
  EXPECT_FALSE(entrance->m_dailyTaskRedPointObj->ActiveSelf());
  Progress(task->totalCount);
  // The marks follow the data without another Init: the red point is on while a reward waits, and
  // gathering it swaps that point for the done mark.
  EXPECT_TRUE(entrance->m_dailyTaskRedPointObj->ActiveSelf());
  DataHelper::GatherDailyTaskReward();
  EXPECT_FALSE(entrance->m_dailyTaskRedPointObj->ActiveSelf());
  EXPECT_TRUE(entrance->m_dailyTaskFinishedPointObj->ActiveSelf());
}

TEST_F(DailyTaskTest, ARewardOfAnotherKindClosesByItself) {
  // A video token is neither a hint nor a bucket. Nothing presses claim here, yet the window is
  // gone after three seconds.
  NewDailyTaskReward::Show(PropType::VideoToken, 2);
  StepSeconds(3);
  EXPECT_FALSE(RewardShown());
}

TEST_P(PopupLookTest, DailyTask) {
  const FD::DailyTask* task = DataHelper::GetDailyTask();
  ASSERT_TRUE(task);
  DataHelper::AddDailyTaskCount(task->type);
  NewDailyTaskPanel::Show();
  StepSeconds(1.5);
  Shot("daily_task_panel");
  // The panel goes away before the gift is shown. The two shots that follow are taken 0.5 and 3
  // seconds after the gift appears.
  Manager().HideWindow<NewDailyTaskPanel>(false);
  NewDailyTaskReward::Show(PropType::Bucket, 2);
  StepSeconds(0.5);
  Shot("daily_task_reward_opening");
  StepSeconds(2.5);
  Shot("daily_task_reward");
}

}  // namespace
}  // namespace Tessary::UI
