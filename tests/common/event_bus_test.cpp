/*
 * Raises events on the static buses and checks what their hearers receive, then checks the default
 * and constructed values of the payload structs. Payloads travel as shared pointers, so hearers of
 * one raise see each other's changes, may keep the object after the raise and may answer through a
 * callback stored in it. The events are shared by the whole process, which is why the fixture
 * clears the ones it uses after each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/events/game_response_common.h"
#include "common/events/game_response_data.h"
#include "common/events/game_response_easter_egg.h"
#include "common/events/game_response_iap.h"
#include "common/events/game_response_load.h"
#include "common/events/game_response_net_load.h"
#include "common/events/game_response_paint.h"
#include "common/events/game_response_storage_game.h"
#include "common/events/payloads/common_args.h"
#include "common/events/payloads/data_args.h"
#include "common/events/payloads/easter_egg_args.h"
#include "common/events/payloads/iap_args.h"
#include "common/events/payloads/load_args.h"
#include "common/events/payloads/net_load_args.h"
#include "common/events/payloads/paint_args.h"
#include "common/events/payloads/ui_bridge_args.h"
#include "common/events/payloads/ui_response_args.h"
#include "common/events/payloads/ui_response_rk_args.h"
#include "common/events/ui_bridge.h"
#include "common/events/ui_response.h"
#include "common/events/ui_response_rk.h"

namespace Tessary {
namespace {

/// A data owner hears the first event of a twin pair and a screen the after-twin, as the game's own hearers do.
struct VipOwner : engine::Object {
  std::vector<int> heard;
  void OnVipLevelChanged(const std::shared_ptr<VipLevelChangedArgs>& args) {
    heard.push_back(args->vipLevel);
    args->vipLevel = 7;  // Visible to the after-twin's hearers.
  }
};

struct VipScreen : engine::Object {
  std::vector<int> heard;
  // Holding the shared pointer, not a copy of the level, lets the test check that the payload
  // outlives the caller's own reference.
  std::shared_ptr<VipLevelChangedArgs> last;
  void OnAfterVipLevelChanged(const std::shared_ptr<VipLevelChangedArgs>& args) {
    heard.push_back(args->vipLevel);
    last = args;
  }
};

/// Answers a loading screen's request later, as an ad manager does once its ad has closed.
struct LoadingGate : engine::Object {
  // Stays null until a request has been heard, so a test must raise the event before it answers
  // through this pointer.
  std::shared_ptr<RequestExitLoadingViewArgs> pending;
  void OnRequestExitLoadingView(const std::shared_ptr<RequestExitLoadingViewArgs>& args) { pending = args; }
};

class EventBusTest : public testing::Test {
 protected:
  // The events are static and would carry handlers into the next test, where the HasHandlers
  // checks expect none. A test that subscribes to another event has to clear it here too. Handlers
  // go first, then the objects they point at.
  void TearDown() override {
    GameResponse::Iap::onVipLevelChanged.Clear();
    GameResponse::Iap::onAfterVipLevelChanged.Clear();
    UIBridge::onRequestExitLoadingView.Clear();
    engine::DestroyAllKept();
  }
};

TEST_F(EventBusTest, TwinPairSharesOnePayloadThatOutlivesTheRaise) {
  engine::Ref<VipOwner> owner = engine::New<VipOwner>();
  engine::Ref<VipScreen> screen = engine::New<VipScreen>();
  GameResponse::Iap::onVipLevelChanged.Add(owner.Get(), &VipOwner::OnVipLevelChanged);
  GameResponse::Iap::onAfterVipLevelChanged.Add(screen.Get(), &VipScreen::OnAfterVipLevelChanged);

  auto args = std::make_shared<VipLevelChangedArgs>();
  args->vipLevel = 2;
  // The order of the two raises matters. The owner hears 2 and writes 7 into the shared payload,
  // so the screen, raised second with the same object, hears 7. Raised the other way round, the
  // screen would hear 2.
  GameResponse::Iap::onVipLevelChanged(args);
  GameResponse::Iap::onAfterVipLevelChanged(args);
  EXPECT_EQ(owner->heard, (std::vector<int>{2}));
  EXPECT_EQ(screen->heard, (std::vector<int>{7}));
  // Drops the test's own reference, after which the screen's copy of the pointer is what keeps the
  // payload alive.
  args.reset();
  ASSERT_TRUE(screen->last) << "a hearer may keep the payload";
  EXPECT_EQ(screen->last->vipLevel, 7);
}

TEST_F(EventBusTest, HandlersAddedTwiceRunTwiceAndRemovalTakesOneCopy) {
  engine::Ref<VipOwner> owner = engine::New<VipOwner>();
  // Bound by reference, so that adding and removing act on the shared event itself.
  auto& event = GameResponse::Iap::onVipLevelChanged;
  EXPECT_FALSE(event.HasHandlers());
  event(std::make_shared<VipLevelChangedArgs>());  // Nobody hears; nothing happens.
  event.Remove(owner.Get(), &VipOwner::OnVipLevelChanged);
  EXPECT_FALSE(event.HasHandlers()) << "removing what was never added changes nothing";

  event.Add(owner.Get(), &VipOwner::OnVipLevelChanged);
  // The same object and method are registered twice on purpose, since the bus does not merge
  // duplicates. One raise is heard twice, then one copy is removed and a second raise brings the
  // total to 3. The second removal leaves the event empty.
  event.Add(owner.Get(), &VipOwner::OnVipLevelChanged);
  event(std::make_shared<VipLevelChangedArgs>());
  EXPECT_EQ(owner->heard.size(), 2u);
  event.Remove(owner.Get(), &VipOwner::OnVipLevelChanged);
  event(std::make_shared<VipLevelChangedArgs>());
  EXPECT_EQ(owner->heard.size(), 3u);
  event.Remove(owner.Get(), &VipOwner::OnVipLevelChanged);
  EXPECT_FALSE(event.HasHandlers());
}

TEST_F(EventBusTest, AHearerMayAnswerThroughThePayloadLaterOrNever) {
  engine::Ref<LoadingGate> gate = engine::New<LoadingGate>();
  UIBridge::onRequestExitLoadingView.Add(gate.Get(), &LoadingGate::OnRequestExitLoadingView);
  std::vector<bool> answers;
  auto request = std::make_shared<RequestExitLoadingViewArgs>();
  request->picName = "pic_1";
  // The callback writes into a local vector by reference, so it must not be called after this test
  // has returned.
  request->onResultReply = [&answers](bool may_close) { answers.push_back(may_close); };
  UIBridge::onRequestExitLoadingView(request);
  // The requester lets go before any answer is given. The pending request, callback included, now
  // lives on through the pointer the gate kept.
  request.reset();
  EXPECT_TRUE(answers.empty()) << "nothing on the bus times out";
  // Any code that holds the payload can answer at any time, outside the raise. The requester gets
  // no reply if nobody does this.
  gate->pending->onResultReply(true);
  EXPECT_EQ(answers, (std::vector<bool>{true}));
}

TEST(PayloadTest, FreshPayloadsHoldTheirStatedDefaults) {
  // A const object without an initializer compiles only if the type supplies its own defaults, so
  // this line guards against a member left unset.
  const PictureItemClickArgs click;
  EXPECT_EQ(click.viewType, PicViewType::Gallery);
  EXPECT_EQ(click.flipActivityID, -1);
  EXPECT_EQ(LoadingViewExitArgs().exitReason, LoadingViewExitArgs::ExitReason::LoadingFinish);
  EXPECT_EQ(ClickEnterGameArgs().detailView_ClickBtn_Type, DetailView_ClickBtn_Type::No);
  // The enums are compared as numbers, so inserting a value ahead of these two fails the test even
  // if the names stay the same.
  EXPECT_EQ(static_cast<int>(RequestPurchaseProductArgs().purchaseSource), 6) << "other";
  EXPECT_EQ(static_cast<int>(PurchaseItemArgs().productType), 1) << "Unlimitedhints";
  EXPECT_TRUE(DetailViewShowArgs().topBannerTitle.empty());
  EXPECT_EQ(VipLevelChangedArgs().reason, VipLevelChangedArgs::ChangeReason::Purchase);
  EXPECT_TRUE(MultiPropCountChangedArgs().list.empty());
  // These two are static state of UIResponse rather than payload fields, so the checks hold only
  // while nothing earlier in the process has changed them.
  EXPECT_EQ(UIResponse::bottomMainMenuType, BottomMainMenuType::Gallery);
  EXPECT_TRUE(UIResponse::ClickedPicNameLists.empty());
}

TEST(PayloadTest, OnlyATidyActivityClickIsATidyActivityPicture) {
  // The loop ends at FlipActivity, so a kind added after it is not covered until this bound moves.
  // The streamed number tells which kind failed.
  for (int type = 0; type <= static_cast<int>(PicViewType::FlipActivity); ++type) {
    PictureItemClickArgs click;
    click.viewType = static_cast<PicViewType>(type);
    EXPECT_EQ(click.IsTidyActivityPic(), click.viewType == PicViewType::TidyAcitivity) << type;
  }
}

TEST(PayloadTest, RecordsWithConstructorsKeepWhatTheyAreGiven) {
  const auto locked = static_cast<EasterActivityLevelStatus>(0);
  const auto unlocked = static_cast<EasterActivityLevelStatus>(2);
  EasterActivityLevelChangedArgs level(locked, unlocked);
  EXPECT_TRUE(level.ids.empty());
  level.AddID(3);
  // Ids are added out of numeric order to show that the list keeps insertion order and does not
  // sort.
  level.AddID(1);
  EXPECT_EQ(level.old_Status, locked);
  EXPECT_EQ(level.new_Status, unlocked);
  EXPECT_EQ(level.ids, (std::vector<int>{3, 1}));

  // The two counts stand side by side in the constructor, old before new. Different values, 4 and
  // 9, reveal a swap.
  const PropCountChangedInfo info(static_cast<PropType>(1), 4, 9);
  EXPECT_EQ(info.count_old, 4);
  EXPECT_EQ(info.count_new, 9);
  EXPECT_EQ(static_cast<int>(info.type), 1);
}

}  // namespace
}  // namespace Tessary
