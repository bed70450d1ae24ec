/*
 * Tests the window that opens from an event link, through its loading, reward, feature and error
 * pages. A case opens it with an event id and type, then plays the server by raising the
 * configuration event, and the window picks its page from the answer. Claiming is followed to its
 * effects: the player's hint count, the record of taken event ids and the window closing. The
 * remaining tests cover how type texts are read, how an id is escaped in a request, and how the
 * pages look.
 */
#include <gtest/gtest.h>

#include "common/events/game_response_net_load.h"
#include "common/events/payloads/net_load_args.h"
#include "engine/scene/node.h"
#include "facades/content/net_data_helper.h"
#include "facades/content/net_data_manager.h"
#include "facades/player/data_helper.h"
#include "framework/popups/pop_window_manager.h"
#include "framework/text/parse_helper.h"
#include "net/api/net_request_params.h"
#include "net/content/facebook_event_data_proxy.h"
#include "net/records/temp_config_records.h"
#include "ui/popups/popup_fixture.h"
#include "ui/popups/reward/activity_reward_parts.h"
#include "ui/popups/reward/panel_activity_reward_new.h"

namespace Tessary::UI {
namespace {

using Type = Panel_ActivityReward_New::ActivityRewardType;

class ActivityRewardTest : public PopupTest {
 protected:
  // Id and type reach the window through its context data. The wait leaves the window time to open
  // before a case reads its page.
  static engine::Ref<Panel_ActivityReward_New> Open(const std::string& eventId, const std::string& eventType) {
    Game::UI::UIWindowContextData data;
    data.Add(Panel_ActivityReward_New::kEventIdKey, eventId);
    data.Add(Panel_ActivityReward_New::kEventTypeKey, eventType);
    engine::Ref<Panel_ActivityReward_New> window = Manager().ShowWindow<Panel_ActivityReward_New>(std::move(data));
    StepSeconds(0.6);
    return window;
  }
  /// The server's answer for an event, as the event store announces it.
  static void Arrive(std::shared_ptr<TempData_FacebookPicConfig> config) {
    auto args = std::make_shared<FinishLoadFacebookPicConfigArgs>();
    args->config = std::move(config);
    GameResponse::NetLoad::onAfterFinishLoadFacebookPicConfig(args);
    StepSeconds(0.2);
  }
  // A complete answer worth three hints, which cases then spoil or retype as they need. With
  // isPrivate 0 the claim succeeds without any server reply, and with 1 it depends on one.
  static std::shared_ptr<TempData_FacebookPicConfig> RewardEvent(const std::string& id, int isPrivate) {
    auto config = std::make_shared<TempData_FacebookPicConfig>();
    config->eventId = id;
    config->eventTypeStr = "reward";
    config->rewardInfo = std::make_shared<TempData_RewardInfoConfig>();
    config->rewardInfo->isPrivate = isPrivate;
    config->rewardInfo->rewardTitleKey = "A gift for you";
    config->rewardInfo->rewardList.push_back({RedeemingRewardType::Hint, 3});
    return config;
  }
  // Asks for activity through the whole hierarchy, so a button on a hidden page counts as inactive
  // even if its own switch is on. An unknown name also gives false.
  static bool Active(const engine::Component& owner, std::string_view name) {
    engine::Ref<engine::Node> node = owner.GetNode().FindDescendant(name);
    return node && node->ActiveInHierarchy();
  }
};

TEST_F(ActivityRewardTest, ALinkRewardIsRedeemedOnceOnly) {
  engine::Ref<NetDataManager> content = NetDataManager::Instance();
  ASSERT_TRUE(content);
  // LoadFreshPlayer does not load this record of taken events, so the test does it before anything
  // is claimed.
  content->facebookEventDataProxy()->Load();
  // Taken before the claim, so the checks measure the gain and do not depend on how many hints a
  // fresh player has.
  const int hints = DataHelper::GetHintCount();
  engine::Ref<Panel_ActivityReward_New> window = Open("spring_hints", "reward");
  ASSERT_TRUE(window);
  EXPECT_TRUE(Active(*window, "m_loadingObjReward"));
  Arrive(RewardEvent("spring_hints", 0));
  EXPECT_EQ(window->CurrentType(), Type::reward);
  EXPECT_TRUE(Active(*window, "m_rewardClaimBtn"));
  // With a reward on show the claim button is the way on, and the close button is hidden.
  EXPECT_FALSE(Active(*window, "m_closeBtn"));
  Click(Find(*window, "m_rewardClaimBtn"));
  StepSeconds(3);
  EXPECT_EQ(DataHelper::GetHintCount(), hints + 3);
  EXPECT_TRUE(NetDataHelper::IsExistEventId("spring_hints"));
  EXPECT_FALSE(window->IsShown());

  // The same link again shows the error page and asks the server nothing.
  window = Open("spring_hints", "reward");
  // The id is now on record as taken, so the error page shows straight away, before any answer.
  EXPECT_EQ(window->CurrentType(), Type::Error);
  // Even if an answer still arrives and brings the reward page back, a second claim adds nothing:
  // the total stays at the first gain of 3.
  Arrive(RewardEvent("spring_hints", 0));
  EXPECT_EQ(window->CurrentType(), Type::reward);
  Click(Find(*window, "m_rewardClaimBtn"));
  StepSeconds(3);
  EXPECT_EQ(DataHelper::GetHintCount(), hints + 3);
}

TEST_F(ActivityRewardTest, APrivateClaimThatGetsNoAnswerClosesTheMaskAndShowsTheError) {
  engine::Ref<Panel_ActivityReward_New> window = Open("private_gift", "reward");
  Arrive(RewardEvent("private_gift", 1));
  ASSERT_EQ(window->CurrentType(), Type::reward);
  Click(Find(*window, "m_rewardClaimBtn"));
  Step();
  // The claim covers the screen with a mask while it waits. A failed request must close it again,
  // or the player could touch nothing, not even the error button.
  EXPECT_EQ(Panel_TopMaskWindow::OpenCount(), 0);
  EXPECT_EQ(window->CurrentType(), Type::Error);
  EXPECT_TRUE(Active(*window, "m_errorBtn"));
  Click(Find(*window, "m_errorBtn"));
  StepSeconds(1);
  EXPECT_FALSE(window->IsShown());
}

TEST_F(ActivityRewardTest, ARewardEventWithoutRewardsShowsTheProtocolErrorWithItsWayOut) {
  engine::Ref<Panel_ActivityReward_New> window = Open("empty_gift", "reward");
  auto config = RewardEvent("empty_gift", 1);
  // Both a missing reward block and an empty reward list count as a broken answer, and the close
  // button must be there to leave by.
  config->rewardInfo = nullptr;
  Arrive(config);
  EXPECT_EQ(window->CurrentType(), Type::protocolError);
  EXPECT_TRUE(Active(*window, "m_closeBtn"));
  config = RewardEvent("empty_gift", 1);
  config->rewardInfo->rewardList.clear();
  Arrive(config);
  EXPECT_EQ(window->CurrentType(), Type::protocolError);
}

TEST_F(ActivityRewardTest, PagesFollowTheEventTypeAndTheCloseButtonStandsAsideWhileARewardLoads) {
  engine::Ref<Panel_ActivityReward_New> window = Open("", "");
  EXPECT_EQ(window->CurrentType(), Type::Error);  // An empty id counts as taken.
  window->Hide(false);
  window = Open("loading_gift", "REWARD");
  // The upper-case type is still read as a reward, which moves the close button 40 units aside
  // while loading. Once the answer turns out to be a feature, it returns to 0.
  EXPECT_FLOAT_EQ(Find(*window, "m_closeBtn")->AnchoredPosition().x, 40);
  auto config = RewardEvent("loading_gift", 0);
  config->eventTypeStr = "Feature";
  Arrive(config);
  EXPECT_EQ(window->CurrentType(), Type::feature);
  EXPECT_FLOAT_EQ(Find(*window, "m_closeBtn")->AnchoredPosition().x, 0);
  // An empty type means bonus, and only whole words match, so "featured" and "bonus_pic" are
  // unknown. The two error names are pages of the window and not types a server may ask for, so
  // they are unknown as well.
  for (const auto& [text, type] : std::vector<std::pair<std::string, Type>>{{"", Type::bonus},
                                                                            {"bonus", Type::bonus},
                                                                            {"picture", Type::picture},
                                                                            {"feature", Type::feature},
                                                                            {"reward", Type::reward},
                                                                            {"featured", Type::UnknowType},
                                                                            {"bonus_pic", Type::UnknowType},
                                                                            {"error", Type::UnknowType},
                                                                            {"protocolError", Type::UnknowType}}) {
    EXPECT_EQ(Panel_ActivityReward_New::ParseType(text), type) << text;
  }
}

// Left as they are, the & and = would start a second parameter and the # would cut the query off.
// Escaped as %26, %3D and %23 they stay part of the id.
TEST(ActivityRewardRequestTest, TheEventIdIsEscapedInTheQuery) {
  NetRequestParams params;
  params.Set("event_id", "gift&user_id=1#x");
  EXPECT_EQ(Game::ParseHelper::ParseDicToUrlStr(params), "event_id=gift%26user_id%3D1%23x");
}

TEST_P(PopupLookTest, ActivityReward) {
  Game::UI::UIWindowContextData data;
  data.Add(Panel_ActivityReward_New::kEventIdKey, std::string("look_gift"));
  data.Add(Panel_ActivityReward_New::kEventTypeKey, std::string("reward"));
  engine::Ref<Panel_ActivityReward_New> window = Manager().ShowWindow<Panel_ActivityReward_New>(std::move(data));
  ASSERT_TRUE(window);
  StepSeconds(0.8);
  Shot("activity_reward_loading");
  const auto card = window->GetNode().FindDescendant("m_bgRect")->WorldCorners();
  const auto close = window->GetNode().FindDescendant("m_closeBtn")->WorldCorners();
  // Corner 2 gives the right edge and corner 1 the top edge, so the button may reach the card's
  // border but not pass it.
  EXPECT_LE(close[2].x, card[2].x) << "the close button stays inside the card";
  EXPECT_LE(close[1].y, card[1].y);
  auto config = std::make_shared<TempData_FacebookPicConfig>();
  config->eventId = "look_gift";
  config->eventTypeStr = "reward";
  config->rewardInfo = std::make_shared<TempData_RewardInfoConfig>();
  config->rewardInfo->isPrivate = 1;
  config->rewardInfo->rewardTitleKey = "A gift for you";
  config->rewardInfo->rewardDesKey = "Three hints and a week of premium";
  config->rewardInfo->rewardList = {{RedeemingRewardType::Hint, 3}, {RedeemingRewardType::VIP, 7}};
  auto args = std::make_shared<FinishLoadFacebookPicConfigArgs>();
  args->config = config;
  GameResponse::NetLoad::onAfterFinishLoadFacebookPicConfig(args);
  StepSeconds(0.5);
  Shot("activity_reward_reward");
  // The event arguments share this config object, so changing its type and raising the event again
  // moves the same window to another page.
  config->eventTypeStr = "bonus";
  GameResponse::NetLoad::onAfterFinishLoadFacebookPicConfig(args);
  StepSeconds(0.5);
  Shot("activity_reward_bonus");
  // A type the window does not know must still lead to a page that can be drawn.
  config->eventTypeStr = "unheard_of";
  GameResponse::NetLoad::onAfterFinishLoadFacebookPicConfig(args);
  StepSeconds(0.5);
  Shot("activity_reward_unknown");
}

}  // namespace
}  // namespace Tessary::UI
