/*
 * Drives one choice of a row. OnInit stores the kind and place that later calls are compared with
 * and hooks the button, whose click goes out through the callback without touching the item's own
 * look. The look changes when OnSelectChange or SetStatus names the row's choice; both end in
 * DoSelected or DoUnselect, the first with a tween, the second at once. Lock marks are separate:
 * RefreshMask reads them from the memory data and has to be called again when the locks change.
 */
#include "ui/activities/easter/egg/egg_select_item.h"

#include <algorithm>

#include "activities/easter/egg/easter_egg_memory_data.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/widgets/button.h"
#include "framework/extensions/static_tool.h"

namespace Tessary::UI {
namespace {

/// A mark by name: a direct child first, then anywhere below.
engine::Ref<engine::Node> FindMark(engine::Node& node, std::string_view name) {
  if (auto child = node.FindChild(name)) return child;
  return CFrameWork::StaticTool::FindDeepChild(engine::Ref<engine::Node>(&node), name);
}

void Activate(const engine::Ref<engine::Node>& node, bool active) {
  if (node) node->SetActive(active);
}

}  // namespace

ENGINE_COMPONENT(EggSelectItem);

void EggSelectItem::Bind(engine::Fields& fields) {
  fields.Optional("obj_abMask", obj_abMask);
  fields.Optional("obj_vipMask", obj_vipMask);
  fields.Optional("obj_vip_unlock", obj_vip_unlock);
  fields.Optional("img_frame", img_frame);
  fields.Optional("obj_selectedFlag", obj_selectedFlag);
}

void EggSelectItem::OnInit(SelectType kind, int place, Click onClick) {
  type = kind;
  index = place;
  act = std::move(onClick);
  btn = GetNode().GetComponent<engine::Button>();
  if (btn) {
    // Drops the earlier subscription first, so running OnInit again does not make one click report
    // twice.
    btn->on_click.RemoveAll(this);
    btn->on_click.Add(this, &EggSelectItem::OnBtnClicked_Main);
  }
  // Marks that the template did not bind are looked up by name; one that is not found stays empty
  // and turns RefreshMask off.
  if (!obj_abMask) obj_abMask = FindMark(GetNode(), "mask_ad");
  if (!obj_vipMask) obj_vipMask = FindMark(GetNode(), "mask_vip");
  if (!obj_vip_unlock) obj_vip_unlock = FindMark(GetNode(), "vipFlag_unlock");
}

void EggSelectItem::OnBtnClicked_Main() {
  if (act) act(type, index);
}

void EggSelectItem::OnSelectChange(SelectType kind, int place) {
  if (kind != type) return;
  // The selected flag lets real changes through alone. When the choice goes from 2 to 3, item 2
  // shrinks, item 3 grows and the rest do nothing; naming 3 again does not restart its tween.
  if (place == index && !selected) {
    selected = true;
    DoSelected(true);
  } else if (place != index && selected) {
    selected = false;
    DoUnselect(true);
  }
}

void EggSelectItem::SetStatus(int place) {
  selected = place == index;
  if (selected) {
    DoSelected(false);
  } else {
    DoUnselect(false);
  }
}

void EggSelectItem::SetWidth(float width) { GetNode().SetSizeWithCurrentAnchors(engine::Axis::Horizontal, width); }

void EggSelectItem::KillAllAnimation() {
  tweener.Kill();
  tweener = {};
}

void EggSelectItem::Animate(float fromWidth, float toWidth, float toScale) {
  engine::Ref<EggSelectItem> self(this);
  // The progress p is mapped to a width: from 170 to 200, p = 0.5 gives 185. The clamp keeps the
  // width between the two ends.
  auto width = engine::Tween::Float(self, 0, 1, kSelectSeconds, [self, fromWidth, toWidth](float p) {
    if (EggSelectItem* item = self.Get()) item->SetWidth(fromWidth + std::clamp(p, 0.0f, 1.0f) * (toWidth - fromWidth));
  });
  tweener = engine::Sequence::Create(self)
                .Insert(0, width)
                .Insert(0, engine::Tween::Scale(NodeRef(), toScale, kSelectSeconds))
                .OnComplete([self] {
                  if (EggSelectItem* item = self.Get()) item->tweener = {};
                });
}

void EggSelectItem::DoSelected(bool animated) {
  // A running tween would go on writing width and scale over the values set below.
  KillAllAnimation();
  if (animated) {
    Animate(originalSize, selectedSize, kSelectedScale);
  } else {
    SetWidth(selectedSize);
    GetNode().SetLocalScale(glm::vec3(kSelectedScale));
  }
  if (img_frame) img_frame->SetColor(StringToColor(kSelectedFrame, engine::Color(0, 0, 0, 0)));
  // A subscriber's unlocked item shows its badge instead of the check mark.
  Activate(obj_selectedFlag, !EasterEggMemoryData::Instance()->IsVipLock(type, index));
}

void EggSelectItem::DoUnselect(bool animated) {
  KillAllAnimation();
  if (animated) {
    Animate(selectedSize, originalSize, 1);
  } else {
    SetWidth(originalSize);
    GetNode().SetLocalScale(glm::vec3(1));
  }
  if (img_frame) img_frame->SetColor(engine::Color(1, 1, 1, 1));
  Activate(obj_selectedFlag, false);
}

void EggSelectItem::RefreshMask() {
  if (!obj_abMask || !obj_vipMask || !obj_vip_unlock) return;
  EasterEggMemoryData* game = EasterEggMemoryData::Instance();
  if (game->CheckNeedVip(type, index)) {
    Activate(obj_vipMask, true);
    Activate(obj_abMask, false);
    Activate(obj_vip_unlock, false);
    return;
  }
  Activate(obj_vipMask, false);
  const bool ad = game->CheckNeedRemoveAd(type, index);
  Activate(obj_abMask, ad);
  // At most one mark shows: the subscription lock wins, then the ad lock, then the badge.
  Activate(obj_vip_unlock, !ad && game->IsVipLock(type, index));
}

engine::Color EggSelectItem::StringToColor(std::string_view text, engine::Color fallback) {
  return engine::ParseHtmlColor(text).value_or(fallback);
}

}  // namespace Tessary::UI
