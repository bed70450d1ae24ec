#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "framework/singleton/singleton.h"

namespace engine {
class Node;
}  // namespace engine

namespace Tessary {

struct DetailViewBtnClickArgs;
struct JigsawFinishViewExitArgs;
struct LoadPaintPictureFinishedArgs;
struct LoadingViewExitArgs;
struct PaintFinishViewExitArgs;
struct PaintViewExitArgs;
struct PictureItemClickArgs;
enum class WaterMarkType : int;

/// The navigation between the picture library and painting: what a tap on a picture means (its page when it is
/// finished, the unlocking choices when it is locked, or entering it), the loading screen and the enter-game event,
/// the painting screen once the picture is ready, and the way back to the library with the prompts that follow a
/// finished picture. It also gates the video unlocking with the offers that come before it, and the interstitial
/// ads of entering and leaving a picture. Main thread only.
class UILogicController final : public Game::Singleton<UILogicController> {
 public:
  using Action = std::function<void()>;
  enum class ExitPaintViewReasonType { ClickExit = 0, PaintFinish = 1 };

  static constexpr std::string_view kIsTestPicKey = "__IsTestPic";
  static constexpr std::string_view kWatchVideoUnlockPicTipKey = "WatchVideoUnlockPicTip";
  static constexpr std::string_view kWatchVideoUnlockPicTipActiveDayKey = "WatchVideoUnlockPicTipActiveDay";
  static constexpr std::string_view kShownSecondDayIapTipKey = "ShownSecondDayIapTip";
  static constexpr std::string_view kCommentStarCountKey = "CommentStarCount";
  static constexpr std::string_view kIsShownCommentWindowKey = "IsShownCommentWindow";
  static constexpr std::string_view kIsHideWatchAdRemoveMarkKey = "IsHideWatchAdRemoveMark";
  static constexpr std::string_view kIsHideWatchAdRemoveMark2Key = "IsHideWatchAdRemoveMark2";

  bool IsTestPic() const { return m_isTestPic; }
  void SetIsTestPic(bool value);
  bool isShowLikeData() const { return m_isShowLikeData; }
  bool isUsePaintViewConfig() const { return m_isUsePaintViewConfig; }
  void set_isUsePaintViewConfig(bool value) { m_isUsePaintViewConfig = value; }
  /// The click of the picture now entered or painted; empty when none is in play.
  const std::shared_ptr<PictureItemClickArgs>& GetPictureItemClickArgs() const { return m_pictureItemClickArgs; }
  bool IsFirstEnterPic() const { return m_isFirstEnterPic; }
  int DailyTaskRecordCount() const { return m_dailyTaskRecordCount; }

  // Entering pictures.
  void RecommendPictureClick(const std::shared_ptr<PictureItemClickArgs>& args);
  void UnlockPictureDoWatchVideo(Action watchVideoAction);
  void NormalDoWatchVideo(Action watchVideoAction);
  void CheckNetConnect(Action onAvailable);
  void CheckNetConnect(Action onAvailable, Action onFailed);
  bool CheckAdStatus(bool isInterstitial);
  void CheckAdStatus(bool isInterstitial, Action onAvailable);
  void CheckToShowSecondDayIapTip(bool isInterstitial, Action watchVideoAction);
  bool CanShowSecondDayIapTip() const;
  bool CanShowThirdDayIapTip() const;
  static bool NeedToGetIdfaPremission();
  void ShowNewUnlockpictureTip(bool isInterstitial, Action watchVideoAction);
  /// The unlock animation of the tapped item, then the action.
  void ShowUnlockAniThenDoAct(const std::shared_ptr<PictureItemClickArgs>& args, Action action);
  /// The list cell of the picture the player tapped, or empty.
  engine::Ref<engine::Node> ClickedCell() const;
  /// Runs the action three frames later for a picture that still has to be downloaded, at once otherwise.
  void CheckToDelayShowInterstitialAd(const std::string& picName, Action action);
  void SendUnlockPicStatisticser(const std::string& picName, std::string_view status);

