/*
 * Checks how NumberController turns groups of areas into room numbers: which rooms get one, how
 * big it is, and from which zoom on it shows. The tests feed hand-made AreaData and a bare
 * PaintTextureData straight to RefreshData, so no scene or picture is opened. They then read the
 * resulting NumberItem objects, and the last test also publishes highlight and paint events and
 * looks at how the items react.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "common/events/game_response_paint.h"
#include "common/events/payloads/paint_args.h"
#include "engine/render/material.h"
#include "engine/scene/frame.h"
#include "engine/scene/node.h"
#include "painting/numbers/number_controller.h"
#include "painting/numbers/number_item.h"
#include "picture/model/paint_setting.h"
#include "picture/model/paint_texture_data.h"
#include "picture/paint/paint_runtime_data.h"

namespace Tessary {
namespace {

class RegionNumbersTest : public testing::Test {
 protected:
  void SetUp() override {
    PaintSetting::roomNumberShowType = RoomNumberShowType::AlwaysShowBigNumber;
    numbers = engine::Node::Create("numbers")->AddComponent<NumberController>();
    model.width = 1024;
    model.height = 1024;
    // Shrinks the numbers of group 100 in the first test; group 7 there keeps its full size.
    model.scaleNumWhenOver100 = 0.8f;
  }
  void TearDown() override {
    engine::Scenes::Clear();
    engine::Frame::Clear();
    engine::ShaderGlobals::Clear();
    engine::DestroyAllKept();
  }
  // Searches the current items on each call, so it follows a refresh or a removal; null means that
  // the room has no number.
  NumberItem* Item(int roomID) const {
    for (NumberItem* item : numbers->Items()) {
      if (item->roomID() == roomID) return item;
    }
    return nullptr;
  }
  // The default of 100 pixels stays far below the 30000-pixel rule, so unless a test passes more,
  // only the radius decides when a number shows.
  static AreaData Area(int roomID, float radius, int pixels = 100, bool filled = false) {
    return {.roomID = roomID, .gridCount = pixels, .numSize = radius, .isAlreadyFill = filled};
  }

  engine::Ref<NumberController> numbers;
  PaintTextureData model;
};

TEST_F(RegionNumbersTest, ARoomsNumberIsSizedByItsRadiusAndCappedAndFilledRoomsGetNone) {
  numbers->RefreshData({{.groupID = 7, .areas = {Area(1, 30), Area(2, 120), Area(3, 5, 100, true)}},
                        {.groupID = 100, .areas = {Area(4, 120), Area(5, 10)}}},
                       model);
  ASSERT_EQ(numbers->Items().size(), 4u);
  EXPECT_FALSE(Item(3));
  // The size grows linearly with the radius up to 120: 0.0175 + 1.9825 * 30 / 120 = 0.513125.
  EXPECT_NEAR(Item(1)->GetSize(), 0.513125f, 1e-6f);
  EXPECT_FLOAT_EQ(Item(2)->GetSize(), NumberController::kMostScale);
  EXPECT_FLOAT_EQ(Item(4)->GetSize(), NumberController::kMostScale) << "2.0 x 0.8 is still over the cap";
  // Radius 10 stays under the cap, so the factor of group 100 becomes visible: about 0.1827 * 0.8
  // = 0.1462.
  EXPECT_NEAR(Item(5)->GetSize(), (0.0175f + 1.9825f * 10 / 120) * 0.8f, 1e-6f);
  EXPECT_EQ(Item(4)->Text(), "100");
  EXPECT_TRUE(std::is_sorted(numbers->Items().begin(), numbers->Items().end(),
                             [](const NumberItem* a, const NumberItem* b) { return a->GetSize() < b->GetSize(); }));
}

TEST_F(RegionNumbersTest, ThresholdsRunFromSmallToLargeAndAtLeastSixShowAtEveryZoom) {
  // Ten numbers, radius 1 to 10: the smallest waits longest, the largest six show at every zoom.
  std::vector<AreaData> areas;
  for (int i = 1; i <= 10; ++i) areas.push_back(Area(i, static_cast<float>(i)));
  numbers->RefreshData({{.groupID = 1, .areas = areas}}, model);
  EXPECT_NEAR(Item(1)->GetInitFadeFactor(), 0.35f, 1e-6f);
  EXPECT_GT(Item(2)->GetInitFadeFactor(), Item(3)->GetInitFadeFactor());
  // Radius 5 to 10 are exactly six numbers; room 4 is the seventh largest and keeps a threshold
  // above zero.
  for (int i = 5; i <= 10; ++i) EXPECT_FLOAT_EQ(Item(i)->GetInitFadeFactor(), 0) << i;
  EXPECT_GT(Item(4)->GetInitFadeFactor(), 0);
  numbers->HideAllNumbers();

  // Seven rooms over 30000 pixels (strictly): those show, and no other is forced.
  areas.clear();
  // Rooms 8 and 9 have the largest radii but exactly 30000 pixels. They would lead a ranking by
  // size, so their thresholds above zero prove that seven big rooms already satisfy the minimum of
  // six.
  for (int i = 1; i <= 9; ++i) areas.push_back(Area(i, static_cast<float>(i), i <= 7 ? 30001 : 30000));
  numbers->RefreshData({{.groupID = 1, .areas = areas}}, model);
  for (int i = 1; i <= 7; ++i) EXPECT_FLOAT_EQ(Item(i)->GetInitFadeFactor(), 0) << i;
  EXPECT_GT(Item(8)->GetInitFadeFactor(), 0);
  EXPECT_GT(Item(9)->GetInitFadeFactor(), 0);
  numbers->HideAllNumbers();

  // Equal sizes: every threshold 0.35, then six forced to show.
  numbers->RefreshData(
      {{.groupID = 1,
        .areas = {Area(1, 9), Area(2, 9), Area(3, 9), Area(4, 9), Area(5, 9), Area(6, 9), Area(7, 9), Area(8, 9)}}},
      model);
  // A forced number has a threshold of exactly 0, so it is compared without a tolerance; six
  // forced and two at 0.35 account for all eight.
  const long shown = std::count_if(numbers->Items().begin(), numbers->Items().end(),
                                   [](const NumberItem* item) { return item->GetInitFadeFactor() == 0; });
  EXPECT_EQ(shown, 6);
  EXPECT_EQ(std::count_if(numbers->Items().begin(), numbers->Items().end(),
                          [](const NumberItem* item) { return std::abs(item->GetInitFadeFactor() - 0.35f) < 1e-6f; }),
            2);
}

TEST_F(RegionNumbersTest, AHighlightShowsItsGroupAndAPaintedRoomLosesItsNumber) {
  std::vector<AreaData> small;
  for (int i = 1; i <= 8; ++i) small.push_back(Area(i, static_cast<float>(i)));
  numbers->RefreshData({{.groupID = 1, .areas = small}, {.groupID = 2, .areas = {Area(20, 1), Area(21, 60)}}}, model);
  // Room 20 ties for the smallest radius among ten numbers, so it is not one of the six forced
  // ones. A threshold of 0 here would make the highlight checks below meaningless.
  const float own = Item(20)->GetInitFadeFactor();
  ASSERT_GT(own, 0);

  auto highlight = std::make_shared<HighlightRoomGroupChangedArgs>();
  highlight->groupID = 2;
  highlight->type = HighlightRoomGroupChangedArgs::ChangeType::Show;
  GameResponse::Paint::onHighlightRoomGroupChanged(highlight);
  EXPECT_FLOAT_EQ(Item(20)->CurrentFadeFactor(), 0);
  highlight->groupID = 1;
  GameResponse::Paint::onHighlightRoomGroupChanged(highlight);
  EXPECT_FLOAT_EQ(Item(20)->CurrentFadeFactor(), own) << "another group's highlight gives the number its own back";
  // Hiding group 1 must return its own numbers to their initial threshold, just as a change of
  // group did for room 20.
  highlight->type = HighlightRoomGroupChangedArgs::ChangeType::Hide;
  GameResponse::Paint::onHighlightRoomGroupChanged(highlight);
  EXPECT_FLOAT_EQ(Item(1)->CurrentFadeFactor(), Item(1)->GetInitFadeFactor());

  auto paint = std::make_shared<PaintRoomArgs>();
  paint->roomID = 20;
  paint->result = PaintResultType::WrongColor;
  GameResponse::Paint::onPaintRoom(paint);
  EXPECT_TRUE(Item(20)) << "a failed paint keeps the number";
  paint->result = PaintResultType::Success;
  GameResponse::Paint::onPaintRoom(paint);
  EXPECT_FALSE(Item(20));
  // Eight numbers of group 1 and room 21 are left of the ten.
  EXPECT_EQ(numbers->Items().size(), 9u);
}

}  // namespace
}  // namespace Tessary
