/*
 * Checks the two halves of converting props: the slider that splits a total into hints and
 * buckets, and the counters that run up once the conversion is paid out. The slider component is
 * put together from bare nodes, while the counters borrow the real ones of the prop overlay. Input
 * arrives as button clicks or as a prop-count event, and results are read from the label texts.
 */
#include <gtest/gtest.h>

#include "common/events/game_response_data.h"
#include "common/events/payloads/data_args.h"
#include "data/records/prop_types.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/slider.h"
#include "ui/popups/convert/convert_parts.h"
#include "ui/popups/popup_fixture.h"
#include "ui/widgets/feedback/panel_props_info_for_ani_view.h"
#include "ui/widgets/feedback/prop_info_comp.h"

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
    // Init comes after all the references are set, since no layout fills them in here.
    split->Init();
  }
  std::pair<std::string, std::string> Shown() const { return {split->hintTxt->Text(), split->backetTxt->Text()}; }

  engine::Ref<ConvertSliderComp> split;
};

TEST_F(ConvertSliderTest, TheSplitStartsInTheMiddleRoundedTowardsBuckets) {
  // Hints get half the total rounded down and buckets the rest: 5 splits into 2 and 3, 1 into 0
  // and 1, and 8 into 4 and 4.
  for (const auto& [total, hints] : std::vector<std::pair<int, int>>{{5, 2}, {1, 0}, {8, 4}}) {
    split->SetConvertTotolCount(total);
    EXPECT_EQ(split->GetCurSliderHint(), hints) << total;
    EXPECT_EQ(Shown(), std::make_pair(std::to_string(hints), std::to_string(total - hints))) << total;
  }
}

TEST_F(ConvertSliderTest, TheArrowsMoveOnePropAndStopAtTheEnds) {
  // A total of 1 starts at 0 hints, so the left press is already at the lower end and changes
  // nothing. Of the two right presses the first moves to 1 and the second is held there.
  split->SetConvertTotolCount(1);
  split->leftBtn->on_click.Raise();
  EXPECT_EQ(split->GetCurSliderHint(), 0);
  EXPECT_EQ(Shown(), std::make_pair(std::string("0"), std::string("1")));
  split->rightBtn->on_click.Raise();
  split->rightBtn->on_click.Raise();
  EXPECT_EQ(split->GetCurSliderHint(), 1);
  EXPECT_EQ(Shown(), std::make_pair(std::string("1"), std::string("0")));
}

/// The conversion counters, built on the prop overlay's own hint and bucket counters.
class ConvertCountersTest : public PopupTest {
 protected:
  void SetUp() override {
    PopupTest::SetUp();
    engine::Ref<Panel_PropsInfoForAniView> overlay = Panel_PropsInfoForAniView::ShowView();
    ASSERT_TRUE(overlay);
    counters = engine::Node::Create("counters", root->Child(0))->AddComponent<ConvertPropsComp>();
    counters->backet = overlay->GetPropInfoComp(PropAniViewType::bucket);
    // The cast gives access to the hint counter's own type; the assertion below also catches a
    // cast that fails.
    counters->hint = engine::Cast<HintPropInfoComp>(overlay->GetPropInfoComp(PropAniViewType::hint));
    ASSERT_TRUE(counters->backet && counters->hint);
    counters->onAniFinish = [this] { ++finished; };
    counters->Init();
    counters->Show(false);
    Step();
  }
  // Raises only the event and does not touch the stored count, so the old and new numbers are
  // whatever the test passes in.
  static void Change(PropType type, int from, int to, PropChangedReason reason) {
    auto args = std::make_shared<PropCountChangedArgs>();
    args->type = type;
    args->count_old = from;
    args->count_new = to;
    args->reason = reason;
    GameResponse::Data::onPropCountChanged(args);
  }
  std::string Shown(PropType type) const {
    // Any type other than Hint is read from the bucket counter.
    const BasePropInfoComp& counter = type == PropType::Hint ? *counters->hint : *counters->backet;
    return counter.GetNode()
        .FindDescendant(type == PropType::Hint ? "hint_count" : "bucket_count")
        ->GetComponent<engine::Label>()
        ->Text();
  }

  engine::Ref<ConvertPropsComp> counters;
  int finished = 0;
};

TEST_F(ConvertCountersTest, AnOrdinaryChangeShowsAtOnceAndAConversionCountsUpAndEndsOnce) {
  Change(PropType::Hint, 2, 7, PropChangedReason::Purchase);
  EXPECT_EQ(Shown(PropType::Hint), "7");
  EXPECT_FALSE(counters->hint->AnimationgIng()) << "no icon flies for an ordinary change";

  Change(PropType::Hint, 7, 10, PropChangedReason::AllExchange);
  Change(PropType::Bucket, 1, 4, PropChangedReason::AllExchange);
  // One frame into the conversion both labels still show the old counts, 7 and 1, whereas the
  // purchase above reached its label without a single step.
  Step();
  EXPECT_EQ(Shown(PropType::Hint), "7");
  EXPECT_EQ(Shown(PropType::Bucket), "1");
  EXPECT_TRUE(counters->hint->AnimationgIng());
  StepSeconds(6);
  EXPECT_EQ(Shown(PropType::Hint), "10");
  EXPECT_EQ(Shown(PropType::Bucket), "4");
  // Two counters ran but the callback fired once. The purchase did not fire it either, or the
  // count would be higher.
  EXPECT_EQ(finished, 1) << "the conversion is over once, after the second counter is done";
}

}  // namespace
}  // namespace Tessary::UI
