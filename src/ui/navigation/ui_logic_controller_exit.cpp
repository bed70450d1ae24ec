// The navigation controller after painting: the finish screen, the way back to the library, the prompts that follow
// a finished picture, the buttons of the detail and finish pages, and the consent dialog.
#include "commerce/ads/ad_manager.h"
#include "commerce/ads/ad_show_checker.h"
#include "commerce/analytics/statistics_helper_new.h"
#include "commerce/analytics/statisticser.h"
#include "commerce/records/liquidity_statistics_proxy.h"
#include "common/events/payloads/ui_bridge_args.h"
#include "common/events/payloads/ui_response_args.h"
#include "common/events/ui_bridge.h"
#include "common/events/ui_response.h"
#include "common/prefs/game_prefs.h"
#include "data/catalogue/picture_catalogue.h"
#include "data/records/pic_data.h"
#include "data/records/picture_group.h"
#include "data/records/picture_types.h"
#include "data/records/player_save_data.h"
#include "data/records/prop_types.h"
#include "device/preload/preload_picture_manager.h"
#include "engine/core/log.h"
#include "facades/content/net_data_helper.h"
#include "facades/data_manager/data_manager.h"
#include "facades/player/data_helper.h"
#include "framework/popups/pop_window_manager.h"
#include "framework/windows/ui_manager.h"
#include "net/config/server_config_helper.h"
#include "painting/export/pic_saver.h"
#include "platform/sdk/sdk_manager.h"
#include "progress/save/player_data_proxy.h"
#include "ui/activities/flip_card/flip_detail_content_comp.h"
#include "ui/activities/flip_card/panel_actvity_flip_detail_view.h"
#include "ui/activities/tidy/panel_tidy_activity_list_view.h"
#include "ui/home/cells/long_press_mask_comp.h"
#include "ui/home/feature/panel_feature_theme_detail_view_new.h"
#include "ui/home/shell/game_main_window.h"
#include "ui/home/shell/i_picture_window_agent.h"
#include "ui/navigation/game_helper.h"
#include "ui/navigation/ui_logic_controller.h"
#include "ui/paint/finish/panel_finish_view.h"
#include "ui/paint/finish/panel_paint_finish.h"
#include "ui/paint/finish/panel_wallpaper_finish.h"
#include "ui/paint/jigsaw/panel_jigsaw_finish.h"
#include "ui/paint/loading/panel_load_faild.h"
#include "ui/paint/panel_paint_view_transition.h"
#include "ui/popups/rating/panel_comment.h"
#include "ui/popups/scheduler/check_to_show_pop_window_ctrl.h"
#include "ui/store/subscribe/panel_subscribe_store.h"
#include "ui/store/unlock/panel_remove_water_mark_tip.h"
#include "ui/store/unlock/panel_use_video_token_tip.h"
#include "ui/widgets/feedback/message_box.h"
#include "ui/widgets/share/render_image_pic_group.h"

