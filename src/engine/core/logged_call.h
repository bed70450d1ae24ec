#pragma once

#include <exception>
#include <utility>

#include "engine/core/log.h"

namespace engine {

/// Runs `call` and logs what it throws as an exception, so that a failing callback never ends the frame. `what`
/// names what failed and is called only then, so that a name that costs a format costs it only on failure. Answers
/// whether `call` returned.
///
///   RunLogged([&] { component.Awake(); }, [&] { return fmt::format("{}.Awake", component.ClassName()); });
template <typename Call, typename What>
bool RunLogged(Call&& call, What&& what) {
  try {
    std::forward<Call>(call)();
    return true;
  } catch (const std::exception& failure) {
    LogException("{} failed: {}", what(), failure.what());
  } catch (...) {
    LogException("{} failed: unknown exception", what());
  }
  return false;
}

}  // namespace engine
