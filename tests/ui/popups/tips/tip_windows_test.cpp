/*
 * Checks when the quit, notification-setting and black-picture tips may show and what closing them
 * sets off. The window tests share a pattern: show the tip, step a second, click or press a key,
 * then read a counter that tells one call of the handler from none or two. The look test shows
 * these tips and the version update one after another for their shots.
 */
#include <gtest/gtest.h>

#include "common/events/payloads/ui_response_args.h"
#include "common/events/ui_response.h"
#include "device/notifications/push_manager.h"
#include "engine/core/input.h"
#include "engine/scene/node.h"
#include "ui/popups/popup_fixture.h"
#include "ui/popups/tips/tip_windows.h"

namespace Tessary::UI {
namespace {

using TipWindowsTest = PopupTest;

/// Counts the quit requests.
class QuitListener final : public engine::Object {
 public:
  int heard = 0;
  void OnQuit(const std::shared_ptr<ApplicationQuiteBtnClickArgs>&) { ++heard; }
};

TEST(QuitGameTipTest, TheCountdownShowsTheTimeLeftInTheDay) {
  const YTime::DateTime midnight = *YTime::DateTime::FromParts(2026, 3, 2);
  // The second argument is the end of the day. Counting back 13.5 hours from it gives 10:30 the
  // day before, so 13:30:00 is left.
  EXPECT_EQ(Panel_QuitGameTip::FormatRemaining(midnight.AddSeconds(-30), midnight), "00:00:30");
  EXPECT_EQ(Panel_QuitGameTip::FormatRemaining(midnight.AddHours(-13.5), midnight), "13:30:00");
}

TEST_F(TipWindowsTest, QuittingDoesNotWaitForTheCloseAnimation) {
  engine::Ref<Panel_QuitGameTip> tip = Manager().ShowWindow<Panel_QuitGameTip>();
  ASSERT_TRUE(tip);
  StepSeconds(1);
  auto listener = engine::New<QuitListener>();
  UIResponse::onApplicationQuitBtnClick.Add(listener.Get(), &QuitListener::OnQuit);
  Click(Find(*tip, "btn_ok"));
  // No time is stepped between the click and these checks, so a quit that waited for the animation
  // would fail here.
  EXPECT_FALSE(tip->IsShown());
  EXPECT_EQ(listener->heard, 1);
  // The event is static and outlasts this test, so the listener is taken off before its last
  // reference goes.
  UIResponse::onApplicationQuitBtnClick.RemoveAll(listener.Get());
}

TEST_F(TipWindowsTest, TheSettingsTipRunsItsHandlerOnceHoweverItCloses) {
  for (const char* how : {"closeBtn", "setNowBtn", "back"}) {
    // Fresh for each way of closing, and captured by reference, so the handler has to run before
    // this turn of the loop ends.
    int hidden = 0;
    engine::Ref<Panel_NotificationSettingTip> tip =
        Panel_NotificationSettingTip::ShowView(Panel_NotificationSettingTip::Source::settings, [&] { ++hidden; });
    ASSERT_TRUE(tip);
    StepSeconds(1);
    EXPECT_EQ(tip->source(), Panel_NotificationSettingTip::Source::settings);
    // Comparing the two char pointers directly would compare addresses, not text; the view
    // compares the text.
    if (std::string_view(how) == "back") {
      // The key stays down over one step so that a frame sees the press, and is released so that
      // it does not stay down for what follows.
      engine::Input::FeedKey(engine::Key::Escape, true);
      Step();
      engine::Input::FeedKey(engine::Key::Escape, false);
    } else {
      Click(Find(*tip, how));
    }
    StepSeconds(1);
    EXPECT_FALSE(tip->IsShown()) << how;
    EXPECT_EQ(hidden, 1) << how;
  }
  // Notifications were allowed all along, so nothing was asked of the system.
  EXPECT_FALSE(PushManager::IsAlreadyRequestPushPermission());
}

TEST_F(TipWindowsTest, TheBlackPictureTipComesOncePerPictureInARun) {
  int closed = 0;
  // An empty picture name is refused, and the count of 1 further down shows that its handler was
  // not run.
  EXPECT_FALSE(Panel_BlackPictureTipView::TryShowView("", [&] { ++closed; }));
  ASSERT_TRUE(Panel_BlackPictureTipView::TryShowView("dark_pic", [&] { ++closed; }));
  StepSeconds(1);
  Click(Find(*Manager().GetWindow<Panel_BlackPictureTipView>(), "okBtn"));
  StepSeconds(1);
  EXPECT_EQ(closed, 1);
  // A refused repeat drops its handler too: the count stays at 1.
  EXPECT_FALSE(Panel_BlackPictureTipView::TryShowView("dark_pic", [&] { ++closed; }));
  StepSeconds(1);
  EXPECT_EQ(closed, 1);
  // The record is kept by picture, so another name still gets its tip, here with an empty handler.
  EXPECT_TRUE(Panel_BlackPictureTipView::TryShowView("other_pic", {}));
}

TEST_P(PopupLookTest, Tips) {
  ASSERT_TRUE(Manager().ShowWindow<Panel_QuitGameTip>());
  StepSeconds(1);
  Shot("quit_game_tip");
  Manager().HideWindow<Panel_QuitGameTip>(false);
  ASSERT_TRUE(Manager().ShowWindow<Panel_VersionUpdate>());
  StepSeconds(1);
  Shot("version_update");
  Manager().HideWindow<Panel_VersionUpdate>(false);
  ASSERT_TRUE(Panel_NotificationSettingTip::ShowView(Panel_NotificationSettingTip::Source::auto_, {}));
  StepSeconds(1);
  Shot("notification_setting_tip");
  Manager().HideWindow<Panel_NotificationSettingTip>(false);
  ASSERT_TRUE(Panel_BlackPictureTipView::TryShowView("look_pic", {}));
  StepSeconds(1);
  Shot("black_picture_tip");
}

}  // namespace
}  // namespace Tessary::UI
