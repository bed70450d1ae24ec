#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/result.h"

namespace engine {

class Node;

namespace detail {
class LayoutBuilder;
}  // namespace detail

/// A layout file: the template of a subtree, hand-written as terse XML (docs/layouts.md). Parsing checks the XML
/// only; class names, attributes and values are checked when the layout is built, and any fault is an error that
/// names the file and line, with nothing attached and no hook run.
class Layout final : public Object {
 public:
  struct Document;

  /// `file` names the layout in messages, such as "ui/home.xml". The layout lives until destroyed.
  static Result<Ref<Layout>> Parse(std::string_view text, std::string file);
  /// The same, owned by the caller, as the asset store keeps its assets.
  static Result<std::unique_ptr<Layout>> Read(std::string_view text, std::string file);
  explicit Layout(std::unique_ptr<Document> document);
  ~Layout() override;

  const std::string& File() const;
  /// The root element's tag: a class name, "Node", "Scene" or "styles".
  std::string RootTag() const;

  /// Builds the subtree under `parent`, or at the top of the active scene. Every field is bound before the first
  /// hook runs. `name_suffix` is appended to the root's name, as templates add "(Clone)".
  Result<Ref<Node>> Instantiate(Ref<Node> parent = {}, std::string_view name_suffix = {}) const;
  /// Builds the top nodes of a scene into the active scene: each child of a <Scene> root, or the one root.
  Status BuildScene() const;

  /// The parsed file, for the layout sources only.
  const Document& Contents() const { return *document_; }

 private:
  friend class detail::LayoutBuilder;
  friend class Layouts;
  std::unique_ptr<Document> document_;
};

/// Where layouts find the layouts that they include and the style files, and the scene loader built on them.
class Layouts {
 public:
  /// Finds a layout by resource path ("ui/parts/card"): an empty handle when there is none, an error when the file
  /// is there but broken. The resource store installs one; tests may install their own.
  using Finder = std::function<Result<Ref<Layout>>(std::string_view path)>;
  static void SetFinder(Finder finder);
  /// A missing layout is an error unless `required` is false, when it is an empty handle.
  static Result<Ref<Layout>> Find(std::string_view path, bool required = true);

  /// The style files, read in order on the next build, later ones winning. By default "ui/theme", which may be
  /// missing; a file named here must exist.
  static void SetStyleFiles(std::vector<std::string> paths);
  /// Drops the styles read so far, so the next build reads the files again.
  static void ForgetStyles();

  /// Makes `Scenes::Load(name)` build the layout "scenes/<name>".
  static void InstallSceneLoader();

  static constexpr int kMostIncludeDepth = 32;
};

}  // namespace engine
