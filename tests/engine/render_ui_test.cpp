/*
 * Draws small UI scenes off screen and checks the pixels read back and, in several tests, how many
 * draw calls the frame took. The fixture builds one camera with a 270 by 480 target and one canvas
 * over it, so a canvas unit is one target pixel, with y counting up from the bottom. Tests add
 * graphics under the root node, call Draw() to run a frame and read the target, then compare
 * single pixels. Draw counts belong to the last frame run, so they are read right after the Draw()
 * they describe. Tree order matters throughout: where graphics overlap at the same sorting order,
 * the later one covers the earlier.
 */
#include <gtest/gtest.h>

#include "engine/anim/particle_graphic.h"
#include "engine/anim/particle_system.h"
#include "engine/anim/skeleton_data.h"
#include "engine/anim/skeleton_graphic.h"
#include "engine/render/camera.h"
#include "engine/render/gpu.h"
#include "engine/render/graphics.h"
#include "engine/render/render_system.h"
#include "engine/render/render_target.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/rect_mask.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/graphics/ui_image.h"
#include "render_fixture.h"
#include "support/test_fonts.h"

namespace engine {
namespace {

constexpr Color kPaper = Color::Hex(0xFBF8F4);
// Must stay the same colour as kPaper: a pixel equal to it is how the tests tell that nothing
// covered the paper there.
constexpr Rgba kPaperRgba{0xFB, 0xF8, 0xF4, 255};
constexpr Rgba kRed{255, 0, 0, 255};

// Without a sprite the image is a flat fill of `color`. The position is the lower left corner
// within the parent, and the image is returned so that callers can go on setting it up.
Ref<UIImage> Box(Ref<Node> parent, const char* name, float x, float y, float w, float h, Color color) {
  Ref<UIImage> image = Place(parent, name, x, y, w, h)->AddComponent<UIImage>();
  image->SetColor(color);
  return image;
}

/// An RGBA32 texture filled by `pixel(x, y)`.
template <typename F>
Ref<Texture> Painted(int width, int height, F&& pixel, FilterMode filter = FilterMode::Point) {
  Image image = Image::Blank(width, height, PixelFormat::RGBA32);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const Rgba c = pixel(x, y);
      // Four bytes a pixel, in the order red, green, blue, alpha: the pixel at x = 2 starts at
      // byte 8 of its row.
      for (int i = 0; i < 4; ++i) image.Row(y)[4 * x + i] = static_cast<uint8_t>(c[static_cast<size_t>(i)]);
    }
  }
  return Texture::FromImage(image, {.filter = filter});
}

// Holds the scene the tests start from. The camera, canvas and root are made anew for each test,
// so a test may change or destroy them freely.
class UITest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    // Without a window the camera, canvas and root stay null, so no test body can do anything
    // useful then.
    if (!window_) return;
    RenderSystem::Install();
    Ref<Node> camera_node = Node::Create("ui camera");
    camera_ = camera_node->AddComponent<Camera>();
    camera_->SetTargetTexture(RenderTarget::Create(270, 480));
    canvas_ = Node::Create("canvas")->AddComponent<Canvas>();
    canvas_->SetMode(Canvas::RenderMode::ScreenSpaceCamera);
    canvas_->SetWorldCamera(camera_);
    root_ = canvas_->NodeRef();
    // The paper is the root's first child, at sibling index 0, so whatever is added to the root
    // later draws over it. It also accounts for one draw call in the counts below.
    Box(root_, "paper", 0, 0, 270, 480, kPaper);
  }

  // Each call runs a whole frame, so changes made to the tree since the last call are taken in and
  // the draw counts start over. A failed read marks the test as failed but does not stop it: the
  // caller goes on with an empty image.
  Image Draw() {
    Frame::Run(1.0 / 60);
    auto pixels = camera_->TargetTexture()->ReadPixels();
    EXPECT_TRUE(pixels) << pixels.message();
    return pixels ? *pixels : Image{};
  }

  Ref<Camera> camera_;
  Ref<Canvas> canvas_;
  Ref<Node> root_;
};

