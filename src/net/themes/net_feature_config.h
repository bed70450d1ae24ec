#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/records/base_picture.h"
#include "data/records/base_save_data.h"
#include "framework/json/json_record.h"
#include "framework/json/json_shared_record.h"
#include "framework/time/date_time.h"
#include "net/records/temp_config_records.h"

namespace Tessary {

/// One featured theme: a curated set of pictures with its texts, images and dates.
class NetFeatureConfig {
 public:
  /// True while the theme unlocks later than `now`, time of day included.
  bool isLocked(YTime::DateTime now) const { return unlockDate > now; }

  /// The length of this run's list when the theme was last set.
  int index = 0;
  std::string featureId;
  int showPicRow = 0;
  int order = 0;
  float listPicHeight = 0;
  /// The theme's paging position on the server.
  int offset = 0;
  bool isShowProcess = false;
  FeatureThemeType type = FeatureThemeType::Collection;
  YTime::DateTime unlockDate;
  YTime::DateTime expireDate;
  /// Localisation keys.
  std::string title;
  std::string describe;
  /// Image ids.
  std::string listPic;
  std::string detailPic;
  std::string outerLink;
  std::string authorPic;
  std::string authorName;
  std::vector<std::string> picList;

  VEYRIN_JSON_FIELDS(NetFeatureConfig, index, featureId, showPicRow, order, listPicHeight, offset, isShowProcess, type,
                     unlockDate, expireDate, title, describe, listPic, detailPic, outerLink, authorPic, authorName,
                     picList)
};

class NetFeatureDataInfo final : public FD::BaseSaveData {
 public:
  NetFeatureDataInfo() : BaseSaveData(1) {}
  std::vector<NetFeatureConfig> configList;
  VEYRIN_JSON_FIELDS(NetFeatureDataInfo, configList, version)
};

/// Every featured picture record ever received.
class NetFeaturePictureSaveData final : public FD::BaseSaveData {
 public:
  NetFeaturePictureSaveData() : BaseSaveData(1) {}
  std::vector<std::shared_ptr<FeaturePicture>> picList;
  VEYRIN_JSON_FIELDS(NetFeaturePictureSaveData, picList, version)
};

/// One news event of the events tab.
class NetEventConfig {
 public:
  NetEventConfig() = default;
  explicit NetEventConfig(const TempData_EventConfig& temp);

  int id() const { return m_id; }
  const std::string& picId() const { return m_picId; }
  const std::string& title() const { return m_title; }
  const std::string& desc() const { return m_desc; }
  const std::string& buttonText() const { return m_buttonText; }
  const std::string& deepLink() const { return m_deepLink; }

  YTime::DateTime unlockDate;
  YTime::DateTime expireDate;

  static constexpr auto Fields() {
    return std::make_tuple(
        Game::Field("m_id", &NetEventConfig::m_id), Game::Field("m_picId", &NetEventConfig::m_picId),
        Game::Field("m_title", &NetEventConfig::m_title), Game::Field("m_desc", &NetEventConfig::m_desc),
        Game::Field("m_buttonText", &NetEventConfig::m_buttonText),
        Game::Field("m_deepLink", &NetEventConfig::m_deepLink), Game::Field("unlockDate", &NetEventConfig::unlockDate),
        Game::Field("expireDate", &NetEventConfig::expireDate));
  }

 private:
  int m_id = 0;
  std::string m_picId;
  std::string m_title;
  std::string m_desc;
  std::string m_buttonText;
  std::string m_deepLink;
};

class EventDataInfo final : public FD::BaseSaveData {
 public:
  EventDataInfo() : BaseSaveData(1) {}
  std::vector<NetEventConfig> configList;
  VEYRIN_JSON_FIELDS(EventDataInfo, configList, version)
};

}  // namespace Tessary
