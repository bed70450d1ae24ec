/*
 * Runs the bar over a storage puzzle, the hint picture and a puzzle chooser. A hint is free when
 * the level's help is unlocked or the player is a VIP; otherwise it spends one stored hint, and
 * with none left a rewarded video can add one. Storage_TipWindow unlocks the level's help as it
 * shows, so the play window reads its price mark again after opening it. Both take the level from
 * GetCurrenStorageIndex. The win burst holds one pending callback, which OnWinComplete runs before
 * it lifts the top mask.
 */
#include "ui/minigames/storage_play_window.h"

#include <array>

#include "activities/tidy/tidy_activity_data.h"
#include "activities/tidy/tidy_activity_statistics_ctrl.h"
#include "commerce/ads/ad_manager.h"
#include "commerce/analytics/statisticser.h"
#include "common/events/game_response_iap.h"
#include "common/events/game_response_storage_game.h"
#include "common/events/payloads/iap_args.h"
#include "common/events/payloads/tidy_args.h"
#include "common/events/tidy_response.h"
#include "common/prefs/game_prefs.h"
#include "common/util/game_util.h"
#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/graphics/ui_image.h"
#include "facades/content/net_data_helper.h"
#include "facades/player/data_helper.h"
#include "framework/ui/scale_button.h"
#include "framework/windows/ui_manager.h"
#include "minigames/frame/c_game_settings.h"
#include "minigames/frame/storage_sub_game_ctrl.h"
#include "minigames/frame/total_game_ctrl.h"
#include "ui/widgets/anim/ui_skeleton_player.h"
#include "ui/widgets/feedback/panel_common_tip_view.h"
#include "ui/widgets/feedback/panel_top_mask_window.h"

