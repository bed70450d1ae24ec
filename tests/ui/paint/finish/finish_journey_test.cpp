#include <gtest/gtest.h>

#include <vector>

#include "common/events/payloads/ui_bridge_args.h"
#include "common/events/ui_bridge.h"
#include "ui/paint/finish/panel_paint_finish.h"
#include "ui/paint/paint_screen_fixture.h"
#include "ui/paint/replay/panel_playback_view.h"

namespace Tessary::UI::paint_test {
namespace {

using painting_test::Tiles;

/// Writes down how painting and its finish screen were left.
class ExitHearer final : public engine::Object {
 public:
  void OnAfterPaint(const std::shared_ptr<PaintViewExitArgs>& args) {
    heard.push_back("paint " + std::to_string(static_cast<int>(args->exitReason)));
  }
  void OnAfterFinish(const std::shared_ptr<PaintFinishViewExitArgs>& args) {
    heard.push_back("finish " + std::to_string(static_cast<int>(args->exitReason)));
  }
  std::vector<std::string> heard;
};

class FinishJourneyTest : public PaintScreenTest {
 protected:
  void SetUp() override {
    PaintScreenTest::SetUp();
    hearer = engine::New<ExitHearer>();
    UIBridge::onAfterPaintViewExit.Add(hearer.Get(), &ExitHearer::OnAfterPaint);
    UIBridge::onAfterPaintFinishViewExit.Add(hearer.Get(), &ExitHearer::OnAfterFinish);
  }
  void TearDown() override {
    UIBridge::onAfterPaintViewExit.RemoveAll(hearer.Get());
    UIBridge::onAfterPaintFinishViewExit.RemoveAll(hearer.Get());
    PaintScreenTest::TearDown();
  }
  void PaintEverything() {
    for (int group = 1; group <= 3; ++group) {
      if (controller->GetCurrentSelectedGroupID() != group) TapColor(group);
      PaintSelectedColor();
      if (group != 3) Seconds(3);  // The swatch's finish and the palette closing up.
    }
  }

  engine::Ref<ExitHearer> hearer;
};

TEST_F(FinishJourneyTest, ASquarePictureReplaysThenCelebratesAndContinueGoesBack) {
  Open(Tiles(3, 2, 40, 3));
  PaintEverything();
  // The last region hands over to the replay, which glides the picture up and plays its painting.
  ASSERT_TRUE(RunFramesUntil([&] { return Manager().IsWindowShown<Panel_PlaybackView>(); }, std::chrono::seconds(30)));
  EXPECT_TRUE(hearer->heard.empty()) << "painting is over once the replay is";
  ASSERT_TRUE(RunFramesUntil([&] { return Manager().IsWindowShown<Panel_PaintFinish>(); }, std::chrono::seconds(60)));
  EXPECT_EQ(hearer->heard, std::vector<std::string>{"paint 2"});
  engine::Ref<Panel_PaintFinish> finish = Manager().GetWindow<Panel_PaintFinish>();
  Seconds(2);  // The flight in, the title's ribbon and the buttons popping in.
  EXPECT_FALSE(finish->IsPlayingAnimation());
  engine::Ref<engine::Node> next = finish->GetNode().FindDescendant("btn_continue");
  ASSERT_TRUE(next && next->ActiveInHierarchy());
  Tap(*next);
  ASSERT_TRUE(RunFramesUntil([&] { return hearer->heard.size() == 2; }, std::chrono::seconds(10)));
  EXPECT_EQ(hearer->heard.back(), "finish 0");
  Seconds(1);
  EXPECT_FALSE(Manager().IsWindowShown<Panel_PaintFinish>());
  EXPECT_FALSE(Manager().IsWindowShown<Panel_PaintFinishTransition>());  // It flew off and left.
}

}  // namespace
}  // namespace Tessary::UI::paint_test
