#pragma once

#include <memory>

#include "data/proxies/running_proxy.h"
#include "data/records/login_types.h"

namespace Tessary::FD {

/// What the services below the sign-in ask of it. The login proxy answers it, and the data manager puts it in
/// place with the proxies; before that every question answers as if nobody were signed in.
class PlayerSignIn {
 public:
  virtual ~PlayerSignIn() = default;

  virtual bool IsLogined() const = 0;
  /// The account; null when signed out.
  virtual std::shared_ptr<PlayerLoginData> GetLoginData() const = 0;
  /// True during the platform's sign-in screen and a moment after the return from it.
  virtual bool IsInLoginProcessing() const = 0;

  static bool SignedIn() {
    const PlayerSignIn* signIn = RunningProxy<PlayerSignIn>::Get();
    return signIn && signIn->IsLogined();
  }
  static std::shared_ptr<PlayerLoginData> Account() {
    const PlayerSignIn* signIn = RunningProxy<PlayerSignIn>::Get();
    return signIn ? signIn->GetLoginData() : nullptr;
  }
  static bool SigningIn() {
    const PlayerSignIn* signIn = RunningProxy<PlayerSignIn>::Get();
    return signIn && signIn->IsInLoginProcessing();
  }
};

}  // namespace Tessary::FD
