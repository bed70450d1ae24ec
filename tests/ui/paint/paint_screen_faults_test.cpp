// The painting screen's palette, swatches and tools where they used to go wrong.
#include <gtest/gtest.h>

#include <vector>

#include "common/events/game_response_paint.h"
#include "common/events/payloads/paint_args.h"
#include "common/events/payloads/ui_response_args.h"
#include "common/events/ui_response.h"
#include "data/records/prop_types.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/label.h"
#include "facades/player/data_helper.h"
#include "framework/ui/scale_button.h"
#include "paint_screen_fixture.h"
#include "ui/paint/bucket_tool.h"
#include "ui/paint/hint_tool.h"

namespace Tessary::UI::paint_test {
namespace {

using painting_test::Tiles;

// Keeps the colour of each hint request, so an empty list proves that no hint was given. It is an
// engine object because the event takes it as the owner of a member function and drops it by that
// owner.
class HintHearer final : public engine::Object {
 public:
  void OnHint(const std::shared_ptr<ClickHelpGameArgs>& args) { hints.push_back(args->groupId); }
  std::vector<int> hints;
};

class PaintScreenFaultsTest : public PaintScreenTest {
 protected:
  void SetUp() override {
    // The base comes first: it starts the engine that the hearer is created in.
    PaintScreenTest::SetUp();
    hearer = engine::New<HintHearer>();
    UIResponse::onClickHelpGame.Add(hearer.Get(), &HintHearer::OnHint);
  }
  void TearDown() override {
    // Taken off the global event before the base tears down the engine's objects.
    UIResponse::onClickHelpGame.RemoveAll(hearer.Get());
    PaintScreenTest::TearDown();
  }
  // Adds the negative of whatever is there, so a stock of 3 becomes 3 - 3 = 0 without the test
  // knowing the starting amount.
  static void EmptyStock() {
    DataHelper::AddHintCount(-DataHelper::GetHintCount(), PropChangedReason::Editor);
    DataHelper::AddBucketCount(-DataHelper::GetBucketCount(), PropChangedReason::Editor);
  }
  std::vector<int> PaletteOrder() const {
    std::vector<int> order;
    for (const auto& item : Palette()->Items()) order.push_back(item->groupId());
    return order;
  }

