/*
 * Shows one filter tab as selected or not, and passes a tap on it, together with the type set in
 * Init, to the callback given there.
 */
#include "ui/home/widgets/painted_tag_comp.h"

#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/widgets/button.h"

namespace Tessary::UI {

ENGINE_COMPONENT(PaintedTagComp);

void PaintedTagComp::Bind(engine::Fields& fields) { fields("btn", btn)("selectedBg", selectedBg)("txt", txt); }

void PaintedTagComp::Init(PaintTagType tagType, float width, std::function<void(PaintTagType)> action) {
  type = tagType;
  clickHandle = std::move(action);
  GetNode().SetSizeWithCurrentAnchors(engine::Axis::Horizontal, width);
  if (engine::Button* button = btn.Get()) {
    // Dropping this object's earlier handlers first keeps a second Init from making one tap run
    // the callback twice.
    button->on_click.RemoveAll(this);
    button->on_click.Add(this, [this] {
      if (clickHandle) clickHandle(type);
    });
  }
}

void PaintedTagComp::SetSelect(bool isSelect) {
  if (engine::Node* background = selectedBg.Get()) background->SetActive(isSelect);
  // The label's colour changes together with the background.
  if (engine::Label* label = txt.Get()) label->SetColor(isSelect ? selectColor : unSelectColor);
}

bool PaintedTagComp::IsSelected() const { return selectedBg && selectedBg->ActiveSelf(); }

}  // namespace Tessary::UI
