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
    FeedbackTest::SetUp();
  }
  void TearDown() override {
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
  for (const auto& item : items) EXPECT_TRUE(seen.insert(item->Language()).second) << "listed twice";
  EXPECT_EQ(items.size(),
            engine::Device::Languages().size() + (seen.size() > engine::Device::Languages().size() ? 1 : 0));

  Panel_LanguageTest::LanguageItem& french = *items[2];
  french.OnBtnClick();
  EXPECT_TRUE(french.IsSelected());
  EXPECT_FALSE(items.front()->IsSelected());
  EXPECT_EQ(Game::GamePrefs::GetString(Panel_LanguageTest::kTestLanguageKey),
            engine::Device::LanguageName(french.Language()));
}

}  // namespace
}  // namespace Tessary::UI