// Every kind of graphic, with groups, a nested canvas and a mask, in one scene.
TEST_F(UITest, EveryGraphicKindDrawsWhereAndAsItShould) {
  // Row 1: a plain box, an atlas sprite, a sliced sprite.
  Box(root_, "plain", 10, 400, 60, 60, Color::Hex(0xFF0000));
  Ref<Texture> atlas = Painted(4, 4, [](int x, int y) {
    return x < 2 ? (y < 2 ? Rgba{255, 0, 0, 255} : Rgba{0, 255, 0, 255})
                 : (y < 2 ? Rgba{0, 0, 255, 255} : Rgba{255, 194, 71, 255});
  });
  Ref<UIImage> sprite = Box(root_, "sprite", 80, 400, 60, 60, Color::kWhite);
  // The rectangle is x, y, width, height in texels, with rows counted as in Painted: it picks the
  // upper right quarter, the yellow one. Any other quarter showing would mean wrong coordinates.
  sprite->SetSprite(Sprite::Create(atlas, {2, 2, 2, 2}));
  Ref<Texture> frame = Painted(8, 8, [](int x, int y) {
    return x < 2 || y < 2 || x > 5 || y > 5 ? Rgba{108, 140, 255, 255} : Rgba{76, 195, 138, 255};
  });
  Ref<UIImage> sliced = Box(root_, "sliced", 150, 400, 110, 60, Color::kWhite);
  // The last argument keeps two texels at each side unstretched. The box starts at x = 150, so
  // columns 150 and 151 are blue and green starts at 152, which is why 151 and 153 are checked.
  // Plain stretching would make the border 2 / 8 of 110, or 27.5 pixels wide.
  sliced->SetSprite(Sprite::Create(frame, {0, 0, 8, 8}, {0.5f, 0.5f}, {2, 2, 2, 2}));
  sliced->SetType(UIImage::Type::Sliced);

  // Row 2: a quarter of a radial fill from the top, clockwise; half a horizontal fill; rounded corners.
  Ref<UIImage> radial = Box(root_, "radial", 10, 300, 80, 80, Color::Hex(0x6C8CFF));
  radial->SetType(UIImage::Type::Filled);
  radial->SetFillMethod(UIImage::FillMethod::Radial360);
  radial->SetFillOrigin(2);
  // The box spans 10 to 90 by 300 to 380 with its centre at (50, 340). A quarter turn clockwise
  // from the top fills x from 50 and y from 340 upwards, so (70, 360) is filled while (30, 360)
  // and (70, 320) are not.
  radial->SetFillAmount(0.25f);
  Ref<UIImage> bar = Box(root_, "bar", 100, 300, 80, 40, Color::Hex(0x4CC38A));
  bar->SetType(UIImage::Type::Filled);
  bar->SetFillMethod(UIImage::FillMethod::Horizontal);
  // Half of 80 fills x from 100 to 140, so the check at 120 is inside and the one at 170 is not.
  bar->SetFillAmount(0.5f);
  // The third radius belongs to the bottom right corner: being 0 it stays square, and the pixel at
  // (259, 301) is still pink.
  Box(root_, "rounded", 190, 300, 70, 70, Color::Hex(0xFF74A8))->SetCornerRadii({20, 20, 0, 20});

  // Row 3: grey, a raw texture, a live target.
  Box(root_, "grey", 10, 220, 60, 60, Color::Hex(0xFF0000))->SetGrey(true);
  Ref<RawImage> raw = Place(root_, "raw", 80, 220, 60, 60)->AddComponent<RawImage>();
  raw->SetTexture(Painted(1, 1, [](int, int) { return Rgba{255, 0, 255, 255}; }));
  Ref<RenderTarget> live = RenderTarget::Create(8, 8);
  live->Clear(Color::Hex(0xFFC247));
  Ref<RawImage> shown = Place(root_, "live", 150, 220, 60, 60)->AddComponent<RawImage>();
  shown->SetTexture(live);

  // Row 4: half alpha from a group, with a child group that ignores it; a nested canvas sorted above a later box.
  Ref<Node> faded = Place(root_, "faded", 10, 140, 120, 60);
  // Half of black over the paper halves each channel: 251, 248 and 244 become 126, 124 and 122,
  // the values checked below.
  faded->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  Box(faded, "half", 0, 0, 60, 60, Color::kBlack);
  Ref<UIImage> whole = Box(faded, "whole", 60, 0, 60, 60, Color::kBlack);
  Ref<CanvasGroup> fresh = whole->NodeRef()->AddComponent<CanvasGroup>();
  // Without this the box would inherit the 0.5 above it and come out as grey as its neighbour
  // instead of full black.
  fresh->SetIgnoreParentGroups(true);
  Ref<Node> nested = Place(root_, "nested", 150, 140, 60, 60);
  Ref<Canvas> inner = nested->AddComponent<Canvas>();
  // "above" and "below" fill the same square, and "below" comes later in the tree. Blue can win
  // there only because the order given here goes before the tree's.
  inner->SetOverrideSorting(true);
  inner->SetSortingOrder(1);
  Box(nested, "above", 0, 0, 60, 60, Color::Hex(0x0000FF));
  Box(root_, "below", 150, 140, 60, 60, Color::Hex(0xFF0000));

  // Row 5: a masked viewport whose content is wider than it, and a label.
  Ref<Node> viewport = Place(root_, "viewport", 10, 40, 100, 60);
  viewport->AddComponent<RectMask>();
  // In canvas units the content spans -10 to 190 by 20 to 120, while the viewport spans 10 to 110
  // by 40 to 100. The checks at (115, 50) and (20, 105) therefore lie on the content but outside
  // the mask.
  Box(viewport, "content", -20, -20, 200, 100, Color::Hex(0x4CC38A));
  Ref<Label> label = Place(root_, "label", 120, 40, 140, 60)->AddComponent<Label>();
  label->SetText("Veyrin");
  label->SetFontSize(40);
  label->SetColor(Color::Hex(0x33303A));

  Image pixels = Draw();
  SaveShot(pixels, "ui_scene");
  const struct {
    const char* what;
    int x, y;
    Rgba expected;
  } checks[] = {
      {"paper", 5, 5, kPaperRgba},
      {"plain box", 40, 430, kRed},
      {"the sprite's own atlas rectangle", 110, 430, {255, 194, 71, 255}},
      {"sliced border, kept two texels wide", 151, 430, {108, 140, 255, 255}},
      {"sliced centre", 205, 430, {76, 195, 138, 255}},
      {"just inside the sliced border", 153, 430, {76, 195, 138, 255}},
      {"radial quarter, top right", 70, 360, {108, 140, 255, 255}},
      {"radial, top left stays empty", 30, 360, kPaperRgba},
      {"radial, bottom right stays empty", 70, 320, kPaperRgba},
      {"bar, left half", 120, 320, {76, 195, 138, 255}},
      {"bar, right half stays empty", 170, 320, kPaperRgba},
      {"rounded centre", 225, 335, {255, 116, 168, 255}},
      {"rounded top-left corner is cut", 191, 369, kPaperRgba},
      {"square bottom-right corner", 259, 301, {255, 116, 168, 255}},
      {"grey red", 40, 250, {76, 76, 76, 255}},
      {"raw texture", 110, 250, {255, 0, 255, 255}},
      {"live target", 180, 250, {255, 194, 71, 255}},
      {"half alpha black over paper", 40, 170, {126, 124, 122, 255}},
      {"a group that ignores its parents", 100, 170, {0, 0, 0, 255}},
      {"nested canvas sorted above", 180, 170, {0, 0, 255, 255}},
      {"masked content inside", 20, 50, {76, 195, 138, 255}},
      {"masked content outside, clipped", 115, 50, kPaperRgba},
      {"masked content above, clipped", 20, 105, kPaperRgba},
  };
  for (const auto& check : checks) {
    const Rgba got = PixelAt(pixels, check.x, check.y);
    EXPECT_TRUE(Near(got, check.expected))
        << check.what << " at " << check.x << "," << check.y << ": " << Show(got) << ", not " << Show(check.expected);
  }
  // The rounded edge is anti-aliased: where a row crosses the arc, a pixel is neither paper nor pink.
  int rows_with_blend = 0;
  // The box's top left corner is at (190, 370) with a radius of 20, so the arc lies in x 190 to
  // 210 and y 350 to 370.
  for (int y = 352; y < 370; ++y) {
    for (int x = 190; x < 210; ++x) {
      const Rgba c = PixelAt(pixels, x, y);
      if (!Near(c, kPaperRgba, 8) && !Near(c, {255, 116, 168, 255}, 8)) {
        ++rows_with_blend;
        break;
      }
    }
  }
  // Eighteen rows are scanned. In some the arc may pass so close to a pixel's edge that the blend
  // is within 8 of paper or pink, so two thirds of them are enough.
  EXPECT_GE(rows_with_blend, 12);
  // The label inked its box and nothing outside it.
  int ink = 0, stray = 0;
  for (int y = 30; y < 110; ++y) {
    for (int x = 115; x < 270; ++x) {
      // The text's red is 51 and the paper's 251, so 120 parts them with room for soft glyph
      // edges. The masked content has a red of 76 and would reach into this area, so a mask that
      // failed would count as stray too.
      const bool dark = PixelAt(pixels, x, y)[0] < 120;
      const bool inside = x >= 120 && x < 260 && y >= 40 && y < 100;
      (inside ? ink : stray) += dark;
    }
  }
  EXPECT_GT(ink, 150);
  EXPECT_EQ(stray, 0);

  // A live target shows what is drawn into it next; a destroyed texture shows nothing, not a white box.
  live->Clear(Color::Hex(0x00FFFF));
  DestroyImmediate(raw->GetTexture());
  EXPECT_FALSE(raw->HasTexture());
  pixels = Draw();
  EXPECT_EQ(PixelAt(pixels, 180, 250), (Rgba{0, 255, 255, 255}));
  EXPECT_EQ(PixelAt(pixels, 110, 250), kPaperRgba);

  // An override sprite shows while it is set, as a pressed button's does.
  sprite->SetOverrideSprite(Sprite::Create(atlas, {0, 0, 2, 2}));
  EXPECT_EQ(PixelAt(Draw(), 110, 430), kRed);
  // The atlas sprite stayed set beneath the override, so clearing the override brings yellow back
  // without another SetSprite.
  sprite->SetOverrideSprite({});
  EXPECT_EQ(PixelAt(Draw(), 110, 430), (Rgba{255, 194, 71, 255}));
}

