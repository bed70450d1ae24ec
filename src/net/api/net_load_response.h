#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "framework/json/json_value.h"
#include "net/api/net_load_response_type.h"

namespace Tessary {

/// The parsed envelope of one API answer.
struct NetLoadResponse {
  /// -1 unless the envelope carries an integer "errorCode".
  int error_code = -1;
  /// The transport's error text, replaced by the envelope's "errorMsg" when present.
  std::string error_msg;
  /// Server time in seconds since 1970-01-01 UTC; 0 when absent or unreadable.
  uint64_t utcTime = 0;
  bool isUtcMTimeValid = false;
  int64_t utcMTime = 0;
  /// Milliseconds from building the request to its answer, on the device clock.
  double costTime = 0;
  std::string serverCostTime;
  /// The value of "data"; none when absent or null.
  std::optional<Game::JsonValue> data;
};

/// What a caller of the API transport receives.
struct NetDataLoadResponse {
  double costTime = 0;
  /// The payload as a JSON tree; none unless the result is Success.
  std::shared_ptr<const Game::JsonValue> jsonData;
  NetLoadResponseType resultType = NetLoadResponseType::None;
};

}  // namespace Tessary
