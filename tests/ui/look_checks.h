#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/rect_mask.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/widgets/button.h"

namespace Tessary::UI {

/// A node's rectangle in world space.
inline engine::Rect WorldRect(const engine::Node& node) {
  const auto corners = node.WorldCorners();
  glm::vec2 low(corners[0]), high(corners[0]);
  for (const auto& corner : corners) {
    low = glm::min(low, glm::vec2(corner));
    high = glm::max(high, glm::vec2(corner));
  }
  return {low, high - low};
}

/// Where a label's glyphs are drawn, in world space: its laid-out lines, not its rectangle.
inline engine::Rect DrawnTextRect(engine::Label& label) {
  const engine::TextBox box = label.Layout().bounds;
  const engine::Node& node = label.GetNode();
  const glm::vec2 low(node.TransformPoint({box.x, box.y, 0}));
  const glm::vec2 high(node.TransformPoint({box.right(), box.top(), 0}));
  return {glm::min(low, high), glm::abs(high - low)};
}

namespace detail {

// A rounding's worth of overlap is not a fault.
constexpr float kLookSlack = 2;

inline bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.min.x + kLookSlack < b.max().x && b.min.x + kLookSlack < a.max().x && a.min.y + kLookSlack < b.max().y &&
         b.min.y + kLookSlack < a.max().y;
}

inline bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
  return inner.min.x + kLookSlack >= outer.min.x && inner.min.y + kLookSlack >= outer.min.y &&
         inner.max().x <= outer.max().x + kLookSlack && inner.max().y <= outer.max().y + kLookSlack;
}

/// Whether a player can see the label: shown, with text, and not faded out by it or a group above it.
inline std::string Describe(const engine::Rect& rect) {
  return "x " + std::to_string(rect.min.x) + " to " + std::to_string(rect.max().x) + ", y " +
         std::to_string(rect.min.y) + " to " + std::to_string(rect.max().y);
}

/// The rectangle of the outermost node above `node` that has a size: the screen of its canvas.
inline engine::Rect ScreenOf(const engine::Node& node) {
  engine::Rect screen = WorldRect(node);
  for (const engine::Node* above = node.ParentPtr(); above; above = above->ParentPtr()) {
    const engine::Rect rect = WorldRect(*above);
    if (rect.size.x * rect.size.y > 0) screen = rect;
  }
  return screen;
}

/// Whether a player can see the label: shown, with text, not faded out by it or a group above it, and not scrolled
/// out of a list's mask.
inline bool Seen(engine::Label& label) {
  if (!label.IsActiveAndEnabled() || label.Text().empty() || label.Alpha() <= 0) return false;
  const engine::Rect text = DrawnTextRect(label);
  for (const engine::Node* node = &label.GetNode(); node; node = node->ParentPtr()) {
    if (auto group = node->GetComponent<engine::CanvasGroup>(); group && group->Alpha() <= 0) return false;
    if (node->GetComponent<engine::RectMask>() && !Overlap(text, WorldRect(*node))) return false;
  }
  return true;
}

/// Whether the label is written on a plate of its own (a ribbon, a tag) that lies over the button, rather than on
/// the button's own ground: a graphic above the label, below what the two share, around the whole text.
inline bool OnItsOwnPlate(const engine::Node& label, const engine::Rect& text, const engine::Node& button) {
  for (const engine::Node* above = label.ParentPtr(); above && !button.IsChildOf(*above); above = above->ParentPtr()) {
    auto plate = above->GetComponent<engine::Graphic>();
    if (plate && plate->IsActiveAndEnabled() && plate->Alpha() > 0 && Inside(text, WorldRect(*above))) return true;
  }
  return false;
}

/// The window a node belongs to: its ancestor three levels down from the top (the root, its canvas, the window's
/// layer). A guide laid over another window points at that window's buttons on purpose.
inline const engine::Node* WindowOf(const engine::Node& node) {
  std::vector<const engine::Node*> line;
  for (const engine::Node* above = &node; above; above = above->ParentPtr()) line.push_back(above);
  return line.size() > 3 ? line[line.size() - 4] : line.front();
}

}  // namespace detail

/// Checks what is shown under `top` as a reviewer would read it: no text runs across the edge of a button that it is
/// not written on (a title under a close cross), and no text of a dialog's panel reaches down into the band that
/// holds its buttons. A text on a plate of its own, such as a ribbon pinned over a picture, is not on the button's
/// edge. A button as large as a quarter of the screen is a backdrop that closes the window, not a
/// control with an edge.
inline void ExpectTextsClear(const engine::Node& top) {
  std::vector<engine::Ref<engine::Button>> buttons;
  for (auto& button : top.GetComponentsInChildren<engine::Button>()) {
    const engine::Rect rect = WorldRect(button->GetNode());
    const engine::Rect screen = detail::ScreenOf(button->GetNode());
    const bool backdrop = rect.size.x * rect.size.y >= screen.size.x * screen.size.y / 4;
    if (button->IsActiveAndEnabled() && !backdrop) buttons.push_back(button);
  }
  for (auto& label : top.GetComponentsInChildren<engine::Label>()) {
    if (!detail::Seen(*label)) continue;
    const engine::Node& node = label->GetNode();
    const engine::Rect text = DrawnTextRect(*label);
    for (auto& button : buttons) {
      const engine::Node& edge = button->GetNode();
      if (node.IsChildOf(edge) || edge.IsChildOf(node) || detail::WindowOf(node) != detail::WindowOf(edge)) continue;
      const engine::Rect rect = WorldRect(edge);
      if (detail::OnItsOwnPlate(node, text, edge)) continue;
      EXPECT_FALSE(detail::Overlap(text, rect) && !detail::Inside(text, rect))
          << '"' << label->Text() << "\" (" << node.Path() << ") runs across the button " << edge.Path() << ": "
          << detail::Describe(text) << " against " << detail::Describe(rect);
    }
  }
  for (auto& label : top.GetComponentsInChildren<engine::Label>()) {
    if (!detail::Seen(*label) || label->GetNode().GetComponentInParent<engine::Button>()) continue;
    const engine::Node* panel = label->GetNode().ParentPtr();
    for (; panel; panel = panel->ParentPtr()) {
      const engine::Ref<engine::Node> dialog = panel->FindChild("dialog");
      if (dialog && dialog->FindChild("foot_line")) break;
    }
    if (!panel) continue;
    const engine::Ref<engine::Node> line = panel->FindChild("dialog/foot_line");
    if (!line->ActiveInHierarchy()) continue;
    const float foot = WorldRect(*line).max().y;
    const engine::Rect text = DrawnTextRect(*label);
    if (text.max().y <= foot) continue;
    EXPECT_GE(text.min.y + detail::kLookSlack, foot)
        << '"' << label->Text() << "\" (" << label->GetNode().Path() << ") reaches into its dialog's button band";
  }
}

}  // namespace Tessary::UI
