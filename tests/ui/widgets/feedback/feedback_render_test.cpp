/*
 * Draws the feedback windows and saves a picture of each for looking at, with a few pixel checks
 * that catch a window that is missing or misplaced. Each test opens a window through its static
 * call, steps until its animation has reached the wanted moment, and calls Shot. Pixels are in the
 * 540 x 960 picture, half the design size, with y counted from the bottom.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/io/image.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/render_target.h"
#include "engine/render/window.h"
#include "engine/render_fixture.h"
#include "engine/ui/graphics/ui_image.h"
#include "feedback_render_fixture.h"
#include "ui/widgets/feedback/message_box.h"
#include "ui/widgets/feedback/panel_common_tip_view.h"
#include "ui/widgets/feedback/panel_props_info_for_ani_view.h"
#include "ui/widgets/feedback/panel_top_mask_window.h"
#include "ui/widgets/feedback/reward_window_common.h"
#include "ui/widgets/share/panel_share_tip.h"

namespace Tessary::UI {
namespace {

TEST_F(FeedbackRenderTest, TheToastSitsLowAndReadable) {
  Panel_CommonTipView::ShowView("The picture is saved to your album", 2.5f);
  StepSeconds(1);
  engine::Image image = Shot("feedback_toast");
  // The height comes to 260 pixels above the bottom edge, which is 520 design units. The paper's
  // red is 0xFB, or 251, so a value under 90 can't be bare paper.
  const engine::Rgba pill = engine::PixelAt(image, 80, 960 - 960 + 260);
  EXPECT_LT(pill[0], 90) << "the dark pill: " << engine::Show(pill);
}

TEST_F(FeedbackRenderTest, TheMessageBoxShowsItsTextsAndButtons) {
  auto content = std::make_shared<MessageBoxContent>();
  content->title = "Restart this picture?";
  content->content = "Every colour you have painted on it will be cleared, and you will start again from the lines.";
  content->btnOkStrKey = "Restart";
  content->btnNoStrKey = "Cancel";
  // Passing false skips the enter animation, so the single frame that Shot runs already shows the
  // finished box.
  MessageBox::Show(content, false);
  engine::Image image = Shot("feedback_message_box");
  const engine::Rgba card = engine::PixelAt(image, 270, 600);
  EXPECT_GT(card[0], 240) << "the white card in the middle: " << engine::Show(card);
  const engine::Rgba dim = engine::PixelAt(image, 20, 20);
  EXPECT_LT(dim[0], 150) << "the black mask over the screen: " << engine::Show(dim);
  // Hidden without an animation, so the one-button box opens on a clear screen.
  MessageBox::Hide(false);
  MessageBox::ShowWith1Button("Not enough hints", {}, {}, true, false);
  Step(60);
  Shot("feedback_message_box_one_button");
}

TEST_F(FeedbackRenderTest, TheTopMaskShowsItsSpinnerWhenAsked) {
  Panel_TopMaskWindow::OpenTopMask(true);
  Step(20);
  engine::Image image = Shot("feedback_top_mask");
  const engine::Rgba centre = engine::PixelAt(image, 270, 480);
  EXPECT_GT(centre[0], 240) << "the card behind the ring";
}

TEST_F(FeedbackRenderTest, TheRewardWindowListsWhatWasGained) {
  auto data = std::make_shared<RewardWindow_Common_ViewData>(RewardWindow_Common_Type::EasterActivity);
  data->hint = 2;
  data->token = 1;
  data->bucket = 3;
  RewardWindow_Common::ShowView(data);
  // One second lets the window settle. The picture is for the eye: nothing is checked beyond the
  // pixels being readable.
  Step(60);
  Shot("feedback_reward_window");
}

TEST_F(FeedbackRenderTest, TheOverlayFliesIconsIntoItsCounters) {
  engine::Ref<Panel_PropsInfoForAniView> overlay = Panel_PropsInfoForAniView::ShowView();
  {
    // The counters stand within a screen's title bar, 160 units from the top, and never over what lies below it,
    // such as the account card that a sign-in reward is for.
    engine::Ref<engine::Node> bar = overlay->GetNode().FindDescendant("content");
    ASSERT_TRUE(bar);
    // With y pointing up, the negated position plus the part of the bar below its pivot is the
    // distance down to its lower edge. At y = -80, a pivot of 0.5 and a height of 100 it would be
    // 80 + 50 = 130, within the limit.
    EXPECT_LE(-bar->AnchoredPosition().y + bar->Pivot().y * bar->Size().y, 160);
  }
  auto many = std::make_shared<MultPropChangeAniData>();
  many->spaceTime = 0.1f;
  // The video counter is shown without a flight of its own; only hint and bucket have changes to
  // play.
  many->showProps = {PropAniViewType::hint, PropAniViewType::bucket, PropAniViewType::video};
  many->aniProps = {std::make_shared<PropChangeAniData>(PropAniViewType::hint, 1, 3),
                    std::make_shared<PropChangeAniData>(PropAniViewType::bucket, 2, 5)};
  overlay->PlayMultPropOneIconAddMoveAni(many, nullptr);
  Step(30);
  Shot("feedback_prop_overlay_flying");
  auto burst = std::make_shared<PropChangeAniData>(PropAniViewType::hint, 3, 12);
  // The first flights have to end before the next request, as a running one makes the overlay
  // refuse it. The overlay hides itself at the end and is therefore opened again.
  Step(120);
  overlay = Panel_PropsInfoForAniView::ShowView();
  overlay->PlayContentShowAndOnePropMultIconAddMoveAni(burst, true, nullptr);
  Step(50);
  Shot("feedback_prop_overlay_burst");
}

TEST_F(FeedbackRenderTest, TheShareBubbleStandsOnItsPoint) {
  // The point the opener gives: the middle of the screen, so the tail points there and the bubble rises above it.
  engine::Ref<engine::Node> canvas = root->FindDescendant("Canvas");
  Panel_ShareTip::ShowView([] {}, [] {}, canvas->WorldPosition());
  StepSeconds(1);
  engine::Image image = Shot("feedback_share_tip");
  const engine::Rgba bubble = engine::PixelAt(image, 155, 480 + 60);
  // Both samples stand 60 pixels from the middle row, 480. Bare paper would pass the upper check
  // but not the lower one, where the mask has to darken its red of 251.
  EXPECT_GT(bubble[0], 200) << "the white bubble above the point: " << engine::Show(bubble);
  const engine::Rgba below = engine::PixelAt(image, 270, 480 - 60);
  EXPECT_LT(below[0], 200) << "the mask below it: " << engine::Show(below);
}

}  // namespace
}  // namespace Tessary::UI
