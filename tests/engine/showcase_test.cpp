/*
 * Draws the showcase scene in a headless window and checks it by pixels, by the text layout and by
 * the state of its nodes. `SetUp` opens the window and installs the systems before it loads the
 * scene; the tests then run frames and look at a captured image or at nodes found by path under
 * `root_`. The fixed step of 1/60 s lets a frame count stand for a moment in the scene. Where no
 * graphics context can be had, the tests are skipped.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/particle_system.h"
#include "engine/anim/trail_renderer.h"
#include "engine/core/input.h"
#include "engine/core/routine.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/io/resources.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/render_target.h"
#include "engine/render/window.h"
#include "engine/scene/frame.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/ui_systems.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/layout/layout_rebuilder.h"
#include "engine/ui/widgets/button.h"
#include "render_fixture.h"

namespace engine {
namespace {

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;

/// The showcase scene, loaded as the game loads a scene, on a phone screen of the design size.
class ShowcaseTest : public testing::Test {
 protected:
  void SetUp() override {
    Time::Reset();
    Time::SetFixedStep(1.0 / 60);
    Screen::SetSize({kWidth, kHeight});
    Input::Reset();
    EventSystem::Reset();
    LayoutRebuilder::Reset();
    // The window has to be as large as the screen set above, since the tests read pixels at layout
    // coordinates. A skip leaves `SetUp` here, but `TearDown` still runs, with `window_` empty.
    auto window = Window::Open({.size = {kWidth, kHeight}, .headless = true, .frame_rate = 0});
    if (!window) GTEST_SKIP() << "no OpenGL ES 3.0 context here, so nothing to draw with: " << window.message();
    window_ = std::move(*window);
    InstallUISystems();
    RenderSystem::Install();
    Resources::Install();
    const Status loaded = Scenes::LoadNow("showcase");
    ASSERT_TRUE(loaded) << loaded.message();
    root_ = Scenes::Find("Showcase");
    ASSERT_TRUE(root_);
  }

  void TearDown() override {
    Scenes::Clear();
    Frame::Clear();
    Routines::Clear();
    Resources::UnloadAll();
    DestroyAllKept();
    EventSystem::Reset();
    LayoutRebuilder::Reset();
    // Last, because the scene and assets released above may own graphics objects, which need the
    // context while they are freed.
    window_.reset();
  }

  static void Run(int frames) {
    for (int i = 0; i < frames; ++i) Frame::Run(1.0 / 60);
  }
  /// Runs frames and takes the screen.
  static Image Frames(int count) {
    Run(count);
    Result<Image> shot = RenderSystem::Capture();
    EXPECT_TRUE(shot) << shot.message();
    // A failed capture is reported and gives an empty image; the size checks in the drawing test
    // stop it before a pixel is compared.
    return shot ? *shot : Image{};
  }

  /// The pixel at a point measured from the screen's top-left corner, as the layout measures it.
  static Rgba At(const Image& image, int x, int y_from_top) { return PixelAt(image, x, kHeight - 1 - y_from_top); }

  Ref<Node> Find(std::string_view path) const { return root_->FindDescendant(path); }

  std::unique_ptr<Window> window_;
  Ref<Node> root_;
};

// The same values as the theme's palette; a change of the theme has to be made here as well.
constexpr Rgba kPaper{0xFB, 0xF8, 0xF4, 255};
constexpr Rgba kCard{255, 255, 255, 255};
constexpr Rgba kAccent{0xFF, 0x74, 0xA8, 255};
constexpr Rgba kLine{0xEC, 0xE7, 0xE1, 255};
constexpr Rgba kGold{0xFF, 0xC2, 0x47, 255};
constexpr Rgba kSuccess{0x4C, 0xC3, 0x8A, 255};

TEST_F(ShowcaseTest, EveryPartDrawsWhereTheLayoutPutsIt) {
  const Image shot = Frames(45);
  SaveShot(shot, "showcase");
  ASSERT_EQ(shot.width, kWidth);
  ASSERT_EQ(shot.height, kHeight);
  // The buttons' row: five of 172 from x 88, 96 high from y 296; sampled beside their labels.
  const Color pressed = Selectable::ColorBlock{}.pressed;
  // The tint multiplies the accent colour channel by channel: red 255, green 0x74 and blue 0xA8,
  // each times its factor and rounded. The factors come from the default colour block, so a change
  // of that default is followed.
  const Rgba pressed_accent{static_cast<int>(std::lround(255 * pressed.r)),
                            static_cast<int>(std::lround(0x74 * pressed.g)),
                            static_cast<int>(std::lround(0xA8 * pressed.b)), 255};
  // Points count from the top, and `At` turns them over: y 20 is row 1899. The buttons are read at
  // their middle, 296 + 96 / 2 = 344. The group's colour is gold at 0.4 over white: green 194 ×
  // 0.4 + 255 × 0.6 = 230.6, so 231, and blue 71 × 0.4 + 153 = 181.4, so 181. Entries that give no
  // tolerance get 2.
  const struct {
    const char* what;
    int x, y;
    Rgba expected;
    int tolerance = 2;
  } checks[] = {
      {"paper around the cards", 20, 20, kPaper},
      {"a card's face", 1000, 240, kCard},
      {"the normal button", 96, 344, kAccent},
      {"the pressed button, tinted", 462, 344, pressed_accent, 3},
      {"the chosen chip", 96, 448, kAccent},
      {"a chip left off", 416, 448, kLine},
      {"the slider's fill", 100, 576, kAccent},
      {"the slider's track past the handle", 440, 576, kLine},
      {"the filled ring, done", 503, 770, kSuccess},
      {"the filled ring, left to do", 423, 770, kLine},
      {"the group at 40 % over the card", 860, 790, {255, 231, 181, 255}},
      {"the badge sorted above the next card", 912, 668, kGold},
      {"a tile inside the list's viewport", 150, 1370, kPaper},
      {"below the viewport the content is clipped", 150, 1388, kCard},
      {"the live view's sky", 960, 1530, {0xE6, 0xEC, 0xFF, 255}},
  };
  for (const auto& check : checks) {
    const Rgba got = At(shot, check.x, check.y);
    EXPECT_TRUE(Near(got, check.expected, check.tolerance))
        << check.what << " at " << check.x << "," << check.y << ": " << Show(got) << ", not " << Show(check.expected);
  }
  // The grey image shows the flower's pink petals in greys.
  const Rgba grey = At(shot, 769, 780);
  // Equal channels alone would also fit the white card, hence the upper bound of 230.
  EXPECT_TRUE(grey[0] == grey[1] && grey[1] == grey[2] && grey[0] < 230) << Show(grey);
  // The skeleton's body, pink, in the stage and in the world that the live view shows.
  const Rgba bird = At(shot, 290, 1655);
  EXPECT_TRUE(bird[0] > 230 && bird[1] < 150) << "the UI skeleton: " << Show(bird);
  const Rgba flying = At(shot, 700 + 191, 1808 - 158);
  EXPECT_TRUE(flying[0] > 230 && flying[1] < 150) << "the world skeleton in the live view: " << Show(flying);
}

TEST_F(ShowcaseTest, TextShowsEveryCharacterAndTheLinkAnswers) {
  Run(2);
  Ref<Label> rich = Find("rich_text")->GetComponent<Label>();
  ASSERT_TRUE(rich);
  const TextLayout& layout = rich->Layout();
  ASSERT_EQ(layout.links, std::vector<std::string>{"terms"});
  EXPECT_TRUE(rich->GlyphAdvance(U'画') && rich->GlyphAdvance(U'∞')) << "the fonts have both";
  // The count comes to 30: the text has 37 characters, of which 7 are spaces. It must repeat the
  // label's visible text without markup.
  size_t drawn = 0;
  for (const char32_t c : std::u32string_view(U"Bold, italic, colour, a link, 画 and ∞")) drawn += c != U' ';
  EXPECT_EQ(layout.quads.size(), drawn) << "a quad for every character but the spaces";
  EXPECT_TRUE(layout.fits);

  const TextBox box = layout.link_boxes.front().box;
  // The link's box is in the label's own space, so its middle goes to the world and then through
  // the canvas to the screen point that the mouse input takes.
  const glm::vec3 world = rich->GetNode().TransformPoint({box.x + box.width / 2, box.y + box.height / 2, 0});
  const glm::vec2 point = Canvas::Of(rich->GetNode())->WorldToScreen(world);
  Input::FeedMouseButton(MouseButton::Left, true, point);
  Frames(1);
  // The link's colour stands in the label's markup, so the change shows in `Text()`: gold while
  // the button is down, the accent again once it is up.
  EXPECT_NE(rich->Text().find("#FFC247"), std::string::npos) << "held, the link turns gold";
  Input::FeedMouseButton(MouseButton::Left, false, point);
  Frames(1);
  EXPECT_NE(rich->Text().find("#FF74A8"), std::string::npos);
}

TEST_F(ShowcaseTest, ButtonsHoldTheirStatesAndTheMotionRuns) {
  using State = Selectable::SelectionState;
  const struct {
    const char* id;
    State state;
  } buttons[] = {{"btn_normal", State::Normal},
                 {"btn_highlighted", State::Highlighted},
                 {"btn_pressed", State::Pressed},
                 {"btn_selected", State::Selected},
                 {"btn_disabled", State::Disabled}};
  Run(30);
  for (const auto& button : buttons) {
    EXPECT_EQ(Find(button.id)->GetComponent<Button>()->CurrentSelectionState(), button.state) << button.id;
  }
  EXPECT_NE(Find("heart")->LocalScale().x, 1) << "the pulse";
  // The dots take turns, so one frame could find all of them low; the highest point of the three
  // over 90 frames, 1.5 s, is kept.
  float highest = 0;
  for (int frame = 0; frame < 90; ++frame) {
    Run(1);
    for (const char* dot : {"dot_1", "dot_2", "dot_3"}) highest = std::max(highest, Find(dot)->AnchoredPosition().y);
  }
  EXPECT_GT(highest, 20) << "the dots hop in turn";
  EXPECT_FALSE(Find("sparkles")->GetComponent<ParticleSystem>()->Particles().empty());
  EXPECT_GT(Scenes::Find("trail")->GetComponent<TrailRenderer>()->Points().size(), 4u);
  EXPECT_NE(Find("star")->LocalEulerAngles().z, 0) << "the keyframe clip";
  Ref<RawImage> live = Find("live_view")->GetComponent<RawImage>();
  ASSERT_TRUE(live->HasTexture());
  EXPECT_EQ(live->GetTexture()->Width(), 292) << "the live view's target is its size in pixels";
}

}  // namespace
}  // namespace engine
