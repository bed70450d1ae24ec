#pragma once

#include <string>

#include "platform/sdk/sdk_enums.h"

namespace Tessary {

/// The sign-in a screen asks for.
enum class LoginType : int { Google = 0, Facebook = 1, Apple = 2 };

/// The platform codes of the SDK's sign-in.
using LoginPlatformType = SDK::LoginPlatformType;

/// The outcome carried by `onPlayerLogin`, and of the SDK's sign-in answer.
enum class LoginResultType : int { Success = 0, Failed = 1, Cancel = 2 };

/// Where the sign-out goes: the cloud account service or one of the platforms.
using LogoutPlatformType = SDK::LogoutPlatformType;

/// Around the platform's sign-in screen.
enum class LoginProcessPhase : int { None = 0, WillLogin = 1, Logining = 2 };

/// The name of a platform as the login preference keeps it: "Facebook", "Google", "Apple" or "Unknown".
const char* LoginPlatformTypeName(LoginPlatformType type);
/// The platform of a kept name; `Unknown` for any other text.
LoginPlatformType ParseLoginPlatformType(const std::string& name);

/// The signed-in account.
class PlayerLoginData {
 public:
  LoginPlatformType platformType = LoginPlatformType::Unknown;
  std::string userId;
  std::string userName;
  std::string portraitUrl;
  std::string email;  ///< May be empty.
};

}  // namespace Tessary
