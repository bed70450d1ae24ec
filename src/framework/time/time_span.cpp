/*
 * Writes spans as text. Both methods put the minus sign in front and then work on the magnitude,
 * so the sign appears once and not in each part. ToString gets its clock part from Format, called
 * on the unsigned span, and adds days and fraction itself.
 */
#include "framework/time/time_span.h"

#include <cstdlib>

#include "framework/text/number_text.h"

namespace YTime {

std::string TimeSpan::Format(std::string_view pattern) const {
  const int64_t magnitude = ticks_ < 0 ? -ticks_ : ticks_;
  const TimeSpan span(magnitude);
  std::string text = ticks_ < 0 ? "-" : "";
  size_t at = 0;
  while (at < pattern.size()) {
    const char c = pattern[at];
    size_t run = 1;
    while (at + run < pattern.size() && pattern[at + run] == c) ++run;
    const int digits = static_cast<int>(run);
    switch (c) {
      case 'd':
        text += Game::PaddedText(span.Days(), digits);
        break;
      case 'h':
        text += Game::PaddedText(span.Hours(), std::min(digits, 2));
        break;
      case 'm':
        text += Game::PaddedText(span.Minutes(), std::min(digits, 2));
        break;
      case 's':
        text += Game::PaddedText(span.Seconds(), std::min(digits, 2));
        break;
      case 'f':
      case 'F':
        // The fraction is padded to seven digits and then cut, not rounded: 1.25 s leaves
        // 2,500,000 ticks, so "ff" gives "25".
        text += Game::PaddedText(magnitude % kTicksPerSecond, 7).substr(0, std::min(digits, 7));
        break;
      case '\'':
      case '"': {
        const size_t close = pattern.find(c, at + 1);
        // An unclosed quote takes the rest of the pattern as literal text, and the step past its
        // end then stops the loop.
        const size_t end = close == std::string_view::npos ? pattern.size() : close;
        text.append(pattern.substr(at + 1, end - at - 1));
        at = end + 1;
        continue;
      }
      case '\\':
        if (at + 1 < pattern.size()) text += pattern[at + 1];
        at += 2;
        continue;
      default:
        text.append(run, c);
        break;
    }
    at += run;
  }
  return text;
}

std::string TimeSpan::ToString() const {
  const int64_t magnitude = ticks_ < 0 ? -ticks_ : ticks_;
  const TimeSpan span(magnitude);
  std::string text = ticks_ < 0 ? "-" : "";
  // Days appear only from one full day up: 26 hours gives "1.02:00:00".
  if (span.Days() > 0) text += std::to_string(span.Days()) + ".";
  text += span.Format("hh:mm:ss");
  if (const int64_t rest = magnitude % kTicksPerSecond) text += "." + Game::PaddedText(rest, 7);
  return text;
}

}  // namespace YTime
