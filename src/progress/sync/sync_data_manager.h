#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/routine.h"
#include "framework/singleton/engine_singleton.h"
#include "progress/sync/pic_sync_info.h"

namespace Tessary {
struct SyncPicFinishArgs;
}

namespace Tessary::FD {

class PlayerDataProxy;

/// Fetches the catalogue entries of the finished pictures that the cloud has and the save lacks, one server request
/// per download list, and records each returned picture as finished with the cloud's finish time. Only the finished
/// state and its time travel; the painted images do not.
class SyncDataManager final : public Game::EngineSingleton<SyncDataManager> {
 public:
  static constexpr double kRequestPauseSeconds = 0.2;

  /// Whether the download has been initialised in this run, after the local and the server data.
  static bool IsReady() { return isReady; }

  void StartLoadCoroutine();
  bool IsRequesting(std::string_view picName) const { return m_loadingPicDic.contains(picName); }
  size_t QueuedListCount() const { return m_picListQueue.size(); }

  void OnSyncPicFinish(const std::shared_ptr<SyncPicFinishArgs>& args);
  /// The server's answer to a request for `requested`: on success the names of the pictures it returned.
  void OnFinishLoadPictureFromNet(const std::vector<std::string>& requested, bool success,
                                  const std::vector<std::string>& returned);

 protected:
  void OnDestroy() override;

 private:
  void OnInit() override;
  engine::Routine DoLoad();
  bool CheckPicIsExistOrLoading(std::string_view picName) const;
  void LoadPictureFromNet(const std::vector<PicSyncInfo>& list);

  static inline bool isReady = false;
  PlayerDataProxy* m_playerDataProxy = nullptr;
  std::deque<std::vector<PicSyncInfo>> m_picListQueue;
  std::map<std::string, PicSyncInfo, std::less<>> m_loadingPicDic;
  engine::RoutineHandle m_coroutine_load;
};

}  // namespace Tessary::FD
