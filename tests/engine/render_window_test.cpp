#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include <SDL2/SDL.h>
#include <glm/gtc/epsilon.hpp>

#include "engine/render/gpu.h"
#include "engine/render/graphics.h"
#include "engine/render/render_system.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/ui_image.h"
#include "render_fixture.h"

namespace engine {
namespace {

TEST(WindowWithoutDisplay, IsRefusedInOneClearLine) {
  ::unsetenv("DISPLAY");
  ::unsetenv("WAYLAND_DISPLAY");
  // Without a runtime folder the display libraries print their own complaints, which must not join the line.
  ::unsetenv("XDG_RUNTIME_DIR");
  testing::internal::CaptureStderr();
  auto window = Window::Open({.headless = false});
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  ASSERT_FALSE(window);
  EXPECT_NE(window.message().find("no display"), std::string::npos) << window.message();
  EXPECT_EQ(window.message().find('\n'), std::string::npos) << window.message();
  EXPECT_FALSE(Gpu::Ready());
}

TEST(WindowSize, TakesTheScreensShapeAtItsHeightAndFitsTheDesktop) {
  const struct {
    glm::vec2 shape;
    glm::ivec2 room, size;
  } cases[] = {
      {{0, 0}, {1920, 1200}, {648, 1152}},        // no shape: the size as it stands
      {{1080, 1920}, {0, 0}, {648, 1152}},        // a phone, the desktop unknown
      {{1536, 2048}, {2560, 1440}, {864, 1152}},  // a tablet stands wider, not letterboxed
      {{1080, 2340}, {2560, 1440}, {532, 1152}},  // a notched phone stands narrower
      {{1536, 2048}, {1280, 800}, {540, 720}},    // a small desktop: scaled down with a margin
      {{2048, 1536}, {1000, 2400}, {900, 675}},   // wider than the room: the width decides
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Window::SizeFor({.size = {648, 1152}, .shape = c.shape}, c.room), c.size)
        << c.shape.x << "x" << c.shape.y;
  }
}

class WindowTest : public RenderTest {};

TEST_F(WindowTest, TheScreenIsLetterboxedIntoTheDrawable) {
  EXPECT_EQ(window_->DrawableSize(), glm::ivec2(270, 480));
  EXPECT_EQ(window_->ScreenViewport(), (IntRect{0, 0, 270, 480}));
  EXPECT_TRUE(Gpu::Ready());
  EXPECT_FALSE(Gpu::DeviceName().empty());
  EXPECT_FALSE(Window::Open({.headless = true})) << "one window at a time";

  // A wider screen than the window: bars above and below.
  Screen::SetSize({540, 480});
  EXPECT_EQ(window_->ScreenViewport(), (IntRect{0, 120, 270, 240}));
  const glm::vec2 top_left = window_->WindowToScreen({0, 120});
  EXPECT_TRUE(glm::all(glm::epsilonEqual(top_left, glm::vec2(0, 480), 1e-3f))) << top_left.x << "," << top_left.y;
  const glm::vec2 middle = window_->WindowToScreen({135, 240});
  EXPECT_TRUE(glm::all(glm::epsilonEqual(middle, glm::vec2(270, 240), 1e-3f)));

  // What is drawn fills the viewport.
  Ref<Canvas> canvas = Node::Create("canvas")->AddComponent<Canvas>();
  Ref<Node> paper = Node::Create("paper", canvas->NodeRef());
  paper->SetAnchors({0, 0}, {1, 1});
  paper->AddComponent<UIImage>()->SetColor(Color::kWhite);
  Frame::Run(1.0 / 60);  // Lays the canvas out.
  auto screen = RenderSystem::Capture();
  ASSERT_TRUE(screen) << screen.message();
  EXPECT_EQ(screen->height, 240);
  EXPECT_EQ(PixelAt(*screen, 0, 0), (Rgba{255, 255, 255, 255}));
  EXPECT_EQ(PixelAt(*screen, 269, 239), (Rgba{255, 255, 255, 255}));
}

TEST_F(WindowTest, ShowsItsBackgroundUntilTheFirstFrameIsDrawn) {
  const struct {
    std::optional<Color> background;
    Rgba pixel;
  } cases[] = {
      {std::nullopt, {251, 248, 244, 255}},  // the game's paper unless told otherwise
      {Color::Hex(0x6C8CFF), {108, 140, 255, 255}},
  };
  for (const auto& c : cases) {
    window_.reset();
    WindowOptions options{.size = {270, 480}, .headless = true, .frame_rate = 0};
    if (c.background) options.background = *c.background;
    auto window = Window::Open(options);
    ASSERT_TRUE(window) << window.message();
    window_ = std::move(*window);
    // Both buffers: the one the first frame is drawn over, and the one its swap brings back.
    for (int swap = 0; swap < 2; ++swap) {
      auto screen = Graphics::ReadScreen();
      ASSERT_TRUE(screen) << screen.message();
      EXPECT_EQ(PixelAt(*screen, 0, 0), c.pixel) << swap;
      EXPECT_EQ(PixelAt(*screen, 135, 240), c.pixel) << swap;
      window_->Present();
    }
  }
}

TEST_F(WindowTest, MinimisingRestoringAndClosingArriveAsWindowEventsAndStillReachInput) {
  const Uint32 id = SDL_GetWindowID(window_->Native());
  auto window_event = [id](Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = id;
    event.window.event = what;
    return event;
  };
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  for (SDL_Event event : {window_event(SDL_WINDOWEVENT_MINIMIZED), window_event(SDL_WINDOWEVENT_RESTORED),
                          window_event(SDL_WINDOWEVENT_FOCUS_LOST), window_event(SDL_WINDOWEVENT_CLOSE), quit}) {
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
  }
  int forwarded = 0;
  const std::vector<WindowEvent> events = window_->PollEvents([&forwarded](const SDL_Event&) { ++forwarded; });
  EXPECT_EQ(events, (std::vector<WindowEvent>{WindowEvent::Minimized, WindowEvent::Restored, WindowEvent::FocusLost,
                                              WindowEvent::CloseRequested, WindowEvent::CloseRequested}))
      << "SIGINT and SIGTERM arrive as the quit event";
  EXPECT_EQ(forwarded, 4) << "window events go on to input too, which lets go of the mouse when the focus goes";
}

}  // namespace
}  // namespace engine
