/*
 * Checks what reaches the log in two awkward cases: an exception that ends the process, and text
 * that is not valid UTF-8 or holds control characters.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/terminate_report.h"

namespace engine {
namespace {

TEST(LogDeathTest, AnExceptionThatEndsTheProcessIsWrittenOutWithItsText) {
  // The statement runs in a child process, whose error output must match the pattern, so the test
  // run itself survives.
  EXPECT_DEATH(
      {
        log::ReportTerminate();
        // An exception that leaves a thread's function ends the process.
        std::thread([] { throw std::runtime_error("the record was cut short"); }).join();
      },
      "terminated by the record was cut short");
}

TEST(LogTest, OnlyValidTextIsLoggedWhateverTheLineQuotes) {
  std::vector<std::string> lines;
  const int id = log::AddThreadedListener([&](const LogLine& line) { lines.push_back(line.text); });
  // Each invalid byte becomes its own U+FFFD, so a character cut after two bytes gives two. Tabs
  // and newlines pass, while NUL and escape are replaced. The explicit length keeps the text after
  // the embedded NUL.
  const std::string cases[][2] = {
      {"picture 'fox' 狐 \t ok\nnext", "picture 'fox' 狐 \t ok\nnext"},
      {std::string("cut \xE7\x8B", 6), "cut \uFFFD\uFFFD"},
      {std::string("bad \xFF\xC0\xAF end", 11), "bad \uFFFD\uFFFD\uFFFD end"},
      {std::string("nul \0 esc \x1B[2J", 14), "nul \uFFFD esc \uFFFD[2J"},
      {"\xED\xA0\x80 surrogate", "\uFFFD\uFFFD\uFFFD surrogate"},
  };
  for (const auto& [written, logged] : cases) LogWarning("{}", written);
  log::RemoveListener(id);
  ASSERT_EQ(lines.size(), std::size(cases));
  for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], cases[i][1]) << i;
}

}  // namespace
}  // namespace engine