TEST_F(UITest, ParticlesShowTheirSpriteAndSortAmongCanvasesByTheirOwnOrder) {
  Ref<Node> node = Place(root_, "effect", 100, 200, 0, 0);
  node->SetActive(false);  // Set up before it plays, as a layout does.
  Ref<ParticleSystem> system = node->AddComponent<ParticleSystem>();
  ParticleSettings& settings = system->Settings();
  // These settings give one motionless particle, 60 by 60, so its pixels stay the same from one
  // Draw() to the next.
  settings.shape = ParticleShape::Point;
  settings.speed = {0, 0};
  settings.size = {60, 60};
  // Each Draw() moves time on by 1/60 of a second, so the particle outlives the test by far.
  settings.lifetime = {100, 100};
  settings.rate = 0;
  // One particle at time 0; with a rate of 0 no others follow it.
  settings.bursts = {{0, 1}};
  Ref<ParticleGraphic> graphic = node->AddComponent<ParticleGraphic>();
  // The right half of the texture is green: only that shows on the particle.
  Ref<Texture> texture = Painted(4, 4, [](int x, int) {
    return x < 2 ? Rgba{255, 0, 0, 255} : Rgba{76, 195, 138, 255};
  });
  graphic->SetSprite(Sprite::Create(texture, {2, 0, 2, 4}));
  node->SetActive(true);
  // A canvas later in the tree, sorted above the root's, covers the effect.
  Ref<Node> cover = Place(root_, "cover", 60, 160, 80, 80);
  Ref<Canvas> above = cover->AddComponent<Canvas>();
  above->SetOverrideSorting(true);
  above->SetSortingOrder(1);
  // Covers x 60 to 100, so (80, 215) lies under both this box and the effect, while x = 100 is the
  // first column beside it, where only the effect covers the root's graphics.
  Box(cover, "half", 0, 0, 40, 80, Color::Hex(0x6C8CFF));

  EXPECT_TRUE(Near(PixelAt(Draw(), 100, 215), {76, 195, 138, 255})) << "above the root's own graphics";
  EXPECT_TRUE(Near(PixelAt(Draw(), 80, 215), {108, 140, 255, 255})) << "below the canvas of order 1";
  system->SetSortingOrder(2);
  EXPECT_TRUE(Near(PixelAt(Draw(), 80, 215), {76, 195, 138, 255})) << "order 2 draws over it";
  system->SetSortingOrder(0);
  // With the effect back at order 0, the root canvas's own, the tree decides again. This box comes
  // after the effect and spans 90 to 110 by 190 to 210, so it covers the effect at (100, 200).
  Box(root_, "later", 90, 190, 20, 20, Color::Hex(0xFF0000));
  EXPECT_EQ(PixelAt(Draw(), 100, 200), kRed) << "at its canvas's order it keeps its place in the tree";
}

