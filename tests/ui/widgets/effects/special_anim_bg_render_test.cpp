/*
 * Plays both clips of the animated background prefab under the render fixture's canvas,
 * overlapping their timelines, and takes one picture between them and their ends.
 */
#include <gtest/gtest.h>

#include "../feedback/feedback_render_fixture.h"
#include "engine/render_fixture.h"
#include "ui/widgets/effects/anim_bg.h"

namespace Tessary::UI {
namespace {

TEST_F(FeedbackRenderTest, TheAnimatedBackgroundsPlayTheirClipsToTheEnd) {
  auto node = engine::Resources::Instantiate("ui/prefabs/effects/special_anim_bg", root->FindDescendant("Canvas"));
  ASSERT_TRUE(node) << node.error().message;
  engine::Ref<SpecAnimBgController> backgrounds = (*node)->GetComponent<SpecAnimBgController>();
  int ends1 = 0, ends2 = 0;
  backgrounds->PlayAnim1([&] { ++ends1; });
  StepSeconds(0.9);
  backgrounds->PlayAnim2([&] { ++ends2; });
  StepSeconds(0.5);
  engine::Image image = Shot("widget_special_anim_bg");
  // Pixel rows count up from the bottom of the 540 x 960 picture. The compared colour is the
  // fixture's paper, so a mismatch means something is drawn over it.
  EXPECT_FALSE(engine::Near(engine::PixelAt(image, 270, 60), {0xFB, 0xF8, 0xF4, 255}, 6)) << "waves at the bottom";
  EXPECT_TRUE(engine::Near(engine::PixelAt(image, 270, 900), {0xFB, 0xF8, 0xF4, 255}, 6)) << "paper at the top";
  StepSeconds(1);
  // Counters rather than flags, so a callback that ran twice would fail as well.
  EXPECT_EQ(ends1, 1);
  EXPECT_EQ(ends2, 1);
}

}  // namespace
}  // namespace Tessary::UI
