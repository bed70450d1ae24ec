#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "common/events/payloads/net_load_args_fwd.h"
#include "data/proxies/vital_data_proxy.h"
#include "data/records/md5_config_save_data.h"
#include "data/records/picture_types.h"

namespace Tessary {

class TempData_BasePicture;

namespace FD {

/// Which version of every downloaded file is on the device (saved) and which the server offers in this run (built
/// from the content lists as they arrive). The data layer asks before a download whether a file is stale and tells
/// it after one; until a list has arrived in a run, a file recorded locally counts as current.
class MD5ConfigDataProxy final : public VitalDataProxy {
 public:
  static constexpr std::string_view kFileName = "__MD5ConfigData";
  static constexpr std::string_view kOldPrefKey = "__MD5ConfigDataPrefKey";

  int DefineVersion() const override { return 3; }

  /// Subscribes the net table to the content lists.
  void Init();
  void Load() override;
  void WriteToFile();

  /// Whether that file of the picture must be downloaded.
  bool CheckPicUpdate(const std::string& picNameID, PicMD5Type md5Type) const;
  void OnPicUpdateSuccess(const std::string& picNameID, PicMD5Type md5Type, std::span<const uint8_t> dataBytes);
  bool CheckAssetbundleUpdate(const std::string& bundleFileName) const;
  void OnAssetbundleUpdateSuccess(const std::string& bundleFileName, std::span<const uint8_t> dataBytes);
  bool CheckUiImageUpdate(const std::string& nameID) const;
  void OnUiImageUpdateSuccess(const std::string& nameID, std::span<const uint8_t> dataBytes);

  const MD5ConfigSaveData& localTable() const { return m_ConfigMD5Info_local; }
  const MD5ConfigSaveData& netTable() const { return m_ConfigMD5Info_net; }

  // The net table's builders, for the handlers and their tests.
  /// A picture entry with its three tokens; `withBundles` adds the bundle entries of an animated picture.
  void AddNetPicture(const TempData_BasePicture& picture, bool withBundles);
  void AddNetUiImage(const std::string& nameID, const std::string& md5);

 protected:
  bool DoPatch(int oldVersion, int newVersion, std::string& error) override;

 private:
  void OnFinishLoadNetPictureDataList(const std::shared_ptr<FinishLoadNetPictureDataListArgs>& args);
  void OnFinishLoadDailyPictureList(const std::shared_ptr<FinishLoadDailyPictureListArgs>& args);
  void OnFinishLoadBannerConfig(const std::shared_ptr<FinishLoadBannerConfigArgs>& args);
  void OnFinishLoadEventConfig(const std::shared_ptr<FinishLoadEventConfigArgs>& args);
  void OnFinishLoadFacebookPicConfig(const std::shared_ptr<FinishLoadFacebookPicConfigArgs>& args);
  void OnFinishLoadPictureConfig(const std::shared_ptr<FinishLoadPictureConfigArgs>& args);
  void OnFinishLoadFeatureConfig(const std::shared_ptr<FinishLoadFeatureConfigArgs>& args);
  void OnFinishLoadDiscountIapConfig(const std::shared_ptr<FinishLoadDiscountIapConfigArgs>& args);
  void OnFinishLoadGalleryFirstList(const std::shared_ptr<FinishLoadGalleryFirstListArgs>& args);
  void OnFinishLoadRecommendPicture(const std::shared_ptr<FinishLoadRecommendPictureArgs>& args);
  void OnFinishLoadAvatarConfig(const std::shared_ptr<FinishLoadAvatarConfigArgs>& args);
  void OnFinishLoadFlipCardRequest(const std::shared_ptr<FinishLoadFlipCardRequestArgs>& args);

  MD5ConfigSaveData m_ConfigMD5Info_local;
  MD5ConfigSaveData m_ConfigMD5Info_net;
};

}  // namespace FD
}  // namespace Tessary
