/*
 * Checks two debug tools: the list for choosing a test language, and the overlay whose controls
 * come and go with painting. The language panel is driven by clicks on its items and checked
 * against the stored preference. The overlay is driven by the paint events and by closing the
 * settings window. Both use one fixture, which installs the test SDK first and wipes the
 * preferences afterwards.
 */
#include <gtest/gtest.h>

#include <set>

#include "common/prefs/game_prefs.h"
#include "engine/core/device.h"
#include "engine/io/preferences.h"
#include "ui/popups/debug/panel_language_test.h"
#include "ui/widgets/feedback/feedback_fixture.h"
// After the fixture, whose base it would otherwise shadow.
#include "support/test_sdk.h"  // NOLINT

namespace Tessary::UI {
namespace {

class LanguageTestPanelTest : public FeedbackTest {
 protected:
  void SetUp() override {
    // Text preferences live in the SDK's store.
    Tessary::testing::InstallTestSdk();
    // Runs after the SDK is installed, so the store is already there for whatever the base set-up
    // does.
    FeedbackTest::SetUp();
  }
  void TearDown() override {
    // Keeps a language recorded by one test from reaching the next.
    engine::Preferences::DeleteAll();
    FeedbackTest::TearDown();
  }
};

TEST_F(LanguageTestPanelTest, TheCurrentLanguageComesFirstOnceAndAChoiceIsOnlyRecorded) {
  Manager().ShowWindow<Panel_LanguageTest>();
  StepSeconds(0.5);
  engine::Ref<Panel_LanguageTest> panel = Manager().GetWindow<Panel_LanguageTest>();
  ASSERT_TRUE(panel);
  const auto& items = panel->Items();
  ASSERT_FALSE(items.empty());
  EXPECT_EQ(items.front()->Language(), engine::SystemLanguage::English);
  EXPECT_TRUE(items.front()->IsSelected());
  std::set<engine::SystemLanguage> seen;
  // Inserting into the set reports false for a language that is already there, so a repeat fails
  // at its own item.
  for (const auto& item : items) EXPECT_TRUE(seen.insert(item->Language()).second) << "listed twice";
  // The current language may be missing from the device's list and is then added in front: 10
  // device languages give 11 items, and 10 if the current one is among them.
  EXPECT_EQ(items.size(),
            engine::Device::Languages().size() + (seen.size() > engine::Device::Languages().size() ? 1 : 0));

  Panel_LanguageTest::LanguageItem& french = *items[2];
  // The choice moves the mark, so only one of the two items stays selected. The expected name
  // comes from the item's own language, so the check holds for whichever language stands third.
  french.OnBtnClick();
  EXPECT_TRUE(french.IsSelected());
  EXPECT_FALSE(items.front()->IsSelected());
  EXPECT_EQ(Game::GamePrefs::GetString(Panel_LanguageTest::kTestLanguageKey),
            engine::Device::LanguageName(french.Language()));
}

}  // namespace
}  // namespace Tessary::UI

#include "common/events/game_response_paint.h"
#include "common/events/payloads/paint_args.h"
#include "common/global/global_data.h"
#include "ui/popups/debug/panel_test.h"
#include "ui/popups/settings/panel_game_setting.h"

namespace Tessary::UI {
namespace {

TEST_F(LanguageTestPanelTest, TheOverlayShowsOnlyItsPaintShortcutsAndOnlyWhileDebugPaintingIsOn) {
  Manager().ShowWindow<Panel_Test>();
  Step();
  engine::Ref<Panel_Test> overlay = Manager().GetWindow<Panel_Test>();
  ASSERT_TRUE(overlay);
  EXPECT_FALSE(overlay->AnyControlShown()) << "everything hidden when made";

  const auto paintReady = [] { GameResponse::Paint::onPaintInitFinish(std::make_shared<PaintInitFinishArgs>()); };
  paintReady();
  EXPECT_FALSE(overlay->PaintShortcutsShown()) << "the debug flag is on by default";
  // The flag hides the shortcuts while it is true, so it is cleared before the paint event is sent
  // a second time.
  GlobalData::HideDebugFlag.Set(false);
  paintReady();
  EXPECT_TRUE(overlay->PaintShortcutsShown());
  GameResponse::Paint::onExitPaint(std::make_shared<ExitPaintArgs>());
  EXPECT_FALSE(overlay->PaintShortcutsShown()) << "gone when painting is left";

  // Switches on an ordinary control by hand beside the shortcuts, so that closing the settings has
  // something to hide and the two groups can be told apart.
  Find(*overlay, "btn_AddCoinCount")->SetActive(true);
  paintReady();
  Panel_GameSetting::ShowView("gallery", GameSettingViewType::normal);
  StepSeconds(1);
  Manager().HideWindow<Panel_GameSetting>(false);
  Step();
  EXPECT_FALSE(Find(*overlay, "btn_AddCoinCount")->ActiveSelf()) << "closing the settings hides the controls";
  EXPECT_TRUE(overlay->PaintShortcutsShown()) << "but not the paint shortcuts";
}

}  // namespace
}  // namespace Tessary::UI
