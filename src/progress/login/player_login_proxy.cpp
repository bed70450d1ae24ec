/*
 * Turns the SDK's sign-in answers into one held account and tells analytics, the SDK and listeners
 * about it. A fresh sign-in arrives through `OnSDKLoginResultInfo` and the restored one through
 * `OnRestoredUserInfo`, and an account from either ends in `OnLoginResult`, which stores it and
 * raises `onPlayerLogin`. Beside this runs a small phase machine: `Login` sets `WillLogin`, the
 * pause that follows makes it `Logining`, and the resume sets `None` and stamps the time that
 * `IsInLoginProcessing` measures from. The platform name kept in the preferences fills in when an
 * account does not say its platform.
 */
#include "progress/login/player_login_proxy.h"

#include "commerce/analytics/statistics_helper.h"
#include "commerce/analytics/statistics_sender.h"
#include "common/events/game_response_data.h"
#include "common/events/payloads/data_args.h"
#include "common/prefs/game_prefs.h"
#include "common/system/game_system.h"
#include "data/files/file_util.h"
#include "data/paths/path_define.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "platform/sdk/sdk_manager.h"
#include "progress/cloud/account_info_manager.h"
#include "progress/save/local_timestamp.h"
#include "progress/sync/player_data_sync_merge.h"

