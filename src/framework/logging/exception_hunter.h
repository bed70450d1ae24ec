#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "framework/json/json_value.h"
#include "framework/logging/exception_agent.h"
#include "framework/singleton/engine_singleton.h"

namespace GameException {

/// Captures error, assert and exception lines of the engine log on whatever thread wrote them, groups them every
/// 5.5 seconds by the MD5 of their stack and reports each group once as "act_error" with its count. Start-up
/// creates it before any other manager, so that the rest of the start is watched too.
class ExceptionHunter final : public Game::EngineSingleton<ExceptionHunter> {
 public:
  static constexpr double kTickSeconds = 5.5;
  static constexpr double kSendStepSeconds = 0.5;
  static constexpr std::string_view kEventName = "act_error";

  void OnDestroy() override;

  /// The log listener: keeps error, assert and exception lines that have text.
  static void OnLogCallbackHandler(const engine::LogLine& line);
  static void AddErrorInfo(ExceptionInfo info);
  /// Sends a ready parameter map at once.
  static void SendInfoDirectly(const Game::JsonValue& parameters);

  /// Reads the failure's name and reason from a line's text, adding what it says of the stack to `stack`.
  static std::pair<std::string, std::string> HandleException(std::string_view text, engine::LogType type,
                                                             std::string& stack);

  /// Takes every captured failure, leaving the list empty.
  static std::vector<ExceptionInfo> TakeBatch();

  /// The groups of a batch by stack digest, in the order first seen.
  class Groups {
   public:
    /// Gives an empty stack the text "abstract stack: " and the reason, then counts the failure in its group.
    void Add(ExceptionInfo info);
    const std::vector<std::pair<std::string, ExceptionSendInfo>>& list() const { return list_; }
    void Clear();

   private:
    std::vector<std::pair<std::string, ExceptionSendInfo>> list_;
    std::unordered_map<std::string, size_t> index_;
  };

 protected:
  /// Hooks the log on every thread and starts the send routine on this component.
  void OnInit() override;

 private:
  engine::Routine Send();

  std::optional<ExceptionAgent> mExceptionAgent;
  Groups mTempDict;
  int listener_ = 0;
};

}  // namespace GameException
