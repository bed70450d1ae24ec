/*
 * Declares a header tag that knows its own type, so the owner can send the same call to all tags
 * and let each compare.
 */
#pragma once

#include <functional>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "ui/home/events/feature_and_event_window.h"

namespace engine {
class Button;
class Label;
class Node;
}  // namespace engine

namespace Tessary::UI {

/// One tag of the events tab's header: its label, the highlight of the current tag and a red point.
class FeatureAndEventTagComp final : public engine::Component {
 public:
  using TagType = FeatureAndEventWindow::TagType;

  static inline const engine::Color unSelectColor{0.4f, 0.4f, 0.4f, 1};
  static inline const engine::Color selectColor{1, 1, 1, 1};

  void Init(TagType type, float width, std::function<void(TagType)> action);
  void OnClick();
  void SetSelect(bool isSelect);
  // The owner passes the current type to every tag; the one that matches lights up and the others
  // go plain.
  void SetSelect(TagType curType) { SetSelect(curType == type); }
  bool IsTagType(TagType other) const { return other == type; }
  void SetRedPointStatus(bool show);
  bool RedPointShown() const;
  void Bind(engine::Fields& fields) override;

 private:
  engine::Ref<engine::Button> btn;
  engine::Ref<engine::Node> selectedBg;
  engine::Ref<engine::Label> txt;
  engine::Ref<engine::Node> redTip;
  engine::Ref<engine::Node> dot_plain;
  engine::Ref<engine::Node> dot_chosen;
  // Holds this default until Init sets the real type.
  TagType type = TagType::feature;
  // May be empty, in which case a press does nothing.
  std::function<void(TagType)> clickHandle;
};

}  // namespace Tessary::UI
