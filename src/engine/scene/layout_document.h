#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "engine/scene/layout.h"

namespace engine {

/// A parsed layout file with what it takes to name lines in messages. Only the layout sources see it.
struct Layout::Document {
  std::string file;
  pugi::xml_document xml;
  std::vector<size_t> line_starts;  // Offsets of the first character of each line.

  int LineOf(const pugi::xml_node& node) const;
  /// "layout 'ui/home.xml' line 12: <what>".
  std::string Where(int line) const;
};

namespace detail {
/// The document of a layout, for the builder and the styles.
const Layout::Document& DocumentOf(const Layout& layout);
}  // namespace detail

}  // namespace engine
