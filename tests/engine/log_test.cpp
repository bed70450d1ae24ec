#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/terminate_report.h"

namespace engine {
namespace {

TEST(LogDeathTest, AnExceptionThatEndsTheProcessIsWrittenOutWithItsText) {
  EXPECT_DEATH(
      {
        log::ReportTerminate();
        // An exception that leaves a thread's function ends the process.
        std::thread([] { throw std::runtime_error("the record was cut short"); }).join();
      },
      "terminated by the record was cut short");
}

}  // namespace
}  // namespace engine
