#pragma once

#include <functional>
#include <string>

#include "engine/core/routine.h"
#include "net/api/net_load_response_type.h"

namespace Tessary {

/// How a repeated request asks the server: it hands the answer to the callback it is given, at once or later.
using RepeatedRequest = std::function<void(std::function<void(NetLoadResponseType)> answer)>;

/// Asks until the server answers Success, without limit. After NoNetwork it logs "<name>请求失败，没有网络，5秒后重试"
/// and waits `noNetwork`; after any other answer "<name>请求失败，30秒后重试, reason = " with the answer's name, and
/// waits `failed` (the texts carry the waits' own seconds). Its owner starts and stops it like any routine.
///
///   m_requestRoutine = engine::Routines::Start(
///       RequestUntilAnswered("Banner", m_yield_retry_noNetWork, m_yield_retry_common, {this, ...}), owner);
engine::Routine RequestUntilAnswered(std::string name, engine::Seconds noNetwork, engine::Seconds failed,
                                     RepeatedRequest ask);

}  // namespace Tessary
