/*
 * Checks the tween helpers for popups, slides and flights, then node search, canvas depths,
 * layers, screen scaling, angles and text markup. A tween test calls the helper, reads the start
 * values it sets at once, steps frames of 1/60 s and reads the end values. Screen size, time scale
 * and running tweens are global, so tests set them before use or put them back. The last two tests
 * need no scene and run without the fixture.
 */
#include <gtest/gtest.h>

#include "engine/anim/tween.h"
#include "engine/core/layers.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/canvas_scaler.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui_fixture.h"
#include "framework/ui/screen_adapt_util.h"
#include "framework/ui/ui_adaptor.h"
#include "framework/ui/ui_math.h"
#include "framework/ui/ui_text_tools.h"
#include "framework/ui/ui_tools.h"
#include "framework/ui/ui_tween_helper.h"

namespace Game::UI {
namespace {

class UIToolsTest : public engine::UiTest {
 protected:
  // Many callbacks here capture locals of the test by reference, so a tween still running must not
  // live on into the next test.
  void TearDown() override {
    engine::Tweens::Clear();
    UiTest::TearDown();
  }
  engine::Ref<engine::Node> Panel(bool with_group) {
    engine::Ref<engine::Node> node = engine::Node::Create("panel", canvas);
    if (with_group) node->AddComponent<engine::CanvasGroup>();
    return node;
  }
};

TEST_F(UIToolsTest, PopupOpenScalesAloneWithoutAGroupOrMaskAndStillCompletes) {
  engine::Ref<engine::Node> panel = Panel(false);
  bool done = false;
  UITweenHelper::PopupOpen(panel, [&done] { done = true; });
  EXPECT_NEAR(panel->LocalScale().x, 0.7f, 1e-5f);
  // 16 steps are about 0.27 s, enough for the whole opening.
  Step(16);
  EXPECT_NEAR(panel->LocalScale().x, 1, 1e-4f);
  EXPECT_TRUE(done);
}

TEST_F(UIToolsTest, PopupOpenFadesTheGroupAndMaskInAndRunsThroughAPause) {
  engine::Ref<engine::Node> panel = Panel(true);
  engine::Ref<engine::Node> mask = engine::Node::Create("mask", canvas);
  engine::Ref<engine::Graphic> image = mask->AddComponent<engine::Graphic>();
  // With scaled time at a standstill, the fade can only finish if it runs on unscaled time.
  engine::Time::SetTimeScale(0);
  UITweenHelper::PopupOpen(panel, image, 0.6f, {});
  EXPECT_EQ(panel->GetComponent<engine::CanvasGroup>()->Alpha(), 0);
  Step(16);
  EXPECT_NEAR(panel->GetComponent<engine::CanvasGroup>()->Alpha(), 1, 1e-4f);
  EXPECT_NEAR(image->Alpha(), 0.6f, 1e-4f);
  // The scale is global, so it goes back to 1 for later tests. The checks above are EXPECTs, which
  // let this line run even after a failure.
  engine::Time::SetTimeScale(1);
}

TEST_F(UIToolsTest, PopupCloseLeavesTheScaleAtOneAndTheGroupFaded) {
  engine::Ref<engine::Node> panel = Panel(true);
  bool done = false;
  UITweenHelper::PopupClose(panel, [&done] { done = true; });
  Step(14);
  EXPECT_LT(panel->LocalScale().x, 0.95f);
  Step(4);
  EXPECT_TRUE(done);
  // Only the scale is put back: the group stays at alpha 0, so whoever shows the panel again has
  // to raise it, as PopupOpen does.
  EXPECT_EQ(panel->LocalScale(), glm::vec3(1));
  EXPECT_NEAR(panel->GetComponent<engine::CanvasGroup>()->Alpha(), 0, 1e-4f);
}

TEST_F(UIToolsTest, PopupClose2HidesTheTargetAndRestoresItsScaleAndTheMasksAlpha) {
  engine::Ref<engine::Node> panel = Panel(false);
  // Neither this scale nor the mask's 0.5 is a default, so a helper that reset them to 1 instead
  // of the remembered values would fail.
  panel->SetLocalScale({2, 2, 1});
  engine::Ref<engine::Graphic> image = engine::Node::Create("mask", canvas)->AddComponent<engine::Graphic>();
  image->SetAlpha(0.5f);
  UITweenHelper::PopupClose2(panel, image, {});
  Step(32);
  EXPECT_FALSE(panel->ActiveSelf());
  EXPECT_EQ(panel->LocalScale(), glm::vec3(2, 2, 1));
  EXPECT_FLOAT_EQ(image->Alpha(), 0.5f);
}

TEST_F(UIToolsTest, TheScreenSlidesStartAndEndWhereTheySayAndTheSlidesOutComeBackToTheCentre) {
  using Slide = engine::Sequence (*)(UITweenHelper::Target, UITweenHelper::Action);
  // The slides on the right take a graphic as well. These wrappers pass an empty one, and as they
  // capture nothing they convert to the same function pointer type as the other slides.
  const auto right_in = [](UITweenHelper::Target t, UITweenHelper::Action done) {
    return UITweenHelper::ScreenRightToCenter(t, {}, std::move(done));
  };
  const auto right_out = [](UITweenHelper::Target t, UITweenHelper::Action done) {
    return UITweenHelper::ScreenCenterToRight(t, {}, std::move(done));
  };
  struct Case {
    const char* name;
    Slide slide;
    glm::vec3 start;
    glm::vec3 end;
  };
  // Each panel begins at (5, 7, 0). Sideways slides keep y = 7 and replace x, the others keep x =
  // 5 and replace y. Of the slides out, the one to the right ends off screen at 1080, while the
  // left and bottom ones end back at the centre.
  const Case cases[] = {
      {"right in", right_in, {1080, 7, 0}, {0, 7, 0}},
      {"right out", right_out, {0, 7, 0}, {1080, 7, 0}},
      {"left in", &UITweenHelper::ScreenLeftToCenter, {-1080, 7, 0}, {0, 7, 0}},
      {"left out", &UITweenHelper::ScreenCenterToLeft, {0, 7, 0}, {0, 7, 0}},
      {"bottom in", &UITweenHelper::ScreenBottomToCenter, {5, -1920, 0}, {5, 0, 0}},
      {"bottom out", &UITweenHelper::ScreenCenterToBottom, {5, 0, 0}, {5, 0, 0}},
  };
  for (const Case& c : cases) {
    engine::Ref<engine::Node> panel = Panel(false);
    panel->SetLocalPosition({5, 7, 0});
    bool done = false;
    c.slide(panel, [&done] { done = true; });
    EXPECT_EQ(panel->LocalPosition(), c.start) << c.name;
    Step(9);
    // For the left and bottom slides out, start and end are equal, so this look after 9 of 21
    // steps is what shows that they move at all.
    EXPECT_NE(panel->LocalPosition(), c.start) << c.name << " moves";
    Step(12);
    EXPECT_TRUE(done) << c.name;
    EXPECT_EQ(panel->LocalPosition(), c.end) << c.name;
  }
}

TEST_F(UIToolsTest, TheSlideInFromTheRightFadesItsGraphicBackToItsAlpha) {
  engine::Ref<engine::Graphic> image = engine::Node::Create("mask", canvas)->AddComponent<engine::Graphic>();
  image->SetAlpha(0.5f);
  UITweenHelper::ScreenRightToCenter(Panel(false), image, {});
  // The helper takes the alpha it finds as its goal before it sets 0, so it has to be set before
  // the call.
  EXPECT_EQ(image->Alpha(), 0);
  Step(21);
  EXPECT_FLOAT_EQ(image->Alpha(), 0.5f);
}

TEST_F(UIToolsTest, AFlightStraightAboveItsStartMovesInALine) {
  engine::Ref<engine::Node> coin = Panel(false);
  coin->SetAnchoredPosition({100, 0});
  float most_off_line = 0;
  UITweenHelper::DoAnchorPathToTargetPos(coin, {100.5f, 600}, engine::Ease::Linear, {});
  for (int i = 0; i < 70; ++i) {
    Step();
    most_off_line = std::max(most_off_line, std::abs(coin->AnchoredPosition().x - 100));
  }
  // Start and target are 0.5 apart in x, so the coin may never leave the strip between them.
  // Stepping one frame at a time catches a bulge that the end position would hide.
  EXPECT_LE(most_off_line, 0.5f);
  EXPECT_NEAR(coin->AnchoredPosition().y, 600, 1e-3f);
  EXPECT_NEAR(coin->LocalScale().x, 0.8f, 1e-4f);
}

TEST_F(UIToolsTest, AFlightToTheSideFollowsAParabolaFromItsStart) {
  engine::Ref<engine::Node> coin = Panel(false);
  UITweenHelper::DoAnchorPathToTargetPos(coin, {400, 800}, 0, 0.5f, engine::Ease::Linear, {});
  Step(30);  // 0.2 s of pop, then 0.3 s of the flight.
  const glm::vec2 at = coin->AnchoredPosition();
  EXPECT_GT(at.x, 100);
  // The curve is y = 800 (x / 400)^2: at x = 200 the coin is at 200, a quarter of the height. The
  // check on x above rules out a coin still at the origin, which would fit too.
  EXPECT_NEAR(at.y, 800 * (at.x / 400) * (at.x / 400), 1);
}

TEST_F(UIToolsTest, TheLocalCurlsPassThroughTheirFixedPoints) {
  const auto left = UITweenHelper::LocalPath({0, 0, 0}, {100, 200, 0}, true);
  const auto right = UITweenHelper::LocalPath({0, 0, 0}, {100, 200, 0}, false);
  ASSERT_EQ(left.size(), 5u);
  const std::vector<glm::vec2> want_left{{4.84f, -40.74f}, {18.99f, -78.62f}, {41.05f, -110.78f}};
  const std::vector<glm::vec2> want_right{{195.01f, -41.19f}, {180.73f, -79.01f}, {158.56f, -111.06f}};
  // Point 0 is skipped and point 4 is the target, so i = 0 to 2 reads the three points between.
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(left[i + 1].x, want_left[i].x, 0.01f);
    EXPECT_NEAR(left[i + 1].y, want_left[i].y, 0.01f);
    EXPECT_NEAR(right[i + 1].x, want_right[i].x, 0.01f);
    EXPECT_NEAR(right[i + 1].y, want_right[i].y, 0.01f);
  }
  EXPECT_EQ(left.back(), glm::vec3(100, 200, 0));
}

TEST_F(UIToolsTest, DepthsAndDeepChildren) {
  engine::Ref<engine::Node> empty = Panel(false);
  // -1 means that no canvas was found, which keeps it apart from a real order of 0.
  EXPECT_EQ(UITools::GetTargetMaxPanelDepth(empty, true), -1);
  engine::Ref<engine::Node> deep = engine::Node::Create("x", engine::Node::Create("a", empty));
  engine::Ref<engine::Node> direct = engine::Node::Create("x", empty);
  // The child made first leads to a deeper x, yet the direct one wins: nearness counts before
  // sibling order.
  EXPECT_EQ(UITools::FindDeepChild(empty, "x"), direct);
  EXPECT_FALSE(UITools::FindDeepChild(empty, ""));
  engine::Ref<engine::Node> a = MakeCanvas("a", empty);
  a->GetComponent<engine::Canvas>()->SetOverrideSorting(true);
  a->GetComponent<engine::Canvas>()->SetSortingOrder(7);
  engine::Ref<engine::Node> b = MakeCanvas("b", empty);
  b->GetComponent<engine::Canvas>()->SetOverrideSorting(true);
  b->GetComponent<engine::Canvas>()->SetSortingOrder(3);
  EXPECT_EQ(UITools::GetTargetMaxPanelDepth(empty, false), 7);
  // Orders are dealt out anew from 40 in their old sequence, not shifted: 3 and 7 become 40 and
  // 41, not 40 and 44.
  UITools::SetTargetMinPanelDepth(empty, 40);
  EXPECT_EQ(b->GetComponent<engine::Canvas>()->SortingOrder(), 40);
  EXPECT_EQ(a->GetComponent<engine::Canvas>()->SortingOrder(), 41);
  EXPECT_EQ(UITools::GetPanelDepthMaxMin(empty, true, false), a);
  EXPECT_EQ(UITools::FindUIRoot(deep), canvas);
}

TEST_F(UIToolsTest, LayersGoDownTheHierarchyByNumberOrByAKnownName) {
  engine::Ref<engine::Node> top = Panel(false);
  engine::Ref<engine::Node> child = engine::Node::Create("child", top);
  const int ui = engine::Layers::NameToLayer("UI");
  // The checks below tell the layer from the default 0, so they would prove nothing if it were 0
  // itself.
  ASSERT_GT(ui, 0);
  for (std::string_view unknown : {"", "No Such Layer"}) {
    UITools::SetLayer(top, unknown);
    EXPECT_EQ(child->Layer(), 0) << unknown;
  }
  UITools::SetLayer(top, "UI");
  EXPECT_EQ(top->Layer(), ui);
  EXPECT_EQ(child->Layer(), ui);
  UITools::SetLayer(top, 0);
  EXPECT_EQ(child->Layer(), 0);
}

TEST_F(UIToolsTest, LengthsFollowTheTighterSideOfTheScreen) {
  engine::Screen::SetSize({1080, 2400});
  // The width fits at scale 1, which leaves 2400 units of height: 2400 / 1920 = 1.25.
  EXPECT_FLOAT_EQ(ScreenAdaptUtil::LengthFromHeight(100.0f), 125);
  EXPECT_FLOAT_EQ(ScreenAdaptUtil::LengthFromWidth(100.0f), 100);
  engine::Screen::SetSize({1080, 1920});
  EXPECT_FLOAT_EQ(ScreenAdaptUtil::LengthFromHeight(100.0f), 100);
  engine::Screen::SetSize({1536, 2048});
  // Here the height is tighter, at scale 2048 / 1920 = 1.0667. The width then spans 1536 / 1.0667
  // = 1440 units, and 1440 / 1080 = 1.3333 is the factor for widths.
  EXPECT_FLOAT_EQ(ScreenAdaptUtil::LengthFromHeight(100.0f), 100);
  EXPECT_EQ(ScreenAdaptUtil::LengthFromWidth(3), 4);  // 3 x 1.3333 = 4.0
}

TEST_F(UIToolsTest, TheAdaptorMatchesTheWidthOnNarrowScreensAndTheHeightOnWide) {
  engine::Ref<engine::CanvasScaler> scaler = canvas->AddComponent<engine::CanvasScaler>();
  engine::Screen::SetSize({1080, 2400});
  canvas->AddComponent<UIAdaptor>();
  // 1080 / 2400 = 0.45 is narrower than 1080 / 1920 = 0.5625. The match is set as soon as the
  // component is added, while a later change of size is picked up in a step.
  EXPECT_EQ(scaler->MatchWidthOrHeight(), 0);
  engine::Screen::SetSize({1536, 2048});
  Step();
  EXPECT_EQ(scaler->MatchWidthOrHeight(), 1);
}

TEST(UIMathTest, AnglesTurnClockwiseAndAreMeasuredFromUp) {
  const glm::vec2 turned = UIMath::Rotation({0, 1}, 90);
  EXPECT_NEAR(turned.x, 1, 1e-6f);
  EXPECT_NEAR(turned.y, 0, 1e-6f);
  EXPECT_NEAR(UIMath::GetAngleByVector({1, 0}), 90, 1e-4f);
  // Left gives 90 just as right does: the angle has no sign, so a caller has to find the side by
  // itself.
  EXPECT_NEAR(UIMath::GetAngleByVector({-1, 0}), 90, 1e-4f);
  EXPECT_NEAR(UIMath::GetAngleByVector({0, -2}), 180, 1e-4f);
  // The first two points span one line and the last two the other, here the diagonals of a square.
  EXPECT_EQ(UIMath::CalculateIntersection({0, 0}, {2, 2}, {0, 2}, {2, 0}), glm::vec2(1, 1));
}

TEST(UITextToolsTest, WrappersAndColourCodes) {
  EXPECT_EQ(UITextTools::AddStyleSymbol("Hi", true, true), "<b><i>Hi</i></b>");
  EXPECT_EQ(UITextTools::AddColorSymbol("Hi", engine::Color::Hex(0xFF74A8)), "<color=#FF74A8>Hi</color>");
  EXPECT_EQ(UITextTools::EncodeColor("Hi", engine::Color::Hex(0x6C8CFF)), "[c][6C8CFF]Hi[-][/c]");
  EXPECT_EQ(UITextTools::EncodeAlpha(0.5f), "80");
  // 0.5 x 255 = 127.5 is rounded up to 128, hex 80, so parsing gives about 0.502 and not the 0.5
  // that went in.
  EXPECT_NEAR(UITextTools::ParseAlpha("80"), 128.0f / 255, 1e-6f);
  EXPECT_EQ(UITextTools::HexTools::DecimalToHex8(0xAB), "AB");
}

}  // namespace
}  // namespace Game::UI
