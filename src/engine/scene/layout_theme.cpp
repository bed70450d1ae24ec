/*
 * Reads style files into a table of colours and styles, and keeps one such theme for the whole
 * process. The theme is built on first request and handed out as a plain pointer; changing the
 * file list or forgetting the theme destroys it, so pointers taken earlier must not be used after
 * that. Files are read in list order into the same maps, so a later entry replaces an earlier one
 * of the same key.
 */
#include "engine/scene/layout_theme.h"

#include <memory>
#include <optional>

#include "engine/scene/layout_document.h"
#include "engine/scene/layout_values.h"

namespace engine::detail {
namespace {

constexpr std::string_view kDefaultTheme = "ui/theme";

struct ThemeState {
  std::vector<std::string> files{std::string(kDefaultTheme)};
  bool files_set = false;
  std::unique_ptr<LayoutTheme> theme;
};

ThemeState& State() {
  static ThemeState state;
  return state;
}

}  // namespace

Result<const LayoutTheme*> LayoutTheme::Current() {
  ThemeState& state = State();
  if (!state.theme) {
    auto theme = std::make_unique<LayoutTheme>();
    // The default file may be absent, but files given through SetFiles are required. A failed read
    // returns before the theme is stored, so the next call starts again from nothing.
    for (const std::string& path : state.files) {
      if (Status read = theme->Read(path, state.files_set); !read) return read.error();
    }
    state.theme = std::move(theme);
  }
  return state.theme.get();
}

void LayoutTheme::SetFiles(std::vector<std::string> paths) {
  ThemeState& state = State();
  state.files = std::move(paths);
  state.files_set = true;
  state.theme.reset();
}

void LayoutTheme::Forget() { State().theme.reset(); }

std::optional<Color> LayoutTheme::ParseColor(std::string_view text) const {
  text = TrimLayoutText(text);
  // Theme colours come first and so hide a common colour of the same name. Read uses this too, so
  // a <color> may take its value from one defined above it.
  if (auto found = colors.find(std::string(text)); found != colors.end()) return found->second;
  return ParseHtmlColor(text);
}

Status LayoutTheme::Read(std::string_view path, bool required) {
  Result<Ref<Layout>> found = Layouts::Find(path, required);
  if (!found) return found.error();
  if (!*found) return {};
  const Layout::Document& document = DocumentOf(**found);
  // Attributes keep a pointer to this string. A deque does not move its elements when it grows at
  // the end, so reading further files leaves those pointers valid.
  const std::string& file = files_.emplace_back(document.file);
  const pugi::xml_node root = document.xml.document_element();
  if (std::string_view(root.name()) != "styles") {
    return Error{document.Where(document.LineOf(root)) + ": a style file's root is <styles>, not <" + root.name() +
                 ">"};
  }
  for (pugi::xml_node element = root.first_child(); element; element = element.next_sibling()) {
    if (element.type() != pugi::node_element) continue;
    const int line = document.LineOf(element);
    const std::string_view tag = element.name();
    if (tag == "color") {
      const std::string name = element.attribute("name").value();
      const std::optional<Color> color = ParseColor(element.attribute("value").value());
      if (name.empty() || !color) {
        return Error{document.Where(line) + ": a <color> needs a name and a value such as \"#FBF8F4\""};
      }
      colors[name] = *color;
    } else if (tag == "style") {
      const std::string name = element.attribute("name").value();
      const std::string for_tag = element.attribute("tag").value();
      // Equal emptiness means that both are given or neither is.
      if (name.empty() == for_tag.empty()) {
        return Error{document.Where(line) + ": a <style> has either a name or a tag"};
      }
      LayoutStyle style;
      for (const pugi::xml_attribute attribute : element.attributes()) {
        const std::string_view key = attribute.name();
        if (key == "name" || key == "tag") continue;
        style.attrs.push_back(LayoutAttr{std::string(key), attribute.value(), &file, line});
      }
      (name.empty() ? by_tag[for_tag] : named[name]) = std::move(style);
    } else {
      return Error{document.Where(line) + ": unknown element <" + std::string(tag) + "> in a style file"};
    }
  }
  return {};
}

}  // namespace engine::detail