namespace Tessary::FD {

namespace {

engine::Ref<SDK::SDKManager> Bridge() { return SDK::SDKManager::Instance(); }

}  // namespace

PlayerLoginProxy::~PlayerLoginProxy() {
  Game::GameSystem::onApplicationPauseCallbackEngine.RemoveAll(this);
  PlayerDataSyncMerge::onPlayerDataSyncDateUpdated.RemoveAll(this);
}

void PlayerLoginProxy::Init() {
  if (auto sdk = Bridge()) sdk->onLoginResult.Add(this, &PlayerLoginProxy::OnSDKLoginResultInfo);
  // `Clear` drops the handlers of every other subscriber as well, so this proxy is the only one
  // left after `Init`. Code that wants the sync date should listen to
  // `onPlayerNetDataSyncDateChanged`, which is raised from here.
  PlayerDataSyncMerge::onPlayerDataSyncDateUpdated.Clear();
  PlayerDataSyncMerge::onPlayerDataSyncDateUpdated.Add(this, &PlayerLoginProxy::OnPlayerDataSyncDateUpdated);
  Game::GameSystem::onApplicationPauseCallbackEngine.Add(this, &PlayerLoginProxy::OnApplicationPauseCallback);
}

void PlayerLoginProxy::Load() {
  // A time already held wins over the stored text, so a repeated load cannot put back an older
  // date. Empty or malformed text leaves the time unknown.
  if (!m_LastSyncDataTime) {
    auto seconds = LocalTimestamp::TryParseSeconds(Game::GamePrefs::GetString(kSaveKey_LastSyncTimestamp));
    if (seconds) m_LastSyncDataTime = LocalTimestamp::ToDateTime(*seconds);
  }
  if (auto account = Account::AccountInfoManager::Instance()) {
    // The answer may come after this call has returned, so the callback goes through a reference
    // and does nothing when that no longer yields the proxy.
    engine::Ref<PlayerLoginProxy> self(this);
    account->GetUserInfo([self](const std::optional<PlayerLoginData>& user) {
      if (auto* proxy = self.Get()) proxy->OnRestoredUserInfo(user);
    });
  }
  m_IsDone = true;
}

void PlayerLoginProxy::WriteToFile() {
  if (m_LastSyncDataTime) {
    Game::GamePrefs::SetString(kSaveKey_LastSyncTimestamp, LocalTimestamp::TextOf(*m_LastSyncDataTime));
  }
}

LoginPlatformType PlayerLoginProxy::SavedPlatform() {
  return ParseLoginPlatformType(Game::GamePrefs::GetString(kSaveKey_LoginPlatform));
}

void PlayerLoginProxy::OnRestoredUserInfo(const std::optional<PlayerLoginData>& account) {
  if (account) {
    auto data = std::make_shared<PlayerLoginData>(*account);
    // The platform saved by the last successful sign-in stands in here, before the account is
    // stored, so `Logout` later knows which platform to sign out of.
    if (data->platformType == LoginPlatformType::Unknown) data->platformType = SavedPlatform();
    OnLoginResult(LoginResultType::Success, std::move(data));
  }
  // Sent without an account too: the property then reads "Not_login".
  SendUserProperty_LoginPlatform();
}

// Ends a sign-in that never left the app. If no pause has come after 5 s, `WillLogin` falls back
// to `None`, so a later ordinary trip to the background is not counted as the sign-in screen. A
// phase that has moved on to `Logining` is left alone.
engine::Routine PlayerLoginProxy::CheckLoginPhase(engine::Ref<PlayerLoginProxy> self) {
  co_await engine::RealSeconds(kPhaseCheckSeconds);
  if (auto* proxy = self.Get()) {
    if (proxy->m_LoginProcessPhase == LoginProcessPhase::WillLogin)
      proxy->m_LoginProcessPhase = LoginProcessPhase::None;
    proxy->m_LoginStateCheckCoroutine = {};
  }
}

void PlayerLoginProxy::StopPhaseCheck() {
  m_LoginStateCheckCoroutine.Stop();
  m_LoginStateCheckCoroutine = {};
}

void PlayerLoginProxy::Login(LoginType loginType) {
  m_LoginProcessPhase = LoginProcessPhase::WillLogin;
  // A second `Login` within the 5 s restarts the wait; otherwise the older timer would end the new
  // attempt early.
  StopPhaseCheck();
  m_LoginStateCheckCoroutine =
      engine::Routines::Start(CheckLoginPhase(engine::Ref<PlayerLoginProxy>(this)), engine::Ref<engine::Object>(this));
  LoginPlatformType platform = LoginPlatformType::Unknown;
  switch (loginType) {
    case LoginType::Google:
      platform = LoginPlatformType::Google;
      break;
    case LoginType::Facebook:
      platform = LoginPlatformType::Facebook;
      break;
    case LoginType::Apple:
      platform = LoginPlatformType::Apple;
      break;
    default:
      return;
  }
  if (auto sdk = Bridge()) sdk->Login(platform, std::string(Account::AccountInfoManager::kCollectionName));
}

// Follows the trip to the sign-in screen. For example, `Login` at 100 s and a pause at 101 s give
// `Logining` and stop the timer; a resume at 130 s gives `None` with 130 as the back time, so
// `IsInLoginProcessing` holds until 132 s.
void PlayerLoginProxy::OnApplicationPauseCallback(bool pause) {
  if (pause) {
    if (m_LoginProcessPhase == LoginProcessPhase::WillLogin) {
      m_LoginProcessPhase = LoginProcessPhase::Logining;
      StopPhaseCheck();
    }
    return;
  }
  switch (m_LoginProcessPhase) {
    case LoginProcessPhase::WillLogin:
      m_LoginProcessPhase = LoginProcessPhase::None;
      StopPhaseCheck();
      m_IsLastBackFromLogin = false;
      break;
    case LoginProcessPhase::Logining:
      m_LoginProcessPhase = LoginProcessPhase::None;
      m_IsLastBackFromLogin = true;
      m_LastBackTime_FromLogin = engine::Time::RealtimeSinceStartup();
      break;
    case LoginProcessPhase::None:
      // An ordinary return also ends a 2 s window that is still open.
      m_IsLastBackFromLogin = false;
      break;
  }
}

// `WillLogin` alone does not count, so the answer is false between `Login` and the pause. The
// limit is strict: at exactly 2 s it is false again.
bool PlayerLoginProxy::IsInLoginProcessing() const {
  if (m_LoginProcessPhase == LoginProcessPhase::Logining) return true;
  return m_IsLastBackFromLogin &&
         engine::Time::RealtimeSinceStartup() - m_LastBackTime_FromLogin < kBackFromLoginSeconds;
}

bool PlayerLoginProxy::CanUseAppleLogin() const {
  auto sdk = Bridge();
  return sdk && sdk->IsAppleLoginSupport();
}

std::optional<PlayerLoginData> PlayerLoginProxy::AccountOf(const SDK::LoginPlatformResultInfo& info) {
  if (info.result != SDK::LoginPlatformResult::Success) return std::nullopt;
  return PlayerLoginData{info.platformType, info.userID, info.userName, info.userPortraitUrl, info.email};
}

void PlayerLoginProxy::OnSDKLoginResultInfo(const SDK::LoginPlatformResultInfo& info) {
  // The cast goes by number, so both enums must keep equal values for equal outcomes. For any
  // outcome but success the account passed on is a default one.
  OnSDKLoginResult(static_cast<LoginResultType>(info.result), AccountOf(info).value_or(PlayerLoginData{}),
                   info.failedMsg);
}

void PlayerLoginProxy::OnSDKLoginResult(LoginResultType result, const PlayerLoginData& account,
                                        std::string_view failedMsg) {
  switch (result) {
    case LoginResultType::Cancel:
      OnLoginResult(LoginResultType::Cancel, nullptr);
      break;
    case LoginResultType::Failed:
      OnLoginResult(LoginResultType::Failed, nullptr);
      if (!failedMsg.empty()) {
        Statistics::StatisticsSender::Send("LoginFailed", std::string(LoginPlatformTypeName(account.platformType)),
                                           std::string(failedMsg), std::nullopt, {});
      }
      break;
    case LoginResultType::Success: {
      auto data = std::make_shared<PlayerLoginData>();
      data->userId = account.userId;
      data->userName = account.userName;
      data->portraitUrl = account.portraitUrl;
      data->platformType = account.platformType;
      if (!account.email.empty()) data->email = account.email;
      // Written on a successful SDK answer only, for a later start whose restored account lacks
      // its platform.
      Game::GamePrefs::SetString(kSaveKey_LoginPlatform, LoginPlatformTypeName(account.platformType));
      OnLoginResult(LoginResultType::Success, std::move(data));
      break;
    }
    default:
      break;
  }
  SendUserProperty_LoginPlatform();
}

// Only a success with an account changes the state; after a cancel or failure an earlier account
// stays signed in, though listeners still hear the result. The event comes last, so its handlers
// already see the new account in `GetLoginData`.
void PlayerLoginProxy::OnLoginResult(LoginResultType resultType, std::shared_ptr<PlayerLoginData> loginData) {
  if (resultType == LoginResultType::Success && loginData) {
    m_PlayerLoginData = loginData;
    m_IsLogined = true;
    StatisticsHelper::SendProperty_LoginedAccountId(loginData->userId);
    StatisticsHelper::SendProperty_Email(loginData->email);
    if (auto sdk = Bridge()) sdk->SetUserIDToSDK(loginData->userId);
  }
  if (GameResponse::Data::onPlayerLogin.HasHandlers()) {
    auto args = std::make_shared<PlayerLoginArgs>();
    args->resultType = resultType;
    args->loginData = resultType == LoginResultType::Success ? loginData : nullptr;
    GameResponse::Data::onPlayerLogin(args);
  }
}

std::string PlayerLoginProxy::LoginPlatformPropertyValue(const PlayerLoginData* account) {
  if (!account) return "Not_login";
  LoginPlatformType platform = account->platformType;
  if (platform == LoginPlatformType::Unknown) platform = SavedPlatform();
  switch (platform) {
    case LoginPlatformType::Facebook:
    case LoginPlatformType::Google:
    case LoginPlatformType::Apple:
      return LoginPlatformTypeName(platform);
    default:
      return "Unknow";  // The analytics property's own spelling, unlike the kept name's.
  }
}

void PlayerLoginProxy::SendUserProperty_LoginPlatform() const {
  using Platform = StatisticsHelper::Login_platfrom_type;
  const std::string value = LoginPlatformPropertyValue(m_PlayerLoginData.get());
  // A text that matches none of the four known values, such as "Unknow", keeps this starting
  // value.
  Platform platform = Platform::Unknow;
  for (Platform known : {Platform::Facebook, Platform::Google, Platform::Apple, Platform::Not_login}) {
    if (value == WireName(known)) platform = known;
  }
  StatisticsHelper::SendUserProperty_Login_platfrom(platform);
}

void PlayerLoginProxy::Logout() {
  if (!m_IsLogined) return;
  if (auto sdk = Bridge()) {
    sdk->Logout(LogoutPlatformType::Firebase);
    // The platform is read from the account, so this must run before the reset below. Without an
    // SDK the local state is still cleared.
    switch (m_PlayerLoginData ? m_PlayerLoginData->platformType : LoginPlatformType::Unknown) {
      case LoginPlatformType::Apple:
        sdk->Logout(LogoutPlatformType::Apple);
        break;
      case LoginPlatformType::Google:
        sdk->Logout(LogoutPlatformType::Google);
        break;
      case LoginPlatformType::Facebook:
        sdk->Logout(LogoutPlatformType::Facebook);
        break;
      default:
        break;
    }
  }
  m_PlayerLoginData.reset();
  m_IsLogined = false;
  // The cached portrait belongs to the account just left and would otherwise outlive it on disk.
  FileUtil::Delete(PathDefine::GetPicTexturePath({}, PicTextureType::NetImageIcon, PicAspectType::Normal,
                                                 PicSourceType::ThirdpartPortrait));
}

void PlayerLoginProxy::OnPlayerDataSyncDateUpdated(YTime::DateTime dateTime) {
  // Held in memory only; `WriteToFile` carries it to the preferences.
  m_LastSyncDataTime = dateTime;
  if (GameResponse::Data::onPlayerNetDataSyncDateChanged.HasHandlers()) {
    auto args = std::make_shared<PlayerNetDataSyncDateChangedArgs>();
    args->dateTime = dateTime;
    GameResponse::Data::onPlayerNetDataSyncDateChanged(args);
  }
}

}  // namespace Tessary::FD
