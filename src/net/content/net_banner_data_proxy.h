#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "data/proxies/data_proxy.h"
#include "engine/core/routine.h"
#include "net/api/net_load_response_type.h"
#include "net/content/net_banner_config.h"

namespace Tessary {

struct EnterTomorrowArgs;
struct FinishLoadBannerConfigArgs;
struct NetDataInitFinishArgs;

namespace FD {

/// The home screen's banners: the list kept from the last run is shown at start; the server is asked once the
/// content has loaded and again every new day, until it answers, and its list replaces the stored one.
class NetBannerDataProxy final : public DataProxy {
 public:
  static constexpr std::string_view kFileName = "__NetBannerDataProxy";
  static constexpr double kRetryNoNetworkSeconds = 5;
  static constexpr double kRetrySeconds = 30;

  void Init();
  void Load() override;
  /// Writes this run's list; a run that received none leaves the stored list as it is.
  void WriteToFile();

  /// This run's list when it has banners, else the stored one when it has, else none.
  const std::vector<NetBannerConfig>* GetNetBannerConfigList() const;
  bool IsRequesting() const { return m_requestRoutine.Running(); }

 private:
  void OnFinishLoadBannerConfig(const std::shared_ptr<FinishLoadBannerConfigArgs>& args);
  void OnEnterTomorrow(const std::shared_ptr<EnterTomorrowArgs>& args);
  void OnNetDataInitFinish(const std::shared_ptr<NetDataInitFinishArgs>& args);
  void RequestBannerConfig();

  std::optional<BannerDataInfo> m_localDataInfo;
  BannerDataInfo m_netDataInfo;
  bool m_isReceived = false;
  engine::Seconds m_yield_retry_noNetWork{kRetryNoNetworkSeconds};
  engine::Seconds m_yield_retry_common{kRetrySeconds};
  engine::RoutineHandle m_requestRoutine;
};

}  // namespace FD
}  // namespace Tessary
