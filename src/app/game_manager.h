#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/routine.h"
#include "framework/singleton/engine_singleton.h"
#include "framework/time/date_time.h"

namespace SDK {
class SDKManager;
struct PayResultInfo;
}  // namespace SDK

namespace Tessary {

struct ApplicationQuiteBtnClickArgs;
struct ClickBottomMenueArgs;
struct ClickDeleteMyPaintArgs;
struct ClickEnterGameArgs;
struct ClickFbActivityItemArgs;
struct ClickRePaintArgs;
struct EnterDeepLinkPicArgs;
struct EnterGameByRecoveryArgs;
struct ExitPaintArgs;
struct FinishWatchVideoToEnterPicArgs;
struct ReadyWatchVideoToEnterPicArgs;
struct RequestExitLoadingViewArgs;
struct UnlockUnlimitedhintsAbilityArgs;
enum class NetLoadResponseType : int;

/// The component of the main scene that starts the app: it creates the managers in their fixed order, runs the
/// loading routine that brings the local records and the server content into memory, and then stays for the run to
/// answer the events that start painting, the requests to leave the picture loading screen, the quit button and
/// the app's pause and resume. It also keeps the day bookkeeping.
class GameManager final : public Game::EngineSingleton<GameManager> {
 public:
  /// The day bookkeeping: first run, retention and active days, daily launches. Run at start-up and by the time
  /// manager on every new date.
  static void CheckActiveDay(YTime::DateTime checkTime);
  /// Compares the installed, last-run and current versions, and keeps the current one as the last run.
  static void CheckGameVersion();

  /// Enters a picture through the game-start controller, painting as soon as it is loaded.
  void StartGame(const std::string& picName, bool playVideoAD, bool allowPlayAD, bool localOnly);

  /// The loading routine; `onFinish` runs once both data owners are done.
  engine::Routine LoadData(std::function<void()> onFinish);
  engine::Routine CheckUserGroupId();
  void SendAppLaunchEvent();
  /// Raises the data-ready event and sends the user properties.
  void FinishDataLoad();

  float BecomeForegroundTime() const { return m_BecomeForegroundTime; }

 protected:
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

 private:
  friend class Game::EngineSingleton<GameManager>;
  void OnInit() override;
  void CreateManagers();
  void Subscribe();
  void Unsubscribe();
  void OnLoadFinished();
  void OnGroupIdReply(NetLoadResponseType responseType, int groupId);

  engine::Routine CheckFBAppOpenURLParam();
  engine::Routine DelayStartGameByRecovery(std::string picName);

  void OnClickEnterGame(const std::shared_ptr<ClickEnterGameArgs>& args);
  void OnClickRePaint(const std::shared_ptr<ClickRePaintArgs>& args);
  void OnClickDeleteMyPaint(const std::shared_ptr<ClickDeleteMyPaintArgs>& args);
  void OnClickBottomMenue(const std::shared_ptr<ClickBottomMenueArgs>& args);
  void OnRequestExitLoadingView(const std::shared_ptr<RequestExitLoadingViewArgs>& args);
  void OnEnterDeepLinkPic(const std::shared_ptr<EnterDeepLinkPicArgs>& args);
  void OnReadyWatchVideoToEnterPic(const std::shared_ptr<ReadyWatchVideoToEnterPicArgs>& args);
  void OnFinishWatchVideoToEnterPic(const std::shared_ptr<FinishWatchVideoToEnterPicArgs>& args);
  void OnClickFbActivityItem(const std::shared_ptr<ClickFbActivityItemArgs>& args);
  void OnEnterGameByRecovery(const std::shared_ptr<EnterGameByRecoveryArgs>& args);
  void OnApplicationQuitBtnClick(const std::shared_ptr<ApplicationQuiteBtnClickArgs>& args);
  void OnUnlockUnlimitedhintsAbility(const std::shared_ptr<UnlockUnlimitedhintsAbilityArgs>& args);
  void OnExitPaint(const std::shared_ptr<ExitPaintArgs>& args);
  void OnApplicationReceiveMemoryWarning();
  void OnPayCallBack(const SDK::PayResultInfo& info);

  float m_BecomeForegroundTime = 0;
  bool isGroupIdLoading = false;
  engine::Ref<SDK::SDKManager> sdk_;
};

}  // namespace Tessary
