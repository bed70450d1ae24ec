#pragma once

namespace engine::log {

/// Makes a process that ends through std::terminate (an exception nobody caught, or one leaving a noexcept function)
/// write the exception and the stack where it ended to standard error before it aborts.
void ReportTerminate();

}  // namespace engine::log
