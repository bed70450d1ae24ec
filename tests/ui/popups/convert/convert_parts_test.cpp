#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "ui/popups/convert/convert_parts.h"
#include "ui/popups/popup_fixture.h"

namespace Tessary::UI {
namespace {

class ConvertSliderTest : public PopupTest {
 protected:
  void SetUp() override {
    PopupTest::SetUp();
    engine::Ref<engine::Node> node = engine::Node::Create("convert", root->Child(0));
    split = node->AddComponent<ConvertSliderComp>();
    auto make = [&](const char* name) { return engine::Node::Create(name, node); };
    split->hintTxt = make("hint")->AddComponent<engine::Label>();
    split->backetTxt = make("bucket")->AddComponent<engine::Label>();
    split->slider = make("slider")->AddComponent<engine::Slider>();
    split->slider->SetMinValue(0);
    split->leftBtn = make("left")->AddComponent<engine::Button>();
    split->rightBtn = make("right")->AddComponent<engine::Button>();
    split->Init();
  }
  std::pair<std::string, std::string> Shown() const { return {split->hintTxt->Text(), split->backetTxt->Text()}; }

  engine::Ref<ConvertSliderComp> split;
};

TEST_F(ConvertSliderTest, TheSplitStartsInTheMiddleRoundedTowardsBuckets) {
  for (const auto& [total, hints] : std::vector<std::pair<int, int>>{{5, 2}, {1, 0}, {8, 4}}) {
    split->SetConvertTotolCount(total);
    EXPECT_EQ(split->GetCurSliderHint(), hints) << total;
    EXPECT_EQ(Shown(), std::make_pair(std::to_string(hints), std::to_string(total - hints))) << total;
  }
}

TEST_F(ConvertSliderTest, TheArrowsMoveOnePropAndStopAtTheEnds) {
  split->SetConvertTotolCount(1);
  split->leftBtn->on_click.Raise();
  EXPECT_EQ(split->GetCurSliderHint(), 0);
  EXPECT_EQ(Shown(), std::make_pair(std::string("0"), std::string("1")));
  split->rightBtn->on_click.Raise();
  split->rightBtn->on_click.Raise();
  EXPECT_EQ(split->GetCurSliderHint(), 1);
  EXPECT_EQ(Shown(), std::make_pair(std::string("1"), std::string("0")));
}

}  // namespace
}  // namespace Tessary::UI
