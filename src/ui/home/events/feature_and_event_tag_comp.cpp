/*
 * Drives one header tag: Init gives it a type, a width and a click action, and a press passes the
 * type on to that action. The tag does not select itself; the owner calls SetSelect and
 * SetRedPointStatus.
 */
#include "ui/home/events/feature_and_event_tag_comp.h"

#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/widgets/button.h"

namespace Tessary::UI {

ENGINE_COMPONENT(FeatureAndEventTagComp);

void FeatureAndEventTagComp::Bind(engine::Fields& fields) {
  fields("btn", btn)("selectedBg", selectedBg)("txt", txt)("redTip", redTip)
      .Optional("dot_plain", dot_plain)
      .Optional("dot_chosen", dot_chosen);
}

void FeatureAndEventTagComp::Init(TagType tagType, float width, std::function<void(TagType)> action) {
  type = tagType;
  clickHandle = std::move(action);
  GetNode().SetSizeWithCurrentAnchors(engine::Axis::Horizontal, width);
  if (btn) {
    // Removing the earlier handler first lets Init run again without one press being reported
    // twice.
    btn->on_click.RemoveAll(this);
    btn->on_click.Add(this, [this] { OnClick(); });
  }
}

void FeatureAndEventTagComp::OnClick() {
  if (clickHandle) clickHandle(type);
}

void FeatureAndEventTagComp::SetSelect(bool isSelect) {
  if (selectedBg) selectedBg->SetActive(isSelect);
  if (txt) txt->SetColor(isSelect ? selectColor : unSelectColor);
  // The red point takes the look that reads on the pill's fill.
  if (dot_plain) dot_plain->SetActive(!isSelect);
  if (dot_chosen) dot_chosen->SetActive(isSelect);
}

void FeatureAndEventTagComp::SetRedPointStatus(bool show) {
  if (redTip) redTip->SetActive(show);
}

bool FeatureAndEventTagComp::RedPointShown() const { return redTip && redTip->ActiveSelf(); }

}  // namespace Tessary::UI
