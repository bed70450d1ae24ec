#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/proxies/vital_data_proxy.h"
#include "data/records/base_picture.h"
#include "data/records/base_save_data.h"
#include "data/records/picture_group.h"
#include "framework/json/json_record.h"
#include "framework/json/json_shared_record.h"
#include "net/api/net_load_response_type.h"
#include "net/net_callback.h"

namespace Tessary {

class TempData_GalleryPicture;
struct FinishLoadBannerConfigArgs;
struct FinishLoadFlipCardRequestArgs;
struct FinishLoadPictureConfigArgs;
struct FinishLoadRecommendPictureArgs;
struct NetDataInitFinishArgs;

/// The pictures met outside the gallery, daily and featured lists, sorted by kind.
class BackupPictureSaveData final : public FD::BaseSaveData {
 public:
  BackupPictureSaveData() : BaseSaveData(1) {}

  std::vector<std::shared_ptr<NormalPicture>> galleryPicList;
  std::vector<std::shared_ptr<DailyPicture>> dailyPicList;
  std::vector<std::shared_ptr<FeaturePicture>> featurePicList;
  VEYRIN_JSON_FIELDS(BackupPictureSaveData, galleryPicList, dailyPicList, featurePicList, version)
};

namespace FD {

/// Keeps a record of every picture the player can meet by other roads than the lists (daily banners, flip-card
/// activities, recommendations, saved works no list holds any more) and the latest recommendations. The content
/// facade looks here last.
class NetBackupPictureDataProxy final : public VitalDataProxy {
 public:
  static constexpr std::string_view kFileName = "__SpecifiedPictureConfigJsonKey";
  static constexpr std::string_view kOldPrefKey = "__SpecifiedPictureConfigPrefKey";

  /// Which list a transfer record belongs to, by its class text.
  enum class PictureKind { Gallery, Daily, Feature };
  static PictureKind KindOf(const TempData_GalleryPicture& temp);

  using OnFinish = NetCallback<NetLoadResponseType>;

  NetBackupPictureDataProxy() = default;
  ~NetBackupPictureDataProxy() override;

  int DefineVersion() const override { return 3; }

  void Init();
  void Load() override;
  void WriteToFile();

  std::shared_ptr<IPicData> GetPictureData(std::string_view name) const;
  std::shared_ptr<JigsawPictureGroup> GetJigsawGroupByJigsawId(std::string_view jigsawId) const;
  std::shared_ptr<JigsawPictureGroup> GetJigsawGroupByPicName(std::string_view picName) const;
  const std::vector<std::string>& GetRecommendPictureList() const { return m_recommendPicList; }
  void RequestRecommendPicture(const std::string& picName, OnFinish onFinish);

  /// Adds a transfer record to the list of its kind, or of the kind given.
  void AddPicture(const TempData_GalleryPicture& temp, PictureKind kind);

  /// A recommendation answer; public for the tests, which hand it answers without a server.
  void OnRecommendAnswered(NetLoadResponseType result, const std::shared_ptr<FinishLoadRecommendPictureArgs>& args,
                           const OnFinish& onFinish);

 protected:
  bool DoPatch(int oldVersion, int newVersion, std::string& error) override;

 private:
  void OnNetDataInitFinish(const std::shared_ptr<NetDataInitFinishArgs>& args);
  void OnFinishLoadPictureConfig(const std::shared_ptr<FinishLoadPictureConfigArgs>& args);
  void OnFinishLoadBannerConfig(const std::shared_ptr<FinishLoadBannerConfigArgs>& args);
  void OnFinishLoadFlipCardRequest(const std::shared_ptr<FinishLoadFlipCardRequestArgs>& args);
  void AddToJigsawGroup(const std::shared_ptr<NormalPicture>& picture);
  void RebuildLookups();

  BackupPictureSaveData m_picSaveData;
  std::map<std::string, std::shared_ptr<NormalPicture>, std::less<>> m_galleryPicDic;
  std::map<std::string, std::shared_ptr<DailyPicture>, std::less<>> m_dailyPicDic;
  std::map<std::string, std::shared_ptr<FeaturePicture>, std::less<>> m_featurePicDic;
  std::map<std::string, std::shared_ptr<JigsawPictureGroup>, std::less<>> m_jigsawDic;
  std::vector<std::string> m_recommendPicList;
  bool m_isLoading = false;
  bool m_isNeedDownloadPictureConfig = false;
};

}  // namespace FD
}  // namespace Tessary
