#pragma once

#include <string_view>

namespace Tessary {

/// The outcome of a network load, as every content request reports it.
enum class NetLoadResponseType : int {
  None = 0,
  Success = 1,
  EditorCloseNetwork = 2,
  MethodIsNull = 3,
  MethodIsCooling = 4,
  Failed = 5,
  DataIsEnd = 6,
  DataIsUnload = 7,
  Loading = 8,
  NoNetwork = 9,
  Error404 = 10,
  Unknown = 11,
  Timeout = 12,
  JsonDataError = 13,
  GameDataError = 14,
};

/// The enumerator's name, for log lines.
std::string_view NetLoadResponseTypeName(NetLoadResponseType type);

}  // namespace Tessary
