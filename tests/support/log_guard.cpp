#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace {

/// A logged exception fails the test that caused it, so that no failure inside a callback stays hidden.
/// A test that expects one catches the failure, with EXPECT_NONFATAL_FAILURE or a ScopedFakeTestPartResultReporter.
class LogGuard final : public testing::Environment {
 public:
  void SetUp() override {
    engine::log::AddThreadedListener([](const engine::LogLine& line) {
      if (line.type == engine::LogType::Exception) ADD_FAILURE() << "exception logged: " << line.text;
    });
  }
};

[[maybe_unused]] testing::Environment* const kGuard = testing::AddGlobalTestEnvironment(new LogGuard);

}  // namespace