TEST_F(UITest, RootCanvasesDrawInTreeOrderAsTheTreeChangesBetweenFrames) {
  // Root canvases of one camera and order: the later in the tree draws over the earlier.
  const auto add_root = [this](const char* name, Color color) {
    Ref<Canvas> canvas = Node::Create(name)->AddComponent<Canvas>();
    canvas->SetMode(Canvas::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera_);
    // The canvases fill the same square, so the pixel at (120, 120) shows whichever is drawn last.
    Box(canvas->NodeRef(), "fill", 100, 100, 50, 50, color);
    return canvas;
  };
  constexpr Rgba kBlue{0x6C, 0x8C, 0xFF, 255};
  Ref<Canvas> blue = add_root("blue", Color::Hex(0x6C8CFF));
  EXPECT_EQ(PixelAt(Draw(), 120, 120), kBlue);
  Ref<Canvas> red = add_root("red", Color::Hex(0xFF0000));
  EXPECT_EQ(PixelAt(Draw(), 120, 120), kRed) << "a canvas made since the last frame";
  blue->GetNode().SetAsLastSibling();
  EXPECT_EQ(PixelAt(Draw(), 120, 120), kBlue) << "moved to the end of the tree";
  // The canvas keeps its place in the tree while it is off, so turning it on again must put it
  // back over red without another move.
  blue->SetEnabled(false);
  EXPECT_EQ(PixelAt(Draw(), 120, 120), kRed) << "turned off";
  blue->SetEnabled(true);
  EXPECT_EQ(PixelAt(Draw(), 120, 120), kBlue) << "turned on again";
  // Red is moved to the end and hidden before a frame is drawn, so the move has to be remembered
  // until red is shown again.
  red->GetNode().SetAsLastSibling();
  red->GetNode().SetActive(false);
  EXPECT_EQ(PixelAt(Draw(), 120, 120), kBlue) << "hidden";
  red->GetNode().SetActive(true);
  EXPECT_EQ(PixelAt(Draw(), 120, 120), kRed) << "shown again";
  Destroy(red->NodeRef());
  // A whole frame passes before the check, so the result does not hang on whether the node goes
  // before or after that frame is drawn.
  Draw();
  EXPECT_EQ(PixelAt(Draw(), 120, 120), kBlue) << "gone";
  // The camera goes with the scenes, so the frame after this is run directly: Draw() would go on
  // to read the camera's target.
  Scenes::Clear();
  Frame::Run(1.0 / 60);  // Nothing left to draw with, and nothing drawn from what went with the scenes.
}

