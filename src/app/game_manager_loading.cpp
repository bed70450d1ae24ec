// The loading routine of the game manager: from the start event to the data-ready event.
#include <random>

#include "app/game_manager.h"
#include "commerce/analytics/statistics_helper_new.h"
#include "commerce/records/liquidity_statistics_proxy.h"
#include "common/events/game_response_common.h"
#include "common/events/game_response_load.h"
#include "common/events/payloads/common_args.h"
#include "common/events/payloads/load_args.h"
#include "common/global/global_data.h"
#include "common/prefs/game_prefs.h"
#include "common/sound/sound_manager.h"
#include "engine/core/device.h"
#include "engine/core/log.h"
#include "facades/content/net_data_helper.h"
#include "facades/content/net_data_manager.h"
#include "facades/data_manager/data_manager.h"
#include "facades/player/data_helper.h"
#include "framework/json/json_value.h"
#include "framework/ui/button_manager.h"
#include "net/api/net_config_data_loader.h"
#include "net/api/net_load_response_type.h"
#include "platform/sdk/sdk_manager.h"
#include "progress/sync/sync_data_manager.h"
#include "ui/widgets/settings/high_light_example_comp.h"

namespace Tessary {

namespace {

// The highest group id, itself included, so valid ids run from 0 to 99. It bounds both the
// server's answer and the local draw.
constexpr int kMaxGroupId = 99;
constexpr double kLaunchLinkDelaySeconds = 0.3;

int RandomGroupId() {
  // Static, so the generator is seeded once and later calls continue its sequence. The
  // distribution includes both ends, so 0 and 99 can both be drawn.
  static std::mt19937 engine{std::random_device{}()};
  return std::uniform_int_distribution<int>(0, kMaxGroupId)(engine);
}

// Passed to the data manager as its progress callback. It builds the arguments only when someone
// listens.
void RaiseLoadProgress(float progress) {
  if (!GameResponse::Load::onInitDataLoadProgress.HasHandlers()) return;
  auto args = std::make_shared<InitDataLoadProgressArgs>();
  args->progress = progress;
  GameResponse::Load::onInitDataLoadProgress(args);
}

}  // namespace

// Runs strictly in sequence: group id, launch event, sound, version check, local records, then net
// content. The single-frame waits between steps hand control back to the engine, so that the start
// is spread over several frames. The steps share the main routine, so one that never finishes
// holds back all that follow, onFinish included.
engine::Routine GameManager::LoadData(std::function<void()> onFinish) {
  if (GameResponse::Common::onDataInitStart.HasHandlers()) {
    GameResponse::Common::onDataInitStart(std::make_shared<DataInitStartArgs>());
  }
  co_await CheckUserGroupId();
  co_await engine::NextFrame();
  SendAppLaunchEvent();
  co_await engine::NextFrame();
  Game::SoundManager::Instance();
  co_await engine::NextFrame();
  CheckGameVersion();
  co_await engine::NextFrame();
  engine::Ref<FD::DataManager> data = FD::DataManager::Instance();
  data->LoadData(&RaiseLoadProgress);
  co_await engine::NextFrame();
  // The lambda refers to a local of this routine, which stays alive across the wait. Testing the
  // reference first ends the wait if the manager is destroyed, rather than calling isDone on
  // nothing.
  co_await engine::WaitUntil([&data] { return !data || data->isDone(); });
  co_await engine::NextFrame();
  // Starts only after the local records are done, and is waited for in the same way.
  engine::Ref<NetDataManager> content = NetDataManager::Instance();
  content->LoadData();
  co_await engine::WaitUntil([&content] { return !content || content->isDone(); });
  co_await engine::NextFrame();
  if (onFinish) onFinish();
}

// Returns with a group id stored. A value of -1 means none has been chosen yet; any other value is
// kept, so the server is asked only until the first answer or local draw.
engine::Routine GameManager::CheckUserGroupId() {
  if (GlobalData::UserGroupId.Get() != -1) {
    co_await engine::NextFrame();
    co_return;
  }
  // Raised before the request goes out. If the reply came at once and the flag were set
  // afterwards, nothing would lower it again and the wait below would not end.
  isGroupIdLoading = true;
  NetConfigDataLoader::Instance()->RequestGroupId({this, &GameManager::OnGroupIdReply});
  co_await engine::WaitUntil([this] { return !isGroupIdLoading; });
}

// Each branch stores an id and its source, so loading goes on whatever the server does. A
// successful reply of 42 is stored as 42 from "server"; a successful reply of 150 is out of range
// and is replaced by a random id marked "local", as is a failed request.
void GameManager::OnGroupIdReply(NetLoadResponseType responseType, int groupId) {
  if (responseType == NetLoadResponseType::Success && groupId >= 0 && groupId <= kMaxGroupId) {
    GlobalData::UserGroupId.Set(groupId);
    GlobalData::UserGroupIdSource.Set("server");
    engine::LogWarning("收到服务器GroupId: {}", groupId);
  } else if (responseType == NetLoadResponseType::Success) {
    GlobalData::UserGroupId.Set(RandomGroupId());
    GlobalData::UserGroupIdSource.Set("local");
    engine::LogError("收到服务器GroupId, 但是值无效: {}", groupId);
  } else {
    const int local = RandomGroupId();
    GlobalData::UserGroupId.Set(local);
    GlobalData::UserGroupIdSource.Set("local");
    engine::LogWarning("没有收到服务器GroupId, 由本地随机生成: {}", local);
  }
  Game::GamePrefs::Save();
  // Lowered last, so that CheckUserGroupId resumes only when the id is set and saved.
  isGroupIdLoading = false;
}

// Needs the group id step to be over, which LoadData sees to. A new user sends two events, the
// first launch and then the ordinary launch; others send only the second.
void GameManager::SendAppLaunchEvent() {
  if (GlobalData::isNewUser) {
    StatisticsHelper_New::Send_AppFirstLaunch(StatisticsHelper_New::Action_AppFirstLaunch::first_open);
  }
  engine::Ref<SDK::SDKManager> sdk = SDK::SDKManager::Instance();
  // Without an SDK object the launch is reported with enter type 0.
  const int enterType = sdk ? sdk->GetEnterType() : 0;
  StatisticsHelper_New::Send_AppLaunch(StatisticsHelper_New::Action_AppLaunch::app_lauch,
                                       StatisticsHelper_New::Get_Source_AppLaunch_ByEnterType(enterType), false);
}

// Runs as the onFinish of LoadData, when both data owners are done. The dynamic data is told to
// load before the data-ready event goes out, and the SDK is told last that the game is up.
void GameManager::OnLoadFinished() {
  FD::DynamicDataManager::Instance()->LoadData();
  FinishDataLoad();
  Game::UI::ButtonManager::Instance();
  FD::SyncDataManager::Instance();
  Game::JsonValue flags = Game::JsonValue::MakeObject();
  // The flag is sent as text, not as a number: a new user gives {"IsNew":"1"}.
  flags.Set("IsNew", GlobalData::isNewUser ? "1" : "0");
  if (engine::Ref<SDK::SDKManager> sdk = SDK::SDKManager::Instance()) sdk->MarkGameInitFinish(flags.Dump());
}

void GameManager::FinishDataLoad() {
  if (GameResponse::Common::onDataInitFinish.HasHandlers()) {
    GameResponse::Common::onDataInitFinish(std::make_shared<DataInitFinishArgs>());
  }
  StatisticsHelper_New::SendProperty_GroupId(GlobalData::UserGroupId.Get());
  const std::string groupSource = GlobalData::UserGroupIdSource.Get();
  // An id stored without a source is reported as a local one.
  StatisticsHelper_New::SendProperty_GroupIdSource(groupSource.empty() ? "local" : groupSource);
  // Both the manager and its proxy may be absent, and the launch check is then skipped while the
  // properties below are still sent.
  if (auto data = FD::DataManager::InstanceNotAutoCreate(); data && data->liquidityStatisticsProxy()) {
    data->liquidityStatisticsProxy()->CheckAppLaunch();
  }
  StatisticsHelper_New::SendProperty_HintCount(DataHelper::GetHintCount());
  StatisticsHelper_New::SendProperty_BucketCount(DataHelper::GetBucketCount());
  StatisticsHelper_New::SendProperty_FinishPicCount(DataHelper::GetAllFinishPicCount());
  // The stored data index is first turned into the index used on screen, then raised by one for
  // the report, so a screen index of 2 is sent as 3.
  StatisticsHelper_New::SendProperty_ShadowEffect(
      UI::HighLightExampleComp::HighLight_DataIndex_TO_UIIndex(GlobalData::paintHighlightTextureIndex.Get()) + 1);
  StatisticsHelper_New::SendProperty_AvatarFrame(NetDataHelper::GetCurrentAvatar());
  engine::Ref<SDK::SDKManager> sdk = SDK::SDKManager::Instance();
  // No SDK object counts as push being off.
  const bool pushState = sdk && sdk->GetPushState();
  engine::LogInfo("推送状态 = {}", pushState ? "True" : "False");
  StatisticsHelper_New::SendProperty_PushState(pushState ? "on" : "off");
  engine::LogInfo("finish data load");
  StatisticsHelper_New::Send_Player_Snapshot();
  StartRoutine(CheckFBAppOpenURLParam());
}

// Started without being awaited, so FinishDataLoad returns before the launch links are looked at.
engine::Routine GameManager::CheckFBAppOpenURLParam() {
  co_await engine::Seconds(kLaunchLinkDelaySeconds);
  engine::Ref<SDK::SDKManager> sdk = SDK::SDKManager::Instance();
  if (!sdk) co_return;
  const std::string openUrl = sdk->TryGetAppOpenURLParam();
  // The opening address is handed on only on iOS; on other platforms it is read and left alone.
  if (!openUrl.empty() && engine::Device::Platform() == engine::RuntimePlatform::IPhonePlayer) {
    sdk->TurnFromFbCallBack(openUrl);
  }
  SDK::StringMap extras;
  if (std::string deepLink = sdk->TryGetAppPushLaunchParam("open_deeplink"); !deepLink.empty()) {
    extras.emplace("open_deeplink", std::move(deepLink));
  }
  // Called even when no deep link was found, in which case the map is empty.
  sdk->DealOpenExtraData(extras);
}

}  // namespace Tessary
