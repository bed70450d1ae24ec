/*
 * Logs an event handler's failure; null stands for a non-standard exception.
 */
#include "engine/core/event.h"

namespace engine::detail {

void LogHandlerFailure(const std::exception* failure) {
  LogException("event handler failed: {}", failure ? failure->what() : "unknown exception");
}

}  // namespace engine::detail
