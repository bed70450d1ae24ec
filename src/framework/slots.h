#pragma once

#include <functional>
#include <string_view>

namespace Game {

class JsonValue;

/// Every call that the framework makes up the levels. Start-up fills them all (app/slot_filling.cpp), before it
/// creates any manager.
struct FrameworkSlots {
  /// Hands one report of `GameException::ExceptionHunter` to analytics, through the SDK bridge that the framework
  /// cannot reach. Called on the main thread.
  static inline std::function<void(std::string_view event, const JsonValue& parameters)> exceptionReporter;

  FrameworkSlots() = delete;
};

}  // namespace Game
