/*
 * Plays a sign-in without a real service: Login shows a sheet, Answer turns the way it ended into
 * a login message, and a success is saved as JSON in the companion's string store. Current reads
 * that record back for Logout and ReplyUserInfo, so SignIn itself caches nothing and knows one
 * player at a time. Android and iOS get much the same facts under different field names.
 */
#include "desktop/companion/flows/sign_in.h"

#include "desktop/companion/event_log.h"
#include "desktop/companion/sandbox/sandbox_text.h"
#include "desktop/companion/stores/string_store.h"
#include "engine/core/settings.h"
#include "framework/crypto/md5.h"
#include "framework/json/json_value.h"

namespace desktop::companion {
namespace {

constexpr std::string_view kUserKey = "login.user";
// Logout takes this number as a match for whichever platform the player signed in with.
constexpr int kAccountService = 0;
constexpr const char* kSignInIcon = "\uE853";  // The icon font's account circle.
constexpr size_t kIdDigits = 16;

std::string PlatformName(int platform) {
  switch (platform) {
    case 1:
      return "Facebook";
    case 2:
      return "Google";
    case 3:
      return "Apple";
  }
  return "Unknown";
}

// A missing member and one that isn't text both read as empty, so a damaged record yields empty
// fields instead of an error.
std::string Member(const Game::JsonValue& object, std::string_view key) {
  const Game::JsonValue* member = object.Find(key);
  const std::string* text = member ? member->GetString() : nullptr;
  return text ? *text : std::string();
}

std::string AndroidSuccess(const SignIn::User& user) {
  Game::JsonValue text = Game::JsonValue::MakeObject();
  text.Add("LoginResult", "Success");
  text.Add("UserName", user.name);
  text.Add("UserId", user.id);
  text.Add("UserPhoto", user.photo);
  text.Add("LoginPlatform", PlatformName(user.platform));
  text.Add("Email", user.email);
  return text.Dump();
}

// The result is 1 for a success, 0 for a failure and 2 for a cancel, as Answer passes them. The
// fields stay the same in all three cases; after a failure or a cancel the user's texts are empty
// and only the platform is filled in.
std::string IOSAnswer(int result, const SignIn::User& user, const std::string& error) {
  Game::JsonValue text = Game::JsonValue::MakeObject();
  text.Add("resultType", result);
  text.Add("platformType", user.platform);
  text.Add("userID", user.id);
  text.Add("userName", user.name);
  text.Add("userPhotoURL", user.photo);
  text.Add("loginErrorMsg", error);
  text.Add("email", user.email);
  return text.Dump();
}

}  // namespace

// Four cases read as signed out: no record, text that doesn't parse, JSON that isn't an object,
// and an empty id.
std::optional<SignIn::User> SignIn::Current() {
  const std::optional<std::string> stored = companion_.State().Get(kUserKey);
  if (!stored) return std::nullopt;
  auto json = Game::JsonValue::Parse(*stored);
  if (!json || !json->IsObject()) return std::nullopt;
  User user{Member(*json, "id"), Member(*json, "name"), Member(*json, "photo"), Member(*json, "email"), 0};
  // Without a readable number the platform stays 0, which PlatformName shows as "Unknown"; the
  // player still counts as signed in.
  if (const Game::JsonValue* platform = json->Find("platform"))
    user.platform = static_cast<int>(platform->GetInt64().value_or(0));
  if (user.id.empty()) return std::nullopt;
  return user;
}

// There is one key, so a second sign-in replaces the first player. The member names must match the
// ones Current reads.
void SignIn::Save(const User& user) {
  Game::JsonValue json = Game::JsonValue::MakeObject();
  json.Add("id", user.id);
  json.Add("name", user.name);
  json.Add("photo", user.photo);
  json.Add("email", user.email);
  json.Add("platform", user.platform);
  companion_.State().Set(kUserKey, json.Dump());
}

void SignIn::Login(Side side, int platform) {
  const std::string name = PlatformName(platform);
  std::string who = engine::Settings::Text("login.user_name");
  // The e-mail replaces a missing name on the sheet only; Answer saves the name setting as it is,
  // even when empty.
  if (who.empty()) who = engine::Settings::Text("login.email");
  SandboxSheet sheet{
      kSignInIcon,
      SandboxText("Sign in with {0}", name),
      SandboxText("The sandbox's sign-in chooser. It signs in as {0}, with no account of the real service.",
                  who.empty() ? SandboxText("a test player") : who),
      SandboxText("No password is asked"),
      {{SandboxText("Sign in"), "success"}, {SandboxText("Fail"), "fail"}, {SandboxText("Cancel"), "cancel"}}};
  companion_.AwayWithSheet(side, engine::Settings::Number("login.sheet_seconds"), std::move(sheet),
                           engine::Settings::Text("login.outcome"), [side, platform](const std::string& outcome) {
                             // The callback captures no pointer to this object. It looks the
                             // companion up when the sheet has ended, and returns no messages if
                             // there is none.
                             Companion* companion = Companion::Current();
                             return companion ? companion->GetSignIn().Answer(side, platform, outcome)
                                              : std::vector<Message>{};
                           });
}

std::vector<Message> SignIn::Answer(Side side, int platform, const std::string& outcome) {
  companion_.Events().Write(EventLog::Line("login").Text("platform", PlatformName(platform)).Text("outcome", outcome));
  User user;
  user.platform = platform;
  std::string text;
  if (outcome == "success") {
    user.email = engine::Settings::Text("login.email");
    user.name = engine::Settings::Text("login.user_name");
    user.photo = engine::Settings::Text("login.photo_url");
    user.id = engine::Settings::Text("login.user_id");
    if (user.id.empty()) {
      // The derived id is the same on each run for the same platform and e-mail: platform 2 gives
      // "Google-" and the first 16 hex digits of the e-mail's MD5. A filled "login.user_id" takes
      // precedence.
      user.id = PlatformName(platform) + "-" + Game::Md5Hex(user.email).substr(0, kIdDigits);
    }
    Save(user);
    text = side == Side::Android ? AndroidSuccess(user) : IOSAnswer(1, user, "");
  } else if (outcome == "cancel") {
    text = side == Side::Android ? R"({"LoginResult":"Cancel"})" : IOSAnswer(2, user, "");
  } else {
    // Whatever is neither "success" nor "cancel" lands here, not just "fail". A record saved by an
    // earlier sign-in stays in place.
    const std::string failure = engine::Settings::Text("login.fail_message");
    if (side == Side::Android) {
      Game::JsonValue failed = Game::JsonValue::MakeObject();
      failed.Add("LoginResult", "Failed");
      failed.Add("LoginPlatform", PlatformName(platform));
      failed.Add("Message", failure);
      text = failed.Dump();
    } else {
      text = IOSAnswer(0, user, failure);
    }
  }
  return {Message{"OnLoginResultMessage", std::move(text)}};
}

bool SignIn::Logout(int platform) {
  const std::optional<User> user = Current();
  companion_.Events().Write(EventLog::Line("logout").Text("platform", PlatformName(platform)));
  // With a Google player saved (2), Logout(2) and Logout(0) remove the record while Logout(1)
  // leaves it; the caller gets true in all three cases.
  if (user && (platform == kAccountService || platform == user->platform)) companion_.State().Remove(kUserKey);
  return true;
}

void SignIn::ReplyUserInfo(Side side) {
  const std::optional<User> user = Current();
  if (side == Side::IOS) {
    // Signed out, iOS gets an empty text, whereas Android gets a JSON object whose LoginResult is
    // "Failed".
    if (!user) {
      companion_.Reply("__OnGetCurrentLoginUserInfoCallback", "");
      return;
    }
    Game::JsonValue text = Game::JsonValue::MakeObject();
    text.Add("userID", user->id);
    text.Add("userName", user->name);
    text.Add("userPhotoURL", user->photo);
    text.Add("email", user->email);
    companion_.Reply("__OnGetCurrentLoginUserInfoCallback", text.Dump());
    return;
  }
  companion_.Reply("OnGetUserInfo", user ? AndroidSuccess(*user) : R"({"LoginResult":"Failed"})");
}

}  // namespace desktop::companion
