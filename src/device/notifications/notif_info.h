#pragma once

#include <string>

#include "framework/json/json_record.h"

namespace Tessary {

/// One local notification: the day after today (0 is today), the hour of that local day, title and body.
struct NotifInfo {
  int Day = 0;
  int Hour = 0;
  std::string Title;
  std::string Content;

  bool operator==(const NotifInfo&) const = default;
  VEYRIN_JSON_FIELDS(NotifInfo, Day, Hour, Title, Content)
};

}  // namespace Tessary
