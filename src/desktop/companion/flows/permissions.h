#pragma once

#include <string>

#include "desktop/companion/companion.h"

namespace desktop::companion {

/// The phone's permission dialogs and settings pages: notifications, storage, ad tracking and the consent form.
/// Each starts from its setting when the run starts; a request or a visit to the settings page may change it,
/// and the game reads the new state when it comes back.
class Permissions {
 public:
  enum class State { Unasked, Allowed, Denied };

  explicit Permissions(Companion& companion);

  State Notifications() const { return notifications_; }
  /// The system's permission dialog: answered as "sdk.notification_answer" says, while the app waits behind it.
  void RequestNotifications(Side side);
  /// A system settings page by its kind (1 notifications, 2 the app's page, 3 storage); the player comes back with
  /// notifications as "sdk.notification_after_settings" says and with storage granted.
  void GoToSettings(Side side, int type);
  /// Whether the player went to the settings since the last question.
  bool TakeWentToSettings();

  bool Storage() const { return storage_; }

  bool TrackingNeedsAnswer() const { return tracking_ == State::Unasked && needs_tracking_answer_; }
  bool TrackingAllowed() const { return tracking_ == State::Allowed; }
  /// The ad-tracking dialog of iOS; answers "OnRequestADPermissionResultMessage".
  void RequestTracking(Side side);

  /// The consent form; answers "onUMPConsentComplete" with "1" when the player accepts.
  void ShowConsent(Side side);

 private:
  Companion& companion_;
  State notifications_ = State::Unasked;
  State tracking_ = State::Unasked;
  bool needs_tracking_answer_ = false;
  bool storage_ = true;
  bool went_to_settings_ = false;
};

}  // namespace desktop::companion
