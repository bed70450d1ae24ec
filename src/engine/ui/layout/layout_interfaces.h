#pragma once

namespace engine {

/// What a component tells layouts about the size it wants, in canvas units. A negative value means no opinion; when
/// several components of one node have one, the highest `LayoutPriority` wins, and the largest value among equals.
/// Labels and images implement it with their preferred size; layout groups with what their children need.
class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;

  /// Called before widths are read, children first; groups add up their children here. Heights follow, after all
  /// widths are set, so that wrapped text can measure itself at its final width.
  virtual void CalculateLayoutInputHorizontal() {}
  virtual void CalculateLayoutInputVertical() {}

  virtual float MinWidth() const { return -1; }
  virtual float PreferredWidth() const { return -1; }
  virtual float FlexibleWidth() const { return -1; }
  virtual float MinHeight() const { return -1; }
  virtual float PreferredHeight() const { return -1; }
  virtual float FlexibleHeight() const { return -1; }
  virtual int LayoutPriority() const { return 0; }
};

/// A component that sets rectangles: its children's (a group) or its own node's (a fitter). Widths are set for the
/// whole tree before heights.
class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;
};

/// Sets its children's rectangles.
class ILayoutGroup : public ILayoutController {};

/// Sets its own node's rectangle; runs before the groups of the same node.
class ILayoutSelfController : public ILayoutController {};

/// Lets a node opt out of its parent's layout.
class ILayoutIgnorer {
 public:
  virtual ~ILayoutIgnorer() = default;
  virtual bool IgnoreLayout() const = 0;
};

}  // namespace engine
