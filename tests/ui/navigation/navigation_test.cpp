/*
 * Tests the controller that decides what follows a tap on a picture or on a button of its detail
 * page. Taps are sent as UIBridge events, the controller answers by raising further events, and a
 * listener writes those down in order for the tests to compare. The controller also remembers the
 * last tap, from which it finds the cell to fly back to, and it reads saved preferences and the
 * active day count to decide on offers. The last two tests cover the stateless helpers of QVTools.
 */
#include <gtest/gtest.h>

#include "common/events/payloads/ui_bridge_args.h"
#include "common/events/payloads/ui_response_args.h"
#include "common/events/ui_bridge.h"
#include "common/events/ui_response.h"
#include "common/global/global_data.h"
#include "common/prefs/game_prefs.h"
#include "engine/core/log.h"
#include "engine/io/preferences.h"
#include "engine/scene/frame.h"
#include "engine/scene/node.h"
#include "framework/extensions/y_tools.h"
#include "support/test_sdk.h"
#include "ui/home/shell/cell_list_window.h"
#include "ui/navigation/qv_tools.h"
#include "ui/navigation/ui_logic_controller.h"

namespace Tessary {
namespace {

using Game::GamePrefs;

/// Writes down the events that the navigation raises.
class Hearer final : public engine::Object {
 public:
  // One line per event, a word for its kind and then the picture, in the order raised. Comparing
  // the whole list therefore also catches events that are extra or out of order.
  std::vector<std::string> heard;
  void OnEnter(const std::shared_ptr<ClickEnterGameArgs>& args) { heard.push_back("enter " + args->nameId); }
  void OnDelete(const std::shared_ptr<ClickDeleteMyPaintArgs>& args) { heard.push_back("delete " + args->picName); }
  void OnRePaint(const std::shared_ptr<ClickRePaintArgs>& args) { heard.push_back("repaint " + args->nameId); }
  void OnAfterDelete(const std::shared_ptr<DeletePictureArgs>& args) { heard.push_back("gone " + args->picName); }
};

class NavigationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Game::YTools::Init();
    testing::InstallTestSdk();
    hearer = engine::New<Hearer>();
    UIResponse::onClickEnterGame.Add(hearer.Get(), &Hearer::OnEnter);
    UIResponse::onClickDeleteMyPaint.Add(hearer.Get(), &Hearer::OnDelete);
    UIResponse::onClickRePaint.Add(hearer.Get(), &Hearer::OnRePaint);
    UIBridge::onAfterDeletePicture.Add(hearer.Get(), &Hearer::OnAfterDelete);
    // Keeps only lines of type Error, so a test can count refusals. The listener captures the
    // fixture, so TearDown has to remove it by the number returned here before the fixture goes
    // away.
    listener_ = engine::log::AddThreadedListener([this](const engine::LogLine& line) {
      if (line.type == engine::LogType::Error) errors.push_back(line.text);
    });
  }
  void TearDown() override {
    engine::log::RemoveListener(listener_);
    engine::Scenes::Clear();
    engine::Frame::Clear();
    engine::DestroyAllKept();
    engine::Preferences::DeleteAll();
  }
  // Sends a tap as a list would, but with no window set in it. The arguments are returned so that
  // a test can check that the controller kept this very object.
  static std::shared_ptr<PictureItemClickArgs> Tap(std::string picName, PicViewType where = PicViewType::Gallery) {
    auto args = std::make_shared<PictureItemClickArgs>();
    args->picName = std::move(picName);
    args->viewType = where;
    UIBridge::onPictureItemClick(args);
    return args;
  }
  static void DetailButton(DetailBtnType button, std::string picName) {
    auto args = std::make_shared<DetailViewBtnClickArgs>();
    args->btnType = button;
    args->picName = std::move(picName);
    UIBridge::onDetailViewBtnClick(args);
  }

  engine::Ref<Hearer> hearer;
  std::vector<std::string> errors;

 private:
  int listener_ = 0;
};

TEST_F(NavigationTest, AnOpenPictureIsEnteredAndRemembered) {
  UILogicController& navigation = *UILogicController::Instance();
  EXPECT_TRUE(navigation.IsFirstEnterPic());
  auto tap = Tap("pic_open");
  EXPECT_EQ(hearer->heard, std::vector<std::string>{"enter pic_open"});
  // Both sides are shared pointers, so this holds only if the controller keeps the same arguments
  // and not a copy.
  EXPECT_EQ(navigation.GetPictureItemClickArgs(), tap);
  EXPECT_FALSE(navigation.IsFirstEnterPic());
}

