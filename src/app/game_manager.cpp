/*
 * Brings up the app's services in one fixed sequence and then turns UI, bridge, SDK and pause
 * events into calls on other parts of the game. OnInit creates the managers, attaches the handlers
 * and starts the loading routine, in that order; OnDestroy detaches what Subscribe attached. The
 * ways into a picture end in GameStartController and differ in the flags they hand over. A picture
 * entered after a video takes two events, one that starts the loading and one that lets it enter
 * or stops it. Little state is kept here: the SDK object that carries the handlers and the time
 * the app last came to the foreground.
 */
#include "app/game_manager.h"

#include "activities/easter/egg/easter_egg_memory_data.h"
#include "app/app_prompts.h"
#include "app/debug/debug_options.h"
#include "app/listeners/file_io_error_listener.h"
#include "app/listeners/main_listener.h"
#include "app/listeners/main_listener_rk.h"
#include "app/slot_filling.h"
#include "app/upload/fire_storage_manager.h"
#include "commerce/ads/ad_control.h"
#include "commerce/ads/ad_manager.h"
#include "commerce/ads/ad_revenu_event_manager.h"
#include "commerce/ads/ad_show_checker.h"
#include "commerce/ads/game_ad_enable_checker.h"
#include "commerce/analytics/catalogue_reports.h"
#include "commerce/analytics/statistics_helper.h"
#include "commerce/analytics/statisticser.h"
#include "commerce/milestones/delivery_statisticser.h"
#include "commerce/milestones/liquidity_statistics.h"
#include "commerce/milestones/machine_learn_center.h"
#include "commerce/purchases/pay_manager.h"
#include "common/events/game_response_common.h"
#include "common/events/game_response_data.h"
#include "common/events/game_response_paint.h"
#include "common/events/payloads/paint_args.h"
#include "common/events/payloads/ui_bridge_args.h"
#include "common/events/payloads/ui_response_args.h"
#include "common/events/ui_bridge.h"
#include "common/events/ui_response.h"
#include "common/global/game_version.h"
#include "common/global/global_data.h"
#include "common/sound/game_sound_ctrl.h"
#include "common/system/game_system.h"
#include "common/time/time_manager.h"
#include "device/decode/data_decode_agent.h"
#include "device/links/deep_link_manager.h"
#include "device/native/native_texture_center.h"
#include "device/notifications/notification_center.h"
#include "device/notifications/notification_sys_setting_status_manager.h"
#include "device/notifications/push_manager.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/render_target.h"
#include "engine/scene/node.h"
#include "facades/data_manager/data_manager.h"
#include "facades/data_manager/data_saver.h"
#include "facades/player/data_helper.h"
#include "framework/extensions/y_tools.h"
#include "framework/logging/exception_hunter.h"
#include "framework/threading/main_loop.h"
#include "net/config/extra_config_manager.h"
#include "net/config/server_config.h"
#include "net/config/server_config_helper.h"
#include "painting/export/share_manager.h"
#include "painting/playback/paint_playback_helper.h"
#include "picture/caches/assetbundle_cache_manager.h"
#include "picture/caches/data_cache_manager.h"
#include "picture/entering/game_start_controller.h"
#include "picture/entering/game_start_load_backup_assets_controller.h"
#include "picture/entering/game_start_load_state_manager.h"
#include "picture/entering/game_start_loader.h"
#include "picture/entering/image_data_and_ap_scene_bundle_loader.h"
#include "picture/processing/texture_room_finder.h"
#include "picture/recovery/paint_recover_tools.h"
#include "picture/tasks/task_managers.h"
#include "platform/attribution/appsflyer_center.h"
#include "platform/sdk/sdk_manager.h"
#include "platform/sdk/sdk_records.h"
#include "progress/sync/player_data_sync_merge.h"
#include "ui/activities/easter/egg/easter_egg_game_panel.h"
#include "ui/minigames/storage_play_window.h"
#include "ui/navigation/game_helper.h"
#include "ui/navigation/ui_logic_controller.h"
#include "ui/popups/scheduler/check_to_show_pop_window_ctrl.h"
#include "ui/store/banner/ad_banner_ui_ctrl.h"
#include "ui/widgets/feedback/panel_common_tip_view.h"

