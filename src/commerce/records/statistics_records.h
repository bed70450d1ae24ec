#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "data/records/base_save_data.h"
#include "framework/json/json_record.h"
#include "framework/records/multiple_int.h"
#include "framework/time/date_time.h"

namespace Tessary {

/// The activity counters behind the delivery milestones ("pst.sd").
struct StatisticsData {
  float paintTime_day = 0;
  std::string paintTime_day_startDate;  ///< "{year}-{month}-{day}" without leading zeros.
  float paintSecond_total = 0;
  int watchVideoCount_total = 0;
  int watchInnerCount_total = 0;
  int enterPaintCount_total = 0;
  int enterPaintCount_day = 0;
  std::string enterPaintCount_day_startDate;
  int finishPaintCount_total = 0;
  int finishPaintCount_day = 0;
  std::string finishPaintCount_day_startDate;
  int useHintCount_total = 0;
  int useHintCount_once = 0;
  int useHintCount_day = 0;
  std::string useHintCount_day_startDate;
  int useBucketCount_total = 0;
  int fbEventGetCount_total = 0;

  /// Resets each daily counter whose day has passed (at load only), and the per-picture hint count.
  void CheckAndReset(YTime::DateTime now);
  /// Today's date in the record's form.
  static std::string GetNowDateTimeStr(YTime::DateTime now);
  /// Whether `now` is a whole day or more past the date text (1 January 1980 for one that does not read).
  static bool IsOverDay(const std::string& dateText, YTime::DateTime now);

  VEYRIN_JSON_FIELDS(StatisticsData, paintTime_day, paintTime_day_startDate, paintSecond_total, watchVideoCount_total,
                     watchInnerCount_total, enterPaintCount_total, enterPaintCount_day, enterPaintCount_day_startDate,
                     finishPaintCount_total, finishPaintCount_day, finishPaintCount_day_startDate, useHintCount_total,
                     useHintCount_once, useHintCount_day, useHintCount_day_startDate, useBucketCount_total,
                     fbEventGetCount_total)
};

struct StatisticsSpecialDataImagePropertyDefine {
  uint64_t NormalOperation = 0;
  uint64_t SpecailOperation = 0;
  std::string PicName;
  VEYRIN_JSON_FIELDS(StatisticsSpecialDataImagePropertyDefine, NormalOperation, SpecailOperation, PicName)
};

struct StatisticsStoryBookPropertyDefine {
  Game::MultipleInt Operation;
  std::string StoryName;
  VEYRIN_JSON_FIELDS(StatisticsStoryBookPropertyDefine, Operation, StoryName)
};

struct StatisticsFeatureThemePropertyDefine {
  Game::MultipleInt Operation;
  std::string featureThemeId;
  VEYRIN_JSON_FIELDS(StatisticsFeatureThemePropertyDefine, Operation, featureThemeId)
};

struct StatisticsImageRecordPropertyDefine {
  uint64_t recordData = 0;
  std::string picName;
  VEYRIN_JSON_FIELDS(StatisticsImageRecordPropertyDefine, recordData, picName)
};

/// The once-only funnel marks ("pstsp.sd"). The picture index is rebuilt from the list at load and not stored.
struct StatisticsSpecialData {
  std::vector<StatisticsSpecialDataImagePropertyDefine> DataImageFunnel;
  std::map<std::string, StatisticsStoryBookPropertyDefine> StoryBookFunnel;
  std::map<std::string, StatisticsFeatureThemePropertyDefine> FeatureThemeFunnel;
  std::vector<StatisticsImageRecordPropertyDefine> ImageRecordDataList;  ///< Read at load, never appended to.
  std::map<std::string, StatisticsImageRecordPropertyDefine> ImageRecordDict;

  /// Rebuilds the picture index and takes the listed image records the map lacks.
  void CheckAndReset();
  StatisticsSpecialDataImagePropertyDefine* FindImage(const std::string& picName);
  StatisticsSpecialDataImagePropertyDefine& FindOrAddImage(const std::string& picName);

  VEYRIN_JSON_FIELDS(StatisticsSpecialData, DataImageFunnel, StoryBookFunnel, FeatureThemeFunnel, ImageRecordDataList,
                     ImageRecordDict)

 private:
  std::map<std::string, size_t> mDataImagePropertyDict;
};

struct LiquidityPicRecordData {
  Game::MultipleInt actInt;
  VEYRIN_JSON_FIELDS(LiquidityPicRecordData, actInt)
};

/// The last non-empty server configuration text of each liquidity kind.
struct LiquidityCoditionConfig {
  std::string u_c, u_s, u_b, u_t, u_l, u_cr, u_ai, u_ar;
  VEYRIN_JSON_FIELDS(LiquidityCoditionConfig, u_c, u_s, u_b, u_t, u_l, u_cr, u_ai, u_ar)
};

/// The liquidity totals ("lst.sd").
struct LiquidityStatisticsData {
  int version = 1;
  std::map<std::string, LiquidityPicRecordData> picRecordDic;
  std::optional<LiquidityCoditionConfig> coditionConfig;
  int appLaunchCount_total = 0;
  float paintSecond_total = 0;
  int watchVideoCount_total = 0;
  int watchInnerCount_total = 0;
  int showPictureCount_total = 0;
  int startPictureCount_total = 0;
  int finishPictureCount_total = 0;
  int convertPictureCount_total = 0;

  VEYRIN_JSON_FIELDS(LiquidityStatisticsData, version, picRecordDic, coditionConfig, appLaunchCount_total,
                     paintSecond_total, watchVideoCount_total, watchInnerCount_total, showPictureCount_total,
                     startPictureCount_total, finishPictureCount_total, convertPictureCount_total)
};

}  // namespace Tessary
