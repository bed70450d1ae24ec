/*
 * Routes SDK messages to the pop-up scheduler, at once when the main view has been entered and
 * through stored strings before that. Entering the main view raises a flag and then delivers what
 * was stored, so each message takes just one of the two paths.
 */
#include "app/listeners/main_listener_rk.h"

#include "common/events/payloads/ui_bridge_args.h"
#include "common/events/ui_bridge.h"
#include "engine/core/log.h"
#include "facades/player/data_helper.h"
#include "platform/sdk/sdk_manager.h"
#include "platform/sdk/sdk_records.h"
#include "ui/popups/scheduler/check_to_show_pop_window_ctrl.h"

namespace Tessary {

void MainListener_RK::Init() {
  if (subscribed_) return;
  subscribed_ = true;
  UIBridge::onEnterGameView.Add(this, &MainListener_RK::OnEnterGameView);
  if (engine::Ref<SDK::SDKManager> sdk = SDK::SDKManager::Instance()) {
    sdk->onRecieveMsgFromFb.Add(this, &MainListener_RK::OnRecieveMsgFromFb);
    sdk->onTurnFromFirebaseNotication.Add(this, &MainListener_RK::OnTurnFromFirebaseNotication);
  }
}

bool MainListener_RK::CheckEventType(const SDK::SDKFbReturnMsg& msg) {
  const std::string& type = msg.EventType;
  return type.empty() || DataHelper::IsDeepLinkBonusPic(type) || DataHelper::IsDeepLinkSinglePic(type) ||
         DataHelper::IsDeepLinkFeature(type) || DataHelper::IsRewardCollectEvenType(type);
}

void MainListener_RK::ShowActivityRewardWindow(const std::string& eventId, const std::string& eventType) {
  // Goes through the same type check and the same waiting as a real message, so before the main
  // view it is stored too.
  OnRecieveMsgFromFb(SDK::SDKFbReturnMsg{eventId, eventType});
}

void MainListener_RK::OnRecieveMsgFromFb(const SDK::SDKFbReturnMsg& msg) {
  // The type is checked before anything is stored, so a rejected message leaves an earlier pending
  // one in place.
  if (!CheckEventType(msg)) {
    engine::LogError("EventType is error: {}", msg.EventType);
    return;
  }
  if (m_isEnterMainWindow) {
    engine::LogInfo("收到Fb活动, eventId = {}, Event type = {}", msg.EventID, msg.EventType);
    HandActivity(msg.EventID, msg.EventType);
    return;
  }
  m_eventId = msg.EventID;
  m_eventType = msg.EventType;
  engine::LogInfo("收到Fb活动,UI未加载完，缓存 eventId = {}", msg.EventID);
}

void MainListener_RK::OnTurnFromFirebaseNotication(const SDK::SDKFirebaseNotificationMsg& msg) {
  engine::LogInfo("__OnTurnFromFirebaseNotication");
  if (m_isEnterMainWindow) {
    OpenJump(msg.jumpUrl);
  } else {
    m_jumpString = msg.jumpUrl;
  }
}

void MainListener_RK::OnEnterGameView(const std::shared_ptr<EnterGameViewArgs>&) {
  // The flag goes up before the delivery, so a message that arrives from now on is handled
  // directly instead of being stored.
  m_isEnterMainWindow = true;
  HandActivity(m_eventId, m_eventType);
  // Clearing the id is enough to keep a later entry from repeating the activity, because
  // HandActivity does nothing for an empty id.
  m_eventId.clear();
  OpenJump(m_jumpString);
  m_jumpString.clear();
}

void MainListener_RK::HandActivity(const std::string& eventId, const std::string& eventType) {
  if (eventId.empty()) return;
  CheckToShowPopWindowCtrl::Instance()->SetFacebookEventId(eventId, eventType);
}

void MainListener_RK::OpenJump(const std::string& link) {
  if (link.empty()) return;
  engine::LogInfo("__OnTurnFromFirebaseNotication msg.jumpUrl = {}", link);
  CheckToShowPopWindowCtrl::Instance()->OpenInnerLink(link);
}

}  // namespace Tessary
