/*
 * Opens and closes the tip strip over counted frames and checks its height, its text and the
 * values it reports on the way. The fixture wires the strip by hand and records each reported
 * value, from 0 for folded to 1 for open. A closing also starts a one-second wait in which new
 * tips are dropped.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/graphics/label.h"
#include "engine/ui_fixture.h"
#include "ui/widgets/tips/top_tips_controller.h"

namespace Tessary::UI {
namespace {

class TopTipsTest : public engine::UiTest {
 protected:
  // The node starts inactive, so opening a tip has to activate it.
  void SetUp() override {
    engine::UiTest::SetUp();
    engine::Ref<engine::Node> node = engine::Node::Create("top_tips", canvas);
    node->SetActive(false);
    tips = node->AddComponent<TopTipsController>();
    tips->m_aniRect = engine::Node::Create("strip", node);
    tips->m_topTipsText = engine::Node::Create("text", tips->m_aniRect)->AddComponent<engine::Label>();
    tips->m_actionOnTopTipsValueChange.Set(tips.Get(), [this](float open) { heard.push_back(open); });
  }
  float Height() const { return tips->m_aniRect->Size().y; }

  engine::Ref<TopTipsController> tips;
  std::vector<float> heard;
};

TEST_F(TopTipsTest, TheStripOpensInAThirdOfASecondAndFoldsBackToNothing) {
  tips->OpenTopTips("No connection");
  EXPECT_TRUE(tips->GetNode().ActiveSelf());
  Step(9);
  EXPECT_NEAR(Height(), 50, 6);
  tips->OpenTopTips("Still no connection");
  EXPECT_EQ(tips->m_topTipsText->Text(), "Still no connection") << "only the text changes";
  // With the nine frames before, this makes 21, just past the twenty of a third of a second. Had
  // the second tip restarted the opening, it would still be running.
  Step(12);
  EXPECT_FLOAT_EQ(Height(), TopTipsController::kOpenHeight);
  EXPECT_FALSE(tips->isAnimating());
  for (size_t i = 1; i < heard.size(); ++i) EXPECT_GE(heard[i], heard[i - 1]);
  EXPECT_FLOAT_EQ(heard.back(), 1);
  heard.clear();
  tips->CloseTopTips();
  Step(30);
  EXPECT_FALSE(tips->GetNode().ActiveSelf());
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard.back(), 0) << "the last value of a closing is exactly 0";
}

TEST_F(TopTipsTest, ATipWithinASecondOfTheLastClosingIsDropped) {
  tips->OpenTopTips("first");
  Step(30);
  tips->CloseTopTipsImmediately();
  EXPECT_EQ(Height(), 0);
  Step(30);
  tips->OpenTopTips("too soon");
  EXPECT_EQ(tips->m_topTipsText->Text(), "first");
  EXPECT_FALSE(tips->GetNode().ActiveSelf());
  // Brings the wait to 61 frames, just over a second since the closing. The dropped tip did not
  // start it anew.
  Step(31);
  tips->OpenTopTips("in time");
  EXPECT_EQ(tips->m_topTipsText->Text(), "in time");
  EXPECT_TRUE(tips->GetNode().ActiveSelf());
}

}  // namespace
}  // namespace Tessary::UI
