/*
 * Drives the share bubble with clicks, keys and mouse presses, and checks three results together:
 * which handler ran, how far the daily share task moved, and whether the bubble is still up. The
 * fixture saves a task record and loads it through the data proxy, so the count under test is the
 * real one. Handlers passed to ShowView append to a shared list that the tests read back. Input
 * counts only once the enter animation is over, so most tests open the bubble through a helper
 * that waits for it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../feedback/feedback_fixture.h"
#include "data/paths/path_define.h"
#include "engine/ui/graphics/label.h"
#include "facades/player/data_helper.h"
#include "progress/daily/daily_task_data_proxy.h"
#include "progress/save/encrypted_record.h"
#include "ui/widgets/share/panel_share_tip.h"

namespace Tessary::UI {
namespace {

/// The share bubble over a day whose task is three shares.
class ShareTipTest : public FeedbackTest {
 protected:
  // The record has to be on disk before the proxy loads it. The task starts at 0 of 3 shares, so
  // the two shares that a test makes at most do not complete it.
  void SetUp() override {
    FeedbackTest::SetUp();
    data_root = PathDefine::persistentDataPath();
    std::filesystem::create_directories(data_root + "/PlayerSave");
    FD::DailyTaskSaveData record;
    record.m_date = DataHelper::GetNowTime();
    record.m_task = {FD::DailyTaskType::Share, 0, 3};
    record.m_randomList = {1};
    FD::EncryptedRecord::Save(record, FD::DailyTaskDataProxy::kSaveKey,
                              data_root + "/PlayerSave/colordailyTask.player");
    FD::DataManager::Instance()->dailyTaskDataProxy()->Load();
    // A 0 here, rather than -1, shows that the saved record was loaded and is the current task.
    ASSERT_EQ(Shares(), 0);
  }
  // The base fixture comes down first, while the data folder still exists.
  void TearDown() override {
    FeedbackTest::TearDown();
    std::filesystem::remove_all(data_root);
  }

  // Gives -1 when there is no daily task, which keeps that apart from a task with no shares yet.
  static int Shares() {
    const FD::DailyTask* task = DataHelper::GetDailyTask();
    return task ? task->count : -1;
  }
  engine::Ref<Panel_ShareTip> Tip() { return Manager().GetWindow<Panel_ShareTip>(); }
  bool Shown() { return Manager().IsWindowShown<Panel_ShareTip>(); }
  void Open(bool withVideo) {
    // The video handler is wrapped in Action by name because a lambda and nullptr have no common
    // type for the conditional.
    Panel_ShareTip::ShowView([this] { heard.push_back("photo"); },
                             withVideo ? Panel_ShareTip::Action([this] { heard.push_back("video"); }) : nullptr,
                             {0, 0, 0});
    StepSeconds(1);  // Past the enter animation, which locks the bubble.
    ASSERT_TRUE(Shown());
  }

  std::string data_root;
  std::vector<std::string> heard;
};

TEST_F(ShareTipTest, ABubbleStandsOnTheOpenersPointOrInTheMiddle) {
  Open(true);
  engine::Ref<engine::Node> panel = Find(*Tip(), "panel");
  Tip()->Hide(false);
  // The target is taken from the panel's parent, so it stays a sensible offset wherever the canvas
  // stands in the world.
  const glm::vec3 world = panel->Parent()->WorldPosition() + glm::vec3(120, -300, 0);
  Panel_ShareTip::ShowView(nullptr, nullptr, world);
  StepSeconds(1);
  EXPECT_NEAR(panel->WorldPosition().x, world.x, 0.01f);
  EXPECT_NEAR(panel->WorldPosition().y, world.y, 0.01f);
  Tip()->Hide(false);
  // Shown without ShowView, the bubble gets no point. It must return to the middle and not stay at
  // the offset of the opening before.
  Manager().ShowWindow<Panel_ShareTip>(false);
  EXPECT_EQ(panel->AnchoredPosition(), glm::vec2(0, 0)) << "no world position: the middle of its parent";
}

TEST_F(ShareTipTest, ASaveButtonsBubbleSaysItSavesAndAShareButtonsThatItShares) {
  struct Case {
    bool saving;
    const char* photo;
    const char* video;
  };
  // Saving comes round again in the third case, to show that the texts are set at each opening and
  // not left over from the last one.
  for (const Case& c : {Case{true, "Save as photo", "Save as video"}, Case{false, "Share as photo", "Share as video"},
                        Case{true, "Save as photo", "Save as video"}}) {
    SCOPED_TRACE(c.photo);
    Panel_ShareTip::ShowView([] {}, [] {}, {0, 0, 0}, c.saving);
    StepSeconds(1);
    EXPECT_EQ(Find(*Tip(), "btn_sharePhoto")->FindDescendant("lb_text")->GetComponent<engine::Label>()->Text(),
              c.photo);
    EXPECT_EQ(Find(*Tip(), "btn_shareVideo")->FindDescendant("lb_text")->GetComponent<engine::Label>()->Text(),
              c.video);
    Tip()->Hide(false);
  }
}

TEST_F(ShareTipTest, AChoiceCountsOneShareAndClosesAtOnce) {
  Open(true);
  Click(Find(*Tip(), "btn_shareVideo"));
  EXPECT_EQ(heard, std::vector<std::string>({"video"}));
  EXPECT_EQ(Shares(), 1);
  EXPECT_FALSE(Shown()) << "gone without its exit animation";
  Open(true);
  Click(Find(*Tip(), "btn_sharePhoto"));
  EXPECT_EQ(heard, std::vector<std::string>({"video", "photo"}));
  EXPECT_EQ(Shares(), 2);
}

TEST_F(ShareTipTest, AMissingHandlerOrALockedBubbleDoesNothing) {
  Open(false);
  Click(Find(*Tip(), "btn_shareVideo"));
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(Shares(), 0);
  EXPECT_TRUE(Shown());
  Tip()->Hide(false);
  // ShowView is called directly because Open would wait out the animation, and the click has to
  // land during it.
  Panel_ShareTip::ShowView([this] { heard.push_back("photo"); }, nullptr, {0, 0, 0});
  Click(Find(*Tip(), "btn_sharePhoto"));  // Still springing up.
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(Shares(), 0);
}

TEST_F(ShareTipTest, TheBackKeyAndTheMaskCloseItWithItsAnimation) {
  for (const bool by_back_key : {true, false}) {
    SCOPED_TRACE(by_back_key ? "back key" : "mask");
    Open(true);
    if (by_back_key) {
      // Press and release are fed in separate frames, so that each is seen as a change of its own.
      engine::Input::FeedKey(engine::Key::Escape, true);
      Step();
      engine::Input::FeedKey(engine::Key::Escape, false);
    } else {
      // The point lies near a corner of the screen, away from the bubble, so the press lands on
      // the mask.
      engine::Input::FeedMouseButton(engine::MouseButton::Left, true, {60, 60});
      Step();
      engine::Input::FeedMouseButton(engine::MouseButton::Left, false, {60, 60});
    }
    Step();
    EXPECT_TRUE(Tip()->GetNode().ActiveSelf()) << "shrinking away";
    StepSeconds(1);
    EXPECT_FALSE(Tip()->GetNode().ActiveSelf());
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(Shares(), 0);
  }
}

}  // namespace
}  // namespace Tessary::UI
