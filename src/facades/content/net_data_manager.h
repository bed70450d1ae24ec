#pragma once

#include <functional>
#include <memory>

#include "engine/core/routine.h"
#include "framework/singleton/engine_singleton.h"

namespace Tessary {

namespace FD {
class EasterActivityDataProxy;
class FacebookEventDataProxy;
class FlipCardActivityProxy;
class MD5ConfigDataProxy;
class NetAssetDataProxy;
class NetAvatarFrameDataProxy;
class NetBackupPictureDataProxy;
class NetBannerDataProxy;
class NetDailyDataProxy;
class NetEventDataProxy;
class NetFeatureDataProxy;
class NetIapConfigDataProxy;
class NetPictureDataProxy;
class NetSpecialConfigDataProxy;
class TidyActivityDataProxy;
}  // namespace FD

/// Owns, for the app's life, every store of content that comes from the servers. At start-up each store reads the
/// copy it saved last time, one after another, and sends its first requests; the app's saves write them back.
class NetDataManager final : public Game::EngineSingleton<NetDataManager> {
 public:
  using ProgressCallback = std::function<void(float)>;

  NetDataManager();
  ~NetDataManager() override;

  /// Starts the load routine; the progress callback is accepted and never called.
  void LoadData(ProgressCallback onProgress = {});
  bool isDone() const { return m_IsDone; }
  /// Writes every store that has loaded, at once, in the save order.
  void Save();
  /// The same writes, one store a frame, for the forced-exit save.
  engine::Routine WriteToFile();

  FD::MD5ConfigDataProxy* mD5ConfigDataProxy() const { return m_mD5ConfigDataProxy.get(); }
  FD::NetPictureDataProxy* netPicureDataProxy() const { return m_netPicureDataProxy.get(); }
  FD::NetBannerDataProxy* netBannerDataProxy() const { return m_netBannerDataProxy.get(); }
  FD::NetDailyDataProxy* netDailyDataProxy() const { return m_netDailyDataProxy.get(); }
  FD::NetFeatureDataProxy* netFeatureDataProxy() const { return m_netFeatureDataProxy.get(); }
  FD::NetAssetDataProxy* netAssetDataProxy() const { return m_netAssetDataProxy.get(); }
  FD::NetEventDataProxy* netEventDataProxy() const { return m_netEventDataProxy.get(); }
  FD::FacebookEventDataProxy* facebookEventDataProxy() const { return m_facebookEventDataProxy.get(); }
  FD::NetBackupPictureDataProxy* netBackupPictureDataProxy() const { return m_netBackupPictureDataProxy.get(); }
  FD::NetIapConfigDataProxy* netIapConfigDataProxy() const { return m_netIapConfigDataProxy.get(); }
  FD::NetSpecialConfigDataProxy* netSpecialConfigDataProxy() const { return m_netSpecialConfigDataProxy.get(); }
  FD::NetAvatarFrameDataProxy* netAvatarFrameDataProxy() const { return m_netAvatarFrameDataProxy.get(); }
  FD::TidyActivityDataProxy* tidyActivityDataProxy() const { return m_tidyActivityDataProxy.get(); }
  FD::FlipCardActivityProxy* flipCardActivityProxy() const { return m_flipCardActivityProxy.get(); }
  FD::EasterActivityDataProxy* easterActivityDataProxy() const { return m_easterActivityDataProxy.get(); }

 protected:
  void OnDestroy() override;

 private:
  void OnInit() override;
  void Update() override;
  /// Puts every proxy in place for the services that ask `RunningProxy`, or takes them all back.
  void PutProxies(bool running);
  engine::Routine LoadDataRoutine();
  /// The save order's writes; each is skipped for a store that has not loaded yet.
  void WriteStore(int step);

  std::unique_ptr<FD::MD5ConfigDataProxy> m_mD5ConfigDataProxy;
  std::unique_ptr<FD::NetPictureDataProxy> m_netPicureDataProxy;
  std::unique_ptr<FD::NetBannerDataProxy> m_netBannerDataProxy;
  std::unique_ptr<FD::NetDailyDataProxy> m_netDailyDataProxy;
  std::unique_ptr<FD::NetFeatureDataProxy> m_netFeatureDataProxy;
  std::unique_ptr<FD::NetAssetDataProxy> m_netAssetDataProxy;
  std::unique_ptr<FD::NetEventDataProxy> m_netEventDataProxy;
  std::unique_ptr<FD::FacebookEventDataProxy> m_facebookEventDataProxy;
  std::unique_ptr<FD::NetBackupPictureDataProxy> m_netBackupPictureDataProxy;
  std::unique_ptr<FD::NetIapConfigDataProxy> m_netIapConfigDataProxy;
  std::unique_ptr<FD::NetSpecialConfigDataProxy> m_netSpecialConfigDataProxy;
  std::unique_ptr<FD::NetAvatarFrameDataProxy> m_netAvatarFrameDataProxy;
  std::unique_ptr<FD::TidyActivityDataProxy> m_tidyActivityDataProxy;
  std::unique_ptr<FD::FlipCardActivityProxy> m_flipCardActivityProxy;
  std::unique_ptr<FD::EasterActivityDataProxy> m_easterActivityDataProxy;
  bool m_IsDone = false;
  bool m_isLoading = false;
};

}  // namespace Tessary
