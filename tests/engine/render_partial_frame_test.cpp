/*
 * Runs frames in which little changes and checks that redrawing only the changed part leaves the
 * same picture as a whole frame. With checking on, RenderSystem counts the frames drawn in part
 * and those whose pixels differ from a whole redraw. The first two tests let the screen come to
 * rest, apply a change step by step, and compare the counts before and after. The last one
 * provokes a difference, to prove that the check can find one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/render/camera.h"
#include "engine/render/gpu.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/render_system.h"
#include "engine/render/render_target.h"
#include "engine/render/shader.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/rect_mask.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/graphics/ui_image.h"
#include "render_fixture.h"

namespace engine {
namespace {

/// The game's own frames over a screen of paper with a clipped list, a badge and a picture, every frame that is
/// drawn in part drawn once more whole and compared with it.
class PartialFrameTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    // The skip in the base SetUp returns from that function alone, so this one has to stop by
    // itself, or it would install the renderer without a window.
    if (!window_) return;
    render_ = RenderSystem::Install();
    render_->SetCheckingParts(true);
    Ref<Canvas> canvas = Node::Create("canvas")->AddComponent<Canvas>();
    canvas->SetMode(Canvas::RenderMode::ScreenSpaceOverlay);
    root_ = canvas->NodeRef();
    // Covers the whole 270 x 480 screen. It is made first, so the other elements are drawn over
    // it.
    paper_ = Place(root_, "paper", 0, 0, 270, 480)->AddComponent<UIImage>();
    paper_->SetColor(Color::Hex(0xFBF8F4));
    Ref<Node> viewport = Place(root_, "viewport", 10, 60, 150, 300);
    viewport->AddComponent<RectMask>();
    // Four times as high as the viewport that clips it: 30 rows of 40 units make 1200.
    content_ = Place(viewport, "content", 0, 0, 150, 1200);
    for (int row = 0; row < 30; ++row) {
      Ref<UIImage> image = Place(content_, "row", 5, 4 + 40.f * row, 140, 32)->AddComponent<UIImage>();
      // Neighbouring rows differ in colour, so scrolling changes pixels and a stale strip would
      // show.
      image->SetColor(row % 2 ? Color::Hex(0xFF74A8) : Color::Hex(0x6C8CFF));
    }
    badge_ = Place(root_, "badge", 230, 440, 16, 16);
    // Lets the badge grow and shrink about its middle instead of its corner.
    badge_->SetPivot({0.5f, 0.5f});
    badge_->AddComponent<UIImage>()->SetColor(Color::Hex(0xF03C3C));
    Image pixels = Image::Blank(8, 8, PixelFormat::RGBA32);
    pixels.pixels.assign(pixels.pixels.size(), 230);
    picture_ = Texture::FromImage(pixels);
    Place(root_, "picture", 170, 60, 90, 90)->AddComponent<RawImage>()->SetTexture(picture_);
  }

  /// Runs frames until one is left undrawn.
  static void Settle() {
    for (int i = 0; i < 6; ++i) {
      // Reset before each frame, so the draw calls counted are those of that frame alone. Zero
      // means that nothing had to be redrawn. After six busy frames it reports a failure but lets
      // the test go on.
      Gpu::ResetStats();
      Frame::Run(1.0 / 60);
      if (Gpu::Stats().draw_calls == 0) return;
    }
    ADD_FAILURE() << "the screen does not come to rest";
  }

  Ref<RenderSystem> render_;
  Ref<Node> root_;
  Ref<UIImage> paper_;
  Ref<Node> content_;
  Ref<Node> badge_;
  Ref<Texture> picture_;
};

TEST_F(PartialFrameTest, FramesThatChangeInPartAreDrawnOnlyThereAndShowWhatWholeFramesWould) {
  // The step runs before each frame with that frame's number; in_part tells whether the count of
  // partial frames must rise or stay as it is.
  struct Change {
    std::string what;
    std::function<void(int frame)> step;
    bool in_part;
  };
  const std::vector<Change> changes = {
      {"a badge pulsing",
       [&](int frame) {
         // Started once. There and back at 0.15 s each is 0.3 s, or 18 frames, so the pulse ends
         // within the 24 that are run.
         if (frame == 0) Tween::Scale(badge_, 1.6f, 0.15f).SetLoops(2, LoopType::Yoyo);
       },
       true},
      {"a list scrolling",
       [&](int frame) {
         // The last step reaches -312, more than the viewport's height of 300, and the rows still
         // fill it, since the content is 1200 high.
         content_->SetAnchoredPosition({0, -13.f * (frame + 1)});
       },
       true},
      {"a picture painted a pixel a frame",
       [&](int frame) {
         // Goes down one column, then on to the next: frame 10 paints row 2 of column 1. Each
         // pixel has 4 bytes.
         uint8_t* pixel = picture_->Pixels().Row(frame % 8) + 4 * (frame / 8 % 8);
         pixel[0] = 40;
         // The rectangle must name the very pixel written above, x first, as it tells which part
         // of the texture changed.
         picture_->Apply({frame / 8 % 8, frame % 8, 1, 1});
       },
       true},
      {"a window opening over the list",
       [&](int frame) {
         if (frame != 0) return;
         // Made on the first frame and never removed, so it stays on the screen for the change
         // after it and for the final comparison.
         Ref<Node> window = Place(root_, "window", 20, 150, 150, 120);
         window->SetPivot({0.5f, 0.5f});
         window->SetLocalScale(glm::vec3(0.6f));
         window->AddComponent<UIImage>()->SetColor(Color::Hex(0xFFFFFF));
         Place(window, "button", 20, 20, 110, 30)->AddComponent<UIImage>()->SetColor(Color::Hex(0x4CC38A));
         // From 0.6 to full size in 0.2 s, about 12 frames, so the area touched grows from frame
         // to frame.
         Tween::Scale(window, 1.f, 0.2f);
       },
       true},
      {"the paper turning another colour", [&](int) { paper_->SetColor(Color::Hex(0xF4F1EC)); }, false},
  };
  // Gets the first drawing of the scene out of the way, so that it isn't counted with the first
  // change.
  Settle();
  for (const Change& change : changes) {
    // The counts run on through the whole test, so only the difference to this copy belongs to the
    // change.
    const RenderSystem::FrameCounts before = render_->Counts();
    for (int frame = 0; frame < 24; ++frame) {
      change.step(frame);
      Frame::Run(1.0 / 60);
    }
    // Lets the change finish, so that its last frames are counted with it and the next one starts
    // from a screen at rest.
    Settle();
    const RenderSystem::FrameCounts after = render_->Counts();
    // Compared with zero, not with the count before: one differing frame anywhere so far is a
    // failure.
    EXPECT_EQ(after.mismatched, 0) << change.what;
    if (change.in_part) {
      EXPECT_GT(after.partial, before.partial) << change.what;
    } else {
      EXPECT_EQ(after.partial, before.partial) << change.what << " changes the whole screen";
    }
  }
  // What the window was last given is what a whole frame draws.
  const Result<Image> shown = Graphics::ReadScreen();
  const Result<Image> whole = RenderSystem::Capture();
  ASSERT_TRUE(shown && whole);
  EXPECT_EQ(shown->pixels, whole->pixels);
}

TEST_F(PartialFrameTest, FramesOfCamerasDrawnInPartShowWhatWholeFramesWould) {
  paper_->SetEnabled(false);  // It would cover what the cameras draw.
  // A camera in the screen's bottom-right corner, its sprite moving; and one that draws into a target shown on
  // the screen, each frame or on demand.
  Ref<Camera> corner = Node::Create("corner camera")->AddComponent<Camera>();
  // 0.4 x 0.2 of the screen is 108 x 96 pixels.
  corner->SetViewportRect({0.6f, 0, 0.4f, 0.2f});
  corner->SetBackgroundColor(Color::Hex(0x33303A));
  corner->SetOrthographicSize(5);
  corner->GetNode().SetLocalPosition({0, 0, -10});
  Image white = Image::Blank(4, 4, PixelFormat::RGBA32);
  white.pixels.assign(white.pixels.size(), 255);
  Ref<Node> thing = Node::Create("thing");
  // Both cameras stand at the same place, so this one sprite is seen by each, and moving it
  // changes the corner as well as the target when that is drawn.
  Ref<SpriteRenderer> sprite = thing->AddComponent<SpriteRenderer>();
  sprite->SetSprite(Sprite::Create(Texture::FromImage(white), {0, 0, 4, 4}));
  sprite->SetColor(Color::Hex(0xFF74A8));
  thing->SetLocalScale(glm::vec3(50));
  Ref<Camera> into_target = Node::Create("target camera")->AddComponent<Camera>();
  into_target->SetTargetTexture(RenderTarget::Create(64, 64));
  // Below the corner camera's depth, so it comes first when both are enabled.
  into_target->SetDepth(-5);
  into_target->SetOrthographicSize(5);
  into_target->GetNode().SetLocalPosition({0, 0, -10});
  // Off until the change that needs it, so the first three changes concern the corner camera
  // alone.
  into_target->SetEnabled(false);
  Place(root_, "target", 10, 380, 64, 64)
      ->AddComponent<RawImage>()
      ->SetTexture(into_target->TargetTexture()->ColorTexture());
  Settle();
  const struct {
    std::string what;
    std::function<void(int frame)> step;
    bool in_part;
  } changes[] = {
      {"a sprite moving in the corner",
       [&](int frame) {
         thing->SetLocalPosition({-4 + 0.3f * frame, 0, 0});
       },
       true},
      {"the corner's background flashing",
       [&](int frame) { corner->SetBackgroundColor(Color::Hex(frame % 2 ? 0x4CC38A : 0x33303A)); }, false},
      {"the corner camera moving",
       [&](int frame) {
         // Slides the viewport left, from 0.6 to 0.37 over the 24 frames, so both the place it
         // leaves and the one it enters have to be right.
         corner->SetViewportRect({0.6f - 0.01f * frame, 0, 0.4f, 0.2f});
       },
       false},
      {"a camera drawing into a target each frame",
       [&](int frame) {
         into_target->SetEnabled(true);
         thing->SetLocalPosition({0.1f * frame, 1, 0});
       },
       false},
      {"a target drawn on demand",
       [&](int frame) {
         // Undoes what the change before it switched on; from here the target is drawn by the
         // Render call below and not by the frame.
         into_target->SetEnabled(false);
         thing->SetLocalPosition({-0.1f * frame, 1, 0});
         // Comes after the sprite has moved and before the frame runs, so the screen shows the
         // target with the sprite's new position.
         into_target->Render();
       },
       true},
  };
  for (const auto& change : changes) {
    const RenderSystem::FrameCounts before = render_->Counts();
    for (int frame = 0; frame < 24; ++frame) {
      change.step(frame);
      Frame::Run(1.0 / 60);
    }
    const RenderSystem::FrameCounts after = render_->Counts();
    EXPECT_EQ(after.mismatched, 0) << change.what;
    // Unlike in the test above, false makes no claim about the count here; such a change only has
    // to show the right pixels.
    if (change.in_part) {
      EXPECT_GT(after.partial, before.partial) << change.what;
    }
  }
  const Result<Image> shown = Graphics::ReadScreen();
  const Result<Image> whole = RenderSystem::Capture();
  ASSERT_TRUE(shown && whole);
  EXPECT_EQ(shown->pixels, whole->pixels);
}

TEST_F(PartialFrameTest, TheCheckFindsPixelsLeftStaleByADrawThatLandsOutsideItsTriangles) {
  // A shader that moves what it draws by a value of its own: no rectangle from the triangles can hold that.
  auto shader = Shader::FromSource("test/shifted", R"(
uniform mat4 _MatrixMVP;
uniform float _Shift;
#pass
#vertex
in vec3 a_position;
void main() { gl_Position = _MatrixMVP * vec4(a_position, 1.0) + vec4(_Shift, 0.0, 0.0, 0.0); }
#fragment
out vec4 o_color;
void main() { o_color = vec4(0.1, 0.2, 0.9, 1.0); }
)");
  ASSERT_TRUE(shader) << shader.message();
  Ref<Material> material = Material::Create(*shader);
  Ref<UIImage> image = Place(root_, "shifted", 170, 200, 20, 20)->AddComponent<UIImage>();
  // The image's rectangle is 20 units wide, but the shader draws it elsewhere, and the shift is
  // known to the material alone.
  image->SetMaterial(material);
  Settle();
  for (int frame = 0; frame < 4; ++frame) {
    // The clip space is 2 wide for 270 pixels, so each step of 0.1 moves the picture by 13.5
    // pixels; after four steps it is 54 pixels away, clear of its own rectangle.
    material->SetFloat("_Shift", 0.1f * (frame + 1));
    Frame::Run(1.0 / 60);
  }
  // Without a frame drawn in part there would be nothing to check, so this has to hold for the
  // next line to mean anything.
  EXPECT_GT(render_->Counts().partial, 0);
  // Here a difference is what the test wants: it shows that the zeros expected in the other tests
  // aren't a check that never fires.
  EXPECT_GT(render_->Counts().mismatched, 0);
}

}  // namespace
}  // namespace engine
