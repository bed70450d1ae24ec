#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/proxies/vital_data_proxy.h"
#include "engine/core/routine.h"
#include "net/api/net_load_response_type.h"
#include "net/avatars/avatar_frame_config.h"

namespace Tessary {

struct DataInitFinishArgs;
struct EnterTomorrowArgs;
struct FinishAllPaintArgs;
struct FinishLoadAvatarConfigArgs;
struct MyPictureSyncFinishArgs;

namespace FD {

/// The avatar frames: their configurations and display order from the server, the frames unlocked by the player's
/// progress, the frame in use and the new unlocks not yet seen. Checks the unlock conditions whenever progress may
/// have changed.
class NetAvatarFrameDataProxy final : public VitalDataProxy {
 public:
  static constexpr std::string_view kFileName = "__NetAvatarFrameDataProxy";
  static constexpr double kRetryNoNetworkSeconds = 5;
  static constexpr double kRetrySeconds = 30;

  NetAvatarFrameDataProxy() = default;
  ~NetAvatarFrameDataProxy() override;

  void Init();
  void Load() override;
  void WriteToFile();

  const std::vector<std::string>* GetAvatarIdList() const;
  const AvatarFrameConfig* GetAvatarConfig(std::string_view id) const;
  bool GetAvatarIsUnlock(std::string_view id) const;
  const std::vector<std::string>& GetAllUnlockAvatar() const { return m_SaveData.unlockAvatarIds; }
  const std::string& GetCurrentAvatar() const { return m_SaveData.useAvatarId; }
  void SetCurrentAvatar(const std::string& id);
  const std::vector<std::string>& GetNewUnlockAvatar() const { return m_SaveData.redTipAvatar; }
  void ClearNewUnlockAvatar();
  void AddActivityFinishRecord(const std::string& activityId);
  void CheckAllConfigForUnlock();

  /// Starts the configuration request unless one runs.
  void StartRequestRoutine();
  bool IsRequesting() const { return m_requestRoutine.Running(); }

 private:
  void OnFinishLoadAvatarConfig(const std::shared_ptr<FinishLoadAvatarConfigArgs>& args);
  void OnDataInitFinish(const std::shared_ptr<DataInitFinishArgs>& args);
  void OnEnterTomorrow(const std::shared_ptr<EnterTomorrowArgs>& args);
  void OnFinishAllPaint(const std::shared_ptr<FinishAllPaintArgs>& args);
  void OnMyPictureSyncFinish(const std::shared_ptr<MyPictureSyncFinishArgs>& args);

  AvatarFrameSaveData m_SaveData;
  std::map<std::string, AvatarFrameConfig, std::less<>> m_dicConfig;
  std::vector<std::string> local_avatarIdList;
  std::vector<std::string> net_avatarIdList;
  engine::Seconds m_yield_retry_noNetWork{kRetryNoNetworkSeconds};
  engine::Seconds m_yield_retry_common{kRetrySeconds};
  engine::RoutineHandle m_requestRoutine;
};

}  // namespace FD
}  // namespace Tessary
