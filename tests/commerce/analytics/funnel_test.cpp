/*
 * Drives the picture funnel, the purchase steps, the check for a picture being visible in a list
 * and the daily send lists, and judges them by the JSON that the recording SDK received. Events
 * reach the statistics object either by direct calls or through the UI and game event buses.
 * Steps() reduces the recorded funnel events to their action names, so a test compares one ordered
 * list. ShowCheckerTest adds rectangles for the bars and a picture cell on top of that and lets
 * time pass by counting frames.
 */
#include <gtest/gtest.h>

#include "commerce/analytics/send_point_repeat_check.h"
#include "commerce/analytics/statisticser.h"
#include "commerce/commerce_fixture.h"
#include "common/events/game_response_common.h"
#include "common/events/payloads/common_args.h"
#include "common/events/payloads/ui_bridge_args.h"
#include "common/events/ui_bridge.h"
#include "common/events/ui_response.h"
#include "common/prefs/game_prefs.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"

namespace Tessary::testing {
namespace {

using Step = StatisticsImageFunnelOperationNormalType;

class FunnelTest : public CommerceTest {
 protected:
  // The base SetUp() has to run first because it creates `sdk`, from which Steps() reads. Both
  // pictures are added before LoadAll(), and the statistics object is taken last, once the data is
  // loaded.
  void SetUp() override {
    CommerceTest::SetUp();
    NormalPicture& picture = AddPicture("pic_a");
    picture.picClassName = "Animals";
    picture.unlockType = PicUnlockType::Video;
    AddPicture("my_Event_pic");
    LoadAll();
    statistics = Statisticser::Instance();
  }
  std::vector<std::string> Steps() const {
    std::vector<std::string> steps;
    for (const std::string& json : sdk->Events("act_image_funnel")) {
      // The searched text is 12 characters long, so adding 12 lands on the first character of the
      // value, and the next quote ends it. This relies on each funnel event holding e_action with
      // no space after the colon.
      const size_t start = json.find(R"("e_action":")") + 12;
      steps.push_back(json.substr(start, json.find('"', start) - start));
    }
    return steps;
  }
  engine::Ref<Statisticser> statistics;
};

TEST_F(FunnelTest, AStepSendsTheStepsBeforeItOnceForGood) {
  // Nothing was sent for pic_a before, so the finish call also sends the four steps that come
  // before it, each as an event of its own.
  statistics->SendImageFunnelNormalEvent("pic_a", Step::finish, Statisticser::ImageFunnel_Scenes::my_painting);
  EXPECT_EQ(Steps(), (std::vector<std::string>{"show", "click", "enter", "start", "finish"}));
  // Event 0 is the filled-in show step. It already carries the scene given with the finish call,
  // and its source is the picClassName set in SetUp().
  EXPECT_NE(sdk->Events("act_image_funnel")[0].find(
                R"("e_object":"pic_a","e_source":"Animals","e_status":"1","e_scenes":"my_painting")"),
            std::string::npos);
  // The repeated finish adds nothing. The share then adds two entries, because download comes
  // before it and had not been sent yet.
  statistics->SendImageFunnelNormalEvent("pic_a", Step::finish, Statisticser::ImageFunnel_Scenes::my_painting);
  statistics->SendImageFunnelNormalEvent("pic_a", Step::share, Statisticser::ImageFunnel_Scenes::none);
  EXPECT_EQ(Steps(), (std::vector<std::string>{"show", "click", "enter", "start", "finish", "download", "share"}));
}

TEST_F(FunnelTest, LikeStandsAloneAndEventPicturesAreNotCounted) {
  // A like brings no show or click with it, unlike the finish step in the test above.
  statistics->SendImageFunnelNormalEvent("pic_a", Step::like, PicViewType::Gallery);
  // my_Event_pic is in the catalogue and is still left out, while unknown_pic was not added at
  // all. Both calls must leave the list at the single like.
  statistics->SendImageFunnelNormalEvent("my_Event_pic", Step::finish, PicViewType::Gallery);
  statistics->SendImageFunnelNormalEvent("unknown_pic", Step::show, PicViewType::Gallery);
  EXPECT_EQ(Steps(), (std::vector<std::string>{"like"}));
}

TEST_F(FunnelTest, TheTapsListGivesTheSceneOfLaterSteps) {
  auto tap = std::make_shared<PictureItemClickArgs>();
  tap->picName = "pic_a";
  tap->viewType = PicViewType::DailyCalendar;
  UIBridge::onPictureItemClick(tap);
  UIResponse::onImageButtonClicked("pic_a", PicViewType::DailyCalendar);
  // These arguments name only the picture and no list. The "daily" scene found in the enter event
  // therefore has to be remembered from the tap.
  auto loaded = std::make_shared<LoadPaintPictureFinishedArgs>();
  loaded->picName = "pic_a";
  UIBridge::onLoadPaintPictureFinished(loaded);
  EXPECT_EQ(Steps(), (std::vector<std::string>{"show", "click", "enter"}));
  EXPECT_NE(sdk->Events("act_image_funnel")[2].find(R"("e_scenes":"daily")"), std::string::npos);
}

TEST_F(FunnelTest, PurchaseStepsCarryTheSourceOfTheirStart) {
  auto start = std::make_shared<PayStartArgs>();
  start->productId = "veyrin_hint_1";
  start->productArgs = std::make_shared<RequestPurchaseProductArgs>();
  start->productArgs->purchaseSource = Source_Act_Purchase::discount;
  GameResponse::Common::onPayStart(start);
  // The finish arguments hold no source of their own. The "discount" in the second event comes
  // from the start that named the same product, so the two product ids must match.
  auto finish = std::make_shared<PayFinishArgs>();
  finish->productId = "veyrin_hint_1";
  finish->result = PayFinishArgs::PayResult::Failed;
  GameResponse::Common::OnPayFinish(finish);
  const std::vector<std::string> steps = sdk->Events("act_purchase");
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_NE(steps[1].find(R"("e_action":"failed","e_object":"veyrin_hint_1","e_source":"discount")"), std::string::npos)
      << steps[1];
}

// Puts a picture cell between two bars. The bottom menu ends at y 10 and the top bar begins at y
// 100, so the cell, from y 20 to 60, lies wholly inside the visible area.
class ShowCheckerTest : public FunnelTest {
 protected:
  void SetUp() override {
    FunnelTest::SetUp();
    topBar = Rect("top", {0, 100}, {100, 120});
    bottomMenu = Rect("bottom", {0, 0}, {100, 10});
    using R = StatisticsImageShowChecker_New::ReferenceRect;
    // The reference rectangles belong to the checker class and not to one checker, which is why
    // they can be set before the component exists.
    StatisticsImageShowChecker_New::SetReferenceRect(R::GalleryTopBar, topBar);
    StatisticsImageShowChecker_New::SetReferenceRect(R::HomeBottomMenu, bottomMenu);
    item = Rect("item", {10, 20}, {40, 60});
    checker = item->AddComponent<StatisticsImageShowChecker_New>();
    checker->SetPicName("pic_a");
    checker->SetWindowType(PicViewType::Gallery);
    checker->OnPicLoadFinish(true);
  }
  static engine::Ref<engine::Node> Rect(const std::string& name, glm::vec2 min, glm::vec2 max) {
    engine::Ref<engine::Node> node = engine::Node::Create(name);
    Place(*node, min, max);
    return node;
  }
  /// A rectangle from `min` to `max` in world units.
  static void Place(engine::Node& node, glm::vec2 min, glm::vec2 max) {
    // With the pivot at the lower left corner, the local position is `min` and the size reaches
    // exactly to `max`. The nodes have no parent, so local and world coordinates agree.
    node.SetPivot({0, 0});
    node.SetSizeDelta(max - min);
    node.SetLocalPosition({min, 0});
  }
  engine::Ref<engine::Node> topBar, bottomMenu, item;
  engine::Ref<StatisticsImageShowChecker_New> checker;
};

TEST_F(ShowCheckerTest, TwoUninterruptedSecondsInsideTheListShowThePicture) {
  Frames(90);                       // 1.5 s inside.
  // The lower edge at y 5 is below the menu's upper edge at y 10. One frame in this place is
  // enough to set the collected time back to 0.
  Place(*item, {10, 5}, {40, 45});  // Partly under the bottom menu.
  Frames(1);
  EXPECT_FLOAT_EQ(checker->CurSumTime(), 0);
  Place(*item, {10, 20}, {40, 60});
  // 110 frames are about 1.83 s, still short of two seconds. Had the first 90 frames been kept,
  // the show would have been sent by now. The 12 frames that follow make 122, or about 2.03 s.
  Frames(110);
  EXPECT_TRUE(Steps().empty());
  Frames(12);
  EXPECT_EQ(Steps(), (std::vector<std::string>{"show"}));
  // The checker switches itself off once it has sent the show.
  EXPECT_FALSE(checker->Enabled());
}

TEST_F(ShowCheckerTest, APictureThatDidNotLoadOrAListWithoutBoundsNeverShows) {
  // Each wait of 150 frames is 2.5 s, longer than the two seconds a visible picture needs, so an
  // empty list is not merely a matter of too little time.
  checker->OnPicLoadFinish(false);
  Frames(150);
  EXPECT_TRUE(Steps().empty());
  // Set back to loaded, so that from here on only the list type can hold the show back.
  checker->OnPicLoadFinish(true);
  checker->SetWindowType(PicViewType::Featured);  // No show check for this list.
  Frames(150);
  EXPECT_TRUE(Steps().empty());
  checker->SetWindowType(PicViewType::MyPaint);  // Its top panel has not been registered: the area stays empty.
  Frames(150);
  EXPECT_TRUE(Steps().empty());
}

TEST_F(ShowCheckerTest, ACloneOfACellKeepsItsOwnChecker) {
  std::vector<std::string> errors;
  // The listener writes to the local `errors` by reference, so it has to be removed before that
  // vector goes out of scope.
  const int id = engine::log::AddThreadedListener([&](const engine::LogLine& line) {
    if (line.type <= engine::LogType::Error) errors.push_back(line.text);
  });
  engine::Ref<engine::Node> copy = item->Clone();
  engine::log::RemoveListener(id);
  EXPECT_EQ(errors, std::vector<std::string>{});
  EXPECT_TRUE(copy->GetComponent<StatisticsImageShowChecker_New>());
}

TEST_F(FunnelTest, SendPointListsOfToday) {
  const std::string today = YTime::DateTime::UtcNow().Format("yyyy-MM-dd");
  const std::string yesterday = YTime::DateTime::UtcNow().AddDays(-1).Format("yyyy-MM-dd");
  struct Case {
    std::string stored;
    size_t size;
  };
  // The first entry of the stored text is its date. Today's text keeps all three entries, while
  // yesterday's is dropped and leaves a new list holding only today's date. A text without a
  // usable date ends the same way.
  for (const Case& c : {Case{today + ",a,b", 3}, Case{yesterday + ",a,b", 1}, Case{",", 1}, Case{"", 1}}) {
    // The text has to be stored before InitDailyContentCheck(), which builds the list from it.
    Game::GamePrefs::SetString(SendPoint_RepeatCheck::kDailyKey, c.stored);
    SendPoint_RepeatCheck::Instance()->InitDailyContentCheck();
    const auto& list = SendPoint_RepeatCheck::Instance()->dailySendPointCheck;
    ASSERT_EQ(list.size(), c.size) << c.stored;
    EXPECT_EQ(list.front(), today);
  }
  EXPECT_EQ(SendPoint_RepeatCheck::ListItemsToString(nullptr), "");
  // A reference, so AddIfAbsent() changes the singleton's own list. It returns true when it added
  // the value and false when the value was already there.
  std::vector<GameMainPanelType>& tabs = SendPoint_RepeatCheck::Instance()->gameMainPanel_SendedClickPanelType;
  EXPECT_TRUE(SendPoint_RepeatCheck::AddIfAbsent(tabs, GameMainPanelType::Gallery));
  EXPECT_FALSE(SendPoint_RepeatCheck::AddIfAbsent(tabs, GameMainPanelType::Gallery));
}

}  // namespace
}  // namespace Tessary::testing
