#pragma once

#include <string>
#include <string_view>

#include "framework/json/json_value.h"

namespace GameException {

/// One captured failure.
struct ExceptionInfo {
  std::string name;    ///< The short exception name, or one made from the log type.
  std::string reason;  ///< The message.
  std::string stack;
};

/// One group of a batch: its first failure and how often its stack came up.
struct ExceptionSendInfo {
  ExceptionInfo exceptionInfo;
  int exceptionCount = 0;
};

/// The app facts that go with every report.
struct BaseInfo {
  int appVersion = -1;
  std::string appVersionStr;
  std::string platform;  ///< "Android" or "Ios", spelled as the analytics receiver expects.
};

/// Builds the parameters of "act_error" reports.
class ExceptionAgent {
 public:
  /// Facts from the engine.
  ExceptionAgent();
  ExceptionAgent(std::string_view app_version, bool on_android);

  /// "1.2.3" gives 123 and "1.10.3" gives 1103: the first three parts joined unpadded, an empty part as "0". Fewer
  /// than three parts give -1 and a join that is no 32-bit integer gives 0.
  static int TransVersionToInt(std::string_view version);

  /// e_object, e_action, e_source, e_scenes, e_type, e_status, e_number and e_count, in that order.
  Game::JsonValue GetSendDict(std::string_view md5, const ExceptionSendInfo& sendInfo) const;

  const BaseInfo& mBaseInfo() const { return base_info_; }

 private:
  BaseInfo base_info_;
};

}  // namespace GameException
