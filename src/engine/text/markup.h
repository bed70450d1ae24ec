#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace engine {

/// A stretch of shown text with one look. `color` is none where the label's own colour applies; `link` indexes
/// `StyledText::links`, or is -1 outside a link.
struct StyleRun {
  int begin = 0;
  int end = 0;
  bool bold = false;
  bool italic = false;
  std::optional<Color> color;
  int link = -1;
};

/// Text with its markup taken out: what is shown, and runs that cover all of it in order.
struct StyledText {
  std::u32string text;
  std::vector<StyleRun> runs;
  std::vector<std::string> links;  ///< The `href` of each link span, in the order they open.
};

/// Reads the rich-text tags `<b>`, `<i>`, `<color=VALUE>` (VALUE is "#rgb", "#rrggbb", "#rrggbbaa" or a colour name)
/// and `<a href=KEY>`, each closed by its `</name>`; values may be quoted. Tags may nest and overlap. A tag that is
/// unknown, malformed, or never opened or closed is shown as the text it is.
StyledText ParseMarkup(std::u32string_view text);

/// The same text as one plain run, for labels that show tags as they are.
StyledText PlainText(std::u32string_view text);

}  // namespace engine
