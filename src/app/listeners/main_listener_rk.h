#pragma once

#include <memory>
#include <string>

#include "engine/core/object.h"
#include "framework/singleton/singleton.h"

namespace SDK {
class SDKManager;
struct SDKFbReturnMsg;
struct SDKFirebaseNotificationMsg;
}  // namespace SDK

namespace Tessary {

struct EnterGameViewArgs;

/// Receives the launch links from the SDK (social-activity messages and notification jump links), holds them
/// until the main view has been entered, and then hands them to the pop-up scheduler. One link of each kind is
/// kept; a later one replaces an earlier one.
class MainListener_RK final : public Game::Singleton<MainListener_RK> {
 public:
  /// Subscribes the handlers; a second call does nothing.
  void Init();
  /// Handles an activity as if the SDK had sent it, for the developer activity test panel.
  void ShowActivityRewardWindow(const std::string& eventId, const std::string& eventType);
  /// An empty type, or one of the known activity types in any case.
  static bool CheckEventType(const SDK::SDKFbReturnMsg& msg);

  bool IsEnterMainWindow() const { return m_isEnterMainWindow; }
  const std::string& PendingEventId() const { return m_eventId; }
  const std::string& PendingJump() const { return m_jumpString; }

 private:
  friend class Game::Singleton<MainListener_RK>;
  MainListener_RK() = default;

  void OnRecieveMsgFromFb(const SDK::SDKFbReturnMsg& msg);
  void OnTurnFromFirebaseNotication(const SDK::SDKFirebaseNotificationMsg& msg);
  void OnEnterGameView(const std::shared_ptr<EnterGameViewArgs>& args);
  static void HandActivity(const std::string& eventId, const std::string& eventType);
  static void OpenJump(const std::string& link);

  bool m_isEnterMainWindow = false;
  std::string m_eventId;
  std::string m_eventType;
  std::string m_jumpString;
  bool subscribed_ = false;
};

}  // namespace Tessary
