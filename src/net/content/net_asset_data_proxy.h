#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "common/events/payloads/net_load_args_fwd.h"
#include "data/paths/ui_image_addresses.h"
#include "data/proxies/vital_data_proxy.h"
#include "net/content/pic_asset_config.h"

namespace Tessary {

class TempData_BasePicture;
struct RefreshADAppDataArgs;

namespace FD {

/// The CDN paths that the server delivered for every picture and UI image, collected from the configuration answers
/// as they arrive and kept for the life of the installation; the URL builders prefer them to their fixed patterns.
class NetAssetDataProxy final : public VitalDataProxy, public UiImageAddresses {
 public:
  static constexpr std::string_view kFileName = "__NetAssetData";
  static constexpr std::string_view kOldPrefKey = "__NetAssetDataPrefKey";

  int DefineVersion() const override { return 2; }

  /// Subscribes to the configuration answers.
  void Init();
  void Load() override;
  void WriteToFile();

  /// None for an empty name or one never listed.
  const PicAssetConfig* GetPicAssetConfig(std::string_view nameId) const;
  /// Empty for an empty key or one never listed.
  std::string GetUiImageUrl(std::string_view key) const override;

  const AssetDataInfo& data() const { return m_localDataInfo; }

  // Exposed for the handlers and their tests.
  void AddOrModifyUiImage(const std::string& nameId, const std::string& url);
  void AddOrModifyPicAssetConfig(const TempData_BasePicture& picture);

 protected:
  bool DoPatch(int oldVersion, int newVersion, std::string& error) override;

 private:
  void RebuildLookups();
  void OnFinishLoadBannerConfig(const std::shared_ptr<FinishLoadBannerConfigArgs>& args);
  void OnFinishLoadEventConfig(const std::shared_ptr<FinishLoadEventConfigArgs>& args);
  void OnFinishLoadFacebookPicConfig(const std::shared_ptr<FinishLoadFacebookPicConfigArgs>& args);
  void OnFinishLoadNetPictureDataList(const std::shared_ptr<FinishLoadNetPictureDataListArgs>& args);
  void OnFinishLoadDailyPictureList(const std::shared_ptr<FinishLoadDailyPictureListArgs>& args);
  void OnFinishLoadPictureConfig(const std::shared_ptr<FinishLoadPictureConfigArgs>& args);
  void OnFinishLoadFeatureConfig(const std::shared_ptr<FinishLoadFeatureConfigArgs>& args);
  void OnFinishLoadTargetFeatureConfig(const std::shared_ptr<FinishLoadTargetFeatureConfigArgs>& args);
  void OnFinishLoadDiscountIapConfig(const std::shared_ptr<FinishLoadDiscountIapConfigArgs>& args);
  void OnFinishLoadGalleryFirstList(const std::shared_ptr<FinishLoadGalleryFirstListArgs>& args);
  void OnFinishLoadRecommendPicture(const std::shared_ptr<FinishLoadRecommendPictureArgs>& args);
  void OnRefreshADAppData(const std::shared_ptr<RefreshADAppDataArgs>& args);
  void OnFinishLoadAvatarConfig(const std::shared_ptr<FinishLoadAvatarConfigArgs>& args);
  void OnFinishLoadFlipCardRequest(const std::shared_ptr<FinishLoadFlipCardRequestArgs>& args);

  AssetDataInfo m_localDataInfo;
  /// Indexes into the two lists; the first entry of an id wins.
  std::map<std::string, size_t, std::less<>> m_iconDic;
  std::map<std::string, size_t, std::less<>> m_picDic;
};

}  // namespace FD
}  // namespace Tessary
