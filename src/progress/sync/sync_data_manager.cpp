/*
 * Queues lists of cloud pictures and turns each list into one request for the names neither
 * finished nor already pending. A single routine drains the queue, and the answers arrive
 * separately through a callback. The pending map ties the two together: it blocks repeat requests
 * and holds each cloud finish time until the picture is saved.
 */
#include "progress/sync/sync_data_manager.h"

#include "common/events/game_response_data.h"
#include "common/events/payloads/data_args.h"
#include "common/events/payloads/net_load_args.h"
#include "data/proxies/running_proxy.h"
#include "data/records/temp_picture_records.h"
#include "engine/core/log.h"
#include "net/api/net_config_data_loader.h"
#include "progress/save/player_data_proxy.h"
#include "progress/sync/player_data_sync_merge.h"

namespace Tessary::FD {

void SyncDataManager::OnInit() {
  GameResponse::Data::onSyncPicFinish.Add(this, &SyncDataManager::OnSyncPicFinish);
  m_playerDataProxy = RunningProxy<PlayerDataProxy>::Get();
  isReady = true;
  // Comes last because a sync held back until now may run inside this call, and its download lists
  // need the handler and the proxy set above.
  if (auto merge = PlayerDataSyncMerge::InstanceNotAutoCreate()) merge->OnDownloadReady();
}

void SyncDataManager::OnDestroy() {
  EngineSingleton::OnDestroy();
  GameResponse::Data::onSyncPicFinish.RemoveAll(this);
  isReady = false;
}

void SyncDataManager::OnSyncPicFinish(const std::shared_ptr<SyncPicFinishArgs>& args) {
  if (args && !args->pics_downloaded.empty()) m_picListQueue.push_back(args->pics_downloaded);
  StartLoadCoroutine();
}

void SyncDataManager::StartLoadCoroutine() {
  // A running routine also takes lists queued meanwhile, so a second one is not needed.
  if (m_coroutine_load.Running()) return;
  m_coroutine_load = StartRoutine(DoLoad());
}

engine::Routine SyncDataManager::DoLoad() {
  while (!m_picListQueue.empty()) {
    std::vector<PicSyncInfo> list = std::move(m_picListQueue.front());
    m_picListQueue.pop_front();
    LoadPictureFromNet(list);
    // Spaces out the requests without waiting for their answers: three queued lists start at
    // roughly 0, 0.2 and 0.4 seconds.
    co_await engine::Seconds(kRequestPauseSeconds);
  }
  m_coroutine_load = {};
}

bool SyncDataManager::CheckPicIsExistOrLoading(std::string_view picName) const {
  return (m_playerDataProxy && m_playerDataProxy->IsPictureHasFinished(picName)) || m_loadingPicDic.contains(picName);
}

void SyncDataManager::LoadPictureFromNet(const std::vector<PicSyncInfo>& list) {
  std::vector<std::string> request;
  for (const PicSyncInfo& pic : list) {
    if (pic.picNameID.empty()) {
      engine::LogError("SyncDataManager: a cloud picture without a name");
      continue;
    }
    // Names enter the pending map as they are accepted, so a repeat within the same list is
    // dropped too: A, A, B requests A and B.
    if (CheckPicIsExistOrLoading(pic.picNameID)) continue;
    request.push_back(pic.picNameID);
    m_loadingPicDic.emplace(pic.picNameID, pic);
  }
  if (request.empty()) return;
  auto loader = NetConfigDataLoader::Instance();
  if (!loader) return;
  // The answer may come after this object is gone; the callback checks the reference before using
  // it.
  engine::Ref<SyncDataManager> self(this);
  loader->RequestMultiPictureConfig(
      request,
      {this, [self, request](NetLoadResponseType result, const std::shared_ptr<FinishLoadPictureConfigArgs>& args) {
         auto* manager = self.Get();
         if (!manager) return;
         std::vector<std::string> returned;
         if (args) {
           for (const TempData_GalleryPicture& picture : args->picList) returned.push_back(picture.picName);
         }
         // A success without a payload counts as a failure, which releases the requested names.
         manager->OnFinishLoadPictureFromNet(request, result == NetLoadResponseType::Success && args, returned);
       }});
}

void SyncDataManager::OnFinishLoadPictureFromNet(const std::vector<std::string>& requested, bool success,
                                                 const std::vector<std::string>& returned) {
  if (!success) {
    // Asked again by the next sync: a failed request must not keep its pictures out of later ones.
    for (const std::string& name : requested) m_loadingPicDic.erase(name);
    return;
  }
  if (returned.empty() || !m_playerDataProxy) return;
  for (const std::string& name : returned) {
    if (name.empty()) {
      engine::LogError("SyncDataManager: a returned picture without a name");
      continue;
    }
    // Stays empty for a returned name that is not pending; the picture is still saved, without a
    // cloud time.
    std::string time;
    if (auto found = m_loadingPicDic.find(name); found != m_loadingPicDic.end()) {
      time = found->second.timestamp;
      m_loadingPicDic.erase(found);
    }
    m_playerDataProxy->SaveFinishedPicBySync(name, time);
  }
  // Sorting waits until the whole answer is saved, so listeners are told once, after the order is
  // settled.
  m_playerDataProxy->SortPictures();
  if (GameResponse::Data::onMyPictureSyncFinish.HasHandlers()) {
    GameResponse::Data::onMyPictureSyncFinish(std::make_shared<MyPictureSyncFinishArgs>());
  }
}

}  // namespace Tessary::FD
