/*
 * Checks the achievement list, its claim animation, the lookup tables and the two guide windows.
 * Tests record progress through DataHelper first and open a window afterwards, so that it shows
 * tiers already reached, and then compare texts, stars and hint counts with values taken from the
 * config. Time is stepped after opening and claiming, because the windows and rewards are
 * animated. The look tests take the same paths but save pictures, and one of them also measures
 * the layout on the screen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "common/events/payloads/ui_bridge_args.h"
#include "common/events/ui_bridge.h"
#include "common/prefs/game_prefs.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "facades/player/data_helper.h"
#include "framework/ui/scale_button.h"
#include "progress/achievements/achievement_reward_data_proxy.h"
#include "progress/achievements/achievement_types.h"
#include "ui/popups/achievements/achievement_badge_component.h"
#include "ui/popups/achievements/achievement_item.h"
#include "ui/popups/achievements/achievement_ui_util.h"
#include "ui/popups/achievements/panel_achievement_guide.h"
#include "ui/popups/achievements/panel_achievement_guide2.h"
#include "ui/popups/achievements/panel_achievement_view.h"
#include "ui/popups/popup_fixture.h"
#include "ui/widgets/effects/ui_gray.h"

namespace Tessary::UI {
namespace {

using FD::AchievementRewardStatus;

// Gives null for a type that has no config, which is why some callers assert on the result before
// reading its tiers.
std::shared_ptr<AchievementConfig> ConfigOf(AchievementType type) {
  for (const auto& config : DataHelper::GetAchievementConfigList()) {
    if (config->type == type) return config;
  }
  return nullptr;
}

// Entries of the item list are tested before use, and an empty reference comes back when no card
// has the type.
engine::Ref<AchievementItem> CardOf(const Panel_AchievementView& view, AchievementType type) {
  for (const auto& item : view.Items()) {
    if (item && item->IsSameTypeWith(type)) return item;
  }
  return {};
}

std::string TextOf(const engine::Component& owner, std::string_view name) {
  engine::Ref<engine::Node> node = owner.GetNode().FindDescendant(name);
  engine::Ref<engine::Label> label = node ? node->GetComponent<engine::Label>() : engine::Ref<engine::Label>();
  return label ? label->Text() : "<none>";
}

// Looks at the whole hierarchy, so a node that is on under a hidden parent counts as inactive; so
// does a name that is not found.
bool Active(const engine::Component& owner, std::string_view name) {
  engine::Ref<engine::Node> node = owner.GetNode().FindDescendant(name);
  return node && node->ActiveInHierarchy();
}

using AchievementViewTest = PopupTest;

TEST_F(AchievementViewTest, ClaimingTwoWaitingTiersGrantsBothAndLightsTheirStars) {
  const auto config = ConfigOf(AchievementType::UseHint);
  ASSERT_TRUE(config);
  // The third tier has to exist, since the card must go back to progress towards it after the
  // claim.
  ASSERT_GE(config->rewardConfigList.size(), 3u);
  const auto& tiers = config->rewardConfigList;
  // Recording the second goal in one go reaches the first as well. With goals of, say, 10 and 30,
  // a count of 30 leaves both tiers waiting, and the card has to offer the sum of their rewards.
  DataHelper::RecordUseHintCount(tiers[1].targetFinishCount);
  const int waiting = tiers[0].rewardCount + tiers[1].rewardCount;

  UIController_AchievementView::Instance()->ShowWindow();
  engine::Ref<Panel_AchievementView> view = UIController_AchievementView::Instance()->Window();
  ASSERT_TRUE(view);
  StepSeconds(1);
  ASSERT_EQ(view->Items().size(), DataHelper::GetAchievementConfigList().size());
  engine::Ref<AchievementItem> card = CardOf(*view, AchievementType::UseHint);
  ASSERT_TRUE(card);
  EXPECT_EQ(AchievementItem::GetStutusType(*config), AchievementItem::StutusType::canClaim);
  EXPECT_TRUE(Active(*card, "claimPanel"));
  EXPECT_EQ(TextOf(*card, "claimNumTxt"), "x" + std::to_string(waiting));
  // The description speaks of the last tier waiting.
  EXPECT_NE(TextOf(*card, "desTxt").find(std::to_string(tiers[1].targetFinishCount)), std::string::npos);

  const int hints = DataHelper::GetHintCount();
  Click(card->btn_main->GetNode());
  // Read straight after the click, with no step between: the card must already be marked as
  // animating, under a single mask window.
  EXPECT_TRUE(card->playAnimationIng());
  EXPECT_EQ(Panel_TopMaskWindow::OpenCount(), 1);
  StepSeconds(5);
  // Five seconds are enough for the animation to end, so the hints and tier states below are the
  // final ones.
  EXPECT_FALSE(card->playAnimationIng());
  EXPECT_EQ(DataHelper::GetHintCount(), hints + waiting);
  EXPECT_EQ(DataHelper::GetAchievementRewardStatus(AchievementType::UseHint, tiers[1].targetFinishCount),
            AchievementRewardStatus::Get);
  // Back to progress towards the third tier, with the first two stars lit.
  EXPECT_EQ(AchievementItem::GetStutusType(*config), AchievementItem::StutusType::normal);
  EXPECT_TRUE(Active(*card, "progress"));
  EXPECT_FALSE(Active(*card, "claim"));
  // Not gray means lit. Stars are counted from 0, so index 2 is the third tier, still to be
  // reached.
  EXPECT_FALSE(card->starPanelComp->stars[0]->starGray->useGray());
  EXPECT_FALSE(card->starPanelComp->stars[1]->starGray->useGray());
  EXPECT_TRUE(card->starPanelComp->stars[2]->starGray->useGray());
  EXPECT_FALSE(card->iconGray->useGray());
}

TEST_F(AchievementViewTest, ACardBelowItsFirstTierShowsProgressTowardsIt) {
  UIController_AchievementView::Instance()->ShowWindow();
  engine::Ref<Panel_AchievementView> view = UIController_AchievementView::Instance()->Window();
  ASSERT_TRUE(view);
  StepSeconds(1);
  engine::Ref<AchievementItem> card = CardOf(*view, AchievementType::FinishPicture);
  ASSERT_TRUE(card);
  EXPECT_TRUE(Active(*card, "progress"));
  EXPECT_TRUE(card->iconGray->useGray());
  // The goal comes from the config, so the test holds if the number changes. With a goal of 5 the
  // label reads 0/5, each number in a colour tag of its own.
  const int first = ConfigOf(AchievementType::FinishPicture)->rewardConfigList[0].targetFinishCount;
  EXPECT_EQ(TextOf(*card, "count"), "<color=#565656>0</color>/<color=#acacac>" + std::to_string(first) + "</color>");
}

TEST_P(PopupLookTest, LoadingAPictureHidesTheAchievementsAndLetsTheirBadgesGo) {
  UIController_AchievementView::Instance()->ShowWindow();
  engine::Ref<Panel_AchievementView> view = UIController_AchievementView::Instance()->Window();
  ASSERT_TRUE(view);
  StepSeconds(1);
  ASSERT_TRUE(view->IsAtlasLoaded());
  EXPECT_TRUE(view->Items()[0]->icon->GetSprite());
  // Raises the event that asks for assets to be released. The view is still referenced here, so
  // its atlas and icons can be looked at after it has hidden.
  UIBridge::onReadyReleaseUnuseAsset(std::make_shared<ReadyReleaseUnuseAssetArgs>());
  Step();
  EXPECT_FALSE(view->IsShown());
  EXPECT_FALSE(view->IsAtlasLoaded());
  EXPECT_FALSE(view->Items()[0]->icon->GetSprite());
  UIController_AchievementView::Instance()->ShowWindow();
  StepSeconds(1);
  // The same view reference is checked again, so showing the window once more must bring back both
  // the atlas and the sprites of the cards.
  EXPECT_TRUE(view->IsAtlasLoaded());
  EXPECT_TRUE(view->Items()[0]->icon->GetSprite());
}

TEST(AchievementUIUtilTest, TablesCoverTheTwentyFiveTypesOnly) {
  EXPECT_EQ(AchievementUIUtil::GetAchievementGemIconName(AchievementType::FinishPicture_Place), "Bon-Voyage");
  EXPECT_EQ(AchievementUIUtil::GetAchievementIconName(AchievementType::FinishPicture_Mandala), "_0012_曼陀罗");
  EXPECT_EQ(AchievementUIUtil::GetAchievementGemColorStr(AchievementType::FinishPicture_Food), "#cd85f6");
  EXPECT_EQ(AchievementUIUtil::GetAchievementIconName(AchievementType::Unknown), "");
  // 26 lies just past the twenty-five types. Like Unknown it must give an empty name and not read
  // beyond the table.
  EXPECT_EQ(AchievementUIUtil::GetAchievementIconName(static_cast<AchievementType>(26)), "");
  // The fallback colour must be opaque, or whatever is tinted with it would vanish.
  const engine::Color white = AchievementUIUtil::GetAchievementGemColor(AchievementType::Unknown);
  EXPECT_FLOAT_EQ(white.a, 1);
  EXPECT_FLOAT_EQ(white.r, 1);
}

TEST_P(PopupLookTest, AchievementView) {
  const auto config = ConfigOf(AchievementType::UseHint);
  DataHelper::RecordUseHintCount(config->rewardConfigList[1].targetFinishCount);
  UIController_AchievementView::Instance()->ShowWindow();
  ASSERT_TRUE(UIController_AchievementView::Instance()->Window());
  StepSeconds(1.5);
  Shot("achievement_view");
  // On every screen, the cards keep inside the list, whatever the scale the list was adapted by.
  engine::Ref<Panel_AchievementView> view = UIController_AchievementView::Instance()->Window();
  // Corner 0 is the lower left, 1 the upper left and 2 the upper right, as the comparisons below
  // use them. Half a unit of slack allows for rounding.
  const std::array<glm::vec3, 4> list = Find(*view, "viewport")->WorldCorners();
  for (const engine::Ref<AchievementItem>& card : view->Items()) {
    const std::array<glm::vec3, 4> corners = card->content->WorldCorners();
    EXPECT_GE(corners[0].x, list[0].x - 0.5f);
    EXPECT_LE(corners[2].x, list[2].x + 0.5f);
  }
  // Some reached: the hint goal's two waiting tiers claimed, among the locked goals around it.
  const std::vector<engine::Ref<AchievementItem>>& items = view->Items();
  const auto hint = std::find_if(items.begin(), items.end(), [](const auto& item) {
    return item && item->IsSameTypeWith(AchievementType::UseHint);
  });
  ASSERT_NE(hint, items.end());
  // Turns the place of the card into a fraction of the list: index 3 of 25 cards gives 3/24 =
  // 0.125. The scroll position counts from the bottom, so it is set to 1 - 0.125 = 0.875. The list
  // needs at least two cards, or the divisor would be 0.
  const float at = static_cast<float>(hint - items.begin()) / static_cast<float>(items.size() - 1);
  Find(*view, "scrollRect")->GetComponent<engine::ScrollRect>()->SetVerticalNormalizedPosition(1 - at);
  StepSeconds(0.5);
  Shot("achievement_view_claim");
  // The claim button holds its hint icon and the count side by side, both inside it.
  const engine::Ref<engine::Node> button = Find(**hint, "claimBtn");
  const std::array<glm::vec3, 4> bounds = button->WorldCorners();
  // The midpoint of two opposite corners is the centre of the node, whatever its pivot.
  const auto middle = [](const engine::Node& node) {
    const std::array<glm::vec3, 4> c = node.WorldCorners();
    return (c[0] + c[2]) / 2.0f;
  };
  const glm::vec3 icon = middle(button->ChildAt(0));
  const glm::vec3 count = middle(*Find(**hint, "claimNumTxt"));
  EXPECT_LT(icon.x, count.x) << "the icon before the count";
  // Checks centres, not edges: the middle of the icon and of the count must both lie strictly
  // inside the button.
  for (const glm::vec3& part : {icon, count}) {
    EXPECT_GT(part.y, bounds[0].y);
    EXPECT_LT(part.y, bounds[1].y);
    EXPECT_GT(part.x, bounds[0].x);
    EXPECT_LT(part.x, bounds[2].x);
  }
  Click((*hint)->btn_main->GetNode());
  StepSeconds(5);
  // Sets the same position again, so this shot shows the same stretch of the list as the one
  // before the claim.
  Find(*view, "scrollRect")->GetComponent<engine::ScrollRect>()->SetVerticalNormalizedPosition(1 - at);
  StepSeconds(0.5);
  Shot("achievement_view_some_reached");
}

}  // namespace
}  // namespace Tessary::UI

namespace Tessary::UI {
namespace {

// The guide gets its config through the window data, so progress has to be recorded before this
// call for the guide to open with it.
engine::Ref<Panel_AchievementGuide2> OpenGuide(AchievementType type) {
  Game::UI::UIWindowContextData data;
  data.Add(Panel_AchievementGuide2::kConfigKey, ConfigOf(type));
  return Game::UI::UIManager::Instance()->ShowWindow<Panel_AchievementGuide2>(std::move(data));
}

TEST_F(AchievementViewTest, TheGuideShowsTheLastReachedTierAndFliesItsBadgeOnce) {
  const auto config = ConfigOf(AchievementType::UseHint);
  const auto& tiers = config->rewardConfigList;
  // The first tier is reached and claimed before the second. Recorded counts add up, so the second
  // call adds just the difference: with goals of 10 and 30, 10 and then 20. That leaves the second
  // reward alone waiting.
  DataHelper::RecordUseHintCount(tiers[0].targetFinishCount);
  DataHelper::GatherAchievementReward(AchievementType::UseHint);
  DataHelper::RecordUseHintCount(tiers[1].targetFinishCount - tiers[0].targetFinishCount);
  StepSeconds(5);

  engine::Ref<Panel_AchievementGuide2> guide = OpenGuide(AchievementType::UseHint);
  ASSERT_TRUE(guide);
  StepSeconds(1);
  // The claimed tier counts along with the waiting one, so the guide stands at 2, while the hint
  // text names the second reward alone.
  EXPECT_EQ(guide->FinishCount(), 2);
  EXPECT_EQ(TextOf(*guide, "lb_hintNum"), std::to_string(tiers[1].rewardCount) + " hint");
  EXPECT_NE(TextOf(*guide, "lb_describe").find(std::to_string(tiers[1].targetFinishCount)), std::string::npos);
  EXPECT_NE(TextOf(*guide, "lb_nextStage").find(std::to_string(tiers[2].targetFinishCount)), std::string::npos);
  const auto& gems = Find(*guide, "badge")->GetComponent<AchievementBadgeComponent>()->GrayList();
  // Gems are counted from 0: the second is coloured before its reward is claimed, the third stays
  // gray.
  EXPECT_FALSE(gems[1]->useGray());
  EXPECT_TRUE(gems[2]->useGray());

  const int hints = DataHelper::GetHintCount();
  Click(Find(*guide, "claimBtn"));
  // The hints are there right after the click, before the badge has flown, so closing early would
  // not lose them.
  EXPECT_EQ(DataHelper::GetHintCount(), hints + tiers[1].rewardCount);
  EXPECT_TRUE(Find(*guide, "animationPanel")->ActiveSelf());
  StepSeconds(0.6);
  EXPECT_FALSE(Manager().IsWindowShown<Panel_AchievementGuide2>());
  // The default passed here is true, so a false answer proves that the first flight stored the
  // key. The stored value is also what sets the next guide apart, which must not fly its badge.
  EXPECT_FALSE(Game::GamePrefs::GetBool(Panel_AchievementGuide2::kTipAnimationKey, true));

  // The next guide closes as a dialog does.
  DataHelper::RecordUseHintCount(tiers[2].targetFinishCount);
  StepSeconds(1);
  guide = OpenGuide(AchievementType::UseHint);
  StepSeconds(1);
  Click(Find(*guide, "claimBtn"));
  EXPECT_FALSE(Find(*guide, "animationPanel")->ActiveSelf());
  StepSeconds(1);
  EXPECT_FALSE(Manager().IsWindowShown<Panel_AchievementGuide2>());
}

TEST_P(PopupLookTest, AchievementGuide) {
  const auto config = ConfigOf(AchievementType::FinishPicture_Flower);
  ASSERT_TRUE(config);
  Game::UI::UIWindowContextData data;
  data.Add(Panel_AchievementGuide2::kConfigKey, ConfigOf(AchievementType::UseHint));
  // Recorded before ShowWindow, so the guide opens with two tiers reached.
  DataHelper::RecordUseHintCount(ConfigOf(AchievementType::UseHint)->rewardConfigList[1].targetFinishCount);
  ASSERT_TRUE(Manager().ShowWindow<Panel_AchievementGuide2>(std::move(data)));
  // 0.4 seconds catches the window while it is opening; two more let it settle for the second
  // shot.
  StepSeconds(0.4);
  Shot("achievement_guide_opening");
  StepSeconds(2);
  Shot("achievement_guide");
}

TEST_F(AchievementViewTest, TheFirstPictureGuideFillsItsBarAndClaimsTheFirstTier) {
  int closed = 0;
  // The callback counts the closings instead of setting a flag, so a second call would show up as
  // 2.
  Panel_AchievementGuide::ShowView([&] { ++closed; });
  StepSeconds(0.3);
  engine::Ref<Panel_AchievementGuide> guide = Manager().GetWindow<Panel_AchievementGuide>();
  ASSERT_TRUE(guide);
  StepSeconds(1.5);
  // The bar reads 1/1 although this test has recorded no finished picture, so its text does not
  // depend on the player's count.
  EXPECT_EQ(TextOf(*guide, "bar_count"), "1/1");
  EXPECT_EQ(TextOf(*guide, "describe"), "Color 1 picture");
  // A scale of 1 shows that the button has grown to its full size and can be clicked.
  EXPECT_FLOAT_EQ(Find(*guide, "claimBtn")->LocalScale().x, 1);
  const int hints = DataHelper::GetHintCount();
  Click(Find(*guide, "claimBtn"));
  StepSeconds(1);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(Manager().IsWindowShown<Panel_AchievementGuide>());
  // Nothing was reached yet, so the claim grants nothing; the guide still leaves.
  EXPECT_EQ(DataHelper::GetHintCount(), hints);
}

TEST_P(PopupLookTest, FirstPictureGuide) {
  // An empty callback will do, as this test never closes the guide through its button.
  Panel_AchievementGuide::ShowView({});
  StepSeconds(2.5);
  Shot("achievement_first_guide");
}

}  // namespace
}  // namespace Tessary::UI
