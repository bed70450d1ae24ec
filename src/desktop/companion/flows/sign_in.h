#pragma once

#include <optional>
#include <string>

#include "desktop/companion/companion.h"

namespace desktop::companion {

/// The sandbox sign-in: a chooser that leaves the app and comes back with the outcome of "login.outcome", and the
/// signed-in player, kept across runs until signed out. The account id comes from the platform and the e-mail, so
/// that two data folders signed in alike share one cloud document.
class SignIn {
 public:
  struct User {
    std::string id;
    std::string name;
    std::string photo;
    std::string email;
    int platform = 0;  ///< The login platform's number: 1 Facebook, 2 Google, 3 Apple.
  };

  explicit SignIn(Companion& companion) : companion_(companion) {}

  /// Answers later with "OnLoginResultMessage" in the side's form.
  void Login(Side side, int platform);
  /// How the chooser answers for the outcome that ended it; a success keeps the player for later runs.
  std::vector<Message> Answer(Side side, int platform, const std::string& outcome);
  /// Signs out of one platform, or of everything for the account service (0). Answers true.
  bool Logout(int platform);
  /// The signed-in player, if any.
  std::optional<User> Current();
  /// Answers the user-info request later, in the side's form.
  void ReplyUserInfo(Side side);

 private:
  void Save(const User& user);

  Companion& companion_;
};

}  // namespace desktop::companion