  engine::Ref<HintHearer> hearer;
};

TEST_F(PaintScreenFaultsTest, OnlyTheSelectedSwatchShowsTheSelectionLook) {
  Open(Tiles(6, 2, 40, 6));
  ASSERT_EQ(Palette()->curSelItem()->groupId(), 1);
  for (const auto& item : Palette()->Items()) {
    // Compared with the palette's own selection first, then with a fixed colour after the tap, so
    // both the opening state and a change of selection are covered.
    const bool selected = item == Palette()->curSelItem();
    EXPECT_EQ(item->rectTransform().FindDescendant("img_selectedBg")->ActiveSelf(), selected) << item->groupId();
  }
  TapColor(3);
  for (const auto& item : Palette()->Items()) {
    EXPECT_EQ(item->rectTransform().FindDescendant("img_selectedBg")->ActiveSelf(), item->groupId() == 3)
        << item->groupId();
  }
}

TEST_F(PaintScreenFaultsTest, AFinishedSwatchShowsItsTickWithoutItsNumberAlsoWhenThePaletteIsBuiltAgain) {
  Open(Tiles(6, 2, 40, 6));
  // Gives -1 when the swatch, its number or the label is missing. No real alpha is negative, so a
  // missing number cannot pass for one that has faded to 0.
  const auto numberAlpha = [this](int groupId) {
    engine::Ref<BlockItem> item = Palette()->FindItem(groupId);
    engine::Ref<engine::Node> number = item ? item->rectTransform().FindDescendant("lb_index") : nullptr;
    engine::Ref<engine::Label> label = number ? number->GetComponent<engine::Label>() : nullptr;
    return label ? label->GetColor().a : -1.f;
  };
  PaintSelectedColor();  // Colour 1, to its end and its swatch's finish.
  Seconds(3);
  EXPECT_EQ(numberAlpha(1), 0) << "the finish fades the number out";
  // As when the picture is opened again: the palette is built from the groups, colour 1 already finished.
  const auto runtime = controller->GetCurrentRuntimeData();
  std::vector<std::shared_ptr<RuntimeRoomGroup>> groups;
  // The groups come from the running picture and carry its progress, so colour 1 arrives in the
  // new palette already finished and plays no finish that could fade its number.
  for (int id = 1; id <= 6; ++id) groups.push_back(runtime->GetRoomGroup(id));
  Palette()->InitData(groups);
  EXPECT_EQ(numberAlpha(1), 0) << "a swatch finished before shows its tick alone";
  for (int id = 2; id <= 6; ++id) EXPECT_EQ(numberAlpha(id), 1) << "colour " << id << " keeps its number";
}

TEST_F(PaintScreenFaultsTest, AColourFinishedWhileThePaletteMovesStillFinishesAndMovesOn) {
  Open(Tiles(6, 4, 40, 12));
  TapColor(12);
  // A copy, since painting the first region takes it out of the group's own list, and rooms[1]
  // must still be the second one.
  const auto rooms = controller->GetCurrentRuntimeData()->GetRoomGroup(12)->remainRooms;
  ASSERT_EQ(rooms.size(), 2u);
  TapAt(RoomPoint(rooms[0]->roomID));
  // The swatch slides out of view and the palette is busy laying out when the colour's last region is painted.
  Palette()->AdjustItemToMiddle(Palette()->FindItem(1), false, {});
  Frame();
  ASSERT_FALSE(Palette()->IsItemFullVisible(12));
  Palette()->LayoutWithEffect({});
  // These two assertions guard the setting. If the swatch were visible or the palette idle, the
  // test would pass without touching the case it is about.
  ASSERT_FALSE(Palette()->isCanClickItem());
  TapAt(RoomPoint(rooms[1]->roomID));
  Seconds(4);
  EXPECT_TRUE(Palette()->FindItem(12)->isFinish());
  EXPECT_EQ(PaletteOrder().back(), 12) << "the finished swatch flew to the end";
  ASSERT_TRUE(Palette()->curSelItem());
  // Colour 12 stood last, so it has no neighbour after it and the nearest unfinished one is 11.
  EXPECT_EQ(Palette()->curSelItem()->groupId(), 11) << "the nearest colour left became the selection";
  EXPECT_EQ(controller->GetCurrentSelectedGroupID(), 11);
  EXPECT_TRUE(Palette()->isCanClickItem());
}

TEST_F(PaintScreenFaultsTest, APaletteStepAskedDuringAnotherRunsWhenThatOneEnds) {
  Open(Tiles(6, 4, 40, 12));
  std::vector<std::string> ran;
  Palette()->AdjustItemToMiddle(Palette()->FindItem(9), true, [&] { ran.push_back("centred"); });
  // Asked in the same frame as the step before, which is still running. Neither this one nor the
  // next may be dropped or cut in, and each callback writes its name when its own step ends.
  Palette()->LayoutWithEffect([&] { ran.push_back("laid out"); });
  Palette()->AdjustItemToMiddle(Palette()->FindItem(4), true, [&] { ran.push_back("centred again"); });
  Seconds(2);
  EXPECT_EQ(ran, (std::vector<std::string>{"centred", "laid out", "centred again"}));
  EXPECT_TRUE(Palette()->isCanClickItem());
}

TEST_F(PaintScreenFaultsTest, TheHintButtonWorksAgainAfterItsCountingWasCutShort) {
  Open(Tiles(3, 2, 40, 3));
  screen->Hint()->PlayCountTextAni(0, 5, {});
  Frame();
  // Counting locks the button. The test means something only if the lock is on when the finish
  // event arrives.
  ASSERT_FALSE(screen->Hint()->Button()->Interactable());
  // An animated picture that plays in its own scene finishes: the screen makes ready to leave.
  auto finished = std::make_shared<PreFinishAllPaintArgs>();
  finished->isUseAPScene = true;
  GameResponse::Paint::onPreFinishAllPaint(finished);
  Seconds(1);
  EXPECT_TRUE(screen->Hint()->Button()->Interactable());
}

TEST_F(PaintScreenFaultsTest, ABucketPaidByVideoWhoseFillFailsGoesToTheStock) {
  EmptyStock();
  Open(Tiles(3, 2, 40, 3));
  Palette()->UnSelectCurItem();  // Nothing to fill when the video ends.
  screen->OnBucketVideoFinished(true);
  // From an empty stock, one failed fill leaves exactly one bucket.
  EXPECT_EQ(DataHelper::GetBucketCount(), 1);

  // With a colour to fill, the video pays for the fill and nothing goes to the stock.
  TapColor(2);
  screen->OnBucketVideoFinished(true);
  // The fill spreads over many frames, so the test waits for the group to run out of regions, with
  // a limit that turns a stuck fill into a failure.
  ASSERT_TRUE(RunFramesUntil([&] { return controller->GetCurrentRuntimeData()->GetRoomGroup(2)->remainRooms.empty(); },
                             std::chrono::seconds(20)));
  // Still the one bucket from the first video: the second was spent on the fill.
  EXPECT_EQ(DataHelper::GetBucketCount(), 1);
  screen->OnBucketVideoFinished(false);
  EXPECT_EQ(DataHelper::GetBucketCount(), 1) << "a video not watched to its end pays nothing";
}

TEST_F(PaintScreenFaultsTest, AHintForAFinishedColourCostsNothingAndAVideoHintGoesToTheStock) {
  EmptyStock();
  DataHelper::AddHintCount(2, PropChangedReason::Editor);
  Open(Tiles(3, 2, 40, 3));
  // No time may be stepped between this and the tap below. A few seconds later the palette would
  // have moved on to colour 2, and the hint would be a valid one.
  PaintSelectedColor();  // Colour 1 is finished; its swatch is still the selection while it plays its finish.
  ASSERT_TRUE(Palette()->curSelItem()->isFinish());
  Tap(screen->Hint()->Button()->GetNode());
  EXPECT_EQ(DataHelper::GetHintCount(), 2);
  EXPECT_TRUE(hearer->hints.empty());

  // The stock goes from 2 to 3, since with a finished colour selected there is nothing for the
  // paid hint to point at.
  screen->OnHintVideoFinished(true);
  EXPECT_EQ(DataHelper::GetHintCount(), 3) << "the watched video's hint";
  EXPECT_TRUE(hearer->hints.empty());
}

}  // namespace
}  // namespace Tessary::UI::paint_test