namespace Tessary::UI {
namespace {

using Ad = StatisticsAdShowRate;
constexpr const char* kWinClip = "animation";

void ShowNode(const engine::Ref<engine::Node>& node, bool active) {
  if (node) node->SetActive(active);
}

// The step is dropped when there is no statistics instance, so reporting never holds up the hint
// itself.
void SendHintAdStep(Ad::ActionProValue step) {
  if (engine::Ref<Statisticser> statistics = Statisticser::Instance()) {
    statistics->SendAdShowRate("", step, Ad::ObjectProValue::reward, Ad::ScenesProValue::activity_hint);
  }
}

// Without a window manager the result is an empty reference, so the caller needs just one null
// check.
engine::Ref<Storage_PlayWindow> ShownPlayWindow() {
  auto manager = Game::UI::UIManager::Instance();
  return manager ? manager->GetWindow<Storage_PlayWindow>() : engine::Ref<Storage_PlayWindow>{};
}

}  // namespace

ENGINE_COMPONENT(Storage_PlayWindow);
ENGINE_COMPONENT(Storage_TipWindow);
ENGINE_COMPONENT(StorageGameSelectWindow);

// ---- Storage_PlayWindow -------------------------------------------------------------------------------------------

bool Storage_PlayWindow::OpenShownWinSkeleton(std::function<void()> endAction) {
  engine::Ref<Storage_PlayWindow> window = ShownPlayWindow();
  // A window that exists but is hidden counts as absent. The callback is then dropped, so a caller
  // that gets false must carry on by itself.
  if (!window || !window->IsShown()) return false;
  window->WinSkeleton_Open(std::move(endAction));
  return true;
}

int Storage_PlayWindow::GetCurrenStorageIndex() { return TotalGameCtrl::GameTypeToIndex(); }

std::string Storage_PlayWindow::GetGamePrefSaveKey(int index) {
  // Index 3 gives "StorageGameFirstTipHaveShow_3". The flag is saved under this text, so changing
  // it would show the first tip again to players who have seen it.
  return "StorageGameFirstTipHaveShow_" + std::to_string(index);
}

bool Storage_PlayWindow::HaveShowFirstTip(int index) { return Game::GamePrefs::GetBool(GetGamePrefSaveKey(index)); }

void Storage_PlayWindow::SetFirstTipHaveShow(int index) { Game::GamePrefs::SetBool(GetGamePrefSaveKey(index), true); }

std::string Storage_PlayWindow::GetTipWords(int index) {
  static constexpr std::array<const char*, 6> kTips = {
      "Organize the books in a certain order.",  "Organize the Jars in a certain order.",
      "Organize the Leaves in a certain order.", "Place the berries in the correct position.",
      "Place the cats in the correct position.", "Place the cutlery in the correct position."};
  // The list is read by level index: 3 gives the berries text, while -1 or 6 gives an empty string
  // without a localization lookup. Reordering the list would change which level shows which tip.
  if (index < 0 || index >= static_cast<int>(kTips.size())) return {};
  return DataHelper::GetLocalizationText(kTips[static_cast<size_t>(index)]);
}

void Storage_PlayWindow::Bind(engine::Fields& fields) {
  fields("btn_close", btn_close)("btn_tip", btn_tip)("obj_playStatus", obj_playStatus)("obj_adTag", obj_adTag)(
      "obj_hintCount", obj_hintCount)("txt_hintCount", txt_hintCount)("obj_vipTag", obj_vipTag)(
      "obj_firstTip", obj_firstTip)("txt_firstTip", txt_firstTip)("skeleton_win", skeleton_win)(
      "img_SkeletonWinMask", img_SkeletonWinMask)("rect_top", rect_top);
}

void Storage_PlayWindow::OnInitProperty(Game::UI::UIWindowProperty& property) {
  property.windowType = Game::UI::UIWindowType::Popup;
  property.bgMaskMode = Game::UI::UIWindowBgMaskMode::None;
}

void Storage_PlayWindow::OnInit() {
  GameResponse::Iap::onAfterVipLevelChanged.Add(this, &Storage_PlayWindow::OnAfterVipLevelChanged);
  if (skeleton_win) {
    skeleton_win->Init();
    // The handler receives the name of the clip that ended, which OnWinComplete compares with the
    // win clip.
    skeleton_win->completeHandler.Set(this, [this](const std::string& clip) { OnWinComplete(clip); });
  }
  if (btn_close) btn_close->on_click.Add(this, &Storage_PlayWindow::OnBtnClick_Close);
  if (btn_tip) btn_tip->on_click.Add(this, &Storage_PlayWindow::OnBtnClick_Tip);
  Adapt();
}

void Storage_PlayWindow::Adapt() {
  // The flag is set only when rect_top is there to be sized, so a call without it leaves the work
  // open for a later call.
  if (haveAdapt || !rect_top) return;
  haveAdapt = true;
  rect_top->SetSizeWithCurrentAnchors(engine::Axis::Vertical, GameUtil::IsIPhoneX() ? kTopHeightNotch : kTopHeight);
}

void Storage_PlayWindow::OnBeforeShow(const Game::UI::UIWindowContextData&) {
  // The burst and its dimming are switched off first, so a new puzzle doesn't start under the
  // picture of an earlier win.
  WinSkeleton_Hide();
  ShowNode(obj_playStatus, true);
  RefreshHintCount();
  // This handler and the pick-up handler below are added on each show and removed in OnBeforeHide.
  // The two places must stay in step, or a handler would pile up or react while the window is
  // hidden.
  TidyResponse::OnTidyActivityPropChanged.Add(this, &Storage_PlayWindow::OnPropChanged);
  const int index = GetCurrenStorageIndex();
  if (HaveShowFirstTip(index)) {
    ShowNode(obj_firstTip, false);
  } else {
    ShowNode(obj_firstTip, true);
    if (txt_firstTip) txt_firstTip->SetText(GetTipWords(index));
    // The tip counts as seen once it is put up, not when it is dismissed, so leaving the puzzle at
    // once doesn't bring it back next time.
    SetFirstTipHaveShow(index);
  }
  GameResponse::StorageGame::PickUpItem.Add(this, &Storage_PlayWindow::HideFirstTip);
}

void Storage_PlayWindow::OnBeforeHide(const Game::UI::UIWindowContextData&) {
  TidyResponse::OnTidyActivityPropChanged.Remove(this, &Storage_PlayWindow::OnPropChanged);
  GameResponse::StorageGame::PickUpItem.Remove(this, &Storage_PlayWindow::HideFirstTip);
}

void Storage_PlayWindow::HideFirstTip() {
  // Pick-ups keep signalling after the tip has gone; checking the label's visibility makes those
  // calls do nothing.
  if (txt_firstTip && txt_firstTip->GetNode().ActiveInHierarchy()) ShowNode(obj_firstTip, false);
}

// Shows at most one mark, in the order of what a tap would cost. An unlocked level shows none,
// even for a VIP; a VIP sees the VIP tag; 3 stored hints show the counter with "3", and 120 show
// "99+"; with no hints the ad tag appears.
void Storage_PlayWindow::RefreshHintCount() {
  const int level = GetCurrenStorageIndex();
  const bool helped = NetDataHelper::TidyLevelIsUnlockHelp(level);
  const bool vip = !helped && DataHelper::IsVip();
  const int count = NetDataHelper::GetTidyPropCount(TidyPorpType::tidyHint);
  const bool counted = !helped && !vip && count >= 1;
  ShowNode(obj_vipTag, vip);
  ShowNode(obj_hintCount, counted);
  ShowNode(obj_adTag, !helped && !vip && !counted);
  if (counted && txt_hintCount) txt_hintCount->SetText(count > kHintCountCap ? "99+" : std::to_string(count));
}

void Storage_PlayWindow::OnAfterVipLevelChanged(const std::shared_ptr<VipLevelChangedArgs>&) {
  // This handler is added in OnInit and stays while the window is hidden, hence the check. A
  // change missed that way is picked up by the refresh in OnBeforeShow.
  if (IsShown()) RefreshHintCount();
}

void Storage_PlayWindow::OnPropChanged(const std::shared_ptr<TidyActivityPropChangedArgs>&) { RefreshHintCount(); }

void Storage_PlayWindow::CheckToSend_TidyActivity_Funnel() {
  const LevelInfo* level = NetDataHelper::GetTidyActivityLevelInfo(GetCurrenStorageIndex());
  // The event needs the level's id and status, so nothing is sent when there is no info for the
  // level.
  if (!level) return;
  TidyActivityStatisticsCtrl::Instance()->Send_TidyActivity_Funnel(TidyActivityStatisticsCtrl::Action::clk_hint,
                                                                   NetDataHelper::GetTidyActivityInfo(false, true),
                                                                   level->levleId, level->status);
}

void Storage_PlayWindow::OnBtnClick_Tip() {
  // Reported before the price is looked at, so taps that end in no hint are counted too.
  CheckToSend_TidyActivity_Funnel();
  const int level = GetCurrenStorageIndex();
  const int count = NetDataHelper::GetTidyPropCount(TidyPorpType::tidyHint);
  // Tested before the stored count, so an unlocked level or a VIP never spends a stored hint here.
  if (NetDataHelper::TidyLevelIsUnlockHelp(level) || DataHelper::IsVip()) {
    OpenHint();
    return;
  }
  if (count >= 1) {
    // With 3 hints stored this leaves 2. The tip window then unlocks the level's help, so later
    // taps in the same level take the free path above.
    NetDataHelper::AddTidyPropCount(TidyPorpType::tidyHint, -1);
    OpenHint();
    return;
  }
  // Reported even if no video is ready, while the show step below is sent only once one can be
  // watched. The gap between the two counts the taps that found no video.
  SendHintAdStep(Ad::ActionProValue::try_to_show);
  if (!AdManager::CanWatchVideoAD()) {
    Panel_CommonTipView::CheckToShowView(DataHelper::GetLocalizationText("Loading video…"));
    return;
  }
  SendHintAdStep(Ad::ActionProValue::show);
  // A watched video only adds one hint; the player taps again to spend it. The callback captures
  // nothing, so it doesn't depend on this window still existing when the video ends.
  AdManager::WatchVideoAD(false, [](bool rewarded) {
    if (!rewarded) return;
    NetDataHelper::AddTidyPropCount(TidyPorpType::tidyHint, 1);
    SendHintAdStep(Ad::ActionProValue::show_success);
  });
}

void Storage_PlayWindow::OpenHint() {
  if (auto manager = Game::UI::UIManager::Instance()) manager->ShowWindow<Storage_TipWindow>();
  // Showing the tip window can unlock the level's help, which makes the old price mark wrong.
  RefreshHintCount();
}

void Storage_PlayWindow::OnBtnClick_Close() {
  Hide();
  TotalGameCtrl::Instance()->TryExitGame(TotalGameCtrl::Instance()->CurGame(), ExitGameReason::ReturnMenu);
}

void Storage_PlayWindow::WinSkeleton_Hide() {
  if (skeleton_win) skeleton_win->GetNode().SetActive(false);
  if (img_SkeletonWinMask) img_SkeletonWinMask->GetNode().SetActive(false);
}

void Storage_PlayWindow::WinSkeleton_Open(std::function<void()> endAction) {
  if (img_SkeletonWinMask) {
    // Set to transparent before the node is activated, so the mask doesn't flash at the alpha left
    // by an earlier run.
    img_SkeletonWinMask->SetAlpha(0);
    img_SkeletonWinMask->GetNode().SetActive(true);
    // An earlier sequence still running would change the same alpha as the new one.
    m_maskSequence.Kill();
    // Fades to 0.7 in 0.5 s, holds for 2.1 s and fades out in 0.5 s, 3.1 s in all. The end of the
    // burst hangs on the skeleton's clip, not on this sequence.
    m_maskSequence = engine::Sequence::Create(engine::Ref<engine::Object>(this))
                         .Append(engine::Tween::Fade(img_SkeletonWinMask, kWinMaskAlpha, kWinMaskFadeSeconds))
                         .AppendInterval(kWinMaskHoldSeconds)
                         .Append(engine::Tween::Fade(img_SkeletonWinMask, 0, kWinMaskFadeSeconds));
  }
  Panel_TopMaskWindow::OpenTopMask(false);
  // Callback and flag must be in place before the clip starts or OnWinComplete is called directly,
  // because OnWinComplete ignores a completion nobody waits for.
  m_winEndAction = std::move(endAction);
  m_waitWinEnd = true;
  // With no skeleton no clip would ever complete, so the burst ends at once; the callback still
  // runs and the top mask is still closed.
  if (!skeleton_win) {
    OnWinComplete(kWinClip);
    return;
  }
  skeleton_win->GetNode().SetActive(true);
  skeleton_win->Play(kWinClip, false, true);
}

void Storage_PlayWindow::OnWinComplete(const std::string& clip) {
  // Lets through one completion of the win clip per opening; other clips and repeated signals are
  // ignored.
  if (!m_waitWinEnd || clip != kWinClip) return;
  m_waitWinEnd = false;
  // The callback is taken out of the member before it runs, so if it starts another burst, the new
  // callback doesn't replace the function being executed.
  std::function<void()> endAction = std::move(m_winEndAction);
  m_winEndAction = nullptr;
  if (endAction) endAction();
  Panel_TopMaskWindow::CloseTopMask();
}

// ---- Storage_TipWindow --------------------------------------------------------------------------------------------

std::string Storage_TipWindow::GetCompletedTextureStr() {
  // Level 2 gives "2_completed", the name LoadRes asks for.
  return std::to_string(Storage_PlayWindow::GetCurrenStorageIndex()) + "_completed";
}

void Storage_TipWindow::Bind(engine::Fields& fields) {
  fields("skeletonPlayer", skeletonPlayer)("btn_return", btn_return)("raw_tip", raw_tip);
}

void Storage_TipWindow::OnInitProperty(Game::UI::UIWindowProperty& property) {
  property.windowType = Game::UI::UIWindowType::Popup;
  property.bgMaskMode = Game::UI::UIWindowBgMaskMode::Black;
}

void Storage_TipWindow::OnInit() {
  if (skeletonPlayer) skeletonPlayer->Init();
  if (btn_return) btn_return->on_click.Add(this, [this] { Hide(); });
}

void Storage_TipWindow::OnBeforeShow(const Game::UI::UIWindowContextData&) {
  const int level = Storage_PlayWindow::GetCurrenStorageIndex();
  // firstOpen becomes true only on the showing that unlocks the level. It must be settled before
  // Refresh, which reads it, and OnBeforeHide clears it for the next showing.
  if (!NetDataHelper::TidyLevelIsUnlockHelp(level)) {
    NetDataHelper::UnlockTidyLevelHelp(level);
    firstOpen = true;
  }
  LoadRes();
  Refresh();
}

void Storage_TipWindow::OnBeforeHide(const Game::UI::UIWindowContextData&) {
  ReleaseRes();
  firstOpen = false;
}

void Storage_TipWindow::LoadRes() {
  auto loaded = NetDataHelper::LoadTidyTexture(GetCompletedTextureStr());
  if (!loaded || !raw_tip) return;
  raw_tip->SetTexture(loaded->Object);
  // Kept for as long as the picture is on show; OnBeforeHide calls it through ReleaseRes.
  m_release = std::move(loaded->Release);
}

void Storage_TipWindow::ReleaseRes() {
  // Empty when no picture was loaded, and emptied below before the call, so one load is released
  // once.
  if (!m_release) return;
  std::function<void()> release = std::move(m_release);
  m_release = nullptr;
  release();
  if (raw_tip) raw_tip->SetTexture(engine::Ref<engine::Texture>{});
}

void Storage_TipWindow::Refresh() {
  if (!skeletonPlayer) return;
  // The animation belongs to the opening that unlocks the hint; later openings in that level show
  // just the picture.
  skeletonPlayer->GetNode().SetActive(firstOpen);
  if (firstOpen) skeletonPlayer->Play("animation", false, true);
}

// ---- StorageGameSelectWindow --------------------------------------------------------------------------------------

void StorageGameSelectWindow::Bind(engine::Fields& fields) {
  fields("btn_sortBook", btn_sortBook)("btn_sortLeaf", btn_sortLeaf)("btn_sortJar", btn_sortJar)(
      "btn_matchFruit", btn_matchFruit)("btn_matchCat", btn_matchCat)("btn_matchCupboard", btn_matchCupboard);
}

void StorageGameSelectWindow::OnInitProperty(Game::UI::UIWindowProperty& property) {
  property.windowType = Game::UI::UIWindowType::Popup;
  property.bgMaskMode = Game::UI::UIWindowBgMaskMode::None;
}

void StorageGameSelectWindow::OnInit() {
  const std::pair<engine::Ref<Game::UI::ScaleButton>, StorageGameType> buttons[] = {
      {btn_sortBook, StorageGameType::SortBook}, {btn_sortLeaf, StorageGameType::SortLeaf},
      {btn_sortJar, StorageGameType::SortJar},   {btn_matchFruit, StorageGameType::MatchFruit},
      {btn_matchCat, StorageGameType::MatchCat}, {btn_matchCupboard, StorageGameType::MatchCupboard}};
  for (const auto& [button, type] : buttons) {
    if (!button) continue;
    // The type is captured by value because the table of buttons is gone when OnInit returns, long
    // before a tap.
    button->on_click.Add(this, [type] {
      // The entry call takes nothing but callbacks, so the chosen puzzle travels through these two
      // settings and they must be written first.
      CGameSettings::enterGame = CGame::StorageGame;
      CGameSettings::storageGameType = type;
      TotalGameCtrl::Instance()->TryEnterGameByGameSetting(
          [](const EnterGameProcess& process) {
            if (!process.isSuccess) engine::LogError("加载失败");
          },
          [type](float progress) {
            // The cast cuts off the fraction: a progress of 0.456 is logged as 45%.
            engine::LogInfo("Enter {} {}%", static_cast<int>(type), static_cast<int>(progress * 100));
          });
    });
  }
}

}  // namespace Tessary::UI
