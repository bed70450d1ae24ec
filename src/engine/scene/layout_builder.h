#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/result.h"
#include "engine/scene/detached_tree.h"
#include "engine/scene/layout_document.h"

namespace engine::detail {

class LayoutTheme;
struct LayoutScope;
struct LayoutValue;
struct LayoutPending;

/// Turns a layout into detached trees: first every node and component, then every value, so that references may
/// point forward. Nothing is attached, so a failure leaves no trace.
class LayoutBuilder {
 public:
  LayoutBuilder();
  ~LayoutBuilder();

  /// One tree, or with `as_scene` one tree per top node of a <Scene>.
  Result<std::vector<std::unique_ptr<Node>>> Build(const Layout& layout, bool as_scene);

 private:
  using Scope = LayoutScope;
  using Value = LayoutValue;
  using Pending = LayoutPending;
  using Overrides = std::vector<std::vector<Value>>;

  Result<std::unique_ptr<Node>> BuildElement(const Layout::Document& document, pugi::xml_node element, Scope& scope,
                                             Overrides overrides, int depth);
  Result<std::unique_ptr<Node>> BuildInclude(const Layout::Document& document, pugi::xml_node element, Scope& scope,
                                             Overrides overrides, int depth);
  Status AppendAttributes(const Layout::Document& document, pugi::xml_node element, Scope& scope,
                          std::vector<Value>& out, bool is_include);
  Status Apply(Pending& pending);
  Status ApplyNodeValues(Pending& pending);

  const LayoutTheme* theme_ = nullptr;
  std::deque<Scope> scopes_;
  std::deque<Pending> pending_;
  std::vector<std::string> include_stack_;
};

}  // namespace engine::detail
