/*
 * Reads layout XML into a Document, which pairs the parsed tree with the offsets where lines
 * start, so that faults can name a line. Read does the parsing and Parse wraps its result in a
 * handle. Instantiate and BuildScene let a LayoutBuilder make the whole tree detached, and attach
 * it only when that succeeded. Layouts keeps one process-wide finder, through which scenes and
 * includes reach their files.
 */
#include "engine/scene/layout.h"

#include <algorithm>

#include "engine/scene/layout_builder.h"
#include "engine/scene/layout_document.h"
#include "engine/scene/layout_theme.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

Layouts::Finder& TheFinder() {
  static Layouts::Finder finder;
  return finder;
}

int LineAt(const std::vector<size_t>& line_starts, size_t offset) {
  auto after = std::upper_bound(line_starts.begin(), line_starts.end(), offset);
  return static_cast<int>(after - line_starts.begin());
}

}  // namespace

int Layout::Document::LineOf(const pugi::xml_node& node) const {
  const ptrdiff_t offset = node.offset_debug();
  return offset < 0 ? 0 : LineAt(line_starts, static_cast<size_t>(offset));
}

std::string Layout::Document::Where(int line) const { return "layout '" + file + "' line " + std::to_string(line); }

namespace detail {
const Layout::Document& DocumentOf(const Layout& layout) { return layout.Contents(); }
}  // namespace detail

Result<Ref<Layout>> Layout::Parse(std::string_view text, std::string file) {
  Result<std::unique_ptr<Layout>> layout = Read(text, std::move(file));
  if (!layout) return layout.error();
  return Ref<Layout>(static_cast<Layout*>(detail::Keep(std::move(*layout))));
}

Result<std::unique_ptr<Layout>> Layout::Read(std::string_view text, std::string file) {
  auto document = std::make_unique<Document>();
  document->file = std::move(file);
  document->line_starts.push_back(0);
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n') document->line_starts.push_back(i + 1);
  }
  // pugixml copies the buffer here, so the caller's text may go away once this returns.
  const pugi::xml_parse_result parsed =
      document->xml.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!parsed) {
    const int line = LineAt(document->line_starts, static_cast<size_t>(std::max<ptrdiff_t>(parsed.offset, 0)));
    return Error{document->Where(line) + ": " + parsed.description()};
  }
  if (!document->xml.document_element()) return Error{document->Where(1) + ": no root element"};
  auto layout = std::make_unique<Layout>(std::move(document));
  layout->SetName(layout->File());
  return layout;
}

Layout::Layout(std::unique_ptr<Document> document) : document_(std::move(document)) {}
Layout::~Layout() = default;

const std::string& Layout::File() const { return document_->file; }

std::string Layout::RootTag() const { return document_->xml.document_element().name(); }

Result<Ref<Node>> Layout::Instantiate(Ref<Node> parent, std::string_view name_suffix) const {
  detail::LayoutBuilder builder;
  Result<std::vector<std::unique_ptr<Node>>> built = builder.Build(*this, false);
  if (!built) return built.error();
  // Build refuses a Scene root when its second argument is false, so success means exactly one
  // root.
  std::unique_ptr<Node> root = std::move(built->front());
  root->SetName(root->Name() + std::string(name_suffix));
  return detail::DetachedTree::Attach(std::move(root), parent);
}

Status Layout::BuildScene() const {
  detail::LayoutBuilder builder;
  Result<std::vector<std::unique_ptr<Node>>> built = builder.Build(*this, true);
  if (!built) return built.error();
  for (std::unique_ptr<Node>& root : *built) detail::DetachedTree::Attach(std::move(root), {});
  return {};
}

void Layouts::SetFinder(Finder finder) {
  TheFinder() = std::move(finder);
  // Styles already read may have come through the old finder.
  detail::LayoutTheme::Forget();
}

Result<Ref<Layout>> Layouts::Find(std::string_view path, bool required) {
  const Finder& finder = TheFinder();
  if (!finder) {
    if (!required) return Ref<Layout>();
    return Error{"layout '" + std::string(path) + "': no layout source is installed"};
  }
  Result<Ref<Layout>> found = finder(path);
  // An error from the finder passes through unchanged, while an empty handle becomes an error only
  // when the layout is required.
  if (found && !*found && required) return Error{"no layout '" + std::string(path) + "'"};
  return found;
}

void Layouts::SetStyleFiles(std::vector<std::string> paths) { detail::LayoutTheme::SetFiles(std::move(paths)); }

void Layouts::ForgetStyles() { detail::LayoutTheme::Forget(); }

void Layouts::InstallSceneLoader() {
  Scenes::SetLoader([](const std::string& name) -> Status {
    Result<Ref<Layout>> layout = Find("scenes/" + name);
    if (!layout) return layout.error();
    // Find was asked for a required layout, so the handle is not empty here.
    return (*layout)->BuildScene();
  });
}

}  // namespace engine
