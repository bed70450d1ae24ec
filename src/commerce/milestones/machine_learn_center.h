#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "commerce/analytics/wire_enum.h"
#include "engine/core/routine.h"
#include "framework/singleton/engine_singleton.h"
#include "framework/time/date_time.h"

namespace Tessary {
struct DataInitFinishArgs;
}

namespace Tessary::ML {

/// Asks the prediction service, at each start until it gives a final answer, whether this player is expected to
/// stay; a "yes" is reported as "u_retention_new" with the SDK's user id.
class MachineLearnCenter final : public Game::EngineSingleton<MachineLearnCenter> {
 public:
  static constexpr const char* kMLRetentionKey = "ML_RETENTION";
  static constexpr const char* kRetentionPath = "/v1/predit/projects/veyrin/users/{0}/retention?regist_date={1}";

  VEYRIN_WIRE_ENUM_MEMBER(MLReturnState, yes, no, waiting, due, unKnown, error)

  /// The request address format: the service's base address and the path, {0} the user id, {1} the register date.
  static std::string RetentionUrlPath();
  /// The request address for a user and a register date: the service's base address and the path, with the id as
  /// one percent-encoded path segment.
  static std::string RetentionUrl(const std::string& userId, YTime::DateTime registerDate);
  static bool isRequest(const std::string& state);
  static MLReturnState parseResult(const std::string& data);

 private:
  void OnInit() override;
  void OnDataInitFinish(const std::shared_ptr<DataInitFinishArgs>& args);
  void Request(const std::string& url, std::function<void(MLReturnState)> action);
  static engine::Routine Send(std::string url, std::function<void(MLReturnState)> action);
};

}  // namespace Tessary::ML

namespace Tessary {
using ML::MachineLearnCenter;
}
