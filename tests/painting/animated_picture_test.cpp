#include <gtest/gtest.h>

#include "engine/io/bundle.h"
#include "engine/io/bundle_writer.h"
#include "engine/physics/shape_colliders2d.h"
#include "engine/render/material.h"
#include "painting/animated/ap_anim_player.h"
#include "painting/animated/ap_animation_controller.h"
#include "painting/animated/ap_area_mark.h"
#include "painting_fixture.h"

namespace Tessary {
namespace {

using painting_test::PaintingTest;
using painting_test::Tiles;

/// An animated scene for the picture "apic" of 2 x 2 tiles: one area over the bottom-left tile, whose player
/// switches a glow on, and one over the two top tiles.
engine::Ref<engine::Bundle> SceneBundle() {
  engine::BundleWriter writer("apic.aba");
  EXPECT_TRUE(writer.Add("apic.xml", R"(<Node name="apic">
  <APAreaMark id="corner" class="PolygonCollider2D" animPlayers="#glow" points="-4.5 -4.5 -0.5 -4.5 -0.5 -0.5 -4.5 -0.5">
    <APAnimPlayer_Active id="glow" active="false"/>
  </APAreaMark>
  <APAreaMark id="top" class="PolygonCollider2D" animPlayers="#wave" points="-4.5 0.5 4.5 0.5 4.5 4.5 -4.5 4.5">
    <APAnimPlayer_Active id="wave" active="false"/>
  </APAreaMark>
</Node>)"));
  auto bytes = writer.Finish();
  EXPECT_TRUE(bytes) << bytes.message();
  auto bundle = engine::Bundle::LoadFromMemory(std::move(*bytes), "apic.aba");
  EXPECT_TRUE(bundle) << bundle.message();
  return bundle ? *bundle : engine::Ref<engine::Bundle>{};
}

TEST_F(PaintingTest, AnAreaStartsOnceAllItsRoomsArePaintedEvenWhenReachedThroughTwoOfItsColliders) {
  const auto animated = APAnimationController::InstanceNotAutoCreate();
  ASSERT_TRUE(animated);
  animated->SetAPScene(engine::Ref<engine::Object>(SceneBundle()));
  EXPECT_TRUE(animated->CanUseAPScene("apic"));
  EXPECT_FALSE(animated->CanUseAPScene("apic2"));
  Open(Tiles(2, 2, 15, 2), "apic");
  Frames(3);
  ASSERT_TRUE(controller->IsUseAPScene());
  EXPECT_TRUE(controller->pictureMaterial()->IsKeywordEnabled("PIC_USE_ANIMATION_PIC"));
  // The scene's targets are there as soon as it renders, before its camera first draws: the picture never combines
  // a missing target, which it would read as opaque white over the whole painting.
  EXPECT_TRUE(engine::ShaderGlobals::GetTexture("_APSceneRT"));
  EXPECT_TRUE(engine::ShaderGlobals::GetTexture("_APAreaMask"));
  const auto scene = animated->SceneObject();
  ASSERT_TRUE(scene);

  // A second outline on the corner's own object, over the same room: the room must still count once.
  const auto corner = scene->FindChild("corner");
  ASSERT_TRUE(corner);
  const std::vector<glm::vec2> again{{-4.4f, -4.4f}, {-1, -4.4f}, {-1, -1}, {-4.4f, -1}};
  corner->AddComponent<engine::PolygonCollider2D>()->SetPoints(again);
  animated->InitData(*controller->GetCurrentPaintTextureData());
  ASSERT_EQ(animated->AreaInfos().size(), 2u);
  EXPECT_EQ(animated->AreaInfos()[0].rooms.size(), 1u) << "room 1, once";
  EXPECT_EQ(animated->AreaInfos()[1].rooms.size(), 2u) << "rooms 3 and 4";

  const auto glow = corner->FindChild("glow"), wave = scene->FindChild("top/wave");
  SelectColor(1);
  Tap(CenterOf(1));
  EXPECT_TRUE(glow->ActiveSelf()) << "the corner's only room is painted";
  EXPECT_TRUE(corner->GetComponent<APAreaMark>()->IsAreaMaskShown());
  Tap(CenterOf(3));
  EXPECT_FALSE(wave->ActiveSelf()) << "one of the top's two rooms";
  SelectColor(2);
  Tap(CenterOf(4));
  EXPECT_TRUE(wave->ActiveSelf());

  animated->ResetDataToInit();
  EXPECT_FALSE(glow->ActiveSelf());
  EXPECT_FALSE(corner->GetComponent<APAreaMark>()->IsAreaMaskShown());
  EXPECT_EQ(animated->AreaInfos()[0].rooms.size(), 1u);
}

}  // namespace
}  // namespace Tessary
