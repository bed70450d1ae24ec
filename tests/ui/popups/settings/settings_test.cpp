/*
 * Drives the settings page and the popups around it by clicks, direct calls and raised events,
 * then checks stored values, announced events and which windows remain shown. SettingsTest opens
 * the page and puts preferences and platform back after a test; AccountDeletionTest signs a player
 * in and holds the native answer until the test gives it; PopupLookTest cases repeat for each
 * device of its parameter. Plain tests cover the functions that only build a text or an address.
 * Animations advance when a test steps them, so a check made after a click usually needs a
 * StepSeconds first. Events and the data manager are shared by the tests, so handlers and sign-ins
 * must be undone.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "common/events/game_response_data.h"
#include "common/events/payloads/data_args.h"
#include "common/events/payloads/ui_bridge_args.h"
#include "common/events/payloads/ui_response_args.h"
#include "common/events/ui_bridge.h"
#include "common/events/ui_response.h"
#include "common/prefs/game_prefs.h"
#include "common/sound/game_sound_ctrl.h"
#include "engine/core/device.h"
#include "engine/core/settings.h"
#include "engine/io/preferences.h"
#include "engine/ui/events/pointer_event.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/graphics/ui_image.h"
#include "facades/data_manager/data_manager.h"
#include "facades/player/data_helper.h"
#include "framework/threading/main_loop.h"
#include "progress/login/player_login_proxy.h"
#include "ui/look_checks.h"
#include "ui/paint/ui_config_helper.h"
#include "ui/popups/account/account_info_component.h"
#include "ui/popups/account/panel_account_logout_tip.h"
#include "ui/popups/music/panel_music_choose.h"
#include "ui/popups/popup_fixture.h"
#include "ui/popups/prompts/panel_clear_cache_tip_view.h"
#include "ui/popups/prompts/panel_privacy_policy_tip_view.h"
#include "ui/popups/prompts/small_prompts.h"
#include "ui/popups/settings/panel_game_setting.h"
#include "ui/popups/tips/tip_windows.h"
#include "ui/widgets/feedback/feedback_fixture.h"
#include "ui/widgets/feedback/message_box.h"

// After the fixtures, whose names of the test library it would otherwise hide.
#include "support/test_sdk.h"

namespace Tessary::UI {
namespace {

using SettingType = SettingValueChangedArgs::SettingType;

// Fixture for the settings page and its neighbours. Preferences, platform and event handlers
// outlive a single test, so TearDown resets them before the base takes the rest down.
class SettingsTest : public FeedbackTest {
 protected:
  void TearDown() override {
    // The switch test's handler writes to a local vector by reference. Removing it here also
    // covers a test that an ASSERT ended early.
    UIBridge::onSettingValueChanged.RemoveAll(&listener);
    engine::Preferences::DeleteAll();
    // Tests here count on starting as Android; the delete-account test switches to iOS and back.
    engine::Device::SetPlatform(engine::RuntimePlatform::Android);
    FeedbackTest::TearDown();
  }

  // The second covers the page's enter animation, so callers can click at once. The result may be
  // empty if the page did not open, which is why several tests assert it first.
  engine::Ref<Panel_GameSetting> Open(GameSettingViewType type = GameSettingViewType::normal) {
    Panel_GameSetting::ShowView("gallery", type);
    StepSeconds(1);
    return Manager().GetWindow<Panel_GameSetting>();
  }
  static bool Shown() { return Manager().IsWindowShown<Panel_GameSetting>(); }
  // Reads the node the player sees, not the stored value, so that a test can compare the two.
  static bool SwitchOn(const engine::Component& page, const std::string& row) {
    return Find(page, row + "_on")->ActiveSelf();
  }

  // Serves only as the key under which handlers are added and later removed.
  engine::Object listener;
};

// Each row is clicked once, and the display, the preference and the event must agree. For example,
// item_HideColored starts off: after the click its "_on" node is active, the preference is 1 and
// the one event heard is hideColored with true.
TEST_F(SettingsTest, EachSwitchStoresItsValueTellsTheScreensAndShowsItAgainNextTime) {
  struct Row {
    std::string name;
    std::string_view key;
    SettingType type;
  };
  // The name is the stem of the row's nodes: "_btn" is the part to click and "_on" the part
  // visible while the switch is on.
  const std::vector<Row> rows = {
      {"item_AutoSwitch", UIConfigHelper::kAutoSwitchKey, SettingType::switchColor},
      {"item_HideColored", UIConfigHelper::kHideColoredKey, SettingType::hideColored},
      {"item_Vibrate", UIConfigHelper::kShakeKey, SettingType::shake},
      {"item_Sound", UIConfigHelper::kSoundKey, SettingType::sound},
      {"item_FillAnimation", UIConfigHelper::kFillAnimationKey, SettingType::fillAnimation},
      {"item_HighLightFlash", UIConfigHelper::kHighlightFlashKey, SettingType::highlightFlash}};
  std::vector<std::pair<SettingType, bool>> heard;
  UIBridge::onSettingValueChanged.Add(&listener, [&](const std::shared_ptr<SettingValueChangedArgs>& args) {
    heard.emplace_back(args->settingType, args->switchStatus);
  });

  engine::Ref<Panel_GameSetting> page = Open();
  ASSERT_TRUE(page);
  // A fresh install: hide coloured off, vibration and sound on.
  EXPECT_FALSE(SwitchOn(*page, "item_HideColored"));
  EXPECT_TRUE(SwitchOn(*page, "item_Vibrate"));
  EXPECT_TRUE(SwitchOn(*page, "item_Sound"));
  EXPECT_FALSE(Find(*page, "item_HideNumber")->ActiveSelf()) << "the hide-number row never shows";

  for (const Row& row : rows) {
    const bool before = SwitchOn(*page, row.name);
    // Emptied before each click, so the comparison below fails on a missing event, a repeated one
    // or one of another type.
    heard.clear();
    Click(Find(*page, row.name + "_btn"));
    EXPECT_EQ(SwitchOn(*page, row.name), !before) << row.name;
    // The default of -1 tells a value that was never written from a stored 0.
    EXPECT_EQ(Game::GamePrefs::GetInt(row.key, -1), before ? 0 : 1) << row.name;
    EXPECT_EQ(heard, (std::vector<std::pair<SettingType, bool>>{{row.type, !before}})) << row.name;
  }

  page->Hide();
  StepSeconds(1);
  ASSERT_FALSE(Shown());
  // Every listed switch now differs from its first state, so a page that showed defaults in place
  // of the stored values would fail the loop below.
  page = Open();
  for (const Row& row : rows) {
    EXPECT_EQ(SwitchOn(*page, row.name), Game::GamePrefs::GetInt(row.key, -1) == 1) << row.name << " read back";
  }
}

TEST_F(SettingsTest, TheNotificationRowOpensItsPromptAndFallsBackToOffWhenThePromptCloses) {
  engine::Ref<Panel_GameSetting> page = Open();
  engine::Ref<PaintSettingItem> row = Find(*page, "item_notifactionSwitch")->GetComponent<PaintSettingItem>();
  Click(row->ButtonNode());
  StepSeconds(1);
  engine::Ref<Panel_NotificationSettingTip> prompt = Manager().GetWindow<Panel_NotificationSettingTip>();
  // GetWindow can also return a window that has been hidden, so being shown is asked separately.
  ASSERT_TRUE(prompt && prompt->IsShown());
  EXPECT_EQ(prompt->source(), Panel_NotificationSettingTip::Source::settings);
  // The row goes on with the click itself, before the prompt has any result; closing the prompt
  // without one turns it off again.
  EXPECT_TRUE(row->Status()) << "on while the prompt asks";
  prompt->Hide();
  StepSeconds(1);
  EXPECT_FALSE(row->Status()) << "the row stores nothing";
}

TEST_F(SettingsTest, OnlyAQuickSwipeToTheLeftClosesThePage) {
  struct Swipe {
    glm::vec2 moved;
    double seconds;
    bool closes;
  };
  // The samples fence in the limits from both sides. Sixty to the left is enough and forty is not;
  // 0.8 s is quick enough and 1.0 s is not; the sideways move must exceed the vertical one, so 60
  // against 59 closes and 60 against 60 does not.
  for (const Swipe& swipe : {Swipe{{-60, 0}, 0.5, true}, Swipe{{60, 0}, 0.5, false}, Swipe{{-40, 0}, 0.5, false},
                             Swipe{{-60, 0}, 1.0, false}, Swipe{{-60, 60}, 0.5, false}, Swipe{{-60, -59}, 0.8, true}}) {
    engine::Ref<Panel_GameSetting> page = Open();
    ASSERT_TRUE(Shown());
    engine::PointerEventData pointer;
    pointer.press_position = {500, 900};
    pointer.position = pointer.press_position + swipe.moved;
    // The check does not only answer: when it accepts the swipe it also starts hiding the page,
    // which the next lines confirm.
    EXPECT_EQ(page->__CheckIsDragHide(swipe.seconds, pointer), swipe.closes)
        << swipe.moved.x << " " << swipe.moved.y << " in " << swipe.seconds;
    StepSeconds(1);
    EXPECT_EQ(Shown(), !swipe.closes);
    // A refused swipe leaves the page open; it is hidden so that the next sample starts from a
    // fresh one.
    if (Shown()) page->Hide(false);
    Step();
  }
}

TEST_F(SettingsTest, TheHideColouredGuideBlinksTheRowAndEndsWhite) {
  engine::Ref<Panel_GameSetting> page = Open(GameSettingViewType::hideColoredGuide);
  ASSERT_EQ(page->ViewType(), GameSettingViewType::hideColoredGuide);
  auto image = Find(*page, "item_HideColored")->GetComponent<engine::UIImage>();
  // The enter animation took part of the second already; the blink lasts 1.2 s from its end.
  EXPECT_TRUE(page->HideColoredAniRunning());
  // White has red at 1, so a value under 0.97 shows that the row is tinted in the middle of its
  // blink.
  EXPECT_LT(image->GetColor().r, 0.97f);
  // Longer than the whole 1.2 s blink, so it is over however much of it had already run.
  StepSeconds(1.5);
  EXPECT_FALSE(page->HideColoredAniRunning());
  EXPECT_FLOAT_EQ(image->GetColor().r, 1);
}

// Goes through the four combinations of platform and sign-in; only iOS with a signed-in player
// shows the row. The page is closed and opened again for each one, so the test makes no claim
// about a row changing while the page is up.
TEST_F(SettingsTest, TheDeleteAccountRowNeedsIosAndASignedInPlayer) {
  engine::Ref<Panel_GameSetting> page = Open();
  EXPECT_FALSE(Find(*page, "m_logoutBtn")->ActiveSelf()) << "Android, signed out";
  page->Hide(false);
  Step();
  engine::Device::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
  page = Open();
  EXPECT_FALSE(Find(*page, "m_logoutBtn")->ActiveSelf()) << "iOS, signed out";
  page->Hide(false);
  Step();

  // Hands the proxy a finished login as the SDK would, so no real sign-in is needed.
  FD::DataManager::Instance()->playerLoginProxy()->OnSDKLoginResult(LoginResultType::Success,
                                                                    {LoginPlatformType::Google, "u1"}, "");
  ASSERT_TRUE(DataHelper::IsPlayerLogined());
  page = Open();
  EXPECT_TRUE(Find(*page, "m_logoutBtn")->ActiveSelf()) << "iOS, signed in";
  page->Hide(false);
  Step();
  engine::Device::SetPlatform(engine::RuntimePlatform::Android);
  page = Open();
  EXPECT_FALSE(Find(*page, "m_logoutBtn")->ActiveSelf()) << "Android, signed in: the deletion would never answer";
  // The sign-in lives in the shared data manager and not in the page, so it is taken back here;
  // the account block test, for one, expects a signed-out player.
  DataHelper::PlayerLogout();
}

// ---- The account block ----------------------------------------------------------------------------------------

TEST_F(SettingsTest, TheAccountBlockInvitesToSignInAndFollowsTheManualSync) {
  engine::Ref<Panel_GameSetting> page = Open();
  // The block carries the name that the account guide looks for.
  engine::Ref<AccountInfoComponent> block = Find(*page, "SwitchRoot0")->GetComponent<AccountInfoComponent>();
  ASSERT_TRUE(block);
  EXPECT_TRUE(Find(*page, "noLoginPanel")->ActiveSelf());
  EXPECT_FALSE(Find(*page, "LoginedPanel")->ActiveSelf());
  EXPECT_EQ(Find(*page, "txt_unlogined")->GetComponent<engine::Label>()->Text(), "Sign in and Get Free Hints!");

  using Phase = ManualSyncProcessArgs::Phase;
  // Raises the event that reports the progress of a manual sync, so the test moves the block from
  // phase to phase without any sync running.
  const auto raise = [](Phase phase) {
    auto args = std::make_shared<ManualSyncProcessArgs>();
    args->phase = phase;
    GameResponse::Data::onManualSyncProcess(args);
  };
  raise(Phase::Start);
  EXPECT_EQ(block->SyncPhase(), AccountInfoComponent::UISyncPhase::Start);
  EXPECT_FALSE(block->CanShowSyncBtn());
  EXPECT_TRUE(Find(*page, "syncingObj")->ActiveSelf());
  GameResponse::Data::onManualSyncProcess(nullptr);
  EXPECT_EQ(block->SyncPhase(), AccountInfoComponent::UISyncPhase::Start) << "an empty event is ignored";
  for (Phase end : {Phase::Finish_Success, Phase::Finish_Failed}) {
    // Each round starts the sync anew; otherwise the second answer would find a sync that the
    // first had already ended, and would prove nothing.
    raise(Phase::Start);
    raise(end);
    EXPECT_NE(block->SyncPhase(), AccountInfoComponent::UISyncPhase::Start) << "either answer ends the sync";
  }
}

TEST_F(SettingsTest, ALongNameEndsInDotsWithinItsWidth) {
  engine::Ref<Panel_GameSetting> page = Open();
  engine::Label* label = Find(*page, "userName")->GetComponent<engine::Label>().Get();
  const float width = label->GetNode().Size().x;
  const std::string name = "Wilhelmina Amaranth Featherstonehaugh-Montgomery";
  const std::string cut = AccountInfoComponent::SubLongStrEndWithSpot(name, width, label);
  // At least one letter must stay before the dots. The check also guards the next line, where
  // subtracting 3 from a smaller size would wrap around and make substr throw.
  ASSERT_GT(cut.size(), 3u);
  EXPECT_EQ(cut.substr(cut.size() - 3), "...");
  // With position 0, rfind tries only the very start of the name, so a result of 0 means that the
  // cut text without its dots is a prefix.
  EXPECT_EQ(name.rfind(cut.substr(0, cut.size() - 3), 0), 0u) << "a start of the name";
  label->SetText(cut);
  // Measured on the label itself with the dots in place, so the dots have to fit in the width as
  // well.
  EXPECT_LE(label->PreferredWidth(), width);
  // With no room at all the result is empty, not bare dots; an empty name stays empty too.
  EXPECT_EQ(AccountInfoComponent::SubLongStrEndWithSpot(name, 0, label), "");
  EXPECT_EQ(AccountInfoComponent::SubLongStrEndWithSpot("", width, label), "");
}

TEST(AccountSyncTime, TodayShowsTheHourAndAnyOtherDayTheDate) {
  // The current time is passed in, which keeps the expected texts the same on whatever day the
  // test runs.
  const YTime::DateTime now = *YTime::DateTime::FromParts(2026, 12, 29, 18, 30, 0);
  EXPECT_EQ(AccountInfoComponent::FormatSyncTime(*YTime::DateTime::FromParts(2026, 12, 29, 7, 5, 0), now), "07:05");
  // Calendar days count, not elapsed hours: this moment is only 18 hours and 31 minutes before
  // now, yet it falls on the day before and so shows the date.
  EXPECT_EQ(AccountInfoComponent::FormatSyncTime(*YTime::DateTime::FromParts(2026, 12, 28, 23, 59, 0), now),
            "2026-12-28");
  EXPECT_EQ(AccountInfoComponent::FormatSyncTime(*YTime::DateTime::FromParts(2025, 12, 29, 18, 0, 0), now),
            "2025-12-29")
      << "the same day of another year";
}

// ---- Deletion ---------------------------------------------------------------------------------------------------

TEST_F(SettingsTest, ConfirmingTwiceRunsTheDeletionOnce) {
  int runs = 0;
  Panel_LogoutConfirmTip::ShowView([&runs] { ++runs; });
  StepSeconds(1);
  engine::Ref<Panel_LogoutConfirmTip> confirm = Manager().GetWindow<Panel_LogoutConfirmTip>();
  ASSERT_TRUE(confirm);
  // No step lies between the two clicks, so the second arrives before the window has had time to
  // go away. The callback must still run just once.
  Click(Find(*confirm, "btn2_ok"));
  Click(Find(*confirm, "btn2_ok"));
  StepSeconds(1);
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(Manager().IsWindowShown<Panel_LogoutConfirmTip>());

  Panel_LogoutConfirmTip::ShowView([&runs] { ++runs; });
  StepSeconds(1);
  // The reference from the first show is used again: the manager brings back the same window
  // object for the second one.
  Click(Find(*confirm, "btn2_no"));
  StepSeconds(1);
  EXPECT_EQ(runs, 1) << "No runs nothing";
}

/// The deletion page over a signed-in player, whose native side answers the deletion when the test says.
class AccountDeletionTest : public PopupTest {
 protected:
  // The test SDK goes in before the base set-up. The main loop must exist before any deletion,
  // because the worker that removes the player's files reports back through it.
  void SetUp() override {
    sdk = testing::InstallTestSdk();
    PopupTest::SetUp();
    Game::MainLoop::Init();
    FD::DataManager::Instance()->playerLoginProxy()->OnSDKLoginResult(LoginResultType::Success,
                                                                      {LoginPlatformType::Google, "u1"}, "");
    // Both handlers capture the fixture, so TearDown has to remove them before the fixture is
    // destroyed.
    UIBridge::onAccountLogoutFinish.Add(&listener, [this](const auto& args) { outcomes.push_back(args->success); });
    UIBridge::onAccountExit.Add(&listener, [this](const auto&) { ++exits; });
  }
  void TearDown() override {
    UIBridge::onAccountLogoutFinish.RemoveAll(&listener);
    UIBridge::onAccountExit.RemoveAll(&listener);
    PopupTest::TearDown();
  }
  /// Opens the page and confirms the deletion, which then waits for the native side.
  engine::Ref<Panel_AccountLogoutTip> Confirm() {
    // The page's button only opens the confirmation; its OK button is what starts the deletion. On
    // return the deletion waits in sdk->deletion for the test to answer it.
    Manager().ShowWindow<Panel_AccountLogoutTip>();
    StepSeconds(1);
    engine::Ref<Panel_AccountLogoutTip> page = Manager().GetWindow<Panel_AccountLogoutTip>();
    Click(Find(*page, "logoutBtn"));
    StepSeconds(1);
    Click(Find(*Manager().GetWindow<Panel_LogoutConfirmTip>(), "btn2_ok"));
    StepSeconds(1);
    return page;
  }
  // Gives an empty text unless a box is shown at this moment, so a box left hidden from an earlier
  // outcome is not mistaken for a new one.
  static std::string BoxTitle() {
    engine::Ref<Panel_MessageBox> box = Manager().GetWindow<Panel_MessageBox>();
    return box && box->IsShown() ? Find(*box, "lb_title")->GetComponent<engine::Label>()->Text() : "";
  }

  engine::Ref<testing::TestSdk> sdk;
  engine::Object listener;
  // One entry for each finish event, in order, true for a deletion that succeeded. Failures are
  // recorded here too, whereas exits counts only the events that the player left the account.
  std::vector<bool> outcomes;
  int exits = 0;
};

TEST_F(AccountDeletionTest, ThePageWaitsForTheAnswerThenClosesAndTellsTheOutcome) {
  engine::Ref<Panel_AccountLogoutTip> page = Confirm();
  EXPECT_TRUE(page->IsDeleting());
  EXPECT_TRUE(Find(*page, "loadingPanel")->ActiveSelf());
  // A click on the close button must have no effect between the confirmation and the answer.
  Click(Find(*page, "closeBtn"));
  StepSeconds(1);
  EXPECT_TRUE(page->IsShown()) << "it cannot be left while the deletion runs";
  ASSERT_TRUE(sdk->deletion);

  // The test plays the native side by calling the stored callback, so it decides both the moment
  // and the result.
  sdk->deletion({.success = false, .msg = "offline"});
  StepSeconds(1);
  EXPECT_FALSE(page->IsShown());
  EXPECT_EQ(BoxTitle(), "Delete Failed");
  EXPECT_EQ(outcomes, std::vector<bool>{false});
  EXPECT_EQ(exits, 0);
  EXPECT_TRUE(DataHelper::IsPlayerLogined()) << "a failed deletion keeps the account";
  // The failure box is cleared away, so the title read after the second attempt can only come from
  // that attempt.
  Manager().GetWindow<Panel_MessageBox>()->Hide(false);
  StepSeconds(1);

  page = Confirm();
  EXPECT_TRUE(page->IsDeleting());
  sdk->deletion({.success = true});
  // The player's files go on a worker, and the answer comes back to the main loop.
  for (int frame = 0; frame < 200 && page->IsDeleting(); ++frame) {
    // Stepping runs the main loop, while the real sleep gives the worker thread time, which
    // simulated seconds would not. At 200 rounds of 5 ms the wait ends after about a second of
    // sleep, so a lost answer fails the checks below and does not hang the test.
    Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  StepSeconds(1);
  EXPECT_FALSE(page->IsShown());
  EXPECT_EQ(BoxTitle(), "Account Deleted");
  EXPECT_EQ(outcomes, (std::vector<bool>{false, true}));
  // Still one in total: the failed attempt added an outcome but no exit.
  EXPECT_EQ(exits, 1);
  EXPECT_FALSE(DataHelper::IsPlayerLogined());
}

// ---- Cache clearing ---------------------------------------------------------------------------------------------

TEST(ClearCacheSize, KilobytesUpTo1025KilobytesThenWholeMegabytes) {
  EXPECT_EQ(Panel_ClearCache_Loading::FormatSize(0), "0KB");
  // Sizes are cut, not rounded, and the switch to megabytes comes at 1025 KB. 1,049,599 bytes is
  // just under 1025 x 1024, so it gives 1024KB, and one byte more gives 1MB. Likewise 5,000,000
  // bytes is about 4.77 MB and shows as 4MB.
  EXPECT_EQ(Panel_ClearCache_Loading::FormatSize(1'049'599), "1024KB");
  EXPECT_EQ(Panel_ClearCache_Loading::FormatSize(1'049'600), "1MB");
  EXPECT_EQ(Panel_ClearCache_Loading::FormatSize(5'000'000), "4MB");
}

TEST_F(SettingsTest, ClearingWithNothingFinishedSaysSoAndClosesByItself) {
  int refreshes = 0;
  UIBridge::onClearCache.Add(&listener, [&refreshes](const auto&) { ++refreshes; });
  Panel_ClearCacheTipView::ShowView();
  StepSeconds(1);
  engine::Ref<Panel_ClearCacheTipView> tip = Manager().GetWindow<Panel_ClearCacheTipView>();
  ASSERT_TRUE(tip);
  Click(Find(*tip, "okbtn"));
  StepSeconds(0.6);
  engine::Ref<Panel_ClearCache_Loading> loading = Manager().GetWindow<Panel_ClearCache_Loading>();
  ASSERT_TRUE(loading);
  // After 0.6 s the loading window must already show its result; the further 1.6 s below must
  // close it without a click.
  EXPECT_TRUE(loading->IsFinishShown());
  EXPECT_EQ(loading->FinishText(), "Cleared <color=#ff74a8>0KB</color>");
  // At least one event is wanted; the exact number is left open.
  EXPECT_GE(refreshes, 1);
  StepSeconds(1.6);
  EXPECT_FALSE(Manager().IsWindowShown<Panel_ClearCache_Loading>());
  // The handler refers to the local counter. The TearDown of SettingsTest names only
  // onSettingValueChanged, so a test that listens to another event removes its handler itself.
  UIBridge::onClearCache.RemoveAll(&listener);
}

// ---- Web pages --------------------------------------------------------------------------------------------------

TEST(PrivacyPages, TheFaqOfAFailedSubscriptionLandsOnThePlatformsSection) {
  using Location = Panel_PrivacyPolicyTipView::FAQ_Location_Type;
  ASSERT_TRUE(engine::Settings::DeclareText(
      R"({"web.site_host": {"value": "site.test"}, "web.faq_host": {"value": "faq.test"}})", "the test"));
  // A bare host name gets the https scheme in front and the page's path behind it.
  EXPECT_EQ(Panel_PrivacyPolicyTipView::TermsUrl(), "https://site.test/topic/terms");
  EXPECT_EQ(Panel_PrivacyPolicyTipView::PrivacyUrl(), "https://site.test/topic/privacy");
  EXPECT_EQ(Panel_PrivacyPolicyTipView::FaqUrl(Location::none), "https://faq.test");
  engine::Device::SetPlatform(engine::RuntimePlatform::Android);
  EXPECT_EQ(Panel_PrivacyPolicyTipView::FaqUrl(Location::subscribeFail), "https://faq.test#app-subscribe-fail-android");
  engine::Device::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
  EXPECT_EQ(Panel_PrivacyPolicyTipView::FaqUrl(Location::subscribeFail), "https://faq.test#app-subscribe-fail-ios");
  // A plain TEST has no fixture to restore the platform, so it is put back by hand.
  engine::Device::SetPlatform(engine::RuntimePlatform::Android);
  // A site that names its own scheme, as the local server's web site does, keeps it.
  ASSERT_TRUE(engine::Settings::Set("web.site_host", "http://127.0.0.1:8080/site"));
  // Neither a second scheme is added nor the host's own path lost.
  EXPECT_EQ(Panel_PrivacyPolicyTipView::PrivacyUrl(), "http://127.0.0.1:8080/site/topic/privacy");
}

}  // namespace
}  // namespace Tessary::UI

namespace Tessary::UI {
namespace {

// ---- Small prompts ----------------------------------------------------------------------------------------------

TEST_F(SettingsTest, HideNowLeadsToTheHideColouredSwitchAndTheOtherButtonsOnlyClose) {
  // The button that opens the settings comes last on purpose: the first two rounds need the
  // settings closed, and the checks after the loop need them open.
  for (const char* button : {"notNowBtn", "closeBtn", "hideNowBtn"}) {
    Manager().ShowWindow<Panel_HidePictureGuide>();
    StepSeconds(1);
    engine::Ref<Panel_HidePictureGuide> guide = Manager().GetWindow<Panel_HidePictureGuide>();
    ASSERT_TRUE(guide) << button;
    Click(Find(*guide, button));
    StepSeconds(1.5);
    EXPECT_FALSE(Manager().IsWindowShown<Panel_HidePictureGuide>()) << button;
    EXPECT_EQ(Shown(), std::string(button) == "hideNowBtn") << button;
  }
  engine::Ref<Panel_GameSetting> page = Manager().GetWindow<Panel_GameSetting>();
  EXPECT_EQ(page->ViewType(), GameSettingViewType::hideColoredGuide);
  // The page was reached from the guide, so it carries no name of a view to go back to, unlike a
  // page opened by Open.
  EXPECT_TRUE(page->FromView().empty());
}

// ---- Music ------------------------------------------------------------------------------------------------------

TEST_F(SettingsTest, MusicChangesOnlyOnConfirmAndNoMusicMutes) {
  std::vector<std::pair<int, bool>> heard;
  UIResponse::onMusicChange.Add(&listener, [&heard](const std::shared_ptr<MusicChangedArgs>& args) {
    heard.emplace_back(args->choosingMusicIndex, args->isGameMusicMute);
  });
  // Shows the panel afresh for each part of the test, so the choice it starts with comes from what
  // is in force and not from the last click.
  const auto open = [] {
    Manager().ShowWindow<Panel_MusicChoose>();
    StepSeconds(1);
    return Manager().GetWindow<Panel_MusicChoose>();
  };
  engine::Ref<Panel_MusicChoose> music = open();
  ASSERT_TRUE(music);
  const int before = music->ChoosingIndex();
  Click(Find(*music, "ConfirmBtn"));
  StepSeconds(1);
  EXPECT_TRUE(heard.empty()) << "confirming the same entry changes nothing";

  music = open();
  Click(Find(*music, "Item2"));
  EXPECT_EQ(music->ChoosingIndex(), 2);
  EXPECT_EQ(Find(*music, "itemsSelectFrame")->Parent()->Name(), "Item2") << "the frame moves behind the entry";
  engine::Ref<GameSoundCtrl> sound = GameSoundCtrl::Instance();
  ASSERT_TRUE(sound);
  // Picking an entry only starts a preview. The change is announced on confirm, so heard stays
  // empty up to that point.
  EXPECT_TRUE(sound->IsTryListeningMusic());
  EXPECT_EQ(sound->GetTryListeningMusicIndex(), 2);
  Click(Find(*music, "CloseBtn"));
  StepSeconds(1);
  EXPECT_TRUE(heard.empty()) << "closing keeps the music";
  EXPECT_FALSE(sound->IsTryListeningMusic()) << "closing ends the preview and the music from before comes back";
  EXPECT_EQ(sound->GetChoosingBGMusicIndex(), before);

  music = open();
  EXPECT_EQ(music->ChoosingIndex(), before);
  // Confirming the current entry would announce nothing, so a different one is picked: Item1 when
  // 0 is in force, otherwise Item0.
  Click(Find(*music, before == 0 ? "Item1" : "Item0"));
  Click(Find(*music, "ConfirmBtn"));
  StepSeconds(1);
  ASSERT_EQ(heard.size(), 1u);
  // Index 0 is the entry without music, so the mute flag must be true exactly then: (1, false) and
  // (0, true) both pass.
  EXPECT_EQ(heard[0].second, heard[0].first == 0);
  UIResponse::onMusicChange.RemoveAll(&listener);
}

TEST_P(PopupLookTest, TheSettingsListFillsTheScreenFromUnderItsTitleBar) {
  Panel_GameSetting::ShowView("gallery", GameSettingViewType::normal);
  StepSeconds(1);
  engine::Ref<Panel_GameSetting> page = Manager().GetWindow<Panel_GameSetting>();
  ASSERT_TRUE(page);
  const auto screen = page->GetNode().WorldCorners();
  // Corner 0 is at the bottom of a rectangle and corner 1 at its top.
  const auto list = Find(*page, "scrollView")->WorldCorners();
  const auto close = Find(*page, "closeBtn")->WorldCorners();
  EXPECT_NEAR(list[0].y, screen[0].y, 0.5f) << "the list reaches the bottom of the screen";
  EXPECT_LT(list[1].y, close[0].y) << "the list starts under the title bar";
  // Together with the line above this leaves a band of 72 units: with the button's lower edge at
  // 1800, the list must start between 1728 and 1800.
  EXPECT_GT(list[1].y, close[0].y - 72) << "with no empty band between the title bar and the list";
  // Across, the list keeps the design width widened as the account block and its guide are.
  EXPECT_NEAR(Find(*page, "scrollView")->Size().x, 1080 * Panel_GameSetting::GetScaleX_Horizontal(), 0.5f);
  Manager().HideWindow<Panel_GameSetting>(false);
}

TEST_P(PopupLookTest, TheSettingsTipHidesWhatItLiesOverWhole) {
  Panel_GameSetting::ShowView("gallery", GameSettingViewType::normal);
  StepSeconds(1);
  engine::Ref<Panel_GameSetting> page = Manager().GetWindow<Panel_GameSetting>();
  ASSERT_TRUE(page);
  Click(Find(*page, "tipBtn"));
  StepSeconds(0.5);
  // Saved without the reviewer's reading of a shot: the bubble lies over the page's buttons on purpose.
  auto pixels = camera_->TargetTexture()->ReadPixels();
  ASSERT_TRUE(pixels) << pixels.message();
  // The device's name is part of the file name, so the runs for different devices do not overwrite
  // each other.
  engine::SaveShot(*pixels, std::string("settings_tip_") + device_.name);
  engine::Ref<engine::Node> bubble = Find(*page, "tip_frame");
  // If the bubble were not up, the loop below would compare the texts with something nobody sees.
  ASSERT_TRUE(bubble && bubble->ActiveInHierarchy());
  const engine::Rect cover = WorldRect(*bubble);
  // A text half under the bubble would show a few stray letters beside it, as the sign-in title's "!" did.
  for (const engine::Ref<engine::Label>& label : page->GetNode().GetComponentsInChildren<engine::Label>()) {
    // The bubble's own texts lie inside it by design, and a text that is not visible cannot show
    // stray letters.
    if (label->GetNode().IsChildOf(*bubble) || !detail::Seen(*label)) continue;
    const engine::Rect text = DrawnTextRect(*label);
    // A text clear of the bubble is fine and so is one wholly covered; only a partial overlap
    // fails.
    if (detail::Overlap(text, cover)) {
      EXPECT_TRUE(detail::Inside(text, cover)) << label->GetNode().Name() << " '" << label->Text() << "' at "
                                               << detail::Describe(text) << " beside " << detail::Describe(cover);
    }
  }
  Manager().HideWindow<Panel_GameSetting>(false);
}

TEST_P(PopupLookTest, MusicChoose) {
  Manager().ShowWindow<Panel_MusicChoose>();
  StepSeconds(1);
  engine::Ref<Panel_MusicChoose> music = Manager().GetWindow<Panel_MusicChoose>();
  ASSERT_TRUE(music);
  // Picked before the shot, so that the picture includes the selection frame on a chosen entry.
  Click(Find(*music, "Item2"));
  Step();
  Shot("music_choose");
}

// ---- The deletion's result ----------------------------------------------------------------------------------------

TEST_F(SettingsTest, TheResultBoxKeepsItsOneButtonInsideTheCard) {
  auto content = std::make_shared<MessageBoxContent>();
  // With only an OK button the box uses the nodes named btn1, which the checks below measure.
  content->okBtnOnly = true;
  content->showCloseBtn = false;
  content->title = "Delete Failed";
  MessageBox::Show(content, false);
  Step(2);
  engine::Ref<Panel_MessageBox> box = Manager().GetWindow<Panel_MessageBox>();
  ASSERT_TRUE(box);
  const glm::vec2 button = Find(*box, "btn1_ok")->Size();
  const glm::vec2 root = Find(*box, "btn1_root")->Size();
  EXPECT_FLOAT_EQ(button.x, root.x) << "the button fills its place, not the screen";
  EXPECT_FLOAT_EQ(button.y, root.y);
  // Filling its root would prove little if the root itself were as wide as the screen, so the
  // button is also held against the card.
  EXPECT_LT(button.x, Find(*box, "content")->Size().x);
}

}  // namespace
}  // namespace Tessary::UI
