/*
 * Opens the tidy activity's popups for each test parameter, takes a shot of each and checks where
 * their nodes lie in world space. The rules popup runs in both unlock variants, and its cards must
 * stay between the title bar and the close button. The two tips share one templated check on their
 * close button. Each window is hidden again and half a second stepped before the next one opens,
 * so a check does not look at the previous popup.
 */
#include <gtest/gtest.h>

#include <string>

#include "activities/tidy/tidy_activity_data.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/graphic.h"
#include "ui/activities/tidy/tidy_tip_views.h"
#include "ui/look_checks.h"
#include "ui/popups/popup_fixture.h"

namespace Tessary::UI {
namespace {

// World y grows upwards here: corner 1 gives the top edge and corner 0 the bottom.
float Top(const engine::Node& node) { return node.WorldCorners()[1].y; }
float Bottom(const engine::Node& node) { return node.WorldCorners()[0].y; }

TEST_P(PopupLookTest, TidyRulesLieBetweenTheTitleBarAndTheButton) {
  // Cards are found by prefix and index, for example day_group_0 for the highest and day_group_2
  // for the lowest.
  for (const auto& [type, prefix, name] :
       {std::tuple{TidyActivityAbType::unlockByDay, "day_group_", "tidy_rules_day"},
        std::tuple{TidyActivityAbType::unlockByKeys, "key_group_", "tidy_rules_keys"}}) {
    Panel_TidyInfoView::ShowView(type);
    StepSeconds(3);
    Shot(name);
    engine::Ref<Panel_TidyInfoView> rules = Manager().GetWindow<Panel_TidyInfoView>();
    ASSERT_TRUE(rules);
    engine::Ref<engine::Node> bar = rules->GetNode().FindDescendant("topPanel");
    engine::Ref<engine::Node> button = rules->GetNode().FindDescendant("closeBtn");
    engine::Ref<engine::Node> first = rules->GetNode().FindDescendant(std::string(prefix) + "0");
    engine::Ref<engine::Node> last = rules->GetNode().FindDescendant(std::string(prefix) + "2");
    ASSERT_TRUE(bar && button && first && last);
    // On a notched phone the title bar grows; the cards move down with it instead of running under it.
    EXPECT_LT(Top(*first), Bottom(*bar)) << name;
    EXPECT_GT(Bottom(*last), Top(*button)) << name;
    Manager().HideWindow<Panel_TidyInfoView>(false);
    StepSeconds(0.5);
  }
}

TEST_P(PopupLookTest, TheTidyTipsCloseOnAPlateInsideTheirPicturesCorner) {
  // The window type appears in no parameter, so callers name it through operator(). A failed
  // ASSERT returns from this lambda only, and the next tip is still checked.
  auto check = [this]<typename Tip>(const std::string& name) {
    Manager().ShowWindow<Tip>();
    StepSeconds(1);
    Shot(name);
    engine::Ref<Tip> tip = Manager().GetWindow<Tip>();
    ASSERT_TRUE(tip) << name;
    engine::Ref<engine::Node> close = tip->GetNode().FindDescendant("closeBtn");
    engine::Ref<engine::Node> picture = tip->GetNode().FindDescendant("frame");
    ASSERT_TRUE(close && picture) << name;
    // Astride the picture's edge, the cross read as a slip; the other tips keep it on its plate inside the art.
    EXPECT_TRUE(detail::Inside(WorldRect(*close), WorldRect(*picture)))
        << name << ": " << detail::Describe(WorldRect(*close)) << " against " << detail::Describe(WorldRect(*picture));
    EXPECT_TRUE(close->GetComponent<engine::Graphic>()->GetColor().a > 0) << name << ": the cross has its plate";
    Manager().HideWindow<Tip>(false);
    StepSeconds(0.5);
  };
  check.operator()<Panel_TidyNewTipView>("tidy_new_tip");
  check.operator()<Panel_TidyUnlockAvatarTipView>("tidy_avatar_tip");
}

}  // namespace
}  // namespace Tessary::UI
