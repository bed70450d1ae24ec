#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/proxies/vital_data_proxy.h"
#include "net/api/net_load_response_type.h"
#include "net/content/list_and_pictures_store.h"
#include "net/net_callback.h"
#include "net/themes/net_feature_config.h"

namespace Tessary {

struct FinishLoadEventConfigArgs;
struct FinishLoadFeatureConfigArgs;
struct FinishLoadTargetFeatureConfigArgs;

namespace FD {

/// The featured themes of the events tab, fetched in pages by offset, and single themes fetched by id for deep links
/// and banners. Keeps the last run's list and every featured picture record ever received.
class NetFeatureDataProxy final
    : public ListAndPicturesStore<NetFeatureDataInfo, NetFeaturePictureSaveData, FeaturePicture> {
 public:
  static constexpr std::string_view kListFileName = "__NetFeatureDataConfig";
  static constexpr std::string_view kPictureFileName = "__FeaturePictureConfig";
  static constexpr std::string_view kOldListPrefKey = "__NetFeatureDataConfigPrefKey";
  static constexpr std::string_view kOldPicturePrefKey = "__FeaturePictureConfigPrefKey";

  using OnFinish = NetCallback<NetLoadResponseType>;

  NetFeatureDataProxy();
  ~NetFeatureDataProxy() override;

  void Init();
  void Load() override;
  /// Writes the picture records, and the list once one has been answered in this run.
  void WriteToFile();

  void RequestFeatureConfigByPullDown(OnFinish onFinish);
  void RequestFeatureConfigByScrollUp(OnFinish onFinish);
  void RequestTargetFeatureConfig(const std::string& featureId, OnFinish onFinish);

  const std::vector<NetFeatureConfig>* GetFeatureConfigList() const;
  const NetFeatureConfig* GetFeatureConfig(std::string_view featureId) const;

  bool IsLoading() const { return m_isLoading; }
  bool IsEnd() const { return m_isEnd; }

 private:
  void OnFinishLoadFeatureConfig(const std::shared_ptr<FinishLoadFeatureConfigArgs>& args);
  void OnFinishLoadTargetFeatureConfig(const std::shared_ptr<FinishLoadTargetFeatureConfigArgs>& args);
  /// Answers `onFinish` at once while a page is on its way or after the last one; true when it did.
  bool RefuseRequest(const OnFinish& onFinish) const;
  void SendPage(int offset, bool refreshAll, OnFinish onFinish);
  void SetConfig(NetFeatureConfig& config, const TempData_FeatureConfig& temp);
  /// This run's list once one has been answered, else the one read at load.
  const NetFeatureDataInfo* ListToSave() const override;

  NetFeatureDataInfo m_netDataInfo;
  std::map<std::string, NetFeatureConfig, std::less<>> m_localConfigDic;
  std::map<std::string, NetFeatureConfig, std::less<>> m_netConfigDic;
  bool m_isLoading = false;
  bool m_isEnd = false;
  /// A featured page has been answered in this run.
  bool m_isListReceived = false;
};

/// The news events of the events tab, fetched as one list.
class NetEventDataProxy final : public DataProxy {
 public:
  static constexpr std::string_view kFileName = "__NetEventConfig";

  using OnFinish = NetCallback<NetLoadResponseType>;

  NetEventDataProxy() = default;
  ~NetEventDataProxy() override;

  void Init();
  void Load() override;
  /// Writes this run's list, encrypted; a run in which no list was answered leaves the file as it is.
  void WriteToFile();

  void LoadConfigByPullDown(OnFinish onFinish);
  /// The list has no pages: answers `DataIsEnd`.
  void LoadConfigByScrollUp(OnFinish onFinish);
  const std::vector<NetEventConfig>* GetNetEventConfigList() const;
  bool IsEventListLoading() const { return m_isLoading; }

 private:
  void OnFinishLoadEventConfig(const std::shared_ptr<FinishLoadEventConfigArgs>& args);

  std::optional<EventDataInfo> m_localDataInfo;
  EventDataInfo m_netDataInfo;
  bool m_isLoading = false;
  bool m_isListReceived = false;
};

}  // namespace FD
}  // namespace Tessary
