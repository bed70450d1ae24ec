/*
 * Runs the painting screen's controls around the canvas, from entering a picture to leaving it.
 * OnBeforeShow loads the picture's data into the palette, tools and progress bar; OnAfterShow
 * reveals them and subscribes to game events, which then drive progress, palette changes and
 * notices until OnBeforeHide unsubscribes. The back button, the next button and the replay route
 * each raise a before-exit event ahead of hiding the window. m_isPreAllPaintFinish spans the time
 * between the pre-finish and finish events and keeps the back button inert meanwhile.
 */
#include "ui/paint/panel_paint_view_third.h"
#include "framework/routines/coroutine_controller.h"
#include "ui/popups/tips/tip_windows.h"

#include <algorithm>

#include "commerce/ads/ad_manager.h"
#include "commerce/analytics/statistics_helper_new.h"
#include "commerce/records/liquidity_statistics_proxy.h"
#include "common/events/game_response_common.h"
#include "common/events/game_response_data.h"
#include "common/events/game_response_iap.h"
#include "common/events/game_response_paint.h"
#include "common/events/payloads/data_args.h"
#include "common/events/payloads/paint_args.h"
#include "common/events/payloads/ui_bridge_args.h"
#include "common/events/payloads/ui_response_args.h"
#include "common/events/ui_bridge.h"
#include "common/events/ui_response.h"
#include "common/prefs/game_prefs.h"
#include "common/sound/game_sound_help.h"
#include "common/util/game_util.h"
#include "data/records/prop_types.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/graphics/raw_image.h"
#include "facades/data_manager/data_manager.h"
#include "facades/player/data_helper.h"
#include "framework/popups/pop_window_manager.h"
#include "framework/ui/scale_button.h"
#include "framework/windows/ui_manager.h"
#include "net/config/server_config_helper.h"
#include "painting/canvas/paint_controller.h"
#include "painting/canvas/paint_drag_ctrl.h"
#include "painting/playback/paint_playback_helper.h"
#include "picture/paint/paint_runtime_data.h"
#include "picture/textures/cache_extension.h"
#include "platform/sdk/sdk_enums.h"
#include "platform/sdk/sdk_manager.h"
#include "ui/paint/block_item.h"
#include "ui/paint/block_panel.h"
#include "ui/paint/bucket_tool.h"
#include "ui/paint/finish/panel_paint_finish.h"
#include "ui/paint/finish/panel_wallpaper_finish.h"
#include "ui/paint/hint_tool.h"
#include "ui/paint/paint_view_tool_third.h"
#include "ui/paint/panel_paint_view_transition.h"
#include "ui/paint/pop_reward_checker.h"
#include "ui/paint/replay/panel_playback_view.h"
#include "ui/paint/ui_config_helper.h"
#include "ui/store/banner/paint_view_ad_banner_replace_comp.h"
#include "ui/store/shop/store_window.h"
#include "ui/widgets/feedback/panel_common_tip_view.h"
#include "ui/widgets/progress/progress_bar.h"

