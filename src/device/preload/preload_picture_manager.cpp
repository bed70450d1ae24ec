/*
 * Queues the pictures of tomorrow's daily list and feeds them to one PicturePreloader from a
 * routine that wakes every two seconds. The list answer fills m_needDownloadPicList, the routine
 * moves its front into the loader when that is free, and a finished part is written to the gallery
 * proxy's records. The queue and the request flag outlive a stop, so a later start goes on where
 * the last one ended.
 */
#include "device/preload/preload_picture_manager.h"

#include "common/events/game_response_net_load.h"
#include "common/events/payloads/net_load_args.h"
#include "common/time/time_manager.h"
#include "common/util/game_util.h"
#include "data/proxies/running_proxy.h"
#include "data/records/player_side_records.h"
#include "data/records/temp_picture_records.h"
#include "engine/core/log.h"
#include "net/api/net_config_data_loader.h"
#include "net/api/net_load_response_type.h"
#include "net/daily/net_daily_data_proxy.h"
#include "net/gallery/net_picture_data_proxy.h"
#include "platform/sdk/sdk_manager.h"

namespace Tessary {

namespace {

constexpr int64_t kBytesPerMiB = 1'048'576;

}  // namespace

void PreloadPictureManager::OnInit() {
  m_loader = engine::New<PicturePreloader>();
  engine::Ref<PreloadPictureManager> self(this);
  auto store = [self](const std::shared_ptr<LoadInfo>& info) {
    if (PreloadPictureManager* manager = self.Get()) manager->OnFinishPart(info);
  };
  m_loader->onFinishLoadThumbnail = store;
  m_loader->onFinishLoadNpic = store;
  CheckDisk();
}

void PreloadPictureManager::OnDestroy() {
  EngineSingleton::OnDestroy();
  if (m_loader) engine::Destroy(m_loader.Get());
}

// Keeps the free space in whole MiB, rounded down: 314572800 bytes give 300, after which the early
// return holds that value. An unknown size counts as 0, which keeps StartLoad from starting.
void PreloadPictureManager::CheckDisk() {
  if (m_disk >= kEnoughFreeMiB) return;
  engine::Ref<SDK::SDKManager> sdk = SDK::SDKManager::Instance();
  const int64_t bytes = sdk ? sdk->GetFreeStorageSpace() : -1;
  m_disk = bytes < 0 ? 0 : bytes / kBytesPerMiB;
}

void PreloadPictureManager::StartLoad() {
  if (isFinishRequest() && isFinishAll()) {
    engine::LogInfo("所有预加载图片都下载完了, 不需要开启预加载");
    return;
  }
  if (m_disk < kMinFreeMiB) {
    engine::LogInfo("硬盘空间不够,不开启预加载");
    return;
  }
  if (!routine_) routine_ = StartRoutine(PreloadRoutine());
}

void PreloadPictureManager::StopLoad() {
  // This only blocks the next part; a download under way can still end in OnFinishPart and be
  // recorded.
  if (m_loader) m_loader->SetCanLoad(false);
  routine_.Stop();
  routine_ = {};
}

engine::Routine PreloadPictureManager::PreloadRoutine() {
  engine::LogInfo("10秒后开始预加载");
  co_await engine::Seconds(kStartDelaySeconds);
  // Set before the request, because OnDailyPictureList drops pictures with another unlock date.
  m_picDate = Game::TimeManager::Today().AddDays(1);
  if (!m_isFinishDailyRequest) {
    engine::LogInfo("请求第二天的Daily图片");
    if (engine::Ref<NetConfigDataLoader> loader = NetConfigDataLoader::Instance()) {
      loader->RequestDailyPictureList(m_picDate, m_picDate, LoadType::RefreshAll,
                                      {this, &PreloadPictureManager::OnDailyPictureList});
    }
  }
  while (true) {
    co_await engine::Seconds(kStepSeconds);
    if (!isFinishRequest()) continue;
    // The loader must be free too, so the routine outlasts the download of the last queued
    // picture.
    if (isFinishAll()) {
      engine::LogInfo("预加载第二日图片全部完成");
      break;
    }
    if (m_disk < kMinFreeMiB) {
      engine::LogInfo("预加载第二日图片, 硬盘空间不够");
      break;
    }
    // Asked again at each step, so losing Wi-Fi holds back the next part but not the running one.
    m_isCanLoad = GameUtil::IsWifi();
    if (m_loader->isFree() && !m_needDownloadPicList.empty()) {
      m_loader->SetLoadInfo(m_needDownloadPicList.front());
      m_needDownloadPicList.pop_front();
    }
    m_loader->SetCanLoad(m_isCanLoad);
    m_loader->Step();
  }
  routine_ = {};
}

void PreloadPictureManager::OnDailyPictureList(NetLoadResponseType response,
                                               const std::shared_ptr<FinishLoadDailyPictureListArgs>& args) {
  // A failed answer leaves the request flag false, so the routine keeps waiting and a start after
  // a stop asks again.
  if (response != NetLoadResponseType::Success || !args) return;
  if (FD::NetDailyDataProxy* daily = FD::RunningProxy<FD::NetDailyDataProxy>::Get())
    daily->AddPreloadPicture(args->picList);
  FD::NetPictureDataProxy* gallery = FD::RunningProxy<FD::NetPictureDataProxy>::Get();
  for (const TempData_DailyPicture& picture : args->picList) {
    if (picture.picUnlockDate != m_picDate) continue;
    const PreloadPictureInfo* record = (gallery ? gallery->GetPreloadPictureInfo(picture.picName) : nullptr);
    // A picture with both parts done must not be queued: Step would start nothing for it and the
    // loader would not become free.
    if (record && record->thumbnail && record->npic) continue;
    auto info = std::make_shared<LoadInfo>();
    info->picName = picture.picName;
    info->scene = Scene_Preload::Daily;
    info->date = picture.picUnlockDate;
    // With a stored thumbnail but no npic, Step goes straight to the npic.
    if (record) {
      info->isFinishLoadThumbnail = record->thumbnail;
      info->isFinishLoadNpic = record->npic;
    }
    m_needDownloadPicList.push_back(std::move(info));
  }
  if (GameResponse::NetLoad::onFinishLoadDailyPictureList.HasHandlers()) {
    GameResponse::NetLoad::onFinishLoadDailyPictureList(args);
  }
  m_isFinishDailyRequest = true;
}

void PreloadPictureManager::OnFinishPart(const std::shared_ptr<LoadInfo>& info) {
  if (FD::NetPictureDataProxy* gallery = FD::RunningProxy<FD::NetPictureDataProxy>::Get()) {
    gallery->AddPreloadPictureInfo(info->picName, info->date, info->isFinishLoadThumbnail, info->isFinishLoadNpic);
  }
  CheckDisk();
}

}  // namespace Tessary
