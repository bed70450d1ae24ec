/*
 * Builds the progress and reward widgets from bare nodes and checks the sizes, texts, active flags
 * and material values they produce over time. Each widget's parts are assigned by hand, and where
 * there is an Init it runs after them. Animations advance only as the tests step frames, 60 to the
 * second, and the checks sit a frame or two past each deadline. Completion callbacks bump
 * counters, which shows both that they ran and that they did not run twice.
 */
#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui_fixture.h"
#include "ui/widgets/effects/ui_flow_light.h"
#include "ui/widgets/progress/award_animation.h"
#include "ui/widgets/progress/change_big_value_to_string.h"
#include "ui/widgets/progress/finish_panel_slider.h"
#include "ui/widgets/progress/gallery_jigsaw_total_finished_pic.h"
#include "ui/widgets/progress/pic_loading_comp.h"
#include "ui/widgets/progress/progress_bar.h"

namespace Tessary::UI {
namespace {

class ProgressTest : public engine::UiTest {
 protected:
  // An empty parent means the canvas, so top-level widgets and their inner parts come from the
  // same helper.
  engine::Ref<engine::Node> Child(const char* name, glm::vec2 size, engine::Ref<engine::Node> parent = {}) {
    engine::Ref<engine::Node> node = engine::Node::Create(name, parent ? parent : canvas);
    node->SetSizeDelta(size);
    return node;
  }
};

TEST(ChangeBigValueToString, ShortensLargeCountsToOneDecimal) {
  EXPECT_EQ(ChangeBigValueToString::ChangeBigValue_To_String(999), "999");
  EXPECT_EQ(ChangeBigValueToString::ChangeBigValue_To_String(1500), "1.5K");
  // The unit is chosen before rounding: 999999 is under a million, so it is divided by 1000, and
  // 999.999 then rounds up to 1000.0 with the K kept.
  EXPECT_EQ(ChangeBigValueToString::ChangeBigValue_To_String(999999), "1000.0K");
  EXPECT_EQ(ChangeBigValueToString::ChangeBigValue_To_String(1500000), "1.5M");
  EXPECT_EQ(ChangeBigValueToString::ChangeBigValue_To_String(2000000000), "2.0B");
}

TEST_F(ProgressTest, ABarShowsItsPartAndItsTextUnclamped) {
  engine::Ref<ProgressBar> bar = Child("bar", {600, 40})->AddComponent<ProgressBar>();
  bar->img_backBar = Child("back", {600, 40}, bar->NodeRef());
  bar->mask = Child("mask", {0, 40}, bar->NodeRef());
  bar->img_frontBar = Child("front", {100, 40}, bar->mask);
  bar->lb_percent = Child("percent", {100, 40}, bar->NodeRef())->AddComponent<engine::Label>();
  // The parts must be in place by now, as Init widens the front bar from 100 to the back bar's
  // 600.
  bar->Init();
  EXPECT_FLOAT_EQ(bar->img_frontBar->Size().x, 600) << "as wide as the back bar";
  // The percentage is cut, not rounded: 99.9 reads 99%, so 100% is not shown early. The mask still
  // gets the exact share, 600 * 0.999 = 599.4.
  bar->SetProgress(0.999f);
  EXPECT_EQ(bar->lb_percent->Text(), "99%");
  EXPECT_FLOAT_EQ(bar->mask->Size().x, 599.4f);
  bar->SetProgress(3, 4);
  EXPECT_EQ(bar->lb_percent->Text(), "3/4");
  EXPECT_FLOAT_EQ(bar->mask->Size().x, 450);
  // Progress above 1 is let through, and the mask grows past the back bar: 600 * 1.5 = 900.
  bar->SetProgress(1.5f);
  EXPECT_FLOAT_EQ(bar->mask->Size().x, 900);
  bar->SetProgress(1, 0);
  EXPECT_FLOAT_EQ(bar->progress(), 0) << "no total is no progress";
}

TEST_F(ProgressTest, TheFinishSliderFillsSlidesInAndLeavesByItself) {
  engine::Ref<engine::Node> root = Child("slider", {700, 200});
  engine::Ref<FinishPanelSlider> slider = root->AddComponent<FinishPanelSlider>();
  slider->panel = Child("panel", {700, 200}, root);
  slider->m_imageFrontRT = Child("front", {0, 30}, slider->panel);
  slider->m_endingParticle = Child("particle", {10, 10}, slider->panel);
  slider->Init();
  // The widths imply a full bar of 580 units: 0.05 gives 29, which is drawn as 0, and 0.06 gives
  // 34.8, which is drawn as it is.
  slider->SetSliderRatioImmediately(0.05f);
  EXPECT_FLOAT_EQ(slider->m_imageFrontRT->Size().x, 0) << "29 units are too short to show";
  slider->SetSliderRatioImmediately(0.06f);
  EXPECT_NEAR(slider->m_imageFrontRT->Size().x, 34.8f, 1e-3);

  int ends = 0;
  // The ratio stands at 0.06, so a target of 0.01 is a step back. It is taken without animation,
  // and the callback runs inside the call.
  slider->SetSliderRatioWithAnimation(0.01f, [&ends] { ++ends; });
  EXPECT_EQ(ends, 1) << "not above the current ratio: at once";
  slider->SetSliderRatioWithAnimation(0.5f, [&ends] { ++ends; });
  EXPECT_TRUE(slider->isInAnimation());
  Step(31);
  // An ease out that is quadratic has covered 1 - 0.5 * 0.5 = 0.75 of the way at half time. The
  // tolerance absorbs the extra frame in Step(31).
  EXPECT_NEAR(slider->currentRatio(), 0.01f + 0.49f * 0.75f, 0.03f) << "half way through the default ease out";
  Step(31);
  EXPECT_FLOAT_EQ(slider->currentRatio(), 0.5f);
  EXPECT_EQ(ends, 2);
  EXPECT_FALSE(slider->isInAnimation());

  int shown = 0;
  slider->ShowWithAnimation([&shown] { ++shown; });
  EXPECT_FLOAT_EQ(slider->panel->AnchoredPosition().y, 200) << "starts a panel height up";
  Step(32);
  EXPECT_EQ(shown, 1);
  EXPECT_FLOAT_EQ(slider->panel->AnchoredPosition().y, 0);
  // The test calls Tick itself before each frame. 145 rounds are about 2.4 s, just short of the
  // 2.5 s wait, and the next 45 bring it to about 3.2 s, past the wait and the half-second slide.
  for (int i = 0; i < 145; ++i) {
    slider->Tick();
    Step();
  }
  EXPECT_TRUE(root->ActiveSelf()) << "still there at 2.4 s";
  for (int i = 0; i < 45; ++i) {
    slider->Tick();
    Step();
  }
  EXPECT_FALSE(root->ActiveSelf()) << "gone 2.5 s after it arrived and half a second of sliding";

  // A null callback is accepted. The 200 rounds below last 3.3 s, longer than the 3 s after which
  // the panel left before, so a root that is still active shows that the reset took effect.
  slider->ShowWithAnimation(nullptr);
  Step(32);
  slider->SliderReset(0.2f);
  for (int i = 0; i < 200; ++i) {
    slider->Tick();
    Step();
  }
  EXPECT_TRUE(root->ActiveSelf()) << "a reset disarms the slide-out";
}

TEST_F(ProgressTest, ALoadingIndicatorShownOnlyBrieflyLeavesAtOnce) {
  engine::Ref<engine::Node> node = Child("loading", {100, 100});
  node->SetActive(false);
  engine::Ref<PicLoadingComp> loading = node->AddComponent<PicLoadingComp>();
  loading->canvasGroup = node->AddComponent<engine::CanvasGroup>();
  int done = 0;
  loading->ShowLoading(true, [&done] { ++done; });
  EXPECT_TRUE(node->ActiveSelf());
  Step(12);
  EXPECT_EQ(done, 0);
  // Only the hide's callback runs, which makes the count 1 and not 2. Code that waits for the show
  // to finish must allow for it being dropped by an early hide.
  loading->HideLoading(true, [&done] { ++done; });
  EXPECT_FALSE(node->ActiveSelf()) << "shown for 0.2 s: no fade";
  EXPECT_EQ(done, 1) << "the fade-in was cut short, so its finish never comes";

  loading->ShowLoading(false, [&done] { ++done; });
  EXPECT_EQ(done, 2);
  // Half a second on screen is long enough to earn a fade, unlike the 0.2 s above, so the node
  // stays active and the callback waits for the fade's end.
  Step(30);
  loading->HideLoading(true, [&done] { ++done; });
  EXPECT_TRUE(node->ActiveSelf()) << "fading out";
  Step(32);
  EXPECT_FALSE(node->ActiveSelf());
  EXPECT_EQ(done, 3);
}

TEST_F(ProgressTest, AnAwardSweepsHoldsAndRestsInALoop) {
  engine::Ref<engine::Node> node = Child("award", {200, 200});
  // Kept inactive while the timings are filled in, so that the loop starts with them when the node
  // is activated below.
  node->SetActive(false);
  node->AddComponent<engine::RawImage>();
  engine::Ref<UIFlowLightProcedural> light = node->AddComponent<UIFlowLightProcedural>();
  engine::Ref<AwardAnimation> award = node->AddComponent<AwardAnimation>();
  award->m_light = light;
  award->m_particleObj = Child("particles", {10, 10}, node);
  award->m_delayFactor = {0, 0};
  award->m_animationFactor = {0, 1};
  award->m_animationPart0Time = 1;
  award->m_animationPart1Time = 1.5f;
  award->m_intervalTime = 1;
  node->SetActive(true);
  const char* factor = "_FlowLightTweenFactor";
  // The checks fall at frames 31, 61, 92 and 212 after activation, which are about 0.52, 1.02,
  // 1.53 and 3.53 s. The sweep from 0 to 1 takes 1 s, so the factor is near 0.5 at the first of
  // them.
  Step(31);
  EXPECT_NEAR(light->GetMaterial()->GetFloat(factor), 0.5f, 0.03f);
  EXPECT_FALSE(award->m_particleObj->ActiveSelf());
  Step(30);
  // The 1.5 s of the second part count from the start of the round, not from the end of the sweep.
  // The whole round is still the sum, 1 + 1.5 + 1 = 3.5 s.
  EXPECT_EQ(award->status(), 1) << "the hold lasts until 1.5 s, not 2.5 s";
  EXPECT_FLOAT_EQ(light->GetMaterial()->GetFloat(factor), 1);
  EXPECT_TRUE(award->m_particleObj->ActiveSelf());
  Step(31);
  EXPECT_EQ(award->status(), 2);
  EXPECT_FLOAT_EQ(light->GetMaterial()->GetFloat(factor), 0);
  Step(120);
  EXPECT_EQ(award->status(), 0) << "round again after 3.5 s";
}

TEST_F(ProgressTest, AJigsawThumbnailHidesTheQuartersWithoutAPicture) {
  engine::Ref<engine::Node> node = Child("jigsaw", {200, 200});
  node->AddComponent<engine::RawImage>();
  engine::Ref<GalleryJigsawTotalFinishedPic> pic = node->AddComponent<GalleryJigsawTotalFinishedPic>();
  engine::Ref<engine::Texture> texture = engine::Texture::Create(2, 2);
  // The empty fourth texture turns the last component of _TexShow to 0, while the three that are
  // present give 1 each.
  pic->SetPicture(texture, texture, texture, {});
  EXPECT_EQ(pic->Material()->GetVector("_TexShow"), glm::vec4(1, 1, 1, 0));
  EXPECT_EQ(node->GetComponent<engine::RawImage>()->GetMaterial(), pic->Material());
  pic->SetHeight(150);
  EXPECT_FLOAT_EQ(node->Size().y, 150);
}

}  // namespace
}  // namespace Tessary::UI
