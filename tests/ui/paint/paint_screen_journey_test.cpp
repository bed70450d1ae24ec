/*
 * Plays whole visits to the painting screen: opening a picture, painting it to the end, leaving
 * and coming back, and spending hints, buckets and video tokens. Every step is a tap or an event,
 * and a Hearer on the global events writes down exits, colour choices and hints in the order they
 * arrive. Tests compare that record with the state of the palette, the controller and the player's
 * stock. Finishes, flights and fills take many frames, so checks come after a fixed number of
 * seconds or once a condition holds.
 */
#include <gtest/gtest.h>

#include <vector>

#include "common/events/game_response_iap.h"
#include "common/events/payloads/iap_args.h"
#include "common/events/payloads/ui_bridge_args.h"
#include "common/events/payloads/ui_response_args.h"
#include "common/events/ui_bridge.h"
#include "common/events/ui_response.h"
#include "data/purchases/purchase_data_proxy.h"
#include "data/records/prop_types.h"
#include "engine/ui/widgets/button.h"
#include "facades/data_manager/data_manager.h"
#include "facades/player/data_helper.h"
#include "framework/ui/scale_button.h"
#include "paint_screen_fixture.h"
#include "ui/navigation/ui_logic_controller.h"
#include "ui/paint/bucket_tool.h"
#include "ui/paint/hint_tool.h"
#include "ui/paint/panel_paint_view_transition.h"

namespace Tessary::UI::paint_test {
namespace {

using painting_test::Tiles;

/// Writes down the painting screen's exits and colour choices.
class Hearer final : public engine::Object {
 public:
  void OnBefore(const std::shared_ptr<PaintViewExitArgs>& args) {
    heard.push_back("before " + std::to_string(static_cast<int>(args->exitReason)));
    // Kept so that OnAfter can compare pointers: sameArgs turns true only if the second event
    // carries the same object, not an equal copy.
    last = args;
  }
  void OnAfter(const std::shared_ptr<PaintViewExitArgs>& args) {
    heard.push_back("after " + std::to_string(static_cast<int>(args->exitReason)));
    sameArgs = args == last;
  }
  void OnColor(const std::shared_ptr<ClickColorBlockArgs>& args) {
    // The trigger is stored as a number. In these tests 1 is the choice made when the picture
    // opens and 2 the one made after a colour is finished.
    colours.push_back({args->groupId, static_cast<int>(args->triggerType), args->isRepeat});
  }
  void OnHint(const std::shared_ptr<ClickHelpGameArgs>& args) { hints.push_back(args->groupId); }

  struct Colour {
    int group, trigger;
    bool repeat;
    // Lets whole choices be compared in one EXPECT_EQ, so a wrong trigger fails as surely as a
    // wrong colour.
    bool operator==(const Colour&) const = default;
  };
  std::vector<std::string> heard;
  std::vector<Colour> colours;
  std::vector<int> hints;
  std::shared_ptr<PaintViewExitArgs> last;
  bool sameArgs = false;
};

class PaintScreenJourneyTest : public PaintScreenTest {
 protected:
  void SetUp() override {
    // The base goes first because it brings up the engine that the hearer lives in; TearDown runs
    // the other way round.
    PaintScreenTest::SetUp();
    hearer = engine::New<Hearer>();
    UIBridge::onBeforePaintViewExit.Add(hearer.Get(), &Hearer::OnBefore);
    UIBridge::onAfterPaintViewExit.Add(hearer.Get(), &Hearer::OnAfter);
    UIResponse::onClickColorBlock.Add(hearer.Get(), &Hearer::OnColor);
    UIResponse::onClickHelpGame.Add(hearer.Get(), &Hearer::OnHint);
  }
  void TearDown() override {
    UIBridge::onBeforePaintViewExit.RemoveAll(hearer.Get());
    UIBridge::onAfterPaintViewExit.RemoveAll(hearer.Get());
    UIResponse::onClickColorBlock.RemoveAll(hearer.Get());
    UIResponse::onClickHelpGame.RemoveAll(hearer.Get());
    PaintScreenTest::TearDown();
  }
  std::vector<int> PaletteOrder() const {
    std::vector<int> order;
    for (const auto& item : Palette()->Items()) order.push_back(item->groupId());
    return order;
  }

