#pragma once

#include <functional>
#include <memory>

#include "data/records/login_types.h"
#include "framework/singleton/singleton.h"

namespace Tessary {
struct PlayerLoginArgs;
}

namespace Tessary::UI {

/// Every sign-in that a screen asks for goes through here: it covers the screen while the provider works, reports
/// the outcome, and grants 2 hints for the first successful sign-in started from a screen.
class LoginSDKUIManger final : public Game::Singleton<LoginSDKUIManger> {
 public:
  enum class UIloginStatus { none = 0, logining = 1 };
  using LoginAction = std::function<void(LoginResultType)>;

  static constexpr int kRewardHints = 2;
  static constexpr float kToastSeconds = 2.5f;
  static constexpr float kFlyMoveSeconds = 0.8f;

  /// Starts a sign-in with the provider; `action`, when given, hears the result once.
  void LoginSdk(LoginType loginType, LoginAction action);
  UIloginStatus Status() const { return uiloginStatus; }

 private:
  friend class Game::Singleton<LoginSDKUIManger>;
  void OnInit() override;
  void OnPlayerLogin(const std::shared_ptr<PlayerLoginArgs>& args);
  void OnLoginStart();
  void OnLoginFinsh();
  void CheckLoginSDKAward();

  LoginAction onLoginAction;
  UIloginStatus uiloginStatus = UIloginStatus::none;
};

}  // namespace Tessary::UI
