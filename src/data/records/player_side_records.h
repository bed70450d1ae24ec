#pragma once

#include <string>
#include <vector>

#include "framework/json/json_record.h"
#include "framework/time/date_time.h"

namespace Tessary {

struct MyOwnPicInfo {
  std::string picNameID;
  VEYRIN_JSON_FIELDS(MyOwnPicInfo, picNameID)
};

/// Every picture the player ever started, kept as JSON under "__OwnerPic" beside the player save.
struct MyOwnPicRecord {
  std::vector<MyOwnPicInfo> myOwnPics;
  VEYRIN_JSON_FIELDS(MyOwnPicRecord, myOwnPics)
};

/// A picture whose thumbnail or container was fetched ahead of use, and when.
struct PreloadPictureInfo {
  std::string picName;
  bool thumbnail = false;
  bool npic = false;
  YTime::DateTime date;
  VEYRIN_JSON_FIELDS(PreloadPictureInfo, picName, thumbnail, npic, date)
};

/// An event entry; an events list item accepts one, but nothing produces it.
class EventConfig {
 public:
  std::string c_Eventid;
  int c_order = 0;
  std::string c_type;
  YTime::DateTime c_valid_date;
  YTime::DateTime c_end_date;
  std::string c_title;
  std::string c_content;
  std::string c_title_pic;
  std::string c_title_pic_new;
  std::string c_link;
  std::vector<std::string> c_event_pic;
  bool c_isVisible = false;
  VEYRIN_JSON_FIELDS(EventConfig, c_Eventid, c_order, c_type, c_valid_date, c_end_date, c_title, c_content, c_title_pic,
                     c_title_pic_new, c_link, c_event_pic, c_isVisible)
};

struct EventConfigData {
  std::vector<EventConfig> configs;
  VEYRIN_JSON_FIELDS(EventConfigData, configs)
};

struct LikeData {
  int likeCount = 0;
  VEYRIN_JSON_FIELDS(LikeData, likeCount)
};

}  // namespace Tessary