TEST_F(NavigationTest, ATapWithoutAPictureIsRefused) {
  // Called for its effect alone: the controller has to exist before the tap, or nobody would
  // answer the event.
  UILogicController::Instance();
  Tap("");
  EXPECT_TRUE(hearer->heard.empty());
  ASSERT_EQ(errors.size(), 1u);
  // The 1 is how the message prints Gallery, the view type that Tap uses by default.
  EXPECT_NE(errors[0].find("picName is nullOrEmpty, viewType = 1"), std::string::npos);
}

TEST_F(NavigationTest, ARecommendedPictureRunsItsActionOnceBeforeItIsEntered) {
  UILogicController::Instance();
  int ran = 0;
  auto args = std::make_shared<PictureItemClickArgs>();
  args->picName = "pic_next";
  args->viewType = PicViewType::Recommend;
  args->beforeEnterAction = [&ran] { ++ran; };
  UIBridge::onPictureItemClick(args);
  EXPECT_EQ(ran, 1);
  // The action is cleared from the arguments once it has run, so sending the same arguments again
  // could not run it twice.
  EXPECT_FALSE(args->beforeEnterAction);
  EXPECT_EQ(hearer->heard, std::vector<std::string>{"enter pic_next"});
}

TEST_F(NavigationTest, TheUnlockAnimationOfAWindowWithoutItsComponentStillEnters) {
  UILogicController& navigation = *UILogicController::Instance();
  engine::Ref<engine::Node> list = engine::Node::Create("gallery");
  auto args = std::make_shared<PictureItemClickArgs>();
  args->picName = "pic_locked";
  // A plain component is not a picture window agent, so it cannot supply an unlock component to
  // animate. The action must then run within the call, as no frame is run before the check.
  args->IPictureWindow = list->AddComponent<engine::Component>();
  bool entered = false;
  navigation.ShowUnlockAniThenDoAct(args, [&entered] { entered = true; });
  EXPECT_TRUE(entered);
}

TEST_F(NavigationTest, TheWayBackLandsInTheCellThatWasTapped) {
  UILogicController& navigation = *UILogicController::Instance();
  engine::Ref<engine::Node> gallery = engine::Node::Create("gallery");
  engine::Ref<UI::CellListWindow> list = gallery->AddComponent<UI::CellListWindow>();
  list->shownPicture = "pic_open";
  list->cell = engine::Node::Create("cell", gallery);
  auto args = std::make_shared<PictureItemClickArgs>();
  args->picName = "pic_open";
  // The window travels as a plain component reference, and the controller has to find the agent
  // interface on it to ask for the cell.
  args->IPictureWindow = engine::Ref<engine::Component>(list);
  UIBridge::onPictureItemClick(args);
  EXPECT_EQ(navigation.ClickedCell(), list->cell);
  // The cell is looked up again at each call and not stored with the tap, so the answer changes as
  // soon as the list stops showing the picture.
  list->shownPicture = "pic_other";  // The list has scrolled the cell away.
  EXPECT_FALSE(navigation.ClickedCell());
  Tap("pic_open");  // From a window that lists no cells.
  EXPECT_FALSE(navigation.ClickedCell());
}

TEST_F(NavigationTest, TheDetailPageDeletesAndRepaintsThroughTheirEvents) {
  UILogicController::Instance();
  DetailButton(DetailBtnType::Delete, "pic_a");
  DetailButton(DetailBtnType::Restart, "pic_b");
  // Both buttons end in the event for a deleted picture, and their own event has to come before
  // it. A restart reports the deletion as well, since the painted state is given up.
  EXPECT_EQ(hearer->heard, (std::vector<std::string>{"delete pic_a", "gone pic_a", "repaint pic_b", "gone pic_b"}));
  hearer->heard.clear();
  // Continue enters the picture like a tap does, while Like raises none of the four events
  // listened to, so one line is all that is heard.
  DetailButton(DetailBtnType::Continue, "pic_c");
  DetailButton(DetailBtnType::Like, "pic_c");
  EXPECT_EQ(hearer->heard, std::vector<std::string>{"enter pic_c"});
}