namespace Tessary {

namespace {

using Game::GamePrefs;
using ExitReason = PaintViewExitArgs::ExitReason;
using FinishExitReason = PaintFinishViewExitArgs::ExitReason;

// The test against this is strictly greater, so with four finished pictures the comment window
// still stays away and the fifth is the first that can bring it up.
constexpr int kFinishedPicturesBeforeComment = 4;
/// The mask over a jigsaw save offers its close button after this long, and never closes by itself: the render ends
/// it.
constexpr float kJigsawSaveCloseButtonSeconds = 10;

/// The finished pictures, story-book ones counted or not.
int FinishedPictures(bool includeStoryPic) {
  int finished = 0;
  for (const MyPictureInfo& picture : DataHelper::GetAllMyPic(includeStoryPic)) finished += picture.isFinished ? 1 : 0;
  return finished;
}

}  // namespace

// Turns the action word into the event's enum by exact match: "click_back" and "finish" have
// values of their own, and any other string is counted as show. The origin comes from the stored
// click args, so this must run before they are dropped.
void UILogicController::SendPaintViewStatistic(std::string_view action, const std::string& picName) {
  const std::shared_ptr<PictureItemClickArgs>& click = m_pictureItemClickArgs;
  // A gallery click without a gallery name is only logged; the event below still goes out, with
  // the empty name.
  if (click && click->viewType == PicViewType::Gallery && click->galleryName.empty()) {
    engine::LogWarning("galleryName is NullOrEmpty");
  }
  using Helper = StatisticsHelper_New;
  Helper::Action_PaintView paintAction = Helper::Action_PaintView::show;
  if (action == "click_back") paintAction = Helper::Action_PaintView::click_back;
  if (action == "finish") paintAction = Helper::Action_PaintView::finish;
  Helper::Status_PaintView status = Helper::Status_PaintView::None;
  // A finish event carries no painted state. For the other actions the saved picture decides
  // between colored and uncolored.
  if (paintAction != Helper::Action_PaintView::finish) {
    status = DataHelper::IsPictureHasPainted(picName) ? Helper::Status_PaintView::colored
                                                      : Helper::Status_PaintView::uncolored;
  }
  // This value stands when there are no click args and also for view types the switch doesn't
  // list, so a FlipActivity click reports app_launch.
  Helper::Source_PaintView source = Helper::Source_PaintView::app_launch;
  if (click) {
    switch (click->viewType) {
      case PicViewType::Gallery:
        source = Helper::Source_PaintView::gallery;
        break;
      case PicViewType::DailyCalendar:
        source = Helper::Source_PaintView::daily_canlender;
        break;
      case PicViewType::Daily:
        source = Helper::Source_PaintView::daily_list;
        break;
      case PicViewType::MyPaint:
        source = Helper::Source_PaintView::my_painting;
        break;
      case PicViewType::Featured:
        source = Helper::Source_PaintView::featured;
        break;
      default:
        break;
    }
  }
  Helper::Send_PaintView_Event(paintAction, picName, status, source, click ? click->galleryName : std::string());
}

// Splits the ways out of painting. ClickNext and PaintFinish lead to the finish screen; each other
// reason counts as leaving midway and goes straight back to the library. The preload is stopped
// first in both cases.
void UILogicController::OnAfterPaintViewExit(const std::shared_ptr<PaintViewExitArgs>& args) {
  if (engine::Ref<PreloadPictureManager> preload = PreloadPictureManager::Instance()) preload->StopLoad();
  if (args->exitReason == ExitReason::ClickNext || args->exitReason == ExitReason::PaintFinish) {
    SendPaintViewStatistic("finish", args->picName);
    ShowFinishView(args->picName);
    return;
  }
  SendPaintViewStatistic("click_back", args->picName);
  // The funnel tells two early exits apart: a picture with some painting on it is sent as
  // unfinish, an untouched one as quit.
  if (auto statistics = Statisticser::Instance()) {
    statistics->SendImageFunnelNormalEvent(args->picName, DataHelper::IsPictureHasPainted(args->picName)
                                                              ? StatisticsImageFunnelOperationNormalType::unfinish
                                                              : StatisticsImageFunnelOperationNormalType::quit);
  }
  BackToLibrary(args->picName, args->isWallPaper);
}

// Both finish windows get the same data, the picture name and the daily task count, and only the
// wallpaper test picks between them. Without a window manager it returns quietly and nothing
// opens.
void UILogicController::ShowFinishView(const std::string& picName) {
  auto manager = Game::UI::UIManager::Instance();
  if (!manager) return;
  Game::UI::UIWindowContextData data;
  data.Add(UI::Panel_FinishView::kPicNameKey, picName);
  data.Add(UI::Panel_FinishView::kDailyTaskRecordCountKey, m_dailyTaskRecordCount);
  if (DataHelper::IsWallpaperPic(picName)) {
    manager->ShowWindow<UI::Panel_WallpaperFinish>(std::move(data));
  } else {
    manager->ShowWindow<UI::Panel_PaintFinish>(std::move(data));
  }
}

// Decides what becomes of the click args when the finish screen closes. The two exit reasons use
// them to fly back and drop them at the end, the jigsaw route keeps them for later, and a
// recommended picture drops them at once.
void UILogicController::OnAfterPaintFinishViewExit(const std::shared_ptr<PaintFinishViewExitArgs>& args) {
  switch (args->exitReason) {
    case FinishExitReason::ClickExit:
    case FinishExitReason::ClickRecommendExit:
      ExitAfterFinish(args->isWallPaper);
      break;
    // The args are passed on but not reset here, because OnAfterJigsawFinishViewExit may still
    // call ExitAfterFinish, which reads them to find the way back.
    case FinishExitReason::JigsawContinClick:
      UI::Panel_JigsawFinish::ShowView(args->picName, true, m_pictureItemClickArgs, args->picRect, {});
      break;
    // With the origin forgotten, a later ReturnToOrigin shows just the main window instead of
    // reopening the view the previous picture came from.
    case FinishExitReason::ClickRecommendPic:
      m_pictureItemClickArgs.reset();
      break;
  }
}

// Acts only when the jigsaw screen was reached from a finish screen; otherwise there is no
// painting to leave. The false says that this is no wallpaper, so the flight back may play.
void UILogicController::OnAfterJigsawFinishViewExit(const std::shared_ptr<JigsawFinishViewExitArgs>& args) {
  if (args->isFromPaintFinish) ExitAfterFinish(false);
}

// Restores the origin first and only then looks for the cell, since ReturnToOrigin can supply the
// window that ClickedCell asks. The remaining steps run when the flight ends, or immediately for a
// wallpaper or when the transition window isn't shown.
void UILogicController::ExitAfterFinish(bool isWallpaper) {
  const std::string picName = m_pictureItemClickArgs ? m_pictureItemClickArgs->picName : std::string();
  ReturnToOrigin();
  auto manager = Game::UI::UIManager::Instance();
  engine::Ref<UI::Panel_PaintFinishTransition> transition =
      !isWallpaper && manager ? manager->GetWindow<UI::Panel_PaintFinishTransition>() : nullptr;
  // The callback holds its own copies of the name and the args. They stay valid during the flight,
  // and the pointer shows afterwards whether the player has entered another picture in the
  // meantime.
  if (transition && transition->IsShown()) {
    // Without the cell the picture shrinks away into the middle of the screen.
    transition->PlayPicAnimation(
        ClickedCell(), [picName, leaving = m_pictureItemClickArgs] { Instance()->AfterExitSteps(picName, leaving); });
    return;
  }
  // No time passes on this route, and the parameter refers to the member itself, so the comparison
  // in ForgetClickArgs holds and the args are dropped.
  AfterExitSteps(picName, m_pictureItemClickArgs);
}

// Requests the prompts first, then the interstitial, then the achievement guide, and forgets the
// click args last. The true passed to the guide marks a finished picture; BackToLibrary passes
// false after an early exit.
void UILogicController::AfterExitSteps(const std::string& picName,
                                       const std::shared_ptr<PictureItemClickArgs>& leaving) {
  CheckPopViewsAfterFinish();
  ShowExitInterstitial(picName, ExitPaintViewReasonType::PaintFinish);
  CheckToShowPopWindowCtrl::Instance()->CheckToShowAchievementGuide(true);
  ForgetClickArgs(leaving);
}

// Compares the pointers, not the contents, so a second click on the same picture, which has args
// of its own, is not mistaken for the one being left.
void UILogicController::ForgetClickArgs(const std::shared_ptr<PictureItemClickArgs>& leaving) {
  // A picture entered while the last one still flew back keeps its own origin.
  if (m_pictureItemClickArgs == leaving) m_pictureItemClickArgs.reset();
}

// The way out of an unfinished picture. It restores the origin, lets the picture fly to its cell,
// and hangs the ad and the guides on the end of that flight so that they don't cover it.
void UILogicController::BackToLibrary(const std::string& picName, bool isWallpaper) {
  Game::UI::UIManager::Instance()->ShowWindow<UI::GameMainWindow>();
  if (m_pictureItemClickArgs) ReturnToOrigin();
  // A wallpaper has no flight, so it ends here, without the interstitial and the guides of the
  // callback below.
  if (isWallpaper) return;
  engine::Ref<Game::UI::UIManager> windows = Game::UI::UIManager::InstanceNotAutoCreate();
  engine::Ref<UI::Panel_PaintViewTransition> transition =
      windows ? windows->GetWindow<UI::Panel_PaintViewTransition>() : engine::Ref<UI::Panel_PaintViewTransition>();
  if (!transition) {
    engine::LogError("Panel_PaintViewTransition 不存在，请检查代码");
    return;
  }
  // The cell to land in; without one the picture shrinks into the centre.
  transition->PlayPicAnimation(ClickedCell(), [picName, leaving = m_pictureItemClickArgs] {
    // The flight takes time and the controller may be gone when it ends, so it is looked up again
    // here instead of being captured.
    UILogicController* self = Instance();
    if (!self) return;
    self->ShowExitInterstitial(picName, ExitPaintViewReasonType::ClickExit);
    CheckToShowPopWindowCtrl::Instance()->CheckToShowAchievementGuide(false);
    UI::LongPressGuideComp::CheckToSetLongPressGuidePic();
    CheckToShowPopWindowCtrl::Instance()->CheckToShowSamplingSurvery(picName);
    self->ForgetClickArgs(leaving);
  });
}

// Asks the window the click came from for the node of that picture. The result is empty when there
// are no args or when that window is no picture agent; both callers hand an empty result on to the
// animation, which copes with it.
engine::Ref<engine::Node> UILogicController::ClickedCell() const {
  if (!m_pictureItemClickArgs) return {};
  UI::IPictureWindowAgent* agent = UI::IPictureWindowAgent::From(m_pictureItemClickArgs->IPictureWindow);
  return agent ? agent->GetPictureRectTransform(m_pictureItemClickArgs->picName) : engine::Ref<engine::Node>();
}

// Shows the main window in every case, then reopens the view the click came from if it was a flip
// board, the tidy list or a feature page. For the other view types the main window is enough.
void UILogicController::ReturnToOrigin() {
  Game::UI::UIManager::Instance()->ShowWindow<UI::GameMainWindow>();
  if (!m_pictureItemClickArgs) return;
  switch (m_pictureItemClickArgs->viewType) {
    case PicViewType::FlipActivity:
      if (auto board = UI::Panel_ActvityFlipDetailView::ShowView(
              NetDataHelper::GetDataWithID_FlipCard(m_pictureItemClickArgs->flipActivityID), false)) {
        // The board was made anew: the picture flies back to its new content.
        if (!m_pictureItemClickArgs->IPictureWindow) {
          // Only an empty reference is filled. One that still points to a window is kept, so the
          // cell is looked up where the click happened.
          m_pictureItemClickArgs->IPictureWindow = engine::Ref<engine::Component>(board->GetFlipDetailContentComp());
        }
      }
      break;
    case PicViewType::TidyAcitivity:
      UI::Panel_TidyActivityListView::ShowView(false);
      break;
    case PicViewType::Featured:
      // The page to reopen is the view's own current feature id, not something stored in the click
      // args, so it depends on that static still holding the feature the player left.
      UI::Panel_FeatureThemeDetailView_New::ShowView(false, UI::Panel_FeatureThemeDetailView_New::curFeatureId,
                                                     nullptr);
      break;
    default:
      break;
  }
}

// Queues the comment window when the server allows it, no star count is stored, it was not queued
// before, and more than four pictures are finished, story-book ones included.
void UILogicController::CheckIsShowCommentWindow() {
  const bool commentsAllowed = NetDataHelper::IsShowComment();
  const int finished = FinishedPictures(true);
  if (commentsAllowed && GamePrefs::GetInt(kCommentStarCountKey, 0) <= 0 &&
      !GamePrefs::GetBool(kIsShownCommentWindowKey, false) && finished > kFinishedPicturesBeforeComment) {
    Game::UI::PopWindowManager::Instance()->AddWindow<UI::Panel_Comment>(Game::UI::PopWindowScene::Main);
    // Saved as soon as the window is queued, not when the player sees or answers it. Without this
    // line each further finished picture would queue it again.
    GamePrefs::SetBool(kIsShownCommentWindowKey, true);
  }
}

// No result is looked at, so one prompt being requested does not hold back the checks after it;
// each check decides by itself. The comment window is asked for first.
void UILogicController::CheckPopViewsAfterFinish() {
  CheckIsShowCommentWindow();
  CheckToShowPopWindowCtrl& scheduler = *CheckToShowPopWindowCtrl::Instance();
  scheduler.CheckToShowFbTip();
  scheduler.CheckToShowApplyNotificationTip();
  scheduler.CheckToShowSubscriptExpiredTipView();
  scheduler.CheckToShowDiscountPopView();
  scheduler.CheckToShowLowMemoryClearCacheTip();
  scheduler.CheckToShowFaceBookGateWindow();
  scheduler.CheckToShowHideColoredGuide();
  UI::LongPressGuideComp::CheckToSetLongPressGuidePic();
}

// Passes a row of gates, any of which ends the attempt: the picture count for early exits, bought
// ad removal, the show checker, and whether an ad is ready. The reason picks the first gate and
// the scene that is reported.
void UILogicController::ShowExitInterstitial(const std::string& picName, ExitPaintViewReasonType reason) {
  if (reason == ExitPaintViewReasonType::ClickExit) {
    const int threshold = ServerConfigHelper::GetInterAdABTest_BackToMain();
    // An early exit needs more recorded pictures than the configured number. With a threshold of
    // 3, three pictures give no ad and the fourth opens the way; with 0 one picture is enough. A
    // negative value switches this gate off, and finished pictures never meet it.
    if (threshold >= 0 && DataHelper::GetRecordedPicCount() <= threshold) {
      engine::LogInfo("中途退出插屏, 但未达到AB测数量(quit_unfinish_inter_test = {})", threshold);
      return;
    }
  }
  // Checked before anything is reported, so players who have removed interstitials don't count in
  // the show rate.
  if (DataHelper::HasRemoveAds(RemoveAdType::InterstitialAD)) return;
  if (auto checker = AdShowChecker::Instance(); !checker || !checker->AllowShowInterstitialAD()) return;
  using Rate = StatisticsAdShowRate;
  const Rate::ScenesProValue scene = reason == ExitPaintViewReasonType::ClickExit ? Rate::ScenesProValue::quit_pic
                                                                                  : Rate::ScenesProValue::finish_color;
  auto statistics = Statisticser::Instance();
  if (statistics)
    statistics->SendAdShowRate(picName, Rate::ActionProValue::try_to_show, Rate::ObjectProValue::inter, scene);
  // try_to_show has been sent by now and show is sent only past this test, so the gap between the
  // two counts the times no ad was ready.
  if (!AdManager::CanShowInterstitialAD()) return;
  if (statistics) statistics->SendAdShowRate(picName, Rate::ActionProValue::show, Rate::ObjectProValue::inter, scene);
  AdManager::ShowInterstitialAD();
}

// The buttons of the detail and finish pages.

void UILogicController::OnDetailViewBtnClick(const std::shared_ptr<DetailViewBtnClickArgs>& args) {
  // Counted before the action runs, so the events describe the picture and the click args as they
  // stood when the button was pressed.
  SendDetailButtonStatistics(*args);
  const std::string& picName = args->picName;
  switch (args->btnType) {
    case DetailBtnType::Continue: {
      const bool tidy = m_pictureItemClickArgs && m_pictureItemClickArgs->IsTidyActivityPic();
      // The loading view goes up before the game is told to enter. Restart does the same, but then
      // goes through RePaintPicture instead of SendEnterGameMsg.
      ShowLoadingView(picName, tidy, true);
      SendEnterGameMsg(picName, true);
      break;
    }
    case DetailBtnType::Restart: {
      const bool tidy = m_pictureItemClickArgs && m_pictureItemClickArgs->IsTidyActivityPic();
      ShowLoadingView(picName, tidy, true);
      RePaintPicture(picName);
      break;
    }
    case DetailBtnType::SharePhoto:
      UI::Panel_LoadingMask::ShowView(false, true, 1, 3);
      // The callback ignores the result it is given, so a failed share takes the mask down just
      // like a successful one.
      GameHelper::SharePicToSocial(picName, [](bool) { UI::Panel_LoadingMask::HideView(); });
      break;
    case DetailBtnType::SavePhoto:
      if (auto saver = PicSaver::Instance()) saver->SavePictureToPhotoAlbumOrSetWallpaper(picName, false);
      break;
    case DetailBtnType::Delete:
      DeletePicture(picName);
      break;
    case DetailBtnType::WaterMark:
      // Exactly one of the two ids is filled: the picture name here, the group id for
      // waterMarkJigsaw. The empty one later tells which kind of mark was removed.
      TryToShowRemoveWaterMarkTipAndAd(picName, {}, args->m_waterType);
      break;
    case DetailBtnType::WallPaper:
      // The wallpaper is set only after the player confirms. The name is copied into the callback
      // because the click args need not live that long.
      UI::MessageBox::Show(
          DataHelper::GetLocalizationText("set confirm"),
          [picName] {
            if (auto saver = PicSaver::Instance()) saver->SavePictureToPhotoAlbumOrSetWallpaper(picName, true);
          },
          {}, true, false);
      break;
    case DetailBtnType::shareJigsaw:
      SaveOrShareJigsaw(args->groupId, true);
      break;
    case DetailBtnType::saveJigsaw:
      SaveOrShareJigsaw(args->groupId, false);
      break;
    case DetailBtnType::waterMarkJigsaw:
      TryToShowRemoveWaterMarkTipAndAd({}, args->groupId, args->m_waterType);
      break;
    case DetailBtnType::DeleteJigsaw:
      DeleteJigsaw(args->groupId);
      break;
    default:
      break;  // Share, ShareVideo, Save, SaveVideo, Close, Like and Replay only count.
  }
}

// The switch first collects up to three optional results and the code below sends those that were
// set. A button that sets none, such as Restart or Delete, sends nothing. To count a new button,
// fill the right optionals in its case.
void UILogicController::SendDetailButtonStatistics(const DetailViewBtnClickArgs& args) {
  using Helper = StatisticsHelper_New;
  using Step = StatisticsImageFunnelOperationNormalType;
  using Liquidity = LiquidityStatisticsProxy::Action_LiquidityPicRecord;
  const std::string& picName = args.picName;
  std::optional<Step> step;
  std::optional<Liquidity> liquidity;
  std::optional<Helper::Action_DetailBtn> action;
  switch (args.btnType) {
    case DetailBtnType::SharePhoto:
    case DetailBtnType::ShareVideo: {
      const bool video = args.btnType == DetailBtnType::ShareVideo;
      // The recommended-share event is sent on the spot; the other three reports for a share wait
      // until after the switch.
      Helper::SendRecommended_Share(video ? Helper::Type_Recommended_Share::video : Helper::Type_Recommended_Share::pic,
                                    picName);
      step = Step::share;
      liquidity = Liquidity::share;
      action = video ? Helper::Action_DetailBtn::share_video : Helper::Action_DetailBtn::share_picture;
      break;
    }
    case DetailBtnType::SavePhoto:
    case DetailBtnType::SaveVideo:
      step = Step::download;
      liquidity = Liquidity::save;
      action = Helper::Action_DetailBtn::download;
      break;
    case DetailBtnType::Like:
      step = Step::like;
      liquidity = Liquidity::like;
      action = Helper::Action_DetailBtn::like;
      break;
    case DetailBtnType::Replay:
      action = Helper::Action_DetailBtn::replay;
      break;
    case DetailBtnType::Close:
      action = Helper::Action_DetailBtn::close;
      break;
    case DetailBtnType::Continue:
      // Continue is counted from the detail page only; from any other view the action stays empty
      // and the method ends early.
      if (args.viewType == DetailViewType::Detail) action = Helper::Action_DetailBtn::Continue;
      break;
    default:
      break;
  }
  if (step) {
    if (auto statistics = Statisticser::Instance()) statistics->SendImageFunnelNormalEvent(picName, *step);
  }
  if (liquidity) {
    // A missing data manager or proxy just drops the record. The accessor used is the one that
    // does not create the manager, as a statistic should not bring it to life.
    if (auto data = FD::DataManager::InstanceNotAutoCreate(); data && data->liquidityStatisticsProxy()) {
      data->liquidityStatisticsProxy()->CheckPictureAction(*liquidity, picName);
    }
  }
  // The funnel step and the liquidity record above go out whatever view the button sits on. Only
  // the button event depends on the view type, with one form for Finish and another for Detail.
  if (!action) return;
  if (args.viewType == DetailViewType::Finish) {
    Helper::Send_PaintFinish(*action, picName);
  } else if (args.viewType == DetailViewType::Detail) {
    // Only an origin of MyPaint counts as my_painting; all other origins, and having none, are
    // reported as list.
    const bool fromMine = m_pictureItemClickArgs && m_pictureItemClickArgs->viewType == PicViewType::MyPaint;
    Helper::Send_PaintDetail(*action,
                             DataHelper::IsPictureHasFinished(picName) ? Helper::Status_PicFinish::finished
                                                                       : Helper::Status_PicFinish::unfinished,
                             fromMine ? Helper::Scenes_ComeFromView::my_painting : Helper::Scenes_ComeFromView::list);
  }
}

// Deletes nothing itself. The first event hands the request to whoever owns the saved painting,
// the second announces the deletion, so their order must stay. Args are built only if somebody
// listens.
void UILogicController::DeletePicture(const std::string& picName) {
  if (UIResponse::onClickDeleteMyPaint.HasHandlers()) {
    auto args = std::make_shared<ClickDeleteMyPaintArgs>();
    args->picName = picName;
    UIResponse::onClickDeleteMyPaint(args);
  }
  if (UIBridge::onAfterDeletePicture.HasHandlers()) {
    auto args = std::make_shared<DeletePictureArgs>();
    args->picName = picName;
    UIBridge::onAfterDeletePicture(args);
  }
}

// Announces onAfterDeletePicture just as a deletion does, because starting over also discards the
// old painting. That event carries only the name, so its listeners can't tell a restart from a
// delete.
void UILogicController::RePaintPicture(const std::string& picName) {
  if (UIResponse::onClickRePaint.HasHandlers()) {
    auto args = std::make_shared<ClickRePaintArgs>();
    args->nameId = picName;
    UIResponse::onClickRePaint(args);
  }
  if (UIBridge::onAfterDeletePicture.HasHandlers()) {
    auto args = std::make_shared<DeletePictureArgs>();
    args->picName = picName;
    UIBridge::onAfterDeletePicture(args);
  }
}

// Unlike DeletePicture, this removes the saves directly, piece by piece, and then raises a single
// event for the whole group. An empty id is ignored quietly, while an id without a group is
// logged.
void UILogicController::DeleteJigsaw(const std::string& groupId) {
  if (groupId.empty()) return;
  auto group = NetDataHelper::GetJigsawPictureByJigsawId(groupId);
  if (!group) {
    engine::LogError("尝试删除拼图，但拼图数据为null");
    return;
  }
  for (const auto& picture : group->picList()) {
    if (picture) DataHelper::DeletePicSaveData(picture->GetPicNameID(), true, true);
  }
  if (UIBridge::onAfterDeletePictureGroup.HasHandlers()) {
    auto args = std::make_shared<DeletePictureGroupArgs>();
    args->groupId = groupId;
    args->groupType = group->groupType();
    UIBridge::onAfterDeletePictureGroup(args);
  }
}

// Leaves before any mask is shown when the group is missing or has no pictures, so no mask is left
// waiting for a render that never starts.
void UILogicController::SaveOrShareJigsaw(const std::string& groupId, bool share) {
  const std::shared_ptr<JigsawPictureGroup> group = NetDataHelper::GetJigsawPictureByJigsawId(groupId);
  if (!group || group->picList().empty()) return;
  auto data = std::make_shared<UI::RenderImage_PicGroupData>(group->picList());
  FD::PlayerDataProxy* player = FD::DataManager::Instance() ? FD::DataManager::Instance()->playerDataProxy() : nullptr;
  const bool removed = player && player->IsJigsawHasRemoveWaterMark(groupId);
  // The mark is drawn unless it was removed for this jigsaw or watermark removal is owned in
  // general. Without player data the jigsaw counts as not removed, so the general right alone
  // decides.
  const bool withWatermark = !removed && !DataHelper::HasRemoveAds(RemoveAdType::WaterMark);
  if (share) {
    UI::Panel_LoadingMask::ShowView(false, true, 1, 3);
    // The std::any wraps the shared pointer, not the group data itself, so the receiver has to
    // cast to exactly that shared pointer type.
    GameHelper::RenderAndShareJigsawPicToSocial(std::any(data), withWatermark,
                                                [](bool) { UI::Panel_LoadingMask::HideView(); });
    return;
  }
  UI::Panel_LoadingMask::ShowView(false, true, kJigsawSaveCloseButtonSeconds, 0);
  if (PicSaver* saver = PicSaver::Instance()) {
    saver->RenderAndSaveJigsawPictureToPhotoAlbum(std::any(data), withWatermark,
                                                  [] { UI::Panel_LoadingMask::HideView(); });
  } else {
    // With no saver there is no callback to hide the mask, and this mask does not close by itself,
    // so it has to be hidden here.
    UI::Panel_LoadingMask::HideView();
  }
}

// Wraps the actual removal in an action and leaves it to the overload below to decide how the
// player pays for it. The ids are copied into the action because it may run only after a video has
// been watched.
void UILogicController::TryToShowRemoveWaterMarkTipAndAd(const std::string& picName, const std::string& jigsawId,
                                                         WaterMarkType type) {
  if (picName.empty() && jigsawId.empty()) return;
  TryToShowRemoveWaterMarkTipAndAd(picName, type, [picName, jigsawId] {
    UI::Panel_RemoveWaterMarkTip::SendRemoveWaterMark(picName, jigsawId);
    if (!UIResponse::onRemoveMarkEvent.HasHandlers()) return;
    auto removed = std::make_shared<RemoveMarkArgs>();
    // The jigsaw id decides the type: if it is filled the event says jigsaw, even if a picture
    // name were given too.
    removed->type = jigsawId.empty() ? RemoveMarkArgs::RemoveMarktype::picture : RemoveMarkArgs::RemoveMarktype::jigsaw;
    removed->picName = picName;
    removed->jigsawId = jigsawId;
    UIResponse::onRemoveMarkEvent(removed);
  });
}

// Tries the ways to pay in a fixed order: the store for the purchase type, then a video token,
// then a video ad, which is introduced by a tip the first time. The action runs only after a token
// or a watched video; the store route never calls it.
void UILogicController::TryToShowRemoveWaterMarkTipAndAd(const std::string& nameForAdShowEvent, WaterMarkType type,
                                                         std::function<void()> action) {
  if (type == WaterMarkType::PurcharseToRemoveWaterMark) {
    // The explaining box appears once. Showing it sets the key, and from then on the same click
    // opens the store directly.
    if (GamePrefs::GetBool(kIsHideWatchAdRemoveMark2Key, false)) {
      UI::Panel_SubscribeStore::ShowView({}, "click_watermark", Source_Act_Purchase::other);
    } else {
      UI::MessageBox::ShowWith1ButtonNeedChangeButtonWords(
          DataHelper::GetLocalizationText("Upgrade to Premium to remove watermark and get so much more than that!"),
          [] { UI::Panel_SubscribeStore::ShowView({}, "click_watermark", Source_Act_Purchase::other); }, {}, "Details",
          true);
      GamePrefs::SetBool(kIsHideWatchAdRemoveMark2Key, true);
    }
    return;
  }
  if (DataHelper::GetPropCount(PropType::VideoToken) > 0) {
    // The token is taken before the reward is given. If taking it fails, the method still returns
    // below, with no removal and no switch to a video.
    if (DataHelper::AddPropCount(-1, PropType::VideoToken, PropChangedReason::Use, true, true)) {
      const int left = DataHelper::GetPropCount(PropType::VideoToken);
      // The tip shows the count before and after. With 3 tokens, 2 are left after the use, so it
      // is given 3 and 2.
      UI::Panel_UseVideoTokenTip::ShowView(UI::Panel_UseVideoTokenTip::PropToastTipType::videoToken, left + 1, left, 0);
      if (action) action();
      AdManager::StartCooldown_InterstitialAD();
    }
    return;
  }
  if (GamePrefs::GetBool(kIsHideWatchAdRemoveMarkKey, false)) {
    RemoveWaterMarkByVideo(nameForAdShowEvent, std::move(action));
    return;
  }
  // The tip is offered only while a video is ready, and only then is the key set. A first attempt
  // without ads therefore doesn't use up the tip, and the player still gets it next time.
  if (AdManager::CanWatchVideoAD()) {
    UI::Panel_RemoveWaterMarkTip::ShowView([nameForAdShowEvent, action = std::move(action)] {
      Instance()->RemoveWaterMarkByVideo(nameForAdShowEvent, action);
    });
    GamePrefs::SetBool(kIsHideWatchAdRemoveMarkKey, true);
  } else {
    ShowNoAdsForWatermark();
  }
}

// Reports the stages try_to_show, show and show_success, so the rates show where attempts end.
// Availability is tested here even though the tip tested it, since the ad may be gone by the time
// the player accepts.
void UILogicController::RemoveWaterMarkByVideo(const std::string& nameForAdShowEvent, std::function<void()> action) {
  using Rate = StatisticsAdShowRate;
  // The name is captured by value because this helper is copied into the video callback and is
  // used after the method has returned.
  const auto rate = [nameForAdShowEvent](Rate::ActionProValue value) {
    if (auto statistics = Statisticser::Instance()) {
      statistics->SendAdShowRate(nameForAdShowEvent, value, Rate::ObjectProValue::reward,
                                 Rate::ScenesProValue::click_watermark);
    }
  };
  rate(Rate::ActionProValue::try_to_show);
  if (!AdManager::CanWatchVideoAD()) {
    ShowNoAdsForWatermark();
    return;
  }
  rate(Rate::ActionProValue::show);
  AdManager::WatchVideoAD(false, [rate, action = std::move(action)](bool success) {
    // A video that was not completed successfully gives no reward and no success event; the
    // watermark stays.
    if (!success) return;
    if (action) action();
    rate(Rate::ActionProValue::show_success);
  });
}

void UILogicController::ShowNoAdsForWatermark() {
  UI::MessageBox::ShowWith1ButtonNeedChangeButtonWords(
      DataHelper::GetLocalizationText("Current no ads available. Upgrade to Premium to remove watermark."),
      [] { UI::Panel_SubscribeStore::ShowView({}, "click_watermark", Source_Act_Purchase::other); }, {}, "Details",
      true);
}

void UILogicController::DOShareVideo(const std::string& picName) {
  UI::Panel_LoadingMask::ShowView(false, true, 1, 3);
  GameHelper::ShareVideoToSocial(picName, [](bool) { UI::Panel_LoadingMask::HideView(); });
}

// Saving waits for the storage permission answer. If it is refused, nothing is saved and no
// message comes from here.
void UILogicController::DoSaveVideo(const std::string& picName) {
  GameHelper::TryToApplyStorageAccess([picName](bool granted) {
    if (!granted) return;
    if (auto saver = PicSaver::Instance()) saver->SaveVideoToAlbum(picName);
  });
}

void UILogicController::OpenUmpConsentView() {
  engine::Ref<SDK::SDKManager> sdk = SDK::SDKManager::Instance();
  // Users outside the consent rules, or a missing SDK, end here before the mask goes up, so they
  // see nothing at all.
  if (!sdk || !sdk->IsGDPRUser()) return;
  UI::Panel_LoadingMask::ShowView(false, false, 10, 15);
  sdk->ShowUMPConsentView();
}

}  // namespace Tessary
