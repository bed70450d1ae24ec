#include "ui/home/events/feature_and_event_tag_comp.h"

#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace Tessary::UI {

ENGINE_COMPONENT(FeatureAndEventTagComp);

void FeatureAndEventTagComp::Bind(engine::Fields& fields) {
  fields("btn", btn)("selectedBg", selectedBg)("txt", txt)("redTip", redTip);
}

void FeatureAndEventTagComp::Init(TagType tagType, float width, std::function<void(TagType)> action) {
  type = tagType;
  clickHandle = std::move(action);
  GetNode().SetSizeWithCurrentAnchors(engine::Axis::Horizontal, width);
  if (btn) {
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
}

void FeatureAndEventTagComp::SetRedPointStatus(bool show) {
  if (redTip) redTip->SetActive(show);
}

bool FeatureAndEventTagComp::RedPointShown() const { return redTip && redTip->ActiveSelf(); }

}  // namespace Tessary::UI
