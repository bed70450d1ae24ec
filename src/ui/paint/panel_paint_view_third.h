#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "framework/windows/base_window.h"
#include "framework/windows/ui_res_path.h"

namespace engine {
class Label;
class Node;
class RawImage;
}  // namespace engine

namespace Game::UI {
class ScaleButton;
}

namespace Tessary {
class IPaintRuntimeData;
struct RuntimeRoomGroup;
struct CallPaintViewRefreshPropCountArgs;
struct FinishAllPaintArgs;
struct FinishRoomGroupArgs;
struct NeedShowOrHideResetViewButtonArgs;
struct PaintRoomArgs;
struct PaintViewExitArgs;
struct PreFinishAllPaintArgs;
struct PropCountChangedArgs;
struct RoomLongPressArgs;
struct SettingValueChangedArgs;
struct TriggerPopRewardArgs;
struct VipLevelChangedArgs;
enum class PropType : int;
enum class PropChangedReason : int;
}  // namespace Tessary

namespace Tessary::UI {

class BlockItem;
class BlockPanel;
class BucketTool;
class GetHintTool_Third;
class PaintViewAdBannerReplaceComp;
class HintTool;
class ProgressBar;

/// The screen on which the player paints one picture: the palette, the hint and bucket buttons, the progress bar,
/// the notice and the back, next, locate and store buttons laid over the canvas. It never paints itself: it raises
/// the player's choices on the event buses and follows the paint events of the picture.
///
/// It raises `UIResponse::onClickColorBlock` (through the palette), `onClickHelpGame`, `onClickResetEvent`,
/// `UIBridge::onUseBucket`, `onPaintViewAfterShow`, and the exit pair `UIBridge::onBeforePaintViewExit` /
/// `onAfterPaintViewExit` with one `PaintViewExitArgs` (for `PaintFinish` the replay view raises the second).
class Panel_PaintView_Third final : public Game::UI::BaseWindow {
 public:
  UI_RES_PATH("UI/Prefabs/Paint/Panel_PaintView_Third");

  /// Context keys, put in by the navigation controller.
  static constexpr const char* kPicNameKey = "picName";
  static constexpr const char* kRuntimeDataKey = "runtimeData";
  static constexpr const char* kIsBlackTextureKey = "isBlackTexture";
  static constexpr const char* kHasTipHintToolSpecialAniKey = "HasTipHintToolSpecialAni";
  static constexpr const char* kIsActivatePopRewardKey = "IsActivatePopReward";
  /// Seconds without a paint before the hint button reminds the player.
  static constexpr float kHintReminderSeconds = 15;
  /// Extra height of the top and bottom bands on notched screens.
  static constexpr float kNotchOffset = 88;

  static bool HasTipHintToolSpecialAni();
  static void HasTipHintToolSpecialAni(bool value);

  bool IsPreAllPaintFinish() const { return m_isPreAllPaintFinish; }
  bool HasPaintOneRoom() const { return m_hasPaintOneRoom; }
  bool IsPainted() const { return m_isPainted; }
  const std::string& PicName() const { return m_picName; }
  engine::Ref<BlockPanel> Palette() const { return blockPanel; }
  engine::Ref<HintTool> Hint() const { return hintTool; }
  engine::Ref<BucketTool> Bucket() const { return bucketTool; }
  engine::Ref<GetHintTool_Third> ExtraHints() const { return getHintTool; }

  void ShowPaintToolCount();
  void PlayPropCountChangeAnimation(PropType type, int oldCount, int newCount, Game::UI::Action onFinish);
  void ForceCheckState();
  void OnHintCountChanged(PropChangedReason reason, int oldCount, int newCount);
  void OnBucketCountChanged(PropChangedReason reason, int oldCount, int newCount);
  /// Raises `UIResponse::onClickHelpGame` for the group and stops the hint reminder.
  void SendUseHelpMsg(int groupId);
  /// Raises `UIBridge::onUseBucket` for the selected colour; `useResultAction` may be empty.
  void SendUseBucketMsg(std::function<void(bool)> useResultAction);
  /// The end of the rewarded video that pays for a hint, or for a bucket, as the ad layer reports it.
  void OnHintVideoFinished(bool success);
  void OnBucketVideoFinished(bool success);

  void Bind(engine::Fields& fields) override;

 protected:
  void OnInitProperty(Game::UI::UIWindowProperty& property) override;
  void OnInitEnd() override;
  void OnBeforeShow(const Game::UI::UIWindowContextData& showData) override;
  void OnAfterShow(const Game::UI::UIWindowContextData& showData) override;
  void OnBeforeHide(const Game::UI::UIWindowContextData& hideData) override;
  void OnAfterHide(const Game::UI::UIWindowContextData& hideData) override;
  void OnAndroidBackDown() override;
  void OnDestroyWindow() override;

