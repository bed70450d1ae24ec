/*
 * Draws a screen, a dialog and achievement art from the real theme and parts, then compares single
 * pixels with the theme's colours. The fixture copies the shipped resources to a temporary folder
 * and adds two layouts, so windows defined here open through the window manager like others. Tests
 * show a window, step frames until its animation has passed, take a shot and read points from it.
 * Coordinates count from the bottom left of a 1080 by 1920 screen, and follow from the positions
 * in the two layouts.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/input.h"
#include "engine/io/resources.h"
#include "engine/look_fixture.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/graphics/ui_image.h"
#include "framework/extensions/method_extensions.h"
#include "framework/ui/radio_button.h"
#include "framework/ui/ui_camera.h"
#include "framework/ui/ui_tween_helper.h"
#include "framework/windows/ui_manager.h"
#include "framework/windows/ui_res_path.h"
#include "framework/windows/window_animation.h"

namespace Game::UI {
namespace {

namespace fs = std::filesystem;

/// A full screen built of the shared parts (which carry the translating component of the widget kit, so these looks
/// are tried with the whole window level): the title bar and two cards on paper.
class LookScreen final : public BaseWindow {
 public:
  UI_RES_PATH("UI/Look/LookScreen");
  int backs = 0;

 protected:
  void OnInitProperty(UIWindowProperty& property) override { property.windowType = UIWindowType::Normal; }
  // Counts the key instead of closing, so a test can tell whether the screen received it.
  void OnAndroidBackDown() override { ++backs; }
};

/// A dialog built of the shared parts, that pops open over a black mask and leaves on the back key.
class LookDialog final : public BaseWindow, public IWindowAnimation {
 public:
  UI_RES_PATH("UI/Look/LookDialog");

  // The window stays locked until onComplete is called, so it has to be handed on to the tween.
  // The 0.6 is the mask's darkness, which leaves 40 % of what lies behind.
  void EnterAnimation(const UIWindowContextData&, Action onComplete) override {
    UITweenHelper::PopupOpen(GetNode().FindChild("panel"), BgMask(), 0.6f, std::move(onComplete));
  }
  void ExitAnimation(const UIWindowContextData&, Action onComplete) override {
    UITweenHelper::PopupClose(GetNode().FindChild("panel"), BgMask(), std::move(onComplete));
  }

 protected:
  void OnInitProperty(UIWindowProperty& property) override {
    property.windowType = UIWindowType::Popup;
    property.bgMaskMode = UIWindowBgMaskMode::Black;
  }
  void OnAndroidBackDown() override { Hide(); }
  // Other buttons of the dialog are ignored, so pressing btn_watch or btn_later leaves it open.
  void OnClickButton(engine::Ref<engine::Node> button) override {
    if (button->Name() == "btn_close") Hide();
  }
};

// The layouts name both classes in their class attribute, so the engine has to know them by name.
ENGINE_COMPONENT(LookScreen);
ENGINE_COMPONENT(LookDialog);

// The tests' points depend on these numbers. The daily card is 936 wide and centred, so it spans
// 72 to 1008 across; 228 below the top and 360 high, it spans 1332 to 1692 upwards. Moving a card,
// the button or the switch means working the points out again.
constexpr const char* kScreen = R"(<Canvas class="LookScreen" anchor="stretch" override_sorting="true">
  <Image name="paper" anchor="stretch" style="paper"/>
  <include path="ui/parts/title_bar"><set id="lb_title" text="My Works"/></include>
  <Node id="card_daily" anchor="top" pos="0 -228" size="936 360">
    <include path="ui/parts/card" anchor="stretch"/>
    <Label style="heading" anchor="top-left" pos="48 -48" size="600 60" horizontal="Left" text="Today's picture"/>
    <Label style="caption" anchor="top-left" pos="48 -120" size="600 48" horizontal="Left" text="A fox in the meadow"/>
    <include path="ui/parts/button_primary" id="btn_paint" anchor="bottom-right" pivot="0.5 0.5" pos="-216 102"
             size="336 108">
      <set id="lb_text" text="Paint"/>
    </include>
  </Node>
  <Node id="card_settings" anchor="top" pos="0 -636" size="936 168">
    <include path="ui/parts/card" anchor="stretch"/>
    <Label style="body" anchor="left" pos="48 0" size="600 60" horizontal="Left" text="Music"/>
    <include path="ui/parts/switch" id="switch_music" anchor="right" pos="-48 0"/>
  </Node>
</Canvas>)";

// The id "panel" is looked up by both animations, among the root's direct children, and
// "btn_close" is the name that the click handler compares. Renaming either breaks the dialog
// without a compile error.
constexpr const char* kDialog = R"(<Canvas class="LookDialog" anchor="stretch" override_sorting="true">
  <Node id="panel" size="864 960" class="CanvasGroup">
    <include path="ui/parts/dialog" anchor="stretch"/>
    <Label id="lb_title" style="title" anchor="top" pos="0 -60" size="720 84" text="Out of hints"/>
    <Label id="lb_icon" style="icon" anchor="top" pos="0 -168" size="144 144" font_size="120" color="gold"
           text="&#xE0F0;"/>
    <Label id="lb_body" style="body muted" anchor="top" pos="0 -336" size="720 240" wrap="true"
           text="Watch a short video for three more hints, or keep painting without them."/>
    <include path="ui/parts/button_primary" id="btn_watch" anchor="bottom" pos="0 156">
      <set id="lb_text" text="Watch video"/>
    </include>
    <include path="ui/parts/button_secondary" id="btn_later" anchor="bottom" pos="0 36" size="600 108">
      <set id="lb_text" text="Not now"/>
    </include>
    <include path="ui/parts/button_icon" id="btn_close" anchor="top-right" pos="-24 -24"/>
  </Node>
</Canvas>)";

/// The look screens of this file, over a copy of the real theme and parts.
class WindowLookTest : public engine::LookTest {
 protected:
  void PrepareResources() override {
    // The process id keeps runs that go on at the same time apart. Ids come round again, so a
    // folder left by an earlier run is removed first.
    root_ = fs::temp_directory_path() / ("veyrin-look-" + std::to_string(getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_);
    // Copied while the root is still the shipped folder; SetRoot comes last, once the copy and the
    // two layouts are in place.
    fs::copy(engine::Resources::Root() / "ui", root_ / "ui", fs::copy_options::recursive);
    fs::create_directories(root_ / "ui/look");
    // Answers to the window path UI/Look/LookScreen, so the file name has to be its lower-case
    // form with underscores. Each stream is a temporary that closes with its statement, before a
    // window loads the layout.
    std::ofstream(root_ / "ui/look/look_screen.xml") << kScreen;
    std::ofstream(root_ / "ui/look/look_dialog.xml") << kDialog;
    engine::Resources::SetRoot(root_);
  }
  void TearDown() override {
    LookTest::TearDown();
    // The path is empty if setup never got as far as choosing a folder.
    if (!root_.empty()) fs::remove_all(root_);
  }
  fs::path root_;
};

TEST_F(WindowLookTest, AScreenOfCardsAndADialogOverItsMaskLookAsTheThemeSays) {
  UIManager& manager = *UIManager::Instance();
  engine::Ref<LookScreen> screen = manager.ShowWindow<LookScreen>();
  ASSERT_TRUE(screen);
  Step(2);
  const engine::Image plain = Shot("look_screen");
  // At x = 30 the point is left of the cards, which begin at 72, and so shows bare paper. The next
  // point is inside the daily card.
  EXPECT_TRUE(engine::Near(At(plain, 30, 600), {0xFB, 0xF8, 0xF4, 255}, 3)) << engine::Show(At(plain, 30, 600));
  EXPECT_TRUE(engine::Near(At(plain, 200, 1540), {255, 255, 255, 255}, 3)) << engine::Show(At(plain, 200, 1540));

  engine::Ref<LookDialog> dialog = manager.ShowWindow<LookDialog>();
  ASSERT_TRUE(dialog);
  EXPECT_TRUE(dialog->IsLock());
  // Six frames in, the dialog is caught half open for the picture; twenty more carry it past the
  // end of its animation and the lock.
  Step(6);
  Shot("look_dialog_opening");
  Step(20);
  EXPECT_FALSE(dialog->IsLock());
  const engine::Image masked = Shot("look_dialog");
  // The mask takes the paper down to 40 % of itself; the dialog's card stays white.
  const engine::Rgba paper = At(masked, 30, 600);
  // The paper colour is 251, 248, 244, and 0.4 of it comes to about 100, 99, 98.
  EXPECT_TRUE(engine::Near(paper, {100, 99, 98, 255}, 4)) << engine::Show(paper);
  EXPECT_TRUE(engine::Near(At(masked, 300, 1300), {255, 255, 255, 255}, 3)) << engine::Show(At(masked, 300, 1300));
  // The panel is 960 high around the middle of the screen, so its lower edge is at 960 - 480. The
  // button begins 156 above that, and 20 more reaches its face below the text.
  const engine::Rgba button = At(masked, 540, 960 - 480 + 156 + 20);
  EXPECT_TRUE(engine::Near(button, {0xFF, 0x74, 0xA8, 255}, 6)) << engine::Show(button);

  engine::Input::FeedKey(engine::Key::Escape, true);
  Step();
  engine::Input::FeedKey(engine::Key::Escape, false);
  Step(30);
  EXPECT_FALSE(manager.IsWindowShown<LookDialog>());
  EXPECT_EQ(screen->backs, 0);  // The dialog was on top: the screen never heard the key.
  const engine::Image after = Shot("look_after_back");
  // The paper has its full colour again, so the mask left together with the dialog.
  EXPECT_TRUE(engine::Near(At(after, 30, 600), {0xFB, 0xF8, 0xF4, 255}, 3)) << engine::Show(At(after, 30, 600));
}

TEST_F(WindowLookTest, AButtonAnswersAPressAndTheSwitchSlidesOn) {
  UIManager& manager = *UIManager::Instance();
  ASSERT_TRUE(manager.ShowWindow<LookScreen>());
  Step(2);
  // The button's centre is 216 in from the card's right edge and 102 above its lower one: 1008 -
  // 216 = 792 and 1332 + 102 = 1434. It is 336 wide and starts at 624, so x = 672 is 48 inside.
  const glm::vec2 paint{672, 1434};  // On the button, left of its text.
  const engine::Rgba resting = At(Shot("look_resting"), paint.x, paint.y);
  engine::Input::FeedMouseButton(engine::MouseButton::Left, true, paint);
  Step(12);
  const engine::Rgba pressed = At(Shot("look_pressed"), paint.x, paint.y);
  // Compares the green channel. A drop of more than 10 is a visible darkening, beyond small
  // differences in drawing.
  EXPECT_LT(pressed[1], resting[1] - 10) << engine::Show(pressed) << " after " << engine::Show(resting);
  engine::Input::FeedMouseButton(engine::MouseButton::Left, false, paint);
  Step(12);

  // The track beside the knob: on the right while off, on the left once on.
  const engine::Rgba off = At(Shot("look_switch_off"), 938, 1200);
  EXPECT_TRUE(engine::Near(off, {0xEC, 0xE7, 0xE1, 255}, 4)) << engine::Show(off);
  engine::Input::FeedMouseButton(engine::MouseButton::Left, true, {888, 1200});
  Step();
  engine::Input::FeedMouseButton(engine::MouseButton::Left, false, {888, 1200});
  // Takes the pointer off the switch, so its colour is read without the pointer resting on it.
  engine::Input::FeedMouseMove({540, 300});
  Step(16);
  const engine::Rgba on = At(Shot("look_switch_on"), 838, 1200);
  EXPECT_TRUE(engine::Near(on, {0xFF, 0x74, 0xA8, 255}, 4)) << engine::Show(on);
}

// The callback comes once a frame in both modes, but carries a texture only while the camera draws
// into a target. Listeners therefore have to accept an empty one.
TEST_F(WindowLookTest, TheUICameraCanDrawIntoATargetThatItPublishesForEffects) {
  UIManager& manager = *UIManager::Instance();
  ASSERT_TRUE(manager.ShowWindow<LookScreen>());
  engine::Ref<UICamera> camera = manager.uiCamera();
  ASSERT_TRUE(camera);
  int posts = 0;
  engine::Ref<engine::Texture> drawn;
  camera->onPostprocessCallback.Add(camera.Get(), [&](engine::Ref<engine::Texture> texture) {
    ++posts;
    drawn = texture;
  });
  Step();
  EXPECT_EQ(posts, 1);
  EXPECT_FALSE(drawn);
  camera->usePostprocessRT(true);
  Step();
  ASSERT_TRUE(drawn);
  EXPECT_EQ(drawn->Width(), 1080);
  EXPECT_EQ(engine::ShaderGlobals::GetTexture(UICamera::kPostprocessTexture), drawn);
  camera->usePostprocessRT(false);
  // Checked without another frame: switching the target off withdraws the global texture at once.
  EXPECT_FALSE(engine::ShaderGlobals::GetTexture(UICamera::kPostprocessTexture));
}

TEST_F(WindowLookTest, TheAchievementArtDrawsFromItsAtlases) {
  UIManager& manager = *UIManager::Instance();
  engine::Ref<LookScreen> screen = manager.ShowWindow<LookScreen>();
  ASSERT_TRUE(screen);
  const char* badges[] = {"_0016_皇冠填色大师", "_0004_连续登录", "_0007_花", "_0006_海洋", "_0012_曼陀罗"};
  const char* gems[] = {"Coloring Expert", "Welcome Back", "Old Hand", "Always in Mind", "Beauty Collector"};
  const engine::Color tints[] = {engine::Color::Hex(0xFF74A8), engine::Color::Hex(0x6C8CFF),
                                 engine::Color::Hex(0xFFC247), engine::Color::Hex(0x4CC38A),
                                 engine::Color::Hex(0xFF74A8)};
  // Five columns, 192 apart, run from -384 to 384 around the middle. Badges fill the upper row
  // from one atlas and gems the lower row from another.
  for (int i = 0; i < 5; ++i) {
    for (int row = 0; row < 2; ++row) {
      engine::Ref<engine::Node> node = engine::Node::Create("art", screen->NodeRef());
      node->SetAnchoredPosition({-384 + 192 * i, -360 - 216 * row});
      node->SetSizeDelta(row == 0 ? glm::vec2(168, 168) : glm::vec2(120, 120));
      engine::Ref<engine::UIImage> image = node->AddComponent<engine::UIImage>();
      // SetSprite reports whether the atlas has the name, so a renamed sprite fails here by name
      // and not just as a wrong pixel later.
      const bool found = row == 0 ? CFrameWork::MethodExtensions::SetSprite(image, badges[i], "ui_special")
                                  : CFrameWork::MethodExtensions::SetSprite(image, gems[i], "ui_main");
      EXPECT_TRUE(found) << (row == 0 ? badges[i] : gems[i]);
      if (row == 1) image->SetColor(tints[i]);  // The screens tint the gems with each achievement's colour.
    }
  }
  Step(2);
  const engine::Image shot = Shot("look_achievement_art");
  // The first badge's medallion is accent around its white crown; the first gem takes the tint it was given.
  const engine::Rgba medal = At(shot, 540 - 384, 960 - 360 - 48);  // Below the crown.
  EXPECT_TRUE(engine::Near(medal, {0xFF, 0x74, 0xA8, 255}, 8)) << engine::Show(medal);
  const engine::Rgba gem = At(shot, 540 - 384, 960 - 360 - 216 - 30);
  // The tint's red is 255 and its green 116, a gap of 139. Asking for 40 leaves room for the
  // shading in the art.
  EXPECT_GT(gem[0], gem[1] + 40) << engine::Show(gem);
}

}  // namespace
}  // namespace Game::UI
