#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/base_picture.h"
#include "data/records/base_save_data.h"
#include "data/records/content_records.h"
#include "framework/json/json_record.h"
#include "framework/json/json_shared_record.h"
#include "framework/time/date_time.h"
#include "net/api/net_load_response_type.h"
#include "net/content/list_and_pictures_store.h"
#include "net/net_callback.h"

namespace Tessary {

class TempData_DailyPicture;
struct FinishLoadDailyPictureListArgs;

/// One list of daily pictures, newest first: entry i belongs to the day `startDate` minus i days.
class DailyDataInfo final : public FD::BaseSaveData {
 public:
  DailyDataInfo() : BaseSaveData(1) {}

  YTime::DateTime startDate;
  YTime::DateTime endDate;
  std::vector<std::string> picList;
  VEYRIN_JSON_FIELDS(DailyDataInfo, startDate, endDate, picList, version)
};

/// Every daily picture record ever received.
class DailyPictureConfigSaveData final : public FD::BaseSaveData {
 public:
  DailyPictureConfigSaveData() : BaseSaveData(1) {}

  /// Appends a record; a missing one is ignored.
  void SavePicture(std::shared_ptr<DailyPicture> pic);

  std::vector<std::shared_ptr<DailyPicture>> picList;
  VEYRIN_JSON_FIELDS(DailyPictureConfigSaveData, picList, version)
};

namespace FD {

/// The daily pictures: one a calendar day, fetched in ranges of days newest first. Keeps this run's list with the
/// days it covers, the list of the last run and the record of every daily picture ever received.
class NetDailyDataProxy final : public ListAndPicturesStore<DailyDataInfo, DailyPictureConfigSaveData, DailyPicture> {
 public:
  static constexpr std::string_view kListFileName = "__NetDailyPictureListConfig";
  static constexpr std::string_view kPictureFileName = "__DailyPictureConfig";
  static constexpr std::string_view kOldListPrefKey = "__NetDailyPictureListConfigPrefKey";
  static constexpr std::string_view kOldPicturePrefKey = "__DailyPictureConfigPrefKey";
  /// Days asked for by one request.
  static constexpr int kRequestDays = 31;

  using OnFinish = NetCallback<NetLoadResponseType>;

  NetDailyDataProxy();
  ~NetDailyDataProxy() override;

  void Init() {}
  void Load() override;
  /// Writes the list and the picture records; a run without a daily list leaves the stored list as it is.
  void WriteToFile();

  void LoadPictureListByPullDown(OnFinish onFinish);
  void LoadPictureListByScrollUp(OnFinish onFinish);

  const std::vector<std::string>* GetPictureList() const;
  /// The picture of that calendar day, or the empty text.
  std::string GetPicIDByDt(YTime::DateTime date) const;
  /// This run's oldest (`startDate`) and newest (`endDate`) days.
  DailyRangeInfo GetNetDailyRange() const;
  bool DateIncludeDailyRange(YTime::DateTime date) const;
  void AddPreloadPicture(const std::vector<TempData_DailyPicture>& picList);

  bool IsEnd() const { return m_isEnd; }
  bool IsLoading() const { return m_isLoading; }

  /// A daily answer; public for the tests, which hand it lists without a server.
  void OnDailyAnswered(NetLoadResponseType result, const std::shared_ptr<FinishLoadDailyPictureListArgs>& args,
                       const OnFinish& onFinish);

 private:
  void HandleList(const FinishLoadDailyPictureListArgs* args);
  /// Updates or adds the picture's record; false, with an error logged, for a picture without a name.
  bool KeepPicture(const TempData_DailyPicture& temp);
  void SendRequest(YTime::DateTime startDate, YTime::DateTime endDate, bool refreshAll, OnFinish onFinish);
  static std::string FindDay(const DailyDataInfo& info, YTime::DateTime day);
  /// This run's list once one has arrived, else the one read at load.
  const DailyDataInfo* ListToSave() const override;

  DailyDataInfo m_netDataInfo;
  bool m_isEnd = false;
  bool m_isLoading = false;
};

}  // namespace FD
}  // namespace Tessary
