#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/proxies/vital_data_proxy.h"
#include "data/records/base_picture.h"
#include "data/records/content_records.h"
#include "data/records/picture_group.h"
#include "data/records/player_side_records.h"
#include "engine/core/routine.h"
#include "framework/time/date_time.h"
#include "net/api/net_load_response_type.h"
#include "net/gallery/net_picture_save_data.h"
#include "net/net_callback.h"

namespace Tessary {

class TempData_GalleryPicture;
struct EnterTomorrowArgs;
struct FinishLoadGalleryFirstListArgs;
struct FinishLoadNetPictureDataListArgs;

namespace FD {

/// The gallery: the picture classes of the category bar, the paged names of each class, the record of every gallery
/// picture ever received and the jigsaw groups they form, the player's own class order and the pictures fetched ahead
/// of use. It also sends the group-configuration request that starts each run.
class NetPictureDataProxy final : public VitalDataProxy {
 public:
  static constexpr std::string_view kClassFileName = "__PicClassConfig";
  /// Class 0, the "All" class, which the lists of classes keep first.
  static bool ClassIsLocked(int classId) { return classId == 0; }
  static constexpr std::string_view kPictureFileName = "__GalleryPictureConfig";
  static constexpr std::string_view kCustomPrefKey = "__CustomClassListPrefKey";
  static constexpr std::string_view kOldClassPrefKey = "__PicClassConfigPrefKey";
  static constexpr std::string_view kOldPicturePrefKey = "__GalleryPictureConfigPrefKey";
  static constexpr double kRetryNoNetworkSeconds = 5;
  static constexpr double kRetrySeconds = 60;
  /// The launch statistics go out only when the group configuration answers this soon after the first attempt.
  static constexpr double kLaunchStatisticsSeconds = 10;
  /// Preloaded pictures older than this many days are forgotten and their containers deleted.
  static constexpr int kPreloadKeepDays = 2;

  using OnPageFinish = NetCallback<NetLoadResponseType, int, const std::shared_ptr<FinishLoadNetPictureDataListArgs>&>;

  /// The paging state of one class in this run.
  struct PicClassInfo {
    bool isEnd = false;
    bool isLoading = false;
    bool isStopLoadAll = false;
    bool isNeedRequestData = true;
    std::vector<std::string> picList;
  };

  NetPictureDataProxy();
  ~NetPictureDataProxy() override;

  int DefineVersion() const override { return 2; }

  void Init();
  void Load() override;
  /// Writes the class lists (only once this run has a class list), the picture records and the custom record.
  void WriteToFile();

  // Classes.
  const std::vector<PictureClass>& GetAllPicClass() const;
  std::optional<PictureClass> GetPicClassById(int id) const;
  std::optional<PictureClass> GetPicClassByName(std::string_view name) const;
  std::string ConvertClassIdToClassName(const std::vector<int>* ids) const;
  void SaveCustomClassList(const std::vector<PictureClass>* list);
  void ClearCustomList();

  // Pictures.
  std::shared_ptr<NormalPicture> GetNetPictureData(std::string_view name) const;
  const std::vector<std::string>* GetNetPictureList(int classId) const;
  std::shared_ptr<JigsawPictureGroup> GetJigsawGroupByJigsawId(std::string_view jigsawId) const;
  std::shared_ptr<JigsawPictureGroup> GetJigsawGroupByPicName(std::string_view picName) const;

  // Paging.
  bool IsClassDataEnd(int classId) const;
  bool IsClassDataLoading(int classId) const;
  bool IsNeedRequestData(int classId) const;
  bool IsReceivePicClassData() const { return m_isFinishLoadGalleryFirstList; }
  void LoadPictureListByPullDown(int classId, bool isHideFinishPic, OnPageFinish onFinish);
  void LoadPictureListByScrollUp(int classId, bool isHideFinishPic, OnPageFinish onFinish);

  // Pictures fetched ahead of use.
  void AddPreloadPicture(const std::vector<TempData_GalleryPicture>& picList);
  const PreloadPictureInfo* GetPreloadPictureInfo(std::string_view name) const;
  void AddPreloadPictureInfo(const std::string& name, YTime::DateTime date, bool thumbnail, bool npic);

  /// The gallery first list's answer; public for the tests, which hand it pages without a server.
  void OnFinishLoadGalleryFirstList(NetLoadResponseType result,
                                    const std::shared_ptr<FinishLoadGalleryFirstListArgs>& args);
  /// Starts the group-configuration routine unless one is running.
  void StartGroupConfigRoutine();

 protected:
  bool DoPatch(int oldVersion, int newVersion, std::string& error) override;

 private:
  void FillDefaultClasses();
  void OnEnterTomorrow(const std::shared_ptr<EnterTomorrowArgs>& args);
  void RequestGalleryFirstList();
  void HandleGalleryFirstList(const FinishLoadGalleryFirstListArgs& args);
  void ParseClassMap(const std::string& text);
  void ParseClassIds(const std::string& text);
  void ReconcileCustomOrder();
  void RefreshCustomClassList(bool isLocal, bool isSendMsg);
  void HandlePage(const std::shared_ptr<FinishLoadNetPictureDataListArgs>& args, bool isSendMsg);
  void OnPageAnswered(int classId, NetLoadResponseType result,
                      const std::shared_ptr<FinishLoadNetPictureDataListArgs>& args, const OnPageFinish& onFinish);
  PicClassInfo& ClassInfo(int classId);
  std::shared_ptr<NormalPicture> TakeOrCreatePicture(const std::string& name);
  static void AddToJigsawGroup(std::map<std::string, std::shared_ptr<JigsawPictureGroup>>& groups,
                               const std::shared_ptr<NormalPicture>& picture);
  void SaveCustomRecord() const;
  /// `isPatch`: an upgrade, which keeps the class lists it read when this run has none yet.
  void SaveData(bool isPatch);
  void CleanPreloadPictures();
  engine::Routine RequestGroupConfigUntilAnswered();
  void SendLaunchStatistics();

  // Classes: built-in, from this run's first list, from the last run and in the player's order.
  std::map<int, PictureClass> m_defaultClassMap;
  std::vector<int> m_defaultClassOrder;
  std::vector<PictureClass> m_defaultPicClassList;
  std::map<int, PictureClass> m_netClassMap;
  std::vector<int> m_netClassOrder;
  std::vector<PictureClass> m_netPicClassList;
  std::vector<PictureClass> m_cacheClassList;
  std::vector<PictureClass> m_customPicClassList;
  std::optional<CustomConfigSaveData> m_customData;

  std::map<int, PicClassInfo> m_netClassInfoDic;
  /// The saved names of each class, read at load.
  std::map<int, std::vector<std::string>> m_localClassDic;
  NetPictureSaveData m_localData;
  NetPictureSaveData m_netData;
  PictureConfigSaveData m_picSaveData;
  std::map<std::string, std::shared_ptr<NormalPicture>, std::less<>> m_allPicDic;
  std::map<std::string, std::shared_ptr<JigsawPictureGroup>> m_localJigsawDic;
  std::map<std::string, std::shared_ptr<JigsawPictureGroup>> m_netJigsawDic;

  bool m_isLoading_galleryFirstList = false;
  bool m_isFinishLoadGalleryFirstList = false;
  engine::RoutineHandle m_groupConfigRoutine;
  engine::Seconds m_yield_retry_noNetWork{kRetryNoNetworkSeconds};
  engine::Seconds m_yield_retry_common{kRetrySeconds};
};

}  // namespace FD
}  // namespace Tessary
