/*
 * Covers the screen, hands the sign-in to DataHelper and finishes the work when the onPlayerLogin
 * event comes back. There is room for one callback and one status, so a single sign-in is followed
 * at a time. The status marks a sign-in begun through LoginSdk; a login event that arrives without
 * it can earn no hints.
 */
#include "ui/popups/account/login_sdk_ui_manger.h"

#include "commerce/analytics/statistics_helper_new.h"
#include "common/events/game_response_data.h"
#include "common/events/payloads/data_args.h"
#include "common/prefs/game_prefs.h"
#include "data/records/prop_types.h"
#include "facades/player/data_helper.h"
#include "framework/windows/ui_manager.h"
#include "ui/popups/account/account_info_component.h"
#include "ui/store/purchase/panel_purchase_loading.h"
#include "ui/widgets/feedback/panel_common_tip_view.h"
#include "ui/widgets/feedback/panel_props_info_for_ani_view.h"
#include "ui/widgets/feedback/prop_change_ani_data.h"

namespace Tessary::UI {

void LoginSDKUIManger::OnInit() {
  // Kept for the app's life, as the manager is.
  GameResponse::Data::onPlayerLogin.Add(this, &LoginSDKUIManger::OnPlayerLogin);
}

// Callback and status are set before PlayerLogin, so that a result arriving within that call
// already finds them.
void LoginSDKUIManger::LoginSdk(LoginType loginType, LoginAction action) {
  OnLoginStart();
  onLoginAction = std::move(action);
  uiloginStatus = UIloginStatus::logining;
  DataHelper::PlayerLogin(loginType);
}

void LoginSDKUIManger::OnLoginStart() {
  // The loading cover while the provider works.
  if (auto manager = Game::UI::UIManager::Instance()) manager->ShowWindow<Panel_purchase_loading>();
}

void LoginSDKUIManger::OnLoginFinsh() {
  if (auto manager = Game::UI::UIManager::InstanceNotAutoCreate()) manager->HideWindow<Panel_purchase_loading>();
}

void LoginSDKUIManger::OnPlayerLogin(const std::shared_ptr<PlayerLoginArgs>& args) {
  OnLoginFinsh();
  // An event without arguments counts as a failure. A cancel gets neither toast nor statistics,
  // but still reaches the callback.
  const LoginResultType result = args ? args->resultType : LoginResultType::Failed;
  if (result == LoginResultType::Failed) {
    Panel_CommonTipView::ShowView(DataHelper::GetLocalizationText("Failed to Sign in"), kToastSeconds);
  } else if (result == LoginResultType::Success) {
    StatisticsHelper_New::Send_Login();
    StatisticsHelper_New::SendRecommended_Login(args && args->loginData ? args->loginData->platformType
                                                                        : LoginPlatformType::Unknown);
  }
  if (onLoginAction) {
    // Moved out and cleared before the call, so a later login event cannot run it again. The
    // explicit nullptr is needed because a moved-from std::function has an unspecified state.
    LoginAction action = std::move(onLoginAction);
    onLoginAction = nullptr;
    action(result);
  }
  if (uiloginStatus == UIloginStatus::logining) CheckLoginSDKAward();
  uiloginStatus = UIloginStatus::none;
}

// The mark is set only after the hints were added, so each early return leaves the reward open for
// a later sign-in. The login test matters because this also runs after a failure or a cancel.
void LoginSDKUIManger::CheckLoginSDKAward() {
  if (!DataHelper::IsPlayerLogined()) return;
  if (Game::GamePrefs::GetBool(AccountInfoComponent::kHasGetLoginSDKAwardKey, false)) return;
  if (!DataHelper::AddHintCount(kRewardHints, PropChangedReason::LoginSDKReward)) return;
  Game::GamePrefs::SetBool(AccountInfoComponent::kHasGetLoginSDKAwardKey, true);
  // The hints reach the disk at once; the mark must too, or an app killed before its next full save would grant
  // them again at the next sign-in.
  Game::GamePrefs::Save();
  Game::GamePrefs::RealSave();
  // Read after the grant, so the old count is found by subtraction: a player who had 5 hints now
  // has 7 and sees 5 run up to 7.
  const int hints = DataHelper::GetHintCount();
  engine::Ref<Panel_PropsInfoForAniView> overlay = Panel_PropsInfoForAniView::ShowView();
  if (!overlay) return;
  overlay->PlayContentShowAndOnePropAddMoveAni(
      std::make_shared<PropChangeAniData>(PropAniViewType::hint, hints - kRewardHints, hints), 0, kFlyMoveSeconds,
      nullptr);
}

}  // namespace Tessary::UI