TEST_F(UITest, ASkeletonShowsItsAtlasPicture) {
  Result<Ref<SkeletonData>> data = SkeletonData::FromJson(R"({
    "atlas": {"image": "art/dot", "size": [4, 4], "regions": {"dot": [2, 0, 2, 4]}},
    "bones": [{"name": "root"}],
    "slots": [{"name": "dot", "bone": "root", "attachment": "dot"}],
    "skins": [{"name": "default", "attachments": {"dot": {"dot": {"size": [60, 60]}}}}]})",
                                                          "dot.json");
  ASSERT_TRUE(data) << data.message();
  (*data)->SetAtlasTexture(Painted(4, 4, [](int x, int) {
    return x < 2 ? Rgba{255, 0, 0, 255} : Rgba{255, 194, 71, 255};
  }));
  Ref<SkeletonGraphic> skeleton = Place(root_, "skeleton", 135, 240, 0, 0)->AddComponent<SkeletonGraphic>();
  skeleton->SetData(*data);
  const Image pixels = Draw();
  EXPECT_TRUE(Near(PixelAt(pixels, 135, 240), {255, 194, 71, 255}));
  // The attachment is 60 wide and centred on the node, so it ends at 135 + 30 = 165, and 170 is
  // past its edge.
  EXPECT_TRUE(Near(PixelAt(pixels, 135 + 35, 240), kPaperRgba));
  DestroyImmediate((*data)->AtlasTexture());
  EXPECT_EQ(PixelAt(Draw(), 135, 240), kPaperRgba) << "a picture that is gone shows nothing, not white";
}

TEST_F(UITest, GraphicsWithOneTextureAndMaterialShareADrawUnlessAnotherLiesBetweenThem) {
  // With no sprite these use the same texture and material as the paper. Their colour differs from
  // the paper's, which must not split the draw.
  for (int i = 0; i < 20; ++i) Box(root_, "box", 10.f * i, 10, 8, 8, Color::Hex(0x33303A));
  Draw();
  EXPECT_EQ(Gpu::Stats().draw_calls, 1) << "the paper and twenty boxes";

  // A white texel looks just like having no sprite, but it is a different texture, so the count
  // changes while the look does not.
  Ref<Texture> texture = Painted(1, 1, [](int, int) { return Rgba{255, 255, 255, 255}; });
  Ref<UIImage> odd = Box(root_, "odd", 10, 100, 8, 8, Color::kWhite);
  odd->SetSprite(Sprite::Create(texture));
  // Later in the tree than "odd" but not touching it, 30 to 38 against 10 to 18, so drawing it
  // earlier with the paper changes no pixel.
  Box(root_, "after", 30, 100, 8, 8, Color::kWhite);
  Draw();
  EXPECT_EQ(Gpu::Stats().draw_calls, 2) << "another texture draws apart; the box beside it joins the first draw";

  // Overlaps "odd" where x is 14 to 18 and y is 104 to 108. It has the paper's texture, yet
  // joining the first draw would put it under "odd", so it needs a third. (16, 106) lies in the
  // overlap and (11, 101) on "odd" alone.
  Ref<UIImage> over = Box(root_, "over", 14, 104, 8, 8, Color::Hex(0xFF0000));
  Image pixels = Draw();
  EXPECT_EQ(Gpu::Stats().draw_calls, 3) << "a box over the other texture must wait for it";
  EXPECT_EQ(PixelAt(pixels, 16, 106), kRed) << "and is drawn over it";
  EXPECT_EQ(PixelAt(pixels, 11, 101), (Rgba{255, 255, 255, 255}));
  // Taking the index of "odd" puts "over" just before it. Now "over" may join the paper's draw,
  // and "odd" covers it where they meet.
  over->NodeRef()->SetSiblingIndex(odd->NodeRef()->SiblingIndex());
  EXPECT_EQ(PixelAt(Draw(), 16, 106), (Rgba{255, 255, 255, 255})) << "the tree's order holds where graphics overlap";
  EXPECT_EQ(Gpu::Stats().draw_calls, 2);
  Destroy(over->NodeRef());

  odd->SetGrey(true);
  // Without the sprite "odd" is back on the paper's texture, so the second draw can come from the
  // grey material alone.
  odd->SetSprite({});
  Draw();
  EXPECT_EQ(Gpu::Stats().draw_calls, 2) << "the grey material draws apart too";
  odd->SetGrey(false);
  Draw();
  EXPECT_EQ(Gpu::Stats().draw_calls, 1);
  odd->NodeRef()->AddComponent<RectMask>();
  Draw();
  EXPECT_EQ(Gpu::Stats().draw_calls, 2) << "a clipped graphic draws apart";
}

