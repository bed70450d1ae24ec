#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/screen.h"
#include "engine/look_fixture.h"
#include "engine/scene/layout.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// Two cards on paper: on the left a card over the layers of its soft shadow as rounded images of their own, one
// above the other (ui/parts/shadow); on the right ui/parts/shadowed_card, the same card and layers in one sliced
// sprite.
constexpr const char* kCards = R"(<Canvas name="cards" anchor="stretch">
  <Image anchor="stretch" style="paper"/>
  <Node name="layered" anchor="top" pos="-250 -300" size="400 560">
    <include path="ui/parts/card" anchor="stretch"/>
  </Node>
  <Node name="sliced" anchor="top" pos="250 -300" size="400 560">
    <Image anchor="stretch" offsets="-22 -34 -22 0" sprite="ui/parts/shadowed_card"
           material="ui/parts/premultiplied" type="Sliced"/>
  </Node>
</Canvas>)";

class ShadowLookTest : public LookTest {};

TEST_F(ShadowLookTest, TheSlicedShadowLooksAsItsLayersDrawnOneByOne) {
  Result<Ref<Layout>> layout = Layout::Parse(kCards, "cards.xml");
  ASSERT_TRUE(layout) << layout.message();
  Result<Ref<Node>> cards = (*layout)->Instantiate();
  ASSERT_TRUE(cards) << cards.message();
  (*cards)->SetSizeDelta(Screen::Size());
  Step(2);
  const Image shot = Shot("shadow_layers_and_sprite");
  // Around the left card (from 1620 down to 1060), shadow and all, against the same place of the right one, 500 to
  // its right. One blend in place of four rounds differently, and the sprite's edges are
  // eased over a texel rather than a pixel: a few levels at most, where a layer left out or put wrong would differ by
  // more.
  int differing = 0, worst = 0, shadowed = 0;
  for (float y = 1000; y < 1640; y += 2) {
    for (float x = 50; x < 530; x += 2) {
      const Rgba layered = At(shot, x, y);
      const Rgba sliced = At(shot, x + 500, y);
      for (size_t i = 0; i < 3; ++i) worst = std::max(worst, std::abs(layered[i] - sliced[i]));
      if (!Near(layered, sliced, 5)) ++differing;
      if (layered[0] < 0xFB - 4) ++shadowed;
    }
  }
  EXPECT_GT(shadowed, 500) << "the layers show around the card";
  EXPECT_EQ(differing, 0) << "largest difference " << worst;
}

}  // namespace
}  // namespace engine