namespace Tessary::UI {
namespace {

using Game::GamePrefs;
using ExitReason = PaintViewExitArgs::ExitReason;

constexpr const char* kCompletedKey = "Completed!";
// The notice box is a little wider than its text, and never narrower than this.
constexpr float kNoticePadding = 40;
constexpr float kNoticeMinWidth = 311;
// The palette sits in the bottom panel with this much to spare.
constexpr float kBottomPanelExtra = 2;

void CheckLiquidityPictureAction(LiquidityStatisticsProxy::Action_LiquidityPicRecord action,
                                 const std::string& picName) {
  // Without a data manager or its proxy the action is dropped, not queued.
  if (auto data = FD::DataManager::InstanceNotAutoCreate(); data && data->liquidityStatisticsProxy()) {
    data->liquidityStatisticsProxy()->CheckPictureAction(action, picName);
  }
}

}  // namespace

ENGINE_COMPONENT(Panel_PaintView_Third);

// The flag lives in the preferences, so it outlasts the window; a missing entry reads as false.
bool Panel_PaintView_Third::HasTipHintToolSpecialAni() {
  return GamePrefs::GetBool(kHasTipHintToolSpecialAniKey, false);
}
void Panel_PaintView_Third::HasTipHintToolSpecialAni(bool value) {
  GamePrefs::SetBool(kHasTipHintToolSpecialAniKey, value);
}

void Panel_PaintView_Third::Bind(engine::Fields& fields) {
  fields("fullMask", fullMask)("rect_topPanel", rect_topPanel)("rect_rightTopPanel", rect_rightTopPanel)(
      "btn_store", btn_store)("hintTool", hintTool)("bucketTool", bucketTool)("getHintTool", getHintTool)(
      "rect_bottomPanel", rect_bottomPanel)("blockPanel", blockPanel)("btn_back", btn_back)("rect_notice", rect_notice)(
      "lb_notice", lb_notice)("finishProgress", finishProgress)("btn_resetLocate", btn_resetLocate)(
      "img_appicBackup", img_appicBackup)("bannerReplaceComp", bannerReplaceComp)("btn_next", btn_next)("lb_videoClaim",
                                                                                                        lb_videoClaim);
}

void Panel_PaintView_Third::OnInitProperty(Game::UI::UIWindowProperty& property) {
  property.windowType = Game::UI::UIWindowType::Normal;
  property.bgMaskMode = Game::UI::UIWindowBgMaskMode::None;
}

// Creation.

void Panel_PaintView_Third::OnInitEnd() {
  btn_back->on_click.Add(this, &Panel_PaintView_Third::OnBackBtnClick);
  btn_next->on_click.Add(this, &Panel_PaintView_Third::OnNextBtnClick);
  btn_resetLocate->on_click.Add(this, &Panel_PaintView_Third::OnZoomButtonClicked);
  btn_store->on_click.Add(this, &Panel_PaintView_Third::OnStoreBtnClick);

  blockPanel->Init();
  // The callbacks below outlive this call, so they capture a Ref and test it before use instead of
  // holding a bare this.
  const engine::Ref<Panel_PaintView_Third> self(this);
  blockPanel->onSelItem = [self](engine::Ref<BlockItem> item) {
    if (self) self->OnSelBlockItem(std::move(item));
  };
  finishProgress->Init();

  rect_bottomPanel->SetSizeWithCurrentAnchors(engine::Axis::Vertical,
                                              blockPanel->rectTransform().Size().y + kBottomPanelExtra);
  // The height is recorded before any notch or banner allowance, because AdjustBottomPanel adds
  // those to it; recorded later, they would be counted twice.
  m_originHeight_bottomPanel = rect_bottomPanel->Size().y;

  m_offsetY_bottomPanel = 0;
  if (GameUtil::IsIPhoneX()) {
    // The top panel is shifted here, while the bottom allowance is only remembered and enters the
    // height through AdjustBottomPanel.
    rect_topPanel->SetAnchoredPosition(rect_topPanel->AnchoredPosition() - glm::vec2(0, kNotchOffset));
    m_offsetY_bottomPanel = kNotchOffset;
  }

  hintTool->Init();
  bucketTool->Init();
  getHintTool->Init();
  hintTool->btnHandler = [self] {
    if (self) self->OnHintClicked();
  };
  bucketTool->btnHandler = [self] {
    if (self) self->OnBucketClicked();
  };
  getHintTool->btnHandler = [self] {
    if (self) self->OnGetHintToolClicked();
  };
  getHintTool->timeEndHandler = [self] {
    if (self) self->OnGetHintToolTimeEnd();
  };

  img_appicBackup->GetNode().SetActive(false);
  bannerReplaceComp->Init();
}

// Showing.

void Panel_PaintView_Third::OnBeforeShow(const Game::UI::UIWindowContextData& showData) {
  // A show without any context leaves the window's data as it was.
  if (showData.name.empty() && !showData.data.has_value() && showData.begin() == showData.end()) return;
  // OnBackBtnClick turns this input blocker on and the leaving code does not turn it off, so a
  // reused window would stay blocked without this line.
  fullMask->SetActive(false);

  const std::string* picName = showData.Find<std::string>(kPicNameKey);
  // A context without a picture name yields an empty one, which BackAfterCanvasTween checks for
  // later.
  m_picName = picName ? *picName : std::string();
  m_isWallpaperPic = DataHelper::IsWallpaperPic(m_picName);
  DataHelper::RecordPictureEnterCount(m_picName);
  HideNotice();

  const auto* runtime = showData.Find<std::shared_ptr<IPaintRuntimeData>>(kRuntimeDataKey);
  m_runtimeData = runtime ? *runtime : nullptr;
  m_roomGroupList.clear();
  if (m_runtimeData) {
    // Remaining and finished groups come as two lists. Joined and sorted by groupID, remaining 2
    // and 5 with finished 1 and 3 become 1, 2, 3, 5, so the palette's input order does not depend
    // on progress.
    m_roomGroupList = m_runtimeData->GetRemainGroups(false);
    const auto finished = m_runtimeData->GetFinishedGroups(false);
    m_roomGroupList.insert(m_roomGroupList.end(), finished.begin(), finished.end());
    std::stable_sort(m_roomGroupList.begin(), m_roomGroupList.end(),
                     [](const auto& a, const auto& b) { return a->groupID < b->groupID; });
  }

  // m_isPainted and m_hasPaintOneRoom describe this visit only: rooms painted on an earlier visit
  // do not count.
  m_isPainted = false;
  // With no runtime data the screen still opens, with zero progress and an empty group list for
  // the palette.
  finishProgress->SetProgress(m_runtimeData ? m_runtimeData->CalculateTotalPaintProgress() : 0.f);
  blockPanel->InitData(m_roomGroupList);
  AdjustBottomPanel();
  hintTool->RefreshCount(DataHelper::GetHintCount(), true);
  bucketTool->RefreshCount(DataHelper::GetBucketCount(), false);
  getHintTool->Hide(false);
  btn_store->GetNode().SetActive(!DataHelper::IsVipOrSuperVip());
  m_hasPaintOneRoom = false;
  bannerReplaceComp->UpdateServerConfigValue();
  bannerReplaceComp->CheckToshowOrHide();
}

// Rebuilds the height from the recorded base rather than the current one, so it can run again
// whenever the VIP level changes. With a base of 300, no notch and a banner of 100 the panel is
// 400 high, and once banner ads are removed it returns to 300.
void Panel_PaintView_Third::AdjustBottomPanel() {
  float height = m_originHeight_bottomPanel + m_offsetY_bottomPanel;
  if (!DataHelper::HasRemoveAds(RemoveAdType::Banner)) {
    const float banner = DataHelper::GetAdBannerHeight();
    engine::LogInfo("adbanner height={}", banner);
    height += banner;
  }
  rect_bottomPanel->SetSizeWithCurrentAnchors(engine::Axis::Vertical, height);
}

void Panel_PaintView_Third::OnAfterShow(const Game::UI::UIWindowContextData& showData) {
  // A finished picture gets a notice without a timer and no palette. In the other case the first
  // item is selected before Show, so the palette appears with a colour already chosen.
  if (DataHelper::IsPictureHasFinished(m_picName)) {
    ShowNotice(kCompletedKey, false, 0);
    blockPanel->Hide(true);
  } else {
    blockPanel->SelectFirstItem();
    blockPanel->Show(true);
  }

  btn_back->GetNode().SetActive(true);
  btn_resetLocate->GetNode().SetActive(false);
  btn_next->GetNode().SetActive(false);
  hintTool->Show(false);
  bucketTool->Show(false);
  finishProgress->Show(false);
  rect_rightTopPanel->SetActive(true);
  rect_bottomPanel->SetActive(true);

  // Subscribing comes after the controls are set up, so a handler does not act on half-prepared
  // tools.
  AddEvents();

  const bool* black = showData.Find<bool>(kIsBlackTextureKey);
  if (!m_picName.empty() && black && *black) {
    engine::Ref<Panel_PaintView_Third> self(this);
    // The name is copied because m_picName may belong to another picture by the next frame.
    const std::string picName = m_picName;
    Game::CoroutineController::DelayDoActionNextFrame([self, picName] {
      if (!self) return;
      // Closing the tip leaves the picture, as the back button would.
      Panel_BlackPictureTipView::TryShowView(picName, [self] {
        // The tip may close after the window is already hidden; the IsShown test keeps that from
        // starting a second exit.
        if (self && self->IsShown()) self->OnBackBtnClick();
      });
    });
  }

  if (engine::Ref<Game::UI::PopWindowManager> pops = Game::UI::PopWindowManager::Instance()) {
    pops->SetActive(Game::UI::PopWindowScene::Paint, true);
  }
  if (UIBridge::onPaintViewAfterShow.HasHandlers()) {
    UIBridge::onPaintViewAfterShow(std::make_shared<PaintViewAfterShowArgs>());
  }
  CheckIsStartPopReward();

  if (ServerConfigHelper::GetScreenAutoLockABTest()) {
    if (engine::Ref<SDK::SDKManager> sdk = SDK::SDKManager::Instance()) sdk->SetScreenAutoLock(false);
  }
}

// Hiding.

void Panel_PaintView_Third::OnBeforeHide(const Game::UI::UIWindowContextData&) {
  // Handlers go first, so no paint or prop event reaches the window while it is closing.
  RemoveEvents();
  StopHintReminder();
  if (engine::Ref<Game::UI::PopWindowManager> pops = Game::UI::PopWindowManager::Instance()) {
    pops->SetActive(Game::UI::PopWindowScene::Paint, false);
  }
}

void Panel_PaintView_Third::OnAfterHide(const Game::UI::UIWindowContextData&) {
  CacheExtension::SetTexture(img_appicBackup, {});
  // Groups and runtime data are let go only at this last stage, after the before-exit handlers and
  // the hide have run.
  m_roomGroupList.clear();
  m_runtimeData.reset();
  m_isPreAllPaintFinish = false;
  if (engine::Ref<PopRewardChecker> checker = PopRewardChecker::InstanceNotAutoCreate()) checker->StopCheck();
  Panel_CommonTipView::HideView();
  blockPanel->Clear();
}

// Covers a window destroyed without being hidden first; after a normal hide there is nothing left
// to remove.
void Panel_PaintView_Third::OnDestroyWindow() { RemoveEvents(); }

void Panel_PaintView_Third::OnAndroidBackDown() { OnBackBtnClick(); }

// Events.

void Panel_PaintView_Third::AddEvents() {
  // Clearing first keeps a second show without a hide in between from running each handler twice
  // per event.
  RemoveEvents();
  GameResponse::Paint::onPaintRoom.Add(this, &Panel_PaintView_Third::OnPaintRoom);
  GameResponse::Paint::onFinishRoomGroup.Add(this, &Panel_PaintView_Third::OnFinishRoomGroup);
  GameResponse::Paint::onPreFinishAllPaint.Add(this, &Panel_PaintView_Third::OnPreFinishAllPaint);
  GameResponse::Paint::onFinishAllPaint.Add(this, &Panel_PaintView_Third::OnFinishAllPaint);
  GameResponse::Paint::onNeedShowOrHideResetViewButton.Add(this,
                                                           &Panel_PaintView_Third::OnNeedShowOrHideResetViewButton);
  GameResponse::Paint::onRoomLongPress.Add(this, &Panel_PaintView_Third::OnRoomLongPress);
  GameResponse::Common::onTriggerPopReward.Add(this, &Panel_PaintView_Third::OnTriggerPopReward);
  GameResponse::Data::onPropCountChanged.Add(this, &Panel_PaintView_Third::OnPropCountChanged);
  GameResponse::Iap::onAfterVipLevelChanged.Add(this, &Panel_PaintView_Third::OnAfterVipLevelChanged);
  UIBridge::onCallPaintViewRefreshPropCount.Add(this, &Panel_PaintView_Third::OnCallPaintViewRefreshPropCount);
  UIBridge::onSettingValueChanged.Add(this, &Panel_PaintView_Third::OnSettingValueChanged);
}

void Panel_PaintView_Third::RemoveEvents() {
  GameResponse::Paint::onPaintRoom.RemoveAll(this);
  GameResponse::Paint::onFinishRoomGroup.RemoveAll(this);
  GameResponse::Paint::onPreFinishAllPaint.RemoveAll(this);
  GameResponse::Paint::onFinishAllPaint.RemoveAll(this);
  GameResponse::Paint::onNeedShowOrHideResetViewButton.RemoveAll(this);
  GameResponse::Paint::onRoomLongPress.RemoveAll(this);
  GameResponse::Common::onTriggerPopReward.RemoveAll(this);
  GameResponse::Data::onPropCountChanged.RemoveAll(this);
  GameResponse::Iap::onAfterVipLevelChanged.RemoveAll(this);
  UIBridge::onCallPaintViewRefreshPropCount.RemoveAll(this);
  UIBridge::onSettingValueChanged.RemoveAll(this);
}

void Panel_PaintView_Third::OnPaintRoom(const std::shared_ptr<PaintRoomArgs>& args) {
  // Failed attempts leave the notice, the reminder and the progress alone.
  if (!args || args->result != PaintResultType::Success) return;
  m_isPainted = true;
  HideNotice();
  RefreshBlockItemFillAmount(args->groupID);
  StartHintReminder(kHintReminderSeconds);
  // std::exchange sets the flag whatever the second test says, so the unlock record is looked up
  // once per visit, at the first successful room. Only a picture without such a record is added.
  if (!std::exchange(m_hasPaintOneRoom, true) && !DataHelper::GetPicUnlokData(m_picName, PicTypeInUI::baseType)) {
    DataHelper::AddWatchUnlockVideoPic(m_picName);
  }
  if (args->runtimeData) {
    finishProgress->SetProgress(args->runtimeData->CalculateTotalPaintProgress());
    // Exactly one finished room means the picture was just begun, so the start is reported then.
    // Coming back to a picture with five rooms done makes the next count six and reports nothing.
    if (args->runtimeData->GetFinishedRooms(false).size() == 1) {
      StatisticsHelper_New::SendRecommended_PicStart(m_picName);
      CheckLiquidityPictureAction(LiquidityStatisticsProxy::Action_LiquidityPicRecord::start, m_picName);
    }
  }
}

void Panel_PaintView_Third::RefreshBlockItemFillAmount(int groupId) { blockPanel->RefreshItemFillAmount(groupId); }

void Panel_PaintView_Third::OnFinishRoomGroup(const std::shared_ptr<FinishRoomGroupArgs>& args) {
  if (!args) return;
  // The switch governs only the vibration; the sound plays either way.
  if (UIConfigHelper::GetShakeSwitch()) {
    if (engine::Ref<SDK::SDKManager> sdk = SDK::SDKManager::Instance())
      sdk->DeviceVibrate(SDK::DeviceVibrateLevel::level2);
  }
  GameSoundHelp::PlaySound2D("s_finish_a_number");
  FinishBlockItem(args->groupID);
}

void Panel_PaintView_Third::FinishBlockItem(int groupId) {
  engine::Ref<BlockItem> item = blockPanel->FindItem(groupId);
  // The index is read now because MoveItemToLast may change the item's place before
  // SwitchToNextColor uses it.
  const int index = blockPanel->GetItemIndex(groupId);
  if (!item) {
    engine::LogError("PaintView => __FinishBlockItem, item 意外的为null, groupId = {}", groupId);
    return;
  }
  // A block that is not fully visible is brought to the middle first, and its finish animation
  // starts from that callback, so the player gets to see it.
  if (blockPanel->IsItemFullVisible(item)) {
    PlayItemFinish(item, index);
    return;
  }
  const engine::Ref<Panel_PaintView_Third> self(this);
  blockPanel->AdjustItemToMiddle(item, true, [self, item, index] {
    if (self) self->PlayItemFinish(item, index);
  });
}

// Chains the steps through callbacks: finish animation, then either moving the block to the end or
// closing it, then a new layout, and the colour switch last. The hide setting is read before the
// chain starts, so a change midway does not alter the path taken.
void Panel_PaintView_Third::PlayItemFinish(engine::Ref<BlockItem> item, int index) {
  const bool hideFinished = UIConfigHelper::GetIsHideFinishedColorBlockSwitch();
  const engine::Ref<Panel_PaintView_Third> self(this);
  const engine::Ref<BlockPanel> palette = blockPanel;
  auto switchToNext = [self, index] {
    if (self) self->SwitchToNextColor(index);
  };
  palette->PlayItemFinishAnimation(item, [palette, item, hideFinished, switchToNext] {
    // The palette can be gone when the animation ends, as can the window, which switchToNext
    // checks for itself.
    if (!palette) return;
    if (!hideFinished) {
      palette->FinishAllItemAnimationImmediately();
      palette->MoveItemToLast(item, {});
      palette->LayoutWithEffect(switchToNext);
      return;
    }
    palette->PlayItemCloseAnimation(item, [palette, switchToNext] {
      if (palette) palette->LayoutWithEffect(switchToNext);
    });
  });
}

// Without automatic switching the current colour is deselected, so the player has to pick the next
// one.
void Panel_PaintView_Third::SwitchToNextColor(int index) {
  if (UIConfigHelper::GetAutoSwitchStatus()) {
    blockPanel->SelectNextItem(index);
  } else {
    blockPanel->UnSelectCurItem();
  }
}

void Panel_PaintView_Third::OnPreFinishAllPaint(const std::shared_ptr<PreFinishAllPaintArgs>& args) {
  // From here to OnFinishAllPaint the back button does nothing, so the player cannot leave with it
  // between the two events.
  m_isPreAllPaintFinish = true;
  if (args && args->isUseAPScene) ReadyToExit();
}

// Clears the controls for the ending without hiding the window itself, which still has to receive
// OnFinishAllPaint and show the next button. Tip animations are stopped before their tools are
// hidden.
void Panel_PaintView_Third::ReadyToExit() {
  hintTool->KillAllTipAnimation();
  hintTool->StopCountTextAni();
  hintTool->Hide(false);
  bucketTool->KillTipAnimation();
  bucketTool->Hide(false);
  getHintTool->Hide(false);
  btn_resetLocate->GetNode().SetActive(false);
  btn_back->GetNode().SetActive(false);
  finishProgress->Hide(false);
  rect_rightTopPanel->SetActive(false);
  rect_bottomPanel->SetActive(false);
  StopHintReminder();
}

void Panel_PaintView_Third::OnFinishAllPaint(const std::shared_ptr<FinishAllPaintArgs>& args) {
  CheckLiquidityPictureAction(LiquidityStatisticsProxy::Action_LiquidityPicRecord::finish, m_picName);
  StatisticsHelper_New::SendRecommended_PicFinish(m_picName);
  engine::LogInfo("所有涂色已经完成");
  m_isPreAllPaintFinish = false;
  // Without an AP scene the window leaves for the replay at once; with one it stays and waits for
  // the next button.
  if (!args || !args->isUseAPScene) {
    ExitToPlaybackView();
    return;
  }
  btn_next->GetNode().SetActive(true);
  // The image itself stays off; it only takes the texture when one arrives.
  CacheExtension::LoadPicture(img_appicBackup, m_picName, PicTextureType::Paint_High, PicSourceType::Default, {});
}

void Panel_PaintView_Third::OnNeedShowOrHideResetViewButton(
    const std::shared_ptr<NeedShowOrHideResetViewButtonArgs>& args) {
  // A null argument counts as a request to hide.
  btn_resetLocate->GetNode().SetActive(args && args->isShow);
}

void Panel_PaintView_Third::OnRoomLongPress(const std::shared_ptr<RoomLongPressArgs>& args) {
  // A long press picks the colour of an unpainted room; a press on a painted one leaves the
  // selection alone.
  if (args && !args->isPainted) blockPanel->SelectItemByGroupId(args->groupID);
}

void Panel_PaintView_Third::OnPropCountChanged(const std::shared_ptr<PropCountChangedArgs>& args) {
  if (!args || (args->type != PropType::Hint && args->type != PropType::Bucket)) return;
  // Count changes that come from purchases are not animated from this event.
  if (args->reason == PropChangedReason::Purchase || args->reason == PropChangedReason::SubPurchase) return;
  PlayPropCountChangeAnimation(args->type, args->count_old, args->count_new, {});
}

void Panel_PaintView_Third::OnHintCountChanged(PropChangedReason, int oldCount, int newCount) {
  PlayPropCountChangeAnimation(PropType::Hint, oldCount, newCount, {});
}

void Panel_PaintView_Third::OnBucketCountChanged(PropChangedReason, int oldCount, int newCount) {
  PlayPropCountChangeAnimation(PropType::Bucket, oldCount, newCount, {});
}

void Panel_PaintView_Third::OnAfterVipLevelChanged(const std::shared_ptr<VipLevelChangedArgs>&) {
  AdjustBottomPanel();
  btn_store->GetNode().SetActive(!DataHelper::IsVipOrSuperVip());
}

void Panel_PaintView_Third::OnCallPaintViewRefreshPropCount(const std::shared_ptr<CallPaintViewRefreshPropCountArgs>&) {
  ShowPaintToolCount();
}

void Panel_PaintView_Third::OnSettingValueChanged(const std::shared_ptr<SettingValueChangedArgs>& args) {
  if (!args || args->settingType != SettingValueChangedArgs::SettingType::hideFinishedColorBlock) return;
  // Visibility comes first, since hiding or showing finished blocks can move the current one,
  // which is then centred.
  blockPanel->RefreshItemActive();
  blockPanel->AdjustCurItemToMiddle(false);
}

void Panel_PaintView_Third::ShowPaintToolCount() {
  hintTool->RefreshCount(DataHelper::GetHintCount(), false);
  bucketTool->RefreshCount(DataHelper::GetBucketCount(), false);
}

void Panel_PaintView_Third::ForceCheckState() { AdManager::CheckVideoStateNow(); }

// The notice.

void Panel_PaintView_Third::ShowNotice(const std::string& text, bool autoHide, float seconds) {
  // An empty text leaves a notice already on screen as it is.
  if (text.empty()) return;
  lb_notice->SetText(DataHelper::GetLocalizationText(text));
  rect_notice->SetActive(true);
  // Text 250 wide gives 250 + 40 = 290, so the box is 311; text 300 wide gives 340. The text must
  // be set before this, as its width is measured here.
  rect_notice->SetSizeWithCurrentAnchors(engine::Axis::Horizontal,
                                         std::max(lb_notice->PreferredWidth() + kNoticePadding, kNoticeMinWidth));
  if (!autoHide) return;
  // Stopping the previous timer gives the new notice its full time; otherwise the older one could
  // hide it early.
  m_noticeTimer.Stop();
  m_noticeTimer = StartRoutine(HideNoticeLater(seconds));
}

engine::Routine Panel_PaintView_Third::HideNoticeLater(float seconds) {
  co_await engine::Seconds(seconds);
  HideNotice();
}

void Panel_PaintView_Third::HideNotice() { rect_notice->SetActive(false); }

// Leaving.

std::shared_ptr<PaintViewExitArgs> Panel_PaintView_Third::MakeExitArgs(int exitReason) const {
  auto args = std::make_shared<PaintViewExitArgs>();
  args->exitReason = static_cast<ExitReason>(exitReason);
  args->picName = m_picName;
  args->isWallPaper = m_isWallpaperPic;
  return args;
}

void Panel_PaintView_Third::RaiseBeforeExit(const std::shared_ptr<PaintViewExitArgs>& args) {
  if (UIBridge::onBeforePaintViewExit.HasHandlers()) UIBridge::onBeforePaintViewExit(args);
}

void Panel_PaintView_Third::RaiseAfterExit(const std::shared_ptr<PaintViewExitArgs>& args) {
  if (UIBridge::onAfterPaintViewExit.HasHandlers()) UIBridge::onAfterPaintViewExit(args);
}

void Panel_PaintView_Third::ExitToPlaybackView() {
  if (auto manager = Game::UI::UIManager::Instance()) {
    // Both finish windows are preloaded, with no choice between them made here.
    manager->PreLoadWindow<Panel_PaintFinish>();
    manager->PreLoadWindow<Panel_WallpaperFinish>();
  }
  const std::shared_ptr<PaintViewExitArgs> args = MakeExitArgs(static_cast<int>(ExitReason::PaintFinish));
  RaiseBeforeExit(args);
  // Hiding clears the runtime data but not m_picName or m_isWallpaperPic, which the replay still
  // needs below.
  Hide(false);
  // The replay raises the after-exit event when it is done.
  engine::Ref<Panel_PlaybackView> replay = Panel_PlaybackView::ShowView(m_picName, m_isWallpaperPic);
  if (!replay) return;
  // With no corners available the replay plays from wherever it already stands.
  if (std::optional<CornerInfo> corners = PaintPlaybackHelper::ConvertScenePaintTexCornerToUIPos()) {
    replay->SetPicPosAndSize(*corners);
  }
  replay->PlayAnimation();
}

void Panel_PaintView_Third::OnBackBtnClick() {
  if (m_isPreAllPaintFinish) return;
  // Wallpaper pictures leave straight away, with neither the canvas tween nor the transition.
  if (m_isWallpaperPic) {
    Exit(MakeExitArgs(static_cast<int>(ExitReason::ClickBack)));
    return;
  }
  // Keeps the player from pressing other controls while the canvas tween and the transition run.
  fullMask->SetActive(true);
  engine::Ref<PaintController> controller = PaintController::InstanceNotAutoCreate();
  PaintDragCtrl* drag = controller ? controller->dragCtrl() : nullptr;
  // With no canvas to tween, the next step runs directly instead of waiting for a callback that
  // would not come.
  if (!drag) {
    BackAfterCanvasTween();
    return;
  }
  const engine::Ref<Panel_PaintView_Third> self(this);
  drag->TweenFinish([self] {
    if (self) self->BackAfterCanvasTween();
  });
}

void Panel_PaintView_Third::BackAfterCanvasTween() {
  // The transition waits for a thumbnail that a picture without a name never sends, so such a picture leaves
  // without it rather than leaving the player behind the input blocker.
  const engine::Ref<Panel_PaintViewTransition> transition =
      m_picName.empty() ? engine::Ref<Panel_PaintViewTransition>() : Panel_PaintViewTransition::ShowView();
  if (transition && PaintController::InstanceNotAutoCreate()) {
    if (std::optional<CornerInfo> corners = PaintPlaybackHelper::ConvertScenePaintTexCornerToUIPos()) {
      transition->SetPicPosAndSize(*corners);
    }
  }
  // OnBackBtnClick has already sent wallpaper pictures through Exit, so isWallPaper is not filled
  // in here.
  auto args = std::make_shared<PaintViewExitArgs>();
  args->exitReason = ExitReason::ClickBack;
  args->picName = m_picName;
  // The answer is taken once and captured, so the before-exit event has a single place to be
  // raised: right away if something was painted, otherwise inside leave.
  const bool painted = m_isPainted;
  // After painting, the save that the before-exit event makes is the thumbnail that flies back.
  if (painted) RaiseBeforeExit(args);
  const engine::Ref<Panel_PaintView_Third> self(this);
  auto leave = [self, args, painted] {
    if (!painted) RaiseBeforeExit(args);
    // The window may be gone by the time the transition calls back; the after-exit event is still
    // raised, since the lambda holds args itself.
    if (self) self->Hide(false);
    RaiseAfterExit(args);
  };
  // No transition means no callback, so leaving happens at once.
  if (!transition) {
    leave();
    return;
  }
  transition->LoadPicture(m_picName, leave);
}

void Panel_PaintView_Third::OnNextBtnClick() { Exit(MakeExitArgs(static_cast<int>(ExitReason::ClickNext))); }

// Handlers of the before-exit event run while the window is still shown and its runtime data is
// still held, so Hide must stay between the two events.
void Panel_PaintView_Third::Exit(std::shared_ptr<PaintViewExitArgs> args) {
  RaiseBeforeExit(args);
  Hide(false);
  RaiseAfterExit(args);
}

void Panel_PaintView_Third::OnZoomButtonClicked() {
  // The reset itself is left to whoever listens; with no listener the click does nothing.
  if (UIResponse::onClickResetEvent.HasHandlers())
    UIResponse::onClickResetEvent(std::make_shared<ClickResetEventArgs>());
}

void Panel_PaintView_Third::OnStoreBtnClick() { ShowStoreWindow(); }

void Panel_PaintView_Third::ShowStoreWindow() {
  StoreWindow::ShowView(StatisticsHelper_New::Source_CoinStoreView::store_entrance,
                        StatisticsHelper_New::Source_Act_Purchase::click_store_entrance);
}

}  // namespace Tessary::UI