TEST_F(UITest, GraphicsWhollyOutOfViewOrOutsideTheirClipAreNotDrawn) {
  // Another texture than the paper's, so that each box that is drawn needs a draw of its own.
  const Ref<Texture> texture = Painted(1, 1, [](int, int) { return kRed; });
  const auto boxes = [&](Ref<Node> parent, float x, float y) {
    Ref<UIImage> box = Box(parent, "box", x, y, 40, 40, Color::kWhite);
    box->SetSprite(Sprite::Create(texture));
    return box;
  };
  Ref<UIImage> box = boxes(root_, -60, 100);
  Draw();
  EXPECT_EQ(Gpu::Stats().draw_calls, 1) << "left of the target: only the paper";
  // Right of the 270 wide target, below it and above its 480 rows, in that order.
  for (const glm::vec2 outside : {glm::vec2(280, 100), glm::vec2(100, -50), glm::vec2(100, 490)}) {
    box->NodeRef()->SetAnchoredPosition(outside);
    Draw();
    EXPECT_EQ(Gpu::Stats().draw_calls, 1) << outside.x << ", " << outside.y;
  }
  // The box is 40 wide, so from -39 it reaches x = 1 and covers just column 0. From -40, tried
  // next, its edge lies on 0: it covers no pixel but is still drawn.
  box->NodeRef()->SetAnchoredPosition({-39, 100});
  EXPECT_EQ(PixelAt(Draw(), 0, 120), kRed) << "one column inside the target";
  EXPECT_EQ(Gpu::Stats().draw_calls, 2);
  box->NodeRef()->SetAnchoredPosition({-40, 100});
  Draw();
  EXPECT_EQ(Gpu::Stats().draw_calls, 2) << "touching the edge counts as showing";

  box->NodeRef()->SetActive(false);
  Ref<Node> viewport = Place(root_, "viewport", 50, 50, 100, 100);
  viewport->AddComponent<RectMask>();
  // In canvas units the row spans y 200 to 240, well inside the target but above the viewport's
  // top at 150. Moved to 90 it spans 140 to 180 and crosses that top, so 145 shows and 155 is
  // clipped.
  Ref<UIImage> row = boxes(viewport, 20, 150);
  Draw();
  EXPECT_EQ(Gpu::Stats().draw_calls, 1) << "a row above the list's viewport, though inside the target";
  row->NodeRef()->SetAnchoredPosition({20, 90});
  const Image pixels = Draw();
  EXPECT_EQ(Gpu::Stats().draw_calls, 2);
  EXPECT_EQ(PixelAt(pixels, 80, 145), kRed) << "its part inside the viewport shows";
  EXPECT_EQ(PixelAt(pixels, 80, 155), kPaperRgba) << "and the rest is clipped";
}

TEST_F(UITest, AnInvisibleGraphicIsNotDrawnAndADepthGoesOnWithTheTextureTheOneBeforeEnded) {
  const Rgba kBlue{0, 0, 255, 255};
  const Ref<Texture> red = Painted(1, 1, [](int, int) { return kRed; });
  const Ref<Texture> blue = Painted(1, 1, [&](int, int) { return kBlue; });
  const auto image = [&](const char* name, float x, float y, const Ref<Texture>& texture) {
    Box(root_, name, x, y, 20, 20, Color::kWhite)->SetSprite(Sprite::Create(texture));
  };
  image("red", 10, 100, red);
  image("blue", 100, 100, blue);
  Draw();
  EXPECT_EQ(Gpu::Stats().draw_calls, 3);
  // Over both, a button's transparent touch area: nothing to draw, and nothing for the images above to wait for.
  Box(root_, "touch area", 0, 90, 200, 40, Color::kWhite.WithAlpha(0));
  Draw();
  EXPECT_EQ(Gpu::Stats().draw_calls, 3);
  // Blue over the red image and red over the blue one: the blue below and the blue above go as one draw.
  image("blue over red", 15, 105, blue);
  image("red over blue", 105, 105, red);
  const Image pixels = Draw();
  EXPECT_EQ(Gpu::Stats().draw_calls, 4) << "the paper, red, both blues, red";
  EXPECT_EQ(PixelAt(pixels, 25, 115), kBlue);
  EXPECT_EQ(PixelAt(pixels, 12, 102), kRed);
  EXPECT_EQ(PixelAt(pixels, 115, 115), kRed);
  EXPECT_EQ(PixelAt(pixels, 102, 102), kBlue);
}

