/*
 * Checks what the effect components write into a graphic's material or mesh. Effect builds a node
 * of a given size with a RawImage and puts the component on it, and Float reads a number back from
 * the component's material. Setters change the component at once, but the values set through them
 * are read from the material after a Step, because the frame carries them over. The outline works
 * on vertices instead, so its test builds an image by hand and inspects the mesh.
 */
#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui_fixture.h"
#include "ui/widgets/effects/circle_image.h"
#include "ui/widgets/effects/ui_corner_radius.h"
#include "ui/widgets/effects/ui_fill_amount_round_corner.h"
#include "ui/widgets/effects/ui_flow_light.h"
#include "ui/widgets/effects/ui_gray.h"
#include "ui/widgets/effects/ui_outline.h"

namespace Tessary::UI {
namespace {

class EffectsTest : public engine::UiTest {
 protected:
  // The graphic goes on before the effect, which finds its target on the same node. An empty
  // parent means the fixture's canvas.
  template <typename E>
  engine::Ref<E> Effect(glm::vec2 size = {100, 100}, engine::Ref<engine::Node> parent = {}) {
    engine::Ref<engine::Node> node = engine::Node::Create("graphic", parent ? parent : canvas);
    node->SetSizeDelta(size);
    node->AddComponent<engine::RawImage>();
    return node->AddComponent<E>();
  }
  static float Float(const UIMaterialEffect& effect, const char* name) { return effect.GetMaterial()->GetFloat(name); }
};

TEST_F(EffectsTest, SettersClampAndTheMaterialGetsTheValuesBeforeTheFrameDraws) {
  engine::Ref<CircleImage> circle = Effect<CircleImage>();
  EXPECT_EQ(circle->GetGraphic()->GetMaterial(), circle->GetMaterial()) << "given at creation";
  EXPECT_EQ(circle->GetMaterial()->Name(), "Circle");
  // The range is 0 to 0.708: 1 comes back as 0.708 and -1 as 0, already in the getter and before
  // any frame.
  circle->set_radius(1);
  EXPECT_FLOAT_EQ(circle->radius(), 0.708f);
  circle->set_radius(-1);
  EXPECT_FLOAT_EQ(circle->radius(), 0);
  circle->set_radius(0.3f);
  circle->set_inversion(true);
  Step();
  EXPECT_FLOAT_EQ(Float(*circle, "_Radius"), 0.3f);
  EXPECT_FLOAT_EQ(Float(*circle, "_Inversion"), 1);
  EXPECT_FLOAT_EQ(Float(*circle, "_OffsetW"), 0);
  EXPECT_FALSE(circle->IsDirty());

  // With a width of 0 and a height of 100 the aspect falls back to 1, so the shader gets neither a
  // zero nor an infinite ratio.
  engine::Ref<CircleGuideImage> guide = Effect<CircleGuideImage>({0, 100});
  Step();
  EXPECT_FLOAT_EQ(Float(*guide, "_Aspect"), 1) << "a rectangle of no width";

  // The graphic is fetched while the component still exists, as it is reached through it and must
  // outlive it for the last check.
  engine::Ref<engine::Graphic> graphic = circle->GetGraphic();
  engine::Destroy(circle);
  Step();
  EXPECT_FALSE(graphic->GetMaterial()) << "the graphic goes back to the default material";
}

TEST_F(EffectsTest, CornersCropATextureToItsSquareOnlyWhenItsSizeChanges) {
  engine::Ref<UICornerRadius> corners = Effect<UICornerRadius>({200, 100});
  Step();
  corners->AdaptTextureSize(200, 100);
  // The vector is scale x, scale y, offset x, offset y. The square of a 200 x 100 texture covers
  // 100 / 200 = 0.5 of its width, and (1 - 0.5) / 2 = 0.25 centres it.
  EXPECT_EQ(corners->TexSampleST(), glm::vec4(0.5f, 1, 0.25f, 0));
  Step();
  EXPECT_EQ(corners->GetMaterial()->GetVector("_TexSampleST"), glm::vec4(0.5f, 1, 0.25f, 0));
  EXPECT_EQ(corners->GetMaterial()->GetVector("_Aspect"), glm::vec4(2, 0.5f, 1, 1));
  // The nines mark the material by hand. A call that marked the component dirty would overwrite
  // them in the next frame.
  corners->GetMaterial()->SetVector("_TexSampleST", {9, 9, 9, 9});
  corners->AdaptTextureSize(200, 100);
  Step();
  EXPECT_EQ(corners->GetMaterial()->GetVector("_TexSampleST"), glm::vec4(9)) << "the same size marks nothing";
  corners->AdaptTextureSize(100, 400);
  // Here the height is cropped: 100 / 400 = 0.25, with an offset of (1 - 0.25) / 2 = 0.375.
  EXPECT_EQ(corners->TexSampleST(), glm::vec4(1, 0.25f, 0, 0.375f));
  corners->set_cornerPos_enable(true);
  corners->set_cornerPos_topRight(false);
  Step();
  EXPECT_TRUE(corners->GetMaterial()->IsKeywordEnabled("USE_CORNER_MASK"));
  EXPECT_EQ(corners->GetMaterial()->GetVector("_CornerMaskValue"), glm::vec4(1, 1, 0, 1));

  engine::Ref<UICornerRadius_Rectangle> wide = Effect<UICornerRadius_Rectangle>({100, 100});
  // The last argument chooses which part of a tall picture stays. Half the height fits, so 1 gives
  // the offset 0.5, up to the top edge, and 0 gives the centred (1 - 0.5) / 2 = 0.25.
  wide->AdaptTextureSize(100, 200, 1);
  EXPECT_EQ(wide->GetTexSampleST(), glm::vec4(1, 0.5f, 0, 0.5f)) << "a taller picture keeps its top";
  wide->AdaptTextureSize(100, 200, 0);
  EXPECT_EQ(wide->GetTexSampleST(), glm::vec4(1, 0.5f, 0, 0.25f));
  // A texture without width is not cropped: full scale and no offset, with no division by zero.
  wide->AdaptTextureSize(0, 200, 0);
  EXPECT_EQ(wide->GetTexSampleST(), glm::vec4(1, 1, 0, 0));
}

TEST_F(EffectsTest, ARingWithoutACanvasKeepsTryingAndFollowsItsPosition) {
  engine::Ref<engine::Node> loose = engine::Node::Create("loose");
  engine::Ref<UIFillAmount_RoundCorner> ring = Effect<UIFillAmount_RoundCorner>({100, 100}, loose);
  Step(3);
  EXPECT_TRUE(ring->IsDirty()) << "no canvas above it yet";
  loose->SetParent(canvas);
  ring->SetAmount(0.25f, 2);
  Step();
  EXPECT_FALSE(ring->IsDirty());
  EXPECT_FLOAT_EQ(Float(*ring, "_FillAmount"), 1);
  EXPECT_FLOAT_EQ(Float(*ring, "_OuterRadius"), 0.98f);
  // No setter of the ring is called here. The move alone has to refresh the centre, even though
  // the ring was clean.
  ring->GetNode().SetAnchoredPosition({30, 40});
  Step();
  EXPECT_EQ(glm::vec2(ring->GetMaterial()->GetVector("_FillCenter")), glm::vec2(30, 40));
}

// The offset runs evenly from -1 to 1 in 60 frames, then rests for 30. Frame 59 gives -1 + 2 * 59
// / 60 = 0.97, frames 61 to 86 lie in the rest, and frame 96 is 6 frames into the next sweep, near
// -0.8.
TEST_F(EffectsTest, TheLightSweepsAcrossInASecondThenWaitsHalfASecond) {
  engine::Ref<UIFlowLight> light = Effect<UIFlowLight>();
  Step();
  light->Reset();
  Step(30);
  EXPECT_NEAR(light->OffsetX(), 0, 0.05f) << "half way at half a second";
  Step(29);
  EXPECT_NEAR(light->OffsetX(), 0.97f, 0.05f);
  Step(2);
  const float waiting = light->OffsetX();
  Step(25);
  EXPECT_FLOAT_EQ(light->OffsetX(), waiting) << "resting";
  Step(10);
  EXPECT_LT(light->OffsetX(), -0.7f) << "and sweeping again from the start";
}

TEST_F(EffectsTest, GreyIsOneSharedMaterialAndLeavesWithTheComponent) {
  engine::Ref<UIGray> grey = Effect<UIGray>();
  engine::Ref<UIGray> other = Effect<UIGray>();
  grey->set_useGray(true);
  // Setting the same value twice must do no harm: one disable or one false still takes the grey
  // off.
  grey->set_useGray(true);
  other->set_useGray(true);
  engine::Ref<engine::Graphic> graphic = grey->GetNode().GetComponent<engine::Graphic>();
  EXPECT_EQ(graphic->GetMaterial(), UIGray::GrayMaterial());
  EXPECT_EQ(other->GetNode().GetComponent<engine::Graphic>()->GetMaterial(), graphic->GetMaterial());
  grey->SetEnabled(false);
  EXPECT_FALSE(graphic->GetMaterial());
  // The flag survives being disabled, so enabling the component brings the material back without
  // another set_useGray.
  grey->SetEnabled(true);
  EXPECT_TRUE(graphic->GetMaterial());
  grey->set_useGray(false);
  EXPECT_FALSE(graphic->GetMaterial());
}

TEST_F(EffectsTest, AnOutlineLaysEightCopiesBeneathTheGraphic) {
  engine::Ref<engine::Node> node = engine::Node::Create("box", canvas);
  node->SetSizeDelta({100, 40});
  node->AddComponent<engine::UIImage>();
  engine::Ref<UIOutline> outline = node->AddComponent<UIOutline>();
  outline->effectDistance = {3, 2};
  outline->effectColor = engine::Color::kBlack;
  engine::Ref<engine::Graphic> graphic = outline->GetNode().GetComponent<engine::Graphic>();
  // The distance and colour are plain fields that were written directly, so the mesh is marked for
  // rebuilding by hand before it is read.
  graphic->SetVerticesDirty();
  const engine::UIMesh& mesh = graphic->Mesh();
  ASSERT_EQ(mesh.vertices.size(), 4u * 9) << "four corners of a quad, nine times";
  EXPECT_EQ(mesh.indices.size(), 6u * 9) << "its six triangle corners, nine times";
  // Each copy takes four vertices, so index 4 starts the second copy and index 32 the graphic
  // itself. The copy is diagonal, so its x shift is 3 * 0.7071 = 2.12 rather than the full 3.
  EXPECT_FLOAT_EQ(mesh.vertices[4].position.x - mesh.vertices[32].position.x, 3 * 0.7071f);
  EXPECT_EQ(mesh.vertices.back().color, engine::Color::kWhite) << "the graphic itself comes last, on top";
}

}  // namespace
}  // namespace Tessary::UI
