#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/proxies/data_proxy.h"
#include "data/records/login_types.h"
#include "data/records/player_sign_in.h"
#include "engine/core/routine.h"
#include "framework/time/date_time.h"

namespace SDK {
struct LoginPlatformResultInfo;
}

namespace Tessary::FD {

/// Whether the player is signed in to a cloud account, with which platform and as whom: starts a sign-in, takes the
/// SDK's answer, restores the sign-in at start, signs out, and keeps the date of the last cloud sync. It also follows
/// the app around the platform's sign-in screen, so that a return from that screen is not taken for a return from
/// the background.
class PlayerLoginProxy final : public DataProxy, public PlayerSignIn {
 public:
  static constexpr std::string_view kSaveKey_LoginPlatform = "__LoginPlatformType";
  static constexpr std::string_view kSaveKey_LastSyncTimestamp = "__PlayerNetDataLastSyncTimestamp";
  static constexpr double kPhaseCheckSeconds = 5.0;
  static constexpr double kBackFromLoginSeconds = 2.0;

  ~PlayerLoginProxy() override;

  void Init();
  /// Reads the last sync time and asks for the SDK's current user; done at once, before the answer.
  void Load() override;
  /// Keeps the last sync time when it is known.
  void WriteToFile();

  void Login(LoginType loginType);
  /// Signs out of the cloud account service and the account's platform. The saved platform, the last sync time and
  /// the local save stay.
  void Logout();
  bool IsLogined() const override { return m_IsLogined; }
  /// The account; null when signed out.
  std::shared_ptr<PlayerLoginData> GetLoginData() const override { return m_PlayerLoginData; }
  bool CanUseAppleLogin() const;
  std::optional<YTime::DateTime> GetLastSyncDataTime() const { return m_LastSyncDataTime; }
  /// True during the platform's sign-in screen and for 2 s of real time after the return from it.
  bool IsInLoginProcessing() const override;
  LoginProcessPhase loginProcessPhase() const { return m_LoginProcessPhase; }

  /// The SDK's answer to a sign-in.
  void OnSDKLoginResultInfo(const SDK::LoginPlatformResultInfo& info);
  /// The same answer: the account on success, the failure text on failure.
  void OnSDKLoginResult(LoginResultType result, const PlayerLoginData& account, std::string_view failedMsg);
  /// The account of a successful SDK answer; none for any other.
  static std::optional<PlayerLoginData> AccountOf(const SDK::LoginPlatformResultInfo& info);
  /// The SDK's current user, asked at start; none when nobody is signed in or the question failed.
  void OnRestoredUserInfo(const std::optional<PlayerLoginData>& account);
  void OnApplicationPauseCallback(bool pause);
  void OnPlayerDataSyncDateUpdated(YTime::DateTime dateTime);

  /// The value of the user property "u_login_platform" for an account (none: "Not_login").
  static std::string LoginPlatformPropertyValue(const PlayerLoginData* account);

 private:
  static engine::Routine CheckLoginPhase(engine::Ref<PlayerLoginProxy> self);
  void StopPhaseCheck();
  void OnLoginResult(LoginResultType resultType, std::shared_ptr<PlayerLoginData> loginData);
  void SendUserProperty_LoginPlatform() const;
  static LoginPlatformType SavedPlatform();

  std::shared_ptr<PlayerLoginData> m_PlayerLoginData;
  std::optional<YTime::DateTime> m_LastSyncDataTime;
  bool m_IsLogined = false;
  LoginProcessPhase m_LoginProcessPhase = LoginProcessPhase::None;
  bool m_IsLastBackFromLogin = false;
  double m_LastBackTime_FromLogin = 0;
  engine::RoutineHandle m_LoginStateCheckCoroutine;
};

}  // namespace Tessary::FD
