#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>

#include "engine/io/preferences.h"
#include "facades/data_manager/data_manager.h"
#include "facades/player/data_helper.h"
#include "progress/login/player_login_proxy.h"
#include "ui/popups/account/account_info_component.h"
#include "ui/popups/account/login_sdk_ui_manger.h"
#include "ui/popups/popup_fixture.h"

namespace Tessary::UI {
namespace {

class LoginAwardTest : public PopupTest {
 protected:
  void SetUp() override {
    PopupTest::SetUp();
    file = std::filesystem::temp_directory_path() / ("veyrin-login-award-" + std::to_string(getpid()) + ".sqlite");
    std::filesystem::remove(file);
    ASSERT_TRUE(engine::Preferences::Open(file));
  }
  void TearDown() override {
    DataHelper::PlayerLogout();
    engine::Preferences::DeleteAll();
    engine::Preferences::Close();
    std::filesystem::remove(file);
    PopupTest::TearDown();
  }

  /// What a fresh start would read under `key`: the value in the file, or "none".
  std::string OnDisk(const std::string& key) const {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* select = nullptr;
    std::string found = "none";
    if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?", -1, &select, nullptr) == SQLITE_OK) {
      sqlite3_bind_text(select, 1, key.c_str(), -1, SQLITE_TRANSIENT);
      if (sqlite3_step(select) == SQLITE_ROW) found = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
    }
    sqlite3_finalize(select);
    sqlite3_close(db);
    return found;
  }

  void SignIn() {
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
  EXPECT_EQ(OnDisk(AccountInfoComponent::kHasGetLoginSDKAwardKey), "1");

  DataHelper::PlayerLogout();
  SignIn();
  EXPECT_EQ(DataHelper::GetHintCount(), hints + LoginSDKUIManger::kRewardHints);
}

}  // namespace
}  // namespace Tessary::UI
