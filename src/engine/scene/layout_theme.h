#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/result.h"

namespace engine::detail {

/// One attribute as written, with its place for messages.
struct LayoutAttr {
  std::string name;
  std::string value;
  const std::string* file = nullptr;
  int line = 0;
};

/// A named set of attributes, or the defaults of every element of one tag.
struct LayoutStyle {
  std::vector<LayoutAttr> attrs;
};

/// The named colours and styles of the style files ("ui/theme" by default).
class LayoutTheme {
 public:
  std::unordered_map<std::string, Color> colors;
  std::unordered_map<std::string, LayoutStyle> named;
  std::unordered_map<std::string, LayoutStyle> by_tag;

  /// The theme of the current style files, read on first use and kept until they change.
  static Result<const LayoutTheme*> Current();
  static void SetFiles(std::vector<std::string> paths);
  static void Forget();

  /// "#RRGGBB", "#RRGGBBAA", a theme colour or a common colour name.
  std::optional<Color> ParseColor(std::string_view text) const;

 private:
  Status Read(std::string_view path, bool required);
  std::deque<std::string> files_;  // Stable, as attributes point at them.
};

}  // namespace engine::detail