  engine::Ref<Hearer> hearer;
};

TEST_F(PaintScreenJourneyTest, OpensWithTheFirstColourSelectedAndPaintsAPictureToItsEnd) {
  Open(Tiles(3, 2, 40, 3));
  EXPECT_EQ(PaletteOrder(), (std::vector<int>{1, 2, 3}));
  ASSERT_FALSE(hearer->colours.empty());
  EXPECT_EQ(hearer->colours.front(), (Hearer::Colour{1, 1, false})) << "the first colour, chosen by itself";
  EXPECT_EQ(controller->GetCurrentSelectedGroupID(), 1);

  // Colour by colour, as the player does: the swatch, then every region of it on the canvas.
  for (int group : {2, 1, 3}) {
    // A finished colour selects another by itself, which may already be the one wanted. Tapping it
    // again would be a repeated choice.
    if (controller->GetCurrentSelectedGroupID() != group) TapColor(group);
    ASSERT_EQ(controller->GetCurrentSelectedGroupID(), group);
    PaintSelectedColor();
    // After the last colour the picture is complete and the screen is on its way out, so its
    // palette is not looked at.
    if (group != 3) {
      Seconds(3);  // The swatch's finish, its flight to the end and the palette closing up.
      EXPECT_TRUE(Palette()->FindItem(group)->isFinish());
      EXPECT_EQ(PaletteOrder().back(), group) << "a finished colour goes to the end";
    }
  }
  ASSERT_TRUE(RunFramesUntil([&] { return !hearer->heard.empty(); }, std::chrono::seconds(30)));
  // Reason 2 belongs to a finished picture; leaving by the back button gives 0, as the tests below
  // show.
  EXPECT_EQ(hearer->heard, std::vector<std::string>{"before 2"}) << "the replay view raises the after-exit event";
  EXPECT_FALSE(Manager().IsWindowShown<Panel_PaintView_Third>());
  // Three colours were painted, yet the start is reported once.
  EXPECT_EQ(sdk->EventsNamed("level_start").size(), 1u) << "at the first painted region only";
  EXPECT_EQ(sdk->EventsNamed("level_end").size(), 1u);
}

TEST_F(PaintScreenJourneyTest, AFinishedColourSelectsTheNextOneItself) {
  Open(Tiles(3, 2, 40, 3));
  PaintSelectedColor();
  Seconds(3);
  EXPECT_EQ(controller->GetCurrentSelectedGroupID(), 2);
  EXPECT_EQ(hearer->colours.back(), (Hearer::Colour{2, 2, false}));
  // Colour 1 flew to the end, so 1, 2, 3 became 2, 3, 1 and the next colour stands first.
  EXPECT_EQ(PaletteOrder(), (std::vector<int>{2, 3, 1}));
  EXPECT_EQ(Palette()->curSelItem()->groupId(), 2);
}

TEST_F(PaintScreenJourneyTest, LeavesWithBackAndResumesWhereItWas) {
  Open(Tiles(3, 2, 40, 3));
  EXPECT_EQ(DataHelper::GetPictureEnterCount("tiles"), 1);
  EXPECT_EQ(DataHelper::GetRecentEnterPics(), std::vector<std::string>{"tiles"});
  // Region 1 is of colour 1, which is selected on opening, so the tap paints it. Colour 1 then has
  // one painted region, as the second visit checks.
  TapAt(RoomPoint(1));
  ASSERT_TRUE(screen->IsPainted());
  TapNamed("btn_back");
  // Both exit events are waited for, since the second comes only some frames after the first.
  ASSERT_TRUE(RunFramesUntil([&] { return hearer->heard.size() == 2; }, std::chrono::seconds(10)));
  EXPECT_EQ(hearer->heard, (std::vector<std::string>{"before 0", "after 0"}));
  EXPECT_TRUE(hearer->sameArgs) << "one payload for both events";
  EXPECT_FALSE(Manager().IsWindowShown<Panel_PaintView_Third>());
  Seconds(1);
  EXPECT_FALSE(Manager().IsWindowShown<Panel_PaintViewTransition>()) << "the flight ends by itself";

  // Back in: the painted region is still painted and its colour's ring shows it.
  hearer->colours.clear();
  Open(Tiles(3, 2, 40, 3));
  // Read after the second opening, so the painted region found here comes from what the first
  // visit saved.
  const auto group = controller->GetCurrentRuntimeData()->GetRoomGroup(1);
  EXPECT_EQ(group->paintedRooms.size(), 1u);
  EXPECT_GT(Palette()->FindItem(1)->progress(), 0.f);
  EXPECT_FALSE(screen->IsPainted()) << "nothing painted during this visit yet";
  EXPECT_EQ(DataHelper::GetPictureEnterCount("tiles"), 2) << "each entry counts";
  // Neither visit completed the picture, so no end may be reported.
  EXPECT_TRUE(sdk->EventsNamed("level_end").empty());
}

TEST_F(PaintScreenJourneyTest, APictureTappedWhileTheLastOneFliesBackKeepsItsOrigin) {
  Open(Tiles(3, 2, 40, 3));
  TapNamed("btn_back");
  ASSERT_TRUE(RunFramesUntil([&] { return hearer->heard.size() == 2; }, std::chrono::seconds(10)));
  // The setting of this test: both exit events are out but the flight still shows. If the flight
  // had ended already, the tap below would prove nothing.
  ASSERT_TRUE(Manager().IsWindowShown<Panel_PaintViewTransition>()) << "the picture is still flying back";
  auto tap = std::make_shared<PictureItemClickArgs>();
  tap->picName = "tidy_room";
  tap->viewType = PicViewType::TidyAcitivity;
  UIBridge::onPictureItemClick(tap);
  // Pointers are compared, so it has to be this very tap that the navigation remembers and not
  // another with the same name.
  ASSERT_EQ(UILogicController::Instance()->GetPictureItemClickArgs(), tap);
  // Long enough for the flight to end, which is when the navigation clears the picture that flew.
  Seconds(1);
  ASSERT_FALSE(Manager().IsWindowShown<Panel_PaintViewTransition>());
  EXPECT_EQ(UILogicController::Instance()->GetPictureItemClickArgs(), tap)
      << "the end of the last flight forgets only its own picture";
}

TEST_F(PaintScreenJourneyTest, APictureWithoutANameStillLeavesByBack) {
  Open(Tiles(3, 2, 40, 3));
  // The first visit ends normally and leaves its runtime data in the controller for the second
  // showing. The record is then emptied, so the wait for two events counts from zero.
  TapNamed("btn_back");
  ASSERT_TRUE(RunFramesUntil([&] { return hearer->heard.size() == 2; }, std::chrono::seconds(10)));
  hearer->heard.clear();
  // A name of the wrong kind counts as none.
  Game::UI::UIWindowContextData data;
  // A number under a key that should hold text.
  data.Add(Panel_PaintView_Third::kPicNameKey, 42);
  // The cast makes the stored value a pointer to the interface and not to the concrete class.
  data.Add(Panel_PaintView_Third::kRuntimeDataKey,
           std::static_pointer_cast<IPaintRuntimeData>(controller->GetCurrentRuntimeData()));
  // Shown straight through the manager, past the navigation, since Open would supply a proper
  // name.
  Manager().ShowWindow<Panel_PaintView_Third>(std::move(data));
  Seconds(0.5);
  ASSERT_TRUE(Manager().IsWindowShown<Panel_PaintView_Third>());
  // The pointer still comes from Open: the same window is used again and must have dropped its old
  // name.
  EXPECT_TRUE(screen->PicName().empty());
  TapNamed("btn_back");
  ASSERT_TRUE(RunFramesUntil([&] { return hearer->heard.size() == 2; }, std::chrono::seconds(10)));
  EXPECT_EQ(hearer->heard, (std::vector<std::string>{"before 0", "after 0"}));
  EXPECT_FALSE(Manager().IsWindowShown<Panel_PaintView_Third>());
  // Without a name there is no flight back, yet the exit events and the closing still happen.
  EXPECT_FALSE(Manager().IsWindowShown<Panel_PaintViewTransition>());
}

TEST_F(PaintScreenJourneyTest, HintAndBucketFromStockByTaps) {
  DataHelper::AddHintCount(3, PropChangedReason::Editor);
  DataHelper::AddBucketCount(2, PropChangedReason::Editor);
  Open(Tiles(3, 2, 40, 3));
  // Compared with the stock itself and not with 3, because the player may start with some hints.
  EXPECT_EQ(screen->Hint()->CountText(), std::to_string(DataHelper::GetHintCount()));

  const int hints = DataHelper::GetHintCount();
  Tap(screen->Hint()->Button()->GetNode());
  Seconds(1);
  EXPECT_EQ(DataHelper::GetHintCount(), hints - 1);
  EXPECT_EQ(hearer->hints, std::vector<int>{1});
  EXPECT_EQ(screen->Hint()->CountText(), std::to_string(hints - 1)) << "a count going down changes at once";

  const int buckets = DataHelper::GetBucketCount();
  // Moves the selection off colour 1, so the fill has to follow the selected colour.
  TapColor(2);
  Tap(screen->Bucket()->Button()->GetNode());
  ASSERT_TRUE(RunFramesUntil([&] { return controller->GetCurrentRuntimeData()->GetRoomGroup(2)->remainRooms.empty(); },
                             std::chrono::seconds(20)));
  // The bucket is charged after the fill has ended, so a little time passes before the stock is
  // read.
  Seconds(1);
  EXPECT_EQ(DataHelper::GetBucketCount(), buckets - 1) << "paid once the fill succeeded";
}

TEST_F(PaintScreenJourneyTest, TheToolsShowThePremiumBadgeOnceTheSubscriptionQueryHasAnswered) {
  Open(Tiles(3, 2, 40, 3));
  // Asks for the node's own switch, whatever its parents do. A missing node counts as not shown.
  const auto shown = [&](std::string_view name) {
    engine::Ref<engine::Node> node = screen->GetNode().FindDescendant(name);
    return node && node->ActiveSelf();
  };
  ASSERT_FALSE(shown("bucket_vip"));
  FD::DataManager::Instance()->purchaseDataProxy()->UnlockUnlimitedhints();
  // The purchase alone changes nothing on screen. The tools look again when the query event is
  // raised, so a later purchase path must raise it too.
  ASSERT_FALSE(shown("bucket_vip")) << "nothing has told the tools yet";
  GameResponse::Iap::onAfterFinishQuerySubscribe(std::make_shared<FinishQuerySubscribeArgs>());
  for (const char* badge : {"bucket_vip", "hint_vip"}) EXPECT_TRUE(shown(badge)) << badge;
  // The badge takes the place of the count: the two are never expected together.
  for (const char* count : {"bucket_count_holder", "hint_count_holder"}) EXPECT_FALSE(shown(count)) << count;
}

TEST_F(PaintScreenJourneyTest, AHintWithNoStockIsPaidWithAVideoToken) {
  DataHelper::AddHintCount(-DataHelper::GetHintCount(), PropChangedReason::Editor);
  DataHelper::AddVideoTokenCount(1, PropChangedReason::Editor);
  Open(Tiles(3, 2, 40, 3));
  // Checked after opening, in case entering a picture gave a hint. With any stock the token would
  // not be needed.
  ASSERT_EQ(DataHelper::GetHintCount(), 0);
  Tap(screen->Hint()->Button()->GetNode());
  Seconds(1);
  EXPECT_EQ(DataHelper::GetVideoTokenCount(), 0);
  // The one token is gone and the hint went straight to the selected colour.
  EXPECT_EQ(hearer->hints, std::vector<int>{1});
}

TEST_F(PaintScreenJourneyTest, ABucketWithNoStockTakesAVideoTokenOnceTheFillSucceeded) {
  DataHelper::AddBucketCount(-DataHelper::GetBucketCount(), PropChangedReason::Editor);
  DataHelper::AddVideoTokenCount(1, PropChangedReason::Editor);
  Open(Tiles(3, 2, 40, 3));
  Tap(screen->Bucket()->Button()->GetNode());
  // The token is read only once colour 1 has no regions left and another second has passed,
  // because payment follows the fill.
  ASSERT_TRUE(RunFramesUntil([&] { return controller->GetCurrentRuntimeData()->GetRoomGroup(1)->remainRooms.empty(); },
                             std::chrono::seconds(20)));
  Seconds(1);
  EXPECT_EQ(DataHelper::GetVideoTokenCount(), 0);
  // The token paid for the fill directly: no bucket was added to the stock, and the count did not
  // fall below zero.
  EXPECT_EQ(DataHelper::GetBucketCount(), 0);
}

}  // namespace
}  // namespace Tessary::UI::paint_test