TEST_F(UITest, TexturesOnASharedPageDrawInOneDrawAsTheyWouldAlone) {
  // Sharp halves drawn ten times their size: the edges sample the border around each texture on the page, and
  // another texture's colours would show there if it were missing.
  const auto halves = [](Rgba left, Rgba right) { return [=](int x, int) { return x < 2 ? left : right; }; };
  const Rgba kBlue{0, 0, 255, 255}, kGreen{0, 255, 0, 255};
  const auto images = [&](bool shared) {
    const TextureOptions options{.filter = FilterMode::Bilinear, .shared = shared};
    const std::array<Ref<Texture>, 3> textures{
        Texture::FromImage(Painted(4, 4, halves(kRed, kBlue), FilterMode::Bilinear)->Pixels(), options),
        Texture::FromImage(Painted(4, 4, halves(kGreen, kRed), FilterMode::Bilinear)->Pixels(), options),
        Texture::FromImage(Painted(4, 4, halves(kBlue, kGreen), FilterMode::Bilinear)->Pixels(), options)};
    for (size_t i = 0; i < textures.size(); ++i) {
      textures[i]->MakeNoLongerReadable();
      Ref<RawImage> image = Place(root_, "thumbnail", 10 + 50.f * i, 100, 40, 40)->AddComponent<RawImage>();
      image->SetTexture(textures[i]);
      // The middle image has rounded corners, so the comparison covers them too, and they must not
      // split the shared draw.
      if (i == 1) image->SetCornerRadius(8);
    }
    return textures;
  };
  const auto alone = images(false);
  const Image expected = Draw();
  EXPECT_EQ(Gpu::Stats().draw_calls, 4);
  // The first three images stay in the tree, but without their textures they show nothing, so the
  // next frame holds the shared ones alone.
  for (const Ref<Texture>& texture : alone) DestroyImmediate(texture);
  const auto shared = images(true);
  const Image pixels = Draw();
  EXPECT_EQ(Gpu::Stats().draw_calls, 2) << "the paper, and the three from their page";
  ASSERT_EQ(pixels.pixels.size(), expected.pixels.size());
  int differing = 0;
  for (int y = 0; y < pixels.height; ++y) {
    for (int x = 0; x < pixels.width; ++x) {
      if (!Near(PixelAt(pixels, x, y), PixelAt(expected, x, y))) ++differing;
    }
  }
  EXPECT_EQ(differing, 0);
  // These are the outermost columns: 10 begins the first image and 149 ends the third. At ten
  // times the size the centre of column 10 falls 0.05 texel into the texture, so bilinear
  // filtering takes 45 percent from the border beyond the edge, which must repeat the edge's
  // colour.
  EXPECT_EQ(PixelAt(pixels, 10, 120), kRed);
  EXPECT_EQ(PixelAt(pixels, 149, 120), kGreen);

  // A material of its own may read the coordinates otherwise: that graphic's texture leaves the page.
  Ref<RawImage> odd = root_->ChildAt(root_->ChildCount() - 1).GetComponent<RawImage>();
  odd->SetMaterial(Material::Create("Engine/Premultiplied"));
  EXPECT_EQ(PixelAt(Draw(), 149, 120), kGreen);
  EXPECT_FALSE(shared[2]->SharedPlace());
  EXPECT_TRUE(shared[0]->SharedPlace());
}

