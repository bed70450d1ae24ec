/*
 * Draws the visual effects into a small off-screen target and checks single pixels of the result.
 * The fixture covers the canvas with a paper colour, Picture() puts a painted texture with an
 * effect on top, and Draw() runs frames and reads the pixels back. A pixel that still looks like
 * paper was left undrawn, which is how holes, cut corners and clipping are told from filled areas.
 * Coordinates count from the bottom left, one canvas unit to a pixel, and a saved shot of each
 * scene shows what the checks don't read.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <glm/vec2.hpp>

#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/render_target.h"
#include "engine/render/texture.h"
#include "engine/render_fixture.h"
#include "engine/scene/layout.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/rect_mask.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/graphics/ui_image.h"
#include "support/test_fonts.h"
#include "ui/widgets/effects/anim_bg.h"
#include "ui/widgets/effects/circle_image.h"
#include "ui/widgets/effects/ui_corner_radius.h"
#include "ui/widgets/effects/ui_fill_amount_round_corner.h"
#include "ui/widgets/effects/ui_flow_light.h"
#include "ui/widgets/effects/ui_gray.h"
#include "ui/widgets/effects/ui_outline.h"
#include "ui/widgets/lists/scroll_view.h"
#include "ui/widgets/progress/gallery_jigsaw_total_finished_pic.h"

namespace Tessary::UI {
namespace {

using engine::Rgba;

// The same colour in two forms, one to paint the background and one to compare pixels with; they
// have to be changed together.
constexpr engine::Color kPaper = engine::Color::Hex(0xFBF8F4);
constexpr Rgba kPaperRgba{0xFB, 0xF8, 0xF4, 255};

using engine::Place;

/// A picture-like texture: a pink-to-blue gradient with a gold sun.
engine::Ref<engine::Texture> PaintedPicture() {
  // Row 0 is the bottom and pink, row 63 the top and blue. No texel comes near the paper: the
  // gradient's green stays at or below 0x8C against 0xF8, and the sun's blue is 0x47 against 0xF4.
  constexpr int kSize = 64;
  engine::Image image = engine::Image::Blank(kSize, kSize, engine::PixelFormat::RGBA32);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const float t = static_cast<float>(y) / (kSize - 1);
      const bool sun = std::hypot(x - 40.f, y - 42.f) < 10;
      uint8_t* p = image.Row(y) + 4 * x;
      p[0] = sun ? 0xFF : static_cast<uint8_t>(0xFF + (0x6C - 0xFF) * t);
      p[1] = sun ? 0xC2 : static_cast<uint8_t>(0x74 + (0x8C - 0x74) * t);
      p[2] = sun ? 0x47 : static_cast<uint8_t>(0xA8 + (0xFF - 0xA8) * t);
      p[3] = 255;
    }
  }
  return engine::Texture::FromImage(std::move(image), {.filter = engine::FilterMode::Bilinear});
}

class EffectsRenderTest : public engine::RenderTest {
 protected:
  void SetUp() override {
    engine::RenderTest::SetUp();
    // Without a window the camera, the root and the picture stay empty.
    if (!window_) return;
    engine::RenderSystem::Install();
    engine::Ref<engine::Node> camera_node = engine::Node::Create("ui camera");
    camera_ = camera_node->AddComponent<engine::Camera>();
    // The canvas draws through this camera, so its output lands in a 270 by 480 target that Draw()
    // can read.
    camera_->SetTargetTexture(engine::RenderTarget::Create(270, 480));
    engine::Ref<engine::Canvas> canvas = engine::Node::Create("canvas")->AddComponent<engine::Canvas>();
    canvas->SetMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera_);
    root_ = canvas->NodeRef();
    // Placed first, so that it lies behind whatever a test adds.
    Place(root_, "paper", 0, 0, 270, 480)->AddComponent<engine::UIImage>()->SetColor(kPaper);
    picture_ = PaintedPicture();
  }

  template <typename E>
  engine::Ref<E> Picture(const char* name, float x, float y, float w = 70, float h = 70,
                         engine::Ref<engine::Node> parent = {}) {
    engine::Ref<engine::Node> node = Place(parent ? parent : root_, name, x, y, w, h);
    // The picture goes on before the effect, which then has a graphic on its node from the start.
    node->AddComponent<engine::RawImage>()->SetTexture(picture_);
    return node->AddComponent<E>();
  }

  // Each frame advances a fixed 1/60 s, so moving effects look the same on every run. A failed
  // read is reported and gives an empty image.
  engine::Image Draw(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine::Frame::Run(1.0 / 60);
    auto pixels = camera_->TargetTexture()->ReadPixels();
    EXPECT_TRUE(pixels) << pixels.message();
    return pixels ? *pixels : engine::Image{};
  }

  // The tolerance of 6 per channel takes up small rounding differences and is far below the gap to
  // the picture's colours.
  static bool IsPaper(const engine::Image& image, int x, int y) {
    return engine::Near(engine::PixelAt(image, x, y), kPaperRgba, 6);
  }

  engine::Ref<engine::Camera> camera_;
  engine::Ref<engine::Node> root_;
  engine::Ref<engine::Texture> picture_;
};

TEST_F(EffectsRenderTest, EveryEffectDrawsItsShape) {
  // Row 1: a circle, the circle inverted, a guide's hole.
  Picture<CircleImage>("circle", 10, 390);
  Picture<CircleImage>("inverted", 100, 390)->set_inversion(true);
  engine::Ref<CircleGuideImage> guide = Picture<CircleGuideImage>("guide", 190, 390);
  guide->set_radius(0.25f);
  guide->set_smooth(0.01f);
  // Row 2: rounded corners; with an outline and a round mask; only the top corners.
  Picture<UICornerRadius>("rounded", 10, 300)->set_cornerRadius(0.5f);
  engine::Ref<UICornerRadius> fancy = Picture<UICornerRadius>("fancy", 100, 300);
  fancy->set_cornerRadius(0.3f);
  fancy->set_outline_enable(true);
  fancy->set_outline_size(0.1f);
  fancy->set_outline_color(engine::Color::Hex(0xFFC247));
  fancy->set_mask_enable(true);
  fancy->set_mask_amount(0.6f);
  fancy->set_mask_color(engine::Color{1, 1, 1, 0.7f});
  engine::Ref<UICornerRadius_Rectangle> top = Picture<UICornerRadius_Rectangle>("top", 190, 300, 70, 50);
  top->set_cornerRadius(0.8f);
  // With the bottom corners left square, one shape shows both kinds; they are compared further
  // down.
  top->set_cornerPos({.enable = true, .bottomLeft = false, .topLeft = true, .topRight = true, .bottomRight = false});
  // Row 3: a ring filled to 0.75; a light sweep half way; a procedural band.
  engine::Ref<UIFillAmount_RoundCorner> ring = Picture<UIFillAmount_RoundCorner>("ring", 10, 210);
  // The inner radius is 0.6 of the outer one: in a 70-pixel square the band runs from 21 to 35
  // pixels from the middle.
  ring->SetRadius(1, 0.6f);
  ring->SetAmount(0, 0.75f);
  Picture<UIFlowLight>("sweep", 100, 210)->m_Multiplier = 1.2f;
  engine::Ref<UIFlowLightProcedural> band = Picture<UIFlowLightProcedural>("band", 190, 210);
  band->set_tweenFactor(0.5f);
  band->set_useLayer2(true);
  // Row 4: greyed; an outlined label.
  Picture<UIGray>("grey", 10, 120)->set_useGray(true);
  engine::Ref<engine::Node> word = Place(root_, "word", 100, 130, 160, 50);
  engine::Ref<engine::Label> label = word->AddComponent<engine::Label>();
  ASSERT_TRUE(engine::TestFont());
  label->SetText("Hints");
  label->SetFontSize(40);
  label->SetColor(engine::Color::kWhite);
  engine::Ref<UIOutline> outline = word->AddComponent<UIOutline>();
  outline->effectColor = engine::Color::Hex(0xFF74A8);
  outline->effectDistance = {2, -2};

  // A jigsaw group of three finished pictures.
  engine::Ref<engine::Node> jigsaw = Place(root_, "jigsaw", 190, 20, 70, 70);
  jigsaw->AddComponent<engine::RawImage>();
  // Three of the four quarters get a picture, the last one an empty reference.
  jigsaw->AddComponent<GalleryJigsawTotalFinishedPic>()->SetPicture(picture_, picture_, picture_, {});

  engine::Image image = Draw(31);  // Half a second of the sweep.
  engine::SaveShot(image, "widget_effects");

  // One pixel inside the corner of the 70-pixel square at (10, 390), where a circle leaves a gap.
  // Its middle is (45, 425); the inverted shape must give the opposite answers at the matching
  // points.
  EXPECT_TRUE(IsPaper(image, 11, 391)) << "outside the circle";
  EXPECT_FALSE(IsPaper(image, 45, 425)) << "inside the circle";
  EXPECT_TRUE(IsPaper(image, 135, 425)) << "the inverted circle is empty in the middle";
  EXPECT_FALSE(IsPaper(image, 101, 391));
  EXPECT_TRUE(IsPaper(image, 225, 425)) << "the guide's hole";
  EXPECT_FALSE(IsPaper(image, 192, 392));
  EXPECT_TRUE(IsPaper(image, 11, 301)) << "a rounded corner";
  EXPECT_FALSE(IsPaper(image, 45, 335));
  const Rgba edge = engine::PixelAt(image, 135, 301 + 35 * 0 + 2);
  EXPECT_GT(edge[0], 200);
  // This square is 50 high, from 300 to 350, so y 349 is its top row and y 301 is just above its
  // bottom edge.
  EXPECT_TRUE(IsPaper(image, 191, 349)) << "a rounded top corner";
  EXPECT_FALSE(IsPaper(image, 191, 301)) << "a square bottom corner";
  EXPECT_TRUE(IsPaper(image, 45, 245)) << "the ring's hole";
  // 32 pixels above the middle at (45, 245), within the band of 21 to 35.
  EXPECT_FALSE(IsPaper(image, 45, 277)) << "the ring at the top";
  // 31 to the left and 10 up is 32.6 from the middle, so the point lies in the band, and it is
  // empty because the fill leaves out the upper left quarter.
  EXPECT_TRUE(IsPaper(image, 14, 255)) << "the last quarter is not filled";
  // The group covers (190, 20) to (260, 90), so its quarters meet at (225, 55).
  EXPECT_FALSE(IsPaper(image, 200, 80)) << "the top-left quarter";
  EXPECT_TRUE(IsPaper(image, 250, 30)) << "no fourth picture";
  // Greyed is the theme's flat locked tone, whatever the colour under it, and not a shade of neutral grey.
  constexpr Rgba kLockedRgba{0xBD, 0xB8, 0xBB, 255};
  // The middle of the greyed picture, beside the sun. Without the effect the gradient gives
  // roughly (180, 128, 212) here.
  const Rgba grey = engine::PixelAt(image, 45, 155);
  EXPECT_TRUE(engine::Near(grey, kLockedRgba, 3))
      << int(grey[0]) << " " << int(grey[1]) << " " << int(grey[2]) << ": the greyed picture's colour";
}

TEST_F(EffectsRenderTest, ARingStaysRoundUnderAScaledParent) {
  // A 200-unit ring shrunk to 100 pixels by its parent, as a tablet's palette shrinks its swatches, and one at
  // full size moved off the canvas's origin.
  engine::Ref<engine::Node> shrunk = Place(root_, "shrunk", 20, 300, 200, 200);
  // Half scale makes the square at (20, 300) 100 pixels wide, the same as the unscaled one, so one
  // set of offsets serves both rings.
  shrunk->SetLocalScale({0.5f, 0.5f, 1});
  engine::Ref<UIFillAmount_RoundCorner> small = Picture<UIFillAmount_RoundCorner>("small", 0, 0, 200, 200, shrunk);
  // On screen the band runs from 40 to 50 pixels from the middle. Radii taken in unscaled units
  // would put this ring's band at 80 to 100, outside its square.
  small->SetRadius(1, 0.8f);
  engine::Ref<UIFillAmount_RoundCorner> large = Picture<UIFillAmount_RoundCorner>("large", 120, 40, 100, 100);
  large->SetRadius(1, 0.8f);
  engine::Image image = Draw();
  engine::SaveShot(image, "widget_effects_scaled_ring");
  // Both rings have their middle at 50 pixels inside a 100-pixel square at (20, 300) and (120, 40).
  for (const glm::ivec2 origin : {glm::ivec2(20, 300), glm::ivec2(120, 40)}) {
    SCOPED_TRACE(origin.x);
    const int cx = origin.x + 50, cy = origin.y + 50;
    // 45 is in the middle of the band.
    EXPECT_FALSE(IsPaper(image, cx + 45, cy)) << "the ring on the right";
    EXPECT_FALSE(IsPaper(image, cx, cy + 45)) << "the ring at the top";
    EXPECT_TRUE(IsPaper(image, cx, cy)) << "the hole";
    // 25 on both axes is 35.4 from the middle, still in the hole. The diagonal would show a ring
    // drawn as a square or an ellipse.
    EXPECT_TRUE(IsPaper(image, cx + 25, cy + 25)) << "inside, on the diagonal";
    // 47 on both axes is 66.5 from the middle, beyond the ring but still inside its square.
    EXPECT_TRUE(IsPaper(image, cx + 47, cy + 47)) << "the corner beyond the ring";
  }
}

TEST_F(EffectsRenderTest, EffectsInsideAListAreClippedByItsViewport) {
  // The viewport covers y 60 to 360, and its background differs from the paper.
  engine::Ref<engine::Node> list = Place(root_, "list", 10, 60, 250, 300);
  list->AddComponent<engine::RectMask>();
  list->AddComponent<engine::UIImage>()->SetColor(engine::Color::Hex(0xECE7E1));
  engine::Ref<engine::Node> content = Place(list, "content", 0, 300, 250, 900);
  // With the pivot at the top left, the content's position is that of its top edge, as in a list
  // that scrolls down.
  content->SetPivot({0, 1});
  for (int i = 0; i < 8; ++i) {
    // Two columns 120 apart and four rows 110 apart, counted down from the content's top at 900.
    engine::Ref<UICornerRadius> cell = Picture<UICornerRadius>(
        "cell", 10.f + 120 * (i % 2), 900.f - 110 * static_cast<float>(1 + i / 2), 110, 100, content);
    cell->set_cornerRadius(0.3f);
    if (i == 1) {
      // This ring sits in the first row and ends up at y 310 to 370, across the viewport's top
      // edge, so an effect nested in another one is cut too.
      engine::Ref<UIFillAmount_RoundCorner> ring =
          Picture<UIFillAmount_RoundCorner>("ring", 25, 20, 60, 60, cell->NodeRef());
      ring->SetRadius(1, 0.55f);
      ring->SetAmount(0, 0.6f);
    }
    if (i == 2) Picture<CircleImage>("avatar", 25, 20, 60, 60, cell->NodeRef());
  }
  // 40 above the viewport's top edge puts the content's top at y 400, and the first row at 290 to
  // 390.
  content->SetAnchoredPosition({0, 300 + 40});
  engine::Image image = Draw();
  engine::SaveShot(image, "widget_effects_in_list");
  // The first row starts 30 above the viewport's top edge (y 360) and is cut there.
  const Rgba cut = engine::PixelAt(image, 60, 358);
  EXPECT_GT(cut[2], 200) << "a picture's blue top just inside the edge: " << engine::Show(cut);
  // The blue test alone would also pass on the list's background, whose blue is 0xE1. Its green is
  // 0xE7, though, while the picture's stays below 0x8C, so this line tells them apart.
  EXPECT_LT(cut[1], 180);
  EXPECT_TRUE(IsPaper(image, 60, 365)) << "nothing shows above the list";
  // The fourth row lies at y -40 to 60, right under the viewport, so without clipping it would
  // cover this pixel.
  EXPECT_TRUE(IsPaper(image, 60, 55)) << "nor below it";
}

TEST_F(EffectsRenderTest, TheAnimatedBackgroundsDrawTheirWavesAndClipInAList) {
  engine::Ref<AnimBgCtrl> waves = Place(root_, "waves", 0, 330, 270, 150)->AddComponent<AnimBgCtrl>();
  waves->sp_bg1.Color = engine::Color::Hex(0xFF74A8);
  waves->sp_bg2.Color = engine::Color{0.42f, 0.55f, 1, 0.8f};
  // The defaults reach the material when the component is created, so values written afterwards
  // need a push of their own.
  waves->PushParams();
  engine::Ref<AnimBgCtrl2> fill = Place(root_, "fill", 0, 180, 270, 140)->AddComponent<AnimBgCtrl2>();
  fill->sp_bg1 = {.Color = engine::Color::Hex(0xFFC247),
                  .H = 0.6f,
                  .Angle = 0.3f,
                  .LerpT = 0.5f,
                  .Color2 = engine::Color::Hex(0x4CC38A)};
  fill->PushParams();
  // A list whose viewport cuts a wave card in half.
  engine::Ref<engine::Node> list = Place(root_, "list", 10, 20, 250, 140);
  list->AddComponent<engine::RectMask>();
  engine::Ref<AnimBgCtrl> card = Place(list, "card", 20, 70, 210, 140)->AddComponent<AnimBgCtrl>();
  card->sp_bg1.Color = engine::Color::Hex(0x6C8CFF);
  card->sp_bg2.Color = engine::Color::Hex(0xFF74A8);
  card->PushParams();
  engine::Image image = Draw();
  engine::SaveShot(image, "widget_anim_backgrounds");
  // The waves cover y 330 to 480, so the two checks are 10 pixels from the bottom and 10 from the
  // top.
  EXPECT_FALSE(IsPaper(image, 135, 340)) << "the low wave fills the bottom of its rectangle";
  EXPECT_TRUE(IsPaper(image, 135, 470)) << "above both waves";
  // The fill covers y 180 to 320 and its upper edge is tilted, so one point is taken low on the
  // left and one high on the right.
  EXPECT_FALSE(IsPaper(image, 20, 190)) << "the fill's low left side";
  EXPECT_TRUE(IsPaper(image, 250, 310)) << "above the tilted line";
  EXPECT_FALSE(IsPaper(image, 135, 100)) << "the card's lower half inside the list";
  // y 175 lies in the gap between the list's top at 160 and the fill's bottom at 180, so a card
  // that escaped its viewport is the one thing that could colour it.
  EXPECT_TRUE(IsPaper(image, 135, 175)) << "nothing of it above the list";
}

}  // namespace
}  // namespace Tessary::UI
