#pragma once

#include <cstdint>
#include <deque>
#include <memory>

#include "device/preload/picture_preloader.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "framework/singleton/engine_singleton.h"
#include "framework/time/date_time.h"

namespace Tessary {

struct FinishLoadDailyPictureListArgs;
enum class NetLoadResponseType : int;

/// Fetches tomorrow's daily pictures while the player paints, on Wi-Fi and with room on the disk, one picture at a
/// time through a single `PicturePreloader`. Started when a picture opens for painting and stopped when the painting
/// screen closes. Main thread.
class PreloadPictureManager final : public Game::EngineSingleton<PreloadPictureManager> {
 public:
  static constexpr double kStartDelaySeconds = 10;
  static constexpr double kStepSeconds = 2;
  /// Preloading needs this much free storage, in MiB.
  static constexpr int64_t kMinFreeMiB = 200;
  /// Once this much was seen free, the storage is not asked again in the run.
  static constexpr int64_t kEnoughFreeMiB = 250;

  void StartLoad();
  /// Lets the running part finish and keeps the queue for the next start.
  void StopLoad();

  bool isFinishRequest() const { return m_isFinishDailyRequest && m_isFinishGalleryRequest; }
  bool isFinishAll() const { return m_needDownloadPicList.empty() && m_loader && m_loader->isFree(); }
  bool IsRunning() const { return static_cast<bool>(routine_); }
  int64_t FreeDiskMiB() const { return m_disk; }
  const std::deque<std::shared_ptr<LoadInfo>>& Queue() const { return m_needDownloadPicList; }
  engine::Ref<PicturePreloader> Loader() const { return m_loader; }

  /// Takes a daily list answer: queues the pictures of `m_picDate` that are not on the device yet.
  void OnDailyPictureList(NetLoadResponseType response, const std::shared_ptr<FinishLoadDailyPictureListArgs>& args);

 protected:
  void OnDestroy() override;

 private:
  void OnInit() override;
  engine::Routine PreloadRoutine();
  void CheckDisk();
  void OnFinishPart(const std::shared_ptr<LoadInfo>& info);

  std::deque<std::shared_ptr<LoadInfo>> m_needDownloadPicList;
  YTime::DateTime m_picDate;
  bool m_isFinishDailyRequest = false;
  bool m_isFinishGalleryRequest = true;
  bool m_isCanLoad = false;
  int64_t m_disk = 0;
  engine::Ref<PicturePreloader> m_loader;
  engine::RoutineHandle routine_;
};

}  // namespace Tessary