TEST_F(UITest, GlyphsOfLabelsShareADrawAcrossTheBoxesBesideThem) {
  if (!TestFont()) GTEST_SKIP() << "the game's fonts are not installed";
  const char* texts[] = {"Sunset garden", "<b>Bold</b> and <i>italic</i>", "\u753b and \u221e", "12 345"};
  float y = 400;
  for (const char* text : texts) {
    Box(root_, "card", 0, y, 270, 60, Color::kWhite);  // A row's card under each label, as in a list.
    Ref<Label> label = Place(root_, "label", 10, y, 250, 60)->AddComponent<Label>();
    label->SetText(text);
    label->SetFontSize(32);
    label->SetColor(Color::Hex(0x33303A));
    // Rows are 60 high and 70 apart, so no card lies over the label of the row before it. That
    // lets the later cards join the paper's draw although labels come between them in the tree.
    y -= 70;
  }
  Draw();
  EXPECT_EQ(Gpu::Stats().draw_calls, 2) << "the paper and cards, then every glyph of the four labels";

  // Index 3 is just after the first label, since the paper, the first card and that label hold 0
  // to 2.
  Box(root_, "between", 10, 20, 8, 8, Color::kWhite)->NodeRef()->SetSiblingIndex(3);
  Draw();
  EXPECT_EQ(Gpu::Stats().draw_calls, 2) << "a box that no label covers does not split their run";
  Ref<Node> across = Box(root_, "across", 0, 180, 270, 300, Color::kWhite)->NodeRef();
  // Now only the first label comes before this box, which covers it. The four draws are the paper
  // with what joins it, the first label's glyphs, this box with the later cards, and the glyphs of
  // the other three labels.
  across->SetSiblingIndex(4);
  Draw();
  EXPECT_EQ(Gpu::Stats().draw_calls, 4) << "a box over the first labels comes between their glyphs and the others'";
}

TEST_F(UITest, ACanvasDrawnIntoALargerTargetSpansIt) {
  camera_->SetTargetTexture(RenderTarget::Create(540, 1200));
  canvas_->SetScaleFactor(2);
  // The new target and scale reach the root's size when a frame runs, so one must pass before it
  // is read: 540 / 2 by 1200 / 2.
  Frame::Run(1.0 / 60);
  EXPECT_EQ(root_->Size(), glm::vec2(270, 600)) << "the target's pixels in canvas units";
  // Spans y 580 to 600 in canvas units, which at a scale of 2 is pixel rows 1160 to 1199. Row 1150
  // is therefore just below it.
  Ref<Node> top = Place(root_, "top", 0, 580, 270, 20);
  top->AddComponent<UIImage>()->SetColor(Color::Hex(0xFF0000));
  const Image pixels = Draw();
  EXPECT_EQ(pixels.width, 540);
  EXPECT_EQ(PixelAt(pixels, 0, 1199), kRed) << "the top row of the target";
  EXPECT_EQ(PixelAt(pixels, 539, 1160), kRed);
  EXPECT_EQ(PixelAt(pixels, 270, 1150), kPaperRgba);
}

TEST_F(UITest, ACameraThatIsOffDrawsItsCanvasOnlyWhenAsked) {
  Box(root_, "box", 0, 0, 135, 240, Color::Hex(0xFF0000));
  camera_->SetEnabled(false);
  int renders = 0;
  Camera::PreRender().Add(camera_.Get(), [&renders](Camera&) { ++renders; });
  Frame::Run(1.0 / 60);
  EXPECT_EQ(PixelAt(*RenderSystem::Capture(), 10, 10), (Rgba{0, 0, 0, 255})) << "not drawn over the screen instead";
  // Zero alpha shows that the frame did not even clear the target with the camera's background.
  EXPECT_EQ(PixelAt(*camera_->TargetTexture()->ReadPixels(), 10, 10), (Rgba{0, 0, 0, 0}));
  EXPECT_EQ(renders, 0);
  camera_->Render();
  EXPECT_EQ(renders, 1);
  // Reads just the box's own area, so pixels count from its corner and (134, 239) is the last one
  // in it.
  auto corner = camera_->TargetTexture()->ReadPixels({0, 0, 135, 240}, PixelFormat::RGB24);
  ASSERT_TRUE(corner) << corner.message();
  EXPECT_EQ(PixelAt(*corner, 134, 239), kRed);
}

TEST_F(UITest, TheOverlayScreenShowsWhatTheCameraTargetShows) {
  Box(root_, "box", 100, 200, 70, 80, Color::Hex(0x6C8CFF))->SetCornerRadius(24);
  // Taken before the mode changes, since from then on the canvas draws to the screen and no longer
  // to the target.
  const Image in_target = Draw();
  canvas_->SetMode(Canvas::RenderMode::ScreenSpaceOverlay);
  camera_->SetEnabled(false);
  Frame::Run(1.0 / 60);
  auto screen = RenderSystem::Capture();
  ASSERT_TRUE(screen) << screen.message();
  ASSERT_EQ(screen->width, 270);
  ASSERT_EQ(screen->height, 480);
  // Compared byte for byte with no tolerance, so the anti-aliased corners have to match exactly as
  // well.
  EXPECT_EQ(screen->pixels, in_target.pixels);
}

}  // namespace
}  // namespace engine