namespace Tessary {

ENGINE_COMPONENT(GameManager);

namespace {

/// The task managers of picture work are plain components: each gets a persistent object of its own.
template <typename Manager>
void StartTaskManager(const char* name) {
  engine::Ref<engine::Node> node = engine::Node::Create(name);
  // Marked before the manager is added, so that the next scene load does not destroy the node and
  // take the manager with it.
  engine::Scenes::KeepAcrossLoads(*node);
  node->AddComponent<Manager>();
}

void StartTaskManagers() {
  StartTaskManager<PaintTaskManager>("[PaintTaskManager]");
  StartTaskManager<CompressTaskManager>("[CompressTaskManager]");
  StartTaskManager<TextureCreatTaskManager>("[TextureCreatTaskManager]");
}

using LoadState = GameStartLoadStateManager::LoadState;

}  // namespace

// The order matters: handlers are attached to objects that CreateManagers has brought up, and
// loading starts last because it raises events and uses the managers. LoadData is a routine, so
// OnInit returns while loading is still going on, and OnLoadFinished runs some frames later.
void GameManager::OnInit() {
  CreateManagers();
  Subscribe();
  // The engine's UI event system has a single input module, fed by the polled touches, so there is no module to
  // replace here.
  StartRoutine(LoadData([this] { OnLoadFinished(); }));
}

// Runs once per start, from OnInit. Calls that only fetch Instance() are there to bring the object
// up at this point of the sequence; those with Init() also need their own set-up step. Keep a new
// manager behind the ones it uses.
void GameManager::CreateManagers() {
  // The slots, prompts, reports and the game screen are filled in first, so that a manager created
  // further down finds them installed.
  FillSlots();
  Prompts::Install(std::make_unique<AppPrompts>());
  AnalyticsReports::Install(std::make_unique<CatalogueReports>());
  EasterEggMemoryData::InstallScreen(std::make_unique<UI::EasterEggGameWindow>());
  // Exception capture comes before any other manager, so that the rest of the start is watched too.
  GameException::ExceptionHunter::Instance();
  NotificationCenter::Init();
  // Kept in a local because the day check below reads the current time from it.
  engine::Ref<Game::TimeManager> timeManager = Game::TimeManager::Instance();
  // The first foreground stretch starts here, since a resume event has not come yet. Without this,
  // the first pause would count from the engine's start.
  m_BecomeForegroundTime = static_cast<float>(engine::Time::RealtimeSinceStartup());
  DeepLinkManager::Instance()->Init();
  Game::YTools::Init();
  Game::MainLoop::Init();
  Game::GameSystem::Instance();
  // Needs the time manager from above. The time manager repeats this check on each new date, so
  // here it covers the day of the launch.
  CheckActiveDay(timeManager->GetTime());
  DeliveryStatisticser::Instance();
  DeliveryStatisticser_New::Instance();
  LiquidityStatistics::Instance()->Init();
  ServerConfig::Instance();
  GameAdEnableChecker::Instance()->Init();
  ExtraConfigManager::Instance()->Init();
  MainListener::Instance()->Init();
  MainListener_RK::Instance()->Init();
  CheckToShowPopWindowCtrl::Instance();
  DataDecodeAgent::Instance()->Init();
  FD::DataCacheManager::Instance();
  FD::AssetbundleCacheManager::Instance();
  FD::DataManager::Instance();
  FD::DataSaver::Instance();
  StartTaskManagers();
  GameStartLoadBackupAssetsController::Instance()->Init();
  PayManager::Instance();
  SDK::Appsflyer::AppsflyerCenter::Init();
  // The SDK object can be absent, and the start then goes on without it. The automatic ad loading
  // choice is set before InitSDKManager, so that it is already in place when the SDK starts up.
  if (engine::Ref<SDK::SDKManager> sdk = SDK::SDKManager::Instance()) {
    sdk->SetAutoLoadAdEnable(AdDefine::kSDKAutoLoadAdEnable);
    sdk->InitSDKManager();
  }
  PushManager::Instance()->Init();
  AdManager::Instance();
  AdShowChecker::Instance();
  // Products are requested only after the SDK block above has run, although the pay manager itself
  // was created before it.
  if (engine::Ref<PayManager> pay = PayManager::Instance()) pay->RequestProducts();
  GameVersion::Init();
  GameHelper::ClearTempCacheFile();
  NativeTextureCenter::Instance()->Init();
  FileIOErrorListener::Instance()->Init();
  ShareManager::Instance()->Init();
  Statisticser::Instance();
  MachineLearnCenter::Instance();
  GameSoundCtrl::Instance();
  UILogicController::Instance();
  FD::PlayerDataSyncMerge::Instance();
  FireStorageManager::Instance();
  NotificationSysSettingStatusManager::Instance()->Init();
  ShareManager::Instance()->Init();  // a second time, which does nothing
  AdRevenuEventManager::Instance()->Init();
  UI::AdBannerUICtrl::Instance();
  // Comes last, when the managers created above exist, and is skipped entirely while the developer
  // options are off.
  if (DebugOptions::IsEnabled()) DebugOptions::Current().Init();
}

// Each Add here has its matching Remove in Unsubscribe, with the same event and the same method. A
// handler added here needs its Remove there as well, because the events are given this object's
// pointer and can outlive it.
void GameManager::Subscribe() {
  UIResponse::onClickEnterGame.Add(this, &GameManager::OnClickEnterGame);
  UIResponse::onClickRePaint.Add(this, &GameManager::OnClickRePaint);
  UIResponse::onClickDeleteMyPaint.Add(this, &GameManager::OnClickDeleteMyPaint);
  UIResponse::onClickBottomMenue.Add(this, &GameManager::OnClickBottomMenue);
  UIBridge::onRequestExitLoadingView.Add(this, &GameManager::OnRequestExitLoadingView);
  UIBridge::onEnterDeepLinkPicArgs.Add(this, &GameManager::OnEnterDeepLinkPic);
  UIBridge::onReadyWatchVideoToEnterPic.Add(this, &GameManager::OnReadyWatchVideoToEnterPic);
  UIBridge::onFinishWatchVideoToEnterPic.Add(this, &GameManager::OnFinishWatchVideoToEnterPic);
  UIResponse::OnClickFbActivityItem.Add(this, &GameManager::OnClickFbActivityItem);
  UIResponse::onEnterGameByRecovery.Add(this, &GameManager::OnEnterGameByRecovery);
  UIResponse::onApplicationQuitBtnClick.Add(this, &GameManager::OnApplicationQuitBtnClick);
  GameResponse::Data::onUnlockUnlimitedhintsAbility.Add(this, &GameManager::OnUnlockUnlimitedhintsAbility);
  GameResponse::Paint::onExitPaint.Add(this, &GameManager::OnExitPaint);
  // The reference is stored so that Unsubscribe reaches the very object the handlers were added
  // to, without asking for the singleton again while the app is closing. If there is no SDK object
  // now, its two events stay unconnected for the whole run.
  sdk_ = SDK::SDKManager::Instance();
  if (sdk_) {
    sdk_->onApplicationReceiveMemoryWarning.Add(this, &GameManager::OnApplicationReceiveMemoryWarning);
    sdk_->PayCallBack.Add(this, &GameManager::OnPayCallBack);
  }
}

// Mirrors Subscribe line by line. After it returns, none of the events attached there calls this
// object any more.
void GameManager::Unsubscribe() {
  UIResponse::onClickEnterGame.Remove(this, &GameManager::OnClickEnterGame);
  UIResponse::onClickRePaint.Remove(this, &GameManager::OnClickRePaint);
  UIResponse::onClickDeleteMyPaint.Remove(this, &GameManager::OnClickDeleteMyPaint);
  UIResponse::onClickBottomMenue.Remove(this, &GameManager::OnClickBottomMenue);
  UIBridge::onRequestExitLoadingView.Remove(this, &GameManager::OnRequestExitLoadingView);
  UIBridge::onEnterDeepLinkPicArgs.Remove(this, &GameManager::OnEnterDeepLinkPic);
  UIBridge::onReadyWatchVideoToEnterPic.Remove(this, &GameManager::OnReadyWatchVideoToEnterPic);
  UIBridge::onFinishWatchVideoToEnterPic.Remove(this, &GameManager::OnFinishWatchVideoToEnterPic);
  UIResponse::OnClickFbActivityItem.Remove(this, &GameManager::OnClickFbActivityItem);
  UIResponse::onEnterGameByRecovery.Remove(this, &GameManager::OnEnterGameByRecovery);
  UIResponse::onApplicationQuitBtnClick.Remove(this, &GameManager::OnApplicationQuitBtnClick);
  GameResponse::Data::onUnlockUnlimitedhintsAbility.Remove(this, &GameManager::OnUnlockUnlimitedhintsAbility);
  GameResponse::Paint::onExitPaint.Remove(this, &GameManager::OnExitPaint);
  // The SDK object may already be gone at the app's end; its events went with it then.
  if (sdk_) {
    sdk_->onApplicationReceiveMemoryWarning.Remove(this, &GameManager::OnApplicationReceiveMemoryWarning);
    sdk_->PayCallBack.Remove(this, &GameManager::OnPayCallBack);
  }
}

// The handlers have to go before the object does, since they were registered with its pointer.
void GameManager::OnDestroy() {
  EngineSingleton::OnDestroy();
  Unsubscribe();
  // Asks for the finder without creating it: if no picture work has made one, there is nothing to
  // tell about the quit, and a singleton should not be born during shutdown.
  if (TextureRoomFinder* finder = TextureRoomFinder::InstanceNotAutoCreate()) finder->OnGameQuit();
}

// The common way in for clicks, repaints, deep links and recovery. The closing true lets the
// loader enter painting by itself once it is ready; the video path bypasses this method to pass
// false instead.
void GameManager::StartGame(const std::string& picName, bool playVideoAD, bool allowPlayAD, bool localOnly) {
  GameStartController::Instance()->StartGame(picName, playVideoAD, allowPlayAD, localOnly, true);
}

// Reports the length of a foreground stretch in whole seconds when it ends. Resumed at 12.5 and
// paused at 75.25, the difference is 62.75 and 62 is sent, because the cast drops the fraction.
// Resuming sends nothing and only starts the next stretch.
void GameManager::OnApplicationPause(bool paused) {
  const float now = static_cast<float>(engine::Time::RealtimeSinceStartup());
  if (paused) {
    StatisticsHelper::Send_ApplicationPause(static_cast<int>(now - m_BecomeForegroundTime));
  } else {
    m_BecomeForegroundTime = now;
  }
}

// Handlers.

void GameManager::OnClickEnterGame(const std::shared_ptr<ClickEnterGameArgs>& args) {
  // No video first, ads allowed, and the net may be used. Deep links also turn off allowPlayAD,
  // and recovery turns on localOnly.
  StartGame(args->nameId, false, true, false);
}

void GameManager::OnClickRePaint(const std::shared_ptr<ClickRePaintArgs>& args) {
  // The save is deleted before the start is requested, so that the picture does not open with its
  // old progress. The last flag is false here and true in OnClickDeleteMyPaint, where the picture
  // is not opened again.
  DataHelper::DeletePicSaveData(args->nameId, true, false);
  StartGame(args->nameId, false, true, false);
}

void GameManager::OnClickDeleteMyPaint(const std::shared_ptr<ClickDeleteMyPaintArgs>& args) {
  DataHelper::DeletePicSaveData(args->picName, true, true);
}

void GameManager::OnClickBottomMenue(const std::shared_ptr<ClickBottomMenueArgs>& args) {
  // Guards the cast below, which would turn any number into an enum value. Indices 0 to 3 are
  // reported; -1 or 4 is dropped without a report.
  if (args->munueIndex < 0 || args->munueIndex > 3) return;
  StatisticsHelper::Send_BottomMenu(static_cast<StatisticsHelper::BottomMenuType>(args->munueIndex));
}

void GameManager::OnEnterDeepLinkPic(const std::shared_ptr<EnterDeepLinkPicArgs>& args) {
  StartGame(args->picName, false, false, false);
}

void GameManager::OnReadyWatchVideoToEnterPic(const std::shared_ptr<ReadyWatchVideoToEnterPicArgs>& args) {
  // Loading begins while the video is still to be watched. The last argument is false, so the
  // loader does not enter on its own but waits for OnFinishWatchVideoToEnterPic.
  GameStartController::Instance()->StartGame(args->picName, false, false, false, false);
}

// The second half of the video path, matched to the first by picture name. A watched video lets
// the waiting loader enter the picture; a failed or broken-off one stops it.
void GameManager::OnFinishWatchVideoToEnterPic(const std::shared_ptr<FinishWatchVideoToEnterPicArgs>& args) {
  GameStartLoader* loader = GameStartController::Instance()->GetLoader(args->picName);
  // There may be no loader under this name any more, and then there is nothing to enter or to
  // stop.
  if (!loader) return;
  if (args->isWatchVideoSuccess) {
    loader->TryEnterGameOnEvent();
  } else {
    loader->ForceStop();
  }
}

void GameManager::OnClickFbActivityItem(const std::shared_ptr<ClickFbActivityItemArgs>& args) {
  StatisticsHelper::Send_EventMenu(args->eventId);
}

void GameManager::OnEnterGameByRecovery(const std::shared_ptr<EnterGameByRecoveryArgs>& args) {
  // Starts a routine of its own, so the event returns at once and the picture is entered half a
  // second later.
  StartRoutine(DelayStartGameByRecovery(args->picName));
}

// The name is taken by value because the routine resumes after the event's arguments may be gone;
// a reference would dangle across the wait.
engine::Routine GameManager::DelayStartGameByRecovery(std::string picName) {
  co_await engine::Seconds(0.5);
  StartGame(picName, false, false, true);
  // Cleared only after the start has been requested, so the record still names the picture during
  // the wait. Once cleared, the same recovery is not offered from it again.
  GlobalData::lastPaintingPicNameID_OnQuit.Set(std::nullopt);
}

void GameManager::OnApplicationQuitBtnClick(const std::shared_ptr<ApplicationQuiteBtnClickArgs>&) {
  Game::GameSystem::Instance()->QuitGame();
}

void GameManager::OnUnlockUnlimitedhintsAbility(const std::shared_ptr<UnlockUnlimitedhintsAbilityArgs>&) {
  AdManager::ShowOrHideBannerAD(false);
}

void GameManager::OnExitPaint(const std::shared_ptr<ExitPaintArgs>&) {}

void GameManager::OnApplicationReceiveMemoryWarning() {
  engine::LogWarning("GameManager: the platform reports a memory warning");
}

// Deals with failures only; a successful payment returns at once.
void GameManager::OnPayCallBack(const SDK::PayResultInfo& info) {
  if (info.success) return;
  engine::Ref<FD::DataManager> data = FD::DataManager::InstanceNotAutoCreate();
  // The tip needs the localized text, so it is shown only when the data manager exists and has
  // finished loading. A failure reported earlier in the start passes without a tip, and the
  // manager is not created just for this.
  if (!data || !data->isDone()) return;
  UI::Panel_CommonTipView::ShowView(DataHelper::GetLocalizationText("Purchase failed"), 1);
}

// Decides by load state whether the player may leave the loading screen. Local loading and image
// processing refuse, net loading is aborted and then allows it, and states without a case of their
// own allow it. Every path reaches the reply at the end, so a waiting screen gets exactly one
// answer; a new case must break, not return.
void GameManager::OnRequestExitLoadingView(const std::shared_ptr<RequestExitLoadingViewArgs>& args) {
  const LoadState state = GameStartLoadStateManager::Instance()->GetState(args->picName);
  bool reply = true;
  switch (state) {
    case LoadState::StartLoadingImageData:
    case LoadState::LoadingImageDataFromLocal:
    case LoadState::LoadingAPSceneAssetbundleFromLocal:
      engine::LogWarning("loadState = {}, 此时不应该允许在Loading页面点击返回!",
                         GameStartLoadStateManager::NameOf(state));
      reply = false;
      break;
    case LoadState::LoadingImageDataFromNet:
      FD::DataManager::Instance()->AbortImageDataLoading(args->picName, true);
      break;
    case LoadState::LoadingAPSceneAssetbundleFromNet:
      FD::DataManager::Instance()->AbortAPSceneAssetbundleLoading(args->picName, true);
      break;
    case LoadState::LoadingImageData_And_APSceneAssetbundle: {
      GameStartLoader* loader = GameStartController::Instance()->GetLoader(args->picName);
      ImageDataAndAPSceneBundleLoader* combined = loader ? loader->CombinedLoader() : nullptr;
      // If the loader or its combined part is already gone, nothing is left to abort and the reply
      // stays true.
      if (!combined) break;
      // One part coming from the net is enough: with the image data arriving from the net and the
      // bundle read locally, the whole combined load is aborted and leaving is allowed. With both
      // parts local it is refused, as for the single local loads above.
      if (combined->IsAnyPartLoadingFromNet()) {
        combined->Abort();
      } else {
        engine::LogWarning("loadState = {}, 此时不应该允许在Loading页面点击返回!",
                           GameStartLoadStateManager::NameOf(state));
        reply = false;
      }
      break;
    }
    case LoadState::LoadingBackupTextures:
      // Entering a picture loads no backup textures: nothing sets this state, so there is no load to abort and
      // leaving is allowed.
      break;
    case LoadState::ProcessingImageData:
      engine::LogWarning("正在处理图片数据, 此时不应该允许在Loading页面点击返回!");
      reply = false;
      break;
    default:
      break;
  }
  // The reply callback is optional; without it the abort above still takes effect.
  if (args->onResultReply) args->onResultReply(reply);
}

}  // namespace Tessary