  // After painting and other routes.
  void DOShareVideo(const std::string& picName);
  void DoSaveVideo(const std::string& picName);
  void OpenUmpConsentView();
  void TryToShowRemoveWaterMarkTipAndAd(const std::string& picName, const std::string& jigsawId, WaterMarkType type);
  /// The same offer for a picture that is not in the player's records: `action` takes the watermark off once the
  /// removal is granted; `nameForAdShowEvent` names the ad statistics.
  void TryToShowRemoveWaterMarkTipAndAd(const std::string& nameForAdShowEvent, WaterMarkType type,
                                        std::function<void()> action);

 private:
  friend class Game::Singleton<UILogicController>;
  UILogicController() = default;
  void OnInit() override;

  // Entering (ui_logic_controller.cpp).
  void OnPictureItemClick(const std::shared_ptr<PictureItemClickArgs>& args);
  void EnterDetailView(const std::shared_ptr<PictureItemClickArgs>& args);
  void UseTokenToEnter(const std::shared_ptr<PictureItemClickArgs>& args, bool recommended);
  void WatchVideoToEnter(const std::shared_ptr<PictureItemClickArgs>& args, Action noAdAction);
  void WatchVideoToEnterRecommended(const std::shared_ptr<PictureItemClickArgs>& args);
  void OnWatchVideoToEnterFinished(const std::shared_ptr<PictureItemClickArgs>& args, bool success);
  void WatchVideoGate(Action watchVideoAction, bool isInterstitial, bool withFirstTimeTip);
  void OfferPurchaseOrWatch(bool isInterstitial, Action watchVideoAction);
  void ShowLoadingView(const std::string& picName, bool isTidy, bool startProgress);
  static void ShowLoadFailed();
  void SendEnterGameMsg(const std::string& picName, bool withInterstitial);
  void SendEnterGameMsgWithInterstitialAd(const std::string& picName);
  void ShowInterstitialAdOnEnter(bool isFirstEnter);
  void UnlockInterstitialAdOnEnter();
  void OnLoadPaintPictureFinished(const std::shared_ptr<LoadPaintPictureFinishedArgs>& args);
  void OnLoadingViewExit(const std::shared_ptr<LoadingViewExitArgs>& args);
  void OnFinishAchievementAnimation() {}
  void OnUMPShowComplete(bool result);

  // After painting (ui_logic_controller_exit.cpp).
  void OnAfterPaintViewExit(const std::shared_ptr<PaintViewExitArgs>& args);
  void OnAfterPaintFinishViewExit(const std::shared_ptr<PaintFinishViewExitArgs>& args);
  void OnAfterJigsawFinishViewExit(const std::shared_ptr<JigsawFinishViewExitArgs>& args);
  void OnDetailViewBtnClick(const std::shared_ptr<DetailViewBtnClickArgs>& args);
  void SendPaintViewStatistic(std::string_view action, const std::string& picName);
  void ShowFinishView(const std::string& picName);
  void ExitAfterFinish(bool isWallpaper);
  void AfterExitSteps(const std::string& picName, const std::shared_ptr<PictureItemClickArgs>& leaving);
  /// Forgets the click that entered the picture being left, unless another picture was entered since.
  void ForgetClickArgs(const std::shared_ptr<PictureItemClickArgs>& leaving);
  void BackToLibrary(const std::string& picName, bool isWallpaper);
  void ReturnToOrigin();
  /// Queues the rating prompt once in the app's life, after enough finished pictures, while the server allows it.
  void CheckIsShowCommentWindow();
  void CheckPopViewsAfterFinish();
  void ShowExitInterstitial(const std::string& picName, ExitPaintViewReasonType reason);
  void SendDetailButtonStatistics(const DetailViewBtnClickArgs& args);
  void DeletePicture(const std::string& picName);
  void RePaintPicture(const std::string& picName);
  void DeleteJigsaw(const std::string& groupId);
  void SaveOrShareJigsaw(const std::string& groupId, bool share);
  void RemoveWaterMarkByVideo(const std::string& nameForAdShowEvent, std::function<void()> action);
  void ShowNoAdsForWatermark();

  bool m_isTestPic = false;
  std::shared_ptr<PictureItemClickArgs> m_pictureItemClickArgs;
  bool m_isShowLikeData = false;
  bool m_isUsePaintViewConfig = false;
  bool m_isReadyWatchVideo = false;
  bool m_isFirstEnterPic = true;
  int m_dailyTaskRecordCount = 0;
};

}  // namespace Tessary
