/*
 * Repeats one request as a coroutine: each round asks, waits until the callback has filled a
 * shared box, then ends on Success or sleeps and asks again.
 */
#include "net/api/request_until_answered.h"

#include <memory>
#include <optional>

#include "engine/core/log.h"

namespace Tessary {

engine::Routine RequestUntilAnswered(std::string name, engine::Seconds noNetwork, engine::Seconds failed,
                                     RepeatedRequest ask) {
  for (;;) {
    // The answer may come after this routine has gone; it then fills a box that nobody reads.
    auto answer = std::make_shared<std::optional<NetLoadResponseType>>();
    // The callback may run before `ask` returns; the wait below then finds the box already full.
    ask([answer](NetLoadResponseType result) { *answer = result; });
    // The plain pointer holds through the wait because `answer`, kept in the coroutine frame, owns
    // the box.
    const std::optional<NetLoadResponseType>* box = answer.get();
    engine::WaitUntil answered([box] { return box->has_value(); });
    co_await answered;
    const NetLoadResponseType result = **answer;
    if (result == NetLoadResponseType::Success) co_return;
    if (result == NetLoadResponseType::NoNetwork) {
      engine::LogWarning("{}请求失败，没有网络，{}秒后重试", name, noNetwork.seconds);
      co_await noNetwork;
    } else {
      engine::LogWarning("{}请求失败，{}秒后重试, reason = {}", name, failed.seconds, NetLoadResponseTypeName(result));
      co_await failed;
    }
  }
}

}  // namespace Tessary