 private:
  // Buttons.
  void OnBackBtnClick();
  void OnNextBtnClick();
  void OnZoomButtonClicked();
  void OnStoreBtnClick();
  void ShowStoreWindow();
  void OnSelBlockItem(engine::Ref<BlockItem>) {}

  // Hint and bucket (panel_paint_view_third_tools.cpp).
  void OnHintClicked();
  void OnBucketClicked();
  void UseHintByToken();
  void UseBucketByToken();
  void WatchVideoForHint();
  void WatchVideoForBucket();
  bool IsCanUseHint() const;
  bool HasUsedHint() const;
  void StartHintReminder(float seconds);
  void StopHintReminder();
  engine::Routine HintReminder(float seconds);
  /// The selected colour while it has regions left; a finished one counts as no selection.
  engine::Ref<BlockItem> SelectedUnfinishedItem() const;

  // Pop reward (panel_paint_view_third_pop_reward.cpp).
  void CheckIsStartPopReward();
  bool CheckIsCanShowPopReward() const;
  void OnTriggerPopReward(const std::shared_ptr<TriggerPopRewardArgs>& args);
  void OnGetHintToolClicked();
  void OnGetHintToolTimeEnd();

  // Events.
  void AddEvents();
  void RemoveEvents();
  void OnPaintRoom(const std::shared_ptr<PaintRoomArgs>& args);
  void OnFinishRoomGroup(const std::shared_ptr<FinishRoomGroupArgs>& args);
  void OnPreFinishAllPaint(const std::shared_ptr<PreFinishAllPaintArgs>& args);
  void OnFinishAllPaint(const std::shared_ptr<FinishAllPaintArgs>& args);
  void OnNeedShowOrHideResetViewButton(const std::shared_ptr<NeedShowOrHideResetViewButtonArgs>& args);
  void OnRoomLongPress(const std::shared_ptr<RoomLongPressArgs>& args);
  void OnPropCountChanged(const std::shared_ptr<PropCountChangedArgs>& args);
  void OnAfterVipLevelChanged(const std::shared_ptr<VipLevelChangedArgs>& args);
  void OnCallPaintViewRefreshPropCount(const std::shared_ptr<CallPaintViewRefreshPropCountArgs>& args);
  void OnSettingValueChanged(const std::shared_ptr<SettingValueChangedArgs>& args);

  // Steps.
  void AdjustBottomPanel();
  void ShowNotice(const std::string& text, bool autoHide, float seconds);
  void HideNotice();
  engine::Routine HideNoticeLater(float seconds);
  void RefreshBlockItemFillAmount(int groupId);
  void FinishBlockItem(int groupId);
  void PlayItemFinish(engine::Ref<BlockItem> item, int index);
  void SwitchToNextColor(int index);
  void ReadyToExit();
  void ExitToPlaybackView();
  void BackAfterCanvasTween();
  void Exit(std::shared_ptr<PaintViewExitArgs> args);
  std::shared_ptr<PaintViewExitArgs> MakeExitArgs(int exitReason) const;
  static void RaiseBeforeExit(const std::shared_ptr<PaintViewExitArgs>& args);
  static void RaiseAfterExit(const std::shared_ptr<PaintViewExitArgs>& args);

  engine::Ref<engine::Node> fullMask;
  engine::Ref<engine::Node> rect_topPanel;
  engine::Ref<engine::Node> rect_rightTopPanel;
  engine::Ref<Game::UI::ScaleButton> btn_store;
  engine::Ref<HintTool> hintTool;
  engine::Ref<BucketTool> bucketTool;
  engine::Ref<GetHintTool_Third> getHintTool;
  engine::Ref<engine::Node> rect_bottomPanel;
  engine::Ref<BlockPanel> blockPanel;
  engine::Ref<Game::UI::ScaleButton> btn_back;
  engine::Ref<engine::Node> rect_notice;
  engine::Ref<engine::Label> lb_notice;
  engine::Ref<ProgressBar> finishProgress;
  engine::Ref<Game::UI::ScaleButton> btn_resetLocate;
  engine::Ref<engine::RawImage> img_appicBackup;
  engine::Ref<PaintViewAdBannerReplaceComp> bannerReplaceComp;
  engine::Ref<Game::UI::ScaleButton> btn_next;
  engine::Ref<engine::Label> lb_videoClaim;

  std::string m_picName;
  bool m_isWallpaperPic = false;
  std::shared_ptr<IPaintRuntimeData> m_runtimeData;
  std::vector<std::shared_ptr<RuntimeRoomGroup>> m_roomGroupList;
  bool m_isPainted = false;
  bool m_hasPaintOneRoom = false;
  bool m_isPreAllPaintFinish = false;
  float m_offsetY_bottomPanel = 0;
  float m_originHeight_bottomPanel = 0;
  engine::RoutineHandle m_noticeTimer;
  engine::RoutineHandle m_hintReminderTimer;
  bool m_isPopRewardActivated = false;
  int m_showPopRewardMaxCount = 1;
  int m_shownPopRewardCount = 0;
};

}  // namespace Tessary::UI