TEST_F(NavigationTest, TheSecondDayOfferComesAfterTheFirstVideoTipOnALaterDay) {
  UILogicController& navigation = *UILogicController::Instance();
  // The offer needs a seen video tip, a later day than the tip's and not having been shown. On day
  // 2 without the tip it is refused; with the tip but no day saved it is allowed; with day 2 saved
  // it has to wait; on day 3 it is allowed, until the shown flag ends it.
  GlobalData::activeDayCount.Set(2);
  EXPECT_FALSE(navigation.CanShowSecondDayIapTip());
  GamePrefs::SetBool(UILogicController::kWatchVideoUnlockPicTipKey, true);
  EXPECT_TRUE(navigation.CanShowSecondDayIapTip());  // The tip was seen before the day was kept.
  GamePrefs::SetInt(UILogicController::kWatchVideoUnlockPicTipActiveDayKey, 2);
  EXPECT_FALSE(navigation.CanShowSecondDayIapTip());
  GlobalData::activeDayCount.Set(3);
  EXPECT_TRUE(navigation.CanShowSecondDayIapTip());
  GamePrefs::SetBool(UILogicController::kShownSecondDayIapTipKey, true);
  EXPECT_FALSE(navigation.CanShowSecondDayIapTip());
  // The third-day repeat needs the ad-tracking permission to be asked for, which this SDK does not.
  EXPECT_FALSE(UILogicController::NeedToGetIdfaPremission());
  EXPECT_FALSE(navigation.CanShowThirdDayIapTip());
}

TEST_F(NavigationTest, TheTestPictureSwitchIsKept) {
  UILogicController::Instance()->SetIsTestPic(true);
  // Read back from the preferences and not from the controller, with false as the default, so only
  // a value that was really saved passes.
  EXPECT_TRUE(GamePrefs::GetBool(UILogicController::kIsTestPicKey, false));
}

TEST(QVToolsTest, CountsShowAtMost999AndUnknownKindsShowNothing) {
  // The limit lies between 999, which is still written out, and 1000, which becomes "999+".
  EXPECT_EQ(QVTools::GetItemDisplayStr(TessaryCurrency::Bucket, 1000), "999+");
  EXPECT_EQ(QVTools::GetItemDisplayStr(TessaryCurrency::Token, 999), "999");
  EXPECT_EQ(QVTools::GetItemDisplayStr(TessaryCurrency::Hint, 5), "5");
  EXPECT_EQ(QVTools::GetItemDisplayStr(static_cast<TessaryCurrency>(3), 5), "");
}

TEST(QVToolsTest, RectanglesOverlapWhenTheyTouch) {
  // Lists the corners from (x, y) along the y side first and then around the box, the order used
  // for both rectangles in each call.
  auto box = [](float x, float y, float w, float h) {
    return QVTools::Corners{glm::vec2{x, y}, {x, y + h}, {x + w, y + h}, {x + w, y}};
  };
  // The first box ends at x = 10 and the second begins there, so they share only an edge, and that
  // counts. Moved to 10.5, it leaves a gap of half a unit.
  EXPECT_TRUE(QVTools::IsVArrayContainedSmallTrans(box(0, 0, 10, 10), box(10, 5, 4, 4)));
  EXPECT_FALSE(QVTools::IsVArrayContainedSmallTrans(box(0, 0, 10, 10), box(10.5f, 5, 4, 4)));
  const glm::vec2 three[3] = {};
  // An array that does not have four corners gives false. The three points all lie at (0, 0), a
  // corner of the other box, so their position alone would not explain the answer.
  EXPECT_FALSE(QVTools::IsVArrayContainedSmallTrans(three, 3, box(0, 0, 1, 1).data(), 4));
  // The target range may run downwards: 5 is halfway through 0 to 10 and gives 50 between 100 and
  // 0. An input of 20 is first held at 10, which gives the far end, 0.
  EXPECT_FLOAT_EQ(QVTools::Remap_Clamp(5, 0, 10, 100, 0), 50);
  EXPECT_FLOAT_EQ(QVTools::Remap_Clamp(20, 0, 10, 100, 0), 0);
  // Text that cannot be read as a colour falls back to white.
  EXPECT_EQ(QVTools::GetColorByStr("not a colour"), engine::Color::kWhite);
}

}  // namespace
}  // namespace Tessary
