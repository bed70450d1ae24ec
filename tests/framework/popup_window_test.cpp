/*
 * Drives pop-up windows through the window manager frame by frame and checks the scale of the
 * panel, the alpha of the mask, the lock and the back key. SetUp writes one layout per window
 * class, ShowWindow brings the window up, and StepSeconds moves time on so that each assertion
 * reads a tween at a known moment. Card leaves all but its panel to the base class, and Notice
 * changes the band, mask and back key on top of that.
 */
#include <gtest/gtest.h>

#include "engine/scene/fields.h"
#include "engine/ui/graphics/graphic.h"
#include "framework/windows/popup_window.h"
#include "framework/windows/ui_res_path.h"
#include "window_fixture.h"

namespace Game::UI {
namespace {

/// A pop-up as most are: a card in the Popup band, with the base's tweens and back key.
class Card : public PopupWindow {
 public:
  UI_RES_PATH("UI/Test/Card");
  explicit Card(UIWindowType windowType = UIWindowType::Popup) : PopupWindow(windowType) {}
  void Bind(engine::Fields& fields) override { fields("panel", panel); }

  engine::Ref<engine::Node> panel;

 protected:
  engine::Ref<engine::Node> PopupPanel() const override { return panel; }
};

/// One of another band, with a lighter mask and a back key of its own.
class Notice final : public Card {
 public:
  UI_RES_PATH("UI/Test/Notice");
  Notice() : Card(UIWindowType::Popup2) {}

  static constexpr float kMaskAlpha = 0.3f;
  int backs = 0;

 protected:
  // Only the alpha is replaced, after the base call so that it has the last word; the mask mode
  // stays as the base leaves it, which the test reads as Black.
  void OnInitProperty(UIWindowProperty& property) override {
    Card::OnInitProperty(property);
    property.bgMaskAlpha = kMaskAlpha;
  }
  // The base version is not called, so a back press is counted and the window stays shown.
  void OnAndroidBackDown() override { ++backs; }
};

// Registered by name, since the layouts written in SetUp name these classes in their class
// attribute.
ENGINE_COMPONENT(Card);
ENGINE_COMPONENT(Notice);

class PopupWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    for (auto [file, type] : {std::pair{"card", "Card"}, std::pair{"notice", "Notice"}}) {
      Write(std::string("ui/test/") + file + ".xml", std::string(R"(<Canvas class=")") + type + R"(" anchor="stretch"
        override_sorting="true">
  <Node id="panel" size="600 400"/>
</Canvas>)");
    }
  }
  // Rounds to the nearest frame at 60 a second: 0.35 s gives 21. Without the added 0.5, a product
  // just under a whole number would lose a frame in the cast.
  static void StepSeconds(double seconds) { Step(static_cast<int>(seconds * 60 + 0.5)); }
  static float Scale(const engine::Ref<engine::Node>& node) { return node->LocalScale().x; }
  static float MaskAlpha(const BaseWindow& window) { return window.BgMask()->GetColor().a; }
};

TEST_F(PopupWindowTest, ThePanelGrowsPastItsSizeAndSettlesWhileTheMaskFadesIn) {
  engine::Ref<Card> card = Manager().ShowWindow<Card>();
  ASSERT_TRUE(card);
  EXPECT_EQ(card->WindowProperty().windowType, UIWindowType::Popup);
  EXPECT_EQ(card->WindowProperty().bgMaskMode, UIWindowBgMaskMode::Black);
  EXPECT_TRUE(card->IsLock());
  EXPECT_FLOAT_EQ(Scale(card->panel), 0.5f);
  EXPECT_FLOAT_EQ(MaskAlpha(*card), 0);

  StepSeconds(0.3);  // The top of the swell.
  EXPECT_NEAR(Scale(card->panel), 1.1f, 0.02f);
  EXPECT_NEAR(MaskAlpha(*card), 0.6f, 0.02f);
  EXPECT_TRUE(card->IsLock());

  // 0.55 s since the show in all.
  StepSeconds(0.25);
  EXPECT_FLOAT_EQ(Scale(card->panel), 1);
  EXPECT_FALSE(card->IsLock());
}

TEST_F(PopupWindowTest, TheCloseShrinksThePanelAwayAndLeavesItReadyForTheNextOpen) {
  engine::Ref<Card> card = Manager().ShowWindow<Card>();
  StepSeconds(0.6);
  Manager().HideWindow<Card>();
  StepSeconds(0.35);  // Past the swell, shrinking.
  EXPECT_TRUE(card->IsLock());
  EXPECT_LT(Scale(card->panel), 0.9f);
  EXPECT_LT(MaskAlpha(*card), 0.6f);

  StepSeconds(0.2);
  EXPECT_FALSE(card->IsShown());
  // The window is hidden, yet scale and alpha are back at their resting values; left shrunk, the
  // next open would start from them.
  EXPECT_FLOAT_EQ(Scale(card->panel), 1);
  EXPECT_FLOAT_EQ(MaskAlpha(*card), 0.6f);

  Manager().ShowWindow<Card>();
  // The reference was taken before the hide, so this also relies on the second show using the same
  // window again.
  EXPECT_TRUE(card->panel->ActiveSelf());
  StepSeconds(0.6);
  EXPECT_FLOAT_EQ(Scale(card->panel), 1);
  EXPECT_FLOAT_EQ(MaskAlpha(*card), 0.6f);
}

TEST_F(PopupWindowTest, TheBackKeyClosesAShownPopUpButNotOneStillOpening) {
  engine::Ref<Card> card = Manager().ShowWindow<Card>();
  PressBack();  // Locked while it opens: the hide is refused.
  StepSeconds(0.6);
  EXPECT_TRUE(Manager().IsWindowShown<Card>());

  PressBack();
  // The manager stops counting the window as shown when the hide begins; the window itself stays
  // locked until its exit animation has ended.
  EXPECT_FALSE(Manager().IsWindowShown<Card>());
  EXPECT_TRUE(card->IsLock()) << "closing with the exit animation";
  StepSeconds(0.6);
  EXPECT_FALSE(card->IsShown());
}

TEST_F(PopupWindowTest, AWindowMayTakeAnotherBandAndAddToItsPropertyAndBackKey) {
  engine::Ref<Notice> notice = Manager().ShowWindow<Notice>();
  EXPECT_EQ(notice->WindowProperty().windowType, UIWindowType::Popup2);
  EXPECT_EQ(notice->WindowProperty().bgMaskMode, UIWindowBgMaskMode::Black);
  StepSeconds(0.6);
  EXPECT_FLOAT_EQ(MaskAlpha(*notice), Notice::kMaskAlpha);

  PressBack();
  EXPECT_EQ(notice->backs, 1);
  EXPECT_TRUE(Manager().IsWindowShown<Notice>());
}

}  // namespace
}  // namespace Game::UI
