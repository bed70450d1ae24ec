/*
 * Maps sign-in platforms to their stored names and back.
 */
#include "data/records/login_types.h"

namespace Tessary {

const char* LoginPlatformTypeName(LoginPlatformType type) {
  switch (type) {
    case LoginPlatformType::Facebook:
      return "Facebook";
    case LoginPlatformType::Google:
      return "Google";
    case LoginPlatformType::Apple:
      return "Apple";
    default:
      return "Unknown";
  }
}

LoginPlatformType ParseLoginPlatformType(const std::string& name) {
  // Compares against the names from the function above, so both directions stay in step. Case
  // matters: "google" gives Unknown.
  for (LoginPlatformType type : {LoginPlatformType::Facebook, LoginPlatformType::Google, LoginPlatformType::Apple}) {
    if (name == LoginPlatformTypeName(type)) return type;
  }
  return LoginPlatformType::Unknown;
}

}  // namespace Tessary
