#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "framework/singleton/singleton.h"

namespace Tessary {

struct DiscountConfigChangedArgs;
struct FinishLoadGroupConfigArgs;
struct NotificationSysSettingStatusChangeArgs;
struct PropCountChangedArgs;
struct RefreshNetGlobalConfigArgs;
struct VIPDailyRewardStatusChangedArgs;
struct VipLevelChangedArgs;

/// The policy of the pop-ups that the player meets outside the painting screen: each check tests its conditions
/// and queues its window in a scene of the pop-up queue, sometimes with a precondition asked again when the entry's
/// turn comes. The main scene is held off until the home window has shown, through a count of holders. It also runs
/// the in-app links of banners and notifications. Main thread only.
class CheckToShowPopWindowCtrl final : public Game::Singleton<CheckToShowPopWindowCtrl> {
 public:
  enum class PushTipType { none = 0, finishPicCount = 1, launchCount = 2, activityDay = 3 };

  static constexpr int64_t MinStorageSpace = 26'214'400;
  static constexpr std::string_view kVersionUpdateDateKey = "hasShownVersionUpdatePanelDateString";
  static constexpr std::string_view kShowFacebookTipKey = "IsShowFacebookTipWindow";
  static constexpr std::string_view kNotificationTipKey = "IsShownApplyNotificationTip";
  static constexpr std::string_view kNotificationTipTimesKey = "IsShownApplyNotificationTip_times";
  static constexpr std::string_view kNotificationTipDaysKey = "IsShownApplyNotificationTip_days";
  static constexpr std::string_view kShownSecondDayIapTipKey = "ShownSecondDayIapTip";
  static constexpr std::string_view kAchievementGuideKey = "IsNeedShowAchievementGuideTestC";
  static constexpr std::string_view kSamplingSurveyShownKey = "HasShownSamplingSurveyView";
  static constexpr std::string_view kAgreePrivacyPolicyKey = "hasAgreePrivacyPolicy";

  void CheckPopViewWhenGameMainInit();
  void CheckPopViewWhenGameMainBeforeShow();
  /// Takes (true) or releases (false) a hold on the main scene, which is active while the count is above 0. The
  /// count has no lower bound: some windows release holds they never took and give them back later.
  void SetMainActive(bool active);
  int MainActiveCount() const { return main_activeCount; }

  bool CheckToShowNewVersionWindow();
  bool CheckToShowSubscriptExpiredTipView();
  void CheckToShowDiscountPopView();
  void CheckToShowApplyNotificationTip();
  void CheckToShowAchievementGuide(bool isOnPaintFinish);
  bool CheckToShowDailyHintsGetWindow();
  void CheckToShowLowMemoryClearCacheTip();
  void CheckToShowFbTip();
  void CheckToShowFaceBookGateWindow();
  void CheckToShowHideColoredGuide();
  void CheckToShowSamplingSurvery(const std::string& picName);
  void CheckToShowDivertHazelwickPopupWindow();
  PushTipType GetPushTipType() const;

  void OpenInnerLink(std::string_view configAction);
  void SetFacebookEventId(const std::string& eventId, const std::string& eventType);
  const std::string& PendingFacebookEventId() const { return facebookEventId; }

  void SetAgreePrivacyPolicy();
  bool IsAgreePrivacyPolicy() const { return true; }
  bool CheckToShowPrivacyPolicyWindow() const { return false; }
  bool CheckToShowNewFunctionDesWindow() const { return false; }

  bool CanShowSubscriptExpiredTip() const { return m_CanShowSubscriptExpiredTip; }

 private:
  friend class Game::Singleton<CheckToShowPopWindowCtrl>;
  CheckToShowPopWindowCtrl() = default;
  void OnInit() override;
  void ApplyMainActive();
  void CheckToClaimActivityReward();

  void OnAfterVipLevelChanged(const std::shared_ptr<VipLevelChangedArgs>& args);
  void OnPropCountChanged(const std::shared_ptr<PropCountChangedArgs>& args);
  void OnVIPDailyRewardStatusChanged(const std::shared_ptr<VIPDailyRewardStatusChangedArgs>& args);
  void OnRefreshNetGlobalConfig(const std::shared_ptr<RefreshNetGlobalConfigArgs>&) {}
  void OnAfterFinishLoadGroupConfig(const std::shared_ptr<FinishLoadGroupConfigArgs>& args);
  void OnDiscountConfigChanged(const std::shared_ptr<DiscountConfigChangedArgs>& args);
  void OnNotificationSysSettingStatusChanged(const std::shared_ptr<NotificationSysSettingStatusChangeArgs>& args);

  int main_activeCount = 0;
  bool hsaTipClearCache = false;
  std::string facebookEventId;
  std::string faceboolType;
  bool shownNotificationTipThisSession = false;
  bool m_CanShowSubscriptExpiredTip = false;
};

}  // namespace Tessary
