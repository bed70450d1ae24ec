/*
 * Opens the sandbox's sheets, banner and note in a headless window and checks them by label text,
 * box geometry and the colours of single pixels. Step runs frames, and a screen needs a few of
 * them before its texts and pixels can be read. Taps go in as raw mouse input, and the outcome
 * comes back through a SandboxChoice shared with the sheet.
 */
#include <gtest/gtest.h>

#include <string>

#include "desktop/companion/sandbox/sandbox_screen.h"
#include "engine/core/input.h"
#include "engine/core/settings.h"
#include "engine/look_fixture.h"
#include "engine/scene/frame.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/label.h"

namespace desktop::companion {
namespace {

/// The sandbox's screens on the real theme and parts, drawn at half size in a headless window.
class SandboxScreenLookTest : public engine::LookTest {
 protected:
  // Press and release are fed in separate frames, so the interface sees the button go down before
  // it comes up.
  static void Tap(glm::vec2 point) {
    engine::Input::FeedMouseButton(engine::MouseButton::Left, true, point);
    Step();
    engine::Input::FeedMouseButton(engine::MouseButton::Left, false, point);
    Step();
  }
  // A missing node or label gives "(none)", so a failed comparison shows what was absent instead
  // of reading through null.
  static std::string TextOf(engine::Node& root, std::string_view name) {
    engine::Ref<engine::Node> node = root.FindDescendant(name);
    engine::Label* label = node ? node->GetComponent<engine::Label>().Get() : nullptr;
    return label ? label->Text() : std::string("(none)");
  }
};

TEST_F(SandboxScreenLookTest, ASheetSaysItIsASandboxAndATapChoosesItsOutcome) {
  // Each of the sandbox's native screens, as the companion fills it; the last button of each is tapped.
  struct Case {
    const char* shot;
    SandboxSheet sheet;
    glm::vec2 last_button;
    const char* last_outcome;
  };
  // The sheets have three, two and one buttons, so the last one sits at a different x each time:
  // 828, 684 and 540. A button's outcome can differ from its label: "Skip" reports "fail".
  const Case cases[] = {
      {"sandbox_payment",
       {"\uE8CC",
        "Weekly Premium",
        "$4.99\nThe sandbox's payment sheet: it takes no money, and nothing is charged whatever you choose.",
        "No money is taken",
        {{"Pay", "success"}, {"Fail", "fail"}, {"Cancel", "cancel"}}},
       {828, 612},
       "cancel"},
      {"sandbox_video",
       {"\uE039",
        "Rewarded video",
        "A short sandbox ad stands in for the video.",
        "No real ad is shown",
        {{"Finish", "complete"}, {"Skip", "fail"}}},
       {684, 612},
       "fail"},
      {"sandbox_message", {"\uE88E", "Saved", "The picture is in your album.", "", {{"OK", "ok"}}}, {540, 612}, "ok"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shot);
    // Shared with the sheet and empty until a button is chosen.
    SandboxChoice choice = std::make_shared<std::optional<std::string>>();
    engine::Ref<engine::Node> screen = SandboxScreen::ShowSheet(c.sheet, choice, 3);
    ASSERT_TRUE(screen);
    Step(2);
    EXPECT_EQ(TextOf(*screen, "lb_tag"), "SANDBOX");
    EXPECT_EQ(TextOf(*screen, "lb_title"), c.sheet.title);
    EXPECT_NE(TextOf(*screen, "lb_note").find("Ends by itself in 3 s"), std::string::npos);
    // The body's lines fit its box, which ends above the note: a price and its words never run into the small print.
    engine::Ref<engine::Node> body = screen->FindDescendant("lb_body");
    engine::Ref<engine::Node> note = screen->FindDescendant("lb_note");
    ASSERT_TRUE(body && note);
    EXPECT_LE(body->GetComponent<engine::Label>()->PreferredHeight(), body->Size().y);
    // Corner 1 of the note is its top and corner 0 of the body its bottom, with y growing upwards.
    EXPECT_LT(note->WorldCorners()[1].y, body->WorldCorners()[0].y);
    const engine::Image image = Shot(c.shot);
    // The card is white over the darkened game, and the sandbox tag wears the second colour.
    EXPECT_TRUE(engine::Near(At(image, 110, 1000), {255, 255, 255, 255}, 3)) << engine::Show(At(image, 110, 1000));
    EXPECT_TRUE(engine::Near(At(image, 408, 1386), {0x6C, 0x8C, 0xFF, 255}, 6)) << engine::Show(At(image, 408, 1386));
    EXPECT_LT(At(image, 30, 1800)[0], 140);
    // Nothing may be chosen before the tap, otherwise the outcome below would not prove that the
    // tap made it.
    EXPECT_FALSE(*choice);
    Tap(c.last_button);
    EXPECT_EQ(choice->value_or("(none)"), c.last_outcome);
    // The sheet has to go before the next case opens its own, or both would be on screen together.
    SandboxScreen::Close(screen);
    Step(2);
  }
}

TEST_F(SandboxScreenLookTest, TheBannerIsAsTallAsTheReportedHeightAndSaysItIsASandbox) {
  // The height is 192, so the pixel at 150 must lie on the white strip and the one at 230 outside
  // it.
  engine::Ref<engine::Node> banner = SandboxScreen::ShowBanner(192);
  ASSERT_TRUE(banner);
  Step(2);
  const engine::Image image = Shot("sandbox_banner");
  EXPECT_TRUE(engine::Near(At(image, 540, 150), {255, 255, 255, 255}, 3)) << engine::Show(At(image, 540, 150));
  EXPECT_TRUE(engine::Near(At(image, 44, 96), {0x6C, 0x8C, 0xFF, 255}, 6)) << engine::Show(At(image, 44, 96));
  EXPECT_FALSE(engine::Near(At(image, 540, 230), {255, 255, 255, 255}, 3)) << "the strip reaches above 192";
  SandboxScreen::Close(banner);
}

TEST_F(SandboxScreenLookTest, TheLineThatSaysWhereAFileWentGoesByItself) {
  engine::Ref<engine::Node> note = SandboxScreen::ShowNote("Saved to /home/player/Pictures/Veyrin/veyrin-1.jpg", 0.5);
  ASSERT_TRUE(note);
  Step(2);
  EXPECT_EQ(TextOf(*note, "lb_text"), "Saved to /home/player/Pictures/Veyrin/veyrin-1.jpg");
  // Taken while the note is still up; the 40 frames further down outlast its half second.
  const engine::Image image = Shot("sandbox_note");
  EXPECT_TRUE(engine::Near(At(image, 900, 1920 - 240), {255, 255, 255, 255}, 3)) << engine::Show(At(image, 900, 1680));
  Step(40);
  // The reference tests false once the node it points to has been destroyed, although nothing here
  // closed the note.
  EXPECT_FALSE(note) << "the line stays past its seconds";
}

}  // namespace
}  // namespace desktop::companion
