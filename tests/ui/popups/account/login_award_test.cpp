/*
 * Checks that the hints for a first sign-in are granted once and that their mark reaches the disk
 * at once. The fixture opens a preferences file of its own, SignIn plays a whole sign-in, and the
 * test reads the stored mark from that file before it signs out and in again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/io/preferences.h"
#include "facades/data_manager/data_manager.h"
#include "facades/player/data_helper.h"
#include "progress/login/player_login_proxy.h"
#include "ui/popups/account/account_info_component.h"
#include "ui/popups/account/login_sdk_ui_manger.h"
#include "ui/popups/popup_fixture.h"

// After the fixtures, whose names of the test library it would otherwise hide.
#include "support/stored_preference.h"

namespace Tessary::UI {
namespace {

class LoginAwardTest : public PopupTest {
 protected:
  void SetUp() override {
    PopupTest::SetUp();
    // The process id keeps test runs going on side by side apart; the removal below clears a file
    // left by an earlier process of the same id.
    file = std::filesystem::temp_directory_path() / ("veyrin-login-award-" + std::to_string(getpid()) + ".sqlite");
    std::filesystem::remove(file);
    ASSERT_TRUE(engine::Preferences::Open(file));
  }
  void TearDown() override {
    // Signs out while the preferences are still open, then closes them before the file is removed.
    DataHelper::PlayerLogout();
    engine::Preferences::DeleteAll();
    engine::Preferences::Close();
    std::filesystem::remove(file);
    PopupTest::TearDown();
  }

  void SignIn() {
    // Starts the sign-in, then passes the proxy a successful result by hand, so no real account
    // service is asked.
    LoginSDKUIManger::Instance()->LoginSdk(LoginType::Google, nullptr);
    FD::DataManager::Instance()->playerLoginProxy()->OnSDKLoginResult(LoginResultType::Success,
                                                                      {LoginPlatformType::Google, "u1"}, "");
    StepSeconds(2);
  }

  std::filesystem::path file;
};

TEST_F(LoginAwardTest, TheFirstSignInMarksItsHintsOnDiskAtOnceAndASecondGrantsNone) {
  const int hints = DataHelper::GetHintCount();
  SignIn();
  ASSERT_EQ(DataHelper::GetHintCount(), hints + LoginSDKUIManger::kRewardHints);
  // The hints are on disk already; a kill before the next full save must not let them come again.
  EXPECT_EQ(Tessary::testing::StoredPreference(file, AccountInfoComponent::kHasGetLoginSDKAwardKey), "1");

  DataHelper::PlayerLogout();
  SignIn();
  EXPECT_EQ(DataHelper::GetHintCount(), hints + LoginSDKUIManger::kRewardHints);
}

}  // namespace
}  // namespace Tessary::UI
