/*
 * Keeps the permission states of the run, takes the player's answers from settings, and sends the
 * app away for a moment as a dialog would. A request changes the state first and leaves the app
 * afterwards, so the game finds the new state when it returns. Tracking and consent also hand over
 * a message with the answer, while notifications and storage are there to be asked for.
 */
#include "desktop/companion/flows/permissions.h"

#include "desktop/companion/companion.h"
#include "desktop/companion/event_log.h"
#include "desktop/companion/sandbox/sandbox_text.h"
#include "engine/core/settings.h"

namespace desktop::companion {
namespace {

/// How long a system dialog or settings page keeps the game waiting.
constexpr double kDialogSeconds = 0.3;
constexpr const char* kConsentIcon = "\uE8E8";  // The icon font's verified user.

constexpr int kNotificationSettings = 1;
constexpr int kStorageSettings = 3;

// Any text but the two known words, an empty or misspelled one included, reads as not yet asked.
Permissions::State StateOf(const std::string& text) {
  if (text == "allowed") return Permissions::State::Allowed;
  if (text == "denied") return Permissions::State::Denied;
  return Permissions::State::Unasked;
}

std::string_view NameOf(Permissions::State state) {
  switch (state) {
    case Permissions::State::Allowed:
      return "allowed";
    case Permissions::State::Denied:
      return "denied";
    case Permissions::State::Unasked:
      break;
  }
  return "unasked";
}

}  // namespace

// The starting states are read once, here; a later change to these settings does not reach a
// running game.
Permissions::Permissions(Companion& companion)
    : companion_(companion),
      notifications_(StateOf(engine::Settings::Text("sdk.notification_permission"))),
      needs_tracking_answer_(engine::Settings::Bool("tracking.needs_answer")),
      storage_(engine::Settings::Bool("sdk.storage_permission")) {
  // Without a question to answer, tracking stands as the answer it would have had.
  if (!needs_tracking_answer_) tracking_ = State::Allowed;
}

void Permissions::RequestNotifications(Side side) {
  // A permission already denied stays so: the call returns without an event and without leaving
  // the app. Only the settings page can change the state after that.
  if (notifications_ != State::Unasked) return;  // The system asks only once.
  notifications_ = engine::Settings::Text("sdk.notification_answer") == "allow" ? State::Allowed : State::Denied;
  companion_.Events().Write(EventLog::Line("notification_permission").Text("state", NameOf(notifications_)));
  companion_.AwayFromApp(side, kDialogSeconds, {});
}

void Permissions::GoToSettings(Side side, int type) {
  // Set for every kind of page, also for one that changes no permission.
  went_to_settings_ = true;
  if (type == kNotificationSettings) {
    // The state is replaced whatever it was, so a visit can take the permission away as well as
    // grant it.
    notifications_ = StateOf(engine::Settings::Text("sdk.notification_after_settings"));
  } else if (type == kStorageSettings) {
    storage_ = true;
  }
  companion_.Events().Write(
      EventLog::Line("settings_page").Number("type", type).Text("notifications", NameOf(notifications_)));
  companion_.AwayFromApp(side, kDialogSeconds, {});
}

// Reading clears the mark: after a visit the first question gets true and the next false, and two
// visits before a question count as one.
bool Permissions::TakeWentToSettings() { return std::exchange(went_to_settings_, false); }

void Permissions::RequestTracking(Side side) {
  // The answer is settled once, but a repeated request is still recorded and answered with the
  // standing state, unlike one for notifications. A run that needs no tracking answer starts as
  // allowed and so gets "1".
  if (tracking_ == State::Unasked) {
    tracking_ = engine::Settings::Text("tracking.answer") == "allow" ? State::Allowed : State::Denied;
  }
  companion_.Events().Write(EventLog::Line("tracking_permission").Text("state", NameOf(tracking_)));
  // The message is built after the state has changed, so it carries the new answer.
  companion_.AwayFromApp(side, kDialogSeconds,
                         {Message{"OnRequestADPermissionResultMessage", TrackingAllowed() ? "1" : "0"}});
}

void Permissions::ShowConsent(Side side) {
  SandboxSheet sheet{
      kConsentIcon,
      SandboxText("Your privacy"),
      SandboxText("The sandbox's consent form: may ads be chosen for you? The answer stays on this desktop."),
      SandboxText("Nothing leaves the machine"),
      {{SandboxText("Accept"), "accept"}, {SandboxText("Decline"), "decline"}}};
  // Only "accept" counts as consent; any other outcome sends "0". The companion is looked up just
  // for the event, so the message is given back even when there is none.
  companion_.AwayWithSheet(side, kDialogSeconds, std::move(sheet), engine::Settings::Text("consent.outcome"),
                           [](const std::string& outcome) {
                             const bool accepted = outcome == "accept";
                             if (Companion* companion = Companion::Current()) {
                               companion->Events().Write(EventLog::Line("consent").Flag("accepted", accepted));
                             }
                             return std::vector<Message>{Message{"onUMPConsentComplete", accepted ? "1" : "0"}};
                           });
}

}  // namespace desktop::companion
